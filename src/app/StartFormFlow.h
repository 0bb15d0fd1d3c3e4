#pragma once

#include <QObject>

#include <filesystem>
#include <string>

namespace quorbel {

class IDialogs;
class IRandomSource;
class IShellWindows;
class StartForm;

// The start form's behaviour: the program's start-up sequence, run each time the form opens, and its menu.
class StartFormFlow : public QObject {
    Q_OBJECT

public:
    StartFormFlow(StartForm& form, IShellWindows& windows, IRandomSource& random, IDialogs& dialogs,
                  std::string& programDirectory, std::filesystem::path executable);

    // The start-up sequence: the backdrop, the question and results forms closed, the form centred and shown,
    // the random source seeded, the caption and the program's folder.
    void load();

    // "Contents": the help message.
    void showHelp();

private:
    StartForm& form_;
    IShellWindows& windows_;
    IRandomSource& random_;
    IDialogs& dialogs_;
    std::string& programDirectory_;
    std::filesystem::path executable_;
};

} // namespace quorbel
