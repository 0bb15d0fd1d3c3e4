// The start form as created: title pictures, welcome banner, tab order and the menu bar.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/StartForm.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// Both picture boxes start at 0, 0. Picture2 is 14 pixels wider than Picture1 but 2 pixels lower
// in height, so they overlap almost wholly and their stacking order matters.
QList<ExpectedControl> controls()
{
    const QColor white(255, 255, 255);
    return {
        {"Picture2", "picture box", {0, 0, 648, 383}, {}, {}, white, {}, "Title picture: Quorbel Math"},
        {"Picture1", "picture box", {0, 0, 634, 385}, {}, {}, white, {}, "Title frame"},
        {"Command3D1",
         "3-D push button",
         {0, 388, 633, 49},
         "WELCOME   TO   Orvane Software ",
         QColor(255, 0, 0),
         QColor(192, 192, 192),
         {serif, 21, true},
         "WELCOME   TO   Orvane Software "},
    };
}

// What a menu title looks like in a picture of the menu bar.
QImage titleLooks(const QImage& bar, const QMenuBar* menuBar, QAction* title)
{
    // actionGeometry() is in logical pixels, while QImage::copy() counts device pixels, hence the
    // scaling. At a ratio of 2, a title at 40, 0 with size 60 by 20 is cut out at 80, 0 with size
    // 120 by 40.
    const QRect area = menuBar->actionGeometry(title);
    const qreal ratio = bar.devicePixelRatio();
    return bar.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
}

// Looks for one exact match, so a single pixel is enough and blended edge pixels don't count. An
// empty image gives false.
bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The first tests compare the new form with its table; the menu tests then check entries, order
// and behaviour. The tests that click, type or measure the layout first show the form and wait for
// the window, because a menu bar has no dependable geometry or focus before that.
class StartFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void controlSet()
    {
        const StartForm form;
        QCOMPARE(controlNames(form), namesOf(controls()));
    }

    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const StartForm form;
        checkControl(form, expected);
    }

    // The frame must stay without a picture of its own, while the box in front of it holds the
    // title picture.
    void titlePictureLiesInFrontOfItsFrame()
    {
        const StartForm form;
        QVERIFY(isInFront(form, QStringLiteral("Picture2"), QStringLiteral("Picture1")));
        QVERIFY(form.titlePicture()->picture() == Picture(PictureId::Title));
        QVERIFY(form.titleFrame()->picture().isNull());
    }

    // Design names and captions don't always agree: exitMenu() is "mfile" with the caption "Exit",
    // and the entry inside it is "mexit". Searches by name must use the design name.
    void rolesAreTheirDesignControls()
    {
        const StartForm form;
        QCOMPARE(designNames({form.titlePicture(), form.titleFrame(), form.welcomeBanner(), form.menuBar(),
                              form.exitMenu(), form.exitAction(), form.helpMenu(), form.contentsAction(),
                              form.helpSeparator(), form.aboutAction(), form.continueAction()}),
                 (QStringList{"Picture2", "Picture1", "Command3D1", "menuBar", "mfile", "mexit", "Help", "mcontents",
                              "mline", "mabout", "mcontinue"}));
    }

    // The banner is a 3-D push button by kind, yet the expected list is empty.
    void noControlActsAsAButton()
    {
        const StartForm form;
        QCOMPARE(controlsActingAsButtons(form), QStringList());
    }

    void tabOrder()
    {
        StartForm form;
        QCOMPARE(focusChain(form), (QStringList{"Command3D1", "Picture1", "Picture2"}));
    }

    // An empty "under" puts the entry in the menu bar itself; otherwise it names the menu that
    // holds it. Captions keep their "&", since text() returns it unchanged.
    void menuBar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("under");
        QTest::addColumn<bool>("separator");
        QTest::newRow("mfile") << "mfile"
                               << "Exit"
                               << "" << false;
        QTest::newRow("mexit") << "mexit"
                               << "E&xit"
                               << "mfile" << false;
        QTest::newRow("Help") << "Help"
                              << "Help"
                              << "" << false;
        QTest::newRow("mcontents") << "mcontents"
                                   << "Contents"
                                   << "Help" << false;
        QTest::newRow("mline") << "mline"
                               << ""
                               << "Help" << true;
        QTest::newRow("mabout") << "mabout"
                                << "&About"
                                << "Help" << false;
        QTest::newRow("mcontinue") << "mcontinue"
                                   << "Continue"
                                   << "" << false;
    }

    // Each entry by name, with its caption, in its place; entries appear in the order of the rows.
    void menuBar()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, under);
        QFETCH(bool, separator);
        const StartForm form;
        QAction* action = nullptr;
        // A drop-down has its name on the QMenu, and its title in the bar is that menu's own
        // action. Entries without a drop-down, "mcontinue" among them, are found as plain actions
        // instead.
        if (auto* menu = form.findChild<QMenu*>(name)) {
            action = menu->menuAction();
        } else {
            action = form.findChild<QAction*>(name);
        }
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->isSeparator(), separator);
        // The "&" in a caption such as "E&xit" marks a mnemonic and isn't part of shortcut(), so
        // this holds for those entries too.
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        QVERIFY(action->isEnabled());
        // A name in "under" has to belong to an existing menu, as the menu found is used straight
        // away.
        const QList<QAction*> siblings =
            under.isEmpty() ? form.menuBar()->actions() : form.findChild<QMenu*>(under)->actions();
        QVERIFY(siblings.contains(action));
    }

    void menuOrder()
    {
        const StartForm form;
        // Names a title through its menu if it has one, because "mfile" and "Help" are names of
        // menus; other entries give their own name.
        const auto names = [](const QList<QAction*>& actions) {
            QStringList result;
            for (const QAction* action : actions) {
                result.append(action->menu() ? action->menu()->objectName() : action->objectName());
            }
            return result;
        };
        QCOMPARE(names(form.menuBar()->actions()), (QStringList{"mfile", "Help", "mcontinue"}));
        QCOMPARE(names(form.exitMenu()->actions()), (QStringList{"mexit"}));
        QCOMPARE(names(form.helpMenu()->actions()), (QStringList{"mcontents", "mline", "mabout"}));
    }

    // "Continue" has no drop-down: a click on it in the menu bar triggers it at once.
    void continueActsWhenClicked()
    {
        StartForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // With a drop-down, the click would open the menu rather than trigger the action.
        QVERIFY(!form.continueAction()->menu());
        // A spy counts only signals sent after it was made, so it has to exist before the click.
        QSignalSpy triggered(form.continueAction(), &QAction::triggered);
        const QRect entry = form.menuBar()->actionGeometry(form.continueAction());
        QVERIFY(entry.isValid());
        QTest::mouseClick(form.menuBar(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(triggered.count(), 1);
    }

    // Alt gives the menu bar the keyboard focus on its first title, the arrow keys move it along; the focused title
    // is drawn highlighted (and no other), so that the user sees what Return chooses, "Continue" too.
    void theFocusedMenuTitleIsHighlighted()
    {
        StartForm form;
        form.show();
        // Waits until the window is active, not merely exposed, since a widget gets the keyboard
        // focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QMenuBar* bar = form.menuBar();
        const QList<QAction*> titles = bar->actions();
        // Taken before Alt is pressed, as the picture that every later one is compared with.
        const QImage unfocused = bar->grab().toImage();

        QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the focus can be checked right after
        // the release, without waiting.
        QApplication::sendEvent(&form, &altDown);
        QApplication::sendEvent(&form, &altUp);
        QVERIFY(bar->hasFocus());
        QSignalSpy continued(form.continueAction(), &QAction::triggered);
        // Walks the three titles: "Exit" is active at 0, Right leads to "Help" at 1, and Right
        // again to "Continue" at 2.
        for (qsizetype focused = 0; focused < titles.size(); ++focused) {
            QCOMPARE(bar->activeAction(), titles.at(focused));
            const QImage shown = bar->grab().toImage();
            for (QAction* title : titles) {
                // Every title is compared on each pass, so one that has lost the focus must look
                // exactly as it did at the start.
                const bool changed = titleLooks(shown, bar, title) != titleLooks(unfocused, bar, title);
                QVERIFY2(changed == (title == titles.at(focused)), qPrintable(title->text()));
            }
            // A difference alone could be just an outline, so the palette's highlight colour must
            // appear as well.
            QVERIFY(hasColour(titleLooks(shown, bar, titles.at(focused)), bar->palette().color(QPalette::Highlight)));
            // No Right after the last title, so that "Continue" is still active when Return is
            // pressed below.
            if (focused + 1 < titles.size()) {
                QTest::keyClick(bar, Qt::Key_Right);
            }
        }
        QCOMPARE(bar->activeAction(), form.continueAction());
        QTest::keyClick(bar, Qt::Key_Return);
        QCOMPARE(continued.count(), 1);
    }

    void menuBarLiesAboveTheClientArea()
    {
        StartForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.menuBar()->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so the client area starts one
        // below it: a bar 22 pixels high from y 0 ends at 21, and the area begins at 22.
        QCOMPARE(form.clientArea()->y(), form.menuBar()->geometry().bottom() + 1);
        // The form is exactly as high as bar and client area together, so the menu bar takes
        // nothing away from the area.
        QCOMPARE(form.height(), form.menuBar()->height() + form.clientArea()->height());
    }
};

QTEST_MAIN(StartFormTest)
#include "StartFormTest.moc"
