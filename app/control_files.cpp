/*
 * Lists one folder as grid rows and turns clicks and keys on them into commands. A new folder
 * refills items_ through the finder's callbacks, sorts it, tells the grid and then selects a row.
 * The index into items_ is the grid's row number, which painting, selection and activation share.
 * Activating a row changes nothing here: the receiver of the command reads the current item and
 * calls set_folder().
 */
#include "app/control_files.h"

#include "app/commands.h"
#include "base/path.h"
#include "skinner/draw/text.h"

#include <algorithm>
#include <tuple>

using skinner::KeyCode;
using skinner::Point;

namespace {

constexpr int icon_column = 0;
constexpr int indent_column = 1;
constexpr int name_column = 2;

} // namespace

bool is_supported_audio_file(std::u16string_view path)
{
    // Lower case first, so that "SONG.MP3" is accepted like "song.mp3".
    const std::u16string extension = os::to_lower(os::extension_part(path));
    return extension == u"mp3" || extension == u"wav" || extension == u"ogg" || extension == u"mpc";
}

ControlFiles::ControlFiles(skinner::Container& container, std::u16string_view id)
    : ControlGrid(container, id)
{
    read_skin_properties();
    refresh();
}

void ControlFiles::set_folder(std::u16string_view path)
{
    current_folder_ = os::FileInfo(path).exists() ? path : u"/";
    read_folder();
}

bool ControlFiles::is_at_root() const
{
    // The root "/" has nothing left once its trailing separator is gone.
    return os::strip_trailing_separator(current_folder_).empty();
}

void ControlFiles::select_path(std::u16string_view path)
{
    // Searches from the end and stops at row 0 without comparing it, which makes the first row the
    // fallback. An empty list starts at -1 and skips the loop.
    int row = row_count() - 1;
    while (row > 0 && items_[row].path != path)
        --row;
    select_row(row);
    show_selected_row();
}

const ControlFiles::Item& ControlFiles::item_at(int row) const
{
    // Static, because callers such as current_path() pass on a reference to it after this call has
    // returned.
    static const Item no_item;
    return row >= 0 && row < row_count() ? items_[row] : no_item;
}

void ControlFiles::on_item_click(Control& /*sender*/, const skinner::GridCellEvent& event)
{
    activate_item(event.row);
}

bool ControlFiles::on_key_down(KeyCode key)
{
    if (ControlGrid::on_key_down(key))
        return true;

    if (key == KeyCode::Enter) {
        activate_item(selected_row());
        return true;
    }
    // At the root there is no way up, so Escape is reported as not handled and stays free for
    // another use.
    if (key == KeyCode::Escape && !is_at_root()) {
        on_command(commands::pick_up);
        return true;
    }
    return false;
}

void ControlFiles::refresh_skin()
{
    ControlGrid::refresh_skin();
    read_skin_properties();
    refresh();
}

void ControlFiles::set_rect(Point position, Point size)
{
    ControlGrid::set_rect(position, size);

    // On a screen of another shape the scrolling that showed the selected row may hide it.
    show_selected_row();
}

int ControlFiles::column_width(int column) const
{
    if (column == icon_column)
        return icon_width_;
    if (column == indent_column)
        return indent_width_;
    return ControlGrid::column_width(column);
}

void ControlFiles::paint_item(int column, int row, skinner::Canvas& canvas, Point position,
                              Point size, bool selected, bool highlighted)
{
    const skinner::Look& look = state_look(selected, highlighted);
    look.picture.draw(canvas, position, size);

    if (column == icon_column) {
        const skinner::Picture icon = icon_of(item_at(row).kind);
        // Centred in the cell: an icon 16 wide in a cell 24 wide starts 4 from the left.
        icon.draw(canvas, position + (size - icon.size()) / 2, icon.size());
    } else if (column == name_column) {
        draw_text_ellipsis(look.font, canvas, look.color, item_at(row).name, position, size,
                           skinner::HAlignment::Left, skinner::VAlignment::Center);
    }
}

bool ControlFiles::on_file(const std::u16string& path)
{
    if (is_supported_audio_file(path))
        add_item(path, Kind::AudioFile);
    return true;
}

bool ControlFiles::on_folder(const std::u16string& path)
{
    add_item(path, Kind::Folder);
    return true;
}

void ControlFiles::read_skin_properties()
{
    icon_width_ = get_scaled_int(u"IconWidth", icon_width_);
    indent_width_ = get_scaled_int(u"IndentWidth", indent_width_);
    up_icon_ = get_picture(u"IconUp", up_icon_);
    folder_icon_ = get_picture(u"IconFolder", folder_icon_);
    audio_file_icon_ = get_picture(u"IconAudioFile", audio_file_icon_);
}

void ControlFiles::read_folder()
{
    // This has to be a copy: current_path() refers into items_, which is cleared next.
    const std::u16string previous = current_path();

    items_.clear();
    if (!is_at_root())
        add_item(os::parent_folder(current_folder_), Kind::Up);
    os::find_files(*this, current_folder_, u"*", u"*");
    // The kind decides first, in the order of the enum, so a folder "b" comes before a file
    // "a.mp3". It also keeps the way up in row 0, where the handler of the pick_up command looks
    // for it.
    std::ranges::sort(items_, {},
                      [](const Item& item) { return std::tie(item.kind, item.sort_key); });

    // The grid must know the new number of rows before it can scroll to one of them.
    refresh();
    select_path(previous);
}

void ControlFiles::add_item(std::u16string_view path, Kind kind)
{
    const std::u16string name = kind == Kind::Up ? u"..." : os::file_name_part(path);
    // Paths are kept without a trailing separator because select_path() compares them exactly.
    items_.push_back({os::strip_trailing_separator(path), name, kind, os::normalize_path(name)});
}

void ControlFiles::show_selected_row()
{
    // The row after it shows too, where there is room.
    ensure_row_visible(selected_row() + 1);
    // Comes second so that the selected row wins when there is no room for both.
    ensure_row_visible(selected_row());
    invalidate();
}

void ControlFiles::activate_item(int row)
{
    // A row outside the list yields the empty item, whose kind is None, so nothing is raised for
    // it.
    switch (item_at(row).kind) {
    case Kind::Up:
        return on_command(commands::pick_up);
    case Kind::Folder:
        return on_command(commands::pick_folder);
    case Kind::AudioFile:
        return on_command(commands::select);
    case Kind::None:
        return;
    }
}

skinner::Picture ControlFiles::icon_of(Kind kind) const
{
    switch (kind) {
    case Kind::Up:
        return up_icon_;
    case Kind::Folder:
        return folder_icon_;
    case Kind::AudioFile:
        return audio_file_icon_;
    case Kind::None:
        break;
    }
    return {};
}
