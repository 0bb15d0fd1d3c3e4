/*
 * Registers a factory that picks an accessible interface by the object's actual type. The casts
 * are tried in turn and the first match wins, so subclasses get the interface of their base
 * control.
 */
#include "forms/accessibility/AccessibleInterfaces.h"

#include "forms/accessibility/AccessibleClassicButton.h"
#include "forms/accessibility/AccessibleClickableControl.h"
#include "forms/controls/ClassicButton.h"
#include "forms/controls/ClickableControl.h"
#include "forms/controls/Line.h"
#include "forms/windows/FormWindow.h"

#include <QAccessibleWidget>

namespace quorbel {

namespace {

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (auto* control = qobject_cast<ClickableControl*>(object)) {
        return new AccessibleClickableControl(control);
    }
    if (auto* button = qobject_cast<ClassicButton*>(object)) {
        return new AccessibleClassicButton(button);
    }
    if (auto* form = qobject_cast<FormWindow*>(object)) {
        // QAccessibleWidget names a window by its caption.
        const bool dialog = form->frame() == WindowFrame::Dialog;
        return new QAccessibleWidget(form, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    if (auto* line = qobject_cast<Line*>(object)) {
        return new QAccessibleWidget(line, QAccessible::Separator);
    }
    // Null tells Qt that this factory does not handle the object, which leaves it to other
    // factories or Qt's own default.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A local static is initialised once, even with several threads calling, so the factory is not
    // registered twice.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&createInterface);
        return true;
    }();
}

} // namespace quorbel
