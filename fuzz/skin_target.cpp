// A skin, plain or in an archive, loaded and then asked for all that it holds.

#include "fuzz/target.h"
#include "platform/gdi/image_decoder.h"
#include "tests/support/device.h"
#include "tests/support/picture_builder.h"
#include "tests/support/skin_explorer.h"
#include "tests/support/zip_builder.h"
#include "tools/skin_compiler/compiler.h"

#include <filesystem>
#include <string>

namespace fuzz {

namespace {

// Every skin lies in this folder, so that each finds its pictures there.
constexpr char16_t folder[] = u"/skin/";

// A value of each type, a kind, a variant of a form for each device, and automatic controls.
constexpr char small_source[] = R"(
    identity "Peltora_1.00"
    screen 240,320
    let ink = #1F2933
    font body = "9 0 0 0 Tahoma"
    picture fuzz_red { fill #FF0000 }
    picture fuzz_frame { size 9,9; border 4; box #FFFFFF 0,0 9,9 3; outline ink 0,0 9,9 3 1 }
    picture fuzz_tiles { size 4,4; border 1,2; tiled; circle #00FF0080 2,2 2; stroke ink 1 0,0 4,4 }
    style label { Normal = body ink; Count = 7 }
    kind ScrollThumb { Normal = fuzz_red; Size = 4,8 }
    form FormMain_narrow {
        Size = 240,268; Devices = "P"; Background = fuzz_frame
        control frmName : label { Position = 4, 8; Size = 100,20; Text = "Name" }
        auto Picture picLogo { Picture = fuzz_tiles }
        auto Button btnGo { Normal = fuzz_frame body; Text = "Go" }
    }
    form FormMain_phone : FormMain_narrow { Size = 240,290; Devices = "S" }
    form FormMain_wide : FormMain_narrow { Size = 320,188; control frmName { Size = 180,20 } }
)";

std::u16string path_of(std::string_view name)
{
    return folder + std::u16string(name.begin(), name.end()) + u".skin";
}

test::Bytes compiled(const skin_compiler::Block& source, std::string_view name)
{
    skin_compiler::compile(source, test::host_path(path_of(name)));
    return test::read_file(path_of(name));
}

// Compiles the skins that the seeds come from, once, and gives their files: one of the program's
// own, and a small one.
const std::vector<test::Bytes>& installed_skins()
{
    static const std::vector<test::Bytes> files = [] {
        std::vector<std::filesystem::path> sources;
        for (const char* name : {"layouts.source", "theme.source", "dialogs.source"})
            sources.push_back(std::filesystem::path(PELTORA_SKIN_SOURCES) / name);
        return std::vector{compiled(skin_compiler::read_sources(sources), "dialogs"),
                           compiled(skin_compiler::parse_source(small_source, "small"), "small")};
    }();
    return files;
}

test::Device& device()
{
    static test::Device device;
    return device;
}

} // namespace

std::vector<test::Bytes> seeds()
{
    device();
    std::vector<test::Bytes> files = installed_skins();
    const test::Bytes small = files.back();

    // An archive's picture sheets are GIFs or BMPs; those that it lacks are read beside it.
    const auto sheet = [](std::u16string_view name) {
        return platform::decode_png(test::read_file(folder + std::u16string(name) + u".png"));
    };
    files.push_back(test::build_zip({{"small.skin", small}}));
    files.push_back(
        test::build_zip({{"read.me", {1}},
                         {"small_solid.gif", test::build_gif(*sheet(u"small_solid"))},
                         {"small_blended.bmp", test::build_bmp(*sheet(u"small_blended"), 32)},
                         {"small.SKIN", small}}));
    return files;
}

void run(test::Bytes input)
{
    device();
    installed_skins();
    const std::u16string path = path_of("fuzzed");
    std::filesystem::remove(test::host_path(path)); // writing over a file may wait for the disk
    test::write_file(path, input);
    test::explore_skin(path);
}

} // namespace fuzz
