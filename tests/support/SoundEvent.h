#pragma once

#include "sound/DeviceFrequency.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorbel::testing {

// One thing that happened while an effect played: a device call or a use of the random source.
struct SoundEvent {
    enum class Kind { Open, Voice, Start, Wait, Close, Reseed, Draw, Effect };
    Kind kind = Kind::Open;
    int voice = 0; // the voice of a tone, or the state a wait asks for
    DeviceFrequency frequency{};
    std::int16_t duration = 0;

    bool operator==(const SoundEvent&) const = default;
};

using SoundLog = std::vector<SoundEvent>;

// The log as letters, one a call: E an effect begins, O open, V a tone set on the voice, S start, W wait
// (repeated asks count once), C close, R reseed, D draw. A tone played on its own (V S W, not part of a
// queued run) is written T, and a series of such tones, a sweep, as a single T: a whole sweep melody
// reads "EOTC", a pass of the buzz "OVVVSWC".
inline std::string shapeOf(const SoundLog& log)
{
    std::string letters;
    for (const SoundEvent& event : log) {
        constexpr char names[] = "OVSWCRDE";
        const char letter = names[static_cast<int>(event.kind)];
        if (letter == 'W' && !letters.empty() && letters.back() == 'W')
            continue;
        letters += letter;
        const bool toneAlone = letters.size() == 3 || (letters.size() > 3 && letters[letters.size() - 4] != 'V');
        if (letters.ends_with("VSW") && toneAlone) {
            letters.resize(letters.size() - 3);
            if (letters.empty() || letters.back() != 'T')
                letters += 'T';
        }
    }
    return letters;
}

} // namespace quorbel::testing
