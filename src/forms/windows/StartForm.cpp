#include "forms/windows/StartForm.h"

#include "design/DesignColours.h"
#include "forms/controls/MenuBarStyle.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"

#include <QCoreApplication>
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

QMenu* createMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, bar);
    menu->setObjectName(name);
    bar->addMenu(menu);
    return menu;
}

} // namespace

StartForm::StartForm(QWidget* parent) : FormWindow(design, parent)
{
    titlePicture_ = addPictureBox({
        .name = u"Picture2"_s,
        .place = {0, 0, 9720, 5745},
        .picture = PictureId::Title,
        .accessibleName = QCoreApplication::translate("StartForm", "Title picture: Quorbel Math"),
    });
    titleFrame_ = addPictureBox({
        .name = u"Picture1"_s,
        .place = {0, 0, 9510, 5775},
        .accessibleName = QCoreApplication::translate("StartForm", "Title frame"),
    });
    titleFrame_->stackUnder(titlePicture_);
    welcomeBanner_ = addControl<PushButton3D>({
        .name = u"Command3D1"_s,
        .place = {0, 5820, 9495, 735},
        //: The banner across the start form. "Orvane Software " is the maker's name, kept as it is.
        .text = QCoreApplication::translate("StartForm", "WELCOME   TO   Orvane Software "),
        .textColour = designColour::lightRed,
        .font = timesNewRoman(15.75, FontWeight::Bold),
    });
    // The banner is a 3-D button that does nothing when clicked: it only greets.
    welcomeBanner_->setDisplayOnly(true);
    arrangeTabOrder({welcomeBanner_, titleFrame_, titlePicture_});
    createMenus();
}

void StartForm::createMenus()
{
    menuBar_ = addMenuBar();
    menuBar_->setObjectName(u"menuBar"_s);
    // Owned by the window, which outlives its menu bar.
    menuBar_->setStyle(new MenuBarStyle(this));
    exitMenu_ = createMenu(menuBar_, u"mfile"_s, QCoreApplication::translate("StartForm", "Exit"));
    //: The one entry of the menu Exit; & marks the key that chooses it.
    exitAction_ = createAction(exitMenu_, u"mexit"_s, QCoreApplication::translate("StartForm", "E&xit"));

    helpMenu_ = createMenu(menuBar_, u"Help"_s, QCoreApplication::translate("StartForm", "Help"));
    contentsAction_ = createAction(helpMenu_, u"mcontents"_s, QCoreApplication::translate("StartForm", "Contents"));
    helpSeparator_ = helpMenu_->addSeparator();
    helpSeparator_->setObjectName(u"mline"_s);
    aboutAction_ = createAction(helpMenu_, u"mabout"_s, QCoreApplication::translate("StartForm", "&About"));

    //: A menu bar entry of its own, beside Exit and Help: it opens the choice of operations.
    continueAction_ = createAction(menuBar_, u"mcontinue"_s, QCoreApplication::translate("StartForm", "Continue"));
}

} // namespace quorbel
