/*
 * Words a notice for each session the store still lists as running and adds it there, oldest
 * session first.
 */
#include "history/IncompleteSessions.h"

#include "history/LocalTime.h"
#include "session/SessionState.h"

namespace quorbel::history {

std::string incompleteSessionNotice(const HistoryStore::RunningSession& session)
{
    const int recorded = session.questionsRecorded;
    // The verb follows the recorded count, not the total: 1 gives "is", 0 or 2 "are".
    return "The session begun on " + dateAndMinute(toLocal(session.startedAt)) +
           " is incomplete: Quorbel ended before it could write the rest of it (" + std::to_string(recorded) +
           " of its " + std::to_string(questionsInSession(session.problems)) +
           (recorded == 1 ? " questions is" : " questions are") + " in the history).";
}

void tellIncompleteSessions(HistoryStore& store, WallTimeMs now)
{
    for (const HistoryStore::RunningSession& session : store.runningSessions()) {
        // The text leaves out `now`, so a later run words an unchanged session identically and
        // adds nothing.
        store.addNoticeOnce(now, incompleteSessionNotice(session));
    }
}

} // namespace quorbel::history
