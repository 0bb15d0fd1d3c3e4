#pragma once

#include "app/IShellWindows.h"

#include <QStringList>

namespace quorbel::testing {

// A window hand-over that opens nothing and records every call, in order, by name; the question form opened for
// the next session as "showQuestionForm(next session)".
class RecordingWindows final : public IShellWindows {
public:
    void showBackdrop() override { calls << QStringLiteral("showBackdrop"); }
    void showStartForm() override { calls << QStringLiteral("showStartForm"); }
    void closeStartForm() override { calls << QStringLiteral("closeStartForm"); }
    void showOperationForm() override { calls << QStringLiteral("showOperationForm"); }
    void showAboutBox() override { calls << QStringLiteral("showAboutBox"); }
    void showQuestionForm(QuestionFormOpening opening) override
    {
        calls << (opening == QuestionFormOpening::NextSession ? QStringLiteral("showQuestionForm(next session)")
                                                              : QStringLiteral("showQuestionForm"));
    }
    void closeQuestionForm() override { calls << QStringLiteral("closeQuestionForm"); }
    void showResultsForm() override { calls << QStringLiteral("showResultsForm"); }
    void closeResultsForm() override { calls << QStringLiteral("closeResultsForm"); }
    void endProgram() override { calls << QStringLiteral("endProgram"); }

    QStringList calls;
};

} // namespace quorbel::testing
