/*
 * Judges how well a fact is known from its last few askings. markOf turns one asking into a mark,
 * RecentMarks keeps the newest of them, and stateOf reads the state from those marks alone, so
 * older askings have no effect. The name and the rule of each state are given here as text too.
 */
#include "facts/FactState.h"

#include <algorithm>

namespace quorbel::facts {

AttemptMark markOf(FirstPick pick, std::uint32_t firstPickMs)
{
    switch (pick) {
    case FirstPick::Right:
        return firstPickMs <= knownWithinMs ? AttemptMark::RightInTime : AttemptMark::RightSlowly;
    case FirstPick::Wrong:
        return AttemptMark::Wrong;
    // NotAnswered would end up as Passed, and so as a miss, which is why callers have to leave it
    // out.
    case FirstPick::Passed:
    case FirstPick::NotAnswered:
        break;
    }
    return AttemptMark::Passed;
}

void RecentMarks::push(AttemptMark mark)
{
    // When full, the oldest mark drops off the front, so the marks stay in one piece, oldest
    // first, as marks() hands them out.
    if (count_ == marks_.size()) {
        std::shift_left(marks_.begin(), marks_.end(), 1);
        --count_;
    }
    marks_[count_++] = mark;
}

FactState stateOf(const RecentMarks& recent)
{
    const std::span<const AttemptMark> marks = recent.marks();
    if (marks.empty()) {
        return FactState::NotYetSeen;
    }
    const auto lastFew = marks.last(std::min<std::size_t>(marks.size(), knownAfterAskings));
    // With fewer than three askings a fact cannot be known, however fast they were.
    if (lastFew.size() == knownAfterAskings && std::all_of(lastFew.begin(), lastFew.end(), [](AttemptMark mark) {
            return mark == AttemptMark::RightInTime;
        })) {
        return FactState::Known;
    }
    const auto misses = std::count_if(marks.begin(), marks.end(), isMiss);
    // Doubling avoids a fraction: 3 misses of 5 give 6 > 5, while 2 of 5 give 4 and are not
    // enough.
    if (isMiss(marks.back()) || 2 * misses > static_cast<std::ptrdiff_t>(marks.size())) {
        return FactState::NeedsPractice;
    }
    return FactState::GettingThere;
}

std::string_view stateName(FactState state)
{
    switch (state) {
    case FactState::NotYetSeen:
        return "not yet seen";
    case FactState::NeedsPractice:
        return "needs practice";
    case FactState::GettingThere:
        return "getting there";
    case FactState::Known:
        return "known";
    }
    return {};
}

TextSource stateRuleText(FactState state)
{
    switch (state) {
    case FactState::NotYetSeen:
        return QUORBEL_TEXT("FactState", "not asked yet");
    case FactState::NeedsPractice:
        return QUORBEL_TEXT("FactState", "missed the last time it was asked, or in more than half of its last five "
                                         "askings (a wrong first pick, or NEXT QUESTION without a pick)");
    case FactState::GettingThere:
        return QUORBEL_TEXT("FactState", "asked, but neither known nor in need of practice");
    case FactState::Known:
        break;
    }
    // The numbers in these texts are written out, so they have to follow knownWithinMs,
    // knownAfterAskings and RecentMarks::capacity by hand.
    return QUORBEL_TEXT("FactState", "right at the first pick the last three times it was asked, each time within 15 "
                                     "seconds");
}

std::string_view stateRule(FactState state)
{
    return stateRuleText(state).source;
}

} // namespace quorbel::facts
