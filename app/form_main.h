#pragma once

#include "app/panels.h"
#include "app/playback.h"
#include "skinner/controls/control_progress.h"
#include "skinner/form/form.h"
#include "skinner/menu/control_menu_main.h"

#include <optional>
#include <string>
#include <string_view>

// The main window. The panel that it shows is its state: the user chooses a file, marks the start
// and the end while the file plays, and has the cut made into a ring tone.
class FormMain final : public skinner::Form {
public:
    explicit FormMain(skinner::Properties& properties);

    void load_settings();
    void save_settings() const;

    void on_click(skinner::Control& sender, const skinner::ClickEvent& event) override;
    void on_command(std::u16string_view name) override;
    void on_seek(skinner::Control& sender, double fraction) override;
    void on_build_menu(skinner::MenuEntry& entry) override;
    bool on_key_down(skinner::KeyCode key) override;
    void on_timer(int timer_id) override;
    void refresh_skin() override;

private:
    static constexpr int no_mark = -1;

    ControlFiles& files() { return panel_file_.files; }
    void show_panel(const skinner::ControlPanel& panel);

    void go_to_folder(std::u16string_view path);
    void show_folder_name();
    void select_current_item();

    bool play_from(int position);
    void stop_playing();
    void follow_playback();
    void jump(skinner::Direction direction);
    bool is_selection_valid() const;
    void finish_marking();

    // The path of the new ring tone; nothing when none was made.
    std::optional<std::u16string> make_ringtone(std::u16string_view question_key);
    void assign_ringtone();
    void report_failure();
    void report(std::u16string_view message);

    void load_language();
    void load_dialogs_skin(skinner::Properties& properties) const;
    void show_about();

    skinner::ControlMenuMain menu_main_{*this, u"MenuMain"};
    PanelFile panel_file_{*this, u"panelFile"};
    PanelStart panel_start_{*this, u"panelStart"};
    PanelFinish panel_finish_{*this, u"panelFinish"};
    PanelSave panel_save_{*this, u"panelSave"};
    skinner::ControlProgress position_bar_{*this, u"pbPosition"};

    int position_timer_ = 0;
    int start_playing_timer_ = 0;
    std::u16string language_path_;

    // What is played and cut: the file that was at the selected name when it was chosen, and no
    // other that is put there meanwhile.
    audio::ChosenFile song_;

    // In the units of the song's reader.
    int start_mark_ = no_mark;
    int end_mark_ = 0;
    int frames_per_block_ = 1;

    Playback playback_;
};
