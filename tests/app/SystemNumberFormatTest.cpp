// Replies to RE-INITIAL's input boxes read in the system's number format: the format as the locale describes it,
// and the program's boxes under the locale the environment sets (ctest runs this test under several).

#include "FakeClock.h"
#include "ScriptedDialogs.h"

#include "app/AskSessionSettings.h"
#include "app/SystemNumberFormat.h"
#include "session/SessionState.h"
#include "settings/ReplyValue.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// Lies outside every number the table expects, so value_or can mark a refused reply without being
// mistaken for one that was read; a new row must not expect it as a real number.
constexpr int noNumber = -999999; // the reply is no number: its box takes its default

// Binary mode keeps the "\r\n" that the expected texts end in. A file that cannot be opened gives
// an empty string, so missing settings show up as a failed comparison.
std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

class SystemNumberFormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repliesAreReadAsTheLocaleWritesNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("value");
        QTest::newRow("de: decimal comma") << "de_DE"
                                           << "12,5" << 12;
        // In the C form this reply would be 1, so the row also holds that the locale's reading
        // goes before the C form.
        QTest::newRow("de: 1.000 is a thousand") << "de_DE"
                                                 << "1.000" << 1000;
        // The German point parts groups of three digits, so the German reading fails; the C form
        // then gives 12.5, cut to 12.
        QTest::newRow("de: the C form where it is no German number") << "de_DE"
                                                                     << "12.5" << 12;
        QTest::newRow("de: exponent") << "de_DE"
                                      << "1,5E1" << 15;
        QTest::newRow("eg: Arabic-Indic digits") << "ar_EG" << QString::fromUtf8("\u0661\u0662") << 12;
        QTest::newRow("eg: Arabic decimal separator") << "ar_EG" << QString::fromUtf8("\u0661\u0662\u066B\u0665") << 12;
        // The sign is two characters here, the invisible direction mark U+061C and then the
        // hyphen, so matching one character would miss it.
        QTest::newRow("eg: the locale's minus") << "ar_EG" << QString::fromUtf8("\u061C-\u0663") << -3;
        QTest::newRow("eg: grouped") << "ar_EG" << QString::fromUtf8("\u0661\u066C\u0660\u0660\u0660") << 1000;
        QTest::newRow("in: Indian grouping") << "en_IN"
                                             << "1,00,000" << 100000;
        QTest::newRow("us: grouped") << "en_US"
                                     << "1,000" << 1000;
        QTest::newRow("us: decimal point") << "en_US"
                                           << "12.9" << 12;
        // One digit after the comma is no group of three, and the C form has no comma, so both
        // readings fail.
        QTest::newRow("us: misplaced separator") << "en_US"
                                                 << "1,5" << noNumber;
        QTest::newRow("us: a separator before any digit") << "en_US"
                                                          << ",123" << noNumber;
        // The same reply as in the row above: here the comma is the decimal sign, which makes it
        // 0.123, cut to 0.
        QTest::newRow("de: a decimal part alone") << "de_DE"
                                                  << ",123" << 0;
        QTest::newRow("fr: narrow no-break space") << "fr_FR" << QString::fromUtf8("1\u202F000") << 1000;
        // The escape takes four hex digits, so the text is U+2212 followed by an ordinary 5.
        QTest::newRow("se: minus sign") << "sv_SE" << QString::fromUtf8("\u22125") << -5;
        QTest::newRow("ir: Persian digits") << "fa_IR" << QString::fromUtf8("\u06F1\u06F2") << 12;
        QTest::newRow("C: no grouping") << "C"
                                        << "1,000" << noNumber;
        QTest::newRow("C: decimal point") << "C"
                                          << "12.9" << 12;
    }
    void repliesAreReadAsTheLocaleWritesNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(QString, reply);
        QFETCH(int, value);
        const NumberFormat format = numberFormatOf(QLocale(locale));
        const std::optional<std::int32_t> read = replyValue(reply.toStdString(), format);
        QCOMPARE(read.value_or(noNumber), value);
    }

    // The boxes read the replies in the system's format: largest, smallest, problems per session.
    void reinitialReadsTheSystemsFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<QString>("file");
        // The replies come largest first, but the file holds the smallest first. "3,5" is no
        // number here, so the smallest takes its default, 2.
        QTest::newRow("C") << "C" << QStringList{"12.9", "3,5", "7"} << "2,12,7\r\n";
        // The thousand comes out as 50 problems; read in the C form the reply would be 1, so the
        // last field shows which reading was used.
        QTest::newRow("de_DE") << "de_DE" << QStringList{"12,5", "3,7", "1.000"} << "3,12,50\r\n";
        QTest::newRow("ar_EG") << "ar_EG"
                               << QStringList{QString::fromUtf8("\u0661\u0662"), QString::fromUtf8("\u0663"),
                                              QString::fromUtf8("\u0667")}
                               << "3,12,7\r\n";
    }
    void reinitialReadsTheSystemsFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, replies);
        QFETCH(QString, file);
        const QString system = QLocale::system().name();
        // Fails under a locale without a row: otherwise every row would be skipped and the run
        // would pass with nothing checked.
        QVERIFY2(system == u"C" || system == u"de_DE" || system == u"ar_EG", qPrintable(system));
        if (system != locale)
            QSKIP("another locale's row");
        QTemporaryDir folder;
        const std::filesystem::path settings = std::filesystem::path(folder.path().toStdString()) / "ini";
        ScriptedDialogs dialogs;
        for (const QString& reply : replies)
            dialogs.answerText(reply);
        // No format is handed in, so the system's own is what the replies are read by.
        askSessionSettings(dialogs, settings);
        QCOMPARE(QString::fromStdString(contentOf(settings)), file);
    }
};

QTEST_MAIN(SystemNumberFormatTest)
#include "SystemNumberFormatTest.moc"
