// The real input box and message box, answered through a timer as a user would answer them.

#include "forms/modal/QtDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quorbel;

namespace {

// Runs `answer` on the modal dialog once it is open.
void whenOpen(std::function<void(QWidget&)> answer)
{
    // A zero timer fires only when an event loop turns, and in these tests that is the loop the
    // blocking dialog call runs. So whenOpen has to come before the call that opens the box. The
    // function is moved into the timer's lambda because whenOpen returns long before it runs,
    // while the locals an answer captures by reference stay alive in the test waiting on the
    // dialog.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // QVERIFY returns from this lambda alone, so with no modal dialog open the answer is
        // skipped and the test is marked as failed.
        QVERIFY(dialog);
        answer(*dialog);
    });
}

// Long enough to ask for wrapping, and its line feed must survive as well, since the prompt is
// compared whole.
const QString longPrompt = QStringLiteral("Flintwise randomly displays math problems with numbers between the largest "
                                          "and smallest number that you enter now.\nEnter the largest number, "
                                          "between 3 and 999, then select OK to continue.");

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inputBoxShowsItsCaptionPromptAndDefaultAndGivesTheReply()
    {
        QtDialogs dialogs;
        QString caption;
        QString prompt;
        QString shownDefault;
        bool wraps = false;
        int width = 0;
        whenOpen([&](QWidget& dialog) {
            caption = dialog.windowTitle();
            auto* label = dialog.findChild<QLabel*>();
            prompt = label->text();
            wraps = label->wordWrap();
            width = dialog.width();
            auto* edit = dialog.findChild<QLineEdit*>();
            shownDefault = edit->text();
            // Selecting the default first makes the typed 12 replace the 9 instead of being added
            // to it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("12"));
            // Return accepts the box, which lets the waiting askText call come back with the
            // reply.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const auto reply = dialogs.askText(QStringLiteral("Quorbel"), longPrompt, QStringLiteral("9"));
        QCOMPARE(reply, std::optional<QString>(QStringLiteral("12")));
        QCOMPARE(caption, QStringLiteral("Quorbel"));
        QCOMPARE(prompt, longPrompt);
        QCOMPARE(shownDefault, QStringLiteral("9"));
        // The long prompt wraps instead of stretching the box across the screen.
        QVERIFY(wraps);
        QVERIFY2(width < 600, qPrintable(QString::number(width)));
    }

    void inputBoxCancelledGivesNothing()
    {
        QtDialogs dialogs;
        whenOpen([](QWidget& dialog) {
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            // Cancel must give no value at all, neither an empty string nor the default 50.
            buttons->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialogs.askText(QStringLiteral("Quorbel"), QStringLiteral("Prompt"), QStringLiteral("50")),
                 std::nullopt);
    }

    void messageShowsItsTextAsPlainTextWithTheQuestionMark()
    {
        QtDialogs dialogs;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        whenOpen([&](QWidget& dialog) {
            // The cast is unchecked and relies on showMessage putting up a QMessageBox.
            auto& box = static_cast<QMessageBox&>(dialog);
            text = box.text();
            icon = box.icon();
            buttons = static_cast<int>(box.buttons().size());
            // Everything is read before this click, because the click ends the box.
            box.button(QMessageBox::Ok)->click();
        });
        dialogs.showMessage(QStringLiteral("Quorbel"), QStringLiteral("one <b>\nline\n\nmore "),
                            IDialogs::Icon::Question);
        QCOMPARE(text, QStringLiteral("one <b>\nline\n\nmore "));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, 1);
    }
};

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
