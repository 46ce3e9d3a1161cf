/*
 * Holds posted messages per thread and lets a thread sleep until something new arrives. Posting
 * and waking set woken_ under the queue's mutex and sleep clears it, so a post that comes between
 * a vain take and the sleep is not lost. The windows share one queue that is tied to no thread,
 * while other threads' queues sit in a locked list, which PostThreadMessageW searches and
 * wait_for_message_threads walks.
 */
#include "platform/windowing/message_queue.h"

#include "platform/host.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace platform {

namespace {

using ThreadQueues = std::map<std::thread::id, std::shared_ptr<MessageQueue>>;

std::atomic<std::thread::id> ui_thread;

std::mutex thread_queues_mutex;
ThreadQueues thread_queues;

// The copy lets a caller wait on a queue without holding the list's lock, and its shared pointers
// keep the queue alive if the thread ends meanwhile.
ThreadQueues current_thread_queues()
{
    const std::scoped_lock lock(thread_queues_mutex);
    return thread_queues;
}

// Keeps a thread's queue listed for as long as the thread lives.
class ListedQueue {
public:
    ListedQueue()
    {
        const std::scoped_lock lock(thread_queues_mutex);
        thread_queues[std::this_thread::get_id()] = queue_;
    }

    ~ListedQueue()
    {
        // Frees whoever is in wait_for_rest on this queue, since the thread will not sleep again.
        queue_->close();
        const std::scoped_lock lock(thread_queues_mutex);
        thread_queues.erase(std::this_thread::get_id());
    }

    MessageQueue& queue() { return *queue_; }

private:
    std::shared_ptr<MessageQueue> queue_ = std::make_shared<MessageQueue>();
};

} // namespace

bool MessageFilter::admits(HWND target, UINT message) const
{
    const bool in_range = (first == 0 && last == 0) || (message >= first && message <= last);
    return in_range && (!window || window == target);
}

void MessageQueue::post(const MSG& message)
{
    const std::scoped_lock lock(mutex_);
    messages_.push_back(message);
    wake_locked();
}

void MessageQueue::post_first(const MSG& message)
{
    const std::scoped_lock lock(mutex_);
    messages_.push_front(message);
    wake_locked();
}

std::optional<MSG> MessageQueue::take(const MessageFilter& filter, PeekMode mode)
{
    const std::scoped_lock lock(mutex_);
    // WM_QUIT passes any filter, so a caller that waits for one window still learns of it.
    // Messages that are passed over keep their places.
    const auto found = std::ranges::find_if(messages_, [&](const MSG& message) {
        return message.message == WM_QUIT || filter.admits(message.hwnd, message.message);
    });
    if (found == messages_.end())
        return std::nullopt;

    const MSG message = *found;
    if (mode == PM_REMOVE)
        messages_.erase(found);
    return message;
}

void MessageQueue::drop_messages_of(HWND window)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(messages_, [&](const MSG& message) { return message.hwnd == window; });
}

void MessageQueue::clear()
{
    const std::scoped_lock lock(mutex_);
    messages_.clear();
}

void MessageQueue::sleep(std::optional<std::chrono::milliseconds> timeout)
{
    std::unique_lock lock(mutex_);
    sleeping_ = true;
    // Tells wait_for_rest that sleeping_ has changed; it waits on the same condition variable.
    changed_.notify_all();

    const auto is_woken = [&] { return woken_; };
    if (timeout)
        changed_.wait_for(lock, *timeout, is_woken);
    else
        changed_.wait(lock, is_woken);
    sleeping_ = woken_ = false;
}

void MessageQueue::wake()
{
    const std::scoped_lock lock(mutex_);
    wake_locked();
}

// The caller must hold mutex_. The host is woken under that lock, so its wake must not call back
// into this queue.
void MessageQueue::wake_locked()
{
    woken_ = true;
    changed_.notify_all();
    if (host_)
        host_->wake();
}

// As wakes reach the host under the same mutex, no thread is still inside the previous host's wake
// through this queue once this returns.
void MessageQueue::set_host(Host* host)
{
    const std::scoped_lock lock(mutex_);
    host_ = host;
}

void MessageQueue::close()
{
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

bool MessageQueue::wait_for_rest()
{
    std::unique_lock lock(mutex_);
    // A thread that has been woken but has not yet run still has sleeping_ set, so woken_ must be
    // checked as well.
    const auto is_at_rest = [&] { return closed_ || (sleeping_ && !woken_); };
    const bool was_busy = !is_at_rest();
    changed_.wait(lock, is_at_rest);
    return was_busy;
}

MessageQueue& ui_queue()
{
    static MessageQueue queue;
    return queue;
}

bool is_ui_thread()
{
    return ui_thread.load() == std::this_thread::get_id();
}

void set_ui_thread(std::thread::id thread)
{
    ui_thread = thread;
}

MessageQueue& this_thread_queue()
{
    thread_local ListedQueue listed;
    return listed.queue();
}

// Repeats until a full pass finds no thread busy. If B is seen at rest and A, still busy, then
// posts to B, A's result forces another pass, which waits for B. The caller is left out, as it
// would wait for its own sleep for ever.
void wait_for_message_threads()
{
    // A thread that was busy may have posted to one that had been seen at rest.
    for (bool any_was_busy = true; any_was_busy;) {
        any_was_busy = false;
        for (const auto& [thread, queue] : current_thread_queues()) {
            if (thread != std::this_thread::get_id() && thread != ui_thread.load())
                any_was_busy |= queue->wait_for_rest();
        }
    }
}

} // namespace platform

bool PostThreadMessageW(std::thread::id thread, UINT message, WPARAM wparam, LPARAM lparam)
{
    const MSG posted = {nullptr, message, wparam, lparam};
    // Until a UI thread is set, ui_thread holds the default id, which must not match a caller's
    // default id.
    if (thread != std::thread::id() && thread == platform::ui_thread.load()) {
        platform::ui_queue().post(posted);
        return true;
    }

    // Held through the post, so that the queue cannot leave the list between the search and the
    // post.
    const std::scoped_lock lock(platform::thread_queues_mutex);
    const auto found = platform::thread_queues.find(thread);
    if (found == platform::thread_queues.end())
        return false;
    found->second->post(posted);
    return true;
}
