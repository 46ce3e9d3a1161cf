#include "base/application.h"
#include "tests/support/device.h"
#include "tests/support/log_capture.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace os {
namespace {

namespace fs = std::filesystem;

TEST(ApplicationTest, ShowsTheWaitCursorDuringStartUpAndLogsItsEnd)
{
    test::Device device;
    const test::LogCapture log;
    {
        Application application(u"Peltora");
        EXPECT_EQ(Application::instance(), &application);
        EXPECT_EQ(application.window_class_name(), u"SkinnerClass_Peltora");
        EXPECT_FALSE(application.find_previous_instance(u""));
        EXPECT_EQ(GetCursor(), IDC_WAIT);
        application.release_instance_lock();
        EXPECT_EQ(GetCursor(), std::nullopt);
    }
    EXPECT_EQ(Application::instance(), nullptr);

    const std::string line =
        std::to_string(static_cast<std::int32_t>(GetTickCount())) + " Application::~Application ";
    EXPECT_TRUE(log.contains(line + "1\n" + line + "2\n" + line + "3\n" + line + "4\n"));
}

TEST(ApplicationDeathTest, ALongNameOrASecondObjectIsFatal)
{
    const test::TemporaryStorage storage;
    EXPECT_EXIT(Application(std::u16string(26, u'n')), testing::ExitedWithCode(1),
                "Application name is too long. Sorry.");
    EXPECT_EXIT((Application(std::u16string(25, u'n')), Application(u"Second")),
                testing::ExitedWithCode(1), "instance != 0");
}

class SingleInstanceTest : public testing::Test {
protected:
    test::Process start(const std::string& command_line) const
    {
        return test::Process({INSTANCE_PROGRAM, command_line}, {{"PELTORA_ROOT", root}});
    }

    static bool finish_start_up(const test::Process& process)
    {
        process.write_line("");
        return process.await_output("running\n");
    }

    // The host lists those who wait for a lock behind an arrow.
    static bool waits_for_lock(const test::Process& process)
    {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            if (line.find("->") != std::string::npos &&
                line.find(' ' + std::to_string(process.id()) + ' ') != std::string::npos)
                return true;
        }
        return false;
    }

    test::TemporaryStorage storage;

    // Far longer than the address of a socket can be.
    fs::path root = storage.folder() / std::string(200, 'a') / std::string(200, 'b');
};

TEST_F(SingleInstanceTest, ASecondStartWaitsForTheFirstAndHandsOverItsCommandLine)
{
    test::Process first = start("first");
    ASSERT_TRUE(first.await_output("starting\n"));
    test::Process second = start("铃声 two");
    ASSERT_TRUE(test::eventually([&] { return waits_for_lock(second); })) << second.output();

    ASSERT_TRUE(finish_start_up(first));
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(second.output(), "handed over\n");

    const std::string long_line(120'000, 'x');
    EXPECT_EQ(start("").wait(), 0);
    EXPECT_EQ(start(long_line).wait(), 0);
    EXPECT_TRUE(first.output() ==
                "starting\nrunning\nmain got [铃声 two]\nmain got []\nmain got [" + long_line +
                    "]\n");
}

TEST_F(SingleInstanceTest, AKilledInstanceLeavesNothingInTheWay)
{
    test::Process starting = start("");
    ASSERT_TRUE(starting.await_output("starting\n"));
    test::Process running = start("");
    starting.send_signal(SIGKILL);
    ASSERT_TRUE(finish_start_up(running));

    running.send_signal(SIGKILL);
    const test::Process next = start("");
    ASSERT_TRUE(finish_start_up(next));
    EXPECT_EQ(start("hello").wait(), 0);
    EXPECT_TRUE(next.await_output("main got [hello]"));
}

TEST_F(SingleInstanceTest, ANewStartTakesOverFromAnInstanceWhoseMainFormHasClosed)
{
    const test::Process leaving = start("");
    ASSERT_TRUE(finish_start_up(leaving));
    ASSERT_EQ(start("close").wait(), 0);

    const test::Process next = start("");
    ASSERT_TRUE(finish_start_up(next));
    EXPECT_EQ(start("hello").wait(), 0);
    EXPECT_TRUE(next.await_output("main got [hello]"));
}

TEST_F(SingleInstanceTest, EachRootHasItsOwnInstance)
{
    const test::Process first = start("");
    ASSERT_TRUE(finish_start_up(first));
    root = storage.folder() / "other";
    EXPECT_TRUE(finish_start_up(start("")));
}

TEST_F(SingleInstanceTest, OnlyItsUserCanEnterTheFolderThatLeadsToAnInstance)
{
    const fs::path folder = root / ".SkinnerClass_Test";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);

    const test::Process process = start("");
    ASSERT_TRUE(finish_start_up(process));
    EXPECT_TRUE(fs::is_socket(folder / "socket"));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST_F(SingleInstanceTest, WithoutAFolderOfItsOwnEveryStartRuns)
{
    fs::create_directories(root);
    fs::create_directory_symlink(storage.folder(), root / ".SkinnerClass_Test");

    const test::Process first = start("");
    EXPECT_TRUE(finish_start_up(first));
    EXPECT_TRUE(finish_start_up(start("")));
}

} // namespace
} // namespace os
