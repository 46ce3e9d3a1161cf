#include "platform/storage/registry.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::u16string_view registry_file = u"/Windows/registry.ini";

class RegistryFileTest : public testing::Test {
    test::TemporaryStorage storage_;
};

TEST_F(RegistryFileTest, WhatAPersonWroteIsUnderstoodOrIgnored)
{
    test::write_file(registry_file, "Stray=1\r\n [hkey_users\\ann] \r\n log = 7 \r\nWord=yes\n"
                                    "Huge=4294967296\nOpen=\"a\n\xFF\xFE[\n"
                                    "[Other]\nFar=1\n[HKEY_USERS\\Ann]\nText=\"a=\"b\"\"");

    const auto read = [](std::u16string_view name) {
        return read_registry_value(u"HKEY_USERS\\Ann", name);
    };
    EXPECT_EQ(read(u"Log"), RegistryValue(7U));
    EXPECT_EQ(read(u"Text"), RegistryValue(u"a=\"b\""));
    for (const char16_t* name : {u"Stray", u"Word", u"Huge", u"Open", u"Far", u"Missing"})
        EXPECT_EQ(read(name), std::nullopt);
}

TEST_F(RegistryFileTest, AWriteChangesOneLineAndKeepsTheRest)
{
    test::write_file(registry_file, "; mine\n[A]\nx=1\n[B]\nx=2\n");

    EXPECT_TRUE(write_registry_value(u"b", u"x", u"\\铃.mp3"));
    EXPECT_TRUE(write_registry_value(u"A", u"y", 3U));
    EXPECT_TRUE(write_registry_value(u"C", u"z", 4U));
    EXPECT_FALSE(write_registry_value(u"C", u"z", u"\n[A]\nx=9"));
    EXPECT_EQ(test::read_text_file(registry_file),
              "; mine\n[A]\ny=3\nx=1\n[B]\nx=\"\\铃.mp3\"\n\n[C]\nz=4\n");
}

} // namespace
} // namespace platform
