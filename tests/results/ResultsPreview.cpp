// Opens the results form as it looks after a sample session, for looking at it (and taking screenshots) under a
// real display:
//   quorbel_results_preview [--student NAME] [--quit-after MS]
// --student puts the name on the form and hides PRINT and NEXT, as the printed certificate shows it.
// The form is centred as the program opens it; it closes on Escape or after --quit-after MS.

#include "SampleResults.h"

#include "forms/controls/Panel3D.h"

#include "PreviewApplication.h"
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
    const QCommandLineOption student(u"student"_s, u"Show the certificate with this name on it."_s, u"name"_s);
    testing::PreviewApplication preview(argc, argv, {student});
    const QCommandLineParser& parser = preview.arguments();

    NoPrinter printer;
    testing::SampleResults sample(printer);
    sample.open();
    if (parser.isSet(student)) {
        sample.form.namePanel()->setText(parser.value(student));
        sample.form.printPanel()->hide();
        sample.form.nextPanel()->hide();
    }
    QShortcut quit(QKeySequence(Qt::Key_Escape), &sample.form);
    QObject::connect(&quit, &QShortcut::activated, &preview.application(), &QApplication::quit);
    return preview.exec();
}
