/*
 * Puts Qt's own modal dialogs behind the interface the progress window talks to; each call returns
 * only once the user has closed the dialog, and a cancelled choice comes back as an empty list or
 * string.
 */
#include "progress/QtProgressDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

const QString title = u"Quorbel Progress"_s;

} // namespace

QStringList QtProgressDialogs::chooseHistoryFiles(QWidget* parent)
{
    return QFileDialog::getOpenFileNames(
        parent, u"Open history files"_s, QString(),
        u"Quorbel histories (history.sqlite* *.sqlite *sessions*.csv);;Quorbel history files (*.sqlite*);;"
        "Quorbel CSV exports (*sessions*.csv);;All files (*)"_s);
}

QString QtProgressDialogs::chooseExportFolder(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getExistingDirectory(parent, u"Export CSV files into"_s, suggested);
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
