/*
 * Paths that start with the %app_path% macro, which has to be expanded before the system can use
 * them.
 */
#pragma once

// What the program expects to find beside its executable.

#include <string_view>

inline constexpr std::u16string_view default_skin_path = u"%app_path%/skins/default/default.skin";
// WinMain tries this skin first and turns to the default one when the check fails.
inline constexpr std::u16string_view alternative_skin_path =
    u"%app_path%/skins/alternative/alternative.skin";
inline constexpr std::u16string_view dialogs_skin_path = u"%app_path%/skins/settings/dialogs.skin";
// Also the initial value of Settings::language_path.
inline constexpr std::u16string_view default_language_path = u"%app_path%/Chinese.lng";
inline constexpr std::u16string_view settings_path = u"%app_path%/Settings.xml";
inline constexpr std::u16string_view portal_file_path = u"%app_path%/portal.txt";
inline constexpr std::u16string_view portal_pictures_folder = u"%app_path%/fun/";
