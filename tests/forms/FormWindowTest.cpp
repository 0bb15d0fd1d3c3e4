// The hooks every window gives the code that runs it: key preview, drawing on the background, closing.

#include "FormTestSupport.h"

#include "forms/Fonts.h"
#include "forms/Form1.h"
#include "forms/Form3.h"
#include "forms/Form6.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>

using namespace quorbel;
using namespace quorbel::testing;

class FormWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void keysReachTheFocusedControlWithoutPreview()
    {
        Form6 form;
        QVERIFY(showActive(form));
        QSignalSpy previewed(&form, &FormWindow::keyPressPreviewed);
        QSignalSpy clicked(form.command1(), &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(previewed.count(), 0);
        QCOMPARE(clicked.count(), 1);
    }

    // With preview on, the window sees each key once, before the control; accepting it keeps it from the
    // control.
    void previewSeesKeysFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("clicks");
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
        Form6 form;
        form.setKeyPreview(true);
        QVERIFY(showActive(form));
        QCOMPARE(QApplication::focusWidget(), form.command1());

        QList<int> seen;
        bool downWhenSeen = false;
        connect(&form, &FormWindow::keyPressPreviewed, &form, [&](QKeyEvent* event) {
            seen.append(event->key());
            downWhenSeen = form.command1()->isDown();
            QVERIFY(!event->isAccepted());
            if (accept) {
                event->accept();
            }
        });
        QSignalSpy clicked(form.command1(), &QAbstractButton::clicked);
        QTest::keyClick(form.command1(), Qt::Key(key));
        QCOMPARE(seen, QList<int>{key});
        QVERIFY(!downWhenSeen);
        QCOMPARE(clicked.count(), clicks);
    }

    void previewSeesKeysOfAWindowWithoutFocusableControls()
    {
        Form3 form;
        form.setKeyPreview(true);
        QVERIFY(showActive(form));
        QList<int> seen;
        connect(&form, &FormWindow::keyPressPreviewed, &form, [&](QKeyEvent* event) { seen.append(event->key()); });
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(seen, QList<int>{Qt::Key_F2});
    }

    // Figures drawn on the background show where no control lies, and controls stay in front of them.
    void backgroundDrawingLiesBehindTheControls()
    {
        Form1 form;
        const QColor figure(0, 255, 0);
        {
            QPainter painter(&form.backgroundDrawing());
            painter.fillRect(form.clientArea()->rect(), figure);
        }
        form.clientArea()->update();
        const QImage image = form.clientArea()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const auto at = [&](QPoint p) { return image.pixelColor((p * ratio).x(), (p * ratio).y()); };
        QCOMPARE(at({2, 2}), figure);
        QCOMPARE(at({620, 450}), figure);
        QCOMPARE(at({300, 100}), form.label(1)->backgroundColour());
        form.clearBackgroundDrawing();
        QCOMPARE(form.clientArea()->grab().toImage().pixelColor(2, 2), QColor(0, 0, 128));
    }

    void backgroundColourCanChange()
    {
        Form3 form;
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
        Form6 form;
        QVERIFY(showActive(form));
        int asked = 0;
        connect(&form, &FormWindow::closing, &form, [&](QCloseEvent* event) {
            ++asked;
            if (refuse) {
                event->ignore();
            }
        });
        QCOMPARE(form.close(), !refuse);
        QCOMPARE(asked, 1);
        QCOMPARE(form.isVisible(), refuse);
    }

private:
    static bool showActive(QWidget& window)
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

QTEST_MAIN(FormWindowTest)
#include "FormWindowTest.moc"
