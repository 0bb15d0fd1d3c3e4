#pragma once

#include "settings/NumberFormat.h"

class QLocale;

namespace quorbel {

// How the locale writes numbers, for reading the replies typed into the input boxes. The C locale (no language
// set) groups no digits, as the C library's own reading does not.
NumberFormat numberFormatOf(const QLocale& locale);

} // namespace quorbel
