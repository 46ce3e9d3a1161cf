/*
 * Finds system cursors by the names a skin uses and sets them, holding only a handle between
 * parsing and applying.
 */
#include "skinner/draw/cursor.h"

#include <utility>

namespace skinner {

HCURSOR cursor_from_name(std::u16string_view name)
{
    constexpr std::pair<std::u16string_view, SystemCursor> cursors[] = {
        {u"ARROW", IDC_ARROW},     {u"HAND", IDC_HAND},
        {u"IBEAM", IDC_IBEAM},     {u"SIZENESW", IDC_SIZENESW},
        {u"SIZENS", IDC_SIZENS},   {u"SIZENWSE", IDC_SIZENWSE},
        {u"SIZEWE", IDC_SIZEWE},   {u"WAIT", IDC_WAIT},
        {u"SIZEALL", IDC_SIZEALL}, {u"NO", IDC_NO},
        {u"HELP", IDC_HELP},       {u"APPSTARTING", IDC_APPSTARTING},
    };
    // The comparison is exact, so "arrow" in small letters finds nothing.
    for (const auto& [cursor_name, cursor] : cursors) {
        if (cursor_name == name)
            return LoadCursorW(cursor);
    }
    return {};
}

bool Cursor::parse(std::u16string_view name)
{
    // A failed parse also drops the cursor held before, so a later apply shows the arrow.
    handle_ = cursor_from_name(name);
    return handle_.has_value();
}

void Cursor::apply() const
{
    SetCursor(handle_ ? handle_ : LoadCursorW(IDC_ARROW));
}

} // namespace skinner
