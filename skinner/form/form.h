#pragma once

#include "platform/windowing/window.h"
#include "skinner/form/container.h"
#include "skinner/menu/menu_manager.h"
#include "skinner/skin/properties.h"

#include <memory>
#include <string_view>
#include <vector>

namespace skinner {

class FormImpl;

// The command that a form gets when the screen or its work area has changed.
inline constexpr std::u16string_view screen_resolution_command = u"#ScreenResolution#";

// Where a skin wants a form's window, along one axis. With any other value the window stays where
// it is, and grows if it is too small.
enum class StartPosition : int {
    AsInSkin = 0,
    CenterOfWorkArea = 1,
    CenterOfOwner = 2,
    FillWorkArea = 3,
    NearEdge = 4,
    FarEdge = 5,
    NotPlaced = 6, // on either axis, the window is left alone
};

// A container with a window of its own. A form is shown when it is made, runs modally until it is
// closed, and is then destroyed. There must be an os::Application for as long as it lives.
class Form : public Container, private Properties::Observer {
public:
    Form(Form* owner, Properties& properties, std::u16string_view form_name,
         Listener* listener = nullptr);
    ~Form() override;

    // The live forms, oldest first.
    static const std::vector<Form*>& forms();

    // The form whose loop is the innermost, if any.
    static Form* modal_form();

    // `form`, which may be null, owns the box.
    static void message_box(const Form* form, std::u16string_view caption,
                            std::u16string_view text);

    Form* owner() const { return owner_; }
    HWND window() const;
    const Font& default_font() const { return default_font_; }
    const Picture& background() const { return background_; }

    // Returns when this form is closed. While a form with an owner runs, the others are disabled.
    void do_modal();

    // Hides the form and ends its loop, if can_close() agrees. A closed form stays closed.
    void close();
    virtual bool can_close() { return true; }

    // The ids are never used again. on_timer() is called with the id once in every period.
    int start_timer(double seconds);
    void stop_timer(int timer_id);

    void refresh_skin() override;

    // Moves the window to where the skin wants it.
    virtual void place_window();
    Point window_position() const;
    void move_window(Point position, Point size);

    void invalidate(Point origin, Point size);
    void invalidate_all();
    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size);

    // Raises or lowers a Pocket PC's input panel.
    void set_sip_visible(bool visible);

    // The program has been started again. The default comes to the front.
    virtual void on_command_line(std::u16string_view command_line);

    // Tells the user, and closes this form and its owners.
    virtual void on_picture_failed_to_load(const Picture& picture);

    // Only a form with a main menu control has a menu bar.
    MenuManager& menu() { return menu_; }
    bool has_menu_main() const { return menu_main_ != nullptr; }
    void register_menu_main(Control& control);
    void unregister_menu_main(Control& control);

    // Has the menu bar rebuilt after the next message.
    void refresh_menu();

private:
    void read_properties();
    void run_modal_loop();

    Form* owner_;
    Font default_font_;
    Picture background_;
    MenuManager menu_;
    Control* menu_main_ = nullptr;
    bool modal_running_ = false;
    int start_position_ = 0;
    StartPosition start_position_x_ = StartPosition::AsInSkin;
    StartPosition start_position_y_ = StartPosition::AsInSkin;
    std::unique_ptr<FormImpl> impl_;
};

} // namespace skinner
