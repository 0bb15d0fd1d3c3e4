#include "app/AboutBoxFlow.h"

#include "forms/controls/Label.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/QtText.h"
#include "forms/windows/AboutBox.h"
#include "forms/windows/Centring.h"
#include "session/ProgramIdentity.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// The maker's postal address, written as its post office reads it in every language.
const QString contactLine = u"Orvane Software\nP.O. Box 4127\nLakeside, OR 97000"_s;

// The support hours with the telephone number (the same as in the help message).
QString supportLine()
{
    //: Under the maker's address in the About box, on up to three lines of about 240 pixels.
    return QCoreApplication::translate("AboutBox", "Support: Monday to Friday, 9 AM to 5 PM, at 555-0142");
}

// The version label: the program's version number after the word.
QString versionLine()
{
    //: The About box's version label, about 160 pixels wide, with its leading blank; %1 is the version number.
    return QCoreApplication::translate("AboutBox", " VER. %1").arg(QString::fromUtf8(programVersionNumber));
}

} // namespace

AboutBoxFlow::AboutBoxFlow(AboutBox& box) : box_(box)
{
    connect(box.okButton(), &QAbstractButton::clicked, this, [this] { box_.close(); });
    // As in any dialog, whichever control has the focus.
    box.setKeyPreview(true);
    connect(&box, &FormWindow::keyPressPreviewed, this, &AboutBoxFlow::keyPressed);
}

void AboutBoxFlow::load()
{
    centreOnScreen(box_);
    box_.titleLabel()->setText(programCaption());
    box_.contactLabel()->setText(contactLine);
    box_.supportLabel()->setText(supportLine());
    box_.versionLabel()->setText(versionLine());
}

void AboutBoxFlow::keyPressed(QKeyEvent* event)
{
    const bool closes =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    if (closes && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        box_.close();
    }
}

} // namespace quorbel
