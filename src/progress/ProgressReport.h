#pragma once

#include "history/HistoryRecords.h"
#include "printing/logic/PrintQueue.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace quorbel::progress {

// The report's title, in a PDF file and in a printer's queue.
extern const QString progressReportTitle;

// The printed progress report as HTML for a text document: what it covers, each operation summed up over the
// sessions (questions, right at the first pick, mean time to the first pick), and the sessions, newest first.
QString progressReportHtml(const std::vector<const history::SessionRecord*>& sessions, const QString& covering,
                           const QString& today);

// The report laid out on pages of the printer's paper, portrait, or of A4 when none is given, and drawn as a PDF
// file: text stays text. Empty when it could not be drawn. Any thread: the document is made on the thread that
// draws it.
QByteArray progressReportPdf(const QString& html, const std::optional<Paper>& paper);

} // namespace quorbel::progress
