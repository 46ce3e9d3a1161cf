/*
 * A control for tests that writes down its input as text lines and counts its paints. The input
 * methods all end in note(), which stores the line, runs the handler and returns whether the input
 * counts as taken. A test sets the handler and the flag, sends input through the device and reads
 * the lines with take_input().
 */
#pragma once

#include "platform/unicode.h"
#include "skinner/form/control.h"
#include "tests/skinner/form_fixture.h"

#include <functional>
#include <string>
#include <utility>

namespace skinner {

// A control that notes the input that reaches it, and paints itself in its "Color".
class Probe : public Control {
public:
    using Control::Control;

    // Leaves the list empty, so the next call returns only newer input.
    Events take_input() { return std::exchange(input_, {}); }

    // Runs inside every input.
    std::function<void()> handler;
    // Matters for keys and characters alone; the pen and timer methods drop the result.
    bool takes_input = false;
    int paint_count = 0;

    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override
    {
        ++paint_count;
        canvas.fill_rect(position(), size(), get_color(u"Color"));
        // Comes after the fill, so that whatever the base paints is not covered by it.
        Control::paint(canvas, dirty_origin, dirty_size);
    }

    void on_left_down(Point point, bool twice) override { note_pen("down", point, twice); }
    void on_left_up(Point point, bool twice) override { note_pen("up", point, twice); }
    void on_middle_up(Point point, bool twice) override { note_pen("middle_up", point, twice); }
    void on_right_down(Point point, bool twice) override { note_pen("right_down", point, twice); }
    void on_right_up(Point point, bool twice) override { note_pen("right_up", point, twice); }
    void on_timer_elapsed() override { note("timer"); }
    bool on_char(std::u16string_view text) override
    {
        return note("char " + platform::to_utf8(text));
    }
    bool on_key_down(KeyCode key) override { return note("key_down " + number_of(key)); }
    bool on_key_up(KeyCode key) override { return note("key_up " + number_of(key)); }

private:
    static std::string number_of(KeyCode key) { return std::to_string(static_cast<int>(key)); }

    void note_pen(const std::string& what, Point point, bool double_tap)
    {
        note(what + " " + std::to_string(point.x) + "," + std::to_string(point.y) +
             (double_tap ? " double" : ""));
    }

    // The handler may destroy the probe.
    bool note(std::string line)
    {
        input_.push_back(std::move(line));
        // Read before the handler runs, because no member may be touched afterwards. The handler
        // itself is copied for the same reason. A handler that changes takes_input thus affects
        // the next input, not this one.
        const bool taken = takes_input;
        if (const auto current = handler)
            current();
        return taken;
    }

    Events input_;
};

} // namespace skinner
