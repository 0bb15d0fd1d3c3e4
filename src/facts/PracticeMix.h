#pragma once

#include "core/IRandomSource.h"
#include "engine/ProblemPool.h"
#include "engine/WordProblemLanguage.h"
#include "facts/PracticePlan.h"

namespace quorbel::facts {

// Puts the plan's rows into the pool built for the session, in their order at rows spread evenly over it
// (`spreadRows`): each an ordinary problem of its fact (`drawProblemFor`), drawn after the pool's own draws. An
// empty plan changes nothing and draws nothing. Their sentences are in `language`, the session's. Gives the number of
// rows replaced.
int applyPractice(ProblemPool& pool, const PracticePlan& plan, IRandomSource& random,
                  const WordProblemLanguage& language = {});

} // namespace quorbel::facts
