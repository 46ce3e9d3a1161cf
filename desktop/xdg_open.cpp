#include "desktop/xdg_open.h"

#include "desktop/ending_signals.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace desktop {

namespace {

// Gives 0 or an error number. A browser outlives this program, so it gets a session of its own and
// no descriptor of ours but standard error: it must not keep the sound card or a lock. Nor does it
// keep our indifference to SIGPIPE, which its pipelines rely on to end, or the mask that leaves a
// logout and Ctrl-C to our own thread.
int spawn(pid_t& child, std::string program, std::string argument)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    EndingSignals::unblock(mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    const int error =
        posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

void reap(pid_t child)
{
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool xdg_open(const std::string& target)
{
    pid_t child = 0;
    if (const int error = spawn(child, "xdg-open", target); error != 0) {
        std::fprintf(stderr, "peltora: cannot run xdg-open for %s: %s\n", target.c_str(),
                     std::strerror(error));
        return false;
    }

    // xdg-open may stay for as long as the program that it starts.
    std::thread(reap, child).detach();
    return true;
}

} // namespace desktop
