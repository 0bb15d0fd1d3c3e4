#pragma once

#include "core/IRandomSource.h"
#include "core/UserText.h"
#include "session/SessionState.h"

#include <string>

namespace quorbel {

// Chooses the problem of the coming question: reseeds, then draws rows of the pool until one not yet asked in this
// session comes up, marks it asked and makes it the problem on screen, not yet answered. A session never asks more
// questions than the pool has rows, so an unasked row is always left.
void chooseUnaskedProblem(SessionState& state, IRandomSource& random);

// Moves on to the next question number. True when that is past the session's last question, so the session is
// over; the number then stands one past the last question.
bool advanceQuestion(SessionState& state);

// The question counter's caption: "Question # n of m", m being the questions the session asks; in English.
UserText questionCounterText(const SessionState& state);
std::string questionCounterCaption(const SessionState& state);

} // namespace quorbel
