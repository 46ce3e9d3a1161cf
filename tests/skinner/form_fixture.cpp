/*
 * Implements the form that records its events and the fixture that shows it on a test device. The
 * event methods first store their details, then pass a line to note(), which records it and runs
 * the handler. The fixture writes skin and language sources to fixed paths on the device and lets
 * Properties load them from there. Its destructor ends the program before it releases the
 * controls.
 */
#include "tests/skinner/form_fixture.h"

#include "base/file.h"
#include "platform/unicode.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/form/message_pump.h"
#include "tests/support/skin_fixture.h"

namespace skinner {
namespace {

constexpr std::u16string_view skin_path = u"\\test.skin";
constexpr std::u16string_view language_path = u"\\test.lng";

// Lets the constructor write the skin in its initialiser list, just before Properties loads it.
// The path returned is a constant, so the view stays valid.
std::u16string_view installed(std::string_view skin_source)
{
    test::install_skin(skin_path, skin_source);
    return skin_path;
}

std::string cell_name(const GridCellEvent& event)
{
    return std::to_string(event.column) + "," + std::to_string(event.row);
}

} // namespace

void RecordingForm::note(const std::string& what, std::u16string_view name,
                         const std::string& detail)
{
    const std::string event =
        what + " " + platform::to_utf8(name) + (detail.empty() ? "" : " " + detail);
    // Recorded before the handler runs, so a handler can already take it. The handler gets the
    // local string, which survives even if the form does not.
    events_.push_back(event);

    // A copy, because the handler may replace itself or destroy the form.
    if (const auto current = handler)
        current(event);
}

void RecordingForm::on_click(Control& sender, const ClickEvent& event)
{
    // Stored before note(), so that the handler sees the details of the event it is told about.
    click = event;
    note("click", sender.id());
}

void RecordingForm::on_item_click(Control& sender, const GridCellEvent& event)
{
    cell = event;
    note("item_click", sender.id(), cell_name(event));
}

void RecordingForm::on_item_context(Control& sender, const GridCellEvent& event)
{
    cell = event;
    note("item_context", sender.id(), cell_name(event));
}

void RecordingForm::on_scroll_changed(Control& sender)
{
    note("scroll_changed", sender.id());
}

void RecordingForm::on_command(std::u16string_view name)
{
    // Dialogs share the Properties of their owner, so only the form without an owner reloads, once
    // for a turn. The handler runs after that, on the new layout.
    if (name == screen_resolution_command && !owner())
        properties().load_skin(properties().skin_path(), screen_size());
    note("command", name);
}

void RecordingForm::on_seek(Control& sender, double fraction)
{
    seek_fraction = fraction;
    note("seek", sender.id());
}

void RecordingForm::on_value_changed(Control& sender)
{
    note("value_changed", sender.id());
}

void RecordingForm::on_text_changed(Control& sender)
{
    note("text_changed", sender.id());
}

void RecordingForm::on_header_click(Control& sender, const GridHeaderEvent& event)
{
    header = event;
    note("header_click", sender.id(), std::to_string(event.column));
}

void RecordingForm::on_header_context(Control& sender, const GridHeaderEvent& event)
{
    header = event;
    note("header_context", sender.id(), std::to_string(event.column));
}

void RecordingForm::on_selection_changed(Control& sender)
{
    note("selection_changed", sender.id());
}

void RecordingForm::on_build_menu(MenuEntry& entry)
{
    // Adds no line to the events. The builder is called in place, not through a copy, so it must
    // not replace itself while it runs.
    if (menu_builder)
        menu_builder(entry);
}

FormFixture::FormFixture(std::string_view skin_source, DeviceKind kind, SIZE screen)
    : device(kind, screen)
    , application(u"Test")
    , properties(installed(skin_source), screen_size())
    , form(nullptr, properties, u"Main")
{
    device.set_message_pump(pump_message);
}

FormFixture::~FormFixture()
{
    // The handlers often refer to locals of the test, which may be gone by now, so they are
    // dropped before the program ends and can raise further events.
    form.handler = nullptr;
    form.menu_builder = nullptr;
    device.end_program();

    // The controls inside a panel go before the panel.
    while (!controls_.empty())
        controls_.pop_back();
}

void FormFixture::remove(const Control& control)
{
    // Compares addresses only; a control that is not in the list leaves it unchanged.
    std::erase_if(controls_, [&](const auto& owned) { return owned.get() == &control; });
}

void FormFixture::run()
{
    device.run([this] { form.do_modal(); });
    form.take_events();
}

void FormFixture::change_skin(std::string_view skin_source)
{
    // The path stays the same, so a later reload after a turn reads this source too.
    properties.load_skin(installed(skin_source), screen_size());
}

void FormFixture::change_language(std::string_view language_text)
{
    // The temporary file is closed at the end of this statement, before the language is read from
    // it.
    os::File(language_path, os::OpenMode::Write)
        .write(language_text.data(), static_cast<int>(language_text.size()));
    properties.set_language(language_path);
}

POINT FormFixture::on_screen(Point point) const
{
    return ClientToScreen(form.window(), {point.x, point.y});
}

POINT FormFixture::center_of(const Control& control) const
{
    const Point center = control.position() + control.size() / 2;
    // Uses the window of the control's own form, which may be a dialog, whereas on_screen() uses
    // the main form. A control at 5,200 of size 30,50 gives 20,225.
    return ClientToScreen(control.form().window(), {center.x, center.y});
}

} // namespace skinner
