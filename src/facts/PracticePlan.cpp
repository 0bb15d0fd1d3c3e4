/*
 * Chooses which facts a session practises and how many pool rows each takes, then describes the
 * choice in numbers and words. planPractice drops candidates out of bounds, sorts the rest by
 * state, shares the rows out in rounds and spaces them; nextSessionOf and nextSessionText only
 * read the finished plan.
 */
#include "facts/PracticePlan.h"

#include "engine/PracticeRows.h"
#include "session/SessionState.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace quorbel::facts {

namespace {

// The most facts the next session's text names.
constexpr std::size_t factsNamed = 6;

bool inBounds(const Fact& fact, const PracticeSetting& setting, const PracticeBounds& bounds)
{
    return setting.operations.contains(fact.operation) && bounds.ticked.isSelected(fact.operation) &&
           rangeCanProduce(fact.operation, fact.a, fact.b, bounds.settings);
}

// A fact only ever passed has no time: it counts as the slowest.
std::uint32_t firstPickMsOf(const PracticeCandidate& candidate)
{
    return candidate.summary.medianFirstPickMs.value_or(std::numeric_limits<std::uint32_t>::max());
}

// The closing comparison of facts settles full ties, so the order does not hang on the order of
// the input, which std::sort does not keep among equals.
bool needingFirst(const PracticeCandidate* a, const PracticeCandidate* b)
{
    if (a->recentMisses != b->recentMisses) {
        return a->recentMisses > b->recentMisses;
    }
    if (a->lastMissedAt != b->lastMissedAt) {
        return a->lastMissedAt > b->lastMissedAt;
    }
    if (firstPickMsOf(*a) != firstPickMsOf(*b)) {
        return firstPickMsOf(*a) > firstPickMsOf(*b);
    }
    return a->summary.fact < b->summary.fact;
}

// Unlike needingFirst, the time of the last miss has no say here, and between equals the fact
// asked longest ago goes first.
bool gettingThereFirst(const PracticeCandidate* a, const PracticeCandidate* b)
{
    if (a->recentMisses != b->recentMisses) {
        return a->recentMisses > b->recentMisses;
    }
    if (firstPickMsOf(*a) != firstPickMsOf(*b)) {
        return firstPickMsOf(*a) > firstPickMsOf(*b);
    }
    if (a->summary.lastAskedAt != b->summary.lastAskedAt) {
        return a->summary.lastAskedAt < b->summary.lastAskedAt;
    }
    return a->summary.fact < b->summary.fact;
}

bool reviewFirst(const PracticeCandidate* a, const PracticeCandidate* b)
{
    if (a->summary.lastAskedAt != b->summary.lastAskedAt) {
        return a->summary.lastAskedAt < b->summary.lastAskedAt;
    }
    if (firstPickMsOf(*a) != firstPickMsOf(*b)) {
        return firstPickMsOf(*a) > firstPickMsOf(*b);
    }
    return a->summary.fact < b->summary.fact;
}

// The facts in bounds, a list each state, each in its order of priority.
struct Candidates {
    // These point into the caller's vector of candidates, which must stay alive and unchanged
    // while the lists are in use.
    std::vector<const PracticeCandidate*> needing;
    std::vector<const PracticeCandidate*> gettingThere;
    std::vector<const PracticeCandidate*> known;
};

Candidates candidatesInBounds(const std::vector<PracticeCandidate>& all, const PracticeSetting& setting,
                              const PracticeBounds& bounds)
{
    Candidates taken;
    for (const PracticeCandidate& candidate : all) {
        if (!inBounds(candidate.summary.fact, setting, bounds)) {
            continue;
        }
        switch (candidate.summary.state) {
        case FactState::NeedsPractice:
            taken.needing.push_back(&candidate);
            break;
        case FactState::GettingThere:
            taken.gettingThere.push_back(&candidate);
            break;
        case FactState::Known:
            taken.known.push_back(&candidate);
            break;
        case FactState::NotYetSeen:
            break;
        }
    }
    std::sort(taken.needing.begin(), taken.needing.end(), needingFirst);
    std::sort(taken.gettingThere.begin(), taken.gettingThere.end(), gettingThereFirst);
    std::sort(taken.known.begin(), taken.known.end(), reviewFirst);
    return taken;
}

// How many rows each fact takes, in rounds, until the rows run out.
std::vector<PlannedFact> rowsByFact(const Candidates& candidates, int rows)
{
    // Whole division: 12 rows give 1 review, 25 give 2, and fewer than 10 give none. Known facts
    // in bounds may be fewer still, and then the spare rows stay with the rounds below.
    const std::size_t reviews =
        std::min(candidates.known.size(), static_cast<std::size_t>(rows / practiceRowsPerReview));
    std::vector<PlannedFact> planned;
    for (const PracticeCandidate* candidate : candidates.needing) {
        planned.push_back({candidate->summary.fact, FactState::NeedsPractice, 0});
    }
    for (const PracticeCandidate* candidate : candidates.gettingThere) {
        planned.push_back({candidate->summary.fact, FactState::GettingThere, 0});
    }
    for (std::size_t review = 0; review < reviews; ++review) {
        planned.push_back({candidates.known[review]->summary.fact, FactState::Known, 1});
    }
    // Reviews are set aside before the rounds, so that needing facts cannot use up their rows: 25
    // rows with 2 reviews leave 23.
    int left = rows - static_cast<int>(reviews);
    // One call adds at most one row to each fact of the state, and upTo is the ceiling of its
    // total, not the number added. Going through planned in priority order means the last rows go
    // to the facts that rank highest.
    const auto round = [&](FactState state, int upTo) {
        for (PlannedFact& fact : planned) {
            if (left > 0 && fact.state == state && fact.rows < upTo) {
                ++fact.rows;
                --left;
            }
        }
    };
    // The order of these calls is the priority rule. With 12 rows, 1 review, 4 needing facts and 2
    // getting there, 11 rows are left: the first two rounds take 4 and 2, the third takes 4, and
    // the last row gives the worst fact its third. The facts getting there keep one each.
    round(FactState::NeedsPractice, 1);
    round(FactState::GettingThere, 1);
    round(FactState::NeedsPractice, 2);
    round(FactState::NeedsPractice, mostRowsOfANeedingFact);
    round(FactState::GettingThere, mostRowsOfAFactGettingThere);
    std::erase_if(planned, [](const PlannedFact& fact) { return fact.rows == 0; });
    return planned;
}

// The rows in order: each time the fact with the most rows still to place (the first of them in priority), never
// the one just placed. Rows that could only follow their own fact are left out, and their facts' counts lowered.
std::vector<Fact> spacedRows(std::vector<PlannedFact>& planned)
{
    std::vector<int> toPlace;
    for (const PlannedFact& fact : planned) {
        toPlace.push_back(fact.rows);
    }
    std::vector<Fact> rows;
    std::optional<std::size_t> last;
    while (true) {
        std::optional<std::size_t> next;
        for (std::size_t i = 0; i < planned.size(); ++i) {
            // The strict comparison keeps the earlier fact on a tie, and an empty last equals no
            // index, so the first choice is open to all. Counts of 3 and 1 give first, second,
            // first; the row still left could only follow its own fact, so the loop ends.
            if (toPlace[i] > 0 && i != last && (!next || toPlace[i] > toPlace[*next])) {
                next = i;
            }
        }
        if (!next) {
            break;
        }
        rows.push_back(planned[*next].fact);
        --toPlace[*next];
        last = next;
    }
    for (std::size_t i = 0; i < planned.size(); ++i) {
        // Only the fact placed last can have rows left over, so each count stays at least 1 and
        // together they equal the number of rows. In the case of 3 and 1, the first fact's count
        // drops to 2.
        planned[i].rows -= toPlace[i];
    }
    return rows;
}

} // namespace

PracticePlan planPractice(const std::vector<PracticeCandidate>& candidates, const PracticeSetting& setting,
                          const PracticeBounds& bounds)
{
    PracticePlan plan{setting, bounds, {}, {}};
    if (!setting.on) {
        return plan;
    }
    plan.facts = rowsByFact(candidatesInBounds(candidates, setting, bounds), practiceRowsOf(setting.share));
    // This also lowers the counts in plan.facts, so the two lists agree only after it has run.
    plan.rows = spacedRows(plan.facts);
    return plan;
}

// The figures are written out in the text, so a change to practiceRowsPerReview, to either limit
// of rows per fact or to the shares needs the words changed too.
std::string_view practiceRule()
{
    return "Practice mixes the facts that need practice into each session: up to the share set of its 50 problems "
           "(a quarter is 12, half 25, all 50), the rest drawn at random as always. The facts missed most often in "
           "their last five askings come first, then those missed most recently, each up to three times; a fact "
           "that is getting there comes once, or twice when there is room; and one problem in ten goes to a known "
           "fact, the one asked longest ago, for review. Only facts that the session's operations and numbers can "
           "give are used, and no fact is put in two problems side by side. The session asks its problems in "
           "random order as always, so a session of fewer than 50 problems asks about its share of them.";
}

NextSession nextSessionOf(const PracticePlan& plan)
{
    NextSession next;
    next.asked = questionsInSession(plan.bounds.settings.problemsPerSession);
    if (!plan.setting.on || plan.empty()) {
        return next;
    }
    const int rows = static_cast<int>(plan.rows.size());
    next.about = next.asked != poolRowCount;
    // Scales the rows to the problems asked and rounds to the nearest: 12 rows of 50 with 20 asked
    // give (240 + 25) / 50 = 5, where plain division would give 4.
    next.practised = next.about ? (rows * next.asked + poolRowCount / 2) / poolRowCount : rows;
    next.facts = plan.facts.size();
    // Taken from facts and not from rows, so that a fact with several rows is named once and the
    // worst come first.
    for (std::size_t i = 0; i < plan.facts.size() && i < factsNamed; ++i) {
        next.named.push_back(plan.facts[i].fact);
    }
    next.moreThanNamed = plan.facts.size() > factsNamed;
    return next;
}

std::string nextSessionText(const PracticePlan& plan)
{
    // Practice off and an empty plan look alike in the numbers of nextSessionOf, so they are told
    // apart here, before it is called.
    if (!plan.setting.on) {
        return "next session: practice is off, every problem is drawn at random";
    }
    if (plan.empty()) {
        return "next session: no fact needs practice within its operations and numbers, every problem is drawn at "
               "random";
    }
    const NextSession next = nextSessionOf(plan);
    const std::string practised =
        next.about ? "about " + std::to_string(next.practised) : std::to_string(next.practised);
    std::string text = "next session: " + practised + " of " + std::to_string(next.asked) +
                       (next.asked == 1 ? " problem from " : " problems from ") + std::to_string(next.facts) +
                       (next.facts == 1 ? " fact that needs practice: " : " facts that need practice: ");
    for (std::size_t i = 0; i < next.named.size(); ++i) {
        text += (i > 0 ? ", " : "") + factText(next.named[i]);
    }
    if (next.moreThanNamed) {
        text += ", \u2026";
    }
    return text;
}

} // namespace quorbel::facts
