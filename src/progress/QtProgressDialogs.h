/*
 * Puts the window's questions and messages to the user in Qt dialogs, each call returning once its
 * dialog has closed; a cancelled choice comes back empty.
 */
#pragma once

#include "progress/IProgressDialogs.h"

namespace quorbel::progress {

// The system's file dialogs and message boxes.
class QtProgressDialogs final : public IProgressDialogs {
public:
    QStringList chooseHistoryFiles(QWidget* parent, const QString& folder) override;
    QString chooseClassFolder(QWidget* parent, const QString& folder) override;
    QString chooseExportFolder(QWidget* parent, const QString& suggested) override;
    void showMessage(QWidget* parent, Icon icon, const QString& text) override;
};

} // namespace quorbel::progress
