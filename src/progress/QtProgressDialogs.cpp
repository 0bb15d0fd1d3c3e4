#include "progress/QtProgressDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

const QString title = u"Quorbel Progress"_s;

// Runs a file dialog of its own on the heap, under a pointer that a parent going away during it clears: what it
// chose, or nothing when it was cancelled or went.
QStringList chosenIn(QFileDialog* made)
{
    QPointer<QFileDialog> dialog = made;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    QStringList chosen;
    if (dialog && accepted) {
        chosen = dialog->selectedFiles();
    }
    delete dialog;
    return chosen;
}

} // namespace

QStringList QtProgressDialogs::chooseHistoryFiles(QWidget* parent, const QString& folder)
{
    auto* dialog = new QFileDialog(parent, QObject::tr("Open history files"), folder,
                                   QObject::tr("Quorbel histories (history.sqlite* *.sqlite *sessions*.csv);;"
                                               "Quorbel history files (*.sqlite*);;"
                                               "Quorbel CSV exports (*sessions*.csv);;All files (*)"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return chosenIn(dialog);
}

QString QtProgressDialogs::chooseClassFolder(QWidget* parent, const QString& folder)
{
    auto* dialog = new QFileDialog(parent, QObject::tr("Open a class's folder"), folder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const QStringList chosen = chosenIn(dialog);
    return chosen.isEmpty() ? QString() : chosen.front();
}

QString QtProgressDialogs::chooseExportFolder(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getExistingDirectory(parent, u"Export CSV files into"_s, suggested);
}

void QtProgressDialogs::showMessage(QWidget* parent, Icon icon, const QString& text)
{
    QPointer<QMessageBox> box = new QMessageBox(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                                                title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    delete box;
}

} // namespace quorbel::progress
