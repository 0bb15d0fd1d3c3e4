#pragma once

#include <span>
#include <string_view>

namespace quorbel {

// One language's translation of a program as the build put it in (a `.qm` file made by lrelease from its `.ts`
// file: quorbel_add_translations, cmake/Translations.cmake).
struct BuiltInTranslation {
    std::string_view language; // "de"
    std::span<const unsigned char> messages;
};

// The child's program's translations (translations/quorbel_*.ts), in the library quorbel_translations.
std::span<const BuiltInTranslation> quorbelTranslations();
// Quorbel Progress's (translations/quorbel-progress_*.ts), in the library quorbel_progress_translations.
std::span<const BuiltInTranslation> quorbelProgressTranslations();

} // namespace quorbel
