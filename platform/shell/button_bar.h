#pragma once

#include "platform/shell/menu_bar.h"
#include "platform/shell/shell_view.h"
#include "platform/shell/widget.h"

#include <vector>

namespace platform {

// The window behind a menu bar: a row of buttons, laid out as two soft keys or as a tool bar.
class ButtonBar final : public Widget {
public:
    enum class Layout { SoftKeys, ToolBar };

    ButtonBar(HWND window, Layout layout, std::vector<TBBUTTON> buttons);

    bool claims(int key) const;
    std::vector<ItemView> describe() const;

private:
    static constexpr int no_button = -1;

    void paint(HDC dc) override;
    void on_pen_down(POINT point) override;
    void on_pen_move(POINT point) override;
    void on_pen_up(POINT point) override;
    void on_key_down(int key, bool is_repeat) override;
    void on_screen_changed() override;
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    void paint_button(HDC dc, int index) const;
    int count() const { return static_cast<int>(buttons_.size()); }
    int natural_width(const TBBUTTON& button) const;
    RECT area_of(int index) const;
    int button_at(POINT point) const;

    bool insert_button(WPARAM index, const TBBUTTON& button);
    bool delete_button(WPARAM index);
    bool change_button(WPARAM command, const TBBUTTONINFO& change);
    void click(int index);

    Layout layout_;
    std::vector<TBBUTTON> buttons_;
    int held_ = no_button; // where the pen came down
    int lit_ = no_button;  // under that pen, or with its menu open
    int back_key_flags_ = 0;
};

} // namespace platform
