#include "tools/skin_compiler/skin_writer.h"

#include "base/byte_order.h"
#include "platform/unicode.h"

#include <iterator>
#include <limits>

namespace skin_compiler {

namespace {

namespace format = skinner::format;
using format::Offset;
using format::TextOffset;

class SkinWriter {
public:
    SkinWriter(const Skin& skin, const PictureSheets& sheets)
        : skin_(skin)
        , sheets_(sheets)
    {
    }

    std::vector<std::uint8_t> write()
    {
        write_header();

        // The texts come first, where 16 bits can reach them.
        for (const auto& [name, kind] : skin_.kinds)
            write_texts_of(name, kind);
        for (const auto& [name, form] : skin_.forms)
            write_texts_of(name, form);

        put(format::header::form_root, write_tree(skin_.forms.begin(), skin_.forms.size()));
        put(format::header::kind_root, write_tree(skin_.kinds.begin(), skin_.kinds.size()));
        write_name_list();
        return bytes_;
    }

private:
    void write_header()
    {
        namespace at = format::header;
        reserve(at::size);
        put_units(0, format::magic);
        put_units(at::identity, platform::to_utf16(skin_.identity));
        put_units(at::devices, platform::to_utf16(skin_.devices));
        for (Offset index = 0; index < skin_.design_sizes.size(); ++index) {
            put_point<std::int32_t>(at::design_sizes + index * at::design_size_stride,
                                    skin_.design_sizes[index]);
        }
    }

    void write_name_list()
    {
        const std::vector<std::string> picture_names = sheets_.names();
        put(format::header::picture_count, static_cast<std::uint32_t>(picture_names.size()));
        put(format::header::font_count, static_cast<std::uint32_t>(skin_.font_specs.size()));
        put(format::header::name_list, end());
        for (const std::string& name : picture_names)
            append_text(name);
        for (const std::string& spec : skin_.font_specs)
            append_text(spec);
    }

    void write_texts_of(const std::string& name, const Node& node)
    {
        write_text(name, node.where);
        for (const auto& [key, property] : node.properties) {
            write_text(key.second, property.where);
            if (const auto* const text = std::get_if<std::string>(&property.value))
                write_text(*text, property.where);
        }
    }

    void write_texts_of(const std::string& name, const Form& form)
    {
        write_texts_of(name, static_cast<const Node&>(form));
        for (const auto& [id, control] : form.controls)
            write_texts_of(id, control);
        for (const Form::AutoControl& control : form.auto_controls)
            write_text(control.class_name, form.controls.at(control.id).where);
    }

    void write_text(const std::string& text, const Location& where)
    {
        if (texts_.contains(text))
            return;

        texts_[text] = static_cast<TextOffset>(append_text(text));
        if (end() - 1 > std::numeric_limits<TextOffset>::max())
            throw SourceError(where, "the skin's texts go beyond its first 65,536 bytes");
    }

    // A balanced tree of `count` neighbours in a map.
    template <typename Iterator>
    Offset write_tree(Iterator first, std::size_t count)
    {
        if (count == 0)
            return format::no_node;

        const std::size_t before = count / 2;
        const Iterator middle = std::next(first, before);
        const Offset node = write_node(middle->second);
        put<Offset>(node + format::node::name, texts_.at(middle->first));
        put(node + format::node::left, write_tree(first, before));
        put(node + format::node::right, write_tree(std::next(middle), count - before - 1));
        return node;
    }

    Offset write_node(const Node& node)
    {
        const Offset start = reserve(format::node::size);
        write_tables(start, node);
        return start;
    }

    Offset write_node(const Form& form)
    {
        const Offset start = reserve(format::node::auto_entries);
        put(start + format::node::auto_count,
            static_cast<std::uint32_t>(form.auto_controls.size()));
        for (const Form::AutoControl& control : form.auto_controls) {
            const Offset entry = reserve(format::node::auto_entry_size);
            put(entry, texts_.at(control.id));
            put(entry + format::entry::text, texts_.at(control.class_name));
        }
        write_tables(start, form);
        put(start + format::node::control_root,
            write_tree(form.controls.begin(), form.controls.size()));
        return start;
    }

    void write_tables(Offset start, const Node& node)
    {
        for (const format::Table table : format::tables) {
            const Offset range = start + format::node::range_of(table);
            put(range, end());
            for (const auto& [key, property] : node.properties) {
                if (key.first == table)
                    write_entry(key.second, property);
            }
            put(range + Offset{sizeof(Offset)}, end());
        }
    }

    void write_entry(const std::string& name, const Property& property)
    {
        const Offset entry = reserve(format::entry::size_in(property.table()));
        put(entry, texts_.at(name));
        std::visit([&](const auto& value) { this->put_value(entry, value); }, property.value);
    }

    void put_value(Offset entry, int integer) { put(entry + format::entry::integer, integer); }

    void put_value(Offset entry, liba::Point point)
    {
        put_point<std::int16_t>(entry + format::entry::point, point);
    }

    void put_value(Offset entry, const std::string& text)
    {
        put(entry + format::entry::text, texts_.at(text));
    }

    void put_value(Offset entry, PictureIndex picture)
    {
        const Artwork& artwork = skin_.pictures[picture.value];
        const PictureSheets::Place& place = sheets_.place_of(picture.value);
        const liba::Point near = place.corner;
        const liba::Point far = near + artwork.size.to_pixels(artwork.zoom);

        Offset at = entry + format::entry::picture_corners;
        for (const liba::Point corner : {near, near + artwork.near_border.to_pixels(artwork.zoom),
                                         far - artwork.far_border.to_pixels(artwork.zoom), far})
            at = put_point<std::uint16_t>(at, corner);
        put(entry + format::entry::picture_index, static_cast<std::uint8_t>(place.sheet));
        put<std::uint8_t>(entry + format::entry::picture_stretch, artwork.is_tiled ? 0 : 1);
    }

    void put_value(Offset entry, Rgba color)
    {
        Offset at = entry + format::entry::color;
        for (const std::uint8_t channel : {color.red, color.green, color.blue, color.alpha})
            at = put(at, channel);
    }

    void put_value(Offset entry, FontIndex font) { put_value(entry, static_cast<int>(font.value)); }

    Offset end() const { return static_cast<Offset>(bytes_.size()); }

    // Appends zeros and tells where they begin.
    Offset reserve(std::size_t size)
    {
        const Offset start = end();
        bytes_.resize(start + size);
        return start;
    }

    Offset append_text(const std::string& text)
    {
        const std::u16string units = platform::to_utf16(text);
        const Offset start = reserve((units.size() + 1) * sizeof(char16_t));
        put_units(start, units);
        return start;
    }

    // These two tell where what they have put ends.
    template <std::integral T>
    Offset put(Offset at, T number)
    {
        liba::store_little_endian(&bytes_[at], number);
        return at + Offset{sizeof(T)};
    }

    template <std::integral T>
    Offset put_point(Offset at, liba::Point point)
    {
        return put(put(at, static_cast<T>(point.x)), static_cast<T>(point.y));
    }

    void put_units(Offset at, std::u16string_view units)
    {
        for (const char16_t unit : units)
            at = put(at, unit);
    }

    const Skin& skin_;
    const PictureSheets& sheets_;
    std::vector<std::uint8_t> bytes_;
    std::map<std::string, TextOffset> texts_;
};

} // namespace

std::vector<std::uint8_t> write_skin(const Skin& skin, const PictureSheets& sheets)
{
    return SkinWriter(skin, sheets).write();
}

} // namespace skin_compiler
