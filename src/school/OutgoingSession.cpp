#include "school/OutgoingSession.h"

#include <tuple>

namespace quorbel::school {

int outcomeRank(history::SessionOutcome outcome)
{
    switch (outcome) {
    case history::SessionOutcome::Finished:
        return 2;
    case history::SessionOutcome::Left:
        return 1;
    case history::SessionOutcome::Running:
        return 0;
    }
    return 0;
}

bool moreComplete(const Completeness& candidate, const Completeness& kept)
{
    return std::tuple(outcomeRank(candidate.outcome), candidate.questions, candidate.named) >
           std::tuple(outcomeRank(kept.outcome), kept.questions, kept.named);
}

Completeness completenessOf(const history::SessionWithQuestions& session)
{
    return {session.session.outcome, static_cast<int>(session.questions.size()), !session.session.name.empty()};
}

} // namespace quorbel::school
