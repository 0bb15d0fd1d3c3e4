#include "forms/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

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

} // namespace

void QtDialogs::showMessage(const QString& caption, const QString& text, Icon icon)
{
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::askYesNo(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(const QString& caption, const QString& prompt, const QString& defaultReply)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultReply);
    box.setInputMode(QInputDialog::TextInput);
    // A long prompt wraps, as in an input box of the classic kind, instead of stretching the box across the screen.
    if (auto* label = box.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(promptWidth);
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

} // namespace quorbel
