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

template <typename Control>
void setText(quorbel::FormWindow& form, const QString& name, const QString& text)
{
    if (auto* control = form.findChild<Control*>(name)) {
        control->setText(text);
    }
}

void fillSamples(FormWindow& form)
{
    setText<Label>(form, u"Label1"_s,
                   u"Samantha has 347 marbles. She gives 129 marbles to her brother Christopher. "
                   "How many marbles does Samantha have left?"_s);
    setText<Label>(form, u"Label2"_s, u"-218"_s);
    setText<Label>(form, u"Label3"_s, u"2218"_s);
    setText<Label>(form, u"Label4"_s, u"218"_s);
    setText<Label>(form, u"Label5"_s, u"12218"_s);
    setText<PushButton3D>(form, u"Command3D7"_s, u"Question # 50 of 50"_s);
    setText<Panel3D>(form, u"Panel3D5"_s, u"Quorbel LEVEL "_s);
    setText<Panel3D>(form, u"Panel3D4"_s, u"TODAY'S DATE : 12/31/99"_s);
    setText<Panel3D>(form, u"Panel3D8"_s, u"TOTAL TIME ELAPSED : 00:12:34"_s);
    setText<Panel3D>(form, u"Panel3D6"_s, u"TOTAL NUMBER OF QUESTION : 50"_s);
    setText<Panel3D>(form, u"Panel3D7"_s, u"Alexandra Montgomery"_s);
    setText<Panel3D>(form, u"Panel3D9"_s, u"YOU MADE 100.00%, YOUR GRADE IS:"_s);
    setText<Label>(form, u"Lbl_IconWorks"_s, u"Quorbel"_s);
    setText<Label>(form, u"Lbl_Version"_s, u" VER. 4.00"_s);
    setText<Label>(form, u"Lbl_Info"_s, u"Orvane Software, 12 Harbour Road, Kingsport"_s);
    setText<Label>(form, u"Lbl_InfoValues"_s, u"Support: Mon-Fri 9 am - 5 pm, (555) 010-4242"_s);
    if (auto* ear = form.findChild<PictureBox*>(u"Picture9"_s)) {
        ear->hide();
    }
    for (const auto& name : {u"Picture1"_s, u"Picture3"_s, u"Picture8"_s}) {
        if (auto* box = form.findChild<PictureBox*>(name)) {
            box->setPicture(Picture(name == u"Picture1"   ? PictureId::FaceStraight
                                    : name == u"Picture3" ? PictureId::FaceSmile
                                                          : PictureId::Speaker));
            box->setBackgroundColour(name == u"Picture1" ? QColor(255, 0, 255) : QColor(0, 255, 0));
            box->show();
        }
    }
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
    auto form = testing::createForm(parser.positionalArguments().constFirst());
    if (!form) {
        QTextStream(stderr) << "unknown window; one of: " << testing::formNames().join(u", "_s) << '\n';
        return 1;
    }
    if (parser.isSet(sample)) {
        fillSamples(*form);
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
