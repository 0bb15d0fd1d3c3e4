#pragma once

#include "core/IRandomSource.h"
#include "design/Rgb.h"

namespace quorbel {

// A random colour for the results form: red, green and blue in that order, each Nearest(R × 255).
Rgb randomBackground(IRandomSource& random);

} // namespace quorbel
