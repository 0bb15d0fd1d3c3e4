#pragma once

#include "facts/IPracticeHistory.h"
#include "history/HistoryReader.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace quorbel::facts {

// The child's own history read as any history is (`HistoryReader`: read-only, its layout checked, every record held
// to what the program writes, each call bounded in time), shared with the quiz's writer, which may be writing it;
// opened at the first call so that the opening, too, happens on the thread that reads. The practice setting is the
// one its profile keeps.
class StorePracticeHistory final : public IPracticeHistory {
public:
    // As long as practice waits for a reading at most.
    static constexpr std::chrono::milliseconds readingTime{5000};

    explicit StorePracticeHistory(std::filesystem::path file);
    ~StorePracticeHistory() override;

    PracticeSetting practiceSetting() override;
    std::vector<history::SessionRecord> sessions() override;
    std::vector<history::QuestionRecord> questionsOf(const std::string& uuid) override;

private:
    history::HistoryReader& reader();

    std::filesystem::path file_;
    std::unique_ptr<history::HistoryReader> reader_;
};

} // namespace quorbel::facts
