/*
 * Checks when the log writes, which bytes it leaves and how rarely it goes back to the registry
 * file for its switch. Two tests turn logging on with a LogCapture for as long as that object
 * lives. The registry test edits the Log value itself and sets the file's time by hand, to control
 * exactly what the log can notice.
 */
#include "base/fatal_error.h"
#include "base/file_system.h"
#include "base/log.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/byte_writer.h"
#include "tests/support/bytes_read.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace os {
namespace {

constexpr std::u16string_view log_file = u"%app_full_name%.txt";
constexpr std::u16string_view registry_file = u"/Windows/registry.ini";

class LogTest : public testing::Test {
    test::TemporaryStorage storage_;
};

TEST_F(LogTest, HoldsOnlyWhatWasWrittenSinceItWasLastSwitchedOn)
{
    get_log() << "unheard";
    EXPECT_FALSE(FileInfo(log_file).exists());
    {
        // This capture ends with its block, before the second begins. Its line is the longer one,
        // so a file that was overwritten but not emptied would still show the tail.
        const test::LogCapture first;
        get_log() << "an earlier and much longer line that must leave no trace\n";
    }

    const test::LogCapture second;
    get_log() << "铃 " << u"wide " << -3 << " " << 1.0 << " " << true << " " << liba::Point{3, -4}
              << "\n";
    // The file is little-endian UTF-16 after its mark, FF FE, whether a piece came in as UTF-8 or
    // as wide text.
    EXPECT_EQ(
        test::read_file(log_file),
        test::ByteWriter().u8(0xFF).u8(0xFE).text(u"铃 wide -3 1.000000 true 3 -4\n").result());
}

TEST_F(LogTest, ReadsTheRegistryAgainOnlyWhenAPersonHasChangedIt)
{
    // A megabyte of other programs' keys, and the switch at the end.
    std::string keys;
    for (int key = 0; keys.size() < 1'000'000; ++key)
        keys += "[HKEY_LOCAL_MACHINE\\Software\\Other\\" + std::to_string(key) + "]\nSize=7\n";
    // '0' and '1' take the same room, so switching between them leaves the file's size as it was.
    const auto write_switch = [&](char value) {
        test::write_file(registry_file,
                         keys + "[HKEY_CURRENT_USER\\Software\\Norvel]\nLog=" + value + "\n");
    };
    namespace fs = std::filesystem;
    const fs::path host = test::host_path(registry_file);

    // An edit of a minute ago, so that a later one cannot fall within the tick of its time.
    write_switch('0');
    platform::StorageFaults faults;
    faults.let_time_pass(std::chrono::minutes(1));
    // This line takes in the edit just made, which keeps that full read out of the count below.
    get_log() << "unheard\n";
    const std::int64_t before = test::bytes_read();
    for (int line = 0; line < 100; ++line)
        get_log() << "unheard\n";
    // One full read would cost over 1,000,000 bytes, so a limit of 10,000 for 100 lines rules out
    // even a single one.
    EXPECT_LT(test::bytes_read() - before, 10'000);

    // An edit a second later with the same size, then one of another size at the same time.
    write_switch('1');
    const fs::file_time_type edited = fs::last_write_time(host) + std::chrono::seconds(1);
    // With the size unchanged, the time is the only sign of this edit.
    fs::last_write_time(host, edited);
    get_log() << "heard\n";
    test::write_file(registry_file, keys);
    // Now the time is the same as before and only the size differs. The switch is gone from the
    // file, which turns the log off.
    fs::last_write_time(host, edited);
    get_log() << "unheard\n";
    EXPECT_EQ(test::read_file(log_file),
              test::ByteWriter().u8(0xFF).u8(0xFE).text(u"heard\n").result());
}

using FatalErrorDeathTest = LogTest;

// GoogleTest runs suites whose names end in DeathTest ahead of the others, hence the alias for the
// fixture.
TEST_F(FatalErrorDeathTest, IsLoggedAndShownAndEndsWithStatusOne)
{
    const test::LogCapture log;
    // The call runs in a child process, so its exit does not end the test. The pattern is matched
    // against the child's standard error.
    EXPECT_EXIT(fatal_error(u"Bell::ring()", u"No clapper"), testing::ExitedWithCode(1),
                "Bell::ring\\(\\): No clapper");
    // The child wrote this line, and the parent sees it because both use the same file.
    EXPECT_EQ(log.text(), "Gluck: No clapper @ Bell::ring()\n");
}

} // namespace
} // namespace os
