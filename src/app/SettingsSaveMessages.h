#pragma once

#include "core/UserText.h"

#include <QString>

#include <filesystem>
#include <string>

namespace quorbel {

// What the user is told when the settings file could not be written, with the file and the system's reason.

// After RE-INITIAL: the new numbers were not saved.
QString newSettingsNotSavedText(const std::filesystem::path& file, const UserText& reason);

} // namespace quorbel
