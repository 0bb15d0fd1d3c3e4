#pragma once

#include "facts/FactQuery.h"
#include "facts/FactTable.h"
#include "history/HistoryRecords.h"
#include "printing/logic/PrintQueue.h"
#include "progress/logic/Period.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

namespace quorbel::progress {

// The report's title, in a PDF file, its name and a printer's queue, in the program's language.
QString progressReportTitle();

// What a report is made of: the filter it was made with, in words, and what the filter takes of the facts; the
// sessions shown; the period of its class table.
struct ReportInput {
    const facts::FactTable* table = nullptr; // none when the facts could not be worked out
    facts::FactQuery query;                  // one child, or all together; the filter's days and operations
    Period period;                           // of the class table's figures
    std::optional<std::chrono::local_days> today;
    QString covering;    // the filter, in words
    QString printed;     // today, as the report is dated
    QString shown;       // how many sessions of how many the filter shows: "1 of 3 sessions from 1 history"
    QStringList leftOut; // files whose questions could not be read, and why
    std::vector<const history::SessionRecord*> sessions; // shown, newest first
};

// The printed progress report as HTML for a text document: the filter it was made with; a section for each child
// (one when the filter takes one child), each on a page of its own: the period's figures, each operation summed up
// (questions answered, right at the first pick, mean time to the first pick), whether each operation is getting
// better, in words, and the facts that need practice most, per operation; for a class, the class together with its
// table (a row a child); for one child, its sessions.
QString progressReportHtml(const ReportInput& input);

// The report laid out on pages of the printer's paper, portrait, or of A4 when none is given, and drawn as a PDF
// file: text stays text. Empty when it could not be drawn. Any thread: the document is made on the thread that
// draws it.
QByteArray progressReportPdf(const QString& html, const std::optional<Paper>& paper);

} // namespace quorbel::progress
