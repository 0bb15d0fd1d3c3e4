#include "progress/logic/HistoryExport.h"

#include "progress/logic/HistoryCsv.h"

#include <unordered_set>

namespace quorbel::progress {

void exportHistoryCsv(const HistoryCollection& collection, const std::vector<const CollectedSession*>& sessions,
                      std::ostream& sessionsOut, std::ostream& questionsOut)
{
    std::unordered_set<std::string> wanted;
    writeSessionsCsvHeader(sessionsOut);
    for (const CollectedSession* session : sessions) {
        writeSessionCsvRecord(sessionsOut, session->record);
        wanted.insert(session->record.uuid);
    }
    writeQuestionsCsvHeader(questionsOut);
    collection.forEachQuestion(
        [&](const std::string& uuid, const history::QuestionRecord& question) {
            writeQuestionCsvRecord(questionsOut, uuid, question);
        },
        [&](const std::string& uuid) { return wanted.count(uuid) > 0; });
}

} // namespace quorbel::progress
