#pragma once

#include "skinner/controls/grid_selection_strategy.h"

namespace skinner {

// The part that behaviours share: it remembers the highlighted cell.
class GridSelectionStrategyWithHighlight : public virtual GridSelectionStrategy {
public:
    void set_highlight(int column, int row) override;
    int highlight_column() const override { return highlight_.column; }
    int highlight_row() const override { return highlight_.row; }

private:
    GridCell highlight_;
};

} // namespace skinner
