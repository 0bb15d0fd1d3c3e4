// What a screen reader sees: panels and picture boxes in their own roles, or as buttons that it can press; every
// window as a frame named by its caption; the About box's line as a separator.

#include "FormTestSupport.h"
#include "FormsByName.h"

#include "forms/drawing/Fonts.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

using ButtonRole = ClickableControl::ButtonRole;
using ClickableFactory = std::function<std::unique_ptr<ClickableControl>()>;

std::unique_ptr<ClickableControl> printPanel()
{
    // No accessible name is set, so the name expected in the table, "PRINT", can come only from
    // the caption.
    auto panel = std::make_unique<Panel3D>();
    panel->setText(QStringLiteral("PRINT"));
    return panel;
}

std::unique_ptr<ClickableControl> earBox()
{
    // A picture has no caption to fall back on, so its name has to be given as an accessible name.
    auto box = std::make_unique<PictureBox>();
    box->setAccessibleName(QStringLiteral("Ear: sound is off"));
    return box;
}

// A picture that tells its news by appearing, as a pick's verdict does.
std::unique_ptr<ClickableControl> verdictBox()
{
    auto box = std::make_unique<PictureBox>();
    box->setAccessibleName(QStringLiteral("Mark of answer B: right, smiling face"));
    box->setAnnouncedWhenShown(true);
    return box;
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    // Qt keeps the interface and owns it: callers must not delete it, and it is valid only as long
    // as the object lives.
    return QAccessible::queryAccessibleInterface(object);
}

QStringList actionsOf(QAccessibleInterface* accessible)
{
    QAccessibleActionInterface* actions = accessible->actionInterface();
    // An object without an action interface counts as one with no actions, so callers can test the
    // list without a null check.
    return actions ? actions->actionNames() : QStringList();
}

} // namespace

// QFETCH and addColumn carry their values in a QVariant, which needs these declarations for types
// Qt does not know. They specialise a Qt template and therefore stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ClickableFactory)
Q_DECLARE_METATYPE(quorbel::ClickableControl::ButtonRole)
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the fonts are in place before any control or form is
    // built.
    void initTestCase() { installFontSubstitutions(); }

    void clickableControls_data()
    {
        QTest::addColumn<ClickableFactory>("make");
        QTest::addColumn<ButtonRole>("buttonRole");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("clickingActions");
        const QStringList none;
        const QStringList press{QAccessibleActionInterface::pressAction()};
        // A toggle offers both actions, and each of them has to click it; a push button offers
        // only the press.
        const QStringList toggle{QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
        QTest::newRow("panel") << ClickableFactory(printPanel) << ButtonRole::None << QAccessible::StaticText << "PRINT"
                               << none;
        QTest::newRow("panel as push button")
            << ClickableFactory(printPanel) << ButtonRole::Push << QAccessible::Button << "PRINT" << press;
        QTest::newRow("panel as toggle") << ClickableFactory(printPanel) << ButtonRole::Toggle << QAccessible::CheckBox
                                         << "PRINT" << toggle;
        QTest::newRow("picture box") << ClickableFactory(earBox) << ButtonRole::None << QAccessible::Graphic
                                     << "Ear: sound is off" << none;
        QTest::newRow("picture box as push button")
            << ClickableFactory(earBox) << ButtonRole::Push << QAccessible::Button << "Ear: sound is off" << press;
        QTest::newRow("picture box as toggle")
            << ClickableFactory(earBox) << ButtonRole::Toggle << QAccessible::CheckBox << "Ear: sound is off" << toggle;
        // A picture that is announced when shown changes its role from graphic to notification,
        // but gains nothing to press.
        QTest::newRow("picture box announced when shown")
            << ClickableFactory(verdictBox) << ButtonRole::None << QAccessible::Notification
            << "Mark of answer B: right, smiling face" << none;
    }

    // Role, name, and the actions that click the control: each clicks it once, and only a control acting as a
    // button has them.
    void clickableControls()
    {
        QFETCH(ClickableFactory, make);
        QFETCH(ButtonRole, buttonRole);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QStringList, clickingActions);
        const auto control = make();
        // The factories leave the button role alone, so the same panel or box can be built for
        // several rows and given its role here.
        control->setActsAsButton(buttonRole);
        QAccessibleInterface* accessible = accessibleOf(control.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->state().checkable, buttonRole == ButtonRole::Toggle);

        QSignalSpy clicked(control.get(), &ClickableControl::clicked);
        const QStringList actions = actionsOf(accessible);
        for (const QString& action : clickingActions) {
            QVERIFY2(actions.contains(action), qPrintable(action));
            // Counting from the value before each action shows that one action gives exactly one
            // click, at once and without the event loop running.
            const auto before = clicked.count();
            accessible->actionInterface()->doAction(action);
            QCOMPARE(clicked.count(), before + 1);
        }
        for (const QString& other :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
            if (!clickingActions.contains(other)) {
                // An action that is not offered is called all the same, because a client could do
                // so. It must not click, which the count at the end proves.
                QVERIFY2(!actions.contains(other), qPrintable(other));
                // A control that is no button may have no action interface at all.
                if (accessible->actionInterface()) {
                    accessible->actionInterface()->doAction(other);
                }
            }
        }
        // A toggle ends with 2 clicks, a push button with 1 and a plain control with 0; one more
        // would come from an action that was not offered.
        QCOMPARE(clicked.count(), clickingActions.size());
    }

    // A control can stop acting as a button, and a disabled one offers nothing to press.
    void pressingNeedsAnEnabledButton()
    {
        const auto control = printPanel();
        control->setActsAsButton(ButtonRole::Push);
        // The same interface is kept through all the changes below, so its answers must follow the
        // control's present state and not the state at the time of the query.
        QAccessibleInterface* accessible = accessibleOf(control.get());
        QSignalSpy clicked(control.get(), &ClickableControl::clicked);
        control->setEnabled(false);
        QVERIFY(!actionsOf(accessible).contains(QAccessibleActionInterface::pressAction()));
        // Leaving the action out of the list is not enough: a press that is asked for anyway must
        // be ignored while the control is disabled.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 0);
        // Enabled again first, so that only the missing button role can be what stops the next
        // press.
        control->setEnabled(true);
        control->setActsAsButton(ButtonRole::None);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 0);
    }

    void toggleReportsWhetherItIsOn()
    {
        const auto control = earBox();
        control->setActsAsButton(ButtonRole::Toggle);
        QAccessibleInterface* accessible = accessibleOf(control.get());
        QVERIFY(!accessible->state().checked);
        // The state is set by the program here, not by a click, and the interface has to report it
        // at once.
        control->setToggledOn(true);
        QVERIFY(accessible->state().checked);
        control->setToggledOn(false);
        QVERIFY(!accessible->state().checked);
    }

    // A panel without an accessible name is named by its caption as it changes; an accessible name wins.
    void panelIsNamedByItsCaption()
    {
        Panel3D panel;
        panel.setText(QStringLiteral("P5"));
        QAccessibleInterface* accessible = accessibleOf(&panel);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("P5"));
        panel.setText(QStringLiteral("Quorbel LEVEL "));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Quorbel LEVEL "));
        // From here on the caption no longer counts, although it is still set.
        panel.setAccessibleName(QStringLiteral("Heading"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Heading"));
    }

    void windowsAreFramesNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("startfrm") << "startfrm" << QAccessible::Window << "Quorbel";
        // This window has no caption, and its name must be empty, not made up from something else.
        QTest::newRow("startfor") << "startfor" << QAccessible::Window << "";
        QTest::newRow("Form6") << "Form6" << QAccessible::Window << "Quorbel";
        QTest::newRow("Form1") << "Form1" << QAccessible::Window << "Quorbel";
        QTest::newRow("Form3") << "Form3" << QAccessible::Window << "Quorbel";
        // The only window in the table that is reported as a dialog.
        QTest::newRow("AboutBox") << "AboutBox" << QAccessible::Dialog << "About";
    }

    void windowsAreFramesNamedByTheirCaptions()
    {
        QFETCH(QString, form);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        const auto window = createForm(form);
        QAccessibleInterface* accessible = accessibleOf(window.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The name is read from the title when asked for, so a caption changed after the interface
        // was made is reported too.
        window->setWindowTitle(QStringLiteral("Renamed"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Renamed"));
    }

    // The 3-D buttons by what they do: the banner and the question counter only show a caption and read as static
    // text with nothing to press; the others are push buttons whose press clicks them. Names are the captions
    // (or the accessible names) either way.
    void classicButtonsByWhatTheyDo_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("welcome banner") << "startfrm"
                                        << "Command3D1" << QAccessible::StaticText << "WELCOME   TO   Orvane Software ";
        // The counter's caption is still its control name when the form is made; a text such as
        // "Question # 3 of 50" is set later, at run time.
        QTest::newRow("question counter") << "Form1"
                                          << "Command3D7" << QAccessible::StaticText << "Command3D7";
        // The control name "Command3D1" also belongs to the welcome banner on another form, so a
        // row needs both the form and the control to find its button.
        QTest::newRow("answer A") << "Form1"
                                  << "Command3D1" << QAccessible::Button << "Answer A";
        QTest::newRow("NEXT QUESTION") << "Form1"
                                       << "Command3D5" << QAccessible::Button << "NEXT QUESTION";
        QTest::newRow("EXIT") << "Form1"
                              << "Command3D6" << QAccessible::Button << "EXIT";
        QTest::newRow("NEXT") << "Form6"
                              << "Command1" << QAccessible::Button << "NEXT";
        QTest::newRow("OK") << "AboutBox"
                            << "Cmd_OK" << QAccessible::Button << "OK";
    }

    void classicButtonsByWhatTheyDo()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        const auto window = createForm(form);
        // Looks only at direct children of the client area, so a control of the same name nested
        // deeper is not picked up.
        auto* button = window->clientArea()->findChild<QAbstractButton*>(control, Qt::FindDirectChildrenOnly);
        QVERIFY(button);
        QAccessibleInterface* accessible = accessibleOf(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // This holds for the two static texts as well: reading as text does not take a control out
        // of the focus order.
        QVERIFY(accessible->state().focusable);

        const bool pressable = role == QAccessible::Button;
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QCOMPARE(actionsOf(accessible).contains(QAccessibleActionInterface::pressAction()), pressable);
        // Pressed even where no press is offered. The interface is used without a null check, so
        // the static texts must have one too, and their count must stay 0.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), pressable ? 1 : 0);
    }

    // A caption set at run time is the name a screen reader reads, told as it changes; the marker of an access key
    // is not read.
    void buttonIsNamedByItsCaption()
    {
        QuestionForm form;
        QAccessibleInterface* accessible = accessibleOf(form.questionCounter());
        // The interface was fetched before this change, so the new caption has to reach it without
        // a second query.
        form.questionCounter()->setText(QStringLiteral("Question # 3 of 50"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Question # 3 of 50"));
        // A single ampersand marks the access key and is dropped, while a doubled one stands for a
        // real ampersand: "E&XIT && GO" is read as "EXIT & GO".
        form.exitButton()->setText(QStringLiteral("E&XIT && GO"));
        QCOMPARE(accessibleOf(form.exitButton())->text(QAccessible::Name), QStringLiteral("EXIT & GO"));
    }

    void aboutBoxLineIsASeparator()
    {
        const AboutBox form;
        QAccessibleInterface* accessible = accessibleOf(form.separator());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Separator);
        // The line has no caption of its own, so its name has to be given to it for a screen
        // reader to have something to say.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Separator"));
    }
};

// Supplies main() with the Qt application that widgets need. The test class is declared in a
// source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
