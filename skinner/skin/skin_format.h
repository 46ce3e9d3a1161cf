#pragma once

// Where everything lies in a compiled skin. Integers are little-endian, texts are UTF-16 and end in
// a NUL, and every offset counts from the skin's first byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skinner::format {

using Offset = std::uint32_t;

// Table entries point at their texts with 16 bits.
using TextOffset = std::uint16_t;

inline constexpr Offset no_node = 0;
inline constexpr std::u16string_view magic = u"\u0421\u043A\u0438\u043D";

// The identity and the devices, each padded with NULs.
inline constexpr std::size_t fixed_string_length = 32;

namespace header {
inline constexpr Offset identity = 8;
inline constexpr Offset form_root = 72;
inline constexpr Offset kind_root = 76;
inline constexpr Offset picture_count = 80;
inline constexpr Offset font_count = 84;
inline constexpr Offset name_list = 88; // the pictures' names, then the fonts' specs
inline constexpr Offset design_sizes = 92;
inline constexpr Offset devices = 476;
inline constexpr Offset size = 540;

inline constexpr std::size_t design_size_count = 32;
inline constexpr Offset design_size_stride = 12; // width, height and four spare bytes
} // namespace header

// The tables of a node, in the order in which it stores them. Each is sorted by name.
enum class Table { Integers, Points, Strings, Pictures, Colors, Fonts };

inline constexpr std::array tables = {Table::Integers, Table::Points, Table::Strings,
                                      Table::Pictures, Table::Colors, Table::Fonts};

// Forms, their controls and kinds are nodes of binary search trees.
namespace node {
inline constexpr Offset left = 0;
inline constexpr Offset right = 4;
inline constexpr Offset name = 8;
inline constexpr Offset size = 60;

// The offsets of the table's beginning and of its end.
constexpr Offset range_of(Table table)
{
    return 12 + 8 * static_cast<Offset>(table);
}

// A form's node goes on with these.
inline constexpr Offset control_root = 60;
inline constexpr Offset auto_count = 64;
inline constexpr Offset auto_entries = 68;
inline constexpr Offset auto_entry_size = 4; // the texts of the id and of the class
} // namespace node

// Every entry begins with the text of its name.
namespace entry {
inline constexpr Offset integer = 4; // a font's index as well
inline constexpr Offset point = 2;
inline constexpr Offset text = 2;
inline constexpr Offset color = 2;
inline constexpr Offset picture_corners = 2; // four points, from top left to bottom right
inline constexpr Offset picture_index = 18;
inline constexpr Offset picture_stretch = 19;

constexpr Offset size_in(Table table)
{
    constexpr std::array<Offset, tables.size()> sizes = {8, 6, 4, 20, 6, 8};
    return sizes[static_cast<std::size_t>(table)];
}
} // namespace entry

} // namespace skinner::format
