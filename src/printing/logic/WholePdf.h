#pragma once

#include <string_view>

namespace quorbel {

// Whether bytes look like a whole PDF file: they begin with its header ("%PDF-") and end with its trailer's last
// line ("%%EOF"), line ends aside. A document cut short by a failure while it was drawn lacks the trailer.
bool isWholePdf(std::string_view pdf);

} // namespace quorbel
