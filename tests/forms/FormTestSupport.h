#pragma once

#include "forms/CheckBox3D.h"
#include "forms/FormWindow.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Panel3D.h"
#include "forms/PictureBox.h"
#include "forms/PushButton.h"
#include "forms/PushButton3D.h"

#include <QAccessible>
#include <QColor>
#include <QFontInfo>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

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

inline QString kindOf(const QObject* control)
{
    if (qobject_cast<const Label*>(control)) {
        return QStringLiteral("label");
    }
    if (qobject_cast<const PushButton*>(control)) {
        return QStringLiteral("push button");
    }
    if (qobject_cast<const PushButton3D*>(control)) {
        return QStringLiteral("3-D push button");
    }
    if (qobject_cast<const Panel3D*>(control)) {
        return QStringLiteral("3-D panel");
    }
    if (qobject_cast<const CheckBox3D*>(control)) {
        return QStringLiteral("3-D check box");
    }
    if (qobject_cast<const PictureBox*>(control)) {
        return QStringLiteral("picture box");
    }
    if (qobject_cast<const Line*>(control)) {
        return QStringLiteral("line");
    }
    if (qobject_cast<const QTimer*>(control)) {
        return QStringLiteral("timer");
    }
    return QStringLiteral("unknown");
}

inline std::optional<QString> textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return std::nullopt;
}

inline QColor textColourOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const Label*>(control)) {
        return label->textColour();
    }
    if (auto* panel = qobject_cast<const Panel3D*>(control)) {
        return panel->textColour();
    }
    if (auto* button = qobject_cast<const ClassicButton*>(control)) {
        return button->textColour();
    }
    if (auto* box = qobject_cast<const CheckBox3D*>(control)) {
        return box->textColour();
    }
    if (auto* line = qobject_cast<const Line*>(control)) {
        return line->colour();
    }
    return {};
}

inline QColor backgroundOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const Label*>(control)) {
        return label->backgroundColour();
    }
    if (auto* panel = qobject_cast<const Panel3D*>(control)) {
        return panel->backgroundColour();
    }
    if (auto* button = qobject_cast<const ClassicButton*>(control)) {
        return button->backgroundColour();
    }
    if (auto* box = qobject_cast<const CheckBox3D*>(control)) {
        return box->backgroundColour();
    }
    if (auto* picture = qobject_cast<const PictureBox*>(control)) {
        return picture->backgroundColour();
    }
    return {};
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
