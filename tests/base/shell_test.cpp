/*
 * Checks what execute_file and open_url pass to the launcher. The fixture installs a launcher that
 * records each target and reports success, so nothing is really opened.
 */
#include "base/shell.h"
#include "platform/shell/launcher.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace os {
namespace {

using Targets = std::vector<std::string>;

class ShellTest : public testing::Test {
protected:
    ShellTest()
    {
        platform::set_launcher([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }

    // The launcher holds a pointer to this fixture, so it is taken out before the members are
    // destroyed.
    ~ShellTest() override { platform::set_launcher(nullptr); }

    test::TemporaryStorage storage;
    Targets opened;
};

TEST_F(ShellTest, AFileIsHandedOverAsOneAbsolutePath)
{
    const test::LogCapture log;
    test::write_file(u"/-rf $(x); y.html", "");

    EXPECT_TRUE(execute_file(u"-rf $(x); y.html", u"a/b"));
    EXPECT_FALSE(execute_file(u"/missing.html"));
    // Spaces, a leading dash and shell characters stay within one string, and the missing file
    // adds none.
    EXPECT_EQ(opened, Targets{storage.layout().root / "-rf $(x); y.html"});
    EXPECT_TRUE(log.contains("execute_file(-rf $(x); y.html, a\\b)\n"));
}

TEST_F(ShellTest, AnAddressAlwaysBeginsWithItsScheme)
{
    for (const char16_t* address : {u"https://example.org/?a=b&c", u"example.org", u"--help:", u""})
        open_url(address);
    EXPECT_EQ(opened,
              (Targets{"https://example.org/?a=b&c", "http://example.org", "http://--help:"}));
}

} // namespace
} // namespace os
