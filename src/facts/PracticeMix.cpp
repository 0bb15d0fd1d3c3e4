/*
 * Overwrites rows of a built pool with problems drawn for the plan's facts.
 */
#include "facts/PracticeMix.h"

#include "engine/PracticeRows.h"

namespace quorbel::facts {

int applyPractice(ProblemPool& pool, const PracticePlan& plan, IRandomSource& random, const WordProblemLanguage& language)
{
    const std::vector<int> places = spreadRows(static_cast<int>(plan.rows.size()));
    int replaced = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Fact& fact = plan.rows[i];
        if (auto problem = drawProblemFor(fact.operation, fact.a, fact.b, plan.bounds.settings, random, language)) {
            // When no problem can be drawn for a fact, the pool's own problem stays, so the count
            // returned may be below the plan's rows.
            pool.at(static_cast<std::size_t>(places[i])) = std::move(problem->row);
            ++replaced;
        }
    }
    return replaced;
}

} // namespace quorbel::facts
