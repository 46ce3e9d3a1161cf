#include "tools/skin_compiler/skin_builder.h"

#include "tools/skin_compiler/artwork_reader.h"
#include "tools/skin_compiler/statement_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

namespace skin_compiler {

namespace {

namespace format = skinner::format;

constexpr int max_zoom = 4;

template <typename T>
std::size_t index_adding(std::vector<T>& list, const T& item)
{
    const std::size_t index = std::ranges::find(list, item) - list.begin();
    if (index == list.size())
        list.push_back(item);
    return index;
}

template <typename Integer>
int rounded(const StatementReader& reader, double number)
{
    using Limits = std::numeric_limits<Integer>;
    if (!(number >= Limits::min() && number <= Limits::max()))
        reader.fail("this number is out of range");
    return static_cast<int>(std::lround(number));
}

std::string read_fixed_string(StatementReader& reader)
{
    std::string text = reader.text();
    if (text.size() >= format::fixed_string_length)
        reader.fail("this text is too long for the header");
    return text;
}

// One walk through the source, for one layout or for a source without any.
class Pass {
public:
    Pass(Skin& skin, std::string layout)
        : skin_(skin)
        , layout_(std::move(layout))
    {
        skin_.design_sizes.clear();
    }

    void run(const Block& source)
    {
        read_block(source, [this](StatementReader& reader) { read_top_level(reader); });
    }

private:
    using Handler = std::function<void(StatementReader&)>;

    // The bodies that make up a definition: those of its bases, then its own.
    using Bodies = std::vector<const Block*>;

    void read_top_level(StatementReader& reader)
    {
        const std::string word = reader.name();
        if (word == "identity")
            skin_.identity = read_fixed_string(reader);
        else if (word == "devices")
            skin_.devices = read_fixed_string(reader);
        else if (word == "screen")
            read_screen(reader);
        else if (word == "let")
            read_let(reader);
        else if (word == "font")
            read_font(reader);
        else if (word == "style")
            read_bases(reader, reader.name());
        else if (word == "layout")
            read_layout(reader);
        else if (word == "picture")
            read_picture(reader);
        else if (word == "export")
            read_export(reader);
        else if (word == "kind")
            read_kind(reader);
        else if (word == "form")
            read_form(reader);
        else
            reader.fail("unknown statement " + word);
    }

    void read_screen(StatementReader& reader)
    {
        if (skin_.design_sizes.size() == format::header::design_size_count)
            reader.fail("too many screens");
        skin_.design_sizes.push_back(to_point(reader, reader.point(), 1));
    }

    void read_let(StatementReader& reader)
    {
        const std::string name = claim(reader, reader.name());
        reader.expect("=");
        names_.insert_or_assign(name, reader.value());
    }

    void read_font(StatementReader& reader)
    {
        const std::string name = claim(reader, reader.name());
        reader.expect("=");
        const std::string spec = reader.text();
        const std::size_t digits = spec.find_first_not_of("0123456789");
        if (digits == 0 || digits > 3)
            reader.fail("a font begins with its size");
        names_.insert_or_assign(name, FontSpec{std::stoi(spec), spec.substr(digits)});
    }

    void read_layout(StatementReader& reader)
    {
        const std::string name = reader.name();
        const Bodies bodies = read_bases(reader, name);
        if (name == layout_)
            read_bodies(bodies, [this](StatementReader& inner) { read_top_level(inner); });
    }

    void read_picture(StatementReader& reader)
    {
        const std::string name = claim(reader, reader.name());
        Artwork artwork;
        artwork.zoom = zoom(reader);
        read_bodies(read_bases(reader, name),
                    [&](StatementReader& inner) { read_into_artwork(inner, artwork); });
        check_artwork(reader, artwork);
        names_.insert_or_assign(name, PictureIndex{index_adding(skin_.pictures, artwork)});
    }

    void read_export(StatementReader& reader)
    {
        const PictureIndex picture = reader.picture();
        skin_.exports.emplace(reader.text(), picture);
    }

    // A kind is asked for by its whole name, so its plain name comes to stand for this variant's.
    void read_kind(StatementReader& reader)
    {
        const std::string name = claim(reader, reader.name());
        read_node(reader, read_bases(reader, name), skin_.kinds[variant_name(name)]);
        names_.insert_or_assign(name, variant_name(name));
    }

    void read_form(StatementReader& reader)
    {
        const std::string name = reader.name();
        Form& form = skin_.forms[variant_name(name)];
        form.where = reader.where();
        read_bodies(read_bases(reader, name), [&](StatementReader& inner) {
            if (inner.accept("control"))
                read_control(inner, inner.name(), form);
            else if (inner.accept("auto"))
                read_auto_control(inner, form);
            else
                read_property(inner, form);
        });
    }

    void read_auto_control(StatementReader& reader, Form& form)
    {
        const std::string class_name = "Auto." + reader.name();
        const std::string id = reader.name();
        if (form.controls.contains(id))
            reader.fail("duplicate name " + id);
        form.auto_controls.push_back({id, class_name});
        read_control(reader, id, form);
    }

    void read_control(StatementReader& reader, const std::string& id, Form& form)
    {
        claim(reader, id, "control");
        read_node(reader, read_bases(reader), form.controls[id]);
    }

    void read_node(const StatementReader& reader, const Bodies& bodies, Node& node)
    {
        node.where = reader.where();
        read_bodies(bodies, [&](StatementReader& inner) { read_property(inner, node); });
    }

    // One name may carry a value of every type.
    void read_property(StatementReader& reader, Node& node)
    {
        const std::string name = reader.name();
        reader.expect("=");
        do {
            const Property property{reader.where(), to_stored(reader, reader.value())};
            claim(reader, name, "table " + std::to_string(property.value.index()));
            node.properties.insert_or_assign({property.table(), name}, property);
        } while (!reader.at_end());
    }

    Property::Value to_stored(const StatementReader& reader, const Value& value) const
    {
        return std::visit(
            [&]<typename T>(const T& held) -> Property::Value {
                if constexpr (std::is_same_v<T, double>)
                    return rounded<std::int32_t>(reader, held);
                else if constexpr (std::is_same_v<T, Vector>)
                    return to_point(reader, held, zoom(reader));
                else if constexpr (std::is_same_v<T, FontSpec>)
                    return to_font(held, zoom(reader));
                else
                    return held;
            },
            value);
    }

    FontIndex to_font(const FontSpec& font, int zoom) const
    {
        return {index_adding(skin_.font_specs, std::to_string(font.size * zoom) + font.rest)};
    }

    static liba::Point to_point(const StatementReader& reader, Vector point, int zoom)
    {
        return {rounded<std::int16_t>(reader, point.x * zoom),
                rounded<std::int16_t>(reader, point.y * zoom)};
    }

    // Reads ": base, base", if it is there. Later definitions can build on one that has a name.
    Bodies read_bases(StatementReader& reader, const std::string& name = {})
    {
        Bodies bodies;
        for (bool more = reader.accept(":"); more; more = reader.accept(",")) {
            const std::string base = reader.name();
            if (!definitions_.contains(base))
                reader.fail("unknown name " + base);
            std::ranges::copy(definitions_.at(base), std::back_inserter(bodies));
        }
        bodies.push_back(&reader.take_body());

        if (!name.empty() && !definitions_.emplace(name, bodies).second)
            reader.fail("duplicate name " + name);
        return bodies;
    }

    void read_bodies(const Bodies& bodies, const Handler& handle)
    {
        for (const Block* const body : bodies)
            read_block(*body, handle);
    }

    void read_block(const Block& block, const Handler& handle)
    {
        claimed_.emplace_back();
        for (const Statement& statement : block) {
            StatementReader reader(statement, names_);
            handle(reader);
            reader.expect_end();
        }
        claimed_.pop_back();
    }

    // A block may change what its bases have said, but may not say anything twice itself.
    std::string claim(const StatementReader& reader, const std::string& name,
                      const std::string& sort = "value")
    {
        if (!claimed_.back().emplace(sort, name).second)
            reader.fail("duplicate name " + name);
        return name;
    }

    int zoom(const StatementReader& reader) const
    {
        const auto* const zoom = std::get_if<double>(&names_.at("zoom"));
        if (!zoom || *zoom < 1 || *zoom > max_zoom || *zoom != std::floor(*zoom))
            reader.fail("the zoom is 1, 2, 3 or 4");
        return static_cast<int>(*zoom);
    }

    std::string variant_name(const std::string& name) const
    {
        return layout_.empty() ? name : name + '.' + layout_;
    }

    Skin& skin_;
    std::string layout_;
    Names names_ = {{"zoom", 1.0}};
    std::map<std::string, Bodies> definitions_;
    std::vector<std::set<std::pair<std::string, std::string>>> claimed_;
};

std::vector<std::string> layouts_of(const Block& source)
{
    const Names no_names;
    std::vector<std::string> layouts;
    for (const Statement& statement : source) {
        StatementReader reader(statement, no_names);
        if (reader.accept("layout"))
            layouts.push_back(reader.name());
    }
    if (layouts.empty())
        layouts.emplace_back();
    return layouts;
}

} // namespace

Skin build_skin(const Block& source)
{
    Skin skin;
    for (const std::string& layout : layouts_of(source))
        Pass(skin, layout).run(source);
    return skin;
}

} // namespace skin_compiler
