#pragma once

#include "tools/skin_compiler/artwork.h"

#include <filesystem>
#include <string>
#include <vector>

namespace skin_compiler {

// A skin's pictures, drawn one below the other on two images so that the skin loads quickly. Those
// that cover what lies beneath have an image of their own, which needs no blending.
class PictureSheets {
public:
    struct Place {
        std::size_t sheet;
        liba::Point corner;
    };

    // The sheets' names begin with `skin_name`.
    PictureSheets(const std::vector<Artwork>& pictures, const std::string& skin_name);

    std::vector<std::string> names() const;
    const Place& place_of(std::size_t picture) const { return places_[picture]; }

    void save(const std::filesystem::path& folder) const;

private:
    struct Sheet {
        std::string name;
        liba::Point size;
        std::vector<Raster> pictures;

        Raster joined() const;
    };

    std::vector<Sheet> sheets_;
    std::vector<Place> places_;
};

void save_png(const Raster& raster, const std::filesystem::path& file);

} // namespace skin_compiler
