#pragma once

// The commands that reach the main form. Those of the soft keys are also the language keys of their
// captions.

#include <string_view>

namespace commands {

inline constexpr std::u16string_view menu = u"Menu";
inline constexpr std::u16string_view select = u"Select";
inline constexpr std::u16string_view cancel = u"Cancel";
inline constexpr std::u16string_view start = u"Start";
inline constexpr std::u16string_view finish = u"Finish";
inline constexpr std::u16string_view assign = u"Assign";
inline constexpr std::u16string_view pick_up = u"PickUp";
inline constexpr std::u16string_view pick_folder = u"PickFolder";
inline constexpr std::u16string_view help = u"Help";
inline constexpr std::u16string_view about = u"About";
inline constexpr std::u16string_view exit = u"Exit";

// Followed by the path of a language file.
inline constexpr std::u16string_view language_prefix = u"Language_";

} // namespace commands
