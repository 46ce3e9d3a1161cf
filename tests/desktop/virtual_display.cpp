/*
 * Runs an Xvfb process and acts on it by two routes: searches, focus and keys go through xdotool
 * processes, while the close request and the picture use an Xlib connection opened for that one
 * call. Both find the server by the name read from its own output, so a replaced server needs its
 * name read again before either route is used.
 */
#include "tests/desktop/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace test {

namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection connect_to(const std::string& name)
{
    Connection connection(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!connection)
        throw std::runtime_error("cannot open the display " + name);
    return connection;
}

// The server picks a free number and prints it, among its warnings, once it is ready.
std::string await_display_name(Process& server)
{
    std::string number;
    // Leaves the display number in the variable outside when it succeeds. A line that ends at the
    // end of the output has no newline yet and is passed over: "9" may be the start of "99".
    const auto has_printed_number = [&] {
        std::istringstream lines(server.output());
        while (std::getline(lines, number) && !lines.eof()) {
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
                return true;
        }
        return false;
    };
    // The wait also stops when the server ends, so its end is checked again before the number is
    // used.
    if (!eventually([&] { return has_printed_number() || server.has_ended(); }) ||
        server.has_ended())
        throw std::runtime_error("cannot start Xvfb: " + server.output());
    return ':' + number;
}

std::unique_ptr<Process> start_server()
{
    // The number goes to descriptor 1, where output() finds it. With -noreset the server keeps its
    // state when its last client leaves, as short-lived xdotool processes do.
    return std::make_unique<Process>(std::vector<std::string>{
        "Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"});
}

// Given the chance, the server removes its socket; a frozen one takes the signal once it runs
// again. A killed one leaves its socket and its lock to the next server that takes its number.
void end(Process& server, VirtualDisplay::Ending ending = VirtualDisplay::Ending::InOrder)
{
    server.send_signal(ending == VirtualDisplay::Ending::Killed ? SIGKILL : SIGTERM);
    // A stopped process acts on SIGTERM only once it continues. For a running server this changes
    // nothing.
    server.send_signal(SIGCONT);
    server.wait();
}

} // namespace

// The name is read from the running server, so server_ must stay declared before name_.
VirtualDisplay::VirtualDisplay()
    : server_(start_server())
    , name_(await_display_name(*server_))
{
}

VirtualDisplay::~VirtualDisplay()
{
    end(*server_);
}

// The name may change here, and window ids from the old server mean nothing to the new one. A
// caller that needs the old name copies it first.
void VirtualDisplay::log_out(Ending ending)
{
    end(*server_, ending);
    server_ = start_server();
    name_ = await_display_name(*server_);
}

void VirtualDisplay::freeze()
{
    server_->send_signal(SIGSTOP);
}

std::vector<VirtualDisplay::WindowId> VirtualDisplay::windows() const
{
    // The search fails when it finds nothing.
    Process search({"xdotool", "search", "--onlyvisible", "--name", "^Peltora$"},
                   {{"DISPLAY", name_}});
    search.wait();
    std::istringstream lines(search.output());
    // With no output the list is empty, so the exit status of the search is not needed.
    return {std::istream_iterator<WindowId>(lines), {}};
}

VirtualDisplay::WindowId VirtualDisplay::focus_window_of(const Process& process) const
{
    // xdotool ends its answer with a newline, so process 1234 is matched as "1234\n".
    const std::string id = std::to_string(process.id()) + "\n";
    std::vector<WindowId> found;
    const bool has_appeared = eventually([&] {
        found = windows();
        std::erase_if(found, [&](WindowId window) {
            return xdotool({"getwindowpid", std::to_string(window)}) != id;
        });
        return !found.empty();
    });
    if (!has_appeared)
        throw std::runtime_error("no window has opened: " + process.output());

    // With no window manager, nothing else gives the window the focus. --sync waits until it has
    // it, so keys pressed next reach it.
    xdotool({"windowfocus", "--sync", std::to_string(found[0])});
    return found[0];
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const
{
    // The caller passes at least the subcommand, which is then arguments[1] in the error message.
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, {{"DISPLAY", name_}, {"LC_ALL", "C.UTF-8"}});
    if (xdotool.wait() != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + xdotool.output());
    return xdotool.output();
}

void VirtualDisplay::ask_to_close(WindowId window) const
{
    const Connection display = connect_to(name_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // The event is only queued here; closing the connection on return sends it.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

platform::Bitmap VirtualDisplay::picture_of(WindowId window) const
{
    // Closing this connection on return also releases the server grab.
    const Connection display = connect_to(name_);

    // The window must not change its size between the two requests.
    XGrabServer(display.get());
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), window, &attributes);
    XImage* const image = XGetImage(display.get(), window, 0, 0, attributes.width,
                                    attributes.height, AllPlanes, ZPixmap);

    platform::Bitmap picture(attributes.width, attributes.height);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = XGetPixel(image, x, y) & platform::color_bits;
    }
    XDestroyImage(image);
    return picture;
}

} // namespace test
