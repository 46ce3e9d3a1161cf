/*
 * Stores the highlighted cell before announcing it, and announces nothing when the same cell is
 * set again.
 */
#include "skinner/controls/grid_selection_strategy_with_highlight.h"

namespace skinner {

void GridSelectionStrategyWithHighlight::set_highlight(int column, int row)
{
    const GridCell cell = {column, row};
    if (cell == highlight_)
        return;
    highlight_ = cell;
    highlight_changed();
}

} // namespace skinner
