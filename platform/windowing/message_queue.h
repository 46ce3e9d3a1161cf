#pragma once

#include "platform/windowing/messages.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

class Host;

// Which messages a caller of GetMessageW or PeekMessageW wants.
struct MessageFilter {
    HWND window = nullptr;
    UINT first = 0;
    UINT last = 0;

    bool admits_all() const { return !window && first == 0 && last == 0; }
    bool admits(HWND target, UINT message) const;
};

// The posted messages of one thread. Any thread may post; only that one takes and sleeps.
class MessageQueue {
public:
    void post(const MSG& message);
    void post_first(const MSG& message);
    std::optional<MSG> take(const MessageFilter& filter, PeekMode mode);
    void drop_messages_of(HWND window);
    void clear();

    // Returns at once if there has been a post or a wake since the last sleep.
    void sleep(std::optional<std::chrono::milliseconds> timeout);
    void wake();

    // The thread sleeps in this host rather than here, so every wake is passed on to it.
    void set_host(Host* host);

    // The thread has ended, and so is at rest for good.
    void close();

    // Waits until the thread sleeps with nothing new to look at. False if it already did.
    bool wait_for_rest();

private:
    void wake_locked();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<MSG> messages_;
    Host* host_ = nullptr;
    bool woken_ = false;
    bool sleeping_ = false;
    bool closed_ = false;
};

// The queue of all windows. It is not tied to a thread, because the UI thread's role can move.
MessageQueue& ui_queue();

bool is_ui_thread();
void set_ui_thread(std::thread::id thread);

// The calling thread's own queue, made on first use.
MessageQueue& this_thread_queue();

} // namespace platform
