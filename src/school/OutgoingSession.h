#pragma once

#include "history/HistoryRecords.h"

#include <string>

namespace quorbel::school {

// A session of the local history on its way to the school's server, with the name of the child whose history it is.
struct OutgoingSession {
    history::SessionWithQuestions session;
    std::string child;
};

// How complete a copy of a session is, as a class's files are merged: a finished one before a left one before an
// unfinished one, then the one with more questions, then one that carries the certificate's name (given after the
// results) before one without. A more complete copy replaces a less complete one on the server; an equal or less
// complete one changes nothing.
struct Completeness {
    history::SessionOutcome outcome = history::SessionOutcome::Running;
    int questions = 0;
    bool named = false;

    friend bool operator==(const Completeness&, const Completeness&) = default;
};

bool moreComplete(const Completeness& candidate, const Completeness& kept);
Completeness completenessOf(const history::SessionWithQuestions& session);

} // namespace quorbel::school
