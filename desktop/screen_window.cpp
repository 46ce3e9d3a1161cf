/*
 * Keeps picture_, a copy of the device's screen, and paints the window from that copy alone.
 * update() brings the copy up to date, notes what changed in changed_areas_ and marks the damage,
 * upon which FLTK later calls draw(). In the other direction, handle() turns FLTK's events into
 * pen calls for the platform and key calls for keyboard_.
 */
#include "desktop/screen_window.h"

#include "platform/gdi/image_decoder.h"
#include "platform/host.h"
#include "platform/storage/file_system.h"
#include "platform/storage/volume.h"
#include "platform/windowing/user_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <utility>

namespace desktop {

namespace {

constexpr int bytes_per_pixel = 4;

// Red, green, blue and the fourth byte, as FLTK takes them.
std::vector<uchar> bytes_of(const platform::Bitmap& bitmap, const RECT& area)
{
    std::vector<uchar> bytes(std::size_t{bytes_per_pixel} * area.width() * area.height());
    auto next = bytes.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        for (const platform::Pixel pixel : bitmap.row(y).subspan(area.left, area.width())) {
            // The pixel 0x80FF2010, for one, gives the bytes FF, 20, 10, 80.
            for (const int shift : {16, 8, 0, 24})
                *next++ = static_cast<uchar>(pixel >> shift);
        }
    }
    return bytes;
}

// Returns the rows of `area` that were different. The position bar is repainted a hundred times a
// second, and seldom moves by a whole pixel.
RECT copy_changes(const platform::Bitmap& source, platform::Bitmap& target, const RECT& area)
{
    // Grows into one box around the changed rows, and takes in the equal rows between them: if
    // only rows 12 and 15 differ, it runs from 12 to 16.
    RECT changed;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto from = source.row(y).subspan(area.left, area.width());
        const auto to = target.row(y).subspan(area.left, area.width());
        if (!std::equal(from.begin(), from.end(), to.begin())) {
            std::ranges::copy(from, to.begin());
            changed = platform::bounding_box(changed, {area.left, y, area.right, y + 1});
        }
    }
    return changed;
}

void set_icon(Fl_Window& window)
{
    // The ".." steps from the program's own file to its folder. A picture that cannot be read
    // counts as empty, and the window then keeps its default icon.
    const std::u16string path = platform::module_file_name() + u"\\..\\peltora.png";
    const std::string file = platform::read_whole_file(path).value_or("");
    if (const auto picture = platform::decode_png(std::vector<uchar>(file.begin(), file.end()))) {
        const std::vector<uchar> bytes = bytes_of(*picture, picture->bounds());
        const Fl_RGB_Image image(bytes.data(), picture->width(), picture->height(),
                                 bytes_per_pixel);
        // FLTK copies the image, so it and its bytes may go when this block ends.
        window.icon(&image);
    }
}

POINT mouse_position()
{
    return {Fl::event_x(), Fl::event_y()};
}

// With Alt a key is a shortcut, though the desktop still says what it would type.
std::string_view typed_text()
{
    return Fl::event_alt() ? std::string_view()
                           : std::string_view(Fl::event_text(), Fl::event_length());
}

} // namespace

ScreenWindow::ScreenWindow()
    : Fl_Window(1, 1, "Peltora")
{
    // An Fl_Window starts to collect new widgets as its children when it is made; this stops it.
    end();
    xclass("peltora");
    callback([](Fl_Widget*, void*) { platform::close_program(); });
}

void ScreenWindow::update(const platform::Bitmap& screen, const RECT& repainted)
{
    if (screen.bounds() != picture_.bounds()) {
        picture_ = screen;
        // These areas were measured on the old size, and could reach outside the new picture.
        changed_areas_.clear();
        size_range(screen.width(), screen.height(), screen.width(), screen.height());
        size(screen.width(), screen.height());
        redraw();
    }
    if (!shown()) {
        set_icon(*this);
        show();
    }

    // A window that is out of sight is drawn whole when it comes back.
    const RECT changed = copy_changes(screen, picture_, repainted);
    if (!changed.empty() && visible()) {
        // Several updates may come before FLTK draws, so the areas pile up until then.
        changed_areas_.push_back(changed);
        damage(FL_DAMAGE_USER1, changed.left, changed.top, changed.width(), changed.height());
    }
}

void ScreenWindow::draw()
{
    // Any other damage bit means that more than the noted areas may need paint, so the whole
    // picture takes their place.
    if (damage() != FL_DAMAGE_USER1)
        changed_areas_ = {picture_.bounds()};
    for (const RECT& area : std::exchange(changed_areas_, {})) {
        fl_draw_image(bytes_of(picture_, area).data(), area.left, area.top, area.width(),
                      area.height(), bytes_per_pixel);
    }
}

int ScreenWindow::handle(int event)
{
    switch (event) {
    case FL_PUSH:
        on_button_down();
        return 1;
    case FL_MOVE:
    case FL_DRAG:
        platform::pen_move(mouse_position());
        return 1;
    case FL_RELEASE:
        // Only the left button puts the pen down, so only its release lifts it.
        if (Fl::event_button() == FL_LEFT_MOUSE)
            platform::pen_up(mouse_position());
        return 1;
    case FL_MOUSEWHEEL:
        on_wheel();
        return 1;
    case FL_KEYDOWN:
        keyboard_.press(Fl::event_key(), typed_text());
        return 1;
    case FL_KEYUP:
        keyboard_.release(Fl::event_key());
        return 1;
    case FL_UNFOCUS:
        keyboard_.release_all();
        return 1;
    // FLTK sends moves only to a widget that accepts FL_ENTER, and keys only to one that accepts
    // FL_FOCUS.
    case FL_ENTER:
    case FL_FOCUS:
        return 1;
    default:
        return Fl_Window::handle(event);
    }
}

void ScreenWindow::on_button_down()
{
    // A right click stands for holding the pen, but not while the left button already has it down.
    if (Fl::event_button() == FL_LEFT_MOUSE)
        platform::pen_down(mouse_position());
    else if (Fl::event_button() == FL_RIGHT_MOUSE && !Fl::event_button1())
        platform::pen_hold(mouse_position());
}

void ScreenWindow::on_wheel()
{
    // A sideways wheel has no vertical step and is left alone. Any other event is one key press,
    // however large its step, and is released at once because no key-up event will follow.
    if (Fl::event_dy() != 0) {
        const int key = Fl::event_dy() < 0 ? FL_Up : FL_Down;
        keyboard_.press(key, {});
        keyboard_.release(key);
    }
}

} // namespace desktop
