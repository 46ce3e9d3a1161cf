#include "tools/skin_compiler/picture_sheets.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace skin_compiler {

namespace {

// The largest side of an image that the device decodes.
constexpr int max_sheet_height = 10000;

// The program takes a picture's opacity from a grey image beside it, and not from its own alpha.
Raster alpha_image_of(Raster raster)
{
    for (Rgba& pixel : raster.pixels)
        pixel = {pixel.alpha, pixel.alpha, pixel.alpha, Rgba::opaque};
    return raster;
}

} // namespace

PictureSheets::PictureSheets(const std::vector<Artwork>& pictures, const std::string& skin_name)
{
    for (const Artwork& artwork : pictures) {
        Raster raster = render(artwork);
        const std::string name = skin_name + (raster.is_opaque() ? "_solid" : "_blended");
        const std::size_t index = std::ranges::find(sheets_, name, &Sheet::name) - sheets_.begin();
        if (index == sheets_.size())
            sheets_.push_back({name, {}, {}});

        Sheet& sheet = sheets_[index];
        places_.push_back({index, {0, sheet.size.y}});
        sheet.size = {std::max(sheet.size.x, raster.size.x), sheet.size.y + raster.size.y};
        sheet.pictures.push_back(std::move(raster));
        if (sheet.size.y > max_sheet_height)
            throw std::runtime_error("the pictures are too many for " + name);
    }
}

std::vector<std::string> PictureSheets::names() const
{
    std::vector<std::string> names;
    for (const Sheet& sheet : sheets_)
        names.push_back(sheet.name);
    return names;
}

void PictureSheets::save(const std::filesystem::path& folder) const
{
    for (const Sheet& sheet : sheets_) {
        const Raster image = sheet.joined();
        save_png(image, folder / (sheet.name + ".png"));
        if (!sheet.pictures.front().is_opaque())
            save_png(alpha_image_of(image), folder / (sheet.name + "_8.png"));
    }
}

Raster PictureSheets::Sheet::joined() const
{
    Raster image{size, std::vector<Rgba>(static_cast<std::size_t>(size.x) * size.y)};
    auto row = image.pixels.begin();
    for (const Raster& picture : pictures) {
        for (int y = 0; y < picture.size.y; ++y, row += size.x)
            std::copy_n(picture.pixels.begin() + y * picture.size.x, picture.size.x, row);
    }
    return image;
}

void save_png(const Raster& raster, const std::filesystem::path& file)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = raster.size.x;
    image.height = raster.size.y;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, raster.pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

} // namespace skin_compiler
