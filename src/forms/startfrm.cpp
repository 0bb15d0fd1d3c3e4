#include "forms/startfrm.h"

#include "forms/DesignColours.h"
#include "forms/PictureBox.h"
#include "forms/PushButton3D.h"

#include <QMenu>
#include <QMenuBar>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

const WindowDesign design{
    .name = u"startfrm"_s,
    .caption = u"Quorbel"_s,
    .outerSize = {9510, 6630},
    .position = {3660, 2325},
    // As wide as the welcome banner, so the banner shows whole while the title picture runs under the right
    // border; as tall as the banner's lower edge.
    .clientSize = {9495, 6555},
    .background = designColour::blue,
    .font = FontDesign{u"MS Sans Serif"_s, 8.25, FontWeight::Bold},
};

QAction* createAction(QWidget* menu, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    menu->addAction(action);
    return action;
}

} // namespace

startfrm::startfrm(QWidget* parent) : FormWindow(design, parent)
{
    picture2_ = addControl<PictureBox>({
        .name = u"Picture2"_s,
        .place = {0, 0, 9720, 5745},
        .accessibleName = u"Title picture: Word Problems"_s,
    });
    picture2_->setPicture(Picture(PictureId::Title));
    // Picture1 lies behind the title picture and shows only as a thin strip beneath it.
    picture1_ = addControl<PictureBox>({
        .name = u"Picture1"_s,
        .place = {0, 0, 9510, 5775},
        .accessibleName = u"Title frame"_s,
    });
    picture1_->stackUnder(picture2_);
    command3D1_ = addControl<PushButton3D>({
        .name = u"Command3D1"_s,
        .place = {0, 5820, 9495, 735},
        .text = u"WELCOME   TO   Orvane Software "_s,
        .textColour = designColour::lightRed,
        .font = timesNewRoman(15.75, FontWeight::Bold),
    });
    arrangeTabOrder({command3D1_, picture1_, picture2_});

    menuBar_ = addMenuBar();
    menuBar_->setObjectName(u"menuBar"_s);
    mfile_ = new QMenu(u"Exit"_s, menuBar_);
    mfile_->setObjectName(u"mfile"_s);
    menuBar_->addMenu(mfile_);
    mexit_ = createAction(mfile_, u"mexit"_s, u"E&xit"_s);

    help_ = new QMenu(u"Help"_s, menuBar_);
    help_->setObjectName(u"Help"_s);
    menuBar_->addMenu(help_);
    mcontents_ = createAction(help_, u"mcontents"_s, u"Contents"_s);
    mline_ = help_->addSeparator();
    mline_->setObjectName(u"mline"_s);
    mabout_ = createAction(help_, u"mabout"_s, u"&About"_s);

    mcontinue_ = createAction(menuBar_, u"mcontinue"_s, u"Continue"_s);
}

} // namespace quorbel
