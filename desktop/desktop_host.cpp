#include "desktop/desktop_host.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace desktop {

namespace {

// What FLTK takes for a wait without end, in seconds.
constexpr double forever = 1e20;

// Long enough for a call that returns after the loss of the display to come back, even in a
// sanitizer's slow build; short enough that a logout does not wait for the program.
constexpr std::chrono::seconds return_bound{2};

void say_without_display(const char* problem)
{
    std::fprintf(stderr, "peltora: %s (DISPLAY is \"%s\")\n", problem, XDisplayName(nullptr));
}

// Other threads may be at work, so no static destructor must run.
[[noreturn]] void end_without_display(const char* problem)
{
    say_without_display(problem);
    std::_Exit(EXIT_FAILURE);
}

void on_display_missing(const char*, ...)
{
    end_without_display("cannot open the display");
}

// libX11 tells of a lost connection here first, where it would print lines of its own.
int on_connection_error(Display*)
{
    return 0;
}

// And then to `on_display_lost`, where it would end the process.
void open_display(XIOErrorExitHandler on_display_lost, void* host)
{
    Fl::fatal = on_display_missing;
    Fl::visual(FL_RGB);
    XSetIOErrorHandler(on_connection_error);
    XSetIOErrorExitHandler(fl_display, on_display_lost, host);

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
    , return_deadline_(return_bound)
    , window_(std::make_unique<ScreenWindow>())
    , clipboard_(has_lost_display_)
{
    open_display([](Display*, void* host) { static_cast<DesktopHost*>(host)->lose_display(); },
                 this);
    Fl::add_fd(wake_signal_.get(), FL_READ, clear_wake_signal);
}

// Hiding a window that has been shown speaks to the display. FLTK keeps it listed until the
// process ends.
DesktopHost::~DesktopHost()
{
    Fl::remove_fd(wake_signal_.get());
    if (has_lost_display_ && window_->shown())
        static_cast<void>(window_.release());
}

// libX11 calls this on the UI thread, inside the call that has met the loss. Once this returns,
// that call and every later one return with nothing, save one whose request is larger than
// libX11's buffer, which tries to send it for ever. The window's icon is such a request, made as
// the window first opens, when nothing of the user's is there to keep, so the program ends there
// at once. Later it closes in order once the UI thread is back in its loop, and the deadline ends
// it where the thread never comes back.
void DesktopHost::lose_display()
{
    if (!has_opened_window_)
        end_without_display("the display has gone away");
    say_without_display("the display has gone away");
    has_lost_display_ = true;
    return_deadline_.start();
}

// The display may go away during any call to it, and most often while FLTK waits for it.
void DesktopHost::wait(std::optional<std::chrono::milliseconds> timeout)
{
    if (has_lost_display_)
        await_wake(timeout);
    else
        Fl::wait(timeout ? std::chrono::duration<double>(*timeout).count() : forever);

    // Nothing from here on speaks to the display.
    if (has_lost_display_) {
        return_deadline_.meet();
        if (!has_asked_to_close_) {
            has_asked_to_close_ = true;
            platform::close_program();
        }
    }
}

// Without FLTK, whose wait would find the lost connection ready at once, again and again.
void DesktopHost::await_wake(std::optional<std::chrono::milliseconds> timeout)
{
    pollfd watched = {wake_signal_.get(), POLLIN, 0};
    poll(&watched, 1,
         timeout
             ? static_cast<int>(std::min<std::chrono::milliseconds::rep>(timeout->count(), INT_MAX))
             : -1);
    clear_wake_signal(wake_signal_.get(), nullptr);
}

void DesktopHost::wake()
{
    eventfd_write(wake_signal_.get(), 1);
}

void DesktopHost::show(const platform::Bitmap& screen, const RECT& changed)
{
    if (has_lost_display_)
        return;
    if (!has_opened_window_)
        on_window_opening_();
    window_->update(screen, changed);
    has_opened_window_ = true;
}

// A device shows no cursor most of the time, but a mouse needs one.
void DesktopHost::show_cursor(HCURSOR cursor)
{
    if (has_lost_display_)
        return;
    window_->cursor(desktop_cursor(cursor.value_or(IDC_ARROW)));

    // The wait cursor is set just before the program stops coming round to wait().
    XFlush(fl_display);
}

std::u16string DesktopHost::clipboard_text()
{
    return has_lost_display_ ? std::u16string() : clipboard_.text();
}

void DesktopHost::set_clipboard_text(std::u16string_view text)
{
    if (!has_lost_display_)
        clipboard_.set_text(text);
}

void DesktopHost::come_to_front()
{
    if (!has_lost_display_ && window_->shown())
        window_->show();
}

void DesktopHost::go_to_back()
{
    if (!has_lost_display_ && window_->shown())
        window_->iconize();
}

} // namespace desktop
