#pragma once

#include "forms/FormWindow.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quorbel {

class PictureBox;
class PushButton3D;

// The start form: the title picture, the welcome banner beneath it and the menu bar (Exit, Help, Continue).
class startfrm : public FormWindow {
    Q_OBJECT

public:
    explicit startfrm(QWidget* parent = nullptr);

    PictureBox* picture1() const { return picture1_; }
    PictureBox* picture2() const { return picture2_; }
    PushButton3D* command3D1() const { return command3D1_; }

    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* mfile() const { return mfile_; }
    QAction* mexit() const { return mexit_; }
    QMenu* help() const { return help_; }
    QAction* mcontents() const { return mcontents_; }
    QAction* mline() const { return mline_; }
    QAction* mabout() const { return mabout_; }
    // A menu-bar entry without a drop-down: choosing it triggers the action at once.
    QAction* mcontinue() const { return mcontinue_; }

private:
    PictureBox* picture2_ = nullptr;
    PictureBox* picture1_ = nullptr;
    PushButton3D* command3D1_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* mfile_ = nullptr;
    QAction* mexit_ = nullptr;
    QMenu* help_ = nullptr;
    QAction* mcontents_ = nullptr;
    QAction* mline_ = nullptr;
    QAction* mabout_ = nullptr;
    QAction* mcontinue_ = nullptr;
};

} // namespace quorbel
