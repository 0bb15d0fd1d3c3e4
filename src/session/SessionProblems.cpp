/*
 * Builds a session in the shared state through two chains of overloads, each filling in one more
 * argument and passing on to the next. The generateProblems chain ends in the overload that takes
 * a language, which alone resets the counters and fills the pool. The startSession chain runs that
 * first, then the practice, then the clock. The operation flags must be set in the state
 * beforehand, since they decide both the range and the problems.
 */
#include "session/SessionProblems.h"

#include "engine/LocaleLanguage.h"
#include "engine/ProblemGenerator.h"

namespace quorbel {
namespace {

// The numbers a session is built from, given the file's and the operations ticked.
SessionStart sessionFrom(const LoadedSettings& loaded, const OperationFlags& flags)
{
    SessionStart start{loaded, loaded.values};
    if (flags.isSelected(Operation::Division) && !holdsADivisor(loaded.values)) {
        start.noDivisorInRange = true;
        // Only the range is replaced: a file with 0 to 0 and 20 problems gives 1 to 9 and still
        // 20. `settings` keeps the file's zeros for the warning text.
        start.used.smallest = defaultSessionSettings.smallest;
        start.used.largest = defaultSessionSettings.largest;
    }
    return start;
}

} // namespace

SessionStart generateProblems(SessionState& state, IRandomSource& random, const SettingsFileLocation& settingsFile)
{
    return generateProblems(state, random, loadSessionSettings(settingsFile));
}

SessionStart generateProblems(SessionState& state, IRandomSource& random, const LoadedSettings& loaded)
{
    return generateProblems(state, random, loaded, systemWordProblemLanguage());
}

SessionStart generateProblems(SessionState& state, IRandomSource& random, const LoadedSettings& loaded,
                              const WordProblemLanguage& language)
{
    const SessionStart start = sessionFrom(loaded, state.operationFlags);
    state.settings = start.used;
    // Kept as the file has it, even out of range: 80 stays 80 here, and questionsInSession makes
    // it 50.
    state.problemsPerSession = start.used.problemsPerSession;
    random.reseed();
    resetSessionCounters(state);
    state.poolIndex = poolRowCount - 1;
    state.poolSize = poolRowCount;
    state.problemPool = buildProblemPool(start.used, state.operationFlags, random, language);
    state.language = language;
    return start;
}

SessionStart startSession(SessionState& state, IRandomSource& random, IClock& clock,
                          const SettingsFileLocation& settingsFile)
{
    return startSession(state, random, clock, loadSessionSettings(settingsFile));
}

SessionStart startSession(SessionState& state, IRandomSource& random, IClock& clock, const LoadedSettings& loaded)
{
    return startSession(state, random, clock, loaded, NoSessionPractice::instance());
}

SessionStart startSession(SessionState& state, IRandomSource& random, IClock& clock, const LoadedSettings& loaded,
                          ISessionPractice& practice)
{
    const SessionStart start = generateProblems(state, random, loaded);
    // Needs the finished pool, and draws on from the sequence reseeded for it.
    practice.mixInto(state, random);
    state.sessionStartTime = clock.now();
    return start;
}

} // namespace quorbel
