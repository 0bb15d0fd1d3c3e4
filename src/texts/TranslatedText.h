#pragma once

#include "core/UserText.h"

#include <QString>

namespace quorbel {

// The text in the program's language (ProgramLanguage.h): its source translated in its context, with its arguments,
// each translated too, in their places; a decimal number with the language's decimal mark. In English, and for a
// text no translation holds, exactly english(text).
QString translated(const UserText& text);

} // namespace quorbel
