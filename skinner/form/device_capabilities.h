#pragma once

// What kind of device this is, and how much of its screen a form may use.

#include "skinner/draw/geometry.h"

namespace skinner {

bool is_smartphone();

// Every Smartphone has them, and a Pocket PC from version 5 on.
bool has_soft_keys();

Point screen_size();

struct WorkArea {
    Point origin;
    Point size;
};

// Whether an input panel that is up takes room away.
enum class InputPanel { Ignored, Avoided };

// The screen between the title bar and the menu bar.
WorkArea work_area(InputPanel input_panel = InputPanel::Ignored);

} // namespace skinner
