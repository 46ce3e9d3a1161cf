#pragma once

#include "base/file_system.h"
#include "skinner/controls/control_grid.h"
#include "skinner/controls/grid_selection_strategy_single_row.h"

#include <string>
#include <string_view>
#include <vector>

// By the extension alone: the contents are not looked at until the file is chosen.
bool is_supported_audio_file(std::u16string_view path);

// The file browser: one folder's way up, its folders and its audio files. Choosing a row raises a
// command, and whoever takes that changes the folder.
class ControlFiles final : public skinner::ControlGrid,
                           public skinner::GridSelectionStrategySingleRow,
                           private os::Finder {
public:
    // In the order in which they are listed.
    enum class Kind { None, Up, Folder, AudioFile };

    struct Item {
        std::u16string path;
        std::u16string name;
        Kind kind = Kind::None;
        std::u16string sort_key;
    };

    ControlFiles(skinner::Container& container, std::u16string_view id);

    // A folder that does not exist gives the root.
    void set_folder(std::u16string_view path);
    const std::u16string& current_folder() const { return current_folder_; }
    bool is_at_root() const;

    // Selects the first row when none has exactly this path.
    void select_path(std::u16string_view path);

    // An empty item stands for a row outside the list.
    const Item& item_at(int row) const;
    const Item& current_item() const { return item_at(selected_row()); }
    const std::u16string& current_path() const { return current_item().path; }

    int row_count() const override { return static_cast<int>(items_.size()); }
    int column_count() const override { return 3; }

    void on_item_click(Control& sender, const skinner::GridCellEvent& event) override;
    bool on_key_down(skinner::KeyCode key) override;
    void refresh_skin() override;
    void set_rect(skinner::Point position, skinner::Point size) override;

private:
    int column_width(int column) const override;
    void paint_item(int column, int row, skinner::Canvas& canvas, skinner::Point position,
                    skinner::Point size, bool selected, bool highlighted) override;

    bool on_file(const std::u16string& path) override;
    bool on_folder(const std::u16string& path) override;

    void read_skin_properties();
    void read_folder();
    void add_item(std::u16string_view path, Kind kind);
    void show_selected_row();
    void activate_item(int row);
    skinner::Picture icon_of(Kind kind) const;

    std::u16string current_folder_;
    std::vector<Item> items_;
    int icon_width_ = 1;
    int indent_width_ = 0;
    skinner::Picture up_icon_;
    skinner::Picture folder_icon_;
    skinner::Picture audio_file_icon_;
};
