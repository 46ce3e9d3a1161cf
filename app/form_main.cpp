/*
 * Leads the user through four panels: choose a file, mark the start, mark the finish, then save or
 * assign the result. Selecting a file resets both marks, and a timer starts playing it a moment
 * later. A second timer follows the playback, moves the position bar and ends the marking when the
 * end is reached. The marks are in the position units of the file's reader, and playback, seeking
 * and conversion all use them. Menu commands, keys and several buttons meet in on_command().
 */
#include "app/form_main.h"

#include "app/commands.h"
#include "app/form_about.h"
#include "app/form_converting.h"
#include "app/form_report.h"
#include "app/form_save.h"
#include "app/main_menu.h"
#include "app/program_files.h"
#include "app/ring_tone_folder.h"
#include "app/ring_tone_name.h"
#include "app/settings.h"
#include "base/path.h"
#include "base/registry.h"
#include "base/shell.h"
#include "platform/unicode.h"
#include "platform/windowing/system.h"
#include "skinner/form/device_capabilities.h"

#include <algorithm>
#include <array>
#include <cstdint>

using skinner::Control;
using skinner::Direction;
using skinner::KeyCode;

namespace {

// The end mark is checked at this pace too, so a longer period lets playback run further past it.
constexpr double position_update_seconds = 0.01;

// Time for the user to get ready to mark the start.
constexpr double seconds_before_playing = 1.0;

// With a length of 6000 units, one jump moves by 300.
constexpr int jumps_per_file = 20;

// A cut must be longer than this many position units; where those are blocks, sample frames.
constexpr int minimum_cut = 1000;

constexpr std::u16string_view ring_tone_key = u"HKEY_CURRENT_USER\\ControlPanel\\Sounds\\RingTone0";

// A path that is too wide keeps its end, which says most about where it leads.
std::u16string shortened_from_left(std::u16string_view path, const skinner::Font& font, int width)
{
    // Drops whole code points from the left, so that a surrogate pair is never split: "abcdef"
    // becomes "...bcdef", then "...cdef". If nothing fits, the dots alone remain.
    std::u16string text(path);
    for (std::size_t cut = 0; cut < path.size() && font.text_extent(text).x >= width;) {
        platform::next_code_point(path, cut);
        text.assign(u"...").append(path.substr(cut));
    }
    return text;
}

} // namespace

FormMain::FormMain(skinner::Properties& properties)
    : Form(nullptr, properties, u"FormMain")
    , language_path_(properties.language_file())
{
    show_panel(panel_file_);
    files().refresh();
    load_language();
    position_timer_ = start_timer(position_update_seconds);
}

void FormMain::load_settings()
{
    const Settings settings = Settings::load();
    // The language comes first because the folder's caption may need a translation. The selected
    // path comes last: go_to_folder() makes a selection of its own, and select_path() can find a
    // row only in the folder already listed.
    language_path_ = settings.language_path;
    load_language();
    go_to_folder(settings.current_folder);
    files().select_path(settings.selected_path);
}

void FormMain::save_settings() const
{
    const ControlFiles& list = panel_file_.files;
    Settings{language_path_, list.current_folder(), list.current_path()}.save();
}

void FormMain::on_click(Control& sender, const skinner::ClickEvent& /*event*/)
{
    if (&sender == &panel_start_.start_button) {
        start_mark_ = playback_.audible_position();
        show_panel(panel_finish_);
    } else if (&sender == &panel_finish_.finish_button) {
        end_mark_ = playback_.audible_position();
        finish_marking();
    } else if (&sender == &panel_save_.play_box) {
        // The box already has its new state here. If playing fails, play_from() clears it again.
        if (panel_save_.play_box.is_checked())
            play_from(start_mark_);
        else
            stop_playing();
    } else if (&sender == &panel_save_.reedit_button) {
        // Starts over with the file that is current in the list, which discards both marks.
        on_command(commands::select);
    } else if (&sender == &panel_save_.save_button) {
        // The result is not needed, since make_ringtone() has reported a failure itself.
        make_ringtone(u"Ringtone_will_be_saved");
        show_panel(panel_save_);
    } else if (&sender == &panel_save_.assign_button) {
        on_command(commands::assign);
    } else if (&sender == &panel_save_.exit_button) {
        on_command(commands::exit);
    }
}

void FormMain::on_command(std::u16string_view name)
{
    if (name == commands::select) {
        select_current_item();
    } else if (name == commands::cancel) {
        stop_playing();
        show_panel(panel_file_);
    } else if (name == commands::start) {
        panel_start_.start_button.perform_click();
    } else if (name == commands::finish) {
        panel_finish_.finish_button.perform_click();
    } else if (name == commands::assign) {
        assign_ringtone();
    } else if (name == commands::pick_up) {
        // Row 0 is the way up except at the root, where it may be a folder or a file that must not
        // be opened by this command.
        if (!files().is_at_root())
            go_to_folder(files().item_at(0).path);
    } else if (name == commands::pick_folder) {
        go_to_folder(files().current_path());
    } else if (name == commands::help) {
        os::execute_file(u"%app_path%/" + properties().translate(u"Help_link"));
    } else if (name == commands::about) {
        show_about();
    } else if (name == commands::exit) {
        close();
    } else if (name.starts_with(commands::language_prefix)) {
        language_path_ = name.substr(commands::language_prefix.size());
        load_language();
        // Saved after loading, because load_language() may have replaced the path with the default
        // one.
        save_settings();
    } else if (name == skinner::screen_resolution_command) {
        properties().load_skin(properties().skin_path(), skinner::screen_size());
    }
}

void FormMain::on_seek(Control& sender, double fraction)
{
    // The fraction is of the whole file, but playback does not go back before the start mark: at a
    // length of 8000 with the mark at 3000, a fraction of 0.25 gives 2000 and is raised to 3000.
    if (&sender == &position_bar_ && playback_.is_open())
        playback_.seek(std::max(static_cast<int>(playback_.length() * fraction), start_mark_));
}

void FormMain::on_build_menu(skinner::MenuEntry& entry)
{
    if (entry.command == commands::menu)
        build_main_menu(entry, properties(), language_path_);
}

bool FormMain::on_key_down(KeyCode key)
{
    if (Form::on_key_down(key))
        return true;

    switch (key) {
    case KeyCode::Left:
        jump(Direction::Backward);
        return true;
    case KeyCode::Right:
        jump(Direction::Forward);
        return true;
    case KeyCode::Escape:
        on_command(commands::cancel);
        return true;
    default:
        return false;
    }
}

void FormMain::on_timer(int timer_id)
{
    if (timer_id == position_timer_ && playback_.is_open())
        follow_playback();
    // play_from() stops this timer, so it fires once for each chosen file. A file that cannot be
    // played leads back to the list.
    if (timer_id == start_playing_timer_ && !play_from(0))
        show_panel(panel_file_);
    Form::on_timer(timer_id);
}

void FormMain::refresh_skin()
{
    Form::refresh_skin();

    // The language and the room for the name may both have changed.
    show_folder_name();
}

void FormMain::show_panel(const skinner::ControlPanel& panel)
{
    // Panels are told apart by address, so the argument must be one of these four members. Another
    // panel would leave them all hidden.
    const std::array<skinner::ControlPanel*, 4> panels = {&panel_file_, &panel_start_,
                                                          &panel_finish_, &panel_save_};
    for (skinner::ControlPanel* each : panels)
        each->set_visible(each == &panel);
}

void FormMain::go_to_folder(std::u16string_view path)
{
    // Taken before set_folder() replaces it. Going up from "/a/b" to "/a" then selects the row of
    // "/a/b". On the way down no row matches, and the first is selected.
    const std::u16string came_from = os::strip_trailing_separator(files().current_folder());
    files().set_folder(os::strip_trailing_separator(path));
    files().select_path(came_from);
    show_folder_name();
}

void FormMain::show_folder_name()
{
    skinner::ControlFrame& frame = panel_file_.folder_name;
    if (files().is_at_root()) {
        frame.set_text(properties().translate(u"My_device"));
        return;
    }
    const int width = frame.size().x - frame.border_min().x - frame.border_max().x;
    frame.set_text(shortened_from_left(files().current_folder(), frame.get_font(u"Normal"), width));
}

void FormMain::select_current_item()
{
    stop_playing();
    // The select command reaches folders and the way up as well. Opening the path serves both, as
    // the way up holds the path of its parent.
    if (files().current_item().kind != ControlFiles::Kind::AudioFile) {
        go_to_folder(files().current_path());
        return;
    }

    // Until the user marks a start, is_selection_valid() refuses the selection, so a file that
    // plays to its end unmarked leads back to the list.
    start_mark_ = no_mark;
    song_ = audio::choose_file(files().current_path());
    // This chain shows that the file can be read and supplies its measures. It is gone after this
    // block, and the conversion opens song_ anew.
    if (const auto chain = audio::create_play_chain(song_)) {
        // The end of the file stands in for a finish that the user never marks.
        end_mark_ = chain->file_reader().length();
        frames_per_block_ = chain->file_reader().frames_per_block();
        show_panel(panel_start_);
        start_playing_timer_ = start_timer(seconds_before_playing);
    }
}

bool FormMain::play_from(int position)
{
    // A start still pending would otherwise restart the file from 0 after this call.
    stop_timer(start_playing_timer_);
    const bool is_playing = playback_.play(song_, position);
    panel_save_.play_box.set_checked(is_playing);
    position_bar_.set_position(0);
    return is_playing;
}

void FormMain::stop_playing()
{
    // Without this, a file cancelled during the wait before playing would start to play behind the
    // list.
    stop_timer(start_playing_timer_);
    playback_.stop();
    panel_save_.play_box.set_checked(false);
    position_bar_.set_position(0);
}

void FormMain::follow_playback()
{
    // Listening involves no key presses, so the device could otherwise suspend itself in the
    // middle of the file.
    SystemIdleTimerReset();

    const int position = playback_.audible_position();
    // This ends a preview from the save panel as well. The marks are still valid then, so that
    // panel stays.
    if (playback_.has_run_out() || position >= end_mark_)
        finish_marking();
    else
        position_bar_.set_position_in_range(0, playback_.length(), position);
}

void FormMain::jump(Direction direction)
{
    if (!playback_.is_open())
        return;

    const int position = playback_.audible_position();
    const int step = playback_.length() / jumps_per_file;
    // Forward, the step is cut to what is left: at 980 of 1000 a step of 50 becomes 20. Backward,
    // it stops at the start mark or at 0, whichever is later.
    if (direction == Direction::Forward)
        playback_.seek(position + std::min(step, playback_.length() - position));
    else
        playback_.seek(std::max({position - step, start_mark_, 0}));
}

bool FormMain::is_selection_valid() const
{
    // The product is taken in 64 bits because a long stretch times the block size may not fit an
    // int. With 400 frames in a block, three blocks give 1200 and pass, while two give 800 and
    // fail. A finish before the start gives a negative number and fails too.
    return start_mark_ != no_mark &&
           std::int64_t{end_mark_ - start_mark_} * frames_per_block_ > minimum_cut;
}

void FormMain::finish_marking()
{
    if (is_selection_valid())
        show_panel(panel_save_);
    else
        show_panel(panel_file_);
    stop_playing();
}

std::optional<std::u16string> FormMain::make_ringtone(std::u16string_view question_key)
{
    stop_playing();
    const std::u16string folder = ring_tone_folder();
    // The folder has to be there before a name is proposed for it and before the free space is
    // measured on it.
    os::create_directories(folder);

    const std::u16string question = properties().translate(question_key) + u' ' + folder;
    const std::u16string proposal = propose_ring_tone_name(folder, song_.path);
    const std::u16string name = FormSave(*this, properties(), question, proposal).execute();
    // An empty name means that no name was given, so this ends without a failure report.
    if (name.empty())
        return std::nullopt;

    using Outcome = FormConverting::Outcome;
    const std::u16string target = folder + u'/' + ring_tone_file_name(name);
    // Failed is the starting value so that an unsuitable name or a lack of room is reported like a
    // conversion that went wrong. A cancelled one stays silent.
    Outcome outcome = Outcome::Failed;
    if (is_ring_tone_name(name)) {
        FormConverting converting(*this, properties(), song_, target, start_mark_, end_mark_);
        if (converting.has_room())
            outcome = converting.execute();
    }

    if (outcome == Outcome::Made)
        return target;
    if (outcome == Outcome::Failed)
        report_failure();
    return std::nullopt;
}

void FormMain::assign_ringtone()
{
    if (const auto path = make_ringtone(u"Ringtone_will_be_assigned")) {
        // Success ends the program. After a failure or a cancel the save panel returns with the
        // marks intact, for another try.
        if (os::registry_write_string(ring_tone_key, u"Sound", *path)) {
            close();
            return;
        }
        // The ring tone stays, so the user learns what it is called rather than make another.
        report(properties().translate(u"Ringtone_saved_not_assigned") + u'\n' +
               os::file_name_part(*path));
    }
    show_panel(panel_save_);
}

void FormMain::report_failure()
{
    report(properties().translate(u"Can't_make_ringtone"));
}

void FormMain::report(std::u16string_view message)
{
    FormReport(*this, properties(), message).do_modal();
}

void FormMain::load_language()
{
    if (properties().set_language(language_path_))
        return;
    // The member itself is replaced, so that the menu and the saved settings name the default
    // instead of the file that failed to load.
    language_path_ = default_language_path;
    properties().set_language(language_path_);
}

void FormMain::load_dialogs_skin(skinner::Properties& properties) const
{
    properties.load_skin_and_language(dialogs_skin_path, language_path_, skinner::screen_size());
}

void FormMain::show_about()
{
    // The dialog keeps references to these properties, so they must outlive it. do_modal() returns
    // before they go. Having its own set leaves the main form's skin untouched.
    skinner::Properties dialogs_skin;
    load_dialogs_skin(dialogs_skin);
    dialogs::FormAbout(*this, dialogs_skin, u"About", u"Norvel Peltora v1.15").do_modal();
}
