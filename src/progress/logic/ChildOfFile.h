#pragma once

#include <filesystem>
#include <string>

namespace quorbel::progress {

// The child a class's file stands for when it names none: a history from a machine whose program has not yet given
// it a profile (layout 2), or an export made before exports had the child's column. A teacher gathers each child's
// files under a name of the child's: a history file renamed ("ann.sqlite" is "ann"), or any in a folder of the
// child's name, which is taken where the file has Quorbel's own name ("history.sqlite", an export's "Quorbel
// sessions <date> <n>.csv"). Always a name a history could keep (childNameFault), "Unnamed" when neither is one.
std::string childNamedAfterFile(const std::filesystem::path& file);

} // namespace quorbel::progress
