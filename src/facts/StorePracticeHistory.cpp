#include "facts/StorePracticeHistory.h"

#include "history/HistoryStore.h"

namespace quorbel::facts {

StorePracticeHistory::StorePracticeHistory(std::filesystem::path file, SettingReader readSetting)
    : file_(std::move(file)), readSetting_(std::move(readSetting))
{
}

StorePracticeHistory::~StorePracticeHistory() = default;

history::HistoryStore& StorePracticeHistory::store()
{
    if (!store_) {
        store_ = history::HistoryStore::openForReading(file_);
    }
    return *store_;
}

PracticeSetting StorePracticeHistory::practiceSetting()
{
    const std::optional<std::string> text = readSetting_ ? readSetting_(store()) : std::nullopt;
    return text ? parsePracticeSetting(*text) : PracticeSetting{};
}

std::vector<history::SessionRecord> StorePracticeHistory::sessions()
{
    return store().sessions();
}

std::vector<history::QuestionRecord> StorePracticeHistory::questionsOf(const std::string& uuid)
{
    return store().questionsOf(uuid);
}

} // namespace quorbel::facts
