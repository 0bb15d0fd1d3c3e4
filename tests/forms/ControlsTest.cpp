// The control kinds on their own: clicks (mouse, double-click, keyboard), toggling, pressed and focus looks, lit
// bevels, label filling and wrapping, pictures drawn unscaled at the top left. Also run with QT_SCALE_FACTOR=2, where
// pictures must be rendered for the doubled device pixel ratio.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

Q_DECLARE_METATYPE(quorbel::PictureId)
Q_DECLARE_METATYPE(quorbel::FontDesign)
Q_DECLARE_METATYPE(std::optional<quorbel::PictureId>)

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// Makes a control on `parent` whose clicks, for the kinds that raise them, count up `clicks`.
using ControlFactory = std::function<QWidget*(QWidget* parent, int& clicks)>;

// A shown, active top-level window to put one control on, so that it can take the focus.
class Host {
public:
    explicit Host(const ControlFactory& make, QSize size = {120, 40})
    {
        window_.resize(size.width() + 20, size.height() + 20);
        control_ = make(&window_, clicks_);
        control_->setGeometry(10, 10, size.width(), size.height());
        window_.show();
        active_ = QTest::qWaitForWindowActive(&window_);
    }

    QWidget* control() const { return control_; }
    bool isActive() const { return active_; }
    int clicks() const { return clicks_; }
    // A double-click at the control's centre as the window system delivers it: two presses and releases in quick
    // succession, of which Qt turns the second press into a double-click event.
    void doubleClickControl()
    {
        QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, control_->geometry().center());
    }

private:
    QWidget window_;
    QWidget* control_ = nullptr;
    int clicks_ = 0;
    bool active_ = false;
};

void setUp(QAbstractButton& button, const QString& caption, int& clicks)
{
    button.setText(caption);
    QObject::connect(&button, &QAbstractButton::clicked, &button, [&clicks] { ++clicks; });
}

void setUp(Panel3D& panel, const QString& caption, int& clicks)
{
    panel.setText(caption);
    QObject::connect(&panel, &ClickableControl::clicked, &panel, [&clicks] { ++clicks; });
}

void setUp(PictureBox& box, const QString&, int& clicks)
{
    QObject::connect(&box, &ClickableControl::clicked, &box, [&clicks] { ++clicks; });
}

void setUp(Label& label, const QString& caption, int&)
{
    label.setText(caption);
}

template <typename Control>
ControlFactory factory(const QString& caption = QStringLiteral("Caption"))
{
    return [caption](QWidget* parent, int& clicks) {
        auto* control = new Control(parent);
        setUp(*control, caption, clicks);
        return control;
    };
}

// The colour of the device pixel under the control's logical pixel `p`.
QColor pixelAt(const QImage& image, QPoint p)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(p.x() * ratio), static_cast<int>(p.y() * ratio));
}

// A label size for `text` five lines high at `font`, as narrow as the text takes six lines in.
QSize fiveLinesForSixOf(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const auto height = [&](const QString& lines, int width) {
        return metrics.boundingRect(QRect(0, 0, width + 1, 100000), Qt::TextWordWrap, lines).height();
    };
    const int sixLines = height(QStringLiteral("1\n2\n3\n4\n5\n6"), 1000);
    for (int width = 2000; width > 50; --width) {
        if (height(text, width) == sixLines) {
            return {width, height(QStringLiteral("1\n2\n3\n4\n5"), 1000)};
        }
    }
    return {};
}

bool hasColour(const QImage& image, const QColor& colour, const QRect& deviceArea)
{
    for (int y = deviceArea.top(); y <= deviceArea.bottom(); ++y) {
        for (int x = deviceArea.left(); x <= deviceArea.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(ControlFactory)

class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void clickRaisesClicked_data()
    {
        QTest::addColumn<ControlFactory>("make");
        QTest::newRow("push button") << factory<PushButton>();
        QTest::newRow("3-D push button") << factory<PushButton3D>();
        QTest::newRow("3-D check box") << factory<CheckBox3D>();
        QTest::newRow("3-D panel") << factory<Panel3D>();
        QTest::newRow("picture box") << factory<PictureBox>();
    }

    void clickRaisesClicked()
    {
        QFETCH(ControlFactory, make);
        Host host(make);
        QWidget* control = host.control();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        QCOMPARE(host.clicks(), 1);
        QTest::mouseClick(control, Qt::RightButton, {}, control->rect().center());
        QCOMPARE(host.clicks(), 1);
        // Pressed inside, released outside: no click.
        QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
        QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().bottomRight() + QPoint(5, 5));
        QCOMPARE(host.clicks(), 1);
    }

    // Buttons take each press of a double-click as a click; panels and picture boxes take the pair as one click,
    // as a double-click on the ear must not switch sound on and at once off again on the loudspeaker put in its
    // place.
    void doubleClick_data()
    {
        QTest::addColumn<ControlFactory>("make");
        QTest::addColumn<int>("clicks");
        QTest::newRow("push button") << factory<PushButton>() << 2;
        QTest::newRow("3-D push button") << factory<PushButton3D>() << 2;
        QTest::newRow("3-D panel") << factory<Panel3D>() << 1;
        QTest::newRow("picture box") << factory<PictureBox>() << 1;
    }

    void doubleClick()
    {
        QFETCH(ControlFactory, make);
        QFETCH(int, clicks);
        Host host(make);
        QVERIFY(host.isActive());
        QWidget* control = host.control();
        host.doubleClickControl();
        QCOMPARE(host.clicks(), clicks);
        // A plain click afterwards is a click again.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        QCOMPARE(host.clicks(), clicks + 1);
    }

    void keyClicksAButton_data()
    {
        QTest::addColumn<ControlFactory>("make");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        const int none = Qt::NoModifier;
        for (const auto& [kind, make] :
             {std::pair{"push button", factory<PushButton>()}, std::pair{"3-D push button", factory<PushButton3D>()}}) {
            QTest::addRow("%s, space", kind) << make << int(Qt::Key_Space) << none << 1;
            QTest::addRow("%s, return", kind) << make << int(Qt::Key_Return) << none << 1;
            QTest::addRow("%s, keypad enter", kind) << make << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::addRow("%s, letter", kind) << make << int(Qt::Key_A) << none << 0;
        }
    }

    void keyClicksAButton()
    {
        QFETCH(ControlFactory, make);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        Host host(make);
        QVERIFY(host.isActive());
        QWidget* control = host.control();
        control->setFocus();
        QVERIFY(control->hasFocus());
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(host.clicks(), clicks);
    }

    // Holding Return down clicks once, not once per repeat.
    void heldReturnClicksOnce()
    {
        Host host(factory<PushButton3D>());
        QVERIFY(host.isActive());
        QWidget* control = host.control();
        control->setFocus();
        for (const bool repeat : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            QApplication::sendEvent(control, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(control, &release);
        QCOMPARE(host.clicks(), 1);
    }

    void checkBoxTogglesByClickAndSpace()
    {
        Host host(factory<CheckBox3D>(QStringLiteral("Addition")));
        QVERIFY(host.isActive());
        auto* box = static_cast<CheckBox3D*>(host.control());
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY(box->isChecked());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
    }

    void checkBoxShowsItsTick()
    {
        Host host(factory<CheckBox3D>(QStringLiteral("Addition")), {120, 25});
        auto* box = static_cast<CheckBox3D*>(host.control());
        const QImage clear = box->grab().toImage();
        box->setChecked(true);
        const QImage ticked = box->grab().toImage();
        const qreal ratio = ticked.devicePixelRatio();
        const QRect square = box->squareRect();
        // The white well inside the two-pixel sunken edge.
        const int edge = qRound(2 * ratio);
        const QRect well = QRect(square.topLeft() * ratio, square.size() * ratio).adjusted(edge, edge, -edge, -edge);
        QVERIFY(!hasColour(clear, Qt::black, well));
        QVERIFY(hasColour(ticked, Qt::black, well));
        QCOMPARE(pixelAt(clear, square.center()), QColor(Qt::white));
    }

    void pressedLooksDifferent_data()
    {
        QTest::addColumn<ControlFactory>("make");
        QTest::newRow("push button") << factory<PushButton>();
        QTest::newRow("3-D push button") << factory<PushButton3D>();
        QTest::newRow("3-D check box") << factory<CheckBox3D>();
    }

    void pressedLooksDifferent()
    {
        QFETCH(ControlFactory, make);
        Host host(make);
        auto* button = static_cast<QAbstractButton*>(host.control());
        const QImage up = button->grab().toImage();
        button->setDown(true);
        const QImage down = button->grab().toImage();
        QVERIFY(up != down);
    }

    void focusIsShown_data()
    {
        pressedLooksDifferent_data();
        QTest::newRow("picture box") << factory<PictureBox>();
    }
    void focusIsShown()
    {
        QFETCH(ControlFactory, make);
        Host host(make);
        QVERIFY(host.isActive());
        QWidget* control = host.control();
        control->clearFocus();
        const QImage without = control->grab().toImage();
        control->setFocus();
        QVERIFY(control->hasFocus());
        const QImage with = control->grab().toImage();
        QVERIFY(with != without);
    }

    // A picture box marks the focus with a band two pixels wide along its edge, checkered black and white, so that
    // the marker stands out on any colour and on any picture: on the loudspeaker's black outline and grey key as
    // on white. Where the box runs past its window, as the title picture does, the band follows the part shown.
    void pictureBoxFocusBand_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<std::optional<PictureId>>("picture");
        QTest::addColumn<QSize>("overhang");
        const std::optional<PictureId> none;
        QTest::newRow("on white") << QColor(255, 255, 255) << none << QSize();
        QTest::newRow("on black") << QColor(0, 0, 0) << none << QSize();
        QTest::newRow("on mid grey") << QColor(128, 128, 128) << none << QSize();
        QTest::newRow("on light magenta") << QColor(255, 0, 255) << none << QSize();
        QTest::newRow("on the loudspeaker") << QColor(255, 255, 255) << std::optional(PictureId::Speaker) << QSize();
        QTest::newRow("past its window") << QColor(255, 255, 128) << std::optional(PictureId::Title) << QSize(9, 4);
    }

    void pictureBoxFocusBand()
    {
        QFETCH(QColor, background);
        QFETCH(std::optional<PictureId>, picture);
        QFETCH(QSize, overhang);
        Host host(factory<PictureBox>(), {41, 41});
        QVERIFY(host.isActive());
        auto* box = static_cast<PictureBox*>(host.control());
        // The host's window leaves 10 pixels around the box; an overhang pushes it past the window's edge.
        box->resize(box->size() + QSize(10, 10) + overhang);
        const QSize shown = overhang.isEmpty() ? box->size() : QSize(41, 41) + QSize(10, 10);
        box->setBackgroundColour(background);
        if (picture) {
            box->setPicture(Picture(*picture));
        }
        const QImage unfocused = box->grab().toImage();
        box->setFocus();
        QVERIFY(box->hasFocus());
        const QImage image = box->grab().toImage();
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int fromEdge = std::min({x, y, shown.width() - 1 - x, shown.height() - 1 - y});
                const QColor seen = pixelAt(image, {x, y});
                if (fromEdge < 2) {
                    QCOMPARE(seen, (x + y) % 2 == 0 ? black : white);
                } else {
                    QCOMPARE(seen, pixelAt(unfocused, {x, y}));
                }
            }
        }
    }

    // Light on the top and left edges, shade on the bottom and right: (inside, outside) corners of the bevel.
    void bevelIsLitFromTheTopLeft_data()
    {
        QTest::addColumn<ControlFactory>("make");
        QTest::addColumn<QPoint>("lit");
        QTest::addColumn<QPoint>("shaded");
        // Buttons have a black frame around the bevel.
        QTest::newRow("push button") << factory<PushButton>() << QPoint(1, 1) << QPoint(118, 38);
        QTest::newRow("3-D push button") << factory<PushButton3D>() << QPoint(2, 2) << QPoint(117, 37);
        QTest::newRow("3-D panel") << factory<Panel3D>() << QPoint(1, 1) << QPoint(118, 38);
    }

    void bevelIsLitFromTheTopLeft()
    {
        QFETCH(ControlFactory, make);
        QFETCH(QPoint, lit);
        QFETCH(QPoint, shaded);
        Host host(make);
        const QImage image = host.control()->grab().toImage();
        QCOMPARE(pixelAt(image, lit), QColor(255, 255, 255));
        QCOMPARE(pixelAt(image, shaded), QColor(128, 128, 128));
    }

    void labelFillsItsRectangleWithItsBackground()
    {
        Host host(factory<Label>(QString()));
        auto* label = static_cast<Label*>(host.control());
        label->setBackgroundColour(QColor(255, 255, 128));
        const QImage image = label->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(image.pixelColor(x, y), QColor(255, 255, 128));
            }
        }
    }

    void labelWrapsLongText()
    {
        Host host(factory<Label>(QStringLiteral("wide words wrapping onto further lines")), {80, 120});
        auto* label = static_cast<Label*>(host.control());
        label->setFont(classicFont({QStringLiteral("Times New Roman"), 12, FontWeight::Regular}));
        const QImage image = label->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const int lineHeight = label->fontMetrics().height();
        const QRect thirdLine(0, static_cast<int>(2 * lineHeight * ratio), image.width(),
                              static_cast<int>(lineHeight * ratio));
        QVERIFY(hasColour(image, label->textColour(), thirdLine));
        // Nothing is drawn outside the rectangle: the text is cut at the label's edge.
        QCOMPARE(pixelAt(image, {79, 119}), label->backgroundColour());
    }

    // A label that shrinks to fit keeps its font for a text that fits and otherwise takes the largest smaller pixel
    // size at which the whole text fits.
    void labelShrinksTextToFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<FontDesign>("font");
        QTest::addColumn<bool>("shrinks");
        const FontDesign answerFont{QStringLiteral("Times New Roman"), 30, FontWeight::Regular};
        const FontDesign problemFont{QStringLiteral("Times New Roman"), 30, FontWeight::Bold};
        const QSize answerLabel(205, 49);
        QTest::newRow("short answer") << "218" << answerLabel << answerFont << false;
        QTest::newRow("ten characters with a sign") << "-123456789" << answerLabel << answerFont << false;
        QTest::newRow("the longest number") << "-2147483648" << answerLabel << answerFont << true;
        QTest::newRow("empty") << "" << answerLabel << answerFont << false;
        const QString problem = QStringLiteral("Samantha has 347 marbles. She gives 129 marbles to her brother "
                                               "Christopher. How many marbles does Samantha have left now?");
        QTest::newRow("six lines in five")
            << problem << fiveLinesForSixOf(problem, classicFont(problemFont)) << problemFont << true;
        QTest::newRow("one word too wide") << "Multiplication" << QSize(120, 100) << answerFont << true;
    }

    void labelShrinksTextToFit()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(FontDesign, font);
        QFETCH(bool, shrinks);
        QVERIFY(size.isValid());
        Host host(factory<Label>(text), size);
        auto* label = static_cast<Label*>(host.control());
        const QFont designed = classicFont(font);
        label->setFont(designed);
        QCOMPARE(label->shownFont(), designed);
        label->setShrinkToFit(true);
        QCOMPARE(fitsWhole(*label, designed), !shrinks);

        const QFont shown = label->shownFont();
        QVERIFY(fitsWhole(*label, shown));
        if (shrinks) {
            QVERIFY(shown.pixelSize() < designed.pixelSize());
            QFont oneLarger = shown;
            oneLarger.setPixelSize(shown.pixelSize() + 1);
            QVERIFY(!fitsWhole(*label, oneLarger));
            QCOMPARE(shown.family(), designed.family());
            QCOMPARE(shown.bold(), designed.bold());
        } else {
            QCOMPARE(shown, designed);
        }
    }

    // The fitted font follows the text, the size and the font: a short text after a long one gets the label's
    // font back.
    void shrinkingFollowsTheText()
    {
        Host host(factory<Label>(QStringLiteral("-2147483648")), {205, 49});
        auto* label = static_cast<Label*>(host.control());
        const QFont designed = classicFont({QStringLiteral("Times New Roman"), 30, FontWeight::Regular});
        label->setFont(designed);
        label->setShrinkToFit(true);
        QVERIFY(label->shownFont().pixelSize() < designed.pixelSize());
        label->setText(QStringLiteral("218"));
        QCOMPARE(label->shownFont(), designed);
        label->setText(QStringLiteral("-2147483648"));
        QVERIFY(label->shownFont().pixelSize() < designed.pixelSize());
        label->resize(300, 49);
        QCOMPARE(label->shownFont(), designed);
        label->resize(205, 49);
        QVERIFY(label->shownFont().pixelSize() < designed.pixelSize());
        const QFont small = classicFont({QStringLiteral("Times New Roman"), 12, FontWeight::Regular});
        label->setFont(small);
        QCOMPARE(label->shownFont(), small);
        label->setFont(designed);
        label->setShrinkToFit(false);
        QCOMPARE(label->shownFont(), designed);
    }

    // The text is drawn in the shown font: a shrinking label looks like one without shrinking set to that font.
    void shrunkTextIsDrawnInTheShownFont()
    {
        const QString text = QStringLiteral("-2147483648");
        Host shrinking(factory<Label>(text), {205, 49});
        Host plain(factory<Label>(text), {205, 49});
        auto* label = static_cast<Label*>(shrinking.control());
        label->setFont(classicFont({QStringLiteral("Times New Roman"), 30, FontWeight::Regular}));
        label->setShrinkToFit(true);
        plain.control()->setFont(label->shownFont());
        QCOMPARE(label->grab().toImage(), plain.control()->grab().toImage());
    }

    void panelCentresItsCaption()
    {
        Host host(factory<Panel3D>(QStringLiteral("NEXT")), {121, 57});
        auto* panel = static_cast<Panel3D*>(host.control());
        panel->setFont(classicFont({QStringLiteral("MS Serif"), 24, FontWeight::Bold}));
        panel->setTextColour(Qt::red);
        const QImage image = panel->grab().toImage();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(Qt::red)) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!ink.isEmpty());
        const qreal ratio = image.devicePixelRatio();
        QVERIFY(qAbs(ink.center().x() / ratio - 60) <= 3);
        QVERIFY(qAbs(ink.center().y() / ratio - 28) <= 6);
    }

    // The picture is drawn at its own size, at the top left, over the box's background; the rest stays background.
    void pictureIsDrawnUnscaledAtTheTopLeft_data()
    {
        QTest::addColumn<PictureId>("id");
        QTest::addColumn<QSize>("boxSize");
        QTest::newRow("ear in a larger box") << PictureId::Ear << QSize(33, 37);
        QTest::newRow("loudspeaker") << PictureId::Speaker << QSize(26, 24);
        QTest::newRow("face") << PictureId::FaceSmile << QSize(41, 41);
        QTest::newRow("title, box narrower than the window") << PictureId::Title << QSize(648, 383);
    }

    void pictureIsDrawnUnscaledAtTheTopLeft()
    {
        QFETCH(PictureId, id);
        QFETCH(QSize, boxSize);
        Host host(factory<PictureBox>(), boxSize);
        auto* box = static_cast<PictureBox*>(host.control());
        // Without the focus marker, which has its own test.
        box->clearFocus();
        box->setBackgroundColour(QColor(255, 0, 255));
        box->setPicture(Picture(id));
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const qreal ratio = box->devicePixelRatioF();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0);
        const QPixmap picture = Picture(id).pixmap(ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), Picture::designedSize(id));
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        expected.fill(QColor(255, 0, 255));
        QPainter painter(&expected);
        painter.drawPixmap(QPoint(0, 0), picture);
        painter.end();
        QCOMPARE(shown, expected);
    }

    void drawingOnAPictureBoxShowsOverItsPicture()
    {
        Host host(factory<PictureBox>(), {41, 41});
        auto* box = static_cast<PictureBox*>(host.control());
        box->setPicture(Picture(PictureId::FaceSmile));
        QCOMPARE(box->drawingSurface().devicePixelRatio(), box->devicePixelRatioF());
        {
            QPainter painter(&box->drawingSurface());
            painter.fillRect(QRect(10, 10, 4, 4), QColor(0, 128, 0));
        }
        box->update();
        QCOMPARE(pixelAt(box->grab().toImage(), {11, 11}), QColor(0, 128, 0));
        box->clearDrawing();
        QVERIFY(pixelAt(box->grab().toImage(), {11, 11}) != QColor(0, 128, 0));
    }

    void lineDrawsBetweenItsEnds()
    {
        QWidget parent;
        parent.resize(100, 50);
        auto* line = new Line(&parent);
        line->setPoints({10, 20}, {90, 21});
        QCOMPARE(line->geometry(), QRect(10, 20, 81, 2));
        QImage image(parent.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        parent.render(&image, {}, {}, QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(10, 20), QColor(Qt::black));
        QCOMPARE(image.pixelColor(90, 21), QColor(Qt::black));
        QCOMPARE(image.pixelColor(50, 30), QColor(Qt::white));
        QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
