/*
 * Builds the start form from plain Qt widgets. The constructor shows the backdrop at once and
 * fills the second window with its menu bar, picture and banner, but leaves that window hidden.
 * showWindow then sizes, centres and shows it. Of the menu entries, only the action under Exit is
 * connected to anything.
 */
#include "MinimalStartForm.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

class TitlePicture final : public QWidget {
public:
    TitlePicture() { setFixedSize(646, 381); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 255, 0));
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        for (int y = 10; y < height(); y += 44) {
            // y / 44 is the row number, and odd rows shift by half the 50-pixel column step: y =
            // 10 gives row 0 and no shift, y = 54 gives row 1 and 25 pixels.
            for (int x = 10; x < width(); x += 50)
                painter.drawEllipse(QPoint(x + (y / 44 % 2) * 25, y), 12, 12);
        }
        QFont font(QStringLiteral("DejaVu Sans"), 96, QFont::Black);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(QRect(0, 0, width(), height() / 2), Qt::AlignCenter, QStringLiteral("QUORBEL"));
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(QRect(0, height() / 2, width(), height() / 2), Qt::AlignCenter, QStringLiteral("MATH"));
    }
};

} // namespace

MinimalStartForm::MinimalStartForm(QApplication& application)
{
    // Shown as the window is built, as the first yardstick did.
    backdrop.setGeometry(73, 101, 447, 400);
    backdrop.show();

    // FirstPaintProbe compares the title with exactly this text, so with another one it would not
    // end the run.
    window.setWindowTitle(QStringLiteral("Quorbel"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menuBar = new QMenuBar(&window);
    menuBar->addMenu(QStringLiteral("Exit"))->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    QMenu* help = menuBar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Contents"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));
    menuBar->addAction(QStringLiteral("Continue"));
    layout->setMenuBar(menuBar);
    // The layout gives the picture, and the banner below, to the window as children, which deletes
    // them with itself.
    layout->addWidget(new TitlePicture);
    auto* banner = new QPushButton(QStringLiteral("WELCOME   TO   Orvane Software "));
    banner->setFont(QFont(QStringLiteral("Liberation Serif"), 16, QFont::Bold));
    banner->setFixedHeight(49);
    layout->addWidget(banner);
}

void MinimalStartForm::showWindow()
{
    // The window has not been shown yet, so its layout must settle the size here, before width and
    // height are used for centring.
    window.adjustSize();
    const QRect screen = window.screen()->geometry();
    window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
    window.show();
}
