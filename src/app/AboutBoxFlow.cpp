#include "app/AboutBoxFlow.h"

#include "forms/controls/Label.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/QtText.h"
#include "forms/windows/AboutBox.h"
#include "forms/windows/Centring.h"
#include "session/ProgramIdentity.h"

#include <QKeyEvent>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// The maker's postal address, and the support hours with the telephone number (the same as in the help message).
const QString contactLine = u"Orvane Software\nP.O. Box 4127\nLakeside, OR 97000"_s;
const QString supportLine = u"Support: Monday to Friday, 9 AM to 5 PM, at 555-0142"_s;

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
    box_.supportLabel()->setText(supportLine);
    box_.versionLabel()->setText(QString::fromUtf8(programVersion));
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
