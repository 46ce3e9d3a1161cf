#include "bench/rows.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/system.h"
#include "platform/windowing/window.h"
#include "tests/support/device.h"

#include <string>
#include <string_view>

namespace bench {
namespace {

// A page of text copied by mistake, as much of it as the box is given.
std::u16string page_of(std::size_t characters)
{
    constexpr std::u16string_view line = u"The ring tone plays when a call comes. 铃声响起。 ";
    std::u16string page;
    while (page.size() < characters)
        page.append(line);
    page.resize(characters);
    return page;
}

// The Smartphone's name box, as a pasted text leaves it: the caret at the end, the end in sight.
template <std::size_t Characters>
void repaint_edit_box(benchmark::State& state)
{
    test::Device device(test::DeviceKind::Smartphone);
    RegisterClassW({.lpfnWndProc = DefWindowProcW, .lpszClassName = u"bench form"});
    const HWND form =
        CreateWindowExW(0, u"bench form", u"Name", WS_POPUP | WS_VISIBLE,
                        platform::work_area().left, platform::work_area().top,
                        platform::work_area().width(), platform::work_area().height(), nullptr);
    const HWND box =
        CreateWindowExW(0, u"edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 40, 220, 30, form);
    SetFocus(box);
    SetWindowTextW(box, page_of(Characters));
    device.press(VK_END);

    for ([[maybe_unused]] const auto iteration : state) {
        InvalidateRect(box);
        device.settle();
    }
    if (GetWindowTextW(box).size() != Characters)
        state.SkipWithError("the box does not hold the whole text");
    DestroyWindow(form);
}

// In proportion to the text it would be 100 times; the box's frame and the few characters in sight
// cost the same for both.
const Row edit_box = ratio("Edit box: a repaint with 100,000 characters, to one with 1,000",
                           repaint_edit_box<100'000>, repaint_edit_box<1'000>, 150);

} // namespace
} // namespace bench
