#include "skinner/controls/control_picture.h"

#include <algorithm>

namespace skinner {
namespace {

Point shrunk_to_fit(Point size, Point room)
{
    const double scale =
        std::min({1.0, static_cast<double>(room.x) / size.x, static_cast<double>(room.y) / size.y});
    return {static_cast<int>(size.x * scale), static_cast<int>(size.y * scale)};
}

// An alignment's value is the number of halves of the spare room that come first.
template <class Alignment>
int aligned_offset(Alignment alignment, int spare)
{
    return spare * static_cast<int>(alignment) / 2;
}

} // namespace

ControlPicture::ControlPicture(Container& container, std::u16string_view name, ControlMode mode)
    : ControlButton(container, name, mode)
{
    // On a Smartphone a button that wants the focus is an entry of a soft key's menu.
    set_want_focus(false);
    renew_impl();
    read_properties();
}

void ControlPicture::refresh_skin()
{
    ControlButton::refresh_skin();
    read_properties();
}

void ControlPicture::read_properties()
{
    picture_h_alignment_ =
        parse_h_alignment(get_string(u"PictureHAlignment")).value_or(HAlignment::Center);
    picture_v_alignment_ =
        parse_v_alignment(get_string(u"PictureVAlignment")).value_or(VAlignment::Center);
    picture_ = get_picture(u"Picture", picture_);
}

void ControlPicture::set_picture(const Picture& picture)
{
    picture_ = picture;
    invalidate();
}

void ControlPicture::paint(Canvas& canvas, Point /*dirty_origin*/, Point /*dirty_size*/)
{
    const Point whole = picture_.size();
    if (std::min({whole.x, whole.y, size().x, size().y}) <= 0)
        return;
    const Point drawn = shrunk_to_fit(whole, size());
    const Point spare = size() - drawn;
    const Point offset = {aligned_offset(picture_h_alignment_, spare.x),
                          aligned_offset(picture_v_alignment_, spare.y)};
    picture_.draw(canvas, position() + offset, drawn);
}

} // namespace skinner
