// The yardstick for the program's cost while no sound plays: a bare Qt Widgets window of the operation form's
// size, with a timer of the given period or none (the operation form refreshes its flags every 200 ms).
//
// Usage: quorbel_idle_yardstick [PERIOD_MS]

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    window.resize(633, 456);
    window.show();
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    if (argc > 1) {
        timer.start(QString::fromLocal8Bit(argv[1]).toInt());
    }
    return QApplication::exec();
}
