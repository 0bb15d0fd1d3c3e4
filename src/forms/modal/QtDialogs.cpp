#include "forms/modal/QtDialogs.h"

#include "serving/NestedLoops.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <functional>

namespace quorbel {
namespace {

// The width an input box's prompt wraps at: about sixty characters of the usual dialog font.
constexpr int promptWidth = 400;

QMessageBox::Icon toQt(IDialogs::Icon icon)
{
    switch (icon) {
    case IDialogs::Icon::None:
        return QMessageBox::NoIcon;
    case IDialogs::Icon::Question:
        return QMessageBox::Question;
    case IDialogs::Icon::Information:
        return QMessageBox::Information;
    case IDialogs::Icon::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Runs a dialog made on the heap with the active window as its parent, so that it is centred over that window and
// modal to it. Should that window go while the dialog is open, it takes the dialog with it, and the guard sees that;
// a dialog on the stack would be freed twice. Returns the dialog's result, or -1 when it went that way.
template <typename Dialog>
int runModal(Dialog* dialog, const std::function<void(Dialog&)>& takeAnswer = {})
{
    const QPointer<Dialog> guard(dialog);
    int result = -1;
    {
        const NestedLoopScope nested;
        result = dialog->exec();
    }
    if (!guard) {
        return -1;
    }
    if (takeAnswer) {
        takeAnswer(*dialog);
    }
    delete dialog;
    return result;
}

} // namespace

void QtDialogs::showMessage(const QString& caption, const QString& text, Icon icon)
{
    auto* box = new QMessageBox(toQt(icon), caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    runModal(box);
}

bool QtDialogs::askYesNo(const QString& caption, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                                QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Yes);
    return runModal(box) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(const QString& caption, const QString& prompt, const QString& defaultReply)
{
    auto* box = new QInputDialog(QApplication::activeWindow());
    box->setWindowTitle(caption);
    box->setLabelText(prompt);
    box->setTextValue(defaultReply);
    box->setInputMode(QInputDialog::TextInput);
    // A long prompt wraps, as in an input box of the classic kind, instead of stretching the box across the screen.
    if (auto* label = box->findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(promptWidth);
    }
    QString reply;
    const int result = runModal<QInputDialog>(box, [&reply](QInputDialog& answered) { reply = answered.textValue(); });
    if (result != QDialog::Accepted)
        return std::nullopt;
    return reply;
}

} // namespace quorbel
