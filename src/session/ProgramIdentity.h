#pragma once

#include <string_view>

namespace quorbel {

// The program's title: caption of its windows and of every message and input box.
inline constexpr std::string_view programTitle = "Quorbel";
// The version text shown in the About box, with its leading blank.
inline constexpr std::string_view programVersion = " VER. 4.00";

} // namespace quorbel
