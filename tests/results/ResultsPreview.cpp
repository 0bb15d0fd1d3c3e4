// Opens the results form as it looks after a sample session, for looking at it (and taking screenshots) under a
// real display:
//   quorbel_results_preview [--student NAME] [--quit-after MS]
// --student puts the name on the form and hides PRINT and NEXT, as the printed certificate shows it.
// The form is centred as the program opens it; it closes on Escape or after --quit-after MS.

#include "SampleResults.h"

#include "forms/controls/Panel3D.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QShortcut>
#include <QTimer>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

// Prints nothing.
class NoPrinter final : public ICertificatePrinter {
public:
    PrintOutcome print(QWidget&) override { return PrintOutcome::printed(u"nowhere"_s); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption student(u"student"_s, u"Show the certificate with this name on it."_s, u"name"_s);
    const QCommandLineOption quitAfter(u"quit-after"_s, u"Close after this many milliseconds."_s, u"ms"_s);
    parser.addOptions({student, quitAfter});
    parser.process(application);

    NoPrinter printer;
    testing::SampleResults sample(printer);
    sample.open();
    if (parser.isSet(student)) {
        sample.form.namePanel()->setText(parser.value(student));
        sample.form.printPanel()->hide();
        sample.form.nextPanel()->hide();
    }
    QShortcut quit(QKeySequence(Qt::Key_Escape), &sample.form);
    QObject::connect(&quit, &QShortcut::activated, &application, &QApplication::quit);
    if (parser.isSet(quitAfter)) {
        QTimer::singleShot(parser.value(quitAfter).toInt(), &application, &QApplication::quit);
    }
    return QApplication::exec();
}
