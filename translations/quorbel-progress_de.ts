<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassFiles</name>
    <message>
        <location filename="../src/progress/logic/ClassFileReading.cpp" line="+68"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1; %2</source>
        <extracomment>One part of a list of reasons, then the next.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%n session was left out, as Quorbel does not write such sessions</source>
        <translation>
            <numerusform>%n Runde wurde weggelassen, da Quorbel solche Runden nicht aufzeichnet</numerusform>
            <numerusform>%n Runden wurden weggelassen, da Quorbel solche Runden nicht aufzeichnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n sessions were left out, as Quorbel does not write such sessions</source>
        <translation>
            <numerusform>%n Runde wurde weggelassen, da Quorbel solche Runden nicht aufzeichnet</numerusform>
            <numerusform>%n Runden wurden weggelassen, da Quorbel solche Runden nicht aufzeichnet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, and was passed over</source>
        <translation>%1; der Wert wurde übergangen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the name of a sessions file holds &quot;sessions&quot;, and its questions file&apos;s &quot;questions&quot;</source>
        <translation>der Name einer Rundendatei enthält „sessions“, der ihrer Fragendatei „questions“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its questions file cannot be read: %1</source>
        <translation>ihre Fragendatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>with its questions file it is %1, more than the %2 Quorbel reads of one export</source>
        <translation>mit ihrer Fragendatei ist sie %1 groß, mehr als die %2, die Quorbel von einem Export liest</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>no Quorbel history and no CSV export of one was found in it</source>
        <translation>darin wurde weder ein Quorbel-Verlauf noch ein CSV-Export davon gefunden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>reading it needs more memory than there is</source>
        <translation>zum Lesen wird mehr Arbeitsspeicher gebraucht, als vorhanden ist</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/logic/ClassFolder.cpp" line="+96"/>
        <source>%n link was not followed (a class&apos;s files are taken where they lie)</source>
        <translation>
            <numerusform>%n Verknüpfung wurde nicht verfolgt (die Dateien einer Klasse werden dort genommen, wo sie liegen)</numerusform>
            <numerusform>%n Verknüpfungen wurden nicht verfolgt (die Dateien einer Klasse werden dort genommen, wo sie liegen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n links were not followed (a class&apos;s files are taken where they lie)</source>
        <translation>
            <numerusform>%n Verknüpfung wurde nicht verfolgt (die Dateien einer Klasse werden dort genommen, wo sie liegen)</numerusform>
            <numerusform>%n Verknüpfungen wurden nicht verfolgt (die Dateien einer Klasse werden dort genommen, wo sie liegen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n folder was not looked into, more than %1 folders down</source>
        <translation>
            <numerusform>%n Ordner wurde nicht durchsucht, da er mehr als %1 Ordner tief liegt</numerusform>
            <numerusform>%n Ordner wurden nicht durchsucht, da sie mehr als %1 Ordner tief liegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n folders were not looked into, more than %1 folders down</source>
        <translation>
            <numerusform>%n Ordner wurde nicht durchsucht, da er mehr als %1 Ordner tief liegt</numerusform>
            <numerusform>%n Ordner wurden nicht durchsucht, da sie mehr als %1 Ordner tief liegen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it holds more than %1 histories and exports; the first %2 by name are read</source>
        <translation>er enthält mehr als %1 Verläufe und Exporte; gelesen werden die ersten %2 nach dem Namen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it holds more than %1 files and folders; only the first were looked at</source>
        <translation>er enthält mehr als %1 Dateien und Ordner; nur die ersten wurden angesehen</translation>
    </message>
    <message>
        <location filename="../src/progress/logic/HistoryCsv.cpp" line="+54"/>
        <source>the sessions file cannot be read at line %1: %2</source>
        <translation>die Rundendatei kann in Zeile %1 nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the questions file cannot be read at line %1: %2</source>
        <translation>die Fragendatei kann in Zeile %1 nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has %1 columns</source>
        <translation>sie hat %1 Spalten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is out of range</source>
        <translation>„%1“ liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not one of A to D</source>
        <translation>„%1“ ist keiner der Buchstaben A bis D</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; is not an operation</source>
        <translation>„%1“ ist keine Rechenart</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&quot;%1&quot; is not an outcome</source>
        <translation>„%1“ ist kein Ausgang einer Runde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a time</source>
        <translation>„%1“ ist kein Zeitpunkt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation>„%1“ ist weder yes noch no</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a pick</source>
        <translation>„%1“ ist keine gewählte Antwort</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it does not begin with Quorbel&apos;s header row</source>
        <translation>sie beginnt nicht mit der Kopfzeile von Quorbel</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>it holds more than %1 sessions</source>
        <translation>sie enthält mehr als %1 Runden</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>session %1 comes twice</source>
        <translation>Runde %1 kommt zweimal vor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it holds more than %1 questions</source>
        <translation>sie enthält mehr als %1 Fragen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>session %1 is not in the sessions file</source>
        <translation>Runde %1 steht nicht in der Rundendatei</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>session %1 has more than %2 questions</source>
        <translation>Runde %1 hat mehr als %2 Fragen</translation>
    </message>
    <message>
        <location filename="../src/progress/logic/Csv.cpp" line="+45"/>
        <source>a field is longer than %1 KiB</source>
        <translation>ein Feld ist länger als %1 KiB</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a record has more than %1 fields</source>
        <translation>ein Datensatz hat mehr als %1 Felder</translation>
    </message>
</context>
<context>
    <name>FactState</name>
    <message>
        <location filename="../src/progress/FactStateLook.cpp" line="+31"/>
        <source>known</source>
        <translation>sicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>needs practice</source>
        <translation>braucht Übung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>getting there</source>
        <translation>auf gutem Weg</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not yet seen</source>
        <translation>noch nicht gestellt</translation>
    </message>
    <message>
        <location filename="../src/facts/FactState.cpp" line="+68"/>
        <source>not asked yet</source>
        <translation>noch nicht gestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missed the last time it was asked, or in more than half of its last five askings (a wrong first pick, or NEXT QUESTION without a pick)</source>
        <translation>beim letzten Mal falsch oder bei mehr als der Hälfte der letzten fünf Male (eine falsche erste Antwort oder NÄCHSTE AUFGABE ohne Antwort)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>asked, but neither known nor in need of practice</source>
        <translation>gestellt, aber weder sicher noch übungsbedürftig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>right at the first pick the last three times it was asked, each time within 15 seconds</source>
        <translation>die letzten drei Male beim ersten Versuch richtig, jedes Mal in höchstens 15 Sekunden</translation>
    </message>
</context>
<context>
    <name>FactTexts</name>
    <message>
        <location filename="../src/progress/FactTexts.cpp" line="+23"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right, slowly</source>
        <translation>richtig, langsam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>passed</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> and </source>
        <extracomment>Between a session&apos;s operations: &quot;addition and subtraction and division&quot;.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>missed %1 of %2</source>
        <translation>%1 von %2 falsch</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not asked</source>
        <translation>nicht gestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 right at the first pick (%3)</source>
        <translation>%1 von %2 beim ersten Versuch richtig (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not asked yet</source>
        <translation>noch nicht gestellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>asked: %1</source>
        <translation>gestellt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right at the first pick: %1</source>
        <translation>beim ersten Versuch richtig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>median time to the first pick: %1 s</source>
        <translation>mittlere Zeit bis zur ersten Antwort (Median): %1 s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>last askings, oldest first: %1</source>
        <translation>die letzten Male, das älteste zuerst: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>last asked: %1</source>
        <translation>zuletzt gestellt: %1</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <location filename="../src/files/RegularFile.cpp" line="+17"/>
        <source>%1 is not a regular file (%2)</source>
        <translation>%1 ist keine gewöhnliche Datei (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then what is said of it: why it is not read, or what of it was left out.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryColumns</name>
    <message>
        <location filename="../src/history/HistoryReader.cpp" line="+81"/>
        <source>operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+487"/>
        <source>tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="-486"/>
        <source>start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>smallest number</source>
        <translation>kleinste Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>largest number</source>
        <translation>größte Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number of problems</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number right</source>
        <translation>Anzahl richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sentence</source>
        <translation>Aufgabentext</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first operand</source>
        <translation>erste Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second operand</source>
        <translation>zweite Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right answer</source>
        <translation>richtige Antwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>answer offered</source>
        <translation>angebotene Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>place of the right answer</source>
        <translation>Platz der richtigen Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time to NEXT QUESTION</source>
        <translation>Zeit bis NEXT QUESTION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passing</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pick&apos;s place</source>
        <translation>Platz der Wahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s answer</source>
        <translation>gewählte Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s rightness</source>
        <translation>Richtigkeit der Wahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s time</source>
        <translation>Zeit der Wahl</translation>
    </message>
    <message>
        <location line="+403"/>
        <source>question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>id</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>session</source>
        <translation>Runde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pick&apos;s session</source>
        <translation>Runde der Wahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s question</source>
        <translation>Frage der Wahl</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location line="-576"/>
        <source>its %1 is not a whole number</source>
        <translation>der Wert für „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its %1 is beyond 32 bits</source>
        <translation>der Wert für „%1“ passt nicht in 32 Bit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 is neither yes nor no</source>
        <translation>der Wert für „%1“ ist weder ja noch nein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 is not a text</source>
        <translation>der Wert für „%1“ ist kein Text</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its operation is numbered %1</source>
        <translation>ihre Rechenart hat die Nummer %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its operations are not any of the four</source>
        <translation>ihre Rechenarten sind keine der vier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its outcome is none that Quorbel records</source>
        <translation>ihr Ausgang ist keiner, den Quorbel aufzeichnet</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a history file (not an SQLite database)</source>
        <translation>es ist keine Verlaufsdatei (keine SQLite-Datenbank)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>reading it was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reading it took longer than %1 s, more than any history of Quorbel&apos;s needs</source>
        <translation>das Lesen dauerte länger als %1 s, länger, als ein Verlauf von Quorbel je braucht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it holds a value larger than %1 KiB</source>
        <translation>die Datei enthält einen Wert von mehr als %1 KiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading it needs more memory than there is</source>
        <translation>zum Lesen wird mehr Arbeitsspeicher gebraucht, als vorhanden ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged (%1)</source>
        <translation>die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>it was replaced while it was being opened</source>
        <translation>die Datei wurde beim Öffnen ersetzt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the history has layout %1, this program reads layouts %2 to %3</source>
        <translation>der Verlauf hat das Format %1, dieses Programm liest die Formate %2 bis %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>session %1: %2</source>
        <translation>Runde %1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it holds more than %1 sessions, more than Quorbel reads from one file</source>
        <translation>die Datei enthält mehr als %1 Runden, mehr, als Quorbel aus einer Datei liest</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>it holds more questions than %1 sessions ask</source>
        <translation>die Datei enthält mehr Fragen, als %1 Runden stellen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>it has more than %1 questions</source>
        <translation>sie hat mehr als %1 Fragen</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+60"/>
        <source>a question has more than %1 picks</source>
        <translation>eine Frage hat mehr als %1 gewählte Antworten</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>the questions of this session are not as Quorbel writes them: %1</source>
        <translation>die Fragen dieser Runde sind nicht so, wie Quorbel sie aufzeichnet: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds more than %1 sessions</source>
        <translation>die Datei enthält mehr als %1 Runden</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>its questions are not as Quorbel writes them: %1</source>
        <translation>die Fragen darin sind nicht so, wie Quorbel sie aufzeichnet: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the child&apos;s name is not a text</source>
        <translation>der Name des Kindes ist kein Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the practice setting is not a text</source>
        <translation>die Übungseinstellung ist kein Text</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <location filename="../src/progress/FactTexts.cpp" line="-81"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+58"/>
        <source>addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+2"/>
        <source>subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+2"/>
        <source>multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+4"/>
        <source>division</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>OwnProfile</name>
    <message>
        <location filename="../src/progress/logic/OwnProfile.cpp" line="+48"/>
        <source>another program is writing the history: try again in a moment</source>
        <translation>ein anderes Programm schreibt gerade in den Verlauf: Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk that holds the history is full</source>
        <translation>der Datenträger mit dem Verlauf ist voll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history cannot be written (%1)</source>
        <translation>in den Verlauf kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>there is no home folder to keep the history in</source>
        <translation>es gibt keinen persönlichen Ordner, in dem der Verlauf liegen könnte</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/DocumentPrinter.cpp" line="+56"/>
        <source>The print system has not yet answered an earlier print</source>
        <extracomment>Why a document was not printed, followed by &quot;, so the certificate has been saved as a PDF file&quot;.</extracomment>
        <translation>Das Drucksystem hat auf einen früheren Druckauftrag noch nicht geantwortet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No printer is set up</source>
        <translation>Es ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer %1 does not accept jobs</source>
        <extracomment>%1 is the printer&apos;s name; %2 the reason the print system gives, in its own words.</extracomment>
        <translation>Der Drucker %1 nimmt keine Aufträge an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 does not accept jobs (%2)</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The print system did not answer within %1</source>
        <extracomment>%1 is how long it was waited for: &quot;10 seconds&quot;.</extracomment>
        <translation>Das Drucksystem hat nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 did not answer within %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 how long it was waited for: &quot;10 seconds&quot;.</extracomment>
        <translation>Der Drucker %1 hat nicht innerhalb von %2 geantwortet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print system could not be used (%1)</source>
        <extracomment>%1 is the print system&apos;s reason, in its own words.</extracomment>
        <translation>Das Drucksystem konnte nicht verwendet werden (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer %1 could not print it (%2)</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s reason, in its own words.</extracomment>
        <translation>Der Drucker %1 konnte es nicht drucken (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an unexpected failure</source>
        <extracomment>Why a document could not be saved as a PDF file, after &quot;and it could not be saved as a PDF file:&quot;.</extracomment>
        <translation>ein unerwarteter Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page could not be drawn</source>
        <extracomment>Why a document could not be saved as a PDF file, after &quot;and it could not be saved as a PDF file:&quot;.</extracomment>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1, and it could not be saved as a PDF file: %2.</source>
        <extracomment>%1 says why the document was not printed, %2 why it could not be saved either.</extracomment>
        <translation>%1, und es konnte auch nicht als PDF-Datei gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds other than 1, such as 10.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>ProgressDialogs</name>
    <message>
        <location filename="../src/progress/QtProgressDialogs.cpp" line="+41"/>
        <source>Open history files</source>
        <translation>Verlaufsdateien öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorbel histories (history.sqlite* *.sqlite *sessions*.csv);;Quorbel history files (*.sqlite*);;Quorbel CSV exports (*sessions*.csv);;All files (*)</source>
        <extracomment>The file kinds the dialog offers, parted by &quot;;;&quot;: each one&apos;s name, then its file name patterns in brackets, which stay as they are.</extracomment>
        <translation>Quorbel-Verläufe (history.sqlite* *.sqlite *sessions*.csv);;Quorbel-Verlaufsdateien (*.sqlite*);;Quorbel-CSV-Exporte (*sessions*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a class&apos;s folder</source>
        <translation>Ordner einer Klasse öffnen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export CSV files into</source>
        <translation>CSV-Dateien exportieren nach</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/progress/ProgressReport.cpp" line="+43"/>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+182"/>
        <source>No questions were answered in these sessions.</source>
        <translation>In diesen Runden wurden keine Aufgaben beantwortet.</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>By operation</source>
        <translation>Nach Rechenart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions answered</source>
        <translation>Beantwortete Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <source>Right at the first pick</source>
        <translation>Beim ersten Versuch richtig</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Time to the first pick</source>
        <translation>Zeit bis zur ersten Antwort</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Getting better?</source>
        <translation>Wird es besser?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Facts that need practice, worst first</source>
        <translation>Rechnungen, die Übung brauchen, die schwierigsten zuerst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: every fact asked is known or getting there.</source>
        <translation>Keine: Jede gestellte Rechnung ist sicher oder auf gutem Weg.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No session answered a question from %1 to %2.</source>
        <translation>Vom %1 bis %2 wurde in keiner Runde eine Aufgabe beantwortet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nothing to compare with in the %1 days before</source>
        <translation>nichts zum Vergleichen in den %1 Tagen davor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>+%1 points against the %2 days before</source>
        <translation>+%1 Punkte gegenüber den %2 Tagen davor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points against the %2 days before</source>
        <translation>%1 Punkte gegenüber den %2 Tagen davor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From %1 to %2: %3 sessions, %4 questions answered, %5 right at the first pick (%6), %7 practised.</source>
        <translation>Vom %1 bis %2: Runden: %3, beantwortete Aufgaben: %4, beim ersten Versuch richtig: %5 (%6), Übungszeit: %7.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+99"/>
        <source>The class together</source>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sessions</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+21"/>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Change (points)</source>
        <translation>Veränderung (Punkte)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time practised</source>
        <translation>Übungszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Needs practice most</source>
        <translation>Braucht am meisten Übung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right first time</source>
        <translation>Gleich richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Quorbel progress report</source>
        <translation>Quorbel-Lernbericht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Made with the filter: %1.</source>
        <translation>Erstellt mit dem Filter: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %1. %2.</source>
        <translation>Gedruckt am %1. %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out, as their questions cannot be read: %1</source>
        <translation>Weggelassen, weil ihre Aufgaben nicht gelesen werden können: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The facts could not be worked out.</source>
        <translation>Die Rechnungen konnten nicht ausgewertet werden.</translation>
    </message>
</context>
<context>
    <name>QuestionTableModel</name>
    <message>
        <location filename="../src/progress/ProgressLanguage.cpp" line="+59"/>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, as a question&apos;s picks and the time to the next question show them.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>RecordChecks</name>
    <message>
        <location filename="../src/history/HistoryReader.cpp" line="-165"/>
        <location filename="../src/history/RecordChecks.cpp" line="+114"/>
        <source>its questions&apos; first picks hold values Quorbel does not write</source>
        <translation>die erste Wahl ihrer Fragen enthält Werte, die Quorbel nicht schreibt</translation>
    </message>
    <message>
        <location filename="../src/history/RecordChecks.cpp" line="-40"/>
        <source>it has a result although it did not reach its results</source>
        <translation>sie hat ein Ergebnis, obwohl sie nicht bis zu den Ergebnissen kam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its result counts %1 questions</source>
        <translation>ihr Ergebnis zählt %1 Fragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its result has %1 of %2 questions right</source>
        <translation>ihr Ergebnis hat %1 von %2 Fragen richtig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its percentage %1 is not that of %2 of %3 questions right</source>
        <translation>ihr Prozentwert %1 passt nicht zu %2 von %3 richtigen Fragen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its grade %1 is none of A, B, C, D and F</source>
        <translation>ihre Note %1 ist keine von A, B, C, D und F</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its time %1 ms is no session&apos;s</source>
        <translation>ihre Dauer von %1 ms ist die keiner Runde</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>it has %1 questions</source>
        <translation>sie hat %1 Fragen</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>its tag %1 is not one Quorbel gives a session</source>
        <translation>ihre Kennung %1 ist keine, die Quorbel einer Runde gibt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its start or end is not a time between 1970 and 2100</source>
        <translation>ihr Beginn oder Ende ist kein Zeitpunkt zwischen 1970 und 2100</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its numbers %1 to %2 are beyond what Quorbel asks</source>
        <translation>ihre Zahlen %1 bis %2 gehen über das hinaus, was Quorbel fragt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name is not a text of at most %1 characters</source>
        <translation>ihr Name ist kein Text von höchstens %1 Zeichen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a question is numbered %1</source>
        <translation>eine Frage hat die Nummer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 is not a text of 1 to %2 characters</source>
        <translation>Frage %1 ist kein Text von 1 bis %2 Zeichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has no operation or no place for its answer</source>
        <translation>Frage %1 hat keine Rechenart oder keinen Platz für ihre Antwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 does not offer its right answer where it says it is</source>
        <translation>Frage %1 bietet ihre richtige Antwort nicht dort an, wo sie sein soll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 has %2 picks</source>
        <translation>Frage %1 hat %2 gewählte Antworten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>question %1 has a pick that is not one of its answers, or not in its time</source>
        <translation>Frage %1 hat eine gewählte Antwort, die keine ihrer Antworten ist oder nicht in ihrer Zeit liegt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 was moved on from in a way Quorbel does not record</source>
        <translation>bei Frage %1 wurde auf eine Weise weitergemacht, die Quorbel nicht aufzeichnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a notice is not a text of 1 to %1 characters</source>
        <translation>ein Hinweis ist kein Text von 1 bis %1 Zeichen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the child&apos;s name %1 is not a line of 1 to %2 characters without spaces around it</source>
        <translation>der Name des Kindes %1 ist keine Zeile von 1 bis %2 Zeichen ohne Leerzeichen am Anfang und Ende</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the practice setting %1 is not a line of 1 to %2 characters</source>
        <translation>die Übungseinstellung %1 ist keine Zeile von 1 bis %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>SessionTableModel</name>
    <message>
        <location filename="../src/progress/ProgressLanguage.cpp" line="-17"/>
        <source>%1%</source>
        <extracomment>A session&apos;s percentage right at the first pick, two decimals: &quot;66.67%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TrendReading</name>
    <message>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+7"/>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>over the last %1 session</source>
        <translation>
            <numerusform>über %1 Runde</numerusform>
            <numerusform>über die letzten %1 Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 sessions</source>
        <translation>
            <numerusform>über %1 Runde</numerusform>
            <numerusform>über die letzten %1 Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 session</source>
        <translation>
            <numerusform>über %1 Runde</numerusform>
            <numerusform>über %1 Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 sessions</source>
        <translation>
            <numerusform>über %1 Runde</numerusform>
            <numerusform>über %1 Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>over the last %1 day</source>
        <translation>
            <numerusform>über %1 Tag</numerusform>
            <numerusform>über die letzten %1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 days</source>
        <translation>
            <numerusform>über %1 Tag</numerusform>
            <numerusform>über die letzten %1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 day</source>
        <translation>
            <numerusform>über %1 Tag</numerusform>
            <numerusform>über %1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 days</source>
        <translation>
            <numerusform>über %1 Tag</numerusform>
            <numerusform>über %1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>over the last %1 week</source>
        <translation>
            <numerusform>über %1 Woche</numerusform>
            <numerusform>über die letzten %1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 weeks</source>
        <translation>
            <numerusform>über %1 Woche</numerusform>
            <numerusform>über die letzten %1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 week</source>
        <translation>
            <numerusform>über %1 Woche</numerusform>
            <numerusform>über %1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 weeks</source>
        <translation>
            <numerusform>über %1 Woche</numerusform>
            <numerusform>über %1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>over the last %1 month</source>
        <translation>
            <numerusform>über %1 Monat</numerusform>
            <numerusform>über die letzten %1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 months</source>
        <translation>
            <numerusform>über %1 Monat</numerusform>
            <numerusform>über die letzten %1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 month</source>
        <translation>
            <numerusform>über %1 Monat</numerusform>
            <numerusform>über %1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 months</source>
        <translation>
            <numerusform>über %1 Monat</numerusform>
            <numerusform>über %1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>over the last %1 years</source>
        <translation>
            <numerusform>über das letzte Jahr (%1)</numerusform>
            <numerusform>über die letzten %1 Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 years</source>
        <translation>
            <numerusform>über %1 Jahr</numerusform>
            <numerusform>über %1 Jahre</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 → %3 right at the first pick %4, getting better</source>
        <translation>%1: %2 → %3 beim ersten Versuch richtig %4, wird besser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 → %3 right at the first pick %4, getting worse</source>
        <translation>%1: %2 → %3 beim ersten Versuch richtig %4, wird schlechter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 → %3 right at the first pick %4, about the same</source>
        <translation>%1: %2 → %3 beim ersten Versuch richtig %4, etwa gleich</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1: too little to tell yet (%n question answered)</source>
        <translation>
            <numerusform>%1: noch zu wenig, um etwas zu sagen (%n Aufgabe beantwortet)</numerusform>
            <numerusform>%1: noch zu wenig, um etwas zu sagen (%n Aufgaben beantwortet)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: too little to tell yet (%n questions answered)</source>
        <translation>
            <numerusform>%1: noch zu wenig, um etwas zu sagen (%n Aufgabe beantwortet)</numerusform>
            <numerusform>%1: noch zu wenig, um etwas zu sagen (%n Aufgaben beantwortet)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ChildProfileDialog</name>
    <message>
        <location filename="../src/progress/ChildProfileDialog.cpp" line="+50"/>
        <source>&amp;Addition</source>
        <translation>&amp;Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Subtraction</source>
        <translation>&amp;Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M&amp;ultiplication</source>
        <translation>M&amp;ultiplikation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Division</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>next session: practice is off, every problem is drawn at random</source>
        <translation>nächste Runde: Üben ist ausgeschaltet, jede Aufgabe wird zufällig gewählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>next session: no fact needs practice within its operations and numbers, every problem is drawn at random</source>
        <translation>nächste Runde: keine Rechnung ihrer Rechenarten und Zahlen braucht Übung, jede Aufgabe wird zufällig gewählt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 problem</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 problems</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 fact that needs practice</source>
        <translation>1 Rechnung, die Übung braucht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 facts that need practice</source>
        <translation>%1 Rechnungen, die Übung brauchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>next session: %1 of %2 from %3: %4</source>
        <extracomment>%1 is how many of the session&apos;s problems practice takes (&quot;25&quot;, &quot;about 10&quot;), %2 the session&apos;s problems (&quot;50 problems&quot;), %3 the facts (&quot;14 facts that need practice&quot;), %4 the first of them (&quot;7 × 8, 6 × 7, …&quot;).</extracomment>
        <translation>nächste Runde: %1 von %2 aus %3: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice mixes the facts that need practice into each session: up to the share set of its 50 problems (a quarter is 12, half 25, all 50), the rest drawn at random as always. The facts missed most often in their last five askings come first, then those missed most recently, each up to three times; a fact that is getting there comes once, or twice when there is room; and one problem in ten goes to a known fact, the one asked longest ago, for review. Only facts that the session&apos;s operations and numbers can give are used, and no fact is put in two problems side by side. The session asks its problems in random order as always, so a session of fewer than 50 problems asks about its share of them.</source>
        <translation>Beim Üben kommen die Rechnungen, die Übung brauchen, in jede Runde: bis zum eingestellten Anteil ihrer 50 Aufgaben (ein Viertel sind 12, die Hälfte 25, alle 50), der Rest wie immer zufällig. Zuerst kommen die Rechnungen, die bei den letzten fünf Malen am häufigsten falsch waren, dann die zuletzt falschen, jede bis zu dreimal; eine Rechnung auf gutem Weg kommt einmal, oder zweimal, wenn Platz ist; und jede zehnte Aufgabe geht zur Wiederholung an eine sichere Rechnung, die am längsten nicht gestellt wurde. Es kommen nur Rechnungen vor, die die Rechenarten und Zahlen der Runde ergeben können, und keine Rechnung steht in zwei Aufgaben direkt hintereinander. Die Runde stellt ihre Aufgaben wie immer in zufälliger Reihenfolge, eine Runde mit weniger als 50 Aufgaben stellt also etwa ihren Anteil davon.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Child and practice</source>
        <translation>Kind und Üben</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Kept in the history of this account, which goes with it when it is copied:
%1</source>
        <translation>Gespeichert im Verlauf dieses Benutzerkontos, der beim Kopieren mitgeht:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No session has been recorded on this account yet: the history is made when you save, at
%1</source>
        <translation>Auf diesem Benutzerkonto wurde noch keine Runde aufgezeichnet: Der Verlauf wird beim Speichern angelegt, unter
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Child&apos;s &amp;name:</source>
        <translation>&amp;Name des Kindes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left empty, the account&apos;s name is taken: %1</source>
        <translation>Bleibt es leer, gilt der Name des Benutzerkontos: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off: every problem is drawn at random, as always</source>
        <translation>Aus&amp;geschaltet: jede Aufgabe zufällig, wie immer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mix in the facts that need practice:</source>
        <translation>Zu übende Rechnungen bei&amp;mischen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Share of the session</source>
        <translation>Anteil an der Runde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a quarter of the session (12 of 50 problems)</source>
        <translation>ein Viertel (12 von 50 Aufgaben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>half of the session (25 of 50 problems)</source>
        <translation>die Hälfte (25 von 50 Aufgaben)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>all of the session (50 of 50 problems)</source>
        <translation>alle (50 von 50 Aufgaben)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>From:</source>
        <translation>Aus:</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Tick at least one operation to practise.</source>
        <translation>Kreuzen Sie mindestens eine Rechenart zum Üben an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>next session: working out which facts need practice…</source>
        <translation>nächste Runde: Es wird ermittelt, welche Rechnungen Übung brauchen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the next session will hold cannot be worked out now: %1</source>
        <translation>Was die nächste Runde enthält, lässt sich jetzt nicht ermitteln: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Worked out from the history as the quiz reads it, with the numbers the quiz takes when there is no settings file it can use (%1 to %2, %3 problems a session), and as if the operations ticked here were ticked on the operation form: practice leaves out those the child does not tick there.</source>
        <extracomment>%1 and %2 are the smallest and the largest number, %3 the problems of a session.</extracomment>
        <translation>Ermittelt aus dem Verlauf, wie das Quiz ihn liest, mit den Zahlen, die das Quiz ohne brauchbare Einstellungsdatei nimmt (%1 bis %2, %3 Aufgaben je Runde), und als wären die hier angekreuzten Rechenarten im Rechenarten-Fenster angekreuzt: Was das Kind dort nicht ankreuzt, lässt das Üben weg.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Worked out from the history as the quiz reads it, with the numbers of the settings file (%1 to %2, %3 problems a session), and as if the operations ticked here were ticked on the operation form: practice leaves out those the child does not tick there.</source>
        <translation>Ermittelt aus dem Verlauf, wie das Quiz ihn liest, mit den Zahlen der Einstellungsdatei (%1 bis %2, %3 Aufgaben je Runde), und als wären die hier angekreuzten Rechenarten im Rechenarten-Fenster angekreuzt: Was das Kind dort nicht ankreuzt, lässt das Üben weg.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ClassTableModel</name>
    <message>
        <location filename="../src/progress/ClassTableModel.cpp" line="+17"/>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (one child)</source>
        <translation>%1 (ein Kind)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (%2 children)</source>
        <translation>%1 (%2 Kinder)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+81"/>
        <source>%1 in these days against %2 in the %3 days before</source>
        <translation>%1 in diesen Tagen gegenüber %2 in den %3 Tagen davor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The class together</source>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>+%1 points</source>
        <translation>+%1 Punkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions in these days that answered a question</source>
        <translation>Runden in diesen Tagen, in denen mindestens eine Aufgabe beantwortet wurde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sessions</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions answered in these days</source>
        <translation>In diesen Tagen beantwortete Aufgaben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The share of the questions answered right at the first pick</source>
        <translation>Der Anteil der Aufgaben, die beim ersten Versuch richtig beantwortet wurden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right at the first pick</source>
        <translation>Beim 1. Versuch richtig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Against the days of the same length just before, in percentage points</source>
        <translation>Gegenüber einem gleich langen Zeitraum direkt davor, in Prozentpunkten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Veränderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time practised</source>
        <translation>Übungszeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The facts that need practice most: missed most often, then most recently</source>
        <translation>Die Rechnungen, die am meisten Übung brauchen: die am häufigsten falschen, dann die zuletzt falschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Needs practice most</source>
        <translation>Braucht am meisten Übung</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ClassTableView</name>
    <message>
        <location filename="../src/progress/ClassTableView.cpp" line="+28"/>
        <source>The class: who needs help with what</source>
        <translation>Die Klasse: wer bei was Hilfe braucht</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Working out the class table… %1 %</source>
        <translation>Die Klassenübersicht wird berechnet… %1 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, against the %2 days before. Open a child&apos;s row to see that child&apos;s facts.</source>
        <translation>%1, verglichen mit den %2 Tagen davor. Öffnen Sie die Zeile eines Kindes, um seine Rechnungen zu sehen.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::FactGridModel</name>
    <message>
        <location filename="../src/progress/FactGridModel.cpp" line="+36"/>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>quotient %1</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first number %1</source>
        <translation>erste Zahl %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by %1</source>
        <translation>geteilt durch %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second number %1</source>
        <translation>zweite Zahl %1</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::FactsView</name>
    <message>
        <location filename="../src/progress/FactsView.cpp" line="+54"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division: the quotient down, the divisor across</source>
        <translation>Division: das Ergebnis in den Zeilen, der Teiler in den Spalten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 known, %2 getting there, %3 need practice, %4 not yet seen</source>
        <translation>%1 sicher, %2 auf gutem Weg, %3 brauchen Übung, %4 noch nicht gestellt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Facts of %1</source>
        <translation>Rechnungen: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>not asked</source>
        <translation>nicht gestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 right (%3)</source>
        <translation>%1 von %2 richtig (%3)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&lt;b&gt;Keeps going wrong&lt;/b&gt; (worst first)</source>
        <translation>&lt;b&gt;Geht immer wieder schief&lt;/b&gt; (die schwierigsten zuerst)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Facts that keep going wrong</source>
        <translation>Rechnungen, die immer wieder schiefgehen</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+61"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What the marks mean</source>
        <translation>Was die Zeichen bedeuten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Working out the facts… %1 %</source>
        <translation>Die Rechnungen werden ausgewertet… %1 %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Facts of %1, %2.</source>
        <translation>Rechnungen: %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out, as their questions cannot be read: %1</source>
        <translation>Weggelassen, weil ihre Aufgaben nicht gelesen werden können: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 more facts asked are not in this grid: beyond its numbers, or a division with a remainder</source>
        <translation>%1 weitere gestellte Rechnungen stehen nicht in dieser Tafel: außerhalb ihrer Zahlen oder eine Division mit Rest</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No facts were asked in these sessions.</source>
        <translation>In diesen Runden wurden keine Rechnungen gestellt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fact</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missed</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last four weeks</source>
        <translation>Letzte vier Wochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Davor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right at the first pick in the last four weeks</source>
        <translation>Beim ersten Versuch richtig in den letzten vier Wochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right at the first pick before the last four weeks</source>
        <translation>Beim ersten Versuch richtig vor den letzten vier Wochen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No fact was missed twice or more and is not known yet.</source>
        <translation>Keine Rechnung war zweimal oder öfter falsch und ist noch nicht sicher.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last four weeks end %1.</source>
        <translation>Die letzten vier Wochen enden am %1.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ProgressWindow</name>
    <message>
        <location filename="../src/progress/ProgressWindow.cpp" line="+119"/>
        <source>Reading files… %p%</source>
        <translation>Dateien werden gelesen… %p%</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sessions</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Questions of the chosen session</source>
        <translation>Aufgaben der gewählten Runde</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+500"/>
        <source>Choose a session above to see its questions.</source>
        <translation>Wählen Sie oben eine Runde, um ihre Aufgaben zu sehen.</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>Session</source>
        <translation>Runde</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name contains</source>
        <translation>Name enthält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions from</source>
        <translation>Runden vom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions to</source>
        <translation>Runden bis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All operations</source>
        <translation>Alle Rechenarten</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+598"/>
        <source>All children</source>
        <translation>Alle Kinder</translation>
    </message>
    <message>
        <location line="-597"/>
        <source>C&amp;hild:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Facts</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Which facts need practice</source>
        <translation>Welche Rechnungen Übung brauchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who needs help with what</source>
        <translation>Wer bei was Hilfe braucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether each operation is getting better</source>
        <translation>Ob jede Rechenart besser wird</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open class files…</source>
        <translation>Dateien öffnen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open class folder…</source>
        <translation>Ordner öffnen…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the school&apos;s classes…</source>
        <translation>Schulklassen öffnen…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print report…</source>
        <translation>Bericht drucken…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child and practice…</source>
        <translation>Kind und Üben…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The child&apos;s name and practice, kept in the history of this account</source>
        <translation>Name des Kindes und Üben, gespeichert im Verlauf dieses Benutzerkontos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>More actions</source>
        <extracomment>The name of the toolbar&apos;s second row (shown where toolbars are listed, as in its context menu).</extracomment>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Reading the files</source>
        <translation>Die Dateien werden gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop reading the files; nothing of them is added</source>
        <translation>Das Lesen der Dateien abbrechen; nichts davon wird hinzugefügt</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The files cannot be read now: %1</source>
        <translation>Die Dateien können jetzt nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: there is not enough memory to add it</source>
        <translation>%1: Es ist nicht genug Speicher frei, um sie hinzuzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history cannot be read:</source>
        <translation>Der Verlauf kann nicht gelesen werden:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>These files could not be added:</source>
        <translation>Diese Dateien konnten nicht hinzugefügt werden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some sessions could not be shown:</source>
        <translation>Einige Runden konnten nicht angezeigt werden:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not everything in the folder was read:</source>
        <translation>Nicht alles im Ordner wurde gelesen:</translation>
    </message>
    <message numerus="yes">
        <location line="+90"/>
        <source>%1 of %2 sessions from %n history</source>
        <translation>
            <numerusform>%1 von %2 Runden aus %n Verlauf</numerusform>
            <numerusform>%1 von %2 Runden aus %n Verläufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %2 sessions from %n histories</source>
        <translation>
            <numerusform>%1 von %2 Runden aus %n Verlauf</numerusform>
            <numerusform>%1 von %2 Runden aus %n Verläufen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reading the session&apos;s questions from the school&apos;s server…</source>
        <translation>Die Aufgaben der Runde werden vom Schulserver gelesen…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The questions of this session cannot be read: %1</source>
        <translation>Die Aufgaben dieser Runde können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session of %1 (%2): %3 questions, %4 not right at the first pick</source>
        <translation>Runde vom %1 (%2): Aufgaben: %3, davon beim ersten Versuch nicht richtig: %4</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>all %1 children together</source>
        <translation>alle %1 Kinder zusammen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sessions from %1 to %2</source>
        <translation>die Runden vom %1 bis %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the sessions from %1 on</source>
        <translation>die Runden ab %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sessions up to %1</source>
        <translation>die Runden bis %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every session</source>
        <translation>alle Runden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 only</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all operations</source>
        <translation>alle Rechenarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The CSV files could not be written into %1: %2.</source>
        <translation>Die CSV-Dateien konnten nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n sessions were exported:
%1
%2</source>
        <translation>
            <numerusform>%n Runde wurde exportiert:
%1
%2</numerusform>
            <numerusform>%n Runden wurden exportiert:
%1
%2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; names containing &quot;%2&quot;</source>
        <translation>%1; Namen mit „%2“</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1, so the report has been saved as a PDF file:
%2</source>
        <translation>%1, deshalb wurde der Bericht als PDF-Datei gespeichert:
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report could not be printed.
%1</source>
        <translation>Der Bericht konnte nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no history of this account to set the child&apos;s name and practice in: there is no home folder to keep it in. The files of a class are only read.</source>
        <translation>Es gibt keinen Verlauf dieses Benutzerkontos, in dem Name und Üben des Kindes gespeichert werden könnten: Es gibt keinen persönlichen Ordner dafür. Die Dateien einer Klasse werden nur gelesen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history of this account is still being read: try again in a moment.</source>
        <translation>Der Verlauf dieses Benutzerkontos wird noch gelesen: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the history did not answer within %1 s</source>
        <translation>der Verlauf hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The child&apos;s name and practice could not be saved: %1.</source>
        <translation>Name und Üben des Kindes konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::QuestionTableModel</name>
    <message>
        <location filename="../src/progress/QuestionTableModel.cpp" line="+40"/>
        <source>%1 %2 %3 after %4</source>
        <extracomment>A pick: its letter, its answer, a mark for right or wrong, and the time it took.</extracomment>
        <translation>%1 %2 %3 nach %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>passed</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no pick</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong first</source>
        <translation>zuerst falsch</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>#</source>
        <extracomment>The column of the questions&apos; numbers.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offered</source>
        <translation>Angeboten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picks</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next after</source>
        <translation>Weiter nach</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::SchoolClasses</name>
    <message>
        <location filename="../src/progress/SchoolClasses.cpp" line="+59"/>
        <source>The school&apos;s server %1 cannot be reached: there is no route to it, it is not running, or it did not answer in time.

Check that this computer is connected to the school&apos;s network, then try again. If it goes on, tell the school&apos;s administrator.</source>
        <translation>Der Schulserver %1 ist nicht erreichbar: Es gibt keinen Weg zu ihm, er läuft nicht, oder er hat nicht rechtzeitig geantwortet.

Prüfen Sie, ob dieser Computer mit dem Netz der Schule verbunden ist, und versuchen Sie es noch einmal. Bleibt es dabei, wenden Sie sich an die Administration der Schule.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open the school&apos;s classes</source>
        <translation>Klassen der Schule öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class to open:</source>
        <translation>Zu öffnende Klasse:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>of the school</source>
        <translation>der Schule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 sessions of class %3 on %4</source>
        <translation>%1 von %2 Runden der Klasse %3 auf %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Connecting to the school&apos;s server…</source>
        <translation>Verbindung zum Schulserver wird hergestellt…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connected to %1: no class given</source>
        <translation>Verbunden mit %1: keine Klasse zugewiesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your account has not been given any class to read on the school&apos;s server %1.

Ask the school&apos;s administrator to give your login the classes you teach.</source>
        <translation>Ihrem Benutzerkonto wurde auf dem Schulserver %1 keine Klasse zum Lesen zugewiesen.

Bitten Sie die Administration der Schule, Ihrer Anmeldung die Klassen zu geben, die Sie unterrichten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no session yet</source>
        <translation>noch keine Runde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 pupils, %3 sessions, the latest %4</source>
        <translation>%1: Schüler: %2, Runden: %3, zuletzt %4</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the class %1 from %2…</source>
        <translation>Die Klasse %1 wird von %2 gelesen…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected to %1, class %2</source>
        <translation>Verbunden mit %1, Klasse %2</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Not connected: the school&apos;s server cannot be reached</source>
        <translation>Nicht verbunden: Der Schulserver ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected: the school&apos;s server is not trusted</source>
        <translation>Nicht verbunden: Dem Schulserver wird nicht vertraut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected: the server did not accept this account&apos;s credential</source>
        <translation>Nicht verbunden: Der Server hat die Anmeldedaten dieses Kontos nicht angenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected, but without the right to read that class</source>
        <translation>Verbunden, aber ohne das Recht, diese Klasse zu lesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected: the school&apos;s server refused</source>
        <translation>Nicht verbunden: Der Schulserver hat abgelehnt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The school&apos;s server %1 could not be trusted: it offers no encrypted connection, or its certificate is not signed by the school&apos;s certificate authority or is not for that server&apos;s name. Nothing was read from it.

Tell the school&apos;s administrator: the server&apos;s certificate, or the certificate authority named in the school&apos;s setting, needs to be put right.</source>
        <translation>Dem Schulserver %1 konnte nicht vertraut werden: Er bietet keine verschlüsselte Verbindung, oder sein Zertifikat ist nicht von der Zertifizierungsstelle der Schule unterschrieben oder nicht für den Namen dieses Servers ausgestellt. Es wurde nichts von ihm gelesen.

Wenden Sie sich an die Administration der Schule: Das Zertifikat des Servers oder die in der Schuleinstellung genannte Zertifizierungsstelle muss berichtigt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The school&apos;s server %1 did not accept your account&apos;s credential, or your account has none.

Check the line for the server in the file .pgpass in your home folder (readable by you alone), your client certificate or your Kerberos ticket. The school&apos;s administrator can give your login a new password.</source>
        <translation>Der Schulserver %1 hat die Anmeldedaten Ihres Kontos nicht angenommen, oder Ihr Konto hat keine.

Prüfen Sie die Zeile für den Server in der Datei .pgpass in Ihrem persönlichen Ordner (nur für Sie lesbar), Ihr Client-Zertifikat oder Ihr Kerberos-Ticket. Die Administration der Schule kann Ihrer Anmeldung ein neues Passwort geben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account has no right to read the class %1 on the school&apos;s server %2.

Ask the school&apos;s administrator to give your login that class.</source>
        <translation>Ihr Konto hat kein Recht, die Klasse %1 auf dem Schulserver %2 zu lesen.

Bitten Sie die Administration der Schule, Ihrer Anmeldung diese Klasse zu geben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The school&apos;s server %1 refused: %2

Tell the school&apos;s administrator.</source>
        <translation>Der Schulserver %1 hat abgelehnt: %2

Wenden Sie sich an die Administration der Schule.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not connected: the school&apos;s setting cannot be used</source>
        <translation>Nicht verbunden: Die Schuleinstellung ist nicht verwendbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The school&apos;s setting %1 cannot be used: %2.

Tell the school&apos;s administrator.</source>
        <translation>Die Schuleinstellung %1 ist nicht verwendbar: %2.

Wenden Sie sich an die Administration der Schule.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::SessionTableModel</name>
    <message>
        <location filename="../src/progress/SessionTableModel.cpp" line="+46"/>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left early</source>
        <translation>vorzeitig beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 questions answered before the session ended; one still on the screen then is no answer, right or wrong, and counts in no percentage</source>
        <translation>%1 Aufgaben vor dem Ende der Runde beantwortet; eine, die dann noch auf dem Bildschirm stand, ist keine Antwort, weder richtig noch falsch, und zählt in keinem Prozentwert</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right first time</source>
        <translation>Gleich richtig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::TrendCharts</name>
    <message>
        <location filename="../src/progress/TrendCharts.cpp" line="+22"/>
        <source>by session</source>
        <translation>nach Runden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by day</source>
        <translation>nach Tagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by week</source>
        <translation>nach Wochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by month</source>
        <translation>nach Monaten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Points of the charts</source>
        <translation>Punkte der Diagramme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chosen from the days</source>
        <translation>Nach dem Zeitraum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Points:</source>
        <translation>&amp;Punkte:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right at the first pick over time</source>
        <translation>Beim ersten Versuch richtig im Lauf der Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds to the first pick over time</source>
        <translation>Sekunden bis zur ersten Antwort im Lauf der Zeit</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Working out the charts… %1 %</source>
        <translation>Die Diagramme werden berechnet… %1 %</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chosen from the days (%1)</source>
        <translation>Nach dem Zeitraum (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No questions were answered in these sessions.</source>
        <translation>In diesen Runden wurden keine Aufgaben beantwortet.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::TrendPlot</name>
    <message>
        <location filename="../src/progress/TrendPlot.cpp" line="+59"/>
        <source>the session of %1 %2</source>
        <translation>die Runde vom %1, %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the week of %1</source>
        <translation>die Woche ab %1</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>%1, %2: %3 right at the first pick of %4 questions answered (the line: %5)</source>
        <translation>%1, %2: %3 von %4 beantworteten Aufgaben beim ersten Versuch richtig (die Linie: %5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2: %3 s to the first pick, on average</source>
        <translation>%1, %2: im Schnitt %3 s bis zur ersten Antwort</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Right at the first pick</source>
        <translation>Beim 1. Versuch richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds to the first pick</source>
        <translation>Sekunden bis zur 1. Antwort</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No questions answered in these sessions</source>
        <translation>In diesen Runden keine Aufgaben beantwortet</translation>
    </message>
</context>
</TS>
