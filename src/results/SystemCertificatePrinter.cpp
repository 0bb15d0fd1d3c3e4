/*
 * Prints a window by recording its look first and then giving the document printer two callbacks,
 * one that makes the PDF for a paper and one that names the file.
 */
#include "results/SystemCertificatePrinter.h"

#include "results/CertificatePage.h"
#include "results/logic/CertificateFileName.h"
#include "session/IClock.h"
#include "texts/TranslatedText.h"

namespace quorbel {

SystemCertificatePrinter::SystemCertificatePrinter(IClock& clock, std::shared_ptr<IPrintSystem> printSystem,
                                                   std::function<QString()> documentsFolder,
                                                   std::chrono::milliseconds answerLimit)
    : clock_(clock), printer_(std::move(printSystem), std::move(documentsFolder), answerLimit)
{
}

PrintOutcome SystemCertificatePrinter::print(QWidget& form)
{
    // Recorded before the hand-over, because a widget may be used only on the user-interface
    // thread; the drawing can become a page on any thread.
    const FormDrawing drawing = recordDrawing(form);
    const std::chrono::year_month_day today = clock_.today();
    const QString title = certificateTitle();
    // Both callbacks hold copies, so they need neither the form nor this call's locals. An empty
    // string from the first means that the page could not be drawn.
    return printer_.print({
        .title = title.toStdString(),
        .draw = [drawing, title](
                    const std::optional<Paper>& paper) { return certificatePdf(drawing, title, paper).toStdString(); },
        .fileName = [today](int number) { return translated(certificateFileNameText(today, number)).toStdString(); },
    });
}

bool SystemCertificatePrinter::stillWaitingForThePrintSystem() const
{
    return printer_.stillWaitingForThePrintSystem();
}

QString SystemCertificatePrinter::userDocumentsFolder()
{
    return DocumentPrinter::userDocumentsFolder();
}

} // namespace quorbel
