// Prints the sample certificate through the real printer, for the test that runs a real print queue:
//   certificate_print_probe print NAME     prints with NAME; says "printed PRINTER", "saved PATH" or "failed WHY"
//                                          and succeeds only when the page went to a printer
//   certificate_print_probe examine IMAGE  says how many pixels of a page image are marked and where they lie

#include "SampleResults.h"

#include "results/SystemCertificatePrinter.h"

#include <QApplication>
#include <QImage>
#include <QTextStream>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

// Notes how the real printer's print went.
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

int print(const QString& name)
{
    testing::FakeClock dateClock;
    SystemCertificatePrinter system(dateClock);
    NotingPrinter printer(system);
    testing::SampleResults sample(printer);
    sample.open();
    sample.printWithName(name);
    QTextStream out(stdout);
    switch (printer.outcome.kind) {
    case PrintOutcome::Kind::Printed:
        out << "printed " << printer.outcome.detail << Qt::endl;
        return 0;
    case PrintOutcome::Kind::SavedAsPdf:
        out << "saved " << printer.outcome.detail << Qt::endl;
        return 1;
    case PrintOutcome::Kind::Failed:
        out << "failed " << printer.outcome.detail << Qt::endl;
        return 1;
    }
    return 1;
}

int examine(const QString& file)
{
    const QImage image(file);
    if (image.isNull()) {
        QTextStream(stderr) << "cannot read " << file << Qt::endl;
        return 1;
    }
    long long marked = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 250 || colour.green() < 250 || colour.blue() < 250) {
                ++marked;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    QTextStream(stdout) << "marked " << marked << " of " << image.width() * image.height() << " box " << box.left()
                        << ' ' << box.top() << ' ' << box.width() << ' ' << box.height() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == u"print") {
        return print(arguments.at(2));
    }
    if (arguments.size() == 3 && arguments.at(1) == u"examine") {
        return examine(arguments.at(2));
    }
    QTextStream(stderr) << "usage: certificate_print_probe print NAME | examine IMAGE" << Qt::endl;
    return 2;
}
