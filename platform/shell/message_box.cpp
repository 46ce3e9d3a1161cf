/*
 * Shows a modal card with a caption, a text and an OK button, and comes back once it is dismissed.
 * MessageBoxW creates the window, attaches the widget and runs a nested message loop until that
 * window is gone. The layout step measures both texts and leaves rectangles and a scroll limit for
 * the paint, pen and key handlers, so the constructor runs it before any of them. Each way of
 * dismissing the box destroys its window, and that ends the loop.
 */
#include "platform/shell/message_box.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/shell/push_button.h"
#include "platform/shell/shell.h"
#include "platform/shell/theme.h"
#include "platform/shell/widget.h"
#include "platform/windowing/input.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/session.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

using theme::scaled;

constexpr int padding = 12;
constexpr int gap = 7;
constexpr int button_width = 64;
constexpr int button_height = 24;
constexpr int greatest_width = 230;

// Sets the text in the box, and gives its height.
int wrap(HDC dc, std::u16string_view text, RECT box, Font& font, unsigned format = 0)
{
    SelectObject(dc, &font);
    return text.empty() ? 0 : DrawTextW(dc, text, box, DT_WORDBREAK | format);
}

// A card in the middle of the dimmed screen. A text that is too long for it scrolls by the arrow
// keys.
class MessageBox final : public Widget {
public:
    MessageBox(HWND window, std::u16string_view text, std::u16string_view caption)
        : Widget(window)
        , text_(text)
        , caption_(caption)
    {
        find_window(window)->dims_screen = true;
        on_screen_changed();
    }

    MessageBoxView describe() const { return {caption_, text_, to_screen(button_area_)}; }

private:
    void on_screen_changed() override;
    void paint(HDC dc) override;
    void on_key_down(int key, bool is_repeat) override;

    void on_pen_down(POINT point) override
    {
        button_.pen_down(button_area_, point);
        invalidate();
    }

    void on_pen_move(POINT point) override
    {
        if (button_.pen_move(button_area_, point))
            invalidate();
    }

    void on_pen_up(POINT point) override
    {
        if (button_.pen_up(button_area_, point))
            DestroyWindow(window());
    }

    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override
    {
        // The default procedure answers WM_CLOSE by destroying the window, so a cancel closes a
        // box whose owner is hidden. A box without an owner, or with a visible one, stays open.
        const bool has_lost_owner =
            message == WM_CANCELMODE && owner() && !IsWindowVisible(owner());
        return Widget::on_message(has_lost_owner ? WM_CLOSE : message, wparam, lparam);
    }

    std::u16string text_;
    std::u16string caption_;
    PushButton button_;
    RECT button_area_;
    RECT words_area_;
    int text_top_ = 0; // below the caption's top
    // The height of the words that does not fit, 0 when all of them do; scroll_ stays between 0
    // and this.
    int hidden_height_ = 0;
    int scroll_ = 0;
};

void MessageBox::on_screen_changed()
{
    const auto [screen_width, screen_height] = device_model().screen;
    const int width = std::min(screen_width - 2 * scaled(padding), scaled(greatest_width));
    words_area_ = {scaled(padding), scaled(padding), width - scaled(padding), 0};

    const HDC dc = GetDC(nullptr);
    text_top_ = wrap(dc, caption_, words_area_, theme::bold_font(), DT_CALCRECT);
    text_top_ += caption_.empty() ? 0 : scaled(gap);
    const int words = text_top_ + wrap(dc, text_, words_area_, theme::regular_font(), DT_CALCRECT);
    ReleaseDC(nullptr, dc);

    // Three paddings and the button: at a bar of 26 that is 36 + 24 = 60. With words 300 high on a
    // screen of 320, the height is min(360, 306) = 306, so 54 are hidden and 246 show.
    const int frame = 3 * scaled(padding) + scaled(button_height);
    const int height = std::min(frame + words, screen_height - 2 * scaled(gap));
    hidden_height_ = frame + words - height;
    // The new width may wrap the words differently, and the old offset might exceed the new limit.
    scroll_ = 0;
    words_area_.bottom = words_area_.top + height - frame;
    button_area_ = {words_area_.right - scaled(button_width), words_area_.bottom + scaled(padding),
                    words_area_.right, height - scaled(padding)};

    find_window(window())->elevation = scaled(7);
    place(RECT{0, 0, width, height}.moved_by((screen_width - width) / 2,
                                             (screen_height - height) / 2));
    invalidate();
}

void MessageBox::paint(HDC dc)
{
    FillRect(dc, GetClientRect(window()), theme::surface);
    button_.paint(dc, button_area_, u"OK");
    if (hidden_height_ > 0) {
        theme::draw_symbol(dc, scroll_ < hidden_height_ ? theme::Symbol::Down : theme::Symbol::Up,
                           {words_area_.left + scaled(4), button_area_.center().y}, theme::muted);
    }

    // Clipped only after the button and the arrow are drawn, since both lie outside the words'
    // area. It keeps scrolled lines off the padding.
    IntersectClipRect(dc, words_area_);
    SetTextColor(dc, theme::text);
    RECT box = words_area_;
    box.top -= scroll_;
    wrap(dc, caption_, box, theme::bold_font());
    box.top += text_top_;
    wrap(dc, text_, box, theme::regular_font());
}

void MessageBox::on_key_down(int key, bool is_repeat)
{
    const int line = theme::regular_font().line_height();
    // A repeat does not count for these, so a key still held from before the box opened cannot
    // dismiss it unread. Scrolling does accept repeats.
    const bool dismisses = key == VK_RETURN || key == VK_SPACE || key == VK_ESCAPE ||
                           key == VK_TSOFT1 || key == VK_TSOFT2;
    if (key == VK_UP || key == VK_DOWN)
        update(scroll_, std::clamp(scroll_ + (key == VK_UP ? -line : line), 0, hidden_height_));
    else if (dismisses && !is_repeat)
        DestroyWindow(window());
}

} // namespace

void describe_message_box(ShellView& view)
{
    if (const auto box = widget_of<MessageBox>(window_tree().input_taker()))
        view.message_box = box->describe();
}

} // namespace platform

void MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, MessageBoxType)
{
    using namespace platform;
    if (!session().host)
        return;

    // Sent before the new window takes over the input. If the present taker is itself a box with a
    // hidden owner, it closes here.
    SendMessageW(window_tree().input_taker(), WM_CANCELMODE);
    SetCursor(LoadCursorW(IDC_ARROW));
    const HWND window = create_shell_window(u"message_box", owner);
    attach_widget<MessageBox>(window, text, caption);
    run_modally(window);
}
