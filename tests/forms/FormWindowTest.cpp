// The hooks every window gives the code that runs it: key preview, drawing on the background, closing; and the
// tab order a window builds from its designed list. Also run with QT_SCALE_FACTOR=2, where the background drawing
// must have the doubled device pixel ratio.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/OperationForm.h"
#include "forms/windows/QuestionForm.h"
#include "forms/windows/ResultsForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>

#include <memory>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// The size leaves room for the controls placed below: the lowest button ends at 2 * 450 + 300 =
// 1200 and the labels reach 1500 + 900 = 2400, both within 3000.
const WindowDesign testWindow{
    .name = QStringLiteral("TestWindow"),
    .caption = QStringLiteral("Test"),
    .outerSize = {3000, 3000},
    .position = {300, 300},
    .clientSize = {3000, 3000},
    .background = {255, 255, 255},
};

// Buttons created C, B, A and tabbed A, B, C, with labels (which take no focus) between them in the list.
class ShuffledTabOrderWindow : public FormWindow {
public:
    ShuffledTabOrderWindow() : FormWindow(testWindow)
    {
        // Qt appends new widgets to the focus chain as they are created, so without
        // arrangeTabOrder() Tab would go C, B, A.
        PushButton* c = button(QStringLiteral("C"), 2);
        PushButton* b = button(QStringLiteral("B"), 1);
        PushButton* a = button(QStringLiteral("A"), 0);
        auto* firstLabel = addControl<Label>({.name = QStringLiteral("L1"), .place = {1500, 0, 900, 300}});
        auto* secondLabel = addControl<Label>({.name = QStringLiteral("L2"), .place = {1500, 450, 900, 300}});
        // Every neighbouring pair in this list holds a label, so linking only pairs that both take
        // the focus would link nothing.
        arrangeTabOrder({a, firstLabel, b, secondLabel, c});
    }

private:
    PushButton* button(const QString& name, int row)
    {
        return addControl<PushButton>({.name = name, .place = {0, row * 450, 900, 300}, .text = name});
    }
};

} // namespace

// Each test builds its own window, so no preview setting, drawing or focus carries over to the
// next. Tests that rely on the focus first call showActive(), because QApplication::focusWidget()
// is null while no window of the program is active.
class FormWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void keysReachTheFocusedControlWithoutPreview()
    {
        OperationForm form;
        QVERIFY(showActive(form));
        int previewed = 0;
        connect(&form, &FormWindow::keyPressPreviewed, &form, [&](QKeyEvent*) { ++previewed; });
        QSignalSpy clicked(form.nextButton(), &QAbstractButton::clicked);
        // The key goes to whatever has the focus, not to NEXT by name, so the one click below also
        // shows that NEXT is focused on opening. Preview is left as the constructor set it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(previewed, 0);
        QCOMPARE(clicked.count(), 1);
    }

    // With preview on, the window sees each key once, before the control; accepting it keeps it from the
    // control.
    void previewSeesKeysFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("clicks");
        // One click is expected only where the key is Space and the preview does not accept it.
        // The rows with A show that the window also sees keys the button has no use for.
        QTest::newRow("space passed on clicks NEXT") << int(Qt::Key_Space) << false << 1;
        QTest::newRow("space kept from NEXT") << int(Qt::Key_Space) << true << 0;
        QTest::newRow("letter the button ignores") << int(Qt::Key_A) << false << 0;
        QTest::newRow("letter kept") << int(Qt::Key_A) << true << 0;
    }

    void previewSeesKeysFirst()
    {
        QFETCH(int, key);
        QFETCH(bool, accept);
        QFETCH(int, clicks);
        OperationForm form;
        form.setKeyPreview(true);
        QVERIFY(showActive(form));
        QCOMPARE(QApplication::focusWidget(), form.nextButton());

        QList<int> seen;
        bool downWhenSeen = false;
        connect(&form, &FormWindow::keyPressPreviewed, &form, [&](QKeyEvent* event) {
            seen.append(event->key());
            // A Space press sets a button down as soon as it arrives, so a button already down
            // here would have had the key before the window.
            downWhenSeen = form.nextButton()->isDown();
            // Qt creates key events accepted, so the flag has to be cleared before the signal;
            // otherwise a handler that accepts could not be told from one that does nothing. A
            // failure here leaves only the lambda, but the test is still marked as failed.
            QVERIFY(!event->isAccepted());
            if (accept) {
                event->accept();
            }
        });
        QSignalSpy clicked(form.nextButton(), &QAbstractButton::clicked);
        QTest::keyClick(form.nextButton(), Qt::Key(key));
        // The button ignores A, and Qt then offers an ignored key to the parent widgets in turn.
        // The list must still hold it once, not once for each widget passed.
        QCOMPARE(seen, QList<int>{key});
        QVERIFY(!downWhenSeen);
        QCOMPARE(clicked.count(), clicks);
    }

    // Widgets that code running the window adds later are previewed too, however deep they lie, still once and
    // before the widget sees the key.
    void previewSeesKeysForWidgetsAddedLater_data()
    {
        QTest::addColumn<QString>("how");
        // The text in each row picks the branch in the test. "window" has no branch of its own and
        // falls to the last else, as would any new text without one.
        QTest::newRow("on the client area") << "client area";
        QTest::newRow("inside a container added later") << "container";
        QTest::newRow("moved in from outside") << "moved in";
        QTest::newRow("beside the client area") << "window";
    }

    void previewSeesKeysForWidgetsAddedLater()
    {
        QFETCH(QString, how);
        OperationForm form;
        form.setKeyPreview(true);
        QVERIFY(showActive(form));

        PushButton* late = nullptr;
        // Owns the first parent of the "moved in" button. By the time it is destroyed the button
        // belongs to the client area, so the button does not go with it.
        std::unique_ptr<QWidget> outside;
        if (how == u"client area") {
            late = new PushButton(form.clientArea());
        } else if (how == u"container") {
            // The container joins the window before it has a child, so the button arrives one
            // level below the client area, and only after the container was added.
            auto* container = new QWidget(form.clientArea());
            container->setGeometry(0, 0, 100, 40);
            container->show();
            late = new PushButton(container);
        } else if (how == u"moved in") {
            outside = std::make_unique<QWidget>();
            late = new PushButton(outside.get());
            // setParent() hides a widget, and a widget added to a visible parent stays hidden
            // until shown. Hence show() below must come before setFocus(), as a hidden button
            // cannot take the focus.
            late->setParent(form.clientArea());
        } else {
            late = new PushButton(&form);
        }
        late->setObjectName(QStringLiteral("late"));
        late->setGeometry(0, 0, 60, 20);
        late->show();
        late->setFocus();
        QCOMPARE(QApplication::focusWidget(), late);

        QList<int> seen;
        bool downWhenSeen = false;
        connect(&form, &FormWindow::keyPressPreviewed, &form, [&](QKeyEvent* event) {
            seen.append(event->key());
            downWhenSeen = late->isDown();
        });
        QSignalSpy clicked(late, &QAbstractButton::clicked);
        QTest::keyClick(late, Qt::Key_Space);
        QCOMPARE(seen, QList<int>{Qt::Key_Space});
        QVERIFY(!downWhenSeen);
        QCOMPARE(clicked.count(), 1);
    }

    void previewSeesKeysOfAWindowWithoutFocusableControls()
    {
        ResultsForm form;
        form.setKeyPreview(true);
        QVERIFY(showActive(form));
        QList<int> seen;
        connect(&form, &FormWindow::keyPressPreviewed, &form, [&](QKeyEvent* event) { seen.append(event->key()); });
        // The key is sent to the window itself, with no control in between, so a preview that
        // watched only child widgets would miss it.
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(seen, QList<int>{Qt::Key_F2});
    }

    // Figures drawn on the background show where no control lies, and controls stay in front of them.
    void backgroundDrawingLiesBehindTheControls()
    {
        QuestionForm form;
        // The expected ratio is the scale factor from the environment, or 1.0 without one. This
        // holds only on a screen that adds no scaling of its own.
        const qreal screenRatio =
            qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(form.clientArea()->devicePixelRatioF(), screenRatio);
        QCOMPARE(form.backgroundDrawing().devicePixelRatio(), form.clientArea()->devicePixelRatioF());
        // The drawing is measured in device pixels: at factor 2 it has twice the client area's
        // width and height.
        QCOMPARE(form.backgroundDrawing().size(), form.clientArea()->size() * screenRatio);
        const QColor figure(0, 255, 0);
        {
            // The inner block ends the painter before the drawing is shown. The drawing carries
            // its pixel ratio, so the client area's logical rectangle fills all of it at factor 2
            // too.
            QPainter painter(&form.backgroundDrawing());
            painter.fillRect(form.clientArea()->rect(), figure);
        }
        form.clientArea()->update();
        const QImage image = form.clientArea()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Turns a logical point into a pixel of the grabbed image: at ratio 2, (620, 450) is read
        // at (1240, 900).
        const auto at = [&](QPoint p) { return image.pixelColor((p * ratio).x(), (p * ratio).y()); };
        QCOMPARE(at({2, 2}), figure);
        QCOMPARE(at({620, 450}), figure);
        // This point lies on the problem text, whose own colour must cover the figure.
        QCOMPARE(at({300, 100}), form.problemText()->backgroundColour());
        form.clearBackgroundDrawing();
        // No scaling is needed here: at ratio 2 this pixel is merely logical point (1, 1), still
        // in the bare corner. The colour is the window's own background.
        QCOMPARE(form.clientArea()->grab().toImage().pixelColor(2, 2), QColor(0, 0, 128));
    }

    void backgroundColourCanChange()
    {
        ResultsForm form;
        form.setBackgroundColour(QColor(10, 20, 30));
        QCOMPARE(form.clientArea()->grab().toImage().pixelColor(2, 2), QColor(10, 20, 30));
    }

    void closingCanBeRefused_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("closes") << false;
        QTest::newRow("refused") << true;
    }

    void closingCanBeRefused()
    {
        QFETCH(bool, refuse);
        OperationForm form;
        QVERIFY(showActive(form));
        int asked = 0;
        connect(&form, &FormWindow::closing, &form, [&](QCloseEvent* event) {
            ++asked;
            if (refuse) {
                event->ignore();
            }
        });
        // close() returns whether the close event stayed accepted, so ignoring it in the handler
        // gives false and leaves the window visible.
        QCOMPARE(form.close(), !refuse);
        QCOMPARE(asked, 1);
        QCOMPARE(form.isVisible(), refuse);
    }

    // Tab goes from each control that takes the focus to the next such control of the designed list, whatever
    // order the controls were created in and whatever lies between them in the list.
    void tabOrderPassesOverControlsWithoutFocus()
    {
        ShuffledTabOrderWindow form;
        // The chain starts at the focused control, so A must also have the first focus although it
        // was created last.
        QCOMPARE(focusChain(form), (QStringList{"A", "B", "C"}));
    }

private:
    // Returns false if the window does not become active in time. The caller wraps it in QVERIFY,
    // which then ends the test itself; a QVERIFY in here would leave only this helper.
    static bool showActive(QWidget& window)
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

QTEST_MAIN(FormWindowTest)
#include "FormWindowTest.moc"
