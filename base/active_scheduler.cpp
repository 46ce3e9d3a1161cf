#include "base/active_scheduler.h"

#include "base/fatal_error.h"
#include "base/timer.h"
#include "platform/clock.h"
#include "platform/windowing/window.h"

#include <algorithm>

namespace {

constexpr const char16_t* window_class = u"CActiveSchedulerClass";
constexpr UINT completion_message = WM_USER + 5;
constexpr WPARAM window_timer_id = 1;

// A timer that is this many milliseconds away does not set the window's timer.
constexpr std::int32_t no_timer = 10'000'000;

} // namespace

CActiveScheduler::CActiveScheduler()
{
    // This fails when an earlier scheduler has registered the class, which then serves.
    RegisterClassW({.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                    .lpfnWndProc = window_proc,
                    .lpszClassName = window_class});
    window_ = CreateWindowExW(0, window_class, u"CActiveScheduler", WS_POPUP, CW_USEDEFAULT, 0,
                              CW_USEDEFAULT, 0, nullptr);
}

CActiveScheduler::~CActiveScheduler()
{
    if (!actives_.empty())
        os::fatal_error(u"", u"Some active objects still live while scheduler is terminating");
    DestroyWindow(window_);
}

void CActiveScheduler::set_active(CActive& object)
{
    if (object.active_)
        os::fatal_error(u"CActiveScheduler::set_active", u"Object is already active");
    object.active_ = true;
    actives_.push_back(&object);
}

bool CActiveScheduler::notify(CActive& object)
{
    if (!object.active_)
        os::fatal_error(u"CActiveScheduler::notify()", u"Active object is not active");
    return PostMessageW(window_, completion_message, platform::to_param(&object));
}

void CActiveScheduler::cancel(CActive& object)
{
    object.do_cancel();
    if (std::erase(pending_actives_, &object) > 0) {
        deactivate(object);
        return;
    }

    await_completion(object);
    deactivate(object);

    // Any of these may cancel another of them.
    while (!pending_actives_.empty()) {
        CActive* const next = pending_actives_.front();
        pending_actives_.pop_front();
        process_actives(next);
    }
}

void CActiveScheduler::add_timer(liba::Timer& timer)
{
    timers_.push_back(&timer);
    check_timers();
}

bool CActiveScheduler::remove_timer(liba::Timer& timer)
{
    return std::erase(timers_, &timer) > 0;
}

LRESULT CActiveScheduler::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == completion_message)
        CActive::scheduler().process_actives(platform::from_param<CActive*>(wparam));
    else if (message == WM_TIMER)
        CActive::scheduler().check_timers();
    return DefWindowProcW(window, message, wparam, lparam);
}

void CActiveScheduler::process_actives(CActive* object)
{
    constexpr std::u16string_view place = u"CActiveScheduler::process_actives()";
    if (std::ranges::find(actives_, object) == actives_.end())
        os::fatal_error(place, u"Active object is not in active list");
    if (!object->active_)
        os::fatal_error(place, u"Active object is not marked active");

    deactivate(*object);
    object->run();
}

void CActiveScheduler::await_completion(const CActive& object)
{
    MSG message;
    while (GetMessageW(message, window_, completion_message, completion_message)) {
        auto* const completed = platform::from_param<CActive*>(message.wParam);
        if (completed == &object)
            return;
        if (!completed->active_) {
            os::fatal_error(u"CActiveScheduler::cancel",
                            u"Object to be added to pending_actives is not marked as active");
        }
        pending_actives_.push_back(completed);
    }
}

void CActiveScheduler::deactivate(CActive& object)
{
    object.active_ = false;
    std::erase(actives_, &object);
}

void CActiveScheduler::check_timers()
{
    KillTimer(window_, window_timer_id);

    const std::uint32_t now = GetTickCount();
    std::int32_t delay = no_timer;
    for (auto timer = timers_.begin(); timer != timers_.end();) {
        // The signed difference is right across the wrap of the tick count.
        const auto remaining = static_cast<std::int32_t>((*timer)->due_tick_ - now);
        if (remaining > 0) {
            delay = std::min(delay, remaining);
            ++timer;
        } else {
            notify(**timer);
            timer = timers_.erase(timer);
        }
    }

    if (delay != no_timer)
        SetTimer(window_, window_timer_id, std::chrono::milliseconds(delay));
}
