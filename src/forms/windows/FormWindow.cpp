/*
 * Turns a window design into a live widget and gives derived windows the helpers that fill it with
 * controls. The constructor makes the client area first, since every control is parented to it,
 * and ends by installing the window as event filter on itself and the widgets inside it. From then
 * on each added child is picked up through its ChildAdded event, so key presses pass through
 * eventFilter() wherever the focus is. Key presses and close requests go out as signals whose
 * receivers answer by accepting or ignoring the event, so they must be connected directly.
 */
#include "forms/windows/FormWindow.h"

#include "forms/accessibility/AccessibleInterfaces.h"
#include "forms/controls/Label.h"
#include "forms/controls/Line.h"
#include "forms/controls/PictureBox.h"
#include "forms/drawing/QtColour.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace quorbel {

namespace {

Qt::WindowFlags flagsFor(WindowFrame frame)
{
    // CustomizeWindowHint switches off the default title bar hints, so a window gets only those
    // named in its case.
    const Qt::WindowFlags base = Qt::Window | Qt::CustomizeWindowHint;
    switch (frame) {
    case WindowFrame::Standard:
        return base | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint;
    case WindowFrame::Dialog:
        return base | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case WindowFrame::Bare:
        return base;
    }
    return base;
}

} // namespace

FormWindow::FormWindow(const WindowDesign& design, QWidget* parent)
    : QWidget(parent, flagsFor(design.frame)), clientArea_(new ClientArea(this)), frame_(design.frame),
      designedOuterSize_(toPixels(design.outerSize)), designedPosition_(toPixels(design.position))
{
    installAccessibleInterfaces();
    setObjectName(design.name);
    setWindowTitle(design.caption);
    if (design.icon) {
        setWindowIcon(Picture::icon(*design.icon));
    }
    if (design.font) {
        setFont(classicFont(*design.font));
    }

    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setFixedSize(toPixels(design.clientSize));
    clientArea_->setBackgroundColour(toQColor(design.background));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window to the layout's size hint, so the user cannot resize it and it grows by
    // itself when addMenuBar() adds a bar above the client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(clientArea_);

    // A window to be centred is moved again by whoever opens it, measuring its frameGeometry() once shown:
    // designedOuterSize() is not the size of the frame it gets.
    move(designedPosition_);
    // The client area was made before any filter was in place, so its ChildAdded event went
    // unseen; this walk picks it up.
    watchForKeys(this);
}

PictureBox* FormWindow::addPictureBox(const PictureBoxDesign& design)
{
    auto* box = new PictureBox(clientArea_);
    if (design.picture) {
        box->setPicture(Picture(*design.picture));
    }
    box->setAnnouncedWhenShown(design.announcedWhenShown);
    adopt(*box, design);
    return box;
}

void FormWindow::applyColours(ControlColours& control, const ControlDesign& design)
{
    if (design.textColour) {
        control.setTextColour(toQColor(*design.textColour));
    }
    if (design.background) {
        control.setBackgroundColour(toQColor(*design.background));
    }
}

Line* FormWindow::addLine(const QString& name, TwipsPoint from, TwipsPoint to, const QString& accessibleName)
{
    auto* line = new Line(clientArea_);
    line->setObjectName(name);
    line->setPoints(toPixels(from), toPixels(to));
    line->setAccessibleName(accessibleName);
    return line;
}

QTimer* FormWindow::addTimer(const QString& name, int intervalMilliseconds)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(intervalMilliseconds);
    timer->start();
    return timer;
}

QMenuBar* FormWindow::addMenuBar()
{
    auto* bar = new QMenuBar(this);
    // The layout keeps the bar outside the client area, so control positions still count from the
    // client area's top-left corner.
    layout()->setMenuBar(bar);
    return bar;
}

void FormWindow::arrangeTabOrder(std::initializer_list<QWidget*> controls)
{
    // QWidget::setTabOrder() does nothing when either widget takes no focus, so a link through a label would be
    // lost and leave the order as the controls were created: link the controls that Tab reaches directly.
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (previous) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
    for (QWidget* control : controls) {
        // Tests isHidden(), not isVisible(): before the window is shown, isVisible() is false for
        // every control. Hidden or disabled controls stay linked above but are not given the
        // focus.
        if ((control->focusPolicy() & Qt::TabFocus) && !control->isHidden() && control->isEnabled()) {
            control->setFocus();
            return;
        }
    }
}

void FormWindow::stackLabelsBeneath()
{
    // Copied out first, because lower() reorders the children() list being walked.
    QList<Label*> labels;
    for (QObject* child : clientArea_->children()) {
        if (auto* label = qobject_cast<Label*>(child)) {
            labels.append(label);
        }
    }
    // Each lower() puts its label at the very bottom, so going backwards keeps the order: for A,
    // B, C from the bottom up, C, B and then A are lowered, which leaves A lowest again.
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        (*it)->lower();
    }
}

void FormWindow::watchForKeys(QObject* object)
{
    if (!object->isWidgetType()) {
        return;
    }
    // Installing the filter again on a widget already watched keeps one filter.
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        watchForKeys(child);
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // For a widget, this arrives while its QWidget base is being constructed, so nothing of
        // the derived class may be used yet. Children it makes afterwards report themselves, as it
        // is now watched.
        watchForKeys(static_cast<QChildEvent*>(event)->child());
    } else if (event->type() == QEvent::KeyPress && keyPreview_) {
        // A key press travels from the focused control up to the window when the control ignores it; it is
        // previewed once, where it starts.
        QWidget* focused = QApplication::focusWidget();
        QObject* start = focused && isAncestorOf(focused) ? static_cast<QObject*>(focused) : this;
        if (watched == start) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Cleared so that an accepted event after the signal can only mean that a receiver
            // took the key.
            key->ignore();
            Q_EMIT keyPressPreviewed(key);
            if (key->isAccepted()) {
                return true;
            }
            // Restores the accepted state in which Qt delivers a key press; the control then
            // decides for itself whether to ignore it.
            key->accept();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing(event);
    // QWidget::closeEvent() accepts the event, so calling it after a receiver's refusal would
    // close the window anyway.
    if (event->isAccepted()) {
        QWidget::closeEvent(event);
    }
}

} // namespace quorbel
