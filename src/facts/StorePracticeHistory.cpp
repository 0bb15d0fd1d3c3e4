/*
 * Answers the practice questions from one history file through a single reader, made by whichever
 * call comes first and kept for the later ones.
 */
#include "facts/StorePracticeHistory.h"

namespace quorbel::facts {

StorePracticeHistory::StorePracticeHistory(std::filesystem::path file) : file_(std::move(file))
{
}

StorePracticeHistory::~StorePracticeHistory() = default;

history::HistoryReader& StorePracticeHistory::reader()
{
    // If opening throws, `reader_` stays empty and the next call tries again.
    if (!reader_) {
        history::HistoryReadBounds bounds;
        bounds.openingTime = readingTime;
        bounds.sessionTime = readingTime;
        reader_ = history::HistoryReader::open(file_, bounds, nullptr, history::HistoryReader::Sharing::Live);
    }
    return *reader_;
}

PracticeSetting StorePracticeHistory::practiceSetting()
{
    const std::optional<std::string> text = reader().profile().practiceSetting;
    // A profile without a setting gives the default one, which is off.
    return text ? parsePracticeSetting(*text) : PracticeSetting{};
}

std::vector<history::SessionRecord> StorePracticeHistory::sessions()
{
    return reader().sessions().kept;
}

std::vector<history::QuestionRecord> StorePracticeHistory::questionsOf(const std::string& uuid)
{
    return reader().questionsOf(uuid);
}

} // namespace quorbel::facts
