#pragma once

// A form on a device, for trying controls as a person would.

#include "base/application.h"
#include "skinner/form/form.h"
#include "tests/support/device.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skinner {

using test::all_device_kinds;
using test::DeviceKind;
using test::name_of;
using Events = std::vector<std::string>;
using Captions = std::vector<std::u16string>;

// Notes each event that reaches it as a line such as "click btnOk", "command Exit" or
// "item_click grid 0,2". Like the program's main form, it reloads its skin when the screen turns.
class RecordingForm : public Form {
public:
    using Form::Form;

    // The events since the last call.
    Events take_events() { return std::exchange(events_, {}); }

    // Runs inside every event, with its line.
    std::function<void(const std::string& event)> handler;
    std::function<void(MenuEntry& entry)> menu_builder;
    bool closable = true;

    // The latest of each.
    ClickEvent click;
    GridCellEvent cell;
    GridHeaderEvent header;
    double seek_fraction = -1;

    void on_click(Control& sender, const ClickEvent& event) override;
    void on_item_click(Control& sender, const GridCellEvent& event) override;
    void on_item_context(Control& sender, const GridCellEvent& event) override;
    void on_scroll_changed(Control& sender) override;
    void on_command(std::u16string_view name) override;
    void on_seek(Control& sender, double fraction) override;
    void on_value_changed(Control& sender) override;
    void on_text_changed(Control& sender) override;
    void on_header_click(Control& sender, const GridHeaderEvent& event) override;
    void on_header_context(Control& sender, const GridHeaderEvent& event) override;
    void on_selection_changed(Control& sender) override;
    void on_build_menu(MenuEntry& entry) override;
    bool can_close() override { return closable; }

private:
    void note(const std::string& what, std::u16string_view name, const std::string& detail = {});

    Events events_;
};

// A device of its own that shows the form "Main" of a skin source. Add the controls, then run().
class FormFixture {
public:
    explicit FormFixture(std::string_view skin_source, DeviceKind kind = DeviceKind::PocketPC,
                         SIZE screen = {240, 320});
    ~FormFixture();

    // Makes a control in the form, or in another container, that lives as long as the fixture.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return add_to<T>(form, std::forward<Arguments>(arguments)...);
    }

    template <class T, class... Arguments>
    T& add_to(Container& container, Arguments&&... arguments)
    {
        auto control = std::make_unique<T>(container, std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*controls_.emplace_back(std::move(control)));
    }

    // Destroys a control that was added.
    void remove(const Control& control);

    // Starts the form's modal loop, and forgets the events so far.
    void run();

    // Both refresh the form.
    void change_skin(std::string_view skin_source);
    void change_language(std::string_view language_text);

    // These take points of the form's window.
    POINT on_screen(Point point) const;
    POINT center_of(const Control& control) const;
    void tap(Point point) { device.tap(on_screen(point)); }
    void tap(const Control& control) { device.tap(center_of(control)); }
    COLORREF pixel(Point point) { return device.pixel(on_screen(point)); }

    Events events() { return form.take_events(); }

    test::Device device;
    os::Application application;
    Properties properties;
    RecordingForm form;

private:
    std::vector<std::unique_ptr<Control>> controls_;
};

} // namespace skinner
