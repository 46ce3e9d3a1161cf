/*
 * Leaves the whole gesture to the input router and reads nothing from the info passed in.
 */
#include "platform/shell/gesture.h"

#include "platform/windowing/input_router.h"

UINT SHRecognizeGesture(const SHRGINFO&)
{
    return platform::input_router().recognize_hold() ? GN_CONTEXTMENU : 0;
}
