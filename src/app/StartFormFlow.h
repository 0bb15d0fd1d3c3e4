#pragma once

#include "session/ProgramServices.h"

#include <QObject>

namespace quorbel {

class IDialogs;
class IRandomSource;
class IShellWindows;
class StartForm;

// The start form's behaviour: the program's start-up sequence, run each time the form opens, and its menu.
class StartFormFlow : public QObject {
    Q_OBJECT

public:
    StartFormFlow(StartForm& form, const ProgramServices& services, IShellWindows& windows);

    // The start-up sequence: the backdrop, the question and results forms closed, the form centred and shown,
    // the random source seeded, the caption.
    void load();

    // "Contents": the help message.
    void showHelp();

private:
    StartForm& form_;
    IShellWindows& windows_;
    IRandomSource& random_;
    IDialogs& dialogs_;
};

} // namespace quorbel
