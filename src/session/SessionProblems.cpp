#include "session/SessionProblems.h"

#include "engine/ProblemGenerator.h"

namespace quorbel {

LoadedSettings generateProblems(SessionState& state, IRandomSource& random, const SettingsFileLocation& settingsFile)
{
    const LoadedSettings loaded = loadSessionSettings(settingsFile);
    state.problemsPerSession = loaded.values.problemsPerSession;
    random.reseed();
    resetSessionCounters(state);
    state.poolIndex = poolRowCount - 1;
    state.poolSize = poolRowCount;
    state.choiceCount = 4;
    state.problemPool = buildProblemPool(loaded.values, state.operationFlags, random);
    return loaded;
}

LoadedSettings startSession(SessionState& state, IRandomSource& random, IClock& clock,
                            const SettingsFileLocation& settingsFile)
{
    const LoadedSettings loaded = generateProblems(state, random, settingsFile);
    state.sessionStartTime = clock.now();
    return loaded;
}

} // namespace quorbel
