/*
 * Checks the registry functions against registry.ini, the text file that holds the keys. One test
 * prepares the file and reads numbers from it; the other makes a write fail and compares the file
 * and the log with what they should hold.
 */
#include "base/registry.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace os {
namespace {

class RegistryTest : public testing::Test {
protected:
    static std::string stored() { return test::read_text_file(u"/Windows/registry.ini"); }

    test::TemporaryStorage storage;
};

TEST_F(RegistryTest, OnlyANumberReplacesTheCallersDefault)
{
    test::write_file(u"/Windows/registry.ini", "[HKEY_USERS\\A]\nNumber=2\nText=\"3\"\n");

    std::uint32_t value = 9;
    // True means that the key could be opened, not that a number was found: "Text" holds a string,
    // so value stays 9.
    EXPECT_TRUE(registry_read_dword(u"HKEY_USERS\\A", u"Text", value));
    EXPECT_TRUE(registry_read_dword(u"HKEY_USERS\\B", u"Number", value));
    // The root name must match in case and be a known one, or the call returns false.
    EXPECT_FALSE(registry_read_dword(u"hkey_users\\A", u"Number", value));
    EXPECT_FALSE(registry_read_dword(u"HKEY_CURRENT_CONFIG\\A", u"Number", value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(stored().ends_with("[HKEY_USERS\\B]\n")) << "reading creates the key";

    EXPECT_TRUE(registry_read_dword(u"HKEY_USERS/A", u"Number", value));
    EXPECT_EQ(value, 2);
}

TEST_F(RegistryTest, AFailedWriteIsReportedAndKeepsTheOldValue)
{
    const test::LogCapture log;
    ASSERT_TRUE(registry_write_string(u"HKEY_USERS\\A", u"Sound", u"old"));
    // Taken after the first write, so it holds "old".
    const std::string before = stored();
    {
        platform::StorageFaults faults;
        faults.fail_write(3); // after two log lines
        EXPECT_FALSE(registry_write_string(u"HKEY_USERS\\A", u"Sound", u"new"));
    }
    EXPECT_EQ(stored(), before);
    // The first three lines come from the write that worked, the last three from the one that
    // failed.
    EXPECT_EQ(log.text(), "xxxxx 0\nxxxxx 1\nxxxxx 3\nxxxxx 0\nxxxxx 1\nxxxxx 2\n");
}

} // namespace
} // namespace os
