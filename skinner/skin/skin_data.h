#pragma once

#include "base/byte_order.h"
#include "base/point.h"
#include "skinner/skin/skin_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skinner {

using liba::Point;

// A node or an entry of a skin is known by its offset.
using SkinNode = format::Offset;
using SkinEntry = format::Offset;

struct SkinHeader {
    std::u16string identity;
    SkinNode form_root = format::no_node;
    SkinNode kind_root = format::no_node;
    std::vector<std::u16string> picture_names;
    std::vector<std::u16string> font_specs;
    std::array<Point, format::header::design_size_count> design_sizes;
    std::u16string devices;
};

struct SkinTable {
    SkinEntry begin = 0;
    format::Offset end = 0;
    format::Offset entry_size = 1;

    std::uint32_t size() const { return (end - begin) / entry_size; }
    SkinEntry operator[](std::uint32_t index) const { return begin + index * entry_size; }
};

// The bytes of a skin that has been checked whole: whatever is reached from the header lies inside
// them, every index is in its list and every tree ends.
class SkinData {
public:
    // Nothing when the bytes are no such skin.
    static std::optional<SkinData> from_bytes(std::vector<std::uint8_t> bytes);

    const SkinHeader& header() const { return header_; }

    template <std::integral T>
    T number(format::Offset offset) const
    {
        return liba::load_little_endian<T>(&bytes_[offset]);
    }

    // Two numbers of type T.
    template <std::integral T>
    Point point(format::Offset offset) const
    {
        return {number<T>(offset), number<T>(offset + format::Offset{sizeof(T)})};
    }

    // The text that the 16-bit offset at `field` points at.
    std::u16string text_field(format::Offset field) const;

    std::u16string name(SkinNode node) const;
    SkinNode left(SkinNode node) const { return number<SkinNode>(node + format::node::left); }
    SkinNode right(SkinNode node) const { return number<SkinNode>(node + format::node::right); }
    SkinTable table(SkinNode node, format::Table table) const;

    SkinNode control_root(SkinNode form) const;
    SkinTable auto_controls(SkinNode form) const;

private:
    class Checker;

    explicit SkinData(std::vector<std::uint8_t> bytes);

    bool read_header();
    bool read_names(format::Offset& offset, std::uint32_t count,
                    std::vector<std::u16string>& names) const;
    std::u16string units(format::Offset offset, std::size_t count) const;
    std::u16string text(format::Offset offset) const;
    bool holds(format::Offset offset, std::uint64_t size) const;
    bool holds_text(format::Offset offset) const;

    std::vector<std::uint8_t> bytes_;
    SkinHeader header_;

    // Where the last zero unit lies among those at even offsets, and among those at odd ones; -1
    // for none. Many entries may share one long text, so each finds its end without reading it.
    std::array<std::int64_t, 2> last_terminators_ = {-1, -1};
};

} // namespace skinner
