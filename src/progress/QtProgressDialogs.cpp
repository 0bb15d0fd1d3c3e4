#include "progress/QtProgressDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

// The program's name, the same in every language.
const QString title = u"Quorbel Progress"_s;

// The dialogs' texts, in a context of their own.
struct DialogTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgressDialogs)
};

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
    auto* dialog = new QFileDialog(parent, DialogTexts::tr("Open history files"), folder,
                                   //: The file kinds the dialog offers, parted by ";;": each one's name, then its file
                                   //: name patterns in brackets, which stay as they are.
                                   DialogTexts::tr("Quorbel histories (history.sqlite* *.sqlite *sessions*.csv);;"
                                                   "Quorbel history files (*.sqlite*);;"
                                                   "Quorbel CSV exports (*sessions*.csv);;All files (*)"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return chosenIn(dialog);
}

QString QtProgressDialogs::chooseClassFolder(QWidget* parent, const QString& folder)
{
    auto* dialog = new QFileDialog(parent, DialogTexts::tr("Open a class's folder"), folder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const QStringList chosen = chosenIn(dialog);
    return chosen.isEmpty() ? QString() : chosen.front();
}

QString QtProgressDialogs::chooseExportFolder(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getExistingDirectory(parent, DialogTexts::tr("Export CSV files into"), suggested);
}

void QtProgressDialogs::showMessage(QWidget* parent, Icon icon, const QString& text)
{
    // exec runs an event loop of its own, in which the parent can be destroyed and its child box
    // with it; the QPointer is then null, and the delete below does nothing instead of freeing the
    // box twice.
    QPointer<QMessageBox> box = new QMessageBox(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                                                title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    delete box;
}

} // namespace quorbel::progress
