#include "skinner/skin/skin_data.h"

#include "base/text.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace skinner {

using format::Offset;
using format::Table;
using format::TextOffset;

namespace {

constexpr Offset unit_size = sizeof(char16_t);

} // namespace

// Visits every node once. It keeps its own list of what is left, because a tree may be as deep as
// the file is long. The entries of the tables are checked last, each only once however many tables
// take it in, because any number of nodes may share one long table or overlapping parts of it.
class SkinData::Checker {
public:
    explicit Checker(const SkinData& skin)
        : skin_(skin)
    {
    }

    bool is_sound()
    {
        add(skin_.header_.form_root, Role::Form);
        add(skin_.header_.kind_root, Role::Plain);
        while (!pending_.empty()) {
            const auto [node, role] = pending_.back();
            pending_.pop_back();
            if (!seen_.insert(node).second || !is_sound_node(node))
                return false;

            add(skin_.left(node), role);
            add(skin_.right(node), role);
            if (role == Role::Form) {
                if (!is_sound_form(node))
                    return false;
                add(skin_.control_root(node), Role::Plain);
            }
        }
        return entries_are_sound();
    }

private:
    enum class Role { Form, Plain };
    using TypedTable = std::pair<Table, SkinTable>;

    void add(SkinNode node, Role role)
    {
        if (node != format::no_node)
            pending_.emplace_back(node, role);
    }

    bool is_sound_node(SkinNode node)
    {
        return skin_.holds(node, format::node::size) &&
               skin_.holds_text(skin_.number<Offset>(node + format::node::name)) &&
               std::ranges::all_of(format::tables, [&](Table type) {
                   return is_sound_table(skin_.table(node, type), type);
               });
    }

    bool is_sound_form(SkinNode form)
    {
        if (!skin_.holds(form, format::node::auto_entries))
            return false;

        const std::uint64_t count = skin_.number<std::uint32_t>(form + format::node::auto_count);
        // An automatic control is two texts, as an entry of the strings is.
        return skin_.holds(form + format::node::auto_entries,
                           count * format::node::auto_entry_size) &&
               is_sound_table(skin_.auto_controls(form), Table::Strings);
    }

    // Checks where the table lies now, and keeps it so that its entries are checked later.
    bool is_sound_table(const SkinTable& table, Table type)
    {
        if (table.end < table.begin || !skin_.holds(table.end, 0) ||
            table[table.size()] != table.end)
            return false;
        tables_.push_back({type, table});
        return true;
    }

    // Tables whose entries lie in step with each other: of one type, one entry size, and starting
    // as far from each other as a whole number of entries.
    static auto step_of(const TypedTable& kept)
    {
        const auto& [type, table] = kept;
        return std::tuple(type, table.entry_size, table.begin % table.entry_size);
    }

    // Tables in step are taken in the order of their beginnings, and each goes on from where those
    // before it have been checked to.
    bool entries_are_sound()
    {
        std::ranges::sort(tables_, {}, [](const TypedTable& kept) {
            return std::tuple_cat(step_of(kept), std::tuple(kept.second.begin));
        });

        Offset checked_to = 0;
        for (auto kept = tables_.begin(); kept != tables_.end(); ++kept) {
            const auto& [type, table] = *kept;
            if (kept == tables_.begin() || step_of(*std::prev(kept)) != step_of(*kept))
                checked_to = table.begin;
            for (SkinEntry entry = std::max(checked_to, table.begin); entry < table.end;
                 entry += table.entry_size) {
                if (!is_text_field(entry) || !has_sound_value(entry, type))
                    return false;
            }
            checked_to = std::max(checked_to, table.end);
        }
        return true;
    }

    bool has_sound_value(SkinEntry entry, Table type) const
    {
        switch (type) {
        case Table::Strings:
            return is_text_field(entry + format::entry::text);
        case Table::Pictures:
            return skin_.number<std::uint8_t>(entry + format::entry::picture_index) <
                   skin_.header_.picture_names.size();
        case Table::Fonts:
            return skin_.number<std::uint32_t>(entry + format::entry::integer) <
                   skin_.header_.font_specs.size();
        default:
            return true;
        }
    }

    bool is_text_field(Offset field) const
    {
        return skin_.holds_text(skin_.number<TextOffset>(field));
    }

    const SkinData& skin_;
    std::vector<std::pair<SkinNode, Role>> pending_;
    std::unordered_set<SkinNode> seen_;
    std::vector<TypedTable> tables_;
};

SkinData::SkinData(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes))
{
    for (Offset offset = 0; holds(offset, unit_size); ++offset) {
        if (number<char16_t>(offset) == 0)
            last_terminators_[offset % unit_size] = offset;
    }
}

std::optional<SkinData> SkinData::from_bytes(std::vector<std::uint8_t> bytes)
{
    SkinData skin(std::move(bytes));
    if (!skin.read_header() || !Checker(skin).is_sound())
        return std::nullopt;
    return skin;
}

std::u16string SkinData::text_field(Offset field) const
{
    return text(number<TextOffset>(field));
}

std::u16string SkinData::name(SkinNode node) const
{
    return text(number<Offset>(node + format::node::name));
}

SkinTable SkinData::table(SkinNode node, Table table) const
{
    const Offset range = node + format::node::range_of(table);
    return {number<Offset>(range), number<Offset>(range + Offset{sizeof(Offset)}),
            format::entry::size_in(table)};
}

SkinNode SkinData::control_root(SkinNode form) const
{
    return number<SkinNode>(form + format::node::control_root);
}

SkinTable SkinData::auto_controls(SkinNode form) const
{
    const Offset begin = form + format::node::auto_entries;
    const auto count = number<std::uint32_t>(form + format::node::auto_count);
    return {begin, begin + count * format::node::auto_entry_size, format::node::auto_entry_size};
}

bool SkinData::read_header()
{
    namespace at = format::header;
    if (!holds(0, at::size) || units(0, format::magic.size()) != format::magic ||
        !liba::is_valid_fixed_string(units(at::identity, format::fixed_string_length)) ||
        !liba::is_valid_fixed_string(units(at::devices, format::fixed_string_length)))
        return false;

    header_.identity = text(at::identity);
    header_.devices = text(at::devices);
    header_.form_root = number<SkinNode>(at::form_root);
    header_.kind_root = number<SkinNode>(at::kind_root);
    for (Offset index = 0; index < at::design_size_count; ++index) {
        header_.design_sizes[index] =
            point<std::int32_t>(at::design_sizes + index * at::design_size_stride);
    }

    auto names = number<Offset>(at::name_list);
    return read_names(names, number<std::uint32_t>(at::picture_count), header_.picture_names) &&
           read_names(names, number<std::uint32_t>(at::font_count), header_.font_specs);
}

bool SkinData::read_names(Offset& offset, std::uint32_t count,
                          std::vector<std::u16string>& names) const
{
    while (names.size() < count && holds_text(offset)) {
        names.push_back(text(offset));
        offset += static_cast<Offset>(names.back().size() + 1) * unit_size;
    }
    return names.size() == count;
}

std::u16string SkinData::units(Offset offset, std::size_t count) const
{
    std::u16string result;
    for (; result.size() < count; offset += unit_size)
        result += number<char16_t>(offset);
    return result;
}

std::u16string SkinData::text(Offset offset) const
{
    std::u16string result;
    for (; const char16_t unit = number<char16_t>(offset); offset += unit_size)
        result += unit;
    return result;
}

bool SkinData::holds(Offset offset, std::uint64_t size) const
{
    return offset + size <= bytes_.size();
}

// A text ends when a zero unit follows it in step with its start.
bool SkinData::holds_text(Offset offset) const
{
    return last_terminators_[offset % unit_size] >= offset;
}

} // namespace skinner
