#pragma once

#include "history/HistoryRecords.h"

#include <QString>

#include <vector>

namespace quorbel::progress {

// The printed progress report as HTML for a text document: what it covers, each operation summed up over the
// sessions (questions, right at the first pick, mean time to the first pick), and the sessions, newest first.
QString progressReportHtml(const std::vector<const history::SessionRecord*>& sessions, const QString& covering,
                           const QString& today);

} // namespace quorbel::progress
