/*
 * Passes control events up a chain of listeners. Each default handler hands its arguments
 * unchanged to next_listener(), so an event climbs until an override takes it, and is dropped
 * where the chain ends in null. The next listener is looked up anew for each event, so a change in
 * the chain takes effect at once.
 */
#include "skinner/form/listener.h"

namespace skinner {

// An override that wants only some of the clicks can call this version to let the others climb on.
// The sender remains the control that was passed in, however far up the event is handled.
void Listener::on_click(Control& sender, const ClickEvent& event)
{
    // Forwarding is the last step, and no member is used after it, because a handler may destroy
    // this listener.
    if (Listener* next = next_listener())
        next->on_click(sender, event);
}

void Listener::on_item_click(Control& sender, const GridCellEvent& event)
{
    if (Listener* next = next_listener())
        next->on_item_click(sender, event);
}

void Listener::on_item_context(Control& sender, const GridCellEvent& event)
{
    if (Listener* next = next_listener())
        next->on_item_context(sender, event);
}

void Listener::on_item_edited(Control& sender, const GridEditEvent& event)
{
    // Uncommitted edits are forwarded like committed ones, so a handler has to look at
    // event.committed itself.
    if (Listener* next = next_listener())
        next->on_item_edited(sender, event);
}

void Listener::on_scroll_changed(Control& sender)
{
    if (Listener* next = next_listener())
        next->on_scroll_changed(sender);
}

// There is no sender, so a handler tells commands apart by name alone. The view is forwarded
// without copying the text; a handler that keeps the name must make its own copy.
void Listener::on_command(std::u16string_view name)
{
    if (Listener* next = next_listener())
        next->on_command(name);
}

void Listener::on_seek(Control& sender, double fraction)
{
    if (Listener* next = next_listener())
        next->on_seek(sender, fraction);
}

void Listener::on_value_changed(Control& sender)
{
    if (Listener* next = next_listener())
        next->on_value_changed(sender);
}

void Listener::on_text_changed(Control& sender)
{
    if (Listener* next = next_listener())
        next->on_text_changed(sender);
}

void Listener::on_header_click(Control& sender, const GridHeaderEvent& event)
{
    if (Listener* next = next_listener())
        next->on_header_click(sender, event);
}

void Listener::on_header_context(Control& sender, const GridHeaderEvent& event)
{
    if (Listener* next = next_listener())
        next->on_header_context(sender, event);
}

void Listener::on_selection_changed(Control& sender)
{
    if (Listener* next = next_listener())
        next->on_selection_changed(sender);
}

void Listener::on_highlight_changed(Control& sender)
{
    if (Listener* next = next_listener())
        next->on_highlight_changed(sender);
}

void Listener::on_focus_request()
{
    if (Listener* next = next_listener())
        next->on_focus_request();
}

// The entry travels by reference, so children that a handler adds end up in the caller's entry.
// When nobody handles the event, the entry comes back unchanged.
void Listener::on_build_menu(MenuEntry& entry)
{
    if (Listener* next = next_listener())
        next->on_build_menu(entry);
}

} // namespace skinner
