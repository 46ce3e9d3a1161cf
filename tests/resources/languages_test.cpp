#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

using Keys = std::multiset<std::string>;

const fs::path sources = PELTORA_SOURCE_DIR;
const fs::path program_folder = PELTORA_BIN_DIR;

// The first group of every match in the file.
Keys matches_in(const fs::path& file, const char* pattern)
{
    const std::regex expression(pattern);
    std::ifstream stream(file);
    Keys found;
    for (std::string line; std::getline(stream, line);) {
        for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end;
             ++match)
            found.insert(match->str(1));
    }
    return found;
}

// A key without a text is left out: it would swallow the line after it.
Keys keys_of(const std::string& language)
{
    return matches_in(program_folder / (language + ".lng"), R"(^([^/ ]\S*) +\S)");
}

TEST(LanguagesTest, BothHoldTheSameKeysOnceEach)
{
    const Keys keys = keys_of("English");
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys, keys_of("Chinese"));
    for (const std::string& key : keys)
        EXPECT_EQ(keys.count(key), 1u) << key;
}

// Every text of a skin goes through the language, the names of templates and anchors too.
TEST(LanguagesTest, TheyTranslateWhatTheSkinsShowAndNothingElseInThem)
{
    const Keys keys = keys_of("English");
    int shown_count = 0;
    for (const fs::path& source : fs::directory_iterator(sources / "resources/skins")) {
        const Keys shown = matches_in(source, R"re([Tt]ext = "(?!Peltora")([^"]*)")re");
        for (const std::string& text : matches_in(source, R"re("([^"]*)")re"))
            EXPECT_EQ(keys.contains(text), shown.contains(text)) << text;
        shown_count += static_cast<int>(shown.size());
    }
    EXPECT_GT(shown_count, 0);
}

TEST(LanguagesTest, EachNamesAHelpPageThatIsInstalled)
{
    for (const char* const file : {"Chinese.lng", "English.lng"}) {
        const Keys pages = matches_in(program_folder / file, R"(^Help_link +(\S+))");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(program_folder / *pages.begin())) << file;
    }
}

} // namespace
