/*
 * Turns FLTK's paste, which is answered by an event, into a call that returns the text. text()
 * asks for the paste and runs the event loop until handle() has stored the answer, the display is
 * lost or the time is up.
 */
#include "desktop/desktop_clipboard.h"

#include "platform/unicode.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <chrono>

namespace desktop {

namespace {

using std::chrono::steady_clock;

// As opposed to 0, the selection that the middle button pastes.
constexpr int clipboard = 1;

constexpr std::chrono::seconds patience{1};

// FLTK does not tell when a paste has found nothing.
bool clipboard_has_owner()
{
    return XGetSelectionOwner(fl_display, XInternAtom(fl_display, "CLIPBOARD", False)) != None;
}

} // namespace

DesktopClipboard::DesktopClipboard(const bool& has_lost_display)
    : Fl_Widget(0, 0, 0, 0)
    , has_lost_display_(has_lost_display)
{
}

std::u16string DesktopClipboard::text()
{
    // Without an owner no answer would come, and the loop below would last its full second.
    if (!clipboard_has_owner())
        return {};

    // An answer kept from an earlier call, or one that came too late for it, would end the loop at
    // once with old text.
    pasted_.reset();
    Fl::paste(*this, clipboard);
    const auto deadline = steady_clock::now() + patience;
    // Fl::wait returns after other events too, so each round waits only for the time that is left.
    while (!pasted_ && !has_lost_display_ && steady_clock::now() < deadline)
        Fl::wait(std::chrono::duration<double>(deadline - steady_clock::now()).count());
    return platform::to_utf16(pasted_.value_or(""));
}

void DesktopClipboard::set_text(std::u16string_view text)
{
    const std::string bytes = platform::to_utf8(text);
    Fl::copy(bytes.c_str(), static_cast<int>(bytes.size()), clipboard);
}

int DesktopClipboard::handle(int event)
{
    if (event != FL_PASTE)
        return 0;
    pasted_.emplace(Fl::event_text(), Fl::event_length());
    return 1;
}

} // namespace desktop
