#include "tools/skin_compiler/compiler.h"

#include "tools/skin_compiler/picture_sheets.h"
#include "tools/skin_compiler/skin_builder.h"
#include "tools/skin_compiler/skin_writer.h"

#include <fstream>

namespace skin_compiler {

namespace fs = std::filesystem;

void compile(const Block& source, const fs::path& skin_file)
{
    const Skin skin = build_skin(source);
    const PictureSheets sheets(skin.pictures, skin_file.stem().string());
    const std::vector<std::uint8_t> bytes = write_skin(skin, sheets);

    const fs::path folder = fs::absolute(skin_file).parent_path();
    fs::create_directories(folder);
    sheets.save(folder);
    for (const auto& [name, picture] : skin.exports)
        save_png(render(skin.pictures[picture.value]), folder / name);

    // The skin comes last: the build takes it as the sign that everything is there.
    std::ofstream file(skin_file, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    if (!file.flush())
        throw std::runtime_error("cannot write " + skin_file.string());
}

} // namespace skin_compiler
