#pragma once

#include <QString>

#include <utility>

namespace quorbel {

// How printing a document (the certificate, the progress report) went.
struct PrintOutcome {
    enum class Kind {
        Printed,    // sent to the printer; `detail` names it
        SavedAsPdf, // not printed but saved as a PDF file: `detail` is its path, `notPrinted` says why not printed
        Failed,     // nothing printed or saved; `detail` says why
    };

    Kind kind = Kind::Printed;
    QString detail;
    QString notPrinted;

    static PrintOutcome printed(QString printer) { return {Kind::Printed, std::move(printer), {}}; }
    static PrintOutcome savedAsPdf(QString path, QString whyNotPrinted = QStringLiteral("No printer is set up"))
    {
        return {Kind::SavedAsPdf, std::move(path), std::move(whyNotPrinted)};
    }
    static PrintOutcome failed(QString reason) { return {Kind::Failed, std::move(reason), {}}; }
};

} // namespace quorbel
