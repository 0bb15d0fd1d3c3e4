#pragma once

#include "printing/logic/PrintQueue.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPdfWriter;

namespace quorbel {

// The pages of a PDF document to be drawn, and what the file says of itself.
struct PdfPages {
    QString title;
    QString creator;
    int dotsPerInch = 1200;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The printer's paper and its margins; A4 when none is given.
    std::optional<Paper> paper;
};

// A PDF document drawn into memory by `draw` on a writer with those pages. On the printer's paper, turned to the
// orientation, each side gets the larger margin of its pair: a printer may turn a landscape page either way round,
// and what is centred on the page is then centred on the sheet whichever way it comes out. Empty when `draw` fails
// or the document is not whole. Any thread.
QByteArray drawnPdf(const PdfPages& pages, const std::function<bool(QPdfWriter& writer)>& draw);

} // namespace quorbel
