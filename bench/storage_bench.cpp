/*
 * Times one listing of a large folder against repeated listings of a small one. The files are made
 * before the timed loop, and every listing's count is checked, so a search that misses names
 * cannot pass as a fast one.
 */
#include "base/file_system.h"
#include "bench/rows.h"
#include "tests/support/temporary_storage.h"

#include <fstream>

namespace bench {
namespace {

constexpr char16_t folder[] = u"/My Documents";

struct Counter : os::Finder {
    bool on_file(const std::u16string&) override { return count_one(); }
    bool on_folder(const std::u16string&) override { return count_one(); }

    bool count_one()
    {
        ++count;
        return true;
    }

    int count = 0;
};

// Lists a folder of `files` songs `times` over, as the file list does when it opens the folder.
template <int files, int times>
void list_folder(benchmark::State& state)
{
    const test::TemporaryStorage storage;
    const auto host_folder = test::host_path(folder);
    for (int i = 0; i < files; ++i)
        std::ofstream(host_folder / ("song " + std::to_string(i) + ".mp3"));

    for ([[maybe_unused]] const auto iteration : state) {
        for (int time = 0; time < times; ++time) {
            Counter counter;
            os::find_files(counter, folder, u"*", u"*");
            if (counter.count != files)
                state.SkipWithError("the listing missed a file");
        }
    }
}

// Both sides visit 10,000 names. Cost in proportion to the names gives a ratio near 1; cost that
// grows with their square gives 10,000² / (10 × 1,000²) = 10, far over the limit.
const Row listing = ratio("Storage: listing 10,000 names, to 1,000 names ten times",
                          list_folder<10'000, 1>, list_folder<1'000, 10>, 1.5);

} // namespace
} // namespace bench
