#pragma once

#include "history/HistoryReader.h"
#include "history/HistoryStore.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryExport.h"

#include "HistoryTestSupport.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace quorbel::progress::testing {

// A history of `sessions` whole sessions of two questions, a second apart; the child's, when one is named.
inline void writeHistory(const std::filesystem::path& file, int sessions, char tag = '3',
                         const std::optional<std::string>& child = std::nullopt)
{
    const auto store = history::HistoryStore::openOwn(file, 0);
    if (child) {
        store->updateProfile(child, std::nullopt);
    }
    const std::string t(1, tag);
    for (int s = 0; s < sessions; ++s) {
        store->apply(history::testing::wholeSession(t + t + t + t + t + t + t + std::to_string(s) + "-" + t + t + t +
                                                        t + "-4333-8333-333333333333",
                                                    1772442000000 + s * 1000, 2));
    }
}

// An export of a history of `sessions` sessions, as the program writes it: "Quorbel sessions x.csv" and its
// questions file, in `folder`.
inline std::filesystem::path writeExport(const std::filesystem::path& folder, int sessions, char tag = '3',
                                         const std::optional<std::string>& child = std::nullopt)
{
    const std::filesystem::path history = folder / "exported.sqlite";
    writeHistory(history, sessions, tag, child);
    HistoryCollection collection;
    collection.addHistory(history::HistoryReader::open(history));
    std::vector<const CollectedSession*> all;
    for (const CollectedSession& session : collection.sessions()) {
        all.push_back(&session);
    }
    std::ofstream sessionsOut(folder / "Quorbel sessions x.csv", std::ios::binary);
    std::ofstream questionsOut(folder / "Quorbel questions x.csv", std::ios::binary);
    exportHistoryCsv(collection, all, sessionsOut, questionsOut);
    std::filesystem::remove(history);
    return folder / "Quorbel sessions x.csv";
}

} // namespace quorbel::progress::testing
