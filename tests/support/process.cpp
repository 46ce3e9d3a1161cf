/*
 * Runs a program as a child, with its input on a socket and both its outputs in one file in
 * memory. The parent can read that file from the start at any time, even after the child has
 * ended. has_ended collects the exit status and keeps it; send_signal, wait and the destructor all
 * go through it.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace test {

namespace {

// Inherited entries named in the changes are dropped first, so no name appears twice. A change of
// LANG to "C" adds LANG=C, and one to "" just leaves LANG out.
std::vector<std::string> changed_environment(const Process::Environment& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty())
            entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is what
// exec needs to find the end of the list.
std::vector<char*> pointers_to(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const Environment& environment)
    : output_(memfd_create("output", MFD_CLOEXEC))
{
    // Unlike a pipe, a socket can be written to without a signal after the child has gone.
    std::array<int, 2> ends{};
    if (!output_ || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("cannot connect to " + command[0]);
    input_ = platform::Descriptor(ends[0]);
    // The parent's copy closes when the constructor returns. In the child, exec closes both
    // original ends, while the copies made by dup2 stay open.
    const platform::Descriptor child_input(ends[1]);
    fcntl(output_.get(), F_SETFL, O_APPEND);

    // Made before the fork, so that the child has nothing to allocate before exec.
    std::vector<std::string> entries = changed_environment(environment);
    const std::vector<char*> arguments = pointers_to(command);
    const std::vector<char*> variables = pointers_to(entries);

    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(child_input.get(), STDIN_FILENO);
        dup2(output_.get(), STDOUT_FILENO);
        dup2(output_.get(), STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        // Reached only if exec fails. _exit skips the exit handlers and buffers copied from the
        // parent, and wait() then reports 127.
        _exit(127);
    }
}

Process::~Process()
{
    send_signal(SIGKILL);
    wait();
}

std::string Process::output() const
{
    std::string text;
    std::array<char, 4096> buffer;
    // pread leaves the file offset alone, which the child shares.
    for (ssize_t count;
         (count = pread(output_.get(), buffer.data(), buffer.size(), std::ssize(text))) > 0;)
        text.append(buffer.data(), count);
    return text;
}

bool Process::await_output(const std::string& part) const
{
    return eventually([&] { return output().find(part) != std::string::npos; });
}

void Process::write_line(const std::string& line) const
{
    const std::string text = line + "\n";
    send(input_.get(), text.data(), text.size(), MSG_NOSIGNAL);
}

void Process::send_signal(int signal)
{
    // Once the child has been waited for, its number may belong to another process, so it must not
    // be signalled.
    if (!has_ended())
        kill(id_, signal);
}

bool Process::has_ended()
{
    // A child can be waited for just once, hence the test of status_ first. An exit with 3 gives
    // 3, and a death by SIGKILL gives 128 + 9 = 137.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_.has_value();
}

std::optional<int> Process::wait()
{
    return eventually([&] { return has_ended(); }) ? status_ : std::nullopt;
}

} // namespace test
