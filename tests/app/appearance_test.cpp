// Every form as the real skins and languages lay it out, on every kind of device and screen.

#include "platform/shell/theme.h"
#include "platform/unicode.h"
#include "platform/windowing/system.h"
#include "skinner/controls/control_button_base.h"
#include "skinner/controls/control_frame.h"
#include "skinner/controls/control_picture.h"
#include "skinner/form/form.h"
#include "tests/app/app_fixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>
#include <tuple>
#include <utility>

namespace test {
namespace {

using namespace std::chrono_literals;
using liba::Point;
using skinner::Control;

// Each is turned as well.
constexpr SIZE screens[] = {{176, 220}, {240, 240}, {240, 320}, {480, 640}, {352, 416}, {360, 640}};

// What the form's window shows where no control has painted.
constexpr platform::Pixel magenta = 0xFF00FF;
constexpr platform::Pixel cyan = 0x00FFFF;

// The window's position is added to the control's, so the result is in screen coordinates and can
// be compared with the work area. The right and bottom edges are exclusive: a control at x 10 that
// is 20 wide spans 10 to 30, and a neighbour that starts at 30 shares no area with it.
RECT area_of(const Control& control)
{
    const Point corner = control.form().window_position() + control.position();
    return {corner.x, corner.y, corner.x + control.size().x, corner.y + control.size().y};
}

// A button that is only a soft key or the title is not drawn, and the pen misses it.
bool is_drawn(const Control& control)
{
    // A picture can pass the first cast as well. The second exempts it from the hit test below, so
    // being visible with an area is enough for it.
    const bool is_button = dynamic_cast<const skinner::ControlButtonBase*>(&control) &&
                           !dynamic_cast<const skinner::ControlPicture*>(&control);
    return control.is_visible() && !area_of(control).empty() &&
           (!is_button || control.hit_test(control.position() + control.size() / 2));
}

// The controls of the form, with those of the panel in the panel's place.
std::vector<Control*> drawn_controls(const skinner::Container& container)
{
    std::vector<Control*> drawn;
    for (Control* const control : container.children()) {
        // This test comes before the panel's children are looked at, so a hidden panel leaves out
        // all that it holds.
        if (!is_drawn(*control))
            continue;
        // The id alone decides here, and the child container is dereferenced unchecked, so a
        // control whose id starts with "panel" must have one. Its children go in where the panel
        // stood, which keeps the list in the order that expect_tidy_layout takes as bottom to top.
        if (control->id().starts_with(u"panel"))
            std::ranges::copy(drawn_controls(*control->child_container()), back_inserter(drawn));
        else
            drawn.push_back(control);
    }
    return drawn;
}

bool lines_fit(const Control& control, std::span<const std::u16string> lines)
{
    const Point room = control.size() - control.get_point(u"BorderMin") * 2;
    int height = 0;
    // The height adds up across calls, which works because all_of takes the lines in order and
    // stops at the first that does not fit.
    return std::ranges::all_of(lines, [&](const std::u16string& line) {
        const Point extent = control.get_font(u"Normal").text_extent(line);
        height += extent.y;
        return extent.x <= room.x && height <= room.y;
    });
}

// All lines of a frame are measured, also those scrolled out of sight, so a frame that needs
// scrolling fails here; the scrolling tests pass shown_lines() to lines_fit instead. A button
// counts as one line, and a control of any other class has no lines and passes.
bool text_fits(const Control& control)
{
    std::vector<std::u16string> lines;
    if (const auto* const frame = dynamic_cast<const skinner::ControlFrame*>(&control))
        lines = frame->lines();
    else if (const auto* const button = dynamic_cast<const skinner::ControlButtonBase*>(&control))
        lines = {button->text()};
    return lines_fit(control, lines);
}

// The two bands carry other controls, and the file list hides the position bar.
bool may_lie_under(const Control& lower, const Control& upper)
{
    // The order of the two arguments counts: picStep may lie over frmHeader, but frmHeader over
    // picStep is still an overlap.
    return (lower.id() == u"frmHeader" && upper.id() == u"picStep") ||
           (lower.id() == u"frmPlayer" && upper.id() == u"pbPosition") ||
           (lower.id() == u"pbPosition" && upper.id() == u"lstFiles");
}

// Looks at the last form in the list. The inner loop starts one past the outer, so each pair is
// compared once, with the earlier control as the lower. Without the check for two controls, an
// empty form would pass, as the loops would have nothing to compare.
void expect_tidy_layout()
{
    const std::vector<Control*> controls = drawn_controls(*skinner::Form::forms().back());
    EXPECT_GE(controls.size(), 2u);
    for (auto lower = controls.begin(); lower != controls.end(); ++lower) {
        SCOPED_TRACE(platform::to_utf8((*lower)->id()));
        const RECT area = area_of(**lower);
        // A control that sticks out loses that part in the intersection: one spanning 0 to 250
        // across a work area of 240 comes back as 0 to 240, which differs from its area.
        EXPECT_TRUE(platform::intersection(area, platform::work_area()) == area);
        EXPECT_TRUE(text_fits(**lower));
        for (auto upper = lower + 1; upper != controls.end(); ++upper) {
            EXPECT_TRUE(platform::intersection(area, area_of(**upper)).empty() ||
                        may_lie_under(**lower, **upper))
                << "under " << platform::to_utf8((*upper)->id());
        }
    }
}

class AppearanceTest : public testing::TestWithParam<std::tuple<DeviceKind, SIZE>> {
protected:
    AppearanceTest()
    {
        // Members are initialised before this body runs, so the user and its device exist by now.
        // The program starts later, in the test itself, and finds the song there.
        write_file(u"/Song.wav", build_audio_file(AudioFormat::Pcm, sweep(3, 8000)));
    }

    // Turns the screen twice, so the caller gets it back as it was. A wrong view ends only this
    // function, and the caller goes on with its next step.
    void look_at(std::u16string_view view)
    {
        ASSERT_EQ(user.view(), view);
        for (const char* const way : {" turned", " upright"}) {
            SCOPED_TRACE(platform::to_utf8(view) + way);
            device.turn_screen();
            EXPECT_EQ(device.title(), u"Peltora");
            // The mask drops the top byte, so whatever a pixel holds there cannot hide one of the
            // two colours.
            EXPECT_TRUE(std::ranges::none_of(device.screen().pixels(), [](platform::Pixel pixel) {
                return (pixel & 0xFFFFFF) == magenta || (pixel & 0xFFFFFF) == cyan;
            }));
            expect_tidy_layout();
        }
    }

    // Ends at the file list again.
    void look_at_every_form()
    {
        // Each step relies on the view that the one before it led to, and look_at checks that view
        // first, so the first wrong view reported shows where the path was left.
        look_at(u"panelFile");
        user.choose_from_menu(u"Menu_About");
        look_at(u"About");
        user.press(u"btnOk");

        user.open(u"Song.wav");
        look_at(u"panelStart");
        user.press(u"btnStart");
        look_at(u"panelFinish");
        // Moves the clock on between the start and the finish mark, by half the length of the
        // three-second song.
        device.advance(1500ms);
        user.press(u"btnFinish");
        look_at(u"panelSave");

        user.press(u"btnAssign");
        look_at(u"FormSave");
        // Windows allows no question mark in a file name, so OK leads to the report here, while
        // the proposed name further down leads to the conversion.
        device.type(u"?");
        user.press(u"btnOk");
        look_at(u"FormReport");
        user.press(u"btnOk");

        // A folder in the registry's place: the ring tone is made and cannot be assigned.
        const std::filesystem::path registry = host_path(u"/Windows/registry.ini");
        // The file must go first, since a directory cannot be created where a file has the name.
        // In the second round there may be nothing to remove, which is no error.
        std::filesystem::remove(registry);
        std::filesystem::create_directory(registry);
        user.press(u"btnAssign");
        user.accept_name();
        EXPECT_TRUE(user.control<skinner::ControlFrame>(u"frmReport")
                        .text()
                        .starts_with(user.text(u"Ringtone_saved_not_assigned")));
        look_at(u"FormReport");
        user.press(u"btnOk");
        std::filesystem::remove(registry);

        user.press(u"btnSave");
        look_at(u"FormSave");
        user.press(u"btnOk");
        look_at(u"FormConverting");
        user.press(u"btnCancel");
        // The button is looked up by its text in the current language, so the same step works in
        // both rounds.
        user.press_bar_button(user.text(u"Cancel"));
    }

    // The user must be declared before the device, which is a reference into it. The parameters
    // are fetched by type, which compiles only while the tuple's types differ.
    User user{std::get<DeviceKind>(GetParam()), std::get<SIZE>(GetParam())};
    Device& device = user.device();
};

// GoogleTest wants unique names of letters, digits and underscores, so a screen of 240 by 320
// gives a name that ends in _240x320.
std::string name_of_case(const testing::TestParamInfo<AppearanceTest::ParamType>& info)
{
    const auto [kind, screen] = info.param;
    return name_of(kind) + '_' + std::to_string(screen.cx) + 'x' + std::to_string(screen.cy);
}

INSTANTIATE_TEST_SUITE_P(, AppearanceTest,
                         testing::Combine(testing::ValuesIn(all_device_kinds),
                                          testing::ValuesIn(screens)),
                         name_of_case);

TEST_P(AppearanceTest, NothingIsUnpaintedClippedOrOverlappedInEitherLanguage)
{
    user.start_program();
    look_at_every_form();

    // Set only after the first round, so that failures in the starting language do not carry this
    // label.
    SCOPED_TRACE("in English");
    user.choose_language(u"English");
    look_at_every_form();
}

// Repeats the ten digits and cuts the last run short: a length of 25 takes 10, 10 and 5
// characters. A length of 0 gives an empty title.
std::u16string title_of_length(std::size_t length)
{
    const std::u16string digits = u"一二三四五六七八九十";
    std::u16string title;
    while (title.size() < length)
        title += digits.substr(0, length - title.size());
    return title;
}

// The registry refuses the ring tone of a song whose title is long and has no blank, and the report
// names the file that was made nonetheless.
void report_the_name_of(User& user, const std::u16string& title, std::u16string_view language)
{
    write_file(u"/" + title + u".wav", build_audio_file(AudioFormat::Pcm, sweep(4, 8000)));
    // Creating a directory with the registry's name before the program starts is what makes the
    // assignment fail later.
    std::filesystem::create_directories(host_path(u"/Windows/registry.ini"));
    user.start_program();
    if (!language.empty())
        user.choose_language(language);
    user.mark(title + u".wav", 1s, 3s);
    user.press(u"btnAssign");
    user.accept_name();
}

class ReportOfALongName : public testing::TestWithParam<DeviceKind> {};

TEST_P(ReportOfALongName, ShowsEveryCharacterOfTheName)
{
    const struct {
        std::size_t length;
        SIZE screen;
        std::u16string_view language;
    } cases[] = {
        {70, {240, 320}, u""},
        {82, {240, 320}, u"English"},
        {82, {320, 240}, u""},
        {82, {800, 480}, u"English"},
    };
    for (const auto& [length, screen, language] : cases) {
        SCOPED_TRACE(std::to_string(length) + " characters at " + std::to_string(screen.cx) + "x" +
                     std::to_string(screen.cy) + " " + platform::to_utf8(language));
        const std::u16string title = title_of_length(length);
        User user(GetParam(), screen);
        report_the_name_of(user, title, language);
        ASSERT_EQ(user.view(), u"FormReport");

        const auto& frame = user.control<skinner::ControlFrame>(u"frmReport");
        // The title has no blank, so a line may break anywhere within it. Joining the lines again
        // shows whether a character was lost at a break.
        std::u16string shown;
        for (const std::u16string& line : frame.lines())
            shown += line;
        EXPECT_TRUE(shown.ends_with(title + u"_001.mp3"));
        EXPECT_TRUE(text_fits(frame));
    }
}

INSTANTIATE_TEST_SUITE_P(, ReportOfALongName, testing::ValuesIn(all_device_kinds),
                         [](const auto& info) { return name_of(info.param); });

// On the smallest screens the report of the longest name that the program proposes has more lines
// than its frame shows. Each way of scrolling must bring every line into sight, whole and within
// the frame, and leave the button that closes the report working.
using Scroll = std::function<void(User&, int direction)>;

void expect_scrolled_through(User& user, const Scroll& scroll);

void expect_every_line_comes_into_sight(DeviceKind kind, const Scroll& scroll)
{
    const std::u16string title = title_of_length(82);
    for (const SIZE screen : {SIZE{176, 220}, SIZE{220, 176}}) {
        for (const std::u16string_view language : {u"", u"English"}) {
            SCOPED_TRACE(std::to_string(screen.cx) + "x" + std::to_string(screen.cy) + " " +
                         platform::to_utf8(language));
            User user(kind, screen);
            report_the_name_of(user, title, language);
            ASSERT_EQ(user.view(), u"FormReport");
            expect_scrolled_through(user, scroll);
            user.press(u"btnOk");
            EXPECT_NE(user.view(), u"FormReport");
        }
    }
}

void expect_scrolled_through(User& user, const Scroll& scroll)
{
    const auto& frame = user.control<skinner::ControlFrame>(u"frmReport");
    const std::vector<std::u16string>& lines = frame.lines();
    // The shown lines are a view into the frame's own vector, so the distance between the two
    // pointers is the index of the first line shown. This holds only while lines is a reference; a
    // copy would be another array.
    const auto first_shown = [&] {
        return static_cast<std::size_t>(frame.shown_lines().data() - lines.data());
    };
    ASSERT_EQ(first_shown(), 0u);
    ASSERT_LT(frame.shown_lines().size(), lines.size()) << "the text fits as it is";

    std::vector<bool> seen(lines.size());
    for (std::size_t step = 0; step < lines.size(); ++step) {
        const std::span<const std::u16string> shown = frame.shown_lines();
        EXPECT_TRUE(lines_fit(frame, shown));
        std::fill_n(seen.begin() + static_cast<std::ptrdiff_t>(first_shown()), shown.size(), true);
        if (first_shown() + shown.size() == lines.size())
            break;
        scroll(user, 1);
    }
    EXPECT_EQ(std::ranges::count(seen, false), 0);
    std::u16string end;
    for (const std::u16string& line : frame.shown_lines())
        end += line;
    EXPECT_TRUE(end.ends_with(u"_001.mp3"));

    for (std::size_t step = 0; step < lines.size() && first_shown() > 0; ++step)
        scroll(user, -1);
    EXPECT_EQ(first_shown(), 0u);
}

class ScrolledReport : public testing::TestWithParam<DeviceKind> {};

TEST_P(ScrolledReport, ShowsEveryLineInTurnWithTheArrowKeys)
{
    expect_every_line_comes_into_sight(GetParam(), [](User& user, int direction) {
        user.device().press(direction > 0 ? VK_DOWN : VK_UP);
    });
}

TEST(ScrolledReportOnAPocketPC, ShowsEveryLineInTurnByTapsInTheUpperAndTheLowerHalf)
{
    for (const DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::PocketPCClassic}) {
        SCOPED_TRACE(name_of(kind));
        expect_every_line_comes_into_sight(kind, [](User& user, int direction) {
            const POINT middle = user.point_on(u"frmReport");
            // Two fifths of the height away from the middle stays inside the frame: at a height of
            // 100 the taps land 10 below its top or 10 above its bottom.
            const int reach = user.control(u"frmReport").size().y * 2 / 5;
            user.device().tap({middle.x, middle.y + direction * reach});
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, ScrolledReport, testing::ValuesIn(all_device_kinds),
                         [](const auto& info) { return name_of(info.param); });

// Rows of the shell's colour at the left edge of the screen, from the top and from the bottom.
std::pair<int, int> bar_heights(const platform::Bitmap& screen)
{
    const auto is_bar = [&](int y) {
        return (screen.at(0, y) & platform::color_bits) == platform::to_pixel(platform::theme::bar);
    };
    // Both counts stop at the screen's height, so a column wholly in the bar's colour gives that
    // height twice and no row outside the bitmap is read.
    int top = 0;
    while (top < screen.height() && is_bar(top))
        ++top;
    int bottom = 0;
    while (bottom < screen.height() && is_bar(screen.height() - 1 - bottom))
        ++bottom;
    return {top, bottom};
}

// Its forms are drawn at twice their size in both turns, and so are the bars.
TEST(ShellBars, OfAPocketPCAreAsTallInBothTurnsOfAScreenAndTheFormFillsWhatLiesBetween)
{
    for (const DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::PocketPCClassic}) {
        User user(kind, {480, 800});
        user.start_program();
        for (const char* const way : {"upright", "turned"}) {
            SCOPED_TRACE(name_of(kind) + ' ' + way);
            const platform::Bitmap& screen = user.device().screen();
            EXPECT_EQ(bar_heights(screen), std::pair(52, 52));
            const skinner::Form& form = *skinner::Form::forms().back();
            EXPECT_EQ(form.window_position(), (Point{0, 52}));
            // Upright, the form is 480 by 800 - 104 = 696; turned, it is 800 by 480 - 104 = 376.
            EXPECT_EQ(form.size(), (Point{screen.width(), screen.height() - 2 * 52}));
            user.device().turn_screen();
        }
    }
}

} // namespace
} // namespace test
