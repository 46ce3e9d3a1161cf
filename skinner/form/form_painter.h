#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/geometry.h"
#include "skinner/draw/geometry.h"

#include <memory>

namespace skinner {

class Form;

// Whether the registry's "Flicker" switch asks for painting without a back buffer.
bool read_flicker_setting();

// Keeps a form's window up to date. It gathers what has changed into one dirty rectangle and paints
// that into a back buffer, which holds the form's picture between paints.
class FormPainter {
public:
    explicit FormPainter(Form& form);

    void invalidate(Point origin, Point size);

    // Also lets go of the back buffer, whose size may no longer be right.
    void invalidate_all();

    // Answers WM_PAINT.
    void paint();

private:
    void paint_directly(HDC window_dc, const RECT& client);
    bool paint_buffered(HDC window_dc, const RECT& client);
    void draw_form(HDC dc, const RECT& area);

    Form& form_;
    bool flicker_ = read_flicker_setting();
    RECT dirty_;
    std::unique_ptr<platform::Bitmap> back_buffer_;
};

} // namespace skinner
