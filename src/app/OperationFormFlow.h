#pragma once

#include "session/ProgramServices.h"

#include <QObject>

#include <functional>

namespace quorbel {

class IClock;
class IDialogs;
class IRandomSource;
class IShellWindows;
class OperationForm;
struct SessionState;

// The operation form's behaviour: its timer keeps the operation flags equal to the four check boxes, RE-INITIAL
// asks for the number range and the session length, and NEXT starts a session on the question form.
class OperationFormFlow : public QObject {
    Q_OBJECT

public:
    OperationFormFlow(OperationForm& form, const ProgramServices& services, IShellWindows& windows);

    // The caption and the form centred; the practice of the session NEXT may start begins to be read.
    void load();

    // Each tick of the form's timer: a flag of 1 for every ticked box, 0 for the others.
    void refreshOperationFlags();

    // NEXT: refuses while no box is ticked; otherwise closes the form, builds the session's problems and opens the
    // question form with sound on.
    void next();

    // RE-INITIAL.
    void reinitial();

private:
    bool anyBoxTicked() const;
    void refuseEmptySelection();
    void startSessionOnQuestionForm();

    OperationForm& form_;
    SessionState& state_;
    IRandomSource& random_;
    IDialogs& dialogs_;
    IShellWindows& windows_;
    IClock& clock_;
    std::function<SettingsFileLocation()> settingsFile_;
    ISessionPractice& practice_;
};

} // namespace quorbel
