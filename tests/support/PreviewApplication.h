#pragma once

#include "texts/ProgramLanguage.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QTimer>

namespace quorbel::testing {

// What every preview program shares: the application, speaking the language of the system's settings as the program
// does (LANG=de_DE.UTF-8 shows the windows in German), a command line with --help and --quit-after MS beside the
// preview's own options, and the event loop, ended after that time when it is given.
class PreviewApplication {
public:
    PreviewApplication(int& argc, char** argv, const QList<QCommandLineOption>& options,
                       const QString& positionalName = {}, const QString& positionalHelp = {})
        : application_(argc, argv)
    {
        parser_.addHelpOption();
        if (!positionalName.isEmpty()) {
            parser_.addPositionalArgument(positionalName, positionalHelp);
        }
        parser_.addOptions(options);
        parser_.addOption(quitAfter_);
        parser_.process(application_);
        useProgramLanguage(quorbelTranslations());
    }

    QCommandLineParser& arguments() { return parser_; }
    QApplication& application() { return application_; }

    int exec()
    {
        if (parser_.isSet(quitAfter_)) {
            QTimer::singleShot(parser_.value(quitAfter_).toInt(), &application_, &QApplication::quit);
        }
        return QApplication::exec();
    }

private:
    QApplication application_;
    QCommandLineParser parser_;
    const QCommandLineOption quitAfter_{QStringLiteral("quit-after"),
                                        QStringLiteral("Close after this many milliseconds."), QStringLiteral("ms")};
};

} // namespace quorbel::testing
