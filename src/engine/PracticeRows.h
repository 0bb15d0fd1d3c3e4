#pragma once

#include "ProblemGenerator.h"
#include "core/IRandomSource.h"
#include "settings/OperationFlags.h"
#include "settings/SessionSettings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorbel {

// The template numbers (0 to 10, as drawProblem draws them) under which the generator can show the problem
// `a op b` (its operands as the sentence shows them) from operands the range can give: for each template, the draw
// that would come before its adjustments (a subtraction's operands in either order; under multiplication templates
// 8, 9 and 10 any first operand, which becomes 24, 100 or 4; a division's quotient and divisor, or under template 2
// any first operand and the quotient as the dollars), checked against the values an operand draw gives and put
// through the generator's own adjustments. Empty when the range cannot produce the problem at all. The settings
// must be usable (isUsableForProblems); for others it is empty.
std::vector<int> templatesCarrying(Operation op, std::int32_t a, std::int32_t b, const SessionSettings& settings);

// Whether a session on these settings can produce the problem `a op b`.
bool rangeCanProduce(Operation op, std::int32_t a, std::int32_t b, const SessionSettings& settings);

// A problem of the pool for `a op b`, drawn as drawProblem draws one once its operands and operation are known:
// names and items (K1, K2), then one of the templates that carry it, then its answer choices by the rule of every
// row, its sentence in `language`. None, and nothing drawn, when no template carries it.
std::optional<ProblemDraw> drawProblemFor(Operation op, std::int32_t a, std::int32_t b, const SessionSettings& settings,
                                          IRandomSource& random, const WordProblemLanguage& language = {});

// The rows of the pool that `count` problems of their own take, spread evenly over its 50 rows: the middle of
// each of `count` equal stretches. At most 25 never touch one another; 50 take every row.
std::vector<int> spreadRows(int count);

} // namespace quorbel
