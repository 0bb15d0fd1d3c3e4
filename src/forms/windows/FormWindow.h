#pragma once

#include "forms/drawing/TwipsPixels.h"
#include "forms/windows/ClientArea.h"
#include "forms/windows/FormDesign.h"

#include <QWidget>

#include <initializer_list>

class QCloseEvent;
class QKeyEvent;
class QMenuBar;
class QTimer;

namespace quorbel {

class ControlColours;
class Line;
class PictureBox;

// What every window of the program has in common: its design (name, caption, fixed size, colour, font, icon),
// the client area its controls lie in, and the hooks through which the code that runs the window sees key
// presses before the focused control, draws on the background and learns of the window closing. A screen reader
// sees the window as a frame (a dialog, for one framed as a dialog) named by its caption.
//
// A window stands at its designed position when created and does nothing by itself; whoever opens it decides where
// it goes from there and whether it is deleted on close (Qt::WA_DeleteOnClose).
class FormWindow : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(const WindowDesign& design, QWidget* parent = nullptr);

    ClientArea* clientArea() const { return clientArea_; }
    WindowFrame frame() const { return frame_; }

    QColor backgroundColour() const { return clientArea_->backgroundColour(); }
    void setBackgroundColour(const QColor& colour) { clientArea_->setBackgroundColour(colour); }

    // The designed outer size and screen position, in pixels. The designed outer size is that of the frame the
    // window was designed in, not of the frame it gets here: to centre a window, measure its frameGeometry().
    QSize designedOuterSize() const { return designedOuterSize_; }
    QPoint designedPosition() const { return designedPosition_; }

    // While key preview is on, every key press meant for this window (for whichever of its widgets has the focus:
    // a control, the menu bar, a widget added later; or for the window itself when none has it) is first shown
    // through keyPressPreviewed(), once.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // The surface for drawing on the window's background, behind the controls, in client-area pixels.
    // Call clientArea()->update() after drawing.
    QImage& backgroundDrawing() { return clientArea_->drawingSurface(); }
    void clearBackgroundDrawing() { clientArea_->clearDrawing(); }

Q_SIGNALS:
    // A key press, before the focused control sees it. It arrives ignored; a receiver that accepts it keeps it
    // from the control.
    void keyPressPreviewed(QKeyEvent* event);
    // The window is asked to close; a receiver that ignores the event keeps it open.
    void closing(QCloseEvent* event);

protected:
    // Creates a control of a kind with a caption (Label, Panel3D, CheckBox3D, PushButton, PushButton3D) on the
    // client area as `design` describes it.
    template <typename Control>
    Control* addControl(const ControlDesign& design);
    PictureBox* addPictureBox(const PictureBoxDesign& design);
    Line* addLine(const QString& name, TwipsPoint from, TwipsPoint to, const QString& accessibleName);
    QTimer* addTimer(const QString& name, int intervalMilliseconds);
    QMenuBar* addMenuBar();

    // Sets the tab order to `controls`, in that order, and gives the focus to the first one that can take it. The
    // list may hold controls that Tab never reaches (labels, panels): they are passed over, and each control that
    // Tab reaches is followed by the next such control in the list.
    void arrangeTabOrder(std::initializer_list<QWidget*> controls);
    // Puts every label beneath all other controls, keeping the labels' order among themselves.
    void stackLabelsBeneath();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static void applyColours(ControlColours& control, const ControlDesign& design);
    // Gives the control what every kind takes from its design: name, place, font, accessible name, visibility.
    template <typename Design>
    static void adopt(QWidget& control, const Design& design);
    // Watches `object` and, if it is a widget, all widgets within it, for key presses and for widgets added later.
    void watchForKeys(QObject* object);

    ClientArea* clientArea_ = nullptr;
    WindowFrame frame_;
    QSize designedOuterSize_;
    QPoint designedPosition_;
    bool keyPreview_ = false;
};

template <typename Control>
Control* FormWindow::addControl(const ControlDesign& design)
{
    auto* control = new Control(clientArea_);
    control->setText(design.text);
    applyColours(*control, design);
    adopt(*control, design);
    return control;
}

template <typename Design>
void FormWindow::adopt(QWidget& control, const Design& design)
{
    control.setObjectName(design.name);
    control.setGeometry(toPixels(design.place));
    if (design.font) {
        control.setFont(classicFont(*design.font));
    }
    if (!design.accessibleName.isEmpty()) {
        control.setAccessibleName(design.accessibleName);
    }
    if (design.hidden) {
        control.hide();
    }
}

} // namespace quorbel
