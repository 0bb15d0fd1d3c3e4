// Under an English or a C locale the program's texts are today's, character for character, with the translation
// machinery in place: every window's texts, the About box as it loads, the texts the plain libraries make, and every
// text the translation files hold. Run under several settings that all ask for English (the C locale over a list of
// languages, an English locale, English first in LANGUAGE, a language the program does not have).

#include "FormsByName.h"
#include "WindowTexts.h"

#include "app/AboutBoxFlow.h"
#include "forms/controls/Label.h"
#include "quiz/logic/QuestionOrder.h"
#include "results/logic/CertificateFileName.h"
#include "results/logic/ResultArithmetic.h"
#include "results/logic/ResultCaptions.h"
#include "session/SessionStartWarning.h"
#include "settings/SettingsEntry.h"
#include "settings/SettingsFile.h"
#include "texts/ProgramLanguage.h"
#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace quorbel;
using namespace quorbel::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The texts of the six windows as they were before they could be translated.
const QStringList windowsAsDesigned{
    u"startfrm title: Quorbel"_s,
    u"startfrm/Picture1 accessible name: Title frame"_s,
    u"startfrm/Picture2 accessible name: Title picture: Quorbel Math"_s,
    u"startfrm/Command3D1 text: WELCOME   TO   Orvane Software "_s,
    u"startfrm/mfile menu: Exit"_s,
    u"startfrm/Help menu: Help"_s,
    u"startfrm/ action: Exit"_s,
    u"startfrm/mexit action: E&xit"_s,
    u"startfrm/ action: Help"_s,
    u"startfrm/mcontents action: Contents"_s,
    u"startfrm/mabout action: &About"_s,
    u"startfrm/mcontinue action: Continue"_s,
    u"startfor title: "_s,
    u"Form6 title: Quorbel"_s,
    u"Form6/Label1 text: Select one or any combination"_s,
    u"Form6/Check3D1 text: Addition"_s,
    u"Form6/Check3D2 text: Subtraction"_s,
    u"Form6/Check3D3 text: Multiplication"_s,
    u"Form6/Check3D4 text: Division"_s,
    u"Form6/Command1 text: NEXT"_s,
    u"Form6/Command2 text: RE-INITIAL"_s,
    u"Form1 title: Quorbel"_s,
    u"Form1/Label1 text: Question"_s,
    u"Form1/Label2 text: A"_s,
    u"Form1/Label3 text: B"_s,
    u"Form1/Label4 text: C"_s,
    u"Form1/Label5 text: D"_s,
    u"Form1/Command3D6 text: EXIT"_s,
    u"Form1/Command3D1 text: A"_s,
    u"Form1/Command3D1 accessible name: Answer A"_s,
    u"Form1/Command3D2 text: B"_s,
    u"Form1/Command3D2 accessible name: Answer B"_s,
    u"Form1/Command3D3 text: C"_s,
    u"Form1/Command3D3 accessible name: Answer C"_s,
    u"Form1/Command3D4 text: D"_s,
    u"Form1/Command3D4 accessible name: Answer D"_s,
    u"Form1/Command3D5 text: NEXT QUESTION"_s,
    u"Form1/Command3D7 text: Command3D7"_s,
    u"Form1/Picture1 accessible name: Mark of answer A"_s,
    u"Form1/Picture2 accessible name: Mark of answer B"_s,
    u"Form1/Picture3 accessible name: Mark of answer C"_s,
    u"Form1/Picture4 accessible name: Mark of answer D"_s,
    u"Form1/Picture5 accessible name: Face with a straight mouth"_s,
    u"Form1/Picture6 accessible name: Smiling face"_s,
    u"Form1/Picture8 accessible name: Loudspeaker: sound is on"_s,
    u"Form1/Picture9 accessible name: Ear: sound is off"_s,
    u"Form3 title: Quorbel"_s,
    u"Form3/Panel3D5 text: P5"_s,
    u"Form3/Panel3D4 text: P4"_s,
    u"Form3/Panel3D8 text: P8"_s,
    u"Form3/Panel3D6 text: P6"_s,
    u"Form3/Panel3D7 text: YOUR NAME WILL BE HERE"_s,
    u"Form3/Panel3D9 text: YOU MADE 00.00%, YOUR GRADE IS :"_s,
    u"Form3/Panel3D2 text: A"_s,
    u"Form3/Panel3D3 text: PRINT"_s,
    u"Form3/Panel3D1 text: NEXT"_s,
    u"AboutBox title: About"_s,
    u"AboutBox/Lbl_IconWorks text:  "_s,
    u"AboutBox/Lbl_Version text: Version 3.20"_s,
    u"AboutBox/Lbl_Microsoft text: Orvane Software "_s,
    u"AboutBox/Pic_ApplicationIcon accessible name: Painter's palette with a pencil and a camera"_s,
    u"AboutBox/Cmd_OK text: OK"_s,
    u"AboutBox/lin_HorizontalLine1 accessible name: Separator"_s,
};

// Every (context, source) the translation files hold.
QList<std::pair<QString, QString>> translatedSources()
{
    QList<std::pair<QString, QString>> sources;
    const QDir folder(QStringLiteral(QUORBEL_TRANSLATIONS_FOLDER));
    for (const QString& name : folder.entryList({u"quorbel_*.ts"_s}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == u"source") {
                sources.append({context, xml.readElementText()});
            }
        }
    }
    return sources;
}

} // namespace

class EnglishTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(useProgramLanguage(quorbelTranslations()), std::string("en")); }

    void windowsShowTheirTextsAsDesigned()
    {
        QStringList shown;
        for (const QString& name : formNames()) {
            shown += windowTexts(*createForm(name));
        }
        QCOMPARE(shown, windowsAsDesigned);
    }

    void theAboutBoxLoadsItsTexts()
    {
        AboutBox box;
        AboutBoxFlow flow(box);
        flow.load();
        QCOMPARE(box.titleLabel()->text(), u"Quorbel"_s);
        QCOMPARE(box.versionLabel()->text(), u" VER. 4.00"_s);
        QCOMPARE(box.contactLabel()->text(), u"Orvane Software\nP.O. Box 4127\nLakeside, OR 97000"_s);
        QCOMPARE(box.supportLabel()->text(), u"Support: Monday to Friday, 9 AM to 5 PM, at 555-0142"_s);
    }

    // The plain libraries' texts as the windows show them: the same as in English, numbers included.
    void plainTextsAreWrittenInEnglish_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        SessionState state;
        state.questionNumber = 7;
        state.problemsPerSession = 12;
        const ResultTexts results =
            resultTexts({.correctFirstTry = 2, .total = 3, .elapsed = 25h + 3min + 10s}, "Quorbel");
        const SettingsFileLocation location{"/opt/quorbel/ini", "/home/kim/.config/Quorbel/ini"};
        const SessionStart noDivisor{{{0, 0, 1}}, {1, 9, 1}, true};
        const SaveOutcome folderNotMade{std::make_error_code(std::errc::permission_denied), "/home/kim/.config"};
        const auto row = [](const char* tag, const UserText& text, const QString& expected) {
            QTest::newRow(tag) << translated(text) << expected;
        };
        row("question counter", questionCounterText(state), u"Question # 7 of 12"_s);
        row("percentage", results.percentage, u"YOU MADE 66.67%, YOUR GRADE IS:"_s);
        row("grade", results.grade, u"D"_s);
        row("elapsed time", results.elapsedTime, u"TOTAL TIME ELAPSED : 25:03:10"_s);
        row("question count", results.questionCount, u"TOTAL NUMBER OF QUESTION : 3"_s);
        row("heading", results.heading, u"Quorbel LEVEL "_s);
        row("date", dateText("12/22/26"), u"TODAY'S DATE : 12/22/26"_s);
        row("negative decimal", UserText::decimal(-5, 2), u"-0.05"_s);
        row("certificate file", certificateFileNameText(std::chrono::year(2026) / 12 / 22, 3),
            u"Quorbel certificate 2026-12-22 3.pdf"_s);
        row("largest prompt", largestPromptText,
            u"Flintwise randomly displays math problems with numbers between the largest and smallest number that "
            "you enter now.\nEnter the largest number, between 3 and 999, then select OK to continue."_s);
        row("smallest prompt", smallestPromptText(999),
            u"Enter the smallest number, between 2 and  999, then select OK to continue."_s);
        row("problems prompt", problemsPerSessionPromptText,
            u"HOW MANY MATH PROBLEMS DO YOU WANT TO DO IN THIS SESSION?  ENTER NUMBER BETWEEN 1 AND 50."_s);
        row("no divisor, one problem", *sessionStartWarningText(noDivisor, location),
            u"Division needs a number other than 0 to divide by, but the settings file\n/opt/quorbel/ini\n\n"
            "allows no number but 0: its smallest number is 0 and its largest 0.\n\n"
            "This session uses the smallest number 1, the largest number 9 and 1 math problems. "
            "The settings file was left as it was; RE-INITIAL sets new numbers."_s);
        row("folder not made", folderNotMade.reasonText(),
            QString::fromStdString(std::make_error_code(std::errc::permission_denied).message()) +
                u": the folder /home/kim/.config could not be made"_s);
    }

    void plainTextsAreWrittenInEnglish()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // No text of the translation files is translated: whatever the settings say besides, they ask for English.
    void noTextIsTranslated()
    {
        const auto sources = translatedSources();
        QVERIFY(sources.size() > 50);
        for (const auto& [context, source] : sources) {
            const QByteArray contextBytes = context.toUtf8();
            const QByteArray sourceBytes = source.toUtf8();
            QCOMPARE(QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData()), source);
            QCOMPARE(QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData(), nullptr, 2),
                     QString(source).replace(u"%n"_s, u"2"_s));
        }
    }
};

QTEST_MAIN(EnglishTextsTest)
#include "EnglishTextsTest.moc"
