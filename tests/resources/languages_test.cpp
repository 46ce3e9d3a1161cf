#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using Keys = std::multiset<std::string>;

// Each key with the first word of its text.
using Entries = std::multimap<std::string, std::string>;

const fs::path sources = PELTORA_SOURCE_DIR;
const fs::path program_folder = PELTORA_BIN_DIR;

// A key without a text is left out: it would swallow the line after it.
Entries entries_of(const std::string& language)
{
    std::ifstream file(program_folder / (language + ".lng"));
    Entries entries;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string key;
        std::string text;
        if (words >> key >> text && !key.starts_with("//"))
            entries.emplace(key, text);
    }
    return entries;
}

Keys keys_of(const std::string& language)
{
    Keys keys;
    for (const auto& [key, text] : entries_of(language))
        keys.insert(key);
    return keys;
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
        std::ifstream file(source);
        std::string before;
        std::string text;
        while (std::getline(file, before, '"') && std::getline(file, text, '"')) {
            const bool is_shown = before.ends_with("Text = ") || before.ends_with("_text = ");
            EXPECT_EQ(keys.contains(text), is_shown && text != "Peltora") << text;
            shown_count += is_shown ? 1 : 0;
        }
    }
    EXPECT_GT(shown_count, 0);
}

// Whichever language is on, the way to the others can be read.
TEST(LanguagesTest, TheLanguageItemSaysTheSameInEach)
{
    for (const char* const language : {"Chinese", "English"}) {
        std::ifstream file(program_folder / (std::string(language) + ".lng"));
        std::string line;
        while (std::getline(file, line) && !line.starts_with("Menu_Language ")) {
        }
        EXPECT_TRUE(line.ends_with(" 语言 Language")) << language << ": " << line;
    }
}

TEST(LanguagesTest, EachNamesAHelpPageThatIsInstalled)
{
    for (const char* const language : {"Chinese", "English"}) {
        const Entries entries = entries_of(language);
        const auto link = entries.find("Help_link");
        ASSERT_NE(link, entries.end());
        EXPECT_TRUE(fs::is_regular_file(program_folder / link->second)) << language;
    }
}

} // namespace
