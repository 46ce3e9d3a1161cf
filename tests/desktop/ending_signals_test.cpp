#include "desktop/ending_signals.h"
#include "tests/support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstring>
#include <vector>

namespace desktop {
namespace {

// The signals are the whole process's and may end it, so each case has a child of its own. It
// starts with the given signals ignored, as under nohup, and may be left room for only a few more
// descriptors. It writes 'c' each time that it is asked to close.
class Child {
public:
    Child(bool closes_in_order, const std::vector<int>& ignored,
          std::optional<int> descriptors_left = std::nullopt)
    {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        from_child_ = platform::Descriptor(ends[0]);
        const platform::Descriptor to_parent(ends[1]);

        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (const int signal : ignored)
                std::signal(signal, SIG_IGN);
            if (descriptors_left)
                limit_descriptors(*descriptors_left);
            EndingSignals signals([&] { write(to_parent.get(), "c", 1); });
            if (closes_in_order)
                signals.close_in_order();
            write(to_parent.get(), "r", 1);
            for (;;)
                pause();
        }
    }

    // Once the child has been waited for, its number may be another process's.
    ~Child()
    {
        if (!has_ended_) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t id() const { return id_; }

    // Nothing once the child has ended, or when it says nothing for a minute.
    std::optional<char> next_word() const
    {
        pollfd watched = {from_child_.get(), POLLIN, 0};
        char word = 0;
        if (poll(&watched, 1, 60'000) != 1 || read(from_child_.get(), &word, 1) != 1)
            return std::nullopt;
        return word;
    }

    // The signal that has ended it.
    std::optional<int> ending_signal()
    {
        int status = 0;
        has_ended_ = test::eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; });
        if (!has_ended_ || !WIFSIGNALED(status))
            return std::nullopt;
        return WTERMSIG(status);
    }

private:
    // The lowest free number is the next to be given, and every number below it is in use.
    static void limit_descriptors(int left)
    {
        const int next = dup(STDERR_FILENO);
        close(next);
        const rlimit limit = {static_cast<rlim_t>(next + left), static_cast<rlim_t>(next + left)};
        setrlimit(RLIMIT_NOFILE, &limit);
    }

    platform::Descriptor from_child_;
    pid_t id_ = 0;
    bool has_ended_ = false;
};

// An ignored signal is sent first: it must neither ask for the close nor end the child, so the
// signals after it find the child as they would have without it.
TEST(EndingSignalsTest,
     EachAsksForTheCloseOnceItIsInOrderACtrlCAfterOneEndsAtOnceAndAnIgnoredOneDoesNothing)
{
    const struct {
        bool closes_in_order;
        std::vector<int> ignored;
        std::vector<int> signals;
        std::size_t closes;
    } cases[] = {
        {false, {}, {SIGHUP}, 0},        {true, {}, {SIGTERM, SIGHUP, SIGHUP, SIGINT}, 3},
        {true, {}, {SIGINT, SIGINT}, 1}, {false, {SIGHUP}, {SIGTERM}, 0},
        {false, {SIGINT}, {SIGTERM}, 0}, {true, {SIGHUP}, {SIGTERM, SIGINT}, 1},
    };
    for (const auto& [closes_in_order, ignored, signals, closes] : cases) {
        SCOPED_TRACE(testing::Message() << closes_in_order << " "
                                        << (ignored.empty() ? "" : strsignal(ignored.front()))
                                        << " " << strsignal(signals.front()));
        Child child(closes_in_order, ignored);
        ASSERT_EQ(child.next_word(), 'r');
        for (const int signal : ignored)
            kill(child.id(), signal);
        for (std::size_t i = 0; i < closes; ++i) {
            kill(child.id(), signals[i]);
            EXPECT_EQ(child.next_word(), 'c') << i;
        }
        kill(child.id(), signals.back());
        EXPECT_EQ(child.next_word(), std::nullopt);
        EXPECT_EQ(child.ending_signal(), signals.back());
    }
}

// Neither the descriptor that takes the signals nor the one that stops its thread can be made.
TEST(EndingSignalsTest, WhereTheyCannotBeTakenTheSignalsEndTheProgramAsTheyEndAnyOther)
{
    for (const int descriptors_left : {0, 1}) {
        SCOPED_TRACE(descriptors_left);
        Child child(true, {}, descriptors_left);
        ASSERT_EQ(child.next_word(), 'r');
        kill(child.id(), SIGHUP);
        EXPECT_EQ(child.next_word(), std::nullopt);
        EXPECT_EQ(child.ending_signal(), SIGHUP);
    }
}

} // namespace
} // namespace desktop
