#pragma once

#include "session/ProgramServices.h"

#include <QObject>

class QKeyEvent;

namespace quorbel {

class ICertificatePrinter;
class IClock;
class IDialogs;
class IProgramWindows;
class IRandomSource;
class ResultsForm;
struct PrintOutcome;
struct SessionState;

// The results form's behaviour: as it opens it shows the finished session's result; F2 and PRINT put a name on the
// form and print it as a certificate; after printing, and on NEXT, it asks whether to run another session.
class ResultsFlow final : public QObject {
    Q_OBJECT

public:
    // Where a Yes to "another session?" leads.
    enum class AnotherSession {
        OnQuestionForm, // straight into a new session with the same operations and settings
        FromStartForm,  // back to the start form
    };

    ResultsFlow(ResultsForm& form, const ProgramServices& services, IProgramWindows& windows,
                ICertificatePrinter& printer);

    // The load sequence: works the session's result out once and writes it into the panels; the practice of a next
    // session begins to be read.
    void load();

    // F2: asks for the name; with one, prints the certificate and asks about another session from the start form.
    void nameAndPrintByKey();
    // PRINT: asks for the name, prints the certificate with it (or without one) and asks about another session on
    // the question form.
    void nameAndPrintByPanel();
    // "Do you want to run another session?": Yes leads where `outcome` says, No ends the program.
    void askAnotherSession(AnotherSession outcome);

private:
    void keyPressed(QKeyEvent* event);
    void showResults();
    void printWithName(const QString& name);
    void tellHowPrintingWent(const PrintOutcome& outcome);

    ResultsForm& form_;
    SessionState& state_;
    IRandomSource& random_;
    IDialogs& dialogs_;
    IProgramWindows& windows_;
    IClock& clock_;
    ICertificatePrinter& printer_;
    ISessionRecorder& recorder_;
    ISessionPractice& practice_;
};

} // namespace quorbel
