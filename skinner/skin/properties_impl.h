#pragma once

#include "base/nocopy.h"
#include "skinner/skin/properties.h"
#include "skinner/skin/skin_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skinner {

// One loaded skin with its pictures and fonts, and the searches that answer queries about it.
class PropertiesImpl : liba::Nocopy {
public:
    using Name = std::u16string_view;

    // How much searching has been done.
    struct Counters {
        int comparisons = 0;
        int properties = 0;
        int found_properties = 0;
    };

    PropertiesImpl();

    // A skin that cannot be read, is malformed or lacks a picture leaves the object invalid.
    PropertiesImpl(std::u16string_view skin_path, Point screen_size);

    bool is_valid() const { return data_.has_value(); }
    bool check_version(Name identity, Point screen_size) const;
    const std::u16string& skin_path() const { return skin_path_; }
    int scale() const { return scale_; }
    Counters& counters() { return counters_; }

    // For a skin that is valid.
    const SkinData& data() const { return *data_; }

    // What the skin lacks is fatal. Only two empty names give no node, which has no properties.
    SkinNode lookup(Name form, Name control);
    SkinNode lookup_form(Name form);

    // Points and pictures come scaled; texts are not translated.
    std::optional<int> read_int(SkinNode node, Name property);
    std::optional<Point> read_point(SkinNode node, Name property);
    std::optional<std::u16string> read_string(SkinNode node, Name property);
    std::optional<Color> read_color(SkinNode node, Name property);
    std::optional<Picture> read_picture(SkinNode node, Name property);
    std::optional<Font> read_font(SkinNode node, Name property);

    int auto_control_count(Name form);
    AutoControl auto_control(Name form, int index);

private:
    // The last search of its sort. A control asks for a dozen properties in a row.
    struct CachedNode {
        std::u16string name;
        SkinNode node = format::no_node;

        bool holds(Name wanted) const { return node != format::no_node && name == wanted; }
    };

    static void log_node_sizes();
    bool load_pictures();
    void load_fonts();

    int compare(Name wanted, Name name);
    SkinNode find_node(SkinNode root, Name name);
    std::optional<SkinEntry> find_entry(SkinNode node, format::Table type, Name name);
    SkinNode find_kind(Name kind);
    SkinNode find_form_variant(Name form);
    SkinNode control_node(Name form, Name control);
    SkinNode required_form(Name form);
    SkinNode choose_form(Name form);
    std::optional<Point> size_if_usable(SkinNode variant);

    [[noreturn]] void report(Name place, const std::u16string& complaint) const;
    [[noreturn]] void report_no_skin() const;
    [[noreturn]] void report_no_kind(Name kind) const;
    [[noreturn]] void report_no_control(Name form, Name control) const;
    [[noreturn]] void report_no_form(Name form) const;

    std::u16string skin_path_;
    Point screen_size_;
    Point work_area_size_;
    std::optional<SkinData> data_;
    int scale_ = 1;
    std::vector<Picture> pictures_;
    std::vector<Font> fonts_;

    Counters counters_;
    CachedNode form_;
    CachedNode control_;
    CachedNode kind_;
    std::u16string form_choice_log_;
};

} // namespace skinner
