#pragma once

#include "session/ProgramIdentity.h"

#include <QString>

#include <string_view>

namespace quorbel {

// Text from the plain libraries, which is UTF-8, as Qt takes it.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's title as the caption of its windows and of every message and input box.
inline QString programCaption()
{
    return toQString(programTitle);
}

} // namespace quorbel
