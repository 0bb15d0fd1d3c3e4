#include "results/ResultsFlow.h"

#include "forms/controls/Panel3D.h"
#include "forms/drawing/QtColour.h"
#include "forms/drawing/QtText.h"
#include "forms/modal/IDialogs.h"
#include "forms/windows/Centring.h"
#include "forms/windows/ResultsForm.h"
#include "results/ICertificatePrinter.h"
#include "results/logic/RandomBackground.h"
#include "results/logic/ResultArithmetic.h"
#include "results/logic/ResultCaptions.h"
#include "session/IClock.h"
#include "session/IProgramWindows.h"
#include "session/ProgramIdentity.h"
#include "session/SessionState.h"
#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

const QString title = programCaption();

// Today's date as the system's short date format writes it.
QString shortDate(std::chrono::year_month_day today)
{
    // The chrono month and day convert only to unsigned, and QDate takes int, hence the double
    // casts.
    const QDate date(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                     static_cast<int>(static_cast<unsigned>(today.day())));
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace

ResultsFlow::ResultsFlow(ResultsForm& form, const ProgramServices& services, IProgramWindows& windows,
                         ICertificatePrinter& printer)
    : form_(form), state_(services.state), random_(services.random), dialogs_(services.dialogs), windows_(windows),
      clock_(services.clock), printer_(printer), recorder_(services.recorder), practice_(services.practice)
{
    connect(&form_, &FormWindow::keyPressPreviewed, this, &ResultsFlow::keyPressed);
    connect(form_.printPanel(), &Panel3D::clicked, this, &ResultsFlow::nameAndPrintByPanel);
    connect(form_.nextPanel(), &Panel3D::clicked, this, [this] { askAnotherSession(AnotherSession::OnQuestionForm); });
}

void ResultsFlow::load()
{
    // The session's length by its settings, held to 1 .. 50, where the question number is left (the quiz moved it
    // one past the last question): a length read from the settings file can never make the division below one by
    // zero.
    const int total = questionsInSession(state_.problemsPerSession);
    state_.questionNumber = total;
    form_.setWindowTitle(title);
    // F2 must work wherever the focus is.
    form_.setKeyPreview(true);
    windows_.closeQuestionForm();
    centreOnScreen(form_);
    form_.setBackgroundColour(toQColor(randomBackground(random_)));

    const auto elapsed = clock_.now() - state_.sessionStartTime;
    const ResultTexts captions = resultTexts(
        {
            .correctFirstTry = state_.correctFirstTry,
            .total = total,
            .elapsed = elapsed,
        },
        programTitle);
    const double fraction = fractionRight(state_.correctFirstTry, total);
    recorder_.sessionFinished({total, state_.correctFirstTry, percentageText(fraction), gradeFor(fraction), elapsed});
    form_.percentagePanel()->setText(translated(captions.percentage));
    form_.gradePanel()->setText(translated(captions.grade));
    form_.namePanel()->setText(QString());
    form_.elapsedTimePanel()->setText(translated(captions.elapsedTime));
    form_.questionCountPanel()->setText(translated(captions.questionCount));
    form_.datePanel()->setText(translated(dateText(shortDate(clock_.today()).toStdString())));
    form_.headingPanel()->setText(translated(captions.heading));
    practice_.prepareNextSession();
}

void ResultsFlow::nameAndPrintByKey()
{
    const QString name =
        //: The input box F2 opens on the results form: its title, then its prompt.
        dialogs_
            .askText(QCoreApplication::translate("ResultsForm", "ENTER YOUR NAME"),
                     QCoreApplication::translate("ResultsForm", "PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"),
                     QString())
            .value_or(QString());
    // No name is taken as a change of mind.
    if (name.isEmpty()) {
        return;
    }
    printWithName(name);
    askAnotherSession(AnotherSession::FromStartForm);
}

void ResultsFlow::nameAndPrintByPanel()
{
    //: The input box PRINT opens: its prompt for the name on the certificate.
    printWithName(
        dialogs_.askText(title, QCoreApplication::translate("ResultsForm", "Please enter your name"), QString())
            .value_or(QString()));
    askAnotherSession(AnotherSession::OnQuestionForm);
}

void ResultsFlow::askAnotherSession(AnotherSession outcome)
{
    //: Asked after PRINT and NEXT: Yes starts another session, No ends the program.
    if (!dialogs_.askYesNo(title, QCoreApplication::translate("ResultsForm", "Do you want to run another session?"))) {
        windows_.endProgram();
        return;
    }
    switch (outcome) {
    case AnotherSession::OnQuestionForm:
        windows_.showQuestionForm(QuestionFormOpening::NextSession);
        break;
    case AnotherSession::FromStartForm:
        windows_.showStartForm();
        break;
    }
}

void ResultsFlow::keyPressed(QKeyEvent* event)
{
    // Any other key leaves the event as it came, neither accepted nor acted on.
    if (event->key() != Qt::Key_F2) {
        return;
    }
    event->accept();
    nameAndPrintByKey();
}

void ResultsFlow::printWithName(const QString& name)
{
    // Only PRINT can bring an empty name this far, as F2 has returned by then; the recorder is not
    // told of it.
    if (!name.isEmpty()) {
        recorder_.nameEntered(name.toStdString());
    }
    form_.namePanel()->setText(name);
    // Nothing in this class shows the two panels again, so they stay hidden after the print, even
    // when it fails.
    form_.nextPanel()->hide();
    form_.printPanel()->hide();
    // The page shows the form as it is on the screen: name in, command panels gone.
    form_.repaint();
    // A message about the outcome comes before the question about another session, which the
    // callers ask after this returns.
    tellHowPrintingWent(printer_.print(form_));
}

void ResultsFlow::tellHowPrintingWent(const PrintOutcome& outcome)
{
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        dialogs_.showMessage(
            title,
            //: %1 says why the certificate was not printed ("No printer is set up"), %2 is the PDF file.
            QCoreApplication::translate("ResultsForm", "%1, so the certificate has been saved as a PDF file:\n%2")
                .arg(outcome.notPrinted, outcome.detail),
            IDialogs::Icon::Information);
        break;
    case PrintOutcome::Kind::Failed:
        //: %1 says why: the reason it was not printed, and why it could not be saved as a PDF file either.
        dialogs_.showMessage(
            title,
            QCoreApplication::translate("ResultsForm", "The certificate could not be printed.\n%1").arg(outcome.detail),
            IDialogs::Icon::Warning);
        break;
    }
}

} // namespace quorbel
