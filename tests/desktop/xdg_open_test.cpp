/*
 * Puts a shell script named xdg-open on the path and checks what xdg_open hands to it. The script
 * records its arguments, descriptors and signal state as files in the temporary storage, and the
 * test reads them back. The fixture points PATH at that storage during each test, so without a
 * script there is nothing to run.
 */
#include "desktop/xdg_open.h"
#include "tests/support/process.h"
#include "tests/support/temporary_storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace desktop {
namespace {

namespace fs = std::filesystem;

class XdgOpenTest : public testing::Test {
protected:
    XdgOpenTest() { setenv("PATH", storage.layout().root.c_str(), 1); }
    ~XdgOpenTest() override { setenv("PATH", original_path.c_str(), 1); }

    test::TemporaryStorage storage;
    // Initialised before the constructor's body changes PATH, so it holds the value that the
    // destructor puts back.
    std::string original_path = std::getenv("PATH");
};

TEST_F(XdgOpenTest, TheTargetIsOneArgumentAndNothingIsInheritedOrLeftBehind)
{
    // Opened without O_CLOEXEC, so a plain exec would hand it on to the script.
    const platform::Descriptor secret(open("/dev/zero", O_RDONLY));
    const auto disposition = std::signal(SIGPIPE, SIG_IGN);
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&ending, signal);
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, &ending, &mask);
    test::write_file(u"/xdg-open", R"(#!/bin/sh
        cd "$PATH"
        /bin/grep SigBlk /proc/self/status > blocked & wait
        /bin/ls -l /proc/$$/fd > descriptors
        /bin/grep SigIgn /proc/$$/status > ignored
        printf '[%s]' "$@" > arguments
        printf $$ > id.new
        /bin/mv id.new id)");
    fs::permissions(test::host_path(u"/xdg-open"), fs::perms::owner_all);

    ASSERT_TRUE(xdg_open("/a b;$(c)'*"));
    // The script renames id.new to id as its last step, so once id exists the other records are
    // complete.
    ASSERT_TRUE(test::eventually([] { return fs::exists(test::host_path(u"/id")); }));
    EXPECT_EQ(test::read_text_file(u"/arguments"), "[/a b;$(c)'*]");
    EXPECT_EQ(test::read_text_file(u"/descriptors").find("/dev/zero"), std::string::npos);
    std::signal(SIGPIPE, disposition);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);

    // The masks are in hexadecimal. SIGPIPE's bit is 1 << 12; SIGHUP's, SIGINT's and SIGTERM's
    // are 1, 2 and 1 << 14. Until its first command ends, the shell passes on the mask that it was
    // given.
    const auto mask_in = [](std::u16string_view file) {
        const std::string line = test::read_text_file(file);
        return std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
    };
    EXPECT_EQ(mask_in(u"/ignored") & 0x1000, 0U);
    EXPECT_EQ(mask_in(u"/blocked") & 0x4003, 0U);
    // An ended process keeps its entry in /proc until it is waited for, so a zombie would fail
    // here too.
    EXPECT_TRUE(
        test::eventually([] { return !fs::exists("/proc/" + test::read_text_file(u"/id")); }));
}

TEST_F(XdgOpenTest, FailsWhereThereIsNoXdgOpen)
{
    EXPECT_FALSE(xdg_open("http://example.org"));
}

} // namespace
} // namespace desktop
