// A restless user: a fixed series of random taps, drags, keys and turns of the screen, sent to the
// whole program on each kind of device. The sanitizers judge what happens on the way. Whenever the
// program has ended, and at the end, the storage must hold whole files only, and the program must
// have closed in order.

#include "platform/shell/launcher.h"
#include "platform/unicode.h"
#include "skinner/form/form.h"
#include "tests/support/audio_builder.h"
#include "tests/support/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using skinner::Control;

// Something of each format, in a few folders, and files that the list shows but that do not play.
// Kept short, so that a conversion takes little time. The ring-tone folders hold none of them.
const std::map<std::u16string, Bytes>& music()
{
    static const std::map<std::u16string, Bytes> files = {
        {u"/Song.wav", build_audio_file(AudioFormat::Pcm, sweep(6, 11025))},
        {u"/Music/Adpcm.wav", build_audio_file(AudioFormat::Adpcm, sweep(4, 22050))},
        {u"/Music/Gsm.wav", build_audio_file(AudioFormat::Gsm, sweep(4, 8000))},
        {u"/Music/Tune.ogg", build_audio_file(AudioFormat::Vorbis, sweep(4, 22050))},
        {u"/Music/Tune.mp3", build_audio_file(AudioFormat::Mp3, sweep(4, 22050))},
        {u"/Music/Jazz/Tune.mpc", build_audio_file(AudioFormat::Musepack, sweep(3, 32000))},
        {u"/Music/Broken.mp3", Bytes(3000, 0xFF)},
        {u"/Music/Empty.wav", {}},
        {u"/音乐/歌.wav", build_audio_file(AudioFormat::Pcm, sweep(3, 8000, 2))},
    };
    return files;
}

constexpr int keys[] = {VK_TSOFT1, VK_TSOFT1, VK_TSOFT1, VK_TSOFT2, VK_TBACK, VK_ESCAPE, VK_RETURN,
                        VK_RETURN, VK_UP,     VK_DOWN,   VK_DOWN,   VK_LEFT,  VK_RIGHT,  VK_TAB,
                        VK_APPS,   VK_BACK,   VK_DELETE, VK_HOME,   VK_END};

constexpr std::u16string_view typed_texts[] = {u"a", u"Ring 1", u"铃声", u"a/b", u"?", u" "};

// What the program may leave in storage besides what was there before it started: the settings,
// the registry, ring tones, and the lock that keeps a second instance from starting.
bool may_be_made(const fs::path& file)
{
    const fs::path rings = host_path(ring_tone_folder());
    return (file.parent_path() == rings && file.extension() == ".mp3" &&
            !file.filename().string().starts_with('.')) ||
           file == host_path(u"%app_path%/Settings.xml") ||
           file == host_path(u"\\Windows\\registry.ini") ||
           file == host_path(u"\\.SkinnerClass_Peltora\\lock");
}

Bytes read_host_file(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class RestlessUser {
public:
    RestlessUser(DeviceKind kind, SIZE screen, unsigned seed)
        : random_(seed)
        , user_(kind, screen)
    {
        for (const auto& [path, bytes] : music())
            write_file(path, bytes);
        for (const auto& entry : fs::recursive_directory_iterator(storage().folder())) {
            if (entry.is_regular_file())
                found_before_.emplace(entry.path(), entry.file_size());
        }
        platform::set_launcher([](const std::string&) { return true; });
        user_.start_program();
    }

    ~RestlessUser() { platform::set_launcher(nullptr); }

    void act()
    {
        if (device().has_ended()) {
            expect_an_orderly_end();
            user_.start_program();
            return;
        }
        // Half the time, the user waits for a conversion to end.
        if (user_.view() == u"FormConverting" && below(2) == 0)
            return wait_for_the_conversion();

        using std::chrono::milliseconds;
        // clang-format off
        switch (below(20)) {
        case 0: case 1: device().tap(any_point()); break;
        case 2: case 3: case 4: case 5: tap_a_control(); break;
        case 6: tap_a_bar_button(); break;
        case 7: choose_a_menu_item(); break;
        case 8: drag(); break;
        case 9: below(2) == 0 ? device().hold(any_point()) : device().double_tap(any_point()); break;
        case 10: case 11: case 12: device().press(keys[below(std::size(keys))]); break;
        case 13: device().press_with(VK_SHIFT, VK_TAB); break;
        case 14: device().type(typed_texts[below(std::size(typed_texts))]); break;
        case 15: device().turn_screen(); break;
        case 16: case 17: case 18: device().advance(one_of<milliseconds>({10ms, 100ms, 1s, 3s})); break;
        default: below(10) == 0 ? device().close_program() : device().advance(50ms);
        }
        // clang-format on

        // A moment before the next move, or none.
        device().advance(one_of<milliseconds>({0ms, 0ms, 10ms, 50ms, 200ms, 600ms}));
        if (!device().has_ended())
            views_seen_.insert(user_.view());
    }

    // By the window's close box, from whatever is open.
    void leave()
    {
        if (!device().has_ended())
            device().close_program();
        EXPECT_TRUE(device().has_ended());
        expect_an_orderly_end();
    }

    const std::set<std::u16string>& views_seen() const { return views_seen_; }
    // Whole ones, counted by their names.
    int ring_tones_made() const { return static_cast<int>(ring_tones_.size()); }

private:
    Device& device() { return user_.device(); }
    TemporaryStorage& storage() { return device().storage(); }

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    template <class T>
    T one_of(std::initializer_list<T> choices)
    {
        return choices.begin()[below(choices.size())];
    }

    POINT any_point()
    {
        const RECT screen = device().screen().bounds();
        return {below(screen.right), below(screen.bottom)};
    }

    POINT point_in(const RECT& area)
    {
        return {area.left + below(area.width()), area.top + below(area.height())};
    }

    // The controls of the form on top that show, those in panels too. Screen areas.
    std::vector<RECT> control_areas()
    {
        std::vector<RECT> areas;
        const skinner::Form& form = *skinner::Form::forms().back();
        const std::function<void(const skinner::Container&)> add = [&](const auto& container) {
            for (Control* const control : container.children()) {
                if (!control->is_visible())
                    continue;
                const liba::Point corner = form.window_position() + control->position();
                areas.push_back({corner.x, corner.y, corner.x + control->size().x,
                                 corner.y + control->size().y});
                if (const skinner::Container* inner = control->child_container())
                    add(*inner);
            }
        };
        add(form);
        const RECT screen = device().screen().bounds();
        for (RECT& area : areas) {
            area = {std::max(area.left, screen.left), std::max(area.top, screen.top),
                    std::min(area.right, screen.right), std::min(area.bottom, screen.bottom)};
        }
        std::erase_if(areas, [](const RECT& area) { return area.empty(); });
        return areas;
    }

    void tap_a_control()
    {
        const std::vector<RECT> areas = control_areas();
        if (!areas.empty())
            device().tap(point_in(areas[below(areas.size())]));
    }

    void tap_a_bar_button()
    {
        const platform::ShellView shell = device().shell();
        if (shell.done_button && below(4) == 0)
            device().tap(shell.done_button->center());
        else if (!shell.bar_buttons.empty())
            device().tap(shell.bar_buttons[below(shell.bar_buttons.size())].area.center());
    }

    void choose_a_menu_item()
    {
        std::vector<platform::ItemView> items = device().shell().popup_items;
        std::erase_if(items, [](const auto& item) { return item.separator || item.area.empty(); });
        if (!items.empty())
            device().tap(items[below(items.size())].area.center());
        else
            tap_a_bar_button();
    }

    // Along the position bar now and then, which seeks.
    void drag()
    {
        const std::vector<RECT> areas = control_areas();
        if (areas.empty() || below(2) == 0) {
            device().drag(any_point(), any_point());
            return;
        }
        const RECT& area = areas[below(areas.size())];
        device().drag(point_in(area), point_in(area));
    }

    void wait_for_the_conversion()
    {
        EXPECT_TRUE(device().advance_until([&] {
            return device().has_ended() || user_.view() != u"FormConverting";
        })) << "the conversion never ends";
    }

    void expect_an_orderly_end()
    {
        EXPECT_EQ(user_.exit_status(), 0);
        expect_whole_files();
    }

    // Nothing half written anywhere, and only whole ring tones where they go.
    void expect_whole_files()
    {
        std::set<fs::path> present;
        for (const auto& entry : fs::recursive_directory_iterator(storage().folder())) {
            if (!entry.is_regular_file())
                continue;
            const fs::path& file = entry.path();
            present.insert(file);
            if (found_before_.contains(file)) {
                EXPECT_EQ(entry.file_size(), found_before_.at(file)) << file;
            } else if (!may_be_made(file)) {
                ADD_FAILURE() << "left behind: " << file;
            } else if (file.extension() == ".mp3") {
                EXPECT_NO_THROW(sound_of_mp3(read_host_file(file))) << file;
                ring_tones_.insert(file);
            }
        }
        for (const auto& [file, size] : found_before_)
            EXPECT_TRUE(present.contains(file)) << "lost: " << file;

        if (const std::optional<std::u16string> assigned = assigned_ring_tone()) {
            EXPECT_TRUE(present.contains(host_path(*assigned))) << platform::to_utf8(*assigned);
        }
    }

    std::mt19937 random_;
    User user_;
    std::map<fs::path, std::uintmax_t> found_before_;
    std::set<fs::path> ring_tones_;
    std::set<std::u16string> views_seen_;
};

class RestlessUserTest : public testing::TestWithParam<DeviceKind> {};

INSTANTIATE_TEST_SUITE_P(, RestlessUserTest, testing::ValuesIn(all_device_kinds),
                         [](const auto& kind) { return name_of(kind.param); });

TEST_P(RestlessUserTest, LeavesOnlyWholeFilesAndAProgramThatClosesInOrder)
{
    const SIZE screen = GetParam() == DeviceKind::Smartphone ? SIZE{176, 220} : SIZE{240, 320};
    RestlessUser user(GetParam(), screen, 1);
    for (int step = 0; step < 4000; ++step)
        user.act();
    user.leave();

    // The user has walked the whole road at least once.
    EXPECT_GT(user.ring_tones_made(), 0);
    for (const char16_t* view : {u"panelFile", u"panelStart", u"panelFinish", u"panelSave",
                                 u"FormSave", u"FormConverting"})
        EXPECT_TRUE(user.views_seen().contains(view)) << platform::to_utf8(view);
}

} // namespace
} // namespace test
