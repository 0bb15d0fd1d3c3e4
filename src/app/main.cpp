#include "forms/Backdrop.h"
#include "forms/Fonts.h"
#include "forms/Picture.h"
#include "forms/StartForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace {

void centreOnScreen(QWidget& window)
{
    // By the outer size, frame included, as a window manager draws it.
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setWindowIcon(quorbel::Picture::icon(quorbel::PictureId::ProgramIcon));
    quorbel::installFontSubstitutions();

    quorbel::Backdrop backdrop;
    backdrop.show();

    quorbel::StartForm start;
    centreOnScreen(start);
    start.show();
    QObject::connect(start.exitAction(), &QAction::triggered, &application, &QApplication::quit);
    QObject::connect(&start, &quorbel::StartForm::closing, &application, &QApplication::quit);
    return QApplication::exec();
}
