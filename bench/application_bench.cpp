#include "bench/rows.h"
#include "platform/storage/storage_faults.h"
#include "skinner/form/form.h"
#include "tests/support/user.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr SIZE screen = {480, 640};
constexpr char16_t folder[] = u"Music";

// The keys that other programs leave in the registry over the years, ahead of the program's own.
void fill_registry(std::size_t bytes)
{
    std::ofstream registry(test::host_path(u"/Windows/registry.ini"));
    for (std::size_t written = 0, key = 0; written < bytes; ++key) {
        const std::string lines = "[HKEY_LOCAL_MACHINE\\Software\\Apps\\App " +
                                  std::to_string(key) + "]\nInstallDir=\"\\Program Files\\App " +
                                  std::to_string(key) + "\"\nVersion=3\n\n";
        registry << lines;
        written += lines.size();
    }
    registry << "[HKEY_CURRENT_USER\\Software\\Norvel]\nLog=0\n";
}

// When a start comes after the registry's last change. The store reads the file again at each use
// while its change time is within a tick of the clock, as an edit within that tick may keep its
// size and its times.
enum class Since {
    PastTheTick, // a start on another day: the file is read once
    JustNow,     // a start at once after another program has written the file
};

// More than the tick, and added to the storage's clock rather than waited for.
constexpr std::chrono::seconds past_the_tick{3};

// The program rests only once its first paint has reached the screen, since the host is shown what
// has changed before it is asked to wait. So a start ends where the program first comes to rest.
// Each start finds the registry changed since the last one, as a program that starts anew reads it
// anew.
template <std::size_t RegistryBytes, Since since>
void start(benchmark::State& state)
{
    platform::StorageFaults storage;
    test::User user(test::DeviceKind::PocketPC, screen);
    fill_registry(RegistryBytes);
    const fs::path registry = test::host_path(u"/Windows/registry.ini");
    // Written a day ago, so that the seconds added below leave it in the past.
    fs::last_write_time(registry, fs::last_write_time(registry) - std::chrono::hours(24));
    const auto change_registry = [&] {
        fs::last_write_time(registry, fs::last_write_time(registry) + std::chrono::seconds(1));
        if (since == Since::PastTheTick)
            storage.let_time_pass(past_the_tick);
    };
    change_registry();
    for ([[maybe_unused]] const auto iteration : state) {
        user.start_program();
        state.PauseTiming();
        if (user.exit_status() || user.device().record().shown_areas.empty())
            state.SkipWithError("the program did not show its main form");
        user.device().close_program();
        user.device().record().shown_areas.clear();
        change_registry();
        state.ResumeTiming();
    }
}

// Everything that the main form shows, from its controls to the screen.
void repaint(benchmark::State& state)
{
    test::User user(test::DeviceKind::PocketPC, screen);
    user.start_program();
    skinner::Form& form = *skinner::Form::forms().front();
    std::vector<RECT>& shown = user.device().record().shown_areas;
    for ([[maybe_unused]] const auto iteration : state) {
        shown.clear();
        form.invalidate_all();
        user.device().settle();
    }
    const bool whole = shown.size() == 1 && shown.front().width() == form.size().x &&
                       shown.front().height() == form.size().y;
    if (!whole)
        state.SkipWithError("the repaint did not reach the screen whole");
}

// Empty files do: the list looks at no file's contents.
void fill_folder(int files)
{
    const fs::path host_folder = test::host_path(std::u16string(u"/") + folder);
    fs::create_directories(host_folder);
    for (int file = 0; file < files; ++file)
        std::ofstream(host_folder / ("Track " + std::to_string(file) + ".mp3"));
}

// From the tap on the folder's row until its first page is on the screen.
template <int Files>
void open_folder(benchmark::State& state)
{
    test::User user(test::DeviceKind::PocketPC, screen);
    fill_folder(Files);
    user.start_program();
    for ([[maybe_unused]] const auto iteration : state) {
        user.open(folder);
        state.PauseTiming();
        if (user.files().row_count() != Files + 1) // and the way up
            state.SkipWithError("the folder is not listed whole");
        user.device().press(VK_ESCAPE);
        state.ResumeTiming();
    }
}

const Row first_screen =
    duration("Start-up: to the first painted screen, 480x640", start<0, Since::PastTheTick>);
const Row large_registry =
    duration("Start-up: to the first painted screen, with a registry of 20 MB",
             start<20'000'000, Since::PastTheTick>);
// A start of about 25 ms may take a second more with so large a registry, which is read once.
const Row registry_growth = ratio("Start-up: with a registry of 20 MB, to one of a few lines",
                                  large_registry, first_screen, 40);
// Within the tick the whole file is read at each use, from the start to its first rest. The row
// has no limit, but keeps that cost in sight.
const Row fresh_large_registry =
    duration("Start-up: with a registry of 20 MB, at once after another program wrote it",
             start<20'000'000, Since::JustNow>);
const Row main_form = duration("Repaint: the main form, 480x640", repaint);
const Row start_to_repaint =
    ratio("Start-up: to the first painted screen, to one repaint", first_screen, main_form);

const Row small_folder = duration("File list: a folder of 1,000 files", open_folder<1000>);
const Row large_folder = duration("File list: a folder of 10,000 files", open_folder<10000>);
const Row growth = ratio("File list: 10,000 files, to 1,000", large_folder, small_folder, 15);

} // namespace
} // namespace bench
