#pragma once

#include "core/UserText.h"
#include "facts/FirstPick.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorbel::facts {

// One asking of a fact, as its state reads it.
enum class AttemptMark : std::uint8_t {
    RightInTime, // right at the first pick within `knownWithinMs`
    RightSlowly, // right at the first pick, later than that
    Wrong,       // the first pick wrong
    Passed,      // NEXT QUESTION without a pick
};

// The time a fact known by heart may take at its first pick. The question is a word problem of some 20 words: a
// reader of eight reads it in about 12 s (100 words a minute), and 3 s is the usual bound for recalling a fact
// rather than working it out; a sum counted on the fingers after the reading takes longer.
inline constexpr std::uint32_t knownWithinMs = 15000;
// Known: right in time at each of the last this many askings.
inline constexpr int knownAfterAskings = 3;

// `pick` is one that counts (not `FirstPick::NotAnswered`).
AttemptMark markOf(FirstPick pick, std::uint32_t firstPickMs);
constexpr bool isMiss(AttemptMark mark)
{
    return mark == AttemptMark::Wrong || mark == AttemptMark::Passed;
}

// The last askings of a fact, oldest first: as many as its state reads.
class RecentMarks {
public:
    static constexpr int capacity = 5;

    void push(AttemptMark mark);
    std::span<const AttemptMark> marks() const { return {marks_.data(), count_}; }
    bool empty() const { return count_ == 0; }

    friend bool operator==(const RecentMarks& a, const RecentMarks& b)
    {
        return std::equal(a.marks().begin(), a.marks().end(), b.marks().begin(), b.marks().end());
    }

private:
    std::array<AttemptMark, capacity> marks_{};
    std::size_t count_ = 0;
};

// What a grown-up reads at a glance. Known: right at the first pick in each of the last three askings, each within
// 15 s. Needs practice: missed at the last asking, or in more than half of the last five (a miss is a wrong first
// pick or NEXT QUESTION without one). Getting there: asked, and neither.
enum class FactState : std::uint8_t { NotYetSeen, NeedsPractice, GettingThere, Known };

FactState stateOf(const RecentMarks& recent);

// "not yet seen", "needs practice", "getting there", "known"
std::string_view stateName(FactState state);
// What the state means, in a sentence's words: the window's legend and the README say the same. stateRuleText is the
// text to translate, stateRule its English.
TextSource stateRuleText(FactState state);
std::string_view stateRule(FactState state);

} // namespace quorbel::facts
