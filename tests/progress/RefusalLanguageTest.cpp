// Why a file is refused or a part of it left out, in the language of the system's settings (run once each with LC_ALL
// set to de_DE.UTF-8, fr_FR.UTF-8 and es_ES.UTF-8, and under settings that ask for English, where every word is as it
// always was): real files read as the window reads them, each reason written by `translated` with its details (the
// file's name, the numbers) in their places, and english() of it unchanged whatever the language.
#include "history/Sqlite.h"
#include "progress/ProgressLanguage.h"
#include "progress/logic/ClassFileReading.h"
#include "progress/logic/OwnProfile.h"
#include "texts/BuiltInTranslation.h"
#include "texts/TranslatedText.h"

#include "ClassFileWriting.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <clocale>
#include <fstream>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

// A case: what it makes in the folder and asks to read, and the reason in each language, "%F" standing for the path
// of the file or folder it names and "%K" for the export's size in KiB.
struct RefusalCase {
    // Run anew for each test row with that row's own temporary folder. The request it returns
    // lists single files in its second member and folders in its third, so a case puts its path in
    // one or the other.
    std::function<ClassFileRequest(const fs::path& folder)> make;
    // Keyed by the codes that `language_` can hold. Every case needs all four: the test looks them
    // up with `at`, which throws for a missing key, and "en" is read under any language.
    std::map<std::string, QString> said;
    // The bounds read with, where a case needs other than an export of at most 1 KiB.
    std::function<void(ClassFileBounds&)> bounded = [](ClassFileBounds& bounds) { bounds.largestExport = 1024; };
};

// Alters a history that `writeHistory` has already made, for states a plain written history does
// not have: another layout number, an oversized value, a grade outside the known ones.
void changeHistory(const fs::path& file, const std::string& sql)
{
    history::SqliteDatabase database(file, history::SqliteDatabase::Mode::ReadWrite);
    database.execute(sql);
}

// The one table behind both the data function and the test: a row carries just the case's name,
// and the test finds the case again by that key. As a sorted map it gives the rows in the order of
// their names, not in the order written here.
const std::map<QString, RefusalCase>& refusalCases()
{
    // Built once, at the first call, and kept to the program's end, so the reference returned
    // stays valid. The `make` lambdas capture nothing and depend only on the folder passed to
    // them.
    static const std::map<QString, RefusalCase> cases{
        {u"a named pipe"_s,
         {[](const fs::path& folder) {
              ::mkfifo((folder / "pipe.sqlite").c_str(), 0600);
              // Nobody writes to this pipe, so an ordinary open for reading would block. The row
              // therefore also shows that the kind of file is found out without waiting on it.
              return ClassFileRequest{{}, {folder / "pipe.sqlite"}};
          },
          {{"en", u"%F/pipe.sqlite is not a regular file (a named pipe)"_s},
           {"de", u"%F/pipe.sqlite ist keine gewöhnliche Datei (eine benannte Pipe)"_s},
           {"fr", u"%F/pipe.sqlite n'est pas un fichier ordinaire (un tube nommé)"_s},
           {"es", u"%F/pipe.sqlite no es un archivo normal (una tubería con nombre)"_s}}}},
        {u"an export larger than Quorbel reads"_s,
         {[](const fs::path& folder) {
              // Twelve sessions take the sessions and questions files together past the default
              // bound of 1 KiB. The size is not fixed here: the test measures both files and puts
              // the result in place of "%K".
              return ClassFileRequest{{}, {testing::writeExport(folder, 12)}};
          },
          {{"en", u"%F/Quorbel sessions x.csv: with its questions file it is %K KiB, more than the 1 KiB Quorbel reads "
                  "of one export"_s},
           {"de", u"%F/Quorbel sessions x.csv: mit ihrer Fragendatei ist sie %K KiB groß, mehr als die 1 KiB, die "
                  "Quorbel von einem Export liest"_s},
           {"fr", u"%F/Quorbel sessions x.csv\u00a0: avec son fichier de questions, il fait %K Kio, plus que les 1 Kio "
                  "que Quorbel lit d'un export"_s},
           {"es", u"%F/Quorbel sessions x.csv: con su archivo de preguntas ocupa %K KiB, más de los 1 KiB que Quorbel "
                  "lee de una exportación"_s}}}},
        {u"a layout of a later program"_s,
         {[](const fs::path& folder) {
              testing::writeHistory(folder / "later.sqlite", 1);
              // `user_version` is a number SQLite keeps in the database header for the program's
              // use. The tables stay as they were written, so the number alone, 9 against the
              // readable 2 to 3, leads to the refusal.
              changeHistory(folder / "later.sqlite", "PRAGMA user_version = 9");
              return ClassFileRequest{{}, {folder / "later.sqlite"}};
          },
          {{"en", u"%F/later.sqlite: the history has layout 9, this program reads layouts 2 to 3"_s},
           {"de", u"%F/later.sqlite: der Verlauf hat das Format 9, dieses Programm liest die Formate 2 bis 3"_s},
           {"fr", u"%F/later.sqlite\u00a0: l'historique est au format 9, ce programme lit les formats 2 à 3"_s},
           {"es", u"%F/later.sqlite: el historial tiene el formato 9; este programa lee los formatos 2 a 3"_s}}}},
        {u"a hostile value"_s,
         {[](const fs::path& folder) {
              testing::writeHistory(folder / "huge.sqlite", 1);
              // SQLite's printf repeats the character as often as the precision says, so the name
              // becomes 1048576 bytes, 1 MiB, four times the 256 KiB allowed. Building it inside
              // SQL keeps the statement itself short.
              changeHistory(folder / "huge.sqlite", "UPDATE sessions SET name = printf('%.*c', 1048576, 'x')");
              return ClassFileRequest{{}, {folder / "huge.sqlite"}};
          },
          {{"en", u"%F/huge.sqlite: it holds a value larger than 256 KiB"_s},
           {"de", u"%F/huge.sqlite: die Datei enthält einen Wert von mehr als 256 KiB"_s},
           {"fr", u"%F/huge.sqlite\u00a0: le fichier contient une valeur de plus de 256\u00a0Kio"_s},
           {"es", u"%F/huge.sqlite: el archivo contiene un valor de más de 256 KiB"_s}}}},
        {u"an empty file"_s,
         {[](const fs::path& folder) {
              // Opening the stream is what creates the file, with no bytes in it. SQLite takes a
              // zero-length file for an empty database, so this is a different case from a file
              // that is no database at all.
              std::ofstream(folder / "empty.sqlite").flush();
              return ClassFileRequest{{}, {folder / "empty.sqlite"}};
          },
          {{"en", u"%F/empty.sqlite: it is empty"_s},
           {"de", u"%F/empty.sqlite: die Datei ist leer"_s},
           {"fr", u"%F/empty.sqlite\u00a0: le fichier est vide"_s},
           {"es", u"%F/empty.sqlite: el archivo está vacío"_s}}}},
        {u"two sessions left out"_s,
         {[](const fs::path& folder) {
              testing::writeHistory(folder / "two.sqlite", 3);
              // Two of the three sessions get a grade outside the list, and the third stays
              // readable. The count in the reason is thus 2, in its plural form, and the details
              // name session 2 before session 1.
              changeHistory(folder / "two.sqlite", "UPDATE sessions SET grade = 'Z' WHERE id <= 2");
              return ClassFileRequest{{}, {folder / "two.sqlite"}};
          },
          {{"en", u"%F/two.sqlite: 2 sessions were left out, as Quorbel does not write such sessions: session 2: its "
                  "grade \"Z\" is none of A, B, C, D and F; session 1: its grade \"Z\" is none of A, B, C, D and F"_s},
           {"de", u"%F/two.sqlite: 2 Runden wurden weggelassen, da Quorbel solche Runden nicht aufzeichnet: Runde 2: "
                  "ihre Note \"Z\" ist keine von A, B, C, D und F; Runde 1: ihre Note \"Z\" ist keine von A, B, C, D "
                  "und F"_s},
           {"fr", u"%F/two.sqlite\u00a0: 2 parties ont été écartées, car Quorbel n'enregistre pas de telles "
                  "parties\u00a0: partie 2\u00a0: sa note \"Z\" n'est ni A, ni B, ni C, ni D, ni F\u00a0; partie "
                  "1\u00a0: sa note \"Z\" n'est ni A, ni B, ni C, ni D, ni F"_s},
           {"es", u"%F/two.sqlite: Se han dejado fuera 2 rondas, porque Quorbel no registra rondas así: ronda 2: su "
                  "nota \"Z\" no es ninguna de A, B, C, D y F; ronda 1: su nota \"Z\" no es ninguna de A, B, C, D y "
                  "F"_s}}}},
        {u"a CSV record out of range"_s,
         {[](const fs::path& folder) {
              const fs::path sessions = testing::writeExport(folder, 1);
              std::ifstream in(sessions, std::ios::binary);
              // The extra parentheses around the first iterator keep this from being parsed as the
              // declaration of a function.
              std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
              // Closed before the same path is opened again for writing below.
              in.close();
              // The session's smallest number, the column after its outcome, beyond 32 bits.
              const std::size_t smallest = text.find(",finished,") + 10;
              // ",finished," is 10 characters long, so `smallest` is the first character of the
              // next field, and the distance to the following comma is that field's old length.
              // With ",finished,2,9" only the "2" is replaced. The new value has 11 digits, above
              // 4294967295, the largest unsigned 32-bit number.
              text.replace(smallest, text.find(',', smallest) - smallest, "99999999999");
              // The temporary stream empties the old file, writes the new text and closes at the
              // end of the statement, so the whole text is on disk before the request is returned.
              std::ofstream(sessions, std::ios::binary) << text;
              return ClassFileRequest{{}, {sessions}};
          },
          {{"en", u"%F/Quorbel sessions x.csv: the sessions file cannot be read at line 2: \"99999999999\" is out of "
                  "range"_s},
           {"de", u"%F/Quorbel sessions x.csv: die Rundendatei kann in Zeile 2 nicht gelesen werden: „99999999999“ "
                  "liegt außerhalb des Bereichs"_s},
           {"fr", u"%F/Quorbel sessions x.csv\u00a0: le fichier des parties ne peut pas être lu à la ligne 2\u00a0: "
                  "«\u00a099999999999\u00a0» est hors limites"_s},
           {"es", u"%F/Quorbel sessions x.csv: no se puede leer el archivo de rondas en la línea 2: «99999999999» está "
                  "fuera del intervalo"_s}}}},
        {u"a CSV field over the bound"_s,
         {[](const fs::path& folder) {
              // This case brings its own `bounded`, which replaces the default: the 2048 bytes
              // added below would by themselves exceed an export bound of 1 KiB, and the size of
              // the export would be the reason instead of the field.
              const fs::path sessions = testing::writeExport(folder, 1);
              std::ifstream in(sessions, std::ios::binary);
              std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
              in.close();
              // The session's first field, on the line after the header, longer than any export writes.
              text.insert(text.find('\n') + 1, std::string(2048, 'x'));
              std::ofstream(sessions, std::ios::binary) << text;
              return ClassFileRequest{{}, {sessions}};
          },
          {{"en", u"%F/Quorbel sessions x.csv: the sessions file cannot be read at line 2: a field is longer than "
                  "1 KiB"_s},
           {"de", u"%F/Quorbel sessions x.csv: die Rundendatei kann in Zeile 2 nicht gelesen werden: ein Feld ist "
                  "länger als 1 KiB"_s},
           {"fr", u"%F/Quorbel sessions x.csv\u00a0: le fichier des parties ne peut pas être lu à la ligne 2\u00a0: "
                  "un champ dépasse 1\u00a0Kio"_s},
           {"es", u"%F/Quorbel sessions x.csv: no se puede leer el archivo de rondas en la línea 2: un campo ocupa más "
                  "de 1 KiB"_s}},
          [](ClassFileBounds& bounds) { bounds.csv.longestField = 1024; }}},
        {u"a folder with a link in it"_s,
         {[](const fs::path& folder) {
              fs::create_directory(folder / "class");
              testing::writeHistory(folder / "class" / "Ann.sqlite", 1);
              // The link points to a history in the same folder. That history is still found and
              // read under its own name, so the link is the one thing to report, in the singular
              // form of the sentence.
              fs::create_symlink(folder / "class" / "Ann.sqlite", folder / "class" / "link.sqlite");
              return ClassFileRequest{{}, {}, {folder / "class"}};
          },
          {{"en", u"%F/class: 1 link was not followed (a class's files are taken where they lie)"_s},
           {"de", u"%F/class: 1 Verknüpfung wurde nicht verfolgt (die Dateien einer Klasse werden dort genommen, wo "
                  "sie liegen)"_s},
           {"fr", u"%F/class\u00a0: 1 lien n'a pas été suivi (les fichiers d'une classe sont pris là où ils se "
                  "trouvent)"_s},
           {"es", u"%F/class: No se ha seguido 1 enlace (los archivos de una clase se toman donde están)"_s}}}},
        {u"a folder with nothing to read"_s,
         {[](const fs::path& folder) {
              // The folder exists but is empty, so the reason is about what it holds and not about
              // a missing path.
              fs::create_directory(folder / "nothing");
              return ClassFileRequest{{}, {}, {folder / "nothing"}};
          },
          {{"en", u"%F/nothing: no Quorbel history and no CSV export of one was found in it"_s},
           {"de", u"%F/nothing: darin wurde weder ein Quorbel-Verlauf noch ein CSV-Export davon gefunden"_s},
           {"fr", u"%F/nothing\u00a0: aucun historique de Quorbel ni aucun export CSV d'historique n'y a été trouvé"_s},
           {"es", u"%F/nothing: no se ha encontrado en ella ningún historial de Quorbel ni ninguna exportación CSV de "
                  "uno"_s}}}},
    };
    return cases;
}

// Every reason the reading gave, in the order the window tells them.
std::vector<UserText> reasonsOf(const ClassFilesRead& read)
{
    // Starts from a copy, as `read` is const: refused files first, then what was left out of files
    // that were read, then the notes on folders. A file without `leftOut` adds nothing.
    std::vector<UserText> reasons = read.refused;
    for (const ReadClassFile& file : read.files) {
        if (file.leftOut) {
            reasons.push_back(*file.leftOut);
        }
    }
    reasons.insert(reasons.end(), read.folderNotes.begin(), read.folderNotes.end());
    return reasons;
}

} // namespace

// One process tests one language, the one its settings choose at the start; covering all of them
// takes one run for each.
class RefusalLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Sends Qt's standard paths to test locations, so it comes before anything that could look
        // up the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        language_ = useProgressLanguage(quorbelProgressTranslations());
        // The histories below are written with printf's "%.2f", which the locale Qt set would write with a comma.
        std::setlocale(LC_NUMERIC, "C");
        // Any other code would make the later `at` lookups throw. A failure here stops the run
        // before the tests, with the code itself as the message.
        QVERIFY2(language_ == "en" || language_ == "de" || language_ == "fr" || language_ == "es", language_.c_str());
    }

    void theReasonIsInTheLanguageWithItsDetails_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& [name, refusal] : refusalCases()) {
            // The name serves twice, as the row's label in the output and as the key the test
            // fetches.
            QTest::newRow(name.toUtf8().constData()) << name;
        }
    }

    // Makes the case's files, reads them with the case's bounds, gathers the reasons, and compares
    // the single one expected in both the chosen language and English. Under English settings both
    // comparisons use the same sentence.
    void theReasonIsInTheLanguageWithItsDetails()
    {
        QFETCH(QString, name);
        const RefusalCase& refusal = refusalCases().at(name);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const fs::path root = folder.path().toStdString();
        const ClassFileRequest request = refusal.make(root);
        ClassFileBounds bounds;
        refusal.bounded(bounds);
        // Stays false, so the reading runs to its end.
        const std::atomic<bool> cancel{false};
        const ClassFilesRead read = readClassFiles(
            request, cancel, [](double) {}, bounds);
        const std::vector<UserText> reasons = reasonsOf(read);
        // Exactly one: a second reason would mean that the case sets off more than it describes. A
        // failed comparison also leaves the function, so `reasons[0]` below exists.
        QCOMPARE(reasons.size(), 1u);
        // Remains 0 for cases without an export, whose sentences have no "%K" to fill.
        std::uintmax_t exportSize = 0;
        if (fs::exists(root / "Quorbel sessions x.csv")) {
            exportSize =
                fs::file_size(root / "Quorbel sessions x.csv") + fs::file_size(root / "Quorbel questions x.csv");
        }
        const auto filled = [&](QString text) {
            // The shift divides by 1024 and drops the remainder, so 3500 bytes are told as 3 KiB.
            // `text` is a copy, which leaves the shared table with its placeholders for later
            // rows.
            return text.replace(u"%F"_s, folder.path()).replace(u"%K"_s, QString::number(exportSize >> 10));
        };
        QCOMPARE(translated(reasons[0]), filled(refusal.said.at(language_)));
        // Whatever the language, the English words are those of every other place that reads them.
        QCOMPARE(QString::fromStdString(english(reasons[0])), filled(refusal.said.at("en")));
    }

    // A name the history does not keep is refused before anything is written, with the record checks' words.
    void aChildsNameRefusedIsSaidInTheLanguage()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        OwnProfileOptions options;
        // Replaces the lookup of environment variables: HOME is the temporary folder and every
        // other name counts as unset, so no setting of the machine can lead the profile elsewhere.
        options.user.environment = [home =
                                        folder.path().toStdString()](const char* name) -> std::optional<std::string> {
            // The view compares the characters; comparing the bare pointers would compare
            // addresses.
            return std::string_view(name) == "HOME" ? std::optional<std::string>(home) : std::nullopt;
        };
        // The tab inside the name is what breaks the rule, as the length is within 1 to 200 and
        // there is no space at either end. The expected sentences below hold the tab unchanged.
        const ProfileWriting refused = writeOwnProfile({"Ann\tLee", std::nullopt}, options);
        QVERIFY(!refused.written);
        // Checked before `failure` is dereferenced below.
        QVERIFY(refused.failure);
        const std::map<std::string, QString> said{
            {"en", u"the child's name \"Ann\tLee\" is not a line of 1 to 200 characters without spaces around it"_s},
            {"de", u"der Name des Kindes \"Ann\tLee\" ist keine Zeile von 1 bis 200 Zeichen ohne Leerzeichen am Anfang "
                   "und Ende"_s},
            {"fr", u"le nom de l'enfant \"Ann\tLee\" n'est pas une ligne de 1 à 200 caractères sans espace autour"_s},
            {"es", u"el nombre del niño \"Ann\tLee\" no es una línea de 1 a 200 caracteres sin espacios alrededor"_s}};
        QCOMPARE(translated(*refused.failure), said.at(language_));
        QCOMPARE(QString::fromStdString(english(*refused.failure)), said.at("en"));
        // With HOME set to the temporary folder, even an empty `.local` there would show that
        // folders were created before the name was checked.
        QVERIFY2(!fs::exists(fs::path(folder.path().toStdString()) / ".local"), "nothing was written");
    }

private:
    // Set once in `initTestCase` and only read afterwards, as the key into each map of expected
    // sentences.
    std::string language_;
};

} // namespace quorbel::progress

// Creates the application object before the test functions run. Qt takes on the system's locale at
// that point, which is why `initTestCase` can then set the number format back to "C".
QTEST_MAIN(quorbel::progress::RefusalLanguageTest)
#include "RefusalLanguageTest.moc"
