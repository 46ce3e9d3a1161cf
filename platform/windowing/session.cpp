/*
 * Holds the one session that the windows share and passes their requests on to its host, if there
 * is one. Without a host the clipboard reads as empty, text set on it is dropped, and resting
 * falls back on the UI queue.
 */
#include "platform/windowing/session.h"

#include "platform/host.h"
#include "platform/windowing/clipboard.h"
#include "platform/windowing/compositor.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/window_tree.h"

namespace platform {

Session& session()
{
    static Session current;
    return current;
}

void announce_setting_change(WPARAM setting)
{
    // From the back, so that a window that centres itself on its owner finds the owner in place.
    const std::vector<HWND> windows = window_tree().top_level_from_front();
    // The handles were collected beforehand, so a window procedure may create or destroy windows
    // without upsetting this loop.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        SendMessageW(*window, WM_WININICHANGE, setting);
}

void rest(std::optional<std::chrono::milliseconds> timeout)
{
    if (Host* host = session().host) {
        // Presented before the wait, or the latest changes would stay unseen for as long as the
        // thread sleeps.
        compositor().present(*host);
        host->wait(timeout);
    } else {
        ui_queue().sleep(timeout);
    }
}

std::u16string clipboard_text()
{
    return session().host ? session().host->clipboard_text() : std::u16string();
}

void set_clipboard_text(std::u16string_view text)
{
    if (session().host)
        session().host->set_clipboard_text(text);
}

} // namespace platform

void SetCursor(HCURSOR cursor)
{
    platform::Session& session = platform::session();
    if (cursor == session.cursor)
        return;
    // Stored even without a host, so that GetCursor still answers with it.
    session.cursor = cursor;
    if (session.host)
        session.host->show_cursor(cursor);
}

HCURSOR GetCursor()
{
    return platform::session().cursor;
}
