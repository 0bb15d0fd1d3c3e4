#pragma once

#include "facts/Fact.h"
#include "facts/FactState.h"
#include "facts/PracticeCandidate.h"
#include "facts/PracticeSetting.h"
#include "settings/OperationFlags.h"
#include "settings/SessionSettings.h"

#include <string>
#include <vector>

namespace quorbel::facts {

// What a session's problems are drawn from: practice stays inside it.
struct PracticeBounds {
    OperationFlags ticked;    // the operations ticked on the operation form
    SessionSettings settings; // the numbers the session is built on (1 to 9 when the file's range has no divisor)
};

// Each fact can be in a session's practice this many times at most.
inline constexpr int mostRowsOfANeedingFact = 3;
inline constexpr int mostRowsOfAFactGettingThere = 2;
// One practice row in this many goes to a known fact for review (one of a quarter's 12).
inline constexpr int practiceRowsPerReview = 10;

// A fact a plan practises, and how many of the session's rows it takes.
struct PlannedFact {
    Fact fact;
    FactState state = FactState::NeedsPractice; // getting there or known (for review) besides
    int rows = 0;
};

// What practice puts into a session: a fact for each of its rows, in the order of the pool's rows, and the facts
// with their rows, those that need practice first (worst first), then those getting there, then the known ones
// for review.
struct PracticePlan {
    PracticeSetting setting;
    PracticeBounds bounds;
    std::vector<Fact> rows;
    std::vector<PlannedFact> facts;

    bool empty() const { return rows.empty(); }
};

// The choice of practice facts for a session, from the child's history; no random draws, so that what a grown-up is
// shown for the next session is what it holds. Up to the setting's share of the pool's 50 rows, only facts the
// session's operations (ticked, and the setting's) and numbers can produce:
// - the facts that need practice, missed most often in their last five askings first, then missed most recently,
//   then slower at the first pick; each once, then each a second and a third time as far as the rows go;
// - a fact getting there once after all needing facts' first row, and a second time after their third;
// - a known fact for one row in ten, the one asked longest ago first;
// - spaced: the fact with the most rows still to place next, never the one just placed (a row that could only
//   follow its own fact is left out).
PracticePlan planPractice(const std::vector<PracticeCandidate>& candidates, const PracticeSetting& setting,
                          const PracticeBounds& bounds);

// The rule in words, for the window and the README.
std::string_view practiceRule();

// What the next session will hold of practice, in numbers, for a text in any language.
struct NextSession {
    int practised = 0; // of the problems asked, practice's: on average, when `about`
    int asked = 0;     // the problems the session asks
    bool about = false;
    std::size_t facts = 0;     // the facts practised
    std::vector<Fact> named{}; // the first of them, worst first, as many as a text names
    bool moreThanNamed = false;
};

// Nothing practised when practice is off or the plan is empty.
NextSession nextSessionOf(const PracticePlan& plan);

// What the next session will hold: "next session: 25 of 50 problems from 14 facts that need practice: 7 × 8,
// 6 × 7, …"; "about 10 of 20" when the session asks fewer than its 50 problems, which are asked in random order.
std::string nextSessionText(const PracticePlan& plan);

} // namespace quorbel::facts
