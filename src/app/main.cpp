#include "forms/Fonts.h"
#include "forms/Picture.h"
#include "forms/startfor.h"
#include "forms/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace {

void centreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
                screen.y() + (screen.height() - window.height()) / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setWindowIcon(quorbel::Picture::icon(quorbel::PictureId::ProgramIcon));
    quorbel::installFontSubstitutions();

    quorbel::startfor backdrop;
    backdrop.move(backdrop.designedPosition());
    backdrop.show();

    quorbel::startfrm start;
    centreOnScreen(start);
    start.show();
    QObject::connect(start.mexit(), &QAction::triggered, &application, &QApplication::quit);
    QObject::connect(&start, &quorbel::startfrm::closing, &application, &QApplication::quit);
    return QApplication::exec();
}
