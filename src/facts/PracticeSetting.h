#pragma once

#include "facts/OperationSet.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorbel::facts {

// How much of a session's pool practice takes.
enum class PracticeShare : std::uint8_t { Quarter, Half, All };

// What a grown-up sets for a child's history: practice off (every problem drawn at random, as always), or the facts
// that need practice mixed into each session, a share of its problems, from all operations or only some.
struct PracticeSetting {
    bool on = false;
    PracticeShare share = PracticeShare::Half;
    OperationSet operations = OperationSet::all(); // never empty while on

    friend bool operator==(const PracticeSetting&, const PracticeSetting&) = default;
};

// The rows of a session's 50 that practice may take: 12, 25 or 50 (a quarter rounds down: never more than the
// share).
int practiceRowsOf(PracticeShare share);

// The setting as the history keeps it, one line that later versions read alike: "off", or "mix share=half",
// followed by " operations=multiplication,division" when only some operations are practised (the words in the
// order of the operations, each once).
std::string practiceSettingText(const PracticeSetting& setting);

// The setting from its text. Anything else, from an older or newer program or a damaged file, is practice off.
PracticeSetting parsePracticeSetting(std::string_view text);

} // namespace quorbel::facts
