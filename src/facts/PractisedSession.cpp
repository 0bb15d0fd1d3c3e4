/*
 * Builds a session's input from its history record. An unfinished session whose end is missing or
 * lies before its start gets no length, rather than a negative one.
 */
#include "facts/PractisedSession.h"

#include "history/LocalTime.h"

namespace quorbel::facts {

SessionInput sessionInputOf(const history::SessionRecord& session, std::string child)
{
    SessionInput input{std::move(child), session.startedAt,
                       std::chrono::local_days(history::toLocal(session.startedAt).date()), std::nullopt};
    if (session.outcome == history::SessionOutcome::Finished) {
        input.lengthMs = session.elapsedMs;
    } else if (session.endedAt && *session.endedAt >= session.startedAt) {
        input.lengthMs = *session.endedAt - session.startedAt;
    }
    return input;
}

} // namespace quorbel::facts
