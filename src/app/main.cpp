#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorbel"));
    window.resize(633, 456);
    window.show();
    return QApplication::exec();
}
