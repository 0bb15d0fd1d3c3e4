// The lean reference program for Quorbel Progress's start (LeanSessionTable.h): the user's own history and the files
// named on the command line, read and shown in one table.
//   quorbel_lean_progress_table [FILE...]
#include "LeanSessionTable.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    QStringList files;
    const QString own = data + QStringLiteral("/Quorbel/history.sqlite");
    if (QFileInfo::exists(own)) {
        files << own;
    }
    files << QApplication::arguments().mid(1);
    quorbel::bench::LeanSessionWindow window(quorbel::bench::readLeanSessions(files));
    window.show();
    return QApplication::exec();
}
