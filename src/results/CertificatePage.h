#pragma once

#include "printing/logic/PrintQueue.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace quorbel {

// The window's drawing as a list of drawing commands, in the window's own pixels: recorded on the user-interface
// thread, drawn onto a page on any thread.
struct FormDrawing {
    QByteArray commands; // a QPicture's data
    QSize size;
    int dotsPerInchX = 96; // the resolution the commands were recorded at
    int dotsPerInchY = 96;
};

// The certificate's title, in a PDF file and in a printer's queue, in the program's language.
QString certificateTitle();

// Records how `form` looks now. User-interface thread only.
FormDrawing recordDrawing(QWidget& form);

// One PDF page with the drawing on it, drawn anew at the page's resolution (text stays text and lines stay lines,
// nothing is enlarged from the screen's pixels), as large as fits and centred, the page turned to lie as the window
// does. The paper and its margins are the printer's when given, else A4 with narrow margins. Empty when the page
// could not be drawn. Any thread.
QByteArray certificatePdf(const FormDrawing& drawing, const QString& title, const std::optional<Paper>& paper);

} // namespace quorbel
