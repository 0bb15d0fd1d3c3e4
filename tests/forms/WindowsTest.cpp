// What every window has as a whole: name, caption, place, sizes, colour, font, icon, fixed size, the controls that
// show whole, and labels lying beneath the other controls.

#include "FormTestSupport.h"
#include "FormsByName.h"

#include "forms/drawing/Fonts.h"

#include <QLayout>
#include <QStandardPaths>

using namespace quorbel;
using namespace quorbel::testing;

// Makes both types known to Qt's meta-type system, which addColumn and QFETCH rely on. The macro
// specialises a Qt template, so it stands outside every namespace with the type names written out
// in full.
Q_DECLARE_METATYPE(std::optional<quorbel::PictureId>)
Q_DECLARE_METATYPE(quorbel::testing::ExpectedFont)

class WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Set before any window is created, so that a path asked of QStandardPaths lies in its
        // test locations and not among the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void design_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("outerSize");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<ExpectedFont>("font");
        QTest::addColumn<std::optional<PictureId>>("icon");

        const ExpectedFont msSansSerif{sansSerif, 11, true};
        QTest::newRow("startfrm") << "startfrm"
                                  << "Quorbel" << QSize(634, 442) << QPoint(244, 155) << QSize(633, 437)
                                  << QColor(0, 0, 128) << msSansSerif << std::optional<PictureId>();
        QTest::newRow("startfor") << "startfor"
                                  << "" << QSize(448, 402) << QPoint(73, 101) << QSize(447, 401)
                                  << QColor(255, 255, 255) << ExpectedFont{} << std::optional<PictureId>();
        QTest::newRow("Form6") << "Form6"
                               << "Quorbel" << QSize(153, 178) << QPoint(265, 117) << QSize(152, 177)
                               << QColor(0, 0, 255) << msSansSerif << std::optional<PictureId>();
        // The sizes are separate figures, neither worked out from the other: here the client
        // height, 457, is one more than the outer height, 456.
        QTest::newRow("Form1") << "Form1"
                               << "Quorbel" << QSize(633, 456) << QPoint(73, 97) << QSize(632, 457) << QColor(0, 0, 128)
                               << msSansSerif << std::optional<PictureId>(PictureId::ProgramIcon);
        QTest::newRow("Form3") << "Form3"
                               << "Quorbel" << QSize(640, 456) << QPoint(141, 30) << QSize(639, 449)
                               << QColor(255, 255, 128) << msSansSerif << std::optional<PictureId>();
        QTest::newRow("AboutBox") << "AboutBox"
                                  << "About" << QSize(463, 289) << QPoint(115, 129) << QSize(462, 286)
                                  << QColor(255, 255, 192) << ExpectedFont{sansSerif, 13, true}
                                  << std::optional<PictureId>(PictureId::PaletteIcon);
    }

    void design()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, outerSize);
        QFETCH(QPoint, position);
        QFETCH(QSize, clientSize);
        QFETCH(QColor, background);
        QFETCH(ExpectedFont, font);
        QFETCH(std::optional<PictureId>, icon);

        const auto form = createForm(name);
        QCOMPARE(form->objectName(), name);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->designedOuterSize(), outerSize);
        QCOMPARE(form->designedPosition(), position);
        // Compared without this test showing the window, since a window manager may move a window
        // once it is shown.
        QCOMPARE(form->pos(), position);
        QCOMPARE(form->clientArea()->size(), clientSize);
        QCOMPARE(form->backgroundColour(), background);
        // A row with an empty family leaves the font unchecked. QFontInfo gives the family really
        // in use, so this also depends on the substitutions made in initTestCase().
        if (!font.family.isEmpty()) {
            QCOMPARE(QFontInfo(form->font()).family(), font.family);
            QCOMPARE(form->font().pixelSize(), font.pixelSize);
            QCOMPARE(form->font().bold(), font.bold);
        }
        if (icon) {
            QVERIFY(!form->windowIcon().isNull());
            // Both pictures are brought to one format and a pixel ratio of 1, because QImage
            // counts images of different formats as unequal even when they look the same.
            QCOMPARE(form->windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                     Picture(*icon).pixmap(1.0).toImage().convertToFormat(QImage::Format_ARGB32));
        } else {
            // The attribute tells whether the window has an icon of its own; windowIcon() could
            // still return the application's icon and so proves nothing here.
            QVERIFY(!form->testAttribute(Qt::WA_SetWindowIcon));
        }
        // The caller owns the form through the pointer createForm() returns. A form that also
        // deleted itself on closing would be destroyed twice.
        QVERIFY(!form->testAttribute(Qt::WA_DeleteOnClose));
    }

    void fixedSize_data() { rowsPerWindow(); }
    void fixedSize()
    {
        QFETCH(QString, name);
        const auto form = createForm(name);
        // A layout is otherwise worked out only when the window is shown or its events are
        // handled; activating it makes the sizes below final.
        form->layout()->activate();
        QVERIFY(form->minimumSize().isValid());
        // Equal smallest and largest sizes are what keep a user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->size(), form->minimumSize());
        QVERIFY(form->height() >= form->clientArea()->height());
    }

    // Every control that a user reads or uses lies inside the client area; only the designed overhangs run
    // under the right border.
    void controlsShowWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("runUnderRightBorder");
        QTest::newRow("startfrm") << "startfrm" << QStringList{"Picture1", "Picture2"};
        QTest::newRow("Form6") << "Form6" << QStringList{"Label1",   "Check3D1", "Check3D2", "Check3D3",
                                                         "Check3D4", "Command1", "Command2"};
        QTest::newRow("Form1") << "Form1" << QStringList{};
        QTest::newRow("Form3") << "Form3" << QStringList{};
        QTest::newRow("AboutBox") << "AboutBox" << QStringList{};
    }

    void controlsShowWhole()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, runUnderRightBorder);
        const auto form = createForm(name);
        const QRect client = form->clientArea()->rect();
        // Direct children only: the geometry of a deeper widget is relative to its own parent and
        // could not be compared with the client area.
        const QList<QWidget*> controls = form->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Without this, a form with no controls would pass, as the loop would check nothing.
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls) {
            const QRect place = control->geometry();
            if (runUnderRightBorder.contains(control->objectName())) {
                // A listed control must overhang, so a name left in the list after its control was
                // moved inside fails too. right() is the last column inside a rectangle: Form6 is
                // 152 wide, its last column is 151, and a control reaching column 152 counts as
                // running under the border.
                QVERIFY2(place.right() > client.right(), qPrintable(control->objectName()));
                QVERIFY2(place.bottom() <= client.bottom(), qPrintable(control->objectName()));
            } else {
                QVERIFY2(client.contains(place), qPrintable(control->objectName()));
            }
        }
    }

    void labelsLieBeneathTheOtherControls_data() { rowsPerWindow(); }
    void labelsLieBeneathTheOtherControls()
    {
        QFETCH(QString, name);
        const auto form = createForm(name);
        bool seenOther = false;
        for (const QObject* child : form->clientArea()->children()) {
            const bool isLabel = kindOf(child) == u"label";
            // Qt keeps sibling widgets in children() in stacking order, the lowest first. A label
            // that comes after another kind of control would therefore lie above it and could
            // cover it.
            QVERIFY2(!(isLabel && seenOther), qPrintable(child->objectName()));
            // Children that are not widgets, such as a layout, take no part in the stacking and
            // must not count as a control seen.
            seenOther = seenOther || (!isLabel && child->isWidgetType());
        }
    }

    void everyControlHasAName_data() { rowsPerWindow(); }
    void everyControlHasAName()
    {
        QFETCH(QString, name);
        const auto form = createForm(name);
        // Goes through all child objects, not only widgets, so a helper object given to the client
        // area needs a name and a kind that kindOf() knows.
        for (const QObject* child : form->clientArea()->children()) {
            QVERIFY(!child->objectName().isEmpty());
            QVERIFY2(kindOf(child) != u"unknown", qPrintable(child->objectName()));
        }
    }

private:
    // Shared by the data slots that need one row per window. It stands outside the private slots
    // because Qt Test would otherwise run it as a test.
    static void rowsPerWindow()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : formNames()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
};

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
