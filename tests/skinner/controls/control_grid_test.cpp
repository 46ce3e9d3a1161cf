/*
 * Drives a grid on a form with simulated pen, keys and time, and compares the events it raises,
 * its scroll position and selection, and the pixels it paints. The fixture's skin sets the
 * geometry that the expected numbers rest on: the view starts at (10, 10) and a row is 40 pixels
 * high. Taking the recorded events also empties the record, so each check sees what came since the
 * last one. Changes to the grid's rows or widths are followed by refresh() before layout or
 * painting is checked, except where a test is about leaving it out.
 */
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_grid.h"
#include "tests/skinner/controls/painted_box.h"
#include "tests/skinner/controls/test_grid.h"

#include <gtest/gtest.h>

#include <functional>

namespace skinner {
namespace {

using namespace std::chrono_literals;
using Numbers = std::vector<int>;

// The cells' view is 200 x 170 at (10, 10): four rows, and 10 pixels of the fifth.
std::string skin(const std::string& properties = {})
{
    // The scroll bar takes 10 of the 210 pixels in width, which leaves the 200 of the view. Extra
    // properties land inside the grid's own block.
    return plain_skin(R"(
        control button { Position = 0,200; Size = 50,20; TabOrder = 1 }
        control grid {
            Position = 10,10; Size = 210,170; Gestures = 1
            KindScroll = "Bar"; KindHScroll = "HBar"; ScrollWidth = 10
            ItemSelection = red; ItemHighlight = green; HeaderNormal = blue
    )" + properties + "}",
                      scroll_bar_kinds);
}

struct GridFixture : FormFixture {
    GridFixture()
        : FormFixture(skin())
    {
        // Member initialisers run before this body, so the grid and the button are already on the
        // form when it starts.
        run();
    }

    // A point near the top of the nth row in view.
    POINT on_row(int n) const { return on_screen({50, 15 + 40 * n}); }

    TestGrid& grid = add<TestGrid>(u"grid");
    ControlButton& button = add<ControlButton>(u"button");
};

class ControlGridTest : public testing::Test, protected GridFixture {
protected:
    // The events without those that only follow from a change of the selection.
    Events actions()
    {
        // This takes the filtered events out of the record too; a later call to events() won't
        // bring them back.
        Events all = events();
        std::erase_if(all, [](const std::string& event) {
            return event.starts_with("selection_changed") || event.starts_with("scroll_changed");
        });
        return all;
    }

    // Positive widths are pixels and negative ones are weights. Answers the left edge of each
    // column on the form, as it is after the layout has settled.
    Numbers column_edges(const Numbers& widths)
    {
        grid.widths = widths;
        grid.refresh();
        device.settle();
        return grid.column_edges;
    }
};

TEST_F(ControlGridTest, WeightedColumnsShareWhatTheFixedOnesLeave)
{
    EXPECT_EQ(column_edges({20, -1, -3, 0}), (Numbers{10, 30, 75, 210}));
    EXPECT_EQ(column_edges({-1, -1, -1, 0}), (Numbers{10, 76, 142, 210}));
    EXPECT_FALSE(grid.horizontal_bar().is_visible());

    // The fixed columns need 250 pixels of 200. Nothing is left to share, so the weighted column
    // gets no width and the next one starts at the same edge.
    EXPECT_EQ(column_edges({150, -1, 100}), (Numbers{10, 160, 160}));
    EXPECT_TRUE(grid.horizontal_bar().is_visible());
}

TEST_F(ControlGridTest, ScrollsSidewaysToAColumnAndFindsThePenInIt)
{
    column_edges({150, 100, 300});
    // In the content the columns span 0 to 150, 150 to 250 and 250 to 550. Column 2 is wider than
    // the view, so its left edge counts; column 1 needs a scroll of just 250 - 200 = 50. Indexes
    // outside the columns leave the position alone.
    for (const auto& [column, scroll] : {std::pair{2, 250}, {0, 0}, {3, 0}, {-1, 0}, {1, 50}}) {
        grid.ensure_column_visible(column);
        EXPECT_EQ(grid.horizontal_bar().scroll_position(), scroll) << column;
    }

    // With a scroll of 50, column 1 starts at 10 + 150 - 50 = 110, and row 1 starts at 50. The pen
    // is thus at (5, 7) in its cell.
    tap(Point{115, 57});
    EXPECT_EQ(actions(), Events{"item_click grid 1,1"});
    EXPECT_EQ(form.cell.point_in_cell, (Point{5, 7}));
    EXPECT_EQ(form.cell.point, (Point{115, 57}));
    EXPECT_EQ(grid.column_edges, (Numbers{-40, 110, 210}));
}

TEST_F(ControlGridTest, PaintsOnlyTheRowsInViewHoweverManyThereAre)
{
    // At 40 pixels a row the content would be 80 billion pixels high, more than a 32-bit int
    // holds, so positions have to be counted in rows here.
    grid.rows = 2'000'000'000;
    grid.refresh();
    device.settle();
    grid.painted_rows.clear();

    // The view scrolls just far enough to make this the fourth and last whole row, at 10 + 3 * 40
    // = 130. The row after it is painted as well, since 10 pixels of it show.
    grid.select_row(1'000'000'003);
    EXPECT_EQ(painted_box(*this, red), (Box{10, 130, 200, 40}));
    EXPECT_EQ(grid.painted_rows,
              (Numbers{1'000'000'000, 1'000'000'001, 1'000'000'002, 1'000'000'003, 1'000'000'004}));

    device.press(VK_END);
    EXPECT_EQ(grid.top_row(), grid.rows - 4);
    // With fewer rows the old top row lies beyond the end; refresh() brings it back to 6 - 4 = 2.
    grid.rows = 6;
    grid.refresh();
    EXPECT_EQ(grid.top_row(), 2);
}

TEST_F(ControlGridTest, AChangeRepaintsOnlyWhatItHasMadeDirty)
{
    grid.rows = 2'000'000'000;
    grid.refresh();
    // Brings the display up to date first, so that the painting still due from refresh() isn't
    // counted with the first change.
    device.screen();
    // Answers the areas that reach the display because of the change. Both records are cleared
    // before it, and screen() afterwards carries out the painting it has caused.
    const auto shown_after = [this](const std::function<void()>& change) {
        device.record().shown_areas.clear();
        grid.painted_rows.clear();
        change();
        device.screen();
        return device.record().shown_areas;
    };
    const auto area_of = [this](const Control& control) {
        const POINT corner = on_screen(control.position());
        return std::vector{make_rect({corner.x, corner.y}, control.size())};
    };

    EXPECT_EQ(shown_after([&] { button.set_text(u"Renamed"); }), area_of(button));
    EXPECT_EQ(grid.painted_rows, Numbers{});

    EXPECT_EQ(shown_after([&] { grid.select_row(1'999'999'999); }), area_of(grid));
    // Four rows here and not five: nothing comes after the last row, so the lowest 10 pixels of
    // the view stay without one.
    EXPECT_EQ(grid.painted_rows,
              (Numbers{1'999'999'996, 1'999'999'997, 1'999'999'998, 1'999'999'999}));
}

TEST_F(ControlGridTest, TheSelectionFollowsADragAndTheReleaseClicks)
{
    // The press selects row 0 and the move selects row 2, which makes two changes, but the click
    // comes with the release and names the row under it.
    device.pen_down(on_row(0));
    device.pen_move(on_row(2));
    device.pen_up(on_row(2));
    EXPECT_EQ(events(),
              (Events{"selection_changed grid", "selection_changed grid", "item_click grid 0,2"}));
    EXPECT_EQ(painted_box(*this, red), (Box{10, 90, 200, 40}));

    // The release is above the grid, whose top is at 10. The selection has followed the pen up to
    // row 0, but there is no click.
    device.drag(on_row(1), on_screen({50, 2}));
    EXPECT_EQ(actions(), Events{});
    EXPECT_EQ(grid.selected_row(), 0);

    // A tap below the last row reports the row count, here 2, as its row, and leaves the selection
    // as it was.
    grid.rows = 2;
    grid.refresh();
    device.tap(on_row(3));
    EXPECT_EQ(events(), Events{"item_click grid 0,2"});
    EXPECT_EQ(grid.selected_row(), 0);
}

TEST_F(ControlGridTest, APressOnTheRowThatIsPartlyInViewMeansThatRowThoughItScrollsAway)
{
    // The pen is at y = 175, where row 4 shows its first pixels. Selecting it scrolls by one,
    // which puts row 5 under the pen, yet the click must still name row 4. The move by one pixel
    // checks that a slight tremble doesn't pass the press on to row 5.
    device.pen_down(on_row(4));
    device.pen_move(on_screen({51, 176}));
    device.pen_up(on_screen({51, 176}));
    EXPECT_EQ(actions(), Events{"item_click grid 0,4"});
    EXPECT_EQ(grid.selected_row(), 4);
    EXPECT_EQ(grid.top_row(), 1);

    device.hold(on_row(4));
    EXPECT_EQ(actions(), Events{"item_context grid 0,5"});
    EXPECT_EQ(grid.selected_row(), 5);
}

TEST_F(ControlGridTest, HighlightsTheWholeRowUnderThePenUntilItLeavesOrAKeyMoves)
{
    // Two columns, so that a highlight of the full 200 pixels proves that it isn't limited to the
    // cell under the pen.
    column_edges({50, -1});
    device.pen_move(on_row(1));
    EXPECT_EQ(painted_box(*this, green), (Box{10, 50, 200, 40}));
    device.pen_move(on_screen({50, 190}));
    EXPECT_EQ(painted_box(*this, green), Box{});

    device.pen_move(on_row(1));
    // The pen hasn't left the row; the key alone ends the highlight.
    device.press(VK_DOWN);
    EXPECT_EQ(painted_box(*this, green), Box{});
}

TEST_F(ControlGridTest, TheHeaderAndTheRowButtonsTakeTapsWithoutSelecting)
{
    grid.header = 20;
    grid.button_width = 15;
    column_edges({100, -1});
    EXPECT_EQ(painted_box(*this, blue), (Box{10, 10, 200, 20}));

    // Column 1 starts at 110, so the pen is 10 pixels into its header.
    tap(Point{120, 15});
    EXPECT_EQ(events(), Events{"header_click grid 1"});
    EXPECT_EQ(form.header.point_in_cell.x, 10);
    // Row buttons span x from 10 to 25, and with the header row 1 spans y from 70 to 110, so this
    // hits the last pixel column of its button. The drag after it starts on the header and ends on
    // a row, which counts for neither.
    tap(Point{24, 75});
    device.drag(on_screen({120, 15}), on_screen({120, 75}));
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(grid.button_rows, Numbers{1});

    // One pixel to the right of the button the press selects the row. The context then belongs to
    // the header, where the pen is released.
    form.pen_press(PenKind::Right, {25, 75}, false);
    form.pen_release(PenKind::Right, {25, 15}, false);
    EXPECT_EQ(events(), (Events{"selection_changed grid", "header_context grid 0"}));
}

TEST_F(ControlGridTest, KeysMoveTheSelectionAndAtTheEndsTheFocus)
{
    struct Step {
        int key, selected, top;
    };
    // Nothing is selected at first, so Up starts at row 0. The page keys move by one row, as from
    // 1 to 2 and from 23 to 22. With 25 rows, End puts row 25 - 4 = 21 at the top.
    const Step steps[] = {{VK_UP, 0, 0},   {VK_DOWN, 1, 0},    {VK_NEXT, 2, 0}, {VK_END, 24, 21},
                          {VK_UP, 23, 21}, {VK_PRIOR, 22, 21}, {VK_HOME, 0, 0}};
    for (const Step& step : steps) {
        device.press(step.key);
        EXPECT_EQ(grid.selected_row(), step.selected);
        EXPECT_EQ(grid.top_row(), step.top);
        EXPECT_TRUE(grid.has_focus());
    }
    for (const auto& [row, key] : {std::pair{0, VK_UP}, {24, VK_DOWN}}) {
        grid.request_focus();
        grid.select_row(row);
        device.press(key);
        EXPECT_TRUE(button.has_focus());
        EXPECT_EQ(grid.selected_row(), row);
    }

    // The selection is still 24 and there has been no refresh: the key has to cope with rows that
    // are gone and lands on the last one left. Without rows the key counts as not handled.
    grid.rows = 3;
    EXPECT_TRUE(grid.on_key(KeyCode::Up));
    EXPECT_EQ(grid.selected_row(), 2);
    grid.rows = 0;
    EXPECT_FALSE(grid.on_key(KeyCode::Home));
}

TEST_F(ControlGridTest, TheSelectionFollowsRowsThatComeAndGo)
{
    struct Case {
        int after, added, selected;
    };
    // Row 5 is selected each time. Two rows after row 3 push it to 7, and losing rows 2 and 3
    // pulls it to 3. Losing rows 4 and 5 takes the selected row itself, which leaves -1. Changes
    // after row 5 don't touch it.
    for (const Case c : {Case{3, 2, 7}, {5, 2, 5}, {1, -2, 3}, {3, -2, -1}, {5, -1, 5}}) {
        grid.select_row(5);
        if (c.added > 0)
            grid.rows_inserted(c.after, c.added);
        else
            grid.rows_removed(c.after, -c.added);
        EXPECT_EQ(grid.selected_row(), c.selected) << c.after << " " << c.added;
    }
}

TEST_F(ControlGridTest, ScrollsByItsBarOrByStepsOfThreeRows)
{
    tap(Point{215, 175});
    EXPECT_EQ(grid.top_row(), 1);
    EXPECT_EQ(events(), Events{"scroll_changed "});
    // Two steps of three rows go from 1 to 7. The pen's place is in the first row in view, so the
    // highlight moves to the new top row.
    form.scroll_at({50, 15}, -2);
    EXPECT_EQ(grid.top_row(), 7);
    EXPECT_EQ(grid.highlight_row(), 7);
}

TEST_F(ControlGridTest, TheAppsKeyAsksForTheContextOfTheSelectedRow)
{
    device.press(VK_APPS);
    EXPECT_EQ(actions(), Events{"item_context grid -1,-1"});
    // Without a selected row the point is a fifth of the way into the view, 20 pixels lower: (50,
    // 64). For row 10, which has scrolled to be the fourth in view, it is (50, 150).
    EXPECT_EQ(form.cell.point, (Point{10 + 200 / 5, 10 + 170 / 5 + 20}));

    grid.select_row(10);
    device.press(VK_APPS);
    EXPECT_EQ(actions(), Events{"item_context grid -1,10"});
    EXPECT_EQ(form.cell.point, (Point{10 + 200 / 5, 10 + 3 * 40 + 20}));
}

TEST_F(ControlGridTest, OnlyAnActionKeyThatIsHeldOnTheGridAsksForTheContext)
{
    // A release after 400 ms comes too early, and the wait after it shows that no context is still
    // pending. Holding for 1100 ms is long enough.
    device.key_down(VK_RETURN);
    device.advance(400ms);
    device.key_up(VK_RETURN);
    device.advance(400ms);
    EXPECT_EQ(events(), Events{});

    device.key_down(VK_RETURN);
    device.advance(1100ms);
    device.key_up(VK_RETURN);
    EXPECT_EQ(events(), Events{"item_context grid -1,-1"});

    device.key_down(VK_RETURN);
    // The grid disappears while the key is down, which must end the hold as well.
    grid.set_visible(false);
    device.key_up(VK_RETURN);
    device.advance(600ms);
    EXPECT_EQ(events(), Events{});
}

TEST_F(ControlGridTest, TheSelectedRowShowsWhateverTheItemHeight)
{
    for (const auto& [height, shown] : {std::pair{0, 1}, {-7, 1}, {500, 170}}) {
        change_skin(skin("ItemHeight = " + std::to_string(height)));
        // Clearing the selection first makes the next call a real change in each round.
        grid.select_row(GridCell::none);
        grid.select_row(3);
        EXPECT_EQ(painted_box(*this, red)[3], shown) << height;
    }
}

TEST_F(ControlGridTest, ShowsItsStateBehindTheCells)
{
    // Without rows nothing covers the background. It also keeps the colours distinct, as red and
    // green otherwise mark the selected and the highlighted row.
    grid.rows = 0;
    change_skin(skin("Normal = red; Highlighted = green; Disabled = blue"));
    EXPECT_EQ(painted_box(*this, red), box_of(grid));
    device.pen_move(on_row(0));
    EXPECT_EQ(painted_box(*this, green), box_of(grid));
    grid.set_enabled(false);
    EXPECT_EQ(painted_box(*this, blue), box_of(grid));
}

TEST_F(ControlGridTest, ADialogThatAPressOpensEndsThatPress)
{
    // A row is pressed first, and then the end of the scroll bar.
    for (const Point point : {Point{50, 55}, Point{215, 175}}) {
        form.handler = [this](const std::string&) {
            // Cleared first, so that later events don't open further dialogs.
            form.handler = nullptr;
            Form dialog(&form, properties, u"Main");
            dialog.do_modal();
        };
        device.pen_down(on_screen(point));
        device.pen_up(on_screen(point));
        ASSERT_NE(Form::modal_form(), &form);
        Form::modal_form()->close();
        device.settle();

        // Drops what led up to the dialog. The move and the long wait would then reveal a press
        // that lives on, by a new selection, a context event or more scrolling.
        events();
        device.pen_move(on_row(3));
        device.advance(1500ms);
        EXPECT_EQ(events(), Events{});
    }
    EXPECT_EQ(grid.selected_row(), 1);
    EXPECT_EQ(grid.top_row(), 1);
}

TEST(ControlGridHandlerTest, TheGridMayBeDestroyedInsideAnyOfItsEvents)
{
    int fatal_event = 0;
    int raised = 0;
    // Each round runs the same script on a new form and removes the grid inside the next later
    // event. The loop ends with the first round that raises fewer events than that number: if the
    // script raises 12, round 13 goes through without a removal.
    do {
        ++fatal_event;
        SCOPED_TRACE(fatal_event);
        GridFixture fixture;
        raised = 0;
        fixture.form.handler = [&](const std::string&) {
            if (++raised == fatal_event)
                fixture.remove(fixture.grid);
        };
        fixture.device.drag(fixture.on_row(4), fixture.on_row(0));
        fixture.device.hold(fixture.on_row(4));
        fixture.tap(Point{215, 175});
        fixture.device.press(VK_END);
        fixture.device.press(VK_APPS);
        fixture.form.scroll_at({50, 15}, 1);
        // The reference to the grid is valid only if the grid hasn't been removed in this round.
        if (raised < fatal_event) {
            fixture.grid.rows = 2;
            fixture.grid.refresh();
        }
        fixture.device.advance(20ms);
    } while (raised >= fatal_event);
    // Guards against a script that raises hardly anything and would pass without testing much.
    EXPECT_GT(raised, 10);
}

TEST(ControlGridDeathTest, PaintingColumnsThatWereNeverLaidOutIsFatal)
{
    // The fixture is created inside the function because the death test runs it in a process that
    // is expected to exit.
    const auto paint_without_refresh = [] {
        GridFixture fixture;
        fixture.grid.widths.push_back(10);
        fixture.grid.invalidate();
        fixture.device.settle();
    };
    EXPECT_EXIT(paint_without_refresh(), testing::ExitedWithCode(1),
                "Number of items in grid grid had changed, but no refresh was called");
}

} // namespace
} // namespace skinner
