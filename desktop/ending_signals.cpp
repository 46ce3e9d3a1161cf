#include "desktop/ending_signals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace desktop {

namespace {

constexpr std::array ending_signals = {SIGTERM, SIGHUP, SIGINT};

// A signal that the parent has set to be ignored, as nohup and a script's background job do, is
// left out: were it blocked, it would be queued for the descriptor all the same.
sigset_t heeded_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : ending_signals) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler != SIG_IGN)
            sigaddset(&set, signal);
    }
    return set;
}

// As the signal would without this class, so that the parent learns which one it was. No
// destructor runs, for the other threads are still at work.
[[noreturn]] void end_at_once(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    std::_Exit(128 + signal);
}

} // namespace

// Nothing would ever take a blocked signal without the descriptors and the thread, so where they
// cannot be made the signals keep their actions and end the program as they end any other.
EndingSignals::EndingSignals(std::function<void()> close)
    : close_(std::move(close))
{
    const sigset_t set = heeded_signal_set();
    signals_ = platform::Descriptor(signalfd(-1, &set, SFD_CLOEXEC));
    stop_signal_ = platform::Descriptor(eventfd(0, EFD_CLOEXEC));
    if (!signals_ || !stop_signal_)
        return;
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    try {
        thread_ = std::thread(&EndingSignals::take_signals, this);
    } catch (const std::system_error&) {
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

EndingSignals::~EndingSignals()
{
    if (thread_.joinable()) {
        eventfd_write(stop_signal_.get(), 1);
        thread_.join();
    }
}

void EndingSignals::unblock(sigset_t& mask)
{
    for (const int signal : ending_signals)
        sigdelset(&mask, signal);
}

// Nothing once the thread is to stop.
std::optional<int> EndingSignals::next_signal() const
{
    std::array<pollfd, 2> watched = {
        {{stop_signal_.get(), POLLIN, 0}, {signals_.get(), POLLIN, 0}}};
    int ready = 0;
    while ((ready = poll(watched.data(), watched.size(), -1)) < 0 && errno == EINTR) {
    }
    signalfd_siginfo taken{};
    if (ready <= 0 || watched[0].revents != 0 ||
        read(signals_.get(), &taken, sizeof taken) != sizeof taken)
        return std::nullopt;
    return static_cast<int>(taken.ssi_signo);
}

// Only a Ctrl-C ends the program at once when it repeats: a logout may send SIGTERM and SIGHUP
// together, and a closed terminal SIGHUP twice. A repeat asks again a window that has refused, as a
// second press of the close button does.
void EndingSignals::take_signals()
{
    bool has_asked = false;
    while (const std::optional<int> signal = next_signal()) {
        if (!closes_in_order_ || (*signal == SIGINT && has_asked))
            end_at_once(*signal);
        has_asked = true;
        close_();
    }
}

} // namespace desktop
