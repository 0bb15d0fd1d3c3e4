#pragma once

#include "app/IShellWindows.h"

#include <QStringList>

namespace quorbel::testing {

// A window hand-over that opens nothing and records every call, in order, by name.
class RecordingWindows final : public IShellWindows {
public:
    void showBackdrop() override { calls << QStringLiteral("showBackdrop"); }
    void showLoudspeaker() override { calls << QStringLiteral("showLoudspeaker"); }
    void showStartForm() override { calls << QStringLiteral("showStartForm"); }
    void closeStartForm() override { calls << QStringLiteral("closeStartForm"); }
    void showOperationForm() override { calls << QStringLiteral("showOperationForm"); }
    void showAboutBox() override { calls << QStringLiteral("showAboutBox"); }
    void showQuestionForm() override { calls << QStringLiteral("showQuestionForm"); }
    void closeQuestionForm() override { calls << QStringLiteral("closeQuestionForm"); }
    void showResultsForm() override { calls << QStringLiteral("showResultsForm"); }
    void closeResultsForm() override { calls << QStringLiteral("closeResultsForm"); }
    void endProgram() override { calls << QStringLiteral("endProgram"); }

    QStringList calls;
};

} // namespace quorbel::testing
