// The yardstick for the program's start-up: a minimal Qt Widgets program that shows what the start form shows, and
// nothing else (MinimalStartForm.h).

#include "MinimalStartForm.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    MinimalStartForm form(application);
    form.showWindow();
    return QApplication::exec();
}
