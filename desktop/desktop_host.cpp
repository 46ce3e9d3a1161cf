#include "desktop/desktop_host.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <sys/eventfd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace desktop {

namespace {

// What FLTK takes for a wait without end, in seconds.
constexpr double forever = 1e20;

// Other threads may be at work, so no static destructor must run.
[[noreturn]] void end_without_display(const char* problem)
{
    std::fprintf(stderr, "peltora: %s (DISPLAY is \"%s\")\n", problem, XDisplayName(nullptr));
    std::_Exit(EXIT_FAILURE);
}

void on_display_missing(const char*, ...)
{
    end_without_display("cannot open the display");
}

void on_display_lost(const char*, ...)
{
    end_without_display("the display has gone away");
}

void open_display()
{
    Fl::fatal = on_display_missing;
    Fl::visual(FL_RGB);
    Fl::fatal = on_display_lost;

    // Otherwise a held key also goes up before each repeat, which FLTK does not always hide.
    XkbSetDetectableAutoRepeat(fl_display, True, nullptr);
}

void clear_wake_signal(int descriptor, void*)
{
    eventfd_t count = 0;
    eventfd_read(descriptor, &count);
}

Fl_Cursor desktop_cursor(SystemCursor cursor)
{
    switch (cursor) {
    case IDC_HAND:
        return FL_CURSOR_HAND;
    case IDC_IBEAM:
        return FL_CURSOR_INSERT;
    case IDC_SIZENESW:
        return FL_CURSOR_NESW;
    case IDC_SIZENS:
        return FL_CURSOR_NS;
    case IDC_SIZENWSE:
        return FL_CURSOR_NWSE;
    case IDC_SIZEWE:
        return FL_CURSOR_WE;
    case IDC_SIZEALL:
        return FL_CURSOR_MOVE;
    case IDC_WAIT:
    case IDC_APPSTARTING:
        return FL_CURSOR_WAIT;
    case IDC_HELP:
        return FL_CURSOR_HELP;
    case IDC_ARROW:
    case IDC_NO:
        break;
    }
    return FL_CURSOR_DEFAULT;
}

} // namespace

DesktopHost::DesktopHost(std::function<void()> on_window_opening)
    : on_window_opening_(std::move(on_window_opening))
    , wake_signal_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    open_display();
    Fl::add_fd(wake_signal_.get(), FL_READ, clear_wake_signal);
}

DesktopHost::~DesktopHost()
{
    Fl::remove_fd(wake_signal_.get());
}

void DesktopHost::wait(std::optional<std::chrono::milliseconds> timeout)
{
    Fl::wait(timeout ? std::chrono::duration<double>(*timeout).count() : forever);
}

void DesktopHost::wake()
{
    eventfd_write(wake_signal_.get(), 1);
}

void DesktopHost::show(const platform::Bitmap& screen, const RECT& changed)
{
    if (!window_.shown())
        on_window_opening_();
    window_.update(screen, changed);
}

// A device shows no cursor most of the time, but a mouse needs one.
void DesktopHost::show_cursor(HCURSOR cursor)
{
    window_.cursor(desktop_cursor(cursor.value_or(IDC_ARROW)));

    // The wait cursor is set just before the program stops coming round to wait().
    XFlush(fl_display);
}

void DesktopHost::come_to_front()
{
    if (window_.shown())
        window_.show();
}

void DesktopHost::go_to_back()
{
    if (window_.shown())
        window_.iconize();
}

} // namespace desktop
