/*
 * Makes a focused, selected menu bar title look pressed by altering the drawing option on its way
 * to the base style.
 */
#include "forms/controls/MenuBarStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace quorbel {

// QProxyStyle takes ownership of its base style, so it gets a new instance rather than the
// application's own.
MenuBarStyle::MenuBarStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(owner);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const bool focusedTitle =
        element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected);
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); focusedTitle && item) {
        // The caller's option is const, so the pressed state goes on a copy.
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken;
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace quorbel
