#pragma once

#include "facts/IPracticeHistory.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace quorbel::history {
class HistoryStore;
}

namespace quorbel::facts {

// A history file read through `HistoryStore::openForReading`, opened at the first call so that the opening, too,
// happens on the thread that reads.
class StorePracticeHistory final : public IPracticeHistory {
public:
    // The text of the practice setting the store keeps (`practiceSettingText`), none when it keeps none.
    using SettingReader = std::function<std::optional<std::string>(history::HistoryStore&)>;

    StorePracticeHistory(std::filesystem::path file, SettingReader readSetting);
    ~StorePracticeHistory() override;

    PracticeSetting practiceSetting() override;
    std::vector<history::SessionRecord> sessions() override;
    std::vector<history::QuestionRecord> questionsOf(const std::string& uuid) override;

private:
    history::HistoryStore& store();

    std::filesystem::path file_;
    SettingReader readSetting_;
    std::unique_ptr<history::HistoryStore> store_;
};

} // namespace quorbel::facts
