#include "progress/logic/PracticeOutlook.h"

#include "core/SteadyClock.h"
#include "facts/PracticeReader.h"
#include "facts/StorePracticeHistory.h"
#include "history/HistoryRecords.h"
#include "settings/SettingsFile.h"

#include <memory>
#include <system_error>

namespace quorbel::progress {

namespace {

// The own history as the quiz's practice reads it, its setting taken as on: the facts are read whether practice is
// on in the history or not.
class EveryFactHistory final : public facts::IPracticeHistory {
public:
    explicit EveryFactHistory(std::filesystem::path file) : store_(std::move(file)) {}

    facts::PracticeSetting practiceSetting() override { return {true}; }
    std::vector<history::SessionRecord> sessions() override { return store_.sessions(); }
    std::vector<history::QuestionRecord> questionsOf(const std::string& uuid) override
    {
        return store_.questionsOf(uuid);
    }

private:
    facts::StorePracticeHistory store_;
};

std::string candidatesOf(const std::filesystem::path& history, std::vector<facts::PracticeCandidate>& candidates)
{
    const facts::PracticeReader::Limits limits{};
    facts::PracticeReader reader(std::make_shared<EveryFactHistory>(history), std::make_shared<SteadyClock>(), limits);
    // The reader gives up by itself once its time is spent; this only guards against a reading that never heeds it.
    reader.waitUntilEnded(limits.within + std::chrono::seconds(1));
    if (std::optional<facts::PracticeReading> read = reader.take()) {
        candidates = std::move(read->candidates);
        return {};
    }
    switch (reader.status()) {
    case facts::PracticeReader::Status::Failed:
        return reader.failure();
    default:
        return "the history could not be read within " + std::to_string(limits.within.count() / 1000) + " s";
    }
}

} // namespace

PracticeOutlook readPracticeOutlook(const std::filesystem::path& history, const std::filesystem::path& settingsFile)
{
    PracticeOutlook outlook;
    if (const std::optional<SessionSettings> settings = readSessionSettings(settingsFile)) {
        outlook.settings = *settings;
        outlook.settingsFromFile = true;
    }
    std::error_code missing;
    if (std::filesystem::symlink_status(history, missing).type() != std::filesystem::file_type::not_found) {
        outlook.failure = candidatesOf(history, outlook.candidates);
    }
    return outlook;
}

facts::PracticePlan planOf(const PracticeOutlook& outlook, const facts::PracticeSetting& setting)
{
    OperationFlags ticked;
    for (const Operation operation : history::allOperations) {
        ticked[static_cast<int>(operation)] = setting.operations.contains(operation) ? 1 : 0;
    }
    return facts::planPractice(outlook.candidates, setting, {ticked, outlook.settings});
}

} // namespace quorbel::progress
