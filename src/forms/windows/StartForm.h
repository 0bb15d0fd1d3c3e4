#pragma once

#include "forms/windows/FormWindow.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quorbel {

class PictureBox;
class PushButton3D;

// The start form (startfrm): the title picture, the welcome banner beneath it and the menu bar (Exit, Help,
// Continue).
class StartForm : public FormWindow {
    Q_OBJECT

public:
    explicit StartForm(QWidget* parent = nullptr);

    PictureBox* titlePicture() const { return titlePicture_; }
    // Lies behind the title picture and shows only as a thin strip beneath it.
    PictureBox* titleFrame() const { return titleFrame_; }
    PushButton3D* welcomeBanner() const { return welcomeBanner_; }

    QMenuBar* menuBar() const { return menuBar_; }
    // The drop-down captioned "Exit", holding the exit action.
    QMenu* exitMenu() const { return exitMenu_; }
    QAction* exitAction() const { return exitAction_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QAction* contentsAction() const { return contentsAction_; }
    QAction* helpSeparator() const { return helpSeparator_; }
    QAction* aboutAction() const { return aboutAction_; }
    // A menu-bar entry without a drop-down: choosing it triggers the action at once.
    QAction* continueAction() const { return continueAction_; }

private:
    void createMenus();

    PictureBox* titlePicture_ = nullptr;
    PictureBox* titleFrame_ = nullptr;
    PushButton3D* welcomeBanner_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* exitMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* contentsAction_ = nullptr;
    QAction* helpSeparator_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* continueAction_ = nullptr;
};

} // namespace quorbel
