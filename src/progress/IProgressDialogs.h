#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorbel::progress {

// The questions the progress window asks and the messages it gives.
class IProgressDialogs {
public:
    enum class Icon { Information, Warning };

    virtual ~IProgressDialogs() = default;
    // History files or sessions CSV files to add to the view, the dialog beginning in `folder`; empty when the user
    // cancels.
    virtual QStringList chooseHistoryFiles(QWidget* parent, const QString& folder) = 0;
    // A class's folder, every history and export below which is added; empty when the user cancels.
    virtual QString chooseClassFolder(QWidget* parent, const QString& folder) = 0;
    // The folder to export into; empty when the user cancels.
    virtual QString chooseExportFolder(QWidget* parent, const QString& suggested) = 0;
    virtual void showMessage(QWidget* parent, Icon icon, const QString& text) = 0;
};

} // namespace quorbel::progress
