#pragma once

#include "forms/windows/FormWindow.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QStringList>

namespace quorbel::testing {

// Every text a window shows or tells a screen reader, a line each in the order the window made them: its title, and
// each control's caption, accessible name and description by its design name; the menus' titles and entries.
inline QStringList windowTexts(const FormWindow& form)
{
    const QString window = form.objectName();
    QStringList lines{window + QStringLiteral(" title: ") + form.windowTitle()};
    const auto add = [&](const QString& name, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            lines.append(window + QLatin1Char('/') + name + QLatin1Char(' ') + QLatin1String(what) +
                         QStringLiteral(": ") + text);
        }
    };
    for (const QObject* child : form.clientArea()->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control == nullptr) {
            continue;
        }
        add(control->objectName(), "text", control->property("text").toString());
        add(control->objectName(), "accessible name", control->accessibleName());
        add(control->objectName(), "accessible description", control->accessibleDescription());
    }
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
        add(menu->objectName(), "menu", menu->title());
    }
    for (const QAction* action : form.findChildren<QAction*>()) {
        add(action->objectName(), "action", action->text());
    }
    return lines;
}

} // namespace quorbel::testing
