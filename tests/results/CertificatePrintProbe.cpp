// Prints the sample certificate through the real printer, for the tests that run a real print queue
// (print_through_cups.sh); its command line and what it says are those of every print probe (PrintProbe.h):
//   certificate_print_probe print NAME [--wait-for-answer MS] | examine IMAGE

#include "PrintProbe.h"
#include "SampleResults.h"

#include "printing/cups/CupsPrintSystem.h"
#include "results/SystemCertificatePrinter.h"

#include <QApplication>

#include <memory>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

// Keeps how the real printer's print went.
class NotingPrinter final : public ICertificatePrinter {
public:
    explicit NotingPrinter(ICertificatePrinter& printer) : printer_(printer) {}

    PrintOutcome print(QWidget& form) override
    {
        outcome = printer_.print(form);
        return outcome;
    }

    PrintOutcome outcome = PrintOutcome::failed(u"nothing printed"_s);

private:
    ICertificatePrinter& printer_;
};

// The results form after the sample session, printing through CUPS.
struct Certificate {
    testing::FakeClock dateClock;
    SystemCertificatePrinter system{dateClock, std::make_shared<CupsPrintSystem>()};
    NotingPrinter printer{system};
    testing::SampleResults sample{printer};
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::unique_ptr<Certificate> certificate;
    return testing::runPrintProbe(u"certificate_print_probe"_s, [&certificate](const QString& name) {
        certificate = std::make_unique<Certificate>();
        certificate->sample.open();
        Certificate& made = *certificate;
        return testing::ProbedPrint{[&made, name] {
                                        made.sample.printWithName(name);
                                        return made.printer.outcome;
                                    },
                                    [&made] { return made.system.stillWaitingForThePrintSystem(); }};
    });
}
