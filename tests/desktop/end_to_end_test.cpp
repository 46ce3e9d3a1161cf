// The real executable, run from a copy of its folder and driven as a user drives it. The program
// takes keys in the order of their arrival, so a test waits only for what takes time by itself.

#include "platform/instance/single_instance.h"
#include "platform/storage/file_system.h"
#include "tests/desktop/virtual_display.h"
#include "tests/support/audio_builder.h"
#include "tests/support/user.h"
#include "tests/support/wav_builder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::u16string_view song = u"/My Documents/Song.wav";
constexpr std::u16string_view rings = u"/Windows/Rings";
constexpr std::u16string_view settings = u"%app_path%/Settings.xml";
constexpr std::string_view settings_before =
    R"(<Settings><Filelist CurrentFolder="\My Documents"/></Settings>)";

class EndToEndTest : public testing::Test {
protected:
    EndToEndTest()
    {
        fs::copy(PELTORA_BIN_DIR, storage.layout().executable.parent_path(),
                 fs::copy_options::recursive);
        test::write_file(settings, settings_before);
        test::write_file(song, test::pcm_wav(test::sweep(90, 22'050)).bytes());
    }

    // ALSA's configuration is empty, so no sound card can be reached.
    test::Process start(test::Process::Environment environment = {}) const
    {
        environment.insert({{"DISPLAY", display.name()},
                            {"ALSA_CONFIG_PATH", "/dev/null"},
                            {"PELTORA_ROOT", storage.layout().root},
                            {"PELTORA_DEVICE", ""},
                            {"PELTORA_SCREEN", ""},
                            {"LC_ALL", "C.UTF-8"},
                            {"XMODIFIERS", ""}});
        return test::Process({storage.layout().executable}, environment);
    }

    void press(Names keys) const
    {
        keys.insert(keys.begin(), "key");
        display.xdotool(keys);
    }

    // Select, Start, a twentieth of the song on, Finish, Assign. It leaves the name to be accepted.
    void go_to_naming(const test::Process& program)
    {
        window = display.focus_window_of(program);
        press({"End", "F1", "F1"});
        ASSERT_TRUE(program.await_output("playback is silent")) << program.output();
        press({"Right", "F1", "F1"});
    }

    // A twentieth of this song takes seconds to encode. The silence takes no room on the disk.
    void go_to_long_conversion(const test::Process& program)
    {
        constexpr std::int64_t size = 600'000'000;
        test::WavFile wav = test::pcm_wav(test::sweep(1, 22'050));
        wav.claimed_data_size = size;
        test::write_file(song, wav.bytes());
        fs::resize_file(test::host_path(song), size);

        ASSERT_NO_FATAL_FAILURE(go_to_naming(program));
        press({"F1"});
        ASSERT_TRUE(test::eventually(
            [] { return fs::exists(test::host_path(rings)) && !test::names_in(rings).empty(); }));
    }

    // The mask is in hexadecimal, and a signal's bit is 1 << (its number - 1).
    static bool blocks_ending_signals(const test::Process& program)
    {
        std::ifstream status("/proc/" + std::to_string(program.id()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigBlk:")) {
                const auto mask = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
                return (mask >> (SIGTERM - 1) & 1) != 0;
            }
        }
        return false;
    }

    // The process's first thread is its UI thread, which waits there while another start holds
    // the lock.
    static bool waits_for_start_up_lock(const test::Process& program)
    {
        std::ifstream call("/proc/" + std::to_string(program.id()) + "/syscall");
        long number = -1;
        return call >> number && number == SYS_flock;
    }

    static bool settings_name_the_song()
    {
        return test::read_text_file(settings).find("Song.wav") != std::string::npos;
    }

    test::TemporaryStorage storage;
    test::VirtualDisplay display;
    test::VirtualDisplay::WindowId window = 0;
};

TEST_F(EndToEndTest, TheLeftSoftKeyMakesAndAssignsARingTone)
{
    const struct {
        std::string device;
        std::u16string folder;
    } cases[] = {{"pocket-pc", u"\\Windows\\Rings"}, {"smartphone", u"\\My Documents"}};

    for (const auto& [device, folder] : cases) {
        SCOPED_TRACE(device);
        test::Process program = start({{"PELTORA_DEVICE", device}});
        ASSERT_NO_FATAL_FAILURE(go_to_naming(program));
        press({"F1"});
        ASSERT_EQ(program.wait(), 0) << program.output();

        EXPECT_EQ(
            program.output(),
            "Ring tones are saved in " + test::host_path(folder).string() +
                "\npeltora: no sound device (No such file or directory); playback is silent\n");
        ASSERT_EQ(test::assigned_ring_tone(), folder + u"/Song_001.mp3");
        const test::Sound ring_tone =
            test::sound_of_mp3(test::read_file(*test::assigned_ring_tone()));
        const test::Stretch stretch = test::stretch_of_sweep(ring_tone);
        EXPECT_GT(stretch.end - stretch.start, 2);
        EXPECT_NEAR(ring_tone.peak(), 0.75, 0.15);
        EXPECT_TRUE(settings_name_the_song());
    }
}

TEST_F(EndToEndTest, ASecondStartBringsTheFirstToTheFrontAndEnds)
{
    test::Process first = start();
    window = display.focus_window_of(first);
    EXPECT_EQ(display.picture_of(window).bounds(), (RECT{0, 0, 480, 640}));
    display.xdotool({"windowunmap", "--sync", std::to_string(window)});

    test::Process second = start();
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(second.output(), "");
    EXPECT_TRUE(test::eventually([&] { return display.windows() == std::vector{window}; }));

    display.ask_to_close(window);
    EXPECT_EQ(first.wait(), 0) << first.output();
}

TEST_F(EndToEndTest, ClosingTheWindowInADialogSavesTheSettingsAndEnds)
{
    test::Process program = start();
    ASSERT_NO_FATAL_FAILURE(go_to_naming(program));

    // The folder is made just before the dialog opens.
    ASSERT_TRUE(test::eventually([] { return fs::exists(test::host_path(rings)); }));
    display.ask_to_close(window);
    EXPECT_EQ(program.wait(), 0) << program.output();
    EXPECT_TRUE(settings_name_the_song());
    EXPECT_EQ(test::names_in(rings), Names{});
}

// A logout, a closed terminal and Ctrl-C end the program as closing its window does.
TEST_F(EndToEndTest,
       ClosingTheWindowOrEndingTheSessionDuringAConversionSavesTheSettingsAndLeavesNoFile)
{
    const std::optional<int> endings[] = {std::nullopt, SIGTERM, SIGHUP, SIGINT};
    for (const std::optional<int> signal : endings) {
        SCOPED_TRACE(signal ? strsignal(*signal) : "the window's close");
        test::write_file(settings, settings_before);
        test::Process program = start();
        ASSERT_NO_FATAL_FAILURE(go_to_long_conversion(program));
        if (signal)
            program.send_signal(*signal);
        else
            display.ask_to_close(window);
        EXPECT_EQ(program.wait(), 0) << program.output();
        EXPECT_TRUE(settings_name_the_song());
        EXPECT_EQ(test::names_in(rings), Names{});
        EXPECT_EQ(test::assigned_ring_tone(), std::nullopt);
    }
}

// A device behind a pipe that nobody reads holds ALSA's calls for as long as it likes.
TEST_F(EndToEndTest, ASoundDeviceThatNeverAnswersLeavesTheProgramFreeToAssignAndToEnd)
{
    const std::string pipe = test::host_path(u"/sound");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    test::write_file(u"/alsa.conf", "pcm.default { type file; slave.pcm { type null }; file \"" +
                                        pipe + "\"; format raw }");
    const test::Process::Environment sound = {{"ALSA_CONFIG_PATH", test::host_path(u"/alsa.conf")}};

    test::Process assigning = start(sound);
    ASSERT_NO_FATAL_FAILURE(go_to_naming(assigning));
    press({"F1"});
    ASSERT_EQ(assigning.wait(), 0) << assigning.output();
    EXPECT_EQ(assigning.output(),
              "Ring tones are saved in " + test::host_path(rings).string() +
                  "\npeltora: the sound device does not answer; playback is silent\n");
    EXPECT_EQ(test::assigned_ring_tone(), u"\\Windows\\Rings/Song_001.mp3");

    test::Process ending = start(sound);
    window = display.focus_window_of(ending);
    press({"End", "F1"});
    ASSERT_TRUE(ending.await_output("does not answer")) << ending.output();
    ending.send_signal(SIGTERM);
    EXPECT_EQ(ending.wait(), 0) << ending.output();
    EXPECT_TRUE(settings_name_the_song());
}

// A logout ends the display with the program, and the display may go first, so that the signal
// comes during the close that its loss has begun. Nothing of the close needs the display, so it
// is the close that the window's close button makes, though the program says that the display has
// gone.
TEST_F(EndToEndTest, LosingTheDisplayDuringAConversionSavesTheSettingsAndLeavesNoFile)
{
    const std::optional<int> endings[] = {std::nullopt, SIGTERM};
    for (const std::optional<int> signal : endings) {
        SCOPED_TRACE(signal ? "at a logout" : "the display alone");
        test::write_file(settings, settings_before);
        test::Process program = start();
        ASSERT_NO_FATAL_FAILURE(go_to_long_conversion(program));
        const std::string lost_display = display.name();
        display.log_out();
        if (signal)
            program.send_signal(*signal);
        EXPECT_EQ(program.wait(), 1);
        const std::string output = program.output();
        EXPECT_EQ(std::ranges::count(output, '\n'), 3) << output;
        EXPECT_TRUE(output.ends_with("peltora: the display has gone away (DISPLAY is \"" +
                                     lost_display + "\")\n"))
            << output;
        EXPECT_TRUE(settings_name_the_song());
        EXPECT_EQ(test::names_in(rings), Names{});
        EXPECT_EQ(test::assigned_ring_tone(), std::nullopt);
    }
}

// As at a logout just after the start. The server stops answering while the program waits for the
// start-up lock, so that the window's first opening waits for it, and then it goes. Nothing of the
// user's is there yet.
TEST_F(EndToEndTest, LosingTheDisplayAsTheWindowFirstOpensEndsTheProgramAtOnce)
{
    const Names program_files = test::names_in(u"%app_path%");
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        auto starting = platform::SingleInstance::lock(u"SkinnerClass_Peltora");
        ASSERT_TRUE(starting);
        test::Process program = start();
        ASSERT_TRUE(test::eventually([&] { return waits_for_start_up_lock(program); }));
        display.freeze();
        starting.reset();

        // The program says this just before its window first opens.
        ASSERT_TRUE(program.await_output("Ring tones are saved in")) << program.output();
        const std::string lost_display = display.name();
        display.log_out(test::VirtualDisplay::Ending::Killed);
        ASSERT_EQ(program.wait(), 1) << program.output();
        EXPECT_EQ(program.output(), "Ring tones are saved in " + test::host_path(rings).string() +
                                        "\npeltora: the display has gone away (DISPLAY is \"" +
                                        lost_display + "\")\n");
        EXPECT_EQ(test::read_text_file(settings), settings_before);
        EXPECT_EQ(test::names_in(u"%app_path%"), program_files);
    }
}

// Nothing of the user's is there yet, and the program may be waiting for another instance.
TEST_F(EndToEndTest, ACtrlCBeforeTheWindowOpensEndsTheProgramAtOnce)
{
    const auto starting = platform::SingleInstance::lock(u"SkinnerClass_Peltora");
    ASSERT_TRUE(starting);
    test::Process program = start();
    ASSERT_TRUE(test::eventually([&] { return blocks_ending_signals(program); }));
    program.send_signal(SIGINT);
    EXPECT_EQ(program.wait(), 128 + SIGINT) << program.output();
}

TEST_F(EndToEndTest, AfterAKillDuringAConversionNothingIsListedOrAssignedAndTheNextStartWorks)
{
    test::Process killed = start();
    ASSERT_NO_FATAL_FAILURE(go_to_long_conversion(killed));
    killed.send_signal(SIGKILL);
    ASSERT_EQ(killed.wait(), 128 + SIGKILL);

    // Half a ring tone is there, out of the device's sight.
    EXPECT_EQ(test::names_in(rings).size(), 1);
    EXPECT_TRUE(platform::list_folder(rings, u"*").empty());
    EXPECT_EQ(test::assigned_ring_tone(), std::nullopt);

    test::write_file(song, test::pcm_wav(test::sweep(90, 22'050)).bytes());
    test::Process next = start();
    ASSERT_NO_FATAL_FAILURE(go_to_naming(next));
    press({"F1"});
    EXPECT_EQ(next.wait(), 0) << next.output();
    EXPECT_EQ(test::names_in(rings), Names{"Song_001.mp3"});
    ASSERT_EQ(test::assigned_ring_tone(), u"\\Windows\\Rings/Song_001.mp3");
    EXPECT_NO_THROW(test::sound_of_mp3(test::read_file(*test::assigned_ring_tone())));
}

TEST_F(EndToEndTest, ASettingThatCannotBeUsedGivesOneLineAndExitStatus1)
{
    const std::pair<test::Process::Environment, std::string> cases[] = {
        {{{"DISPLAY", ""}}, "cannot open the display"},
        {{{"DISPLAY", "nonsense"}}, "cannot open the display"},
        {{{"PELTORA_DEVICE", "watch\nphone"}}, "pocket-pc, pocket-pc-classic or smartphone"},
        {{{"PELTORA_SCREEN", "480"}}, "WIDTHxHEIGHT"},
        {{{"PELTORA_SCREEN", "480x"}}, "WIDTHxHEIGHT"},
        {{{"PELTORA_SCREEN", "480x640x16"}}, "WIDTHxHEIGHT"},
        {{{"PELTORA_SCREEN", "-480x640"}}, "WIDTHxHEIGHT"},
        {{{"PELTORA_SCREEN", "10x10"}}, "WIDTHxHEIGHT"},
        {{{"PELTORA_SCREEN", "480x99999999999"}}, "WIDTHxHEIGHT"},
        {{{"PELTORA_ROOT", test::host_path(song)}}, "PELTORA_ROOT"},
        {{{"PELTORA_ROOT", ""}, {"XDG_DATA_HOME", ""}, {"HOME", ""}}, "PELTORA_ROOT"},
    };
    for (const auto& [environment, explanation] : cases) {
        test::Process program = start(environment);
        EXPECT_EQ(program.wait(), 1);
        const std::string output = program.output();
        EXPECT_TRUE(output.starts_with("peltora: ")) << output;
        EXPECT_NE(output.find(explanation), std::string::npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace
} // namespace desktop
