#pragma once

#include <string_view>

namespace quorbel {

// The program's title: caption of its windows and of every message and input box.
inline constexpr std::string_view programTitle = "Quorbel";
// The version number,, as the About box shows it after the word (" VER. 4.00").
inline constexpr std::string_view programVersionNumber = "4.00";

} // namespace quorbel
