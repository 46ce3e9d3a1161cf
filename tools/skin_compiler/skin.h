#pragma once

// A skin between its source and its bytes: every name resolved and every length worked out.

#include "base/point.h"
#include "skinner/skin/skin_format.h"
#include "tools/skin_compiler/artwork.h"
#include "tools/skin_compiler/source.h"

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace skin_compiler {

struct PictureIndex {
    std::size_t value;
};

struct FontIndex {
    std::size_t value;
};

struct Property {
    // In the order of a node's tables.
    using Value = std::variant<int, liba::Point, std::string, PictureIndex, Rgba, FontIndex>;

    Location where;
    Value value;

    skinner::format::Table table() const
    {
        return static_cast<skinner::format::Table>(value.index());
    }
};

// Names are ASCII, so a map holds them in the order of a compiled skin.
struct Node {
    Location where;
    std::map<std::pair<skinner::format::Table, std::string>, Property> properties;
};

struct Form : Node {
    struct AutoControl {
        std::string id;
        std::string class_name;
    };

    std::map<std::string, Node> controls;
    std::vector<AutoControl> auto_controls;
};

struct Skin {
    std::string identity;
    std::string devices;
    std::vector<liba::Point> design_sizes;
    std::map<std::string, Form> forms;
    std::map<std::string, Node> kinds;
    std::vector<Artwork> pictures;
    std::vector<std::string> font_specs;

    // Pictures that are wanted as files of their own, by file name.
    std::map<std::string, PictureIndex> exports;
};

} // namespace skin_compiler
