#include "base/fatal_error.h"
#include "base/file_system.h"
#include "base/log.h"
#include "tests/support/byte_writer.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace os {
namespace {

constexpr std::u16string_view log_file = u"%app_full_name%.txt";

class LogTest : public testing::Test {
    test::TemporaryStorage storage_;
};

TEST_F(LogTest, HoldsOnlyWhatWasWrittenSinceItWasLastSwitchedOn)
{
    get_log() << "unheard";
    EXPECT_FALSE(FileInfo(log_file).exists());
    {
        const test::LogCapture first;
        get_log() << "an earlier and much longer line that must leave no trace\n";
    }

    const test::LogCapture second;
    get_log() << "铃 " << u"wide " << -3 << " " << 1.0 << " " << true << " " << liba::Point{3, -4}
              << "\n";
    EXPECT_EQ(
        test::read_file(log_file),
        test::ByteWriter().u8(0xFF).u8(0xFE).text(u"铃 wide -3 1.000000 true 3 -4\n").result());
}

using FatalErrorDeathTest = LogTest;

TEST_F(FatalErrorDeathTest, IsLoggedAndShownAndEndsWithStatusOne)
{
    const test::LogCapture log;
    EXPECT_EXIT(fatal_error(u"Bell::ring()", u"No clapper"), testing::ExitedWithCode(1),
                "Bell::ring\\(\\): No clapper");
    EXPECT_EQ(log.text(), "Gluck: No clapper @ Bell::ring()\n");
}

} // namespace
} // namespace os
