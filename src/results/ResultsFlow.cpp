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
    const ResultCaptions captions = resultCaptions(
        {
            .correctFirstTry = state_.correctFirstTry,
            .total = total,
            .elapsed = elapsed,
        },
        programTitle);
    const double fraction = fractionRight(state_.correctFirstTry, total);
    recorder_.sessionFinished({total, state_.correctFirstTry, percentageText(fraction), gradeFor(fraction), elapsed});
    form_.percentagePanel()->setText(toQString(captions.percentage));
    form_.gradePanel()->setText(toQString(captions.grade));
    form_.namePanel()->setText(QString());
    form_.elapsedTimePanel()->setText(toQString(captions.elapsedTime));
    form_.questionCountPanel()->setText(toQString(captions.questionCount));
    form_.datePanel()->setText(toQString(dateCaption(shortDate(clock_.today()).toStdString())));
    form_.headingPanel()->setText(toQString(captions.heading));
    practice_.prepareNextSession();
}

void ResultsFlow::nameAndPrintByKey()
{
    const QString name =
        dialogs_.askText(u"ENTER YOUR NAME"_s, u"PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"_s, QString())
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
    printWithName(dialogs_.askText(title, u"Please enter your name"_s, QString()).value_or(QString()));
    askAnotherSession(AnotherSession::OnQuestionForm);
}

void ResultsFlow::askAnotherSession(AnotherSession outcome)
{
    if (!dialogs_.askYesNo(title, u"Do you want to run another session?"_s)) {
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
    if (event->key() != Qt::Key_F2) {
        return;
    }
    event->accept();
    nameAndPrintByKey();
}

void ResultsFlow::printWithName(const QString& name)
{
    if (!name.isEmpty()) {
        recorder_.nameEntered(name.toStdString());
    }
    form_.namePanel()->setText(name);
    form_.nextPanel()->hide();
    form_.printPanel()->hide();
    // The page shows the form as it is on the screen: name in, command panels gone.
    form_.repaint();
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
            u"%1, so the certificate has been saved as a PDF file:\n%2"_s.arg(outcome.notPrinted, outcome.detail),
            IDialogs::Icon::Information);
        break;
    case PrintOutcome::Kind::Failed:
        dialogs_.showMessage(title, u"The certificate could not be printed.\n%1"_s.arg(outcome.detail),
                             IDialogs::Icon::Warning);
        break;
    }
}

} // namespace quorbel
