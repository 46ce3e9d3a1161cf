/*
 * Answers property queries from the bytes of one skin. The constructor reads the skin, picks a
 * scale and loads every picture and font; if the skin or a picture fails, data_ stays empty and
 * queries end in a fatal report. A query first turns names into a node, through the form's best
 * variant and its tree of controls or through the tree of kinds, and then searches that node's
 * sorted table for the property. form_, control_ and kind_ remember the latest answers, so a run
 * of queries about one control walks the trees once.
 */
#include "skinner/skin/properties_impl.h"

#include "base/fatal_error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/path.h"
#include "base/text.h"
#include "base/zip_file.h"
#include "skinner/draw/image_cache.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/skin/skin_fit.h"

#include <tuple>
#include <utility>

namespace skinner {

using format::no_node;
using format::Table;

namespace {

// Empty, which no skin is, when the stream cannot be read whole.
std::vector<std::uint8_t> read_whole(liba::StreamReader& stream, std::u16string_view path,
                                     std::string_view failure)
{
    const int size = stream.size();
    std::vector<std::uint8_t> bytes(size);
    // A stream of size 0 also returns an empty result, but without the log line.
    if (size == 0 || stream.read(bytes.data(), size) == size)
        return bytes;

    os::get_log() << "Error: skin [" << path << "] " << failure << "\n";
    return {};
}

// The file is an archive that holds the skin, or else the skin itself.
std::vector<std::uint8_t> read_skin_bytes(std::u16string_view path)
{
    liba::ZipFile archive(path);
    // The first entry with the extension wins. When the archive yields no such entry, the path is
    // read as a plain skin file.
    for (auto name = archive.next_entry(); !name.empty(); name = archive.next_entry()) {
        if (os::is_same_path(os::extension_part(name), u"skin"))
            return read_whole(archive, path, "failed to load from archive");
    }
    os::File file(path, os::OpenMode::Read);
    return read_whole(file, path, "failed to load");
}

std::u16string braced(std::u16string_view name)
{
    return u'{' + std::u16string(name) + u'}';
}

} // namespace

PropertiesImpl::PropertiesImpl()
{
    log_node_sizes();
}

PropertiesImpl::PropertiesImpl(std::u16string_view skin_path, Point screen_size)
    : skin_path_(skin_path)
    , screen_size_(screen_size)
{
    log_node_sizes();
    work_area_size_ = work_area().size;

    data_ = SkinData::from_bytes(read_skin_bytes(skin_path_));
    if (!data_)
        return;

    // The scale has to be known before the pictures and fonts, which are both made for it.
    scale_ = choose_scale(data_->header(), screen_size);
    // A picture that fails invalidates the whole skin: with data_ reset, check_version() answers
    // false.
    if (load_pictures())
        load_fonts();
    else
        data_.reset();
}

void PropertiesImpl::log_node_sizes()
{
    constexpr std::pair<std::string_view, Table> entries[] = {
        {"IntegerNode", Table::Integers}, {"PointNode", Table::Points},
        {"ColorNode", Table::Colors},     {"StringNode", Table::Strings},
        {"PictureNode", Table::Pictures},
    };
    for (const auto& [name, table] : entries) {
        const format::Offset size = format::entry::size_in(table);
        os::get_log() << "sizeof(" << name << ")=" << size << "\n"
                      << name << "::Size=" << size << "\n";
    }
}

bool PropertiesImpl::load_pictures()
{
    for (const std::u16string& name : data_->header().picture_names) {
        // Pictures are kept in the header's order, because the entries in the skin refer to them
        // by index.
        pictures_.push_back(ImageCache::acquire(skin_path_, name, false, scale_));
        if (!pictures_.back().image()->is_valid()) {
            os::get_log() << "PropertiesImpl::PropertiesImpl picture failed to load "
                          << braced(name) << "\n";
            return false;
        }
    }
    return true;
}

void PropertiesImpl::load_fonts()
{
    // The order matters here too, since read_font() picks a font by its index.
    for (const std::u16string& spec : data_->header().font_specs)
        fonts_.emplace_back(scale_).assign_spec(spec);
}

bool PropertiesImpl::check_version(Name identity, Point screen_size) const
{
    // An empty identity accepts a skin made for any program; the screen still has to match.
    return data_ && (identity.empty() || identity == data_->header().identity) &&
           exact_scale(data_->header(), screen_size);
}

SkinNode PropertiesImpl::lookup(Name form, Name control)
{
    ++counters_.properties;
    if (!data_)
        report_no_skin();

    if (!form.empty()) {
        const SkinNode node = control_node(form, control);
        if (node == no_node)
            report_no_control(form, control);
        return node;
    }

    // With neither a form nor a control there is nothing to search. find_entry() finds nothing on
    // no_node, so the caller gets its fallback.
    if (control.empty())
        return no_node;
    const SkinNode kind = find_kind(control);
    if (kind == no_node)
        report_no_kind(control);
    return kind;
}

SkinNode PropertiesImpl::lookup_form(Name form)
{
    ++counters_.properties;
    return required_form(form);
}

std::optional<int> PropertiesImpl::read_int(SkinNode node, Name property)
{
    if (const auto entry = find_entry(node, Table::Integers, property))
        return data_->number<std::int32_t>(*entry + format::entry::integer);
    return std::nullopt;
}

std::optional<Point> PropertiesImpl::read_point(SkinNode node, Name property)
{
    // Coordinates are signed 16-bit numbers, and come back scaled: (-3, 10) at scale 2 gives (-6,
    // 20).
    if (const auto entry = find_entry(node, Table::Points, property))
        return data_->point<std::int16_t>(*entry + format::entry::point) * scale_;
    return std::nullopt;
}

std::optional<std::u16string> PropertiesImpl::read_string(SkinNode node, Name property)
{
    if (const auto entry = find_entry(node, Table::Strings, property))
        return data_->text_field(*entry + format::entry::text);
    return std::nullopt;
}

std::optional<Color> PropertiesImpl::read_color(SkinNode node, Name property)
{
    const auto entry = find_entry(node, Table::Colors, property);
    if (!entry)
        return std::nullopt;

    const auto channel = [&](format::Offset index) {
        return data_->number<std::uint8_t>(*entry + format::entry::color + index);
    };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

std::optional<Picture> PropertiesImpl::read_picture(SkinNode node, Name property)
{
    const auto entry = find_entry(node, Table::Pictures, property);
    if (!entry)
        return std::nullopt;

    // The corners lie one after another as pairs of unsigned 16-bit numbers, 4 bytes each, so
    // corner 2 starts 8 bytes after the first.
    const auto corner = [&](format::Offset index) {
        constexpr format::Offset corner_size = 2 * sizeof(std::uint16_t);
        const format::Offset at = *entry + format::entry::picture_corners + index * corner_size;
        return data_->point<std::uint16_t>(at) * scale_;
    };
    // The corners and the stretching are set on a copy, so several properties can cut the same
    // loaded picture differently.
    Picture picture = pictures_[data_->number<std::uint8_t>(*entry + format::entry::picture_index)];
    picture.set_outer_top_left(corner(0));
    picture.set_inner_top_left(corner(1));
    picture.set_inner_bottom_right(corner(2));
    picture.set_outer_bottom_right(corner(3));
    picture.set_stretch(data_->number<std::uint8_t>(*entry + format::entry::picture_stretch) != 0);
    return picture;
}

std::optional<Font> PropertiesImpl::read_font(SkinNode node, Name property)
{
    // The entry holds an index into fonts_, not the font's description.
    if (const auto entry = find_entry(node, Table::Fonts, property))
        return fonts_[data_->number<std::uint32_t>(*entry + format::entry::integer)];
    return std::nullopt;
}

int PropertiesImpl::auto_control_count(Name form)
{
    const SkinNode variant = required_form(form);
    return static_cast<int>(data_->auto_controls(variant).size());
}

AutoControl PropertiesImpl::auto_control(Name form, int index)
{
    const SkinNode variant = required_form(form);
    const SkinEntry entry = data_->auto_controls(variant)[index];
    // The entry is laid out like a string property: the id stands where the name would, and the
    // class name where the text would.
    return {data_->text_field(entry), data_->text_field(entry + format::entry::text)};
}

// Negative when the wanted name sorts first. The trees and tables are searched by this order,
// which is by code unit and minds case, so the skin has to be sorted the same way.
int PropertiesImpl::compare(Name wanted, Name name)
{
    ++counters_.comparisons;
    return wanted.compare(name);
}

SkinNode PropertiesImpl::find_node(SkinNode root, Name name)
{
    SkinNode node = root;
    while (node != no_node) {
        const int order = compare(name, data_->name(node));
        if (order == 0)
            break;
        // Smaller names lie to the left and larger ones to the right. Running off the tree leaves
        // no_node, which is the answer for a missing name.
        node = order < 0 ? data_->left(node) : data_->right(node);
    }
    return node;
}

std::optional<SkinEntry> PropertiesImpl::find_entry(SkinNode node, Table type, Name name)
{
    if (node == no_node)
        return std::nullopt;

    const SkinTable table = data_->table(node, type);
    // Binary search over the half-open range from low to high. With 5 entries it tries index 2; a
    // larger name leaves 3 to 5 and tries 4, and a smaller one then leaves 3 to 4 and tries 3. An
    // empty table ends at once.
    for (std::uint32_t low = 0, high = table.size(); low != high;) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = compare(name, data_->text_field(table[middle]));
        if (order == 0) {
            ++counters_.found_properties;
            return table[middle];
        }
        if (order > 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

SkinNode PropertiesImpl::find_kind(Name kind)
{
    if (!kind_.holds(kind))
        kind_ = {std::u16string(kind), find_node(data_->header().kind_root, kind)};
    return kind_.node;
}

SkinNode PropertiesImpl::find_form_variant(Name form)
{
    if (!form_.holds(form)) {
        // The remembered control belongs to the previous form's variant. Without this, asking for
        // a control of the same name on another form would return the old form's node.
        control_ = {};
        form_ = {std::u16string(form), form.empty() ? no_node : choose_form(form)};
    }
    return form_.node;
}

SkinNode PropertiesImpl::control_node(Name form, Name control)
{
    const SkinNode variant = find_form_variant(form);
    // Relies on find_form_variant() having just cleared control_ if the form changed, so a name
    // that still matches belongs to this variant.
    if (variant != no_node && !control_.holds(control))
        control_ = {std::u16string(control), find_node(data_->control_root(variant), control)};
    return control_.node;
}

SkinNode PropertiesImpl::required_form(Name form)
{
    if (!data_)
        report_no_skin();

    const SkinNode variant = find_form_variant(form);
    if (variant == no_node)
        report_no_form(form);
    return variant;
}

// The widest variant that fits wins, then the tallest, then the last in pre-order.
SkinNode PropertiesImpl::choose_form(Name form)
{
    form_choice_log_.clear();
    SkinNode chosen = no_node;
    Point best;
    // The whole tree is visited, because the variants of a form have different names and have to
    // be compared by size. The right child is pushed before the left, so the left is taken first.
    for (std::vector pending = {data_->header().form_root}; !pending.empty();) {
        const SkinNode node = pending.back();
        pending.pop_back();
        if (node == no_node)
            continue;

        const std::u16string name = data_->name(node);
        // A variant is any node whose name begins with the form's: for Main, both Main240 and
        // Main320 count.
        const bool is_variant = compare(form, Name(name).substr(0, form.size())) == 0;
        form_choice_log_ += (is_variant ? u'+' : u'-') + name;
        const std::optional<Point> size = is_variant ? size_if_usable(node) : std::nullopt;
        // Width decides before height: of 240x320, 320x240 and 240x400, the second wins. Equality
        // is accepted, so a later variant of the same size replaces an earlier one.
        if (size && std::tie(size->x, size->y) >= std::tie(best.x, best.y)) {
            chosen = node;
            best = *size;
        }
        form_choice_log_ += u'\n';

        pending.push_back(data_->right(node));
        pending.push_back(data_->left(node));
    }
    return chosen;
}

std::optional<Point> PropertiesImpl::size_if_usable(SkinNode variant)
{
    // The size comes scaled, so it compares directly with real pixels: 240x320 at scale 2 needs
    // 480x640. A variant without a size counts as 0x0, which fits and loses to larger ones.
    const Point size = read_point(variant, u"Size").value_or(Point{});
    const std::u16string devices = read_string(variant, u"Devices").value_or(u"");
    const bool is_fullscreen = read_int(variant, u"Fullscreen").value_or(0) != 0;

    form_choice_log_ += u" Size=" + liba::format_point(size) + u" Devices=" + devices;
    if (!good_for_device(devices))
        return std::nullopt;
    form_choice_log_ += u" good_for_device";

    // A fullscreen variant may cover the whole screen, while others have to fit the work area as
    // it was when the skin was loaded.
    const Point room = is_fullscreen ? screen_size_ : work_area_size_;
    if (size.x > room.x || size.y > room.y)
        return std::nullopt;
    return size;
}

void PropertiesImpl::report(Name place, const std::u16string& complaint) const
{
    // Callers count on this not returning: after a report they go straight on to use data_ or the
    // node.
    os::fatal_error(place, u"Skin file " + braced(skin_path_) + u' ' + complaint);
}

void PropertiesImpl::report_no_skin() const
{
    report(u"report_no_skin", u"was invalid, but no check_version performed");
}

void PropertiesImpl::report_no_kind(Name kind) const
{
    report(u"report_no_form", u"has no kind " + braced(kind));
}

void PropertiesImpl::report_no_control(Name form, Name control) const
{
    report(u"report_no_control", u"form " + braced(form) + u" has no control " + braced(control));
}

void PropertiesImpl::report_no_form(Name form) const
{
    // The log has a line for each node visited, with + for a variant of this form and - for
    // another. A + line that ends in good_for_device was turned down for its size.
    report(u"report_no_form", u"has no form " + braced(form) + u" for workarea_size=" +
                                  liba::format_point(work_area_size_) + u". list of all forms:\n" +
                                  form_choice_log_);
}

} // namespace skinner
