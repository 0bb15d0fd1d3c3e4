#pragma once

#include <QString>

#include <utility>

namespace quorbel {

// How printing the certificate went.
struct PrintOutcome {
    enum class Kind {
        Printed,    // sent to the printer; `detail` names it
        SavedAsPdf, // no printer is set up: saved as a PDF file; `detail` is its path
        Failed,     // nothing printed or saved; `detail` says why
    };

    Kind kind = Kind::Printed;
    QString detail;

    static PrintOutcome printed(QString printer) { return {Kind::Printed, std::move(printer)}; }
    static PrintOutcome savedAsPdf(QString path) { return {Kind::SavedAsPdf, std::move(path)}; }
    static PrintOutcome failed(QString reason) { return {Kind::Failed, std::move(reason)}; }
};

} // namespace quorbel
