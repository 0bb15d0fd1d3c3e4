/*
 * Stands in for the program's windows in tests: no window opens, and each request only adds its
 * name to one shared list, which a test can compare with the order it expects.
 */
#pragma once

#include "session/IProgramWindows.h"

#include <QString>
#include <QStringList>

namespace quorbel::testing {

// Records each window hand-over, by name, in the order asked; the question form opened for the next session as
// "showQuestionForm(next session)".
class FakeProgramWindows final : public IProgramWindows {
public:
    void showStartForm() override { calls.append(QStringLiteral("showStartForm")); }
    void closeStartForm() override { calls.append(QStringLiteral("closeStartForm")); }
    void showOperationForm() override { calls.append(QStringLiteral("showOperationForm")); }
    void showAboutBox() override { calls.append(QStringLiteral("showAboutBox")); }
    void showQuestionForm(QuestionFormOpening opening) override
    {
        // An opening other than NextSession is recorded under the plain name.
        calls.append(opening == QuestionFormOpening::NextSession ? QStringLiteral("showQuestionForm(next session)")
                                                                 : QStringLiteral("showQuestionForm"));
    }
    void closeQuestionForm() override { calls.append(QStringLiteral("closeQuestionForm")); }
    void showResultsForm() override { calls.append(QStringLiteral("showResultsForm")); }
    void closeResultsForm() override { calls.append(QStringLiteral("closeResultsForm")); }
    void endProgram() override { calls.append(QStringLiteral("endProgram")); }

    // Nothing here empties the list, so it covers the fake's whole life and a repeated request
    // appears twice.
    QStringList calls;
};

} // namespace quorbel::testing
