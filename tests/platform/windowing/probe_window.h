/*
 * Gives tests a real window whose messages they can inspect and whose reactions they can replace.
 * The window procedure finds the object through a static map from handle to probe, and the object
 * notes the message, then runs a handler from the test, paints itself in one colour, or leaves the
 * message to the default procedure. Messages that come while the window is being created or
 * destroyed by the object itself are not noted, since the map has no entry for it then.
 */
#pragma once

#include "platform/gdi/raster.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/system.h"
#include "platform/windowing/window.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace test {

// A window of one colour that notes every message that it gets.
class ProbeWindow {
public:
    explicit ProbeWindow(const RECT& area = platform::work_area(), HWND parent = nullptr,
                         unsigned style = WS_POPUP | WS_VISIBLE)
    {
        // Each probe registers the class again and ignores the result, as one registration serves
        // them all.
        RegisterClassW({CS_DBLCLKS, procedure, u"probe"});
        handle = CreateWindowExW(0, u"probe", u"Probe", style, area.left, area.top, area.width(),
                                 area.height(), parent);
        // The handle is known only now, so the messages sent during creation have gone to
        // DefWindowProcW.
        probes[handle] = this;
    }

    ~ProbeWindow()
    {
        // Must come before DestroyWindow, so that the last messages do not reach an object that is
        // going away.
        probes.erase(handle);
        DestroyWindow(handle);
    }

    // The map holds the address of this object, and two owners would destroy the same window.
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    // Which of these messages have come, in their order.
    std::vector<UINT> order_of(std::initializer_list<UINT> wanted) const
    {
        std::vector<UINT> order;
        for (const MSG& message : messages) {
            // Repeats are kept: three ticks give three entries.
            if (std::ranges::count(wanted, message.message) > 0)
                order.push_back(message.message);
        }
        return order;
    }

    std::vector<WPARAM> wparams(UINT wanted) const { return collect(wanted, &MSG::wParam); }
    std::vector<LPARAM> lparams(UINT wanted) const { return collect(wanted, &MSG::lParam); }
    std::size_t count(UINT wanted) const { return wparams(wanted).size(); }

    HWND handle = nullptr;
    COLORREF color = RGB(255, 255, 255);
    std::vector<MSG> messages;

    // What the window does with a message, in place of the default.
    std::map<UINT, std::function<void(const MSG&)>> on;

private:
    template <typename Param>
    std::vector<Param> collect(UINT wanted, Param MSG::*field) const
    {
        std::vector<Param> found;
        for (const MSG& message : messages) {
            if (message.message == wanted)
                found.push_back(message.*field);
        }
        return found;
    }

    static LRESULT procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
    {
        // Looks before it indexes, because operator[] would add a null entry for an unknown
        // window.
        if (probes.contains(window) && probes[window]->take({window, message, wparam, lparam}))
            return 0;
        return DefWindowProcW(window, message, wparam, lparam);
    }

    // Returns whether the message is dealt with. A handler replaces the painting below as well, so
    // one for WM_PAINT has to paint by itself.
    bool take(const MSG& message)
    {
        // Noted before the handler runs, so a handler may clear the list together with its own
        // message.
        messages.push_back(message);
        if (on.contains(message.message)) {
            on[message.message](message);
            return true;
        }
        if (message.message == WM_PAINT) {
            PAINTSTRUCT paint;
            FillRect(BeginPaint(handle, paint), GetClientRect(handle), color);
            EndPaint(handle, paint);
        }
        return message.message == WM_PAINT;
    }

    static inline std::map<HWND, ProbeWindow*> probes;
};

using Order = std::vector<UINT>;
using WParams = std::vector<WPARAM>;
using LParams = std::vector<LPARAM>;

} // namespace test
