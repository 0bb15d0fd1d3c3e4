/*
 * Reduces a session to three values that tell how complete it is, and ranks two copies of it by
 * them.
 */
#include "school/OutgoingSession.h"

#include <tuple>

namespace quorbel::school {

bool moreComplete(const Completeness& candidate, const Completeness& kept)
{
    // Tuples compare from the left, so the question count matters only between equal outcome
    // ranks.
    return std::tuple(history::outcomeRank(candidate.outcome), candidate.questions, candidate.named) >
           std::tuple(history::outcomeRank(kept.outcome), kept.questions, kept.named);
}

Completeness completenessOf(const history::SessionWithQuestions& session)
{
    return {session.session.outcome, static_cast<int>(session.questions.size()), !session.session.name.empty()};
}

} // namespace quorbel::school
