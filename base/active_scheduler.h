#pragma once

#include "base/nocopy.h"
#include "platform/windowing/messages.h"

#include <deque>
#include <vector>

class CActive;

namespace liba {
class Timer;
}

// Runs the completions of active objects on the UI thread. They travel as messages to a hidden
// window, so whichever message loop is running delivers them. Only notify() may be called from
// another thread.
class CActiveScheduler : liba::Nocopy {
public:
    CActiveScheduler();
    ~CActiveScheduler();

    void set_active(CActive& object);
    bool notify(CActive& object);

    // The completions of other objects that arrive during the wait run right after it.
    void cancel(CActive& object);

    // The timer is notified when it falls due.
    void add_timer(liba::Timer& timer);

    // False when the timer has been notified already.
    bool remove_timer(liba::Timer& timer);

private:
    static LRESULT window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void process_actives(CActive* object);
    void await_completion(const CActive& object);
    void deactivate(CActive& object);
    void check_timers();

    std::vector<CActive*> actives_;

    // Completions that a cancellation took out of the queue while it waited for another.
    std::deque<CActive*> pending_actives_;

    std::vector<liba::Timer*> timers_;
    HWND window_;
};
