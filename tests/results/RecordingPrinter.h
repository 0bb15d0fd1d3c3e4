#pragma once

#include "forms/controls/Panel3D.h"
#include "forms/windows/ResultsForm.h"
#include "results/ICertificatePrinter.h"

#include <QEvent>
#include <QObject>

#include <vector>

namespace quorbel::testing {

// A printer that prints nothing: it notes how the results form looked, on the screen and in its controls, each time
// it is asked to print, and answers with the outcome the test chose.
class RecordingPrinter final : public QObject, public ICertificatePrinter {
public:
    struct Page {
        QString name;          // the name panel's caption
        QString nameOnScreen;  // the name panel's caption when it was last painted
        bool printPanelShown;  // PRINT visible
        bool nextPanelShown;   // NEXT visible
        bool isTheResultsForm; // the form handed in is the one watched
    };

    explicit RecordingPrinter(ResultsForm& form) : form_(form) { form_.namePanel()->installEventFilter(this); }

    PrintOutcome print(QWidget& form) override
    {
        pages.push_back({form_.namePanel()->text(), nameOnScreen_, form_.printPanel()->isVisible(),
                         form_.nextPanel()->isVisible(), &form == &form_});
        return outcome;
    }

    PrintOutcome outcome = PrintOutcome::printed(QStringLiteral("Recorder"));
    std::vector<Page> pages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            nameOnScreen_ = form_.namePanel()->text();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ResultsForm& form_;
    QString nameOnScreen_ = QStringLiteral("(never painted)");
};

} // namespace quorbel::testing
