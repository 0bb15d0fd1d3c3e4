#pragma once

#include "CaptionInk.h"

#include "forms/controls/CheckBox3D.h"
#include "forms/controls/ClickableControl.h"
#include "forms/controls/Label.h"
#include "forms/controls/Line.h"
#include "forms/controls/Panel3D.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton.h"
#include "forms/controls/PushButton3D.h"
#include "forms/windows/FormWindow.h"

#include <QAccessible>
#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace quorbel::testing {

// A font as a control shows it: the family actually used, the size in pixels, bold or not.
struct ExpectedFont {
    QString family;
    int pixelSize = 0;
    bool bold = false;
};

inline const QString serif = QStringLiteral("Liberation Serif");
inline const QString sansSerif = QStringLiteral("Liberation Sans");

// One control as a window must hold it when created. Colours left invalid are not checked; `text` is checked
// for the kinds that have a caption.
struct ExpectedControl {
    QString name;
    QString kind;
    QRect place;
    QString text;
    QColor textColour;
    QColor background;
    ExpectedFont font;
    QString accessibleName;
    bool hidden = false;
};

// The kind of control an object is, by its class.
inline QString kindOf(const QObject* control)
{
    static const QHash<QString, QString> kinds{
        {QString::fromLatin1(Label::staticMetaObject.className()), QStringLiteral("label")},
        {QString::fromLatin1(PushButton::staticMetaObject.className()), QStringLiteral("push button")},
        {QString::fromLatin1(PushButton3D::staticMetaObject.className()), QStringLiteral("3-D push button")},
        {QString::fromLatin1(Panel3D::staticMetaObject.className()), QStringLiteral("3-D panel")},
        {QString::fromLatin1(CheckBox3D::staticMetaObject.className()), QStringLiteral("3-D check box")},
        {QString::fromLatin1(PictureBox::staticMetaObject.className()), QStringLiteral("picture box")},
        {QString::fromLatin1(Line::staticMetaObject.className()), QStringLiteral("line")},
        {QString::fromLatin1(QTimer::staticMetaObject.className()), QStringLiteral("timer")},
    };
    return kinds.value(QString::fromLatin1(control->metaObject()->className()), QStringLiteral("unknown"));
}

// The caption of a kind that has one.
inline std::optional<QString> textOf(const QWidget* control)
{
    const QVariant text = control->property("text");
    return text.isValid() ? std::optional(text.toString()) : std::nullopt;
}

inline QColor textColourOf(const QWidget* control)
{
    const auto* colours = dynamic_cast<const ControlColours*>(control);
    return colours ? colours->textColour() : QColor();
}

inline QColor backgroundOf(const QWidget* control)
{
    const auto* colour = dynamic_cast<const BackgroundColour*>(control);
    return colour ? colour->backgroundColour() : QColor();
}

// The design names of the objects a window's role accessors return, in order.
inline QStringList designNames(std::initializer_list<const QObject*> objects)
{
    QStringList names;
    for (const QObject* object : objects) {
        names.append(object ? object->objectName() : QStringLiteral("<none>"));
    }
    return names;
}

inline QString accessibleNameOf(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Whether the label's text, drawn in `font` as the label draws it, shows whole: its ink inside the label, seen in
// the pixels at the label's pixel ratio.
inline bool fitsWhole(const Label& label, const QFont& font)
{
    return labelTextFits(label.text(), font, label.size(), label.devicePixelRatioF());
}

// The names of the window's controls: the widgets of its client area and its timers.
inline QStringList controlNames(const FormWindow& form)
{
    QStringList names;
    for (const QObject* child : form.clientArea()->children()) {
        if (child->isWidgetType()) {
            names.append(child->objectName());
        }
    }
    for (const QTimer* timer : form.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        names.append(timer->objectName());
    }
    names.sort();
    return names;
}

inline QStringList namesOf(const QList<ExpectedControl>& controls, QStringList extra = {})
{
    for (const ExpectedControl& control : controls) {
        extra.append(control.name);
    }
    extra.sort();
    return extra;
}

inline void addRows(const QList<ExpectedControl>& controls)
{
    QTest::addColumn<ExpectedControl>("expected");
    for (const ExpectedControl& control : controls) {
        QTest::newRow(qPrintable(control.name)) << control;
    }
}

// Checks everything the row fixes about the control of that name on `form`.
inline void checkControl(const FormWindow& form, const ExpectedControl& expected)
{
    auto* control = form.clientArea()->findChild<QWidget*>(expected.name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(expected.name));
    QCOMPARE(kindOf(control), expected.kind);
    QCOMPARE(control->geometry(), expected.place);
    if (const auto text = textOf(control)) {
        QCOMPARE(*text, expected.text);
    }
    if (expected.textColour.isValid()) {
        QCOMPARE(textColourOf(control), expected.textColour);
    }
    if (expected.background.isValid()) {
        QCOMPARE(backgroundOf(control), expected.background);
    }
    if (!expected.font.family.isEmpty()) {
        const QFont font = control->font();
        QCOMPARE(QFontInfo(font).family(), expected.font.family);
        QCOMPARE(font.pixelSize(), expected.font.pixelSize);
        QCOMPARE(font.bold(), expected.font.bold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }
    QCOMPARE(accessibleNameOf(control), expected.accessibleName);
    QCOMPARE(control->isHidden(), expected.hidden);
    QVERIFY(control->isEnabled());
}

// The design names of the window's panels and picture boxes that a screen reader sees as buttons.
inline QStringList controlsActingAsButtons(const FormWindow& form)
{
    QStringList names;
    for (const auto* control : form.clientArea()->findChildren<ClickableControl*>(Qt::FindDirectChildrenOnly)) {
        if (control->buttonRole() != ClickableControl::ButtonRole::None) {
            names.append(control->objectName());
        }
    }
    names.sort();
    return names;
}

// Shows the window, waits until it is active and returns the focus chain from the focused control: each
// control that Tab reaches, once, in order.
inline QStringList focusChain(FormWindow& form)
{
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        return {QStringLiteral("<window not active>")};
    }
    QStringList chain;
    QWidget* first = QApplication::focusWidget();
    QWidget* current = first;
    while (current && form.isAncestorOf(current) && !chain.contains(current->objectName())) {
        chain.append(current->objectName());
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
    }
    return chain;
}

// Stacking among siblings: the later child is drawn in front.
inline bool isInFront(const FormWindow& form, const QString& front, const QString& behind)
{
    const QObjectList& children = form.clientArea()->children();
    const auto indexOf = [&](const QString& name) {
        const auto it = std::find_if(children.begin(), children.end(),
                                     [&](const QObject* child) { return child->objectName() == name; });
        return it == children.end() ? -1 : static_cast<int>(it - children.begin());
    };
    const int frontIndex = indexOf(front);
    const int behindIndex = indexOf(behind);
    return frontIndex >= 0 && behindIndex >= 0 && frontIndex > behindIndex;
}

} // namespace quorbel::testing

Q_DECLARE_METATYPE(quorbel::testing::ExpectedControl)
