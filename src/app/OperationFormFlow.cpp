#include "app/OperationFormFlow.h"

#include "app/AskSessionSettings.h"
#include "app/IShellWindows.h"
#include "app/SettingsSaveMessages.h"
#include "forms/controls/CheckBox3D.h"
#include "forms/controls/PushButton.h"
#include "forms/drawing/QtText.h"
#include "forms/modal/IDialogs.h"
#include "forms/windows/Centring.h"
#include "forms/windows/OperationForm.h"
#include "serving/WhileServing.h"
#include "session/SessionProblems.h"
#include "session/SessionStartWarning.h"
#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QTimer>

#include <array>

namespace quorbel {

namespace {

constexpr std::array operations{Operation::Addition, Operation::Subtraction, Operation::Multiplication,
                                Operation::Division};

QString emptySelectionText()
{
    //: The message when NEXT is clicked with no operation ticked.
    return QCoreApplication::translate("OperationForm",
                                       "You did not select any option.  Select one by point and click on the white "
                                       "square box in front of desired option.");
}

// After a refused NEXT the timer runs as fast as it can.
constexpr int shortestInterval = 1;

} // namespace

OperationFormFlow::OperationFormFlow(OperationForm& form, const ProgramServices& services, IShellWindows& windows)
    : form_(form), state_(services.state), random_(services.random), dialogs_(services.dialogs), windows_(windows),
      clock_(services.clock), settingsFile_(services.settingsFile), practice_(services.practice)
{
    connect(form.flagsTimer(), &QTimer::timeout, this, &OperationFormFlow::refreshOperationFlags);
    connect(form.nextButton(), &QAbstractButton::clicked, this, &OperationFormFlow::next);
    connect(form.reinitialButton(), &QAbstractButton::clicked, this, &OperationFormFlow::reinitial);
}

void OperationFormFlow::load()
{
    form_.setWindowTitle(programCaption());
    centreOnScreen(form_);
    practice_.prepareNextSession();
}

void OperationFormFlow::refreshOperationFlags()
{
    state_.operationFlags.clear();
    for (const Operation op : operations) {
        if (form_.operationBox(op)->isChecked())
            state_.operationFlags[static_cast<int>(op)] = 1;
    }
}

void OperationFormFlow::next()
{
    form_.flagsTimer()->stop();
    if (!anyBoxTicked()) {
        refuseEmptySelection();
        return;
    }
    startSessionOnQuestionForm();
}

void OperationFormFlow::reinitial()
{
    askSessionSettings(dialogs_, settingsFile_());
}

bool OperationFormFlow::anyBoxTicked() const
{
    for (const Operation op : operations) {
        if (form_.operationBox(op)->isChecked())
            return true;
    }
    return false;
}

void OperationFormFlow::refuseEmptySelection()
{
    dialogs_.showMessage(programCaption(), emptySelectionText(), IDialogs::Icon::None);
    form_.flagsTimer()->setInterval(shortestInterval);
    form_.flagsTimer()->start();
}

void OperationFormFlow::startSessionOnQuestionForm()
{
    // The problems are built from the flags, which must show the boxes as they are now, even when NEXT comes
    // before the timer's first tick or right after a box changed.
    refreshOperationFlags();
    form_.close();
    const SettingsFileLocation settingsFile = settingsFile_();
    LoadedSettings loaded;
    // Reading may write the file, and a busy disk can take seconds to take it: the windows go on meanwhile.
    runWhileServing([&loaded, &settingsFile] { loaded = loadSessionSettings(settingsFile); });
    const SessionStart started = startSession(state_, random_, clock_, loaded, practice_);
    if (const auto warning = sessionStartWarningText(started, settingsFile)) {
        dialogs_.showMessage(programCaption(), translated(*warning), IDialogs::Icon::Warning);
        // The time spent reading the message is not part of the session.
        state_.sessionStartTime = clock_.now();
    }
    windows_.showQuestionForm(QuestionFormOpening::StartedSession);
}

} // namespace quorbel
