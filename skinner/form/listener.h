#pragma once

#include "skinner/draw/geometry.h"
#include "skinner/form/weak_ref.h"

#include <string_view>

namespace skinner {

class Control;
struct MenuEntry;

// The points of these records are in the window's coordinates unless they are named otherwise.

struct ClickEvent {
    bool double_tap = false;

    // Where the pen was lifted, or the control's centre when no pen clicked it.
    Point point;
};

struct GridCellEvent {
    int column = 0;
    int row = 0;
    Point point_in_cell;
    Point point;
    bool double_tap = false;
};

struct GridHeaderEvent {
    int column = 0;
    Point point_in_cell;
    Point point;
    bool double_tap = false;
};

struct GridEditEvent {
    int column = 0;
    int row = 0;
    bool committed = false;
};

// Receives the events of controls. A control raises an event by calling the operation on itself,
// and whoever does not override it passes it up: from a control to its container, and from a
// container to its listener.
//
// A skin refresh destroys the skin's automatic controls, so a handler that causes one, or that runs
// a dialog, must not use such a sender afterwards.
class Listener : public Weakable {
public:
    virtual ~Listener() = default;

    virtual void on_click(Control& sender, const ClickEvent& event);
    virtual void on_item_click(Control& sender, const GridCellEvent& event);
    virtual void on_item_context(Control& sender, const GridCellEvent& event);
    virtual void on_item_edited(Control& sender, const GridEditEvent& event);
    virtual void on_scroll_changed(Control& sender);

    // Whoever sends a command keeps its text alive until the handler returns.
    virtual void on_command(std::u16string_view name);

    // The fraction is from 0 to 1.
    virtual void on_seek(Control& sender, double fraction);
    virtual void on_value_changed(Control& sender);
    virtual void on_text_changed(Control& sender);
    virtual void on_header_click(Control& sender, const GridHeaderEvent& event);
    virtual void on_header_context(Control& sender, const GridHeaderEvent& event);
    virtual void on_selection_changed(Control& sender);
    virtual void on_highlight_changed(Control& sender);

    // A control inside has asked for the focus.
    virtual void on_focus_request();

    // Asks for the children of a sub-menu that is about to be shown.
    virtual void on_build_menu(MenuEntry& entry);

protected:
    // Who gets the events that this listener does not take; null for nobody.
    virtual Listener* next_listener() const { return nullptr; }
};

} // namespace skinner
