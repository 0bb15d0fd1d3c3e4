// Opens one window as it is created, for looking at it (and taking screenshots) under a real display:
//   quorbel_forms_preview <startfrm|startfor|Form6|Form1|Form3|AboutBox> [--sample] [--focus NAME] [--press NAME]
// --sample fills the texts that the program sets at run time with long examples, to see that they fit.
// --focus gives the keyboard focus to the named control; --press holds the named button down.
// The window stands at the top left of the screen; it closes on Escape or after --quit-after MS.

#include "FormsByName.h"

#include "forms/Fonts.h"
#include "forms/Label.h"
#include "forms/Panel3D.h"
#include "forms/PictureBox.h"
#include "forms/PushButton3D.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QShortcut>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

void fillSamples(QuestionForm& form)
{
    form.problemText()->setText(u"Samantha has 347 marbles. She gives 129 marbles to her brother Christopher. "
                                "How many marbles does Samantha have left?"_s);
    form.answerLabel(Answer::A)->setText(u"-218"_s);
    form.answerLabel(Answer::B)->setText(u"2218"_s);
    form.answerLabel(Answer::C)->setText(u"218"_s);
    form.answerLabel(Answer::D)->setText(u"12218"_s);
    form.questionCounter()->setText(u"Question # 50 of 50"_s);
    form.ear()->hide();
    form.loudspeaker()->show();
    const auto mark = [](PictureBox* marker, PictureId face, const QColor& background) {
        marker->setPicture(Picture(face));
        marker->setBackgroundColour(background);
        marker->show();
    };
    mark(form.answerMarker(Answer::A), PictureId::FaceStraight, QColor(255, 0, 255));
    mark(form.answerMarker(Answer::C), PictureId::FaceSmile, QColor(0, 255, 0));
}

void fillSamples(ResultsForm& form)
{
    form.headingPanel()->setText(u"Quorbel LEVEL "_s);
    form.datePanel()->setText(u"TODAY'S DATE : 12/31/99"_s);
    form.elapsedTimePanel()->setText(u"TOTAL TIME ELAPSED : 00:12:34"_s);
    form.questionCountPanel()->setText(u"TOTAL NUMBER OF QUESTION : 50"_s);
    form.namePanel()->setText(u"Alexandra Montgomery"_s);
    form.percentagePanel()->setText(u"YOU MADE 100.00%, YOUR GRADE IS:"_s);
}

void fillSamples(AboutBox& form)
{
    form.titleLabel()->setText(u"Quorbel"_s);
    form.versionLabel()->setText(u" VER. 4.00"_s);
    form.contactLabel()->setText(u"Orvane Software, 12 Harbour Road, Kingsport"_s);
    form.supportLabel()->setText(u"Support: Mon-Fri 9 am - 5 pm, (555) 010-4242"_s);
}

template <typename Form>
std::unique_ptr<FormWindow> withSamples()
{
    auto form = std::make_unique<Form>();
    fillSamples(*form);
    return form;
}

// The window of that design name; with `samples`, its run-time texts filled with long examples.
std::unique_ptr<FormWindow> createPreview(const QString& name, bool samples)
{
    if (samples && name == u"Form1") {
        return withSamples<QuestionForm>();
    }
    if (samples && name == u"Form3") {
        return withSamples<ResultsForm>();
    }
    if (samples && name == u"AboutBox") {
        return withSamples<AboutBox>();
    }
    return testing::createForm(name);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(u"window"_s, u"startfrm, startfor, Form6, Form1, Form3 or AboutBox"_s);
    const QCommandLineOption sample(u"sample"_s, u"Fill run-time texts with long examples."_s);
    const QCommandLineOption focus(u"focus"_s, u"Give the focus to this control."_s, u"name"_s);
    const QCommandLineOption press(u"press"_s, u"Hold this button down."_s, u"name"_s);
    const QCommandLineOption quitAfter(u"quit-after"_s, u"Close after this many milliseconds."_s, u"ms"_s);
    parser.addOptions({sample, focus, press, quitAfter});
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        parser.showHelp(1);
    }
    auto form = createPreview(parser.positionalArguments().constFirst(), parser.isSet(sample));
    if (!form) {
        QTextStream(stderr) << "unknown window; one of: " << testing::formNames().join(u", "_s) << '\n';
        return 1;
    }
    form->move(0, 0);
    form->show();
    form->activateWindow();
    if (parser.isSet(focus)) {
        if (auto* control = form->findChild<QWidget*>(parser.value(focus))) {
            control->setFocus();
        }
    }
    if (parser.isSet(press)) {
        if (auto* button = form->findChild<QAbstractButton*>(parser.value(press))) {
            button->setDown(true);
        }
    }
    QShortcut quit(QKeySequence(Qt::Key_Escape), form.get());
    QObject::connect(&quit, &QShortcut::activated, &application, &QApplication::quit);
    if (parser.isSet(quitAfter)) {
        QTimer::singleShot(parser.value(quitAfter).toInt(), &application, &QApplication::quit);
    }
    QTextStream(stdout) << form->objectName() << " client " << form->clientArea()->width() << 'x'
                        << form->clientArea()->height() << " window " << form->width() << 'x' << form->height()
                        << Qt::endl;
    return QApplication::exec();
}
