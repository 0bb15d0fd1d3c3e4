// The About box's load sequence and the ways it closes, on a box of its own.

#include "WindowPlace.h"

#include "app/AboutBoxFlow.h"
#include "forms/controls/Label.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/Fonts.h"
#include "forms/windows/AboutBox.h"

#include <QTest>

using namespace quorbel;
using namespace quorbel::testing;

// Each test builds a fresh box, binds a flow to it and calls load before it looks at anything. The
// text and label tests read the box without showing it, while the centring and closing tests show
// it first, since they depend on a real window with a position, visibility and focus.
class AboutBoxFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the tests, so the label heights are measured with the
    // substituted fonts in place.
    void initTestCase() { installFontSubstitutions(); }

    void loadFillsInTheTexts()
    {
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.titleLabel()->text(), QStringLiteral("Quorbel"));
        // The comparison is exact, so the leading space here and the trailing one in the maker's
        // name are part of the expected texts.
        QCOMPARE(box.versionLabel()->text(), QStringLiteral(" VER. 4.00"));
        QCOMPARE(box.makerLabel()->text(), QStringLiteral("Orvane Software "));
        QVERIFY(!box.contactLabel()->text().trimmed().isEmpty());
        QVERIFY(box.supportLabel()->text().contains(QStringLiteral("555-")));
    }

    // Each contact line fits its label: nothing of it is cut off at the bottom.
    void contactLinesFitTheirLabels()
    {
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        for (const Label* label : {box.contactLabel(), box.supportLabel()}) {
            // The height the text takes when laid out at the label's present width, so longer
            // wording or a narrower label can fail this.
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= label->height(), qPrintable(label->objectName()));
        }
    }

    void loadCentresTheBox()
    {
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Retried because the window system may still move the window after it is first exposed.
        QTRY_COMPARE(box.frameGeometry().topLeft(), centredFramePosition(box));
    }

    void okCloses()
    {
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        box.show();
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return on OK") << int(Qt::Key_Return) << "Cmd_OK" << true;
        // With the focus off the button, Return must still close the box; the last two rows show
        // that not every key does.
        QTest::newRow("Return on the icon") << int(Qt::Key_Return) << "Pic_ApplicationIcon" << true;
        QTest::newRow("Enter on the icon") << int(Qt::Key_Enter) << "Pic_ApplicationIcon" << true;
        QTest::newRow("Escape on OK") << int(Qt::Key_Escape) << "Cmd_OK" << true;
        QTest::newRow("Escape on the icon") << int(Qt::Key_Escape) << "Pic_ApplicationIcon" << true;
        QTest::newRow("a letter on the icon") << int(Qt::Key_A) << "Pic_ApplicationIcon" << false;
        QTest::newRow("Tab on OK") << int(Qt::Key_Tab) << "Cmd_OK" << false;
    }
    void keysClose()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, closes);
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        box.show();
        // Until the window is active the application has no focus widget, and the check below
        // would fail.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // The row's focus text is looked up as an object name, so renaming a control means
        // changing the rows too.
        auto* focused = box.findChild<QWidget*>(focus);
        focused->setFocus();
        // Makes sure the key goes to the intended control; otherwise a row could pass for the
        // wrong one.
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        QCOMPARE(box.isVisible(), !closes);
    }
};

QTEST_MAIN(AboutBoxFlowTest)
#include "AboutBoxFlowTest.moc"
