#include "session/SessionProblems.h"

#include "engine/ProblemGenerator.h"

namespace quorbel {

LoadedSettings generateProblems(SessionState& state, IRandomSource& random, const SettingsFileLocation& settingsFile)
{
    const LoadedSettings loaded = loadSessionSettings(settingsFile);
    generateProblems(state, random, loaded);
    return loaded;
}

void generateProblems(SessionState& state, IRandomSource& random, const LoadedSettings& loaded)
{
    state.settings = loaded.values;
    state.problemsPerSession = loaded.values.problemsPerSession;
    random.reseed();
    resetSessionCounters(state);
    state.poolIndex = poolRowCount - 1;
    state.poolSize = poolRowCount;
    state.choiceCount = 4;
    state.problemPool = buildProblemPool(loaded.values, state.operationFlags, random);
}

LoadedSettings startSession(SessionState& state, IRandomSource& random, IClock& clock,
                            const SettingsFileLocation& settingsFile)
{
    const LoadedSettings loaded = loadSessionSettings(settingsFile);
    startSession(state, random, clock, loaded);
    return loaded;
}

void startSession(SessionState& state, IRandomSource& random, IClock& clock, const LoadedSettings& loaded)
{
    generateProblems(state, random, loaded);
    state.sessionStartTime = clock.now();
}

} // namespace quorbel
