/*
 * Lets one process serve as the running instance of a program and take command lines from later
 * starts. A start takes the file lock, tries to hand its command line over, and if that fails
 * listens itself before it unlocks. The listening thread only collects requests; each is answered
 * on the UI thread, and closing the connection without a byte means refusal.
 */
#include "platform/instance/single_instance.h"

#include "platform/storage/volume.h"
#include "platform/unicode.h"
#include "platform/windowing/user_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>

namespace platform {

namespace {

// A later start sends its command line as UTF-16 and closes its half of the connection. One byte
// comes back if the running instance has taken it.
constexpr const char* socket_name = "socket";
constexpr const char* lock_name = "lock";

// Repeats a system call that a signal cut short. The call must report failure as a negative result
// with errno set.
template <typename Call>
auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

Descriptor open_private_folder(const std::filesystem::path& path)
{
    // The result is ignored because the folder usually exists already. What counts is checked on
    // the opened descriptor, so owner and mode belong to the very folder that is used later: no
    // symbolic link, owned by this user, and closed to others.
    mkdir(path.c_str(), S_IRWXU);
    Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));

    struct stat status {};
    if (!folder || fstat(folder.get(), &status) != 0 || status.st_uid != geteuid() ||
        fchmod(folder.get(), S_IRWXU) != 0)
        return {};
    return folder;
}

Descriptor new_socket()
{
    return Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

// Calls bind or connect. An address holds about a hundred characters, so it leads through the open
// folder and not through the root's path.
template <typename Call>
bool attach(Call call, const Descriptor& socket, const Descriptor& folder)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // For descriptor 5 this gives /proc/self/fd/5/socket, however deep the root lies. The array
    // starts zeroed and its last byte is never written, so the path stays terminated.
    const std::string path = "/proc/self/fd/" + std::to_string(folder.get()) + "/" + socket_name;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return uninterrupted([&] {
               return call(socket.get(), reinterpret_cast<const sockaddr*>(&address),
                           sizeof address);
           }) == 0;
}

bool send_all(const Descriptor& socket, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        // A send may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns
        // a vanished peer into an error instead of a SIGPIPE that would end the process.
        const ssize_t sent = uninterrupted(
            [&] { return send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent < 0)
            return false;
        bytes = bytes.subspan(sent);
    }
    return true;
}

// Appends what has arrived. False at the end.
bool receive_more(const Descriptor& socket, std::string& bytes)
{
    std::array<char, 4096> buffer;
    const ssize_t count =
        uninterrupted([&] { return recv(socket.get(), buffer.data(), buffer.size(), 0); });
    if (count > 0)
        bytes.append(buffer.data(), count);
    return count > 0;
}

void answer(const Descriptor& caller, std::string_view request,
            const SingleInstance::Receiver& receiver)
{
    // Halving drops an odd last byte: 7 bytes make 3 units. The bytes are copied because a char
    // buffer need not be aligned for char16_t.
    std::u16string command_line(request.size() / 2, u'\0');
    std::memcpy(command_line.data(), request.data(), 2 * command_line.size());
    if (receiver(command_line))
        send_all(caller, std::array{std::byte{1}});
}

} // namespace

std::unique_ptr<SingleInstance> SingleInstance::lock(std::u16string_view name)
{
    Descriptor folder = open_private_folder(mounted_volume().root / ('.' + to_utf8(name)));
    if (!folder)
        return nullptr;

    // The lock belongs to this open file, so closing the descriptor releases it, and the file
    // itself can stay.
    Descriptor lock(
        openat(folder.get(), lock_name, O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!lock || uninterrupted([&] { return flock(lock.get(), LOCK_EX); }) != 0)
        return nullptr;
    return std::make_unique<SingleInstance>(std::move(folder), std::move(lock));
}

SingleInstance::SingleInstance(Descriptor folder, Descriptor lock)
    : folder_(std::move(folder))
    , lock_(std::move(lock))
{
}

// The socket's name stays: by now it may be that of the next instance.
SingleInstance::~SingleInstance()
{
    // The thread exists only if listen() succeeded. It must be joined before the members it uses
    // are destroyed.
    if (thread_.joinable()) {
        eventfd_write(stop_signal_.get(), 1);
        thread_.join();
    }
}

bool SingleInstance::hand_over(std::u16string_view command_line) const
{
    const Descriptor socket = new_socket();
    std::string reply;
    // The server reads until the end of the stream, so without the half-close both sides would
    // wait for each other. Connecting fails when nobody listens, even if an old socket name is
    // left.
    return attach(connect, socket, folder_) &&
           send_all(socket, std::as_bytes(std::span(command_line))) &&
           shutdown(socket.get(), SHUT_WR) == 0 && receive_more(socket, reply);
}

void SingleInstance::listen(Receiver receiver)
{
    // bind refuses a name that exists, and an earlier instance leaves its own behind.
    unlinkat(folder_.get(), socket_name, 0);
    Descriptor listener = new_socket();
    stop_signal_ = Descriptor(eventfd(0, EFD_CLOEXEC));
    if (!stop_signal_ || !attach(bind, listener, folder_) || ::listen(listener.get(), 1) != 0)
        return;

    // Set before the thread starts, because serve() reads it.
    receiver_ = std::make_shared<Receiver>(std::move(receiver));
    thread_ = std::thread(&SingleInstance::serve, this, std::move(listener));
}

void SingleInstance::serve(const Descriptor& listener)
{
    while (await_input(listener)) {
        const auto caller =
            std::make_shared<Descriptor>(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!*caller)
            return;

        std::string request;
        while (await_input(*caller) && receive_more(*caller, request)) {
        }

        // The weak pointer keeps a queued request from using a receiver whose instance is gone.
        // The connection is then closed unanswered, and the later start runs by itself.
        post_to_ui_thread([caller, request, weak_receiver = std::weak_ptr(receiver_)] {
            if (const auto receiver = weak_receiver.lock())
                answer(*caller, request, *receiver);
            *caller = {};
        });
    }
}

// False once the thread is to stop.
bool SingleInstance::await_input(const Descriptor& socket) const
{
    // Waits without a timeout for either descriptor. The stop signal is never read back, so it
    // stays raised and every later call returns false as well, even if the socket has input.
    std::array<pollfd, 2> watched = {{{stop_signal_.get(), POLLIN, 0}, {socket.get(), POLLIN, 0}}};
    return uninterrupted([&] { return poll(watched.data(), watched.size(), -1); }) > 0 &&
           watched[0].revents == 0;
}

} // namespace platform
