#include "app/StartFormFlow.h"

#include "app/IShellWindows.h"
#include "core/IRandomSource.h"
#include "forms/drawing/QtText.h"
#include "forms/modal/IDialogs.h"
#include "forms/windows/Centring.h"
#include "forms/windows/StartForm.h"

#include <QAction>
#include <QCoreApplication>

namespace quorbel {

namespace {

// Four paragraphs, the first two on consecutive lines, joined by line feeds alone.
QString helpText()
{
    //: Help > Contents. Re-initial is the operation form's button RE-INITIAL, Continue the start form's menu entry:
    //: name them as their translations do. Orvane Software is the maker's name; the telephone number and the hours
    //: are those of its support.
    return QCoreApplication::translate(
        "StartForm", "Select Re-initial from the main menu (The following menu after selecting the Continue) "
                     "then enter the largest and smallest number that you want to work with in this session."
                     "\n"
                     " Defaul after run setup, the smallest number is 2, the largest number is 9, and 50 math "
                     "problems per each session. "
                     "\n\n"
                     "You can turn on or turn off the digital effect sound by point and click on the ear or "
                     "speaker icon."
                     "\n\n"
                     "For more help, call Orvane Software support at 555-0142, Monday to Friday, 9 AM to 5 PM. ");
}

} // namespace

StartFormFlow::StartFormFlow(StartForm& form, const ProgramServices& services, IShellWindows& windows)
    : form_(form), windows_(windows), random_(services.random), dialogs_(services.dialogs)
{
    // With this object as the context, Qt drops the connections when it is destroyed, so no lambda
    // runs on a dead flow.
    connect(form.exitAction(), &QAction::triggered, this, [this] { windows_.endProgram(); });
    connect(form.contentsAction(), &QAction::triggered, this, &StartFormFlow::showHelp);
    connect(form.aboutAction(), &QAction::triggered, this, [this] { windows_.showAboutBox(); });
    connect(form.continueAction(), &QAction::triggered, this, [this] { windows_.showOperationForm(); });
}

void StartFormFlow::load()
{
    // The backdrop comes first so that the start form, shown and raised below, ends up in front of
    // it.
    windows_.showBackdrop();
    // The program's title and version are constants (ProgramIdentity.h): there is nothing to set.
    windows_.closeQuestionForm();
    windows_.closeResultsForm();
    centreOnScreen(form_);
    form_.show();
    form_.raise();
    // The random source is shared through the services, so draws made elsewhere afterwards follow
    // from this seed.
    random_.reseed();
    form_.setWindowTitle(programCaption());
}

void StartFormFlow::showHelp()
{
    dialogs_.showMessage(programCaption(), helpText(), IDialogs::Icon::Question);
}

} // namespace quorbel
