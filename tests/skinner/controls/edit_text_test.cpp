#include "skinner/controls/edit_text.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

EditText make_text(std::u16string_view text)
{
    EditText content;
    content.assign(text);
    return content;
}

TEST(EditTextTest, WordsBeginBehindSpaces)
{
    const EditText content = make_text(u" one  two");
    const int previous[] = {0, 0, 0, 0, 0, 0, 0, 6, 6, 6};
    const int next[] = {6, 6, 6, 6, 6, 9, 9, 9, 9, 9};
    for (int place = 0; place <= content.length(); ++place) {
        EXPECT_EQ(content.previous_word(place), previous[place]) << place;
        EXPECT_EQ(content.next_word(place), next[place]) << place;
    }
}

TEST(EditTextTest, AWordIsSelectedWithTheSpacesThatFollowIt)
{
    EditText content = make_text(u" one  two");
    for (const auto& [place, word] : {std::pair{2, u"one  "}, {5, u"one  "}, {9, u"two"}}) {
        content.select_word(place);
        EXPECT_EQ(content.selection(), word) << place;
    }
}

TEST(EditTextTest, TheSelectionStaysWithinTheTextAndOutOfSurrogatePairs)
{
    EditText content = make_text(u"a🎵b");
    content.select(-3, 99);
    EXPECT_EQ(content.selection(), u"a🎵b");
    content.select(2, 4);
    EXPECT_EQ(content.selection(), u"🎵b");
    EXPECT_EQ(content.next(1), 3);
    EXPECT_EQ(content.previous(3), 1);
    EXPECT_EQ(content.character_count(0, 4), 3);

    content.assign(u"🎵");
    EXPECT_EQ(content.selection(), u"🎵");
}

TEST(EditTextTest, APairMayBeTypedOneHalfAtATime)
{
    EditText content = make_text(u"ab");
    content.select(1, 1);
    for (const char16_t half : std::u16string_view(u"🎵"))
        content.replace_selection({&half, 1});
    EXPECT_EQ(content.text(), u"a🎵b");
    EXPECT_EQ(content.caret(), 3);
}

} // namespace
} // namespace skinner
