<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassFiles</name>
    <message>
        <location filename="../src/progress/logic/ClassFileReading.cpp" line="+68"/>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1; %2</source>
        <extracomment>One part of a list of reasons, then the next.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%n session was left out, as Quorbel does not write such sessions</source>
        <translation>
            <numerusform>%n partie a été écartée, car Quorbel n&apos;enregistre pas de telles parties</numerusform>
            <numerusform>%n parties ont été écartées, car Quorbel n&apos;enregistre pas de telles parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n sessions were left out, as Quorbel does not write such sessions</source>
        <translation>
            <numerusform>%n partie a été écartée, car Quorbel n&apos;enregistre pas de telles parties</numerusform>
            <numerusform>%n parties ont été écartées, car Quorbel n&apos;enregistre pas de telles parties</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, and was passed over</source>
        <translation>%1&#xa0;; la valeur a été ignorée</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the name of a sessions file holds &quot;sessions&quot;, and its questions file&apos;s &quot;questions&quot;</source>
        <translation>le nom d&apos;un fichier de parties contient «&#xa0;sessions&#xa0;», celui de son fichier de questions «&#xa0;questions&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its questions file cannot be read: %1</source>
        <translation>son fichier de questions ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>with its questions file it is %1, more than the %2 Quorbel reads of one export</source>
        <translation>avec son fichier de questions, il fait %1, plus que les %2 que Quorbel lit d&apos;un export</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>no Quorbel history and no CSV export of one was found in it</source>
        <translation>aucun historique de Quorbel ni aucun export CSV d&apos;historique n&apos;y a été trouvé</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>reading it needs more memory than there is</source>
        <translation>sa lecture demande plus de mémoire qu&apos;il n&apos;y en a</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/logic/ClassFolder.cpp" line="+96"/>
        <source>%n link was not followed (a class&apos;s files are taken where they lie)</source>
        <translation>
            <numerusform>%n lien n&apos;a pas été suivi (les fichiers d&apos;une classe sont pris là où ils se trouvent)</numerusform>
            <numerusform>%n liens n&apos;ont pas été suivis (les fichiers d&apos;une classe sont pris là où ils se trouvent)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n links were not followed (a class&apos;s files are taken where they lie)</source>
        <translation>
            <numerusform>%n lien n&apos;a pas été suivi (les fichiers d&apos;une classe sont pris là où ils se trouvent)</numerusform>
            <numerusform>%n liens n&apos;ont pas été suivis (les fichiers d&apos;une classe sont pris là où ils se trouvent)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n folder was not looked into, more than %1 folders down</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas été parcouru, à plus de %1 dossiers de profondeur</numerusform>
            <numerusform>%n dossiers n&apos;ont pas été parcourus, à plus de %1 dossiers de profondeur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n folders were not looked into, more than %1 folders down</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas été parcouru, à plus de %1 dossiers de profondeur</numerusform>
            <numerusform>%n dossiers n&apos;ont pas été parcourus, à plus de %1 dossiers de profondeur</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it holds more than %1 histories and exports; the first %2 by name are read</source>
        <translation>il contient plus de %1 historiques et exports&#xa0;; les %2 premiers dans l&apos;ordre des noms sont lus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it holds more than %1 files and folders; only the first were looked at</source>
        <translation>il contient plus de %1 fichiers et dossiers&#xa0;; seuls les premiers ont été examinés</translation>
    </message>
    <message>
        <location filename="../src/progress/logic/HistoryCsv.cpp" line="+54"/>
        <source>the sessions file cannot be read at line %1: %2</source>
        <translation>le fichier des parties ne peut pas être lu à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the questions file cannot be read at line %1: %2</source>
        <translation>le fichier des questions ne peut pas être lu à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has %1 columns</source>
        <translation>elle a %1 colonnes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is out of range</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not one of A to D</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est aucune des lettres A à D</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; is not an operation</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une opération</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&quot;%1&quot; is not an outcome</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une issue de partie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date et heure</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni yes ni no</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a pick</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une réponse choisie</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it does not begin with Quorbel&apos;s header row</source>
        <translation>il ne commence pas par la ligne d&apos;en-tête de Quorbel</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>it holds more than %1 sessions</source>
        <translation>il contient plus de %1 parties</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>session %1 comes twice</source>
        <translation>la partie %1 figure deux fois</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it holds more than %1 questions</source>
        <translation>il contient plus de %1 questions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>session %1 is not in the sessions file</source>
        <translation>la partie %1 ne figure pas dans le fichier des parties</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>session %1 has more than %2 questions</source>
        <translation>la partie %1 a plus de %2 questions</translation>
    </message>
    <message>
        <location filename="../src/progress/logic/Csv.cpp" line="+45"/>
        <source>a field is longer than %1 KiB</source>
        <translation>un champ dépasse %1 Kio</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a record has more than %1 fields</source>
        <translation>un enregistrement a plus de %1 champs</translation>
    </message>
</context>
<context>
    <name>FactState</name>
    <message>
        <location filename="../src/progress/FactStateLook.cpp" line="+31"/>
        <source>known</source>
        <translation>acquis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>needs practice</source>
        <translation>à travailler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>getting there</source>
        <translation>en bonne voie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not yet seen</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <location filename="../src/facts/FactState.cpp" line="+68"/>
        <source>not asked yet</source>
        <translation>pas encore posé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missed the last time it was asked, or in more than half of its last five askings (a wrong first pick, or NEXT QUESTION without a pick)</source>
        <translation>manqué la dernière fois, ou plus d&apos;une fois sur deux lors des cinq dernières (une première réponse fausse, ou QUESTION SUIVANTE sans réponse)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>asked, but neither known nor in need of practice</source>
        <translation>posé, mais ni acquis ni à travailler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>right at the first pick the last three times it was asked, each time within 15 seconds</source>
        <translation>juste du premier coup les trois dernières fois, chaque fois en 15 secondes au plus</translation>
    </message>
</context>
<context>
    <name>FactTexts</name>
    <message>
        <location filename="../src/progress/FactTexts.cpp" line="+23"/>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right, slowly</source>
        <translation>juste, lentement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>passed</source>
        <translation>passé</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> and </source>
        <extracomment>Between a session&apos;s operations: &quot;addition and subtraction and division&quot;.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>missed %1 of %2</source>
        <translation>manqué %1 fois sur %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not asked</source>
        <translation>pas posé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 right at the first pick (%3)</source>
        <translation>%1 sur %2 justes du premier coup (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not asked yet</source>
        <translation>pas encore posé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>asked: %1</source>
        <translation>posé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right at the first pick: %1</source>
        <translation>juste du premier coup&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>median time to the first pick: %1 s</source>
        <translation>temps médian jusqu&apos;à la première réponse&#xa0;: %1 s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>last askings, oldest first: %1</source>
        <translation>dernières fois, la plus ancienne d&apos;abord&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>last asked: %1</source>
        <translation>dernière fois posé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <location filename="../src/files/RegularFile.cpp" line="+17"/>
        <source>%1 is not a regular file (%2)</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then what is said of it: why it is not read, or what of it was left out.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HistoryColumns</name>
    <message>
        <location filename="../src/history/HistoryReader.cpp" line="+81"/>
        <source>operation</source>
        <translation>opération</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+487"/>
        <source>tag</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <location line="-486"/>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>smallest number</source>
        <translation>plus petit nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>largest number</source>
        <translation>plus grand nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number of problems</source>
        <translation>nombre de problèmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>operations</source>
        <translation>opérations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outcome</source>
        <translation>issue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number of questions</source>
        <translation>nombre de questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number right</source>
        <translation>nombre de bonnes réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>percentage</source>
        <translation>pourcentage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grade</source>
        <translation>note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time</source>
        <translation>durée</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sentence</source>
        <translation>énoncé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first operand</source>
        <translation>premier nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second operand</source>
        <translation>second nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right answer</source>
        <translation>bonne réponse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>answer offered</source>
        <translation>réponse proposée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>place of the right answer</source>
        <translation>place de la bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time to NEXT QUESTION</source>
        <translation>temps avant NEXT QUESTION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passing</source>
        <translation>passage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pick&apos;s place</source>
        <translation>place du choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s answer</source>
        <translation>réponse choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s rightness</source>
        <translation>justesse du choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s time</source>
        <translation>temps du choix</translation>
    </message>
    <message>
        <location line="+403"/>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>id</source>
        <translation>clé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>session</source>
        <translation>partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pick&apos;s session</source>
        <translation>partie du choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s question</source>
        <translation>question du choix</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location line="-576"/>
        <source>its %1 is not a whole number</source>
        <translation>la valeur «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its %1 is beyond 32 bits</source>
        <translation>la valeur «&#xa0;%1&#xa0;» dépasse 32&#xa0;bits</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 is neither yes nor no</source>
        <translation>la valeur «&#xa0;%1&#xa0;» n&apos;est ni oui ni non</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 is not a text</source>
        <translation>la valeur «&#xa0;%1&#xa0;» n&apos;est pas un texte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its operation is numbered %1</source>
        <translation>son opération porte le numéro %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its operations are not any of the four</source>
        <translation>ses opérations ne sont aucune des quatre</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its outcome is none that Quorbel records</source>
        <translation>son issue n&apos;est aucune de celles qu&apos;enregistre Quorbel</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>it is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a history file (not an SQLite database)</source>
        <translation>ce n&apos;est pas un fichier d&apos;historique (pas une base de données SQLite)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>reading it was cancelled</source>
        <translation>la lecture a été annulée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reading it took longer than %1 s, more than any history of Quorbel&apos;s needs</source>
        <translation>la lecture a pris plus de %1&#xa0;s, plus qu&apos;il n&apos;en faut pour tout historique de Quorbel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it holds a value larger than %1 KiB</source>
        <translation>le fichier contient une valeur de plus de %1&#xa0;Kio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading it needs more memory than there is</source>
        <translation>sa lecture demande plus de mémoire qu&apos;il n&apos;y en a</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>it was replaced while it was being opened</source>
        <translation>le fichier a été remplacé pendant son ouverture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the history has layout %1, this program reads layouts %2 to %3</source>
        <translation>l&apos;historique est au format %1, ce programme lit les formats %2 à %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>session %1: %2</source>
        <translation>partie %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it holds more than %1 sessions, more than Quorbel reads from one file</source>
        <translation>le fichier contient plus de %1 parties, plus que Quorbel n&apos;en lit d&apos;un seul fichier</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>it holds more questions than %1 sessions ask</source>
        <translation>le fichier contient plus de questions que %1 parties n&apos;en posent</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>it has more than %1 questions</source>
        <translation>elle a plus de %1 questions</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+60"/>
        <source>a question has more than %1 picks</source>
        <translation>une question a plus de %1 réponses choisies</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>the questions of this session are not as Quorbel writes them: %1</source>
        <translation>les questions de cette partie ne sont pas telles que Quorbel les enregistre&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds more than %1 sessions</source>
        <translation>le fichier contient plus de %1 parties</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>its questions are not as Quorbel writes them: %1</source>
        <translation>ses questions ne sont pas telles que Quorbel les enregistre&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the child&apos;s name is not a text</source>
        <translation>le nom de l&apos;enfant n&apos;est pas un texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the practice setting is not a text</source>
        <translation>le réglage de l&apos;entraînement n&apos;est pas un texte</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <location filename="../src/progress/FactTexts.cpp" line="-81"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+58"/>
        <source>addition</source>
        <translation>addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+2"/>
        <source>subtraction</source>
        <translation>soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+2"/>
        <source>multiplication</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+4"/>
        <source>division</source>
        <translation>division</translation>
    </message>
</context>
<context>
    <name>OwnProfile</name>
    <message>
        <location filename="../src/progress/logic/OwnProfile.cpp" line="+48"/>
        <source>another program is writing the history: try again in a moment</source>
        <translation>un autre programme est en train d&apos;écrire dans l&apos;historique&#xa0;: réessayez dans un instant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk that holds the history is full</source>
        <translation>le disque qui contient l&apos;historique est plein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history cannot be written (%1)</source>
        <translation>l&apos;historique ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>there is no home folder to keep the history in</source>
        <translation>il n&apos;y a pas de dossier personnel où conserver l&apos;historique</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/DocumentPrinter.cpp" line="+56"/>
        <source>The print system has not yet answered an earlier print</source>
        <extracomment>Why a document was not printed, followed by &quot;, so the certificate has been saved as a PDF file&quot;.</extracomment>
        <translation>Le système d&apos;impression n&apos;a pas encore répondu à une impression précédente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No printer is set up</source>
        <translation>Aucune imprimante n&apos;est configurée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer %1 does not accept jobs</source>
        <extracomment>%1 is the printer&apos;s name; %2 the reason the print system gives, in its own words.</extracomment>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 does not accept jobs (%2)</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The print system did not answer within %1</source>
        <extracomment>%1 is how long it was waited for: &quot;10 seconds&quot;.</extracomment>
        <translation>Le système d&apos;impression n&apos;a pas répondu en %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 did not answer within %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 how long it was waited for: &quot;10 seconds&quot;.</extracomment>
        <translation>L&apos;imprimante %1 n&apos;a pas répondu en %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print system could not be used (%1)</source>
        <extracomment>%1 is the print system&apos;s reason, in its own words.</extracomment>
        <translation>Le système d&apos;impression n&apos;a pas pu être utilisé (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer %1 could not print it (%2)</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s reason, in its own words.</extracomment>
        <translation>L&apos;imprimante %1 n&apos;a pas pu l&apos;imprimer (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an unexpected failure</source>
        <extracomment>Why a document could not be saved as a PDF file, after &quot;and it could not be saved as a PDF file:&quot;.</extracomment>
        <translation>une erreur inattendue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page could not be drawn</source>
        <extracomment>Why a document could not be saved as a PDF file, after &quot;and it could not be saved as a PDF file:&quot;.</extracomment>
        <translation>la page n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1, and it could not be saved as a PDF file: %2.</source>
        <extracomment>%1 says why the document was not printed, %2 why it could not be saved either.</extracomment>
        <translation>%1, et le document n&apos;a pas pu être enregistré non plus dans un fichier PDF&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds other than 1, such as 10.</extracomment>
        <translation>%1 secondes</translation>
    </message>
</context>
<context>
    <name>ProgressDialogs</name>
    <message>
        <location filename="../src/progress/QtProgressDialogs.cpp" line="+41"/>
        <source>Open history files</source>
        <translation>Ouvrir des fichiers d&apos;historique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorbel histories (history.sqlite* *.sqlite *sessions*.csv);;Quorbel history files (*.sqlite*);;Quorbel CSV exports (*sessions*.csv);;All files (*)</source>
        <extracomment>The file kinds the dialog offers, parted by &quot;;;&quot;: each one&apos;s name, then its file name patterns in brackets, which stay as they are.</extracomment>
        <translation>Historiques Quorbel (history.sqlite* *.sqlite *sessions*.csv);;Fichiers d&apos;historique Quorbel (*.sqlite*);;Exports CSV de Quorbel (*sessions*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a class&apos;s folder</source>
        <translation>Ouvrir le dossier d&apos;une classe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export CSV files into</source>
        <translation>Exporter les fichiers CSV dans</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/progress/ProgressReport.cpp" line="+43"/>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>quittée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unfinished</source>
        <translation>inachevée</translation>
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
        <translation>Aucune question n&apos;a reçu de réponse dans ces parties.</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>By operation</source>
        <translation>Par opération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions answered</source>
        <translation>Questions répondues</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <source>Right at the first pick</source>
        <translation>Justes du premier coup</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Time to the first pick</source>
        <translation>Temps jusqu&apos;à la première réponse</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Getting better?</source>
        <translation>Des progrès&#xa0;?</translation>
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
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Facts that need practice, worst first</source>
        <translation>Calculs à travailler, les pires d&apos;abord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: every fact asked is known or getting there.</source>
        <translation>Aucun&#xa0;: chaque calcul posé est acquis ou en bonne voie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No session answered a question from %1 to %2.</source>
        <translation>Du %1 au %2, aucune question n&apos;a reçu de réponse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nothing to compare with in the %1 days before</source>
        <translation>rien à comparer dans les %1 jours précédents</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>+%1 points against the %2 days before</source>
        <translation>+%1 points par rapport aux %2 jours précédents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points against the %2 days before</source>
        <translation>%1 points par rapport aux %2 jours précédents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From %1 to %2: %3 sessions, %4 questions answered, %5 right at the first pick (%6), %7 practised.</source>
        <translation>Du %1 au %2&#xa0;: parties&#xa0;: %3, questions répondues&#xa0;: %4, justes du premier coup&#xa0;: %5 (%6), temps d&apos;entraînement&#xa0;: %7.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+99"/>
        <source>The class together</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sessions</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+21"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Change (points)</source>
        <translation>Évolution (points)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time practised</source>
        <translation>Temps d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Needs practice most</source>
        <translation>À travailler en priorité</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right first time</source>
        <translation>Justes du 1er coup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Quorbel progress report</source>
        <translation>Bilan de progrès Quorbel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Made with the filter: %1.</source>
        <translation>Établi avec le filtre&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %1. %2.</source>
        <translation>Imprimé le %1. %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out, as their questions cannot be read: %1</source>
        <translation>Laissées de côté, car leurs questions ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The facts could not be worked out.</source>
        <translation>Les calculs n&apos;ont pas pu être analysés.</translation>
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
        <translation>les premiers choix de ses questions contiennent des valeurs que Quorbel n&apos;écrit pas</translation>
    </message>
    <message>
        <location filename="../src/history/RecordChecks.cpp" line="-40"/>
        <source>it has a result although it did not reach its results</source>
        <translation>elle a un résultat alors qu&apos;elle n&apos;est pas allée jusqu&apos;aux résultats</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its result counts %1 questions</source>
        <translation>son résultat compte %1 questions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its result has %1 of %2 questions right</source>
        <translation>son résultat compte %1 questions justes sur %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its percentage %1 is not that of %2 of %3 questions right</source>
        <translation>son pourcentage %1 n&apos;est pas celui de %2 questions justes sur %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its grade %1 is none of A, B, C, D and F</source>
        <translation>sa note %1 n&apos;est ni A, ni B, ni C, ni D, ni F</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its time %1 ms is no session&apos;s</source>
        <translation>sa durée de %1&#xa0;ms n&apos;est celle d&apos;aucune partie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>it has %1 questions</source>
        <translation>elle a %1 questions</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>its tag %1 is not one Quorbel gives a session</source>
        <translation>son identifiant %1 n&apos;est pas de ceux que Quorbel donne à une partie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its start or end is not a time between 1970 and 2100</source>
        <translation>son début ou sa fin n&apos;est pas une date entre 1970 et 2100</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its numbers %1 to %2 are beyond what Quorbel asks</source>
        <translation>ses nombres de %1 à %2 dépassent ce que Quorbel demande</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name is not a text of at most %1 characters</source>
        <translation>son nom n&apos;est pas un texte d&apos;au plus %1 caractères</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a question is numbered %1</source>
        <translation>une question porte le numéro %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 is not a text of 1 to %2 characters</source>
        <translation>la question %1 n&apos;est pas un texte de 1 à %2 caractères</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has no operation or no place for its answer</source>
        <translation>la question %1 n&apos;a pas d&apos;opération ou pas de place pour sa réponse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 does not offer its right answer where it says it is</source>
        <translation>la question %1 ne propose pas sa bonne réponse là où elle dit qu&apos;elle est</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 has %2 picks</source>
        <translation>la question %1 a %2 réponses choisies</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>question %1 has a pick that is not one of its answers, or not in its time</source>
        <translation>la question %1 a un choix qui n&apos;est pas l&apos;une de ses réponses, ou pas dans son temps</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 was moved on from in a way Quorbel does not record</source>
        <translation>la question %1 a été quittée d&apos;une façon que Quorbel n&apos;enregistre pas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a notice is not a text of 1 to %1 characters</source>
        <translation>un avis n&apos;est pas un texte de 1 à %1 caractères</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the child&apos;s name %1 is not a line of 1 to %2 characters without spaces around it</source>
        <translation>le nom de l&apos;enfant %1 n&apos;est pas une ligne de 1 à %2 caractères sans espace autour</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the practice setting %1 is not a line of 1 to %2 characters</source>
        <translation>le réglage de l&apos;entraînement %1 n&apos;est pas une ligne de 1 à %2 caractères</translation>
    </message>
</context>
<context>
    <name>SessionTableModel</name>
    <message>
        <location filename="../src/progress/ProgressLanguage.cpp" line="-17"/>
        <source>%1%</source>
        <extracomment>A session&apos;s percentage right at the first pick, two decimals: &quot;66.67%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TrendReading</name>
    <message>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+7"/>
        <source>no</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twelve</source>
        <translation>douze</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>over the last %1 session</source>
        <translation>
            <numerusform>sur %1 partie</numerusform>
            <numerusform>sur les %1 dernières parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 sessions</source>
        <translation>
            <numerusform>sur %1 partie</numerusform>
            <numerusform>sur les %1 dernières parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 session</source>
        <translation>
            <numerusform>sur %1 partie</numerusform>
            <numerusform>sur %1 parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 sessions</source>
        <translation>
            <numerusform>sur %1 partie</numerusform>
            <numerusform>sur %1 parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>over the last %1 day</source>
        <translation>
            <numerusform>sur %1 jour</numerusform>
            <numerusform>sur les %1 derniers jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 days</source>
        <translation>
            <numerusform>sur %1 jour</numerusform>
            <numerusform>sur les %1 derniers jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 day</source>
        <translation>
            <numerusform>sur %1 jour</numerusform>
            <numerusform>sur %1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 days</source>
        <translation>
            <numerusform>sur %1 jour</numerusform>
            <numerusform>sur %1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>over the last %1 week</source>
        <translation>
            <numerusform>sur %1 semaine</numerusform>
            <numerusform>sur les %1 dernières semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 weeks</source>
        <translation>
            <numerusform>sur %1 semaine</numerusform>
            <numerusform>sur les %1 dernières semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 week</source>
        <translation>
            <numerusform>sur %1 semaine</numerusform>
            <numerusform>sur %1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 weeks</source>
        <translation>
            <numerusform>sur %1 semaine</numerusform>
            <numerusform>sur %1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>over the last %1 month</source>
        <translation>
            <numerusform>sur %1 mois</numerusform>
            <numerusform>sur les %1 derniers mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 months</source>
        <translation>
            <numerusform>sur %1 mois</numerusform>
            <numerusform>sur les %1 derniers mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 month</source>
        <translation>
            <numerusform>sur %1 mois</numerusform>
            <numerusform>sur %1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 months</source>
        <translation>
            <numerusform>sur %1 mois</numerusform>
            <numerusform>sur %1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>over the last %1 years</source>
        <translation>
            <numerusform>sur la dernière année (%1)</numerusform>
            <numerusform>sur les %1 dernières années</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 years</source>
        <translation>
            <numerusform>sur %1 an</numerusform>
            <numerusform>sur %1 ans</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 → %3 right at the first pick %4, getting better</source>
        <translation>%1&#xa0;: %2 → %3 de réussite du premier coup %4, en progrès</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 → %3 right at the first pick %4, getting worse</source>
        <translation>%1&#xa0;: %2 → %3 de réussite du premier coup %4, en recul</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 → %3 right at the first pick %4, about the same</source>
        <translation>%1&#xa0;: %2 → %3 de réussite du premier coup %4, à peu près stable</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1: too little to tell yet (%n question answered)</source>
        <translation>
            <numerusform>%1&#xa0;: trop peu pour le dire encore (%n question répondue)</numerusform>
            <numerusform>%1&#xa0;: trop peu pour le dire encore (%n questions répondues)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: too little to tell yet (%n questions answered)</source>
        <translation>
            <numerusform>%1&#xa0;: trop peu pour le dire encore (%n question répondue)</numerusform>
            <numerusform>%1&#xa0;: trop peu pour le dire encore (%n questions répondues)</numerusform>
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
        <translation>&amp;Soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M&amp;ultiplication</source>
        <translation>M&amp;ultiplication</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Division</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>next session: practice is off, every problem is drawn at random</source>
        <translation>prochaine partie&#xa0;: l&apos;entraînement est désactivé, chaque problème est tiré au hasard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>next session: no fact needs practice within its operations and numbers, every problem is drawn at random</source>
        <translation>prochaine partie&#xa0;: aucun calcul de ses opérations et de ses nombres n&apos;est à travailler, chaque problème est tiré au hasard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 problem</source>
        <translation>1 problème</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 problems</source>
        <translation>%1 problèmes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 fact that needs practice</source>
        <translation>1 calcul à travailler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 facts that need practice</source>
        <translation>%1 calculs à travailler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>next session: %1 of %2 from %3: %4</source>
        <extracomment>%1 is how many of the session&apos;s problems practice takes (&quot;25&quot;, &quot;about 10&quot;), %2 the session&apos;s problems (&quot;50 problems&quot;), %3 the facts (&quot;14 facts that need practice&quot;), %4 the first of them (&quot;7 × 8, 6 × 7, …&quot;).</extracomment>
        <translation>prochaine partie&#xa0;: %1 sur %2 tirés de %3&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice mixes the facts that need practice into each session: up to the share set of its 50 problems (a quarter is 12, half 25, all 50), the rest drawn at random as always. The facts missed most often in their last five askings come first, then those missed most recently, each up to three times; a fact that is getting there comes once, or twice when there is room; and one problem in ten goes to a known fact, the one asked longest ago, for review. Only facts that the session&apos;s operations and numbers can give are used, and no fact is put in two problems side by side. The session asks its problems in random order as always, so a session of fewer than 50 problems asks about its share of them.</source>
        <translation>L&apos;entraînement glisse dans chaque partie les calculs à travailler&#xa0;: jusqu&apos;à la part réglée de ses 50 problèmes (un quart fait 12, la moitié 25, tous 50), le reste tiré au hasard comme toujours. Les calculs les plus souvent manqués lors de leurs cinq dernières fois viennent d&apos;abord, puis ceux manqués le plus récemment, chacun jusqu&apos;à trois fois&#xa0;; un calcul en bonne voie vient une fois, ou deux s&apos;il y a de la place&#xa0;; et un problème sur dix va à un calcul acquis, celui posé il y a le plus longtemps, pour le réviser. Seuls les calculs que les opérations et les nombres de la partie peuvent donner sont utilisés, et aucun calcul n&apos;est mis dans deux problèmes qui se suivent. La partie pose ses problèmes dans un ordre aléatoire comme toujours&#xa0;; une partie de moins de 50 problèmes pose donc à peu près sa part de ces calculs.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Child and practice</source>
        <translation>Enfant et entraînement</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Kept in the history of this account, which goes with it when it is copied:
%1</source>
        <translation>Conservé dans l&apos;historique de ce compte, qui le suit quand il est copié&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No session has been recorded on this account yet: the history is made when you save, at
%1</source>
        <translation>Aucune partie n&apos;a encore été enregistrée sur ce compte&#xa0;: l&apos;historique est créé à l&apos;enregistrement, ici&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Child&apos;s &amp;name:</source>
        <translation>&amp;Nom de l&apos;enfant&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left empty, the account&apos;s name is taken: %1</source>
        <translation>Laissé vide, le nom du compte est repris&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off: every problem is drawn at random, as always</source>
        <translation>Désac&amp;tivé&#xa0;: chaque problème est tiré au hasard, comme toujours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mix in the facts that need practice:</source>
        <translation>&amp;Mêler les calculs à travailler&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Share of the session</source>
        <translation>Part de la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a quarter of the session (12 of 50 problems)</source>
        <translation>un quart de la partie (12 problèmes sur 50)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>half of the session (25 of 50 problems)</source>
        <translation>la moitié de la partie (25 problèmes sur 50)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>all of the session (50 of 50 problems)</source>
        <translation>toute la partie (50 problèmes sur 50)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>From:</source>
        <translation>Parmi&#xa0;:</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Tick at least one operation to practise.</source>
        <translation>Cochez au moins une opération à travailler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>next session: working out which facts need practice…</source>
        <translation>prochaine partie&#xa0;: recherche des calculs à travailler…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the next session will hold cannot be worked out now: %1</source>
        <translation>Le contenu de la prochaine partie ne peut pas être établi maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Worked out from the history as the quiz reads it, with the numbers the quiz takes when there is no settings file it can use (%1 to %2, %3 problems a session), and as if the operations ticked here were ticked on the operation form: practice leaves out those the child does not tick there.</source>
        <extracomment>%1 and %2 are the smallest and the largest number, %3 the problems of a session.</extracomment>
        <translation>Établi à partir de l&apos;historique tel que le quiz le lit, avec les nombres que le quiz prend faute de fichier de réglages utilisable (%1 à %2, %3 problèmes par partie), et comme si les opérations cochées ici l&apos;étaient dans la fenêtre des opérations&#xa0;: l&apos;entraînement laisse de côté celles que l&apos;enfant n&apos;y coche pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Worked out from the history as the quiz reads it, with the numbers of the settings file (%1 to %2, %3 problems a session), and as if the operations ticked here were ticked on the operation form: practice leaves out those the child does not tick there.</source>
        <translation>Établi à partir de l&apos;historique tel que le quiz le lit, avec les nombres du fichier de réglages (%1 à %2, %3 problèmes par partie), et comme si les opérations cochées ici l&apos;étaient dans la fenêtre des opérations&#xa0;: l&apos;entraînement laisse de côté celles que l&apos;enfant n&apos;y coche pas.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ClassTableModel</name>
    <message>
        <location filename="../src/progress/ClassTableModel.cpp" line="+17"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (one child)</source>
        <translation>%1 (un enfant)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (%2 children)</source>
        <translation>%1 (%2 enfants)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+81"/>
        <source>%1 in these days against %2 in the %3 days before</source>
        <translation>%1 pendant ces jours contre %2 pendant les %3 jours précédents</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The class together</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>same</source>
        <translation>stable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>+%1 points</source>
        <translation>+%1 points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions in these days that answered a question</source>
        <translation>Parties de ces jours où au moins une question a reçu une réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sessions</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions answered in these days</source>
        <translation>Questions répondues pendant ces jours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The share of the questions answered right at the first pick</source>
        <translation>La part des questions réussies du premier coup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right at the first pick</source>
        <translation>Juste du 1er coup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Against the days of the same length just before, in percentage points</source>
        <translation>Par rapport à la période de même durée juste avant, en points de pourcentage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time practised</source>
        <translation>Temps d&apos;entraînement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The facts that need practice most: missed most often, then most recently</source>
        <translation>Les calculs à travailler en priorité&#xa0;: les plus souvent manqués, puis les plus récents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Needs practice most</source>
        <translation>À travailler en priorité</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ClassTableView</name>
    <message>
        <location filename="../src/progress/ClassTableView.cpp" line="+28"/>
        <source>The class: who needs help with what</source>
        <translation>La classe&#xa0;: qui a besoin d&apos;aide, et pour quoi</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Working out the class table… %1 %</source>
        <translation>Calcul du tableau de la classe… %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, against the %2 days before. Open a child&apos;s row to see that child&apos;s facts.</source>
        <translation>%1, par rapport aux %2 jours précédents. Ouvrez la ligne d&apos;un enfant pour voir ses calculs.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::FactGridModel</name>
    <message>
        <location filename="../src/progress/FactGridModel.cpp" line="+36"/>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>quotient %1</source>
        <translation>quotient %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first number %1</source>
        <translation>premier nombre %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by %1</source>
        <translation>divisé par %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second number %1</source>
        <translation>second nombre %1</translation>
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
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division: the quotient down, the divisor across</source>
        <translation>Division&#xa0;: le quotient en lignes, le diviseur en colonnes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 known, %2 getting there, %3 need practice, %4 not yet seen</source>
        <translation>%1 acquis, %2 en bonne voie, %3 à travailler, %4 pas encore vus</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Facts of %1</source>
        <translation>Calculs&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>not asked</source>
        <translation>pas posé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 right (%3)</source>
        <translation>%1 sur %2 justes (%3)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&lt;b&gt;Keeps going wrong&lt;/b&gt; (worst first)</source>
        <translation>&lt;b&gt;Toujours manqués&lt;/b&gt; (les pires d&apos;abord)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Facts that keep going wrong</source>
        <translation>Calculs toujours manqués</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+61"/>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What the marks mean</source>
        <translation>Ce que signifient les signes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Working out the facts… %1 %</source>
        <translation>Analyse des calculs… %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Facts of %1, %2.</source>
        <translation>Calculs&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out, as their questions cannot be read: %1</source>
        <translation>Laissées de côté, car leurs questions ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 more facts asked are not in this grid: beyond its numbers, or a division with a remainder</source>
        <translation>%1 autres calculs posés ne figurent pas dans cette grille&#xa0;: hors de ses nombres, ou une division avec reste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No facts were asked in these sessions.</source>
        <translation>Aucun calcul n&apos;a été posé dans ces parties.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fact</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missed</source>
        <translation>Manqué</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last four weeks</source>
        <translation>Quatre dernières semaines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right at the first pick in the last four weeks</source>
        <translation>Juste du premier coup ces quatre dernières semaines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right at the first pick before the last four weeks</source>
        <translation>Juste du premier coup avant les quatre dernières semaines</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No fact was missed twice or more and is not known yet.</source>
        <translation>Aucun calcul n&apos;a été manqué deux fois ou plus sans être encore acquis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last four weeks end %1.</source>
        <translation>Les quatre dernières semaines se terminent le %1.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ProgressWindow</name>
    <message>
        <location filename="../src/progress/ProgressWindow.cpp" line="+119"/>
        <source>Reading files… %p%</source>
        <translation>Lecture des fichiers… %p%</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sessions</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Questions of the chosen session</source>
        <translation>Questions de la partie choisie</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+500"/>
        <source>Choose a session above to see its questions.</source>
        <translation>Choisissez une partie ci-dessus pour voir ses questions.</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>Session</source>
        <translation>Partie</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name contains</source>
        <translation>Le nom contient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions from</source>
        <translation>Parties du</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions to</source>
        <translation>Parties jusqu&apos;au</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All operations</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+598"/>
        <source>All children</source>
        <translation>Tous les enfants</translation>
    </message>
    <message>
        <location line="-597"/>
        <source>C&amp;hild:</source>
        <translation>&amp;Enfant&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Facts</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Which facts need practice</source>
        <translation>Quels calculs sont à travailler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who needs help with what</source>
        <translation>Qui a besoin d&apos;aide, et pour quoi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether each operation is getting better</source>
        <translation>Si chaque opération progresse</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open class files…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open class folder…</source>
        <translation>Ouvrir un dossier…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the school&apos;s classes…</source>
        <translation>Classes de l&apos;école…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print report…</source>
        <translation>Imprimer le bilan…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child and practice…</source>
        <translation>Profil de l&apos;enfant…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The child&apos;s name and practice, kept in the history of this account</source>
        <translation>Le nom de l&apos;enfant et l&apos;entraînement, conservés dans l&apos;historique de ce compte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>More actions</source>
        <extracomment>The name of the toolbar&apos;s second row (shown where toolbars are listed, as in its context menu).</extracomment>
        <translation>Autres actions</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Reading the files</source>
        <translation>Lecture des fichiers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop reading the files; nothing of them is added</source>
        <translation>Arrêter la lecture des fichiers&#xa0;; rien n&apos;en est ajouté</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The files cannot be read now: %1</source>
        <translation>Les fichiers ne peuvent pas être lus maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: there is not enough memory to add it</source>
        <translation>%1&#xa0;: la mémoire ne suffit pas pour l&apos;ajouter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history cannot be read:</source>
        <translation>L&apos;historique ne peut pas être lu&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>These files could not be added:</source>
        <translation>Ces fichiers n&apos;ont pas pu être ajoutés&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some sessions could not be shown:</source>
        <translation>Certaines parties n&apos;ont pas pu être affichées&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not everything in the folder was read:</source>
        <translation>Tout le contenu du dossier n&apos;a pas été lu&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+90"/>
        <source>%1 of %2 sessions from %n history</source>
        <translation>
            <numerusform>%1 parties sur %2, de %n historique</numerusform>
            <numerusform>%1 parties sur %2, de %n historiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %2 sessions from %n histories</source>
        <translation>
            <numerusform>%1 parties sur %2, de %n historique</numerusform>
            <numerusform>%1 parties sur %2, de %n historiques</numerusform>
        </translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reading the session&apos;s questions from the school&apos;s server…</source>
        <translation>Lecture des questions de la partie sur le serveur de l&apos;école…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The questions of this session cannot be read: %1</source>
        <translation>Les questions de cette partie ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session of %1 (%2): %3 questions, %4 not right at the first pick</source>
        <translation>Partie du %1 (%2)&#xa0;: questions&#xa0;: %3, dont pas justes du premier coup&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>all %1 children together</source>
        <translation>les %1 enfants ensemble</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sessions from %1 to %2</source>
        <translation>les parties du %1 au %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the sessions from %1 on</source>
        <translation>les parties à partir du %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sessions up to %1</source>
        <translation>les parties jusqu&apos;au %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every session</source>
        <translation>toutes les parties</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 only</source>
        <translation>%1 seulement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all operations</source>
        <translation>toutes les opérations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The CSV files could not be written into %1: %2.</source>
        <translation>Les fichiers CSV n&apos;ont pas pu être écrits dans %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n sessions were exported:
%1
%2</source>
        <translation>
            <numerusform>%n partie a été exportée&#xa0;:
%1
%2</numerusform>
            <numerusform>%n parties ont été exportées&#xa0;:
%1
%2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; names containing &quot;%2&quot;</source>
        <translation>%1&#xa0;; noms contenant «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1, so the report has been saved as a PDF file:
%2</source>
        <translation>%1&#xa0;: le bilan a donc été enregistré en fichier PDF&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report could not be printed.
%1</source>
        <translation>Le bilan n&apos;a pas pu être imprimé.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no history of this account to set the child&apos;s name and practice in: there is no home folder to keep it in. The files of a class are only read.</source>
        <translation>Ce compte n&apos;a pas d&apos;historique où régler le nom de l&apos;enfant et l&apos;entraînement&#xa0;: il n&apos;y a pas de dossier personnel pour le conserver. Les fichiers d&apos;une classe sont seulement lus.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history of this account is still being read: try again in a moment.</source>
        <translation>L&apos;historique de ce compte est encore en cours de lecture&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the history did not answer within %1 s</source>
        <translation>l&apos;historique n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The child&apos;s name and practice could not be saved: %1.</source>
        <translation>Le nom de l&apos;enfant et l&apos;entraînement n&apos;ont pas pu être enregistrés&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::QuestionTableModel</name>
    <message>
        <location filename="../src/progress/QuestionTableModel.cpp" line="+40"/>
        <source>%1 %2 %3 after %4</source>
        <extracomment>A pick: its letter, its answer, a mark for right or wrong, and the time it took.</extracomment>
        <translation>%1 %2 %3 après %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>passed</source>
        <translation>passée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no pick</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong first</source>
        <translation>fausse d&apos;abord</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>#</source>
        <extracomment>The column of the questions&apos; numbers.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offered</source>
        <translation>Proposées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picks</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next after</source>
        <translation>Suivante après</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::SchoolClasses</name>
    <message>
        <location filename="../src/progress/SchoolClasses.cpp" line="+59"/>
        <source>The school&apos;s server %1 cannot be reached: there is no route to it, it is not running, or it did not answer in time.

Check that this computer is connected to the school&apos;s network, then try again. If it goes on, tell the school&apos;s administrator.</source>
        <translation>Le serveur de l&apos;école %1 est injoignable&#xa0;: aucune route n&apos;y mène, il ne fonctionne pas, ou il n&apos;a pas répondu à temps.

Vérifiez que cet ordinateur est relié au réseau de l&apos;école, puis réessayez. Si cela continue, prévenez l&apos;administrateur de l&apos;école.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open the school&apos;s classes</source>
        <translation>Ouvrir les classes de l&apos;école</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class to open:</source>
        <translation>Classe à ouvrir&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>of the school</source>
        <translation>de l&apos;école</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 sessions of class %3 on %4</source>
        <translation>%1 parties sur %2 de la classe %3 sur %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Connecting to the school&apos;s server…</source>
        <translation>Connexion au serveur de l&apos;école…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connected to %1: no class given</source>
        <translation>Connecté à %1&#xa0;: aucune classe attribuée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your account has not been given any class to read on the school&apos;s server %1.

Ask the school&apos;s administrator to give your login the classes you teach.</source>
        <translation>Aucune classe à lire ne vous a été attribuée sur le serveur de l&apos;école %1.

Demandez à l&apos;administrateur de l&apos;école de donner à votre identifiant les classes où vous enseignez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no session yet</source>
        <translation>pas encore de partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 pupils, %3 sessions, the latest %4</source>
        <translation>%1&#xa0;: élèves&#xa0;: %2, parties&#xa0;: %3, la dernière %4</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the class %1 from %2…</source>
        <translation>Lecture de la classe %1 sur %2…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected to %1, class %2</source>
        <translation>Connecté à %1, classe %2</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Not connected: the school&apos;s server cannot be reached</source>
        <translation>Non connecté&#xa0;: le serveur de l&apos;école est injoignable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected: the school&apos;s server is not trusted</source>
        <translation>Non connecté&#xa0;: le serveur de l&apos;école n&apos;est pas de confiance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected: the server did not accept this account&apos;s credential</source>
        <translation>Non connecté&#xa0;: le serveur n&apos;a pas accepté l&apos;identification de ce compte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected, but without the right to read that class</source>
        <translation>Connecté, mais sans le droit de lire cette classe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected: the school&apos;s server refused</source>
        <translation>Non connecté&#xa0;: le serveur de l&apos;école a refusé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The school&apos;s server %1 could not be trusted: it offers no encrypted connection, or its certificate is not signed by the school&apos;s certificate authority or is not for that server&apos;s name. Nothing was read from it.

Tell the school&apos;s administrator: the server&apos;s certificate, or the certificate authority named in the school&apos;s setting, needs to be put right.</source>
        <translation>Le serveur de l&apos;école %1 n&apos;a pas pu être jugé de confiance&#xa0;: il n&apos;offre pas de connexion chiffrée, ou son certificat n&apos;est pas signé par l&apos;autorité de certification de l&apos;école ou ne porte pas le nom de ce serveur. Rien n&apos;en a été lu.

Prévenez l&apos;administrateur de l&apos;école&#xa0;: le certificat du serveur, ou l&apos;autorité de certification indiquée dans le réglage de l&apos;école, doit être corrigé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The school&apos;s server %1 did not accept your account&apos;s credential, or your account has none.

Check the line for the server in the file .pgpass in your home folder (readable by you alone), your client certificate or your Kerberos ticket. The school&apos;s administrator can give your login a new password.</source>
        <translation>Le serveur de l&apos;école %1 n&apos;a pas accepté l&apos;identification de votre compte, ou votre compte n&apos;en a pas.

Vérifiez la ligne du serveur dans le fichier .pgpass de votre dossier personnel (lisible par vous seul), votre certificat client ou votre ticket Kerberos. L&apos;administrateur de l&apos;école peut donner un nouveau mot de passe à votre identifiant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account has no right to read the class %1 on the school&apos;s server %2.

Ask the school&apos;s administrator to give your login that class.</source>
        <translation>Votre compte n&apos;a pas le droit de lire la classe %1 sur le serveur de l&apos;école %2.

Demandez à l&apos;administrateur de l&apos;école de donner cette classe à votre identifiant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The school&apos;s server %1 refused: %2

Tell the school&apos;s administrator.</source>
        <translation>Le serveur de l&apos;école %1 a refusé&#xa0;: %2

Prévenez l&apos;administrateur de l&apos;école.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not connected: the school&apos;s setting cannot be used</source>
        <translation>Non connecté&#xa0;: le réglage de l&apos;école est inutilisable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The school&apos;s setting %1 cannot be used: %2.

Tell the school&apos;s administrator.</source>
        <translation>Le réglage de l&apos;école %1 est inutilisable&#xa0;: %2.

Prévenez l&apos;administrateur de l&apos;école.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::SessionTableModel</name>
    <message>
        <location filename="../src/progress/SessionTableModel.cpp" line="+46"/>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left early</source>
        <translation>quittée avant la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unfinished</source>
        <translation>inachevée</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 questions answered before the session ended; one still on the screen then is no answer, right or wrong, and counts in no percentage</source>
        <translation>%1 questions répondues avant la fin de la partie&#xa0;; celle encore à l&apos;écran à ce moment n&apos;est pas une réponse, ni juste ni fausse, et ne compte dans aucun pourcentage</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right first time</source>
        <translation>Justes du 1er coup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::TrendCharts</name>
    <message>
        <location filename="../src/progress/TrendCharts.cpp" line="+22"/>
        <source>by session</source>
        <translation>par partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by day</source>
        <translation>par jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by week</source>
        <translation>par semaine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Points of the charts</source>
        <translation>Points des graphiques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chosen from the days</source>
        <translation>Selon la période</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Points:</source>
        <translation>&amp;Points&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right at the first pick over time</source>
        <translation>Justes du premier coup au fil du temps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds to the first pick over time</source>
        <translation>Secondes jusqu&apos;à la première réponse au fil du temps</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Working out the charts… %1 %</source>
        <translation>Calcul des graphiques… %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chosen from the days (%1)</source>
        <translation>Selon la période (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No questions were answered in these sessions.</source>
        <translation>Aucune question n&apos;a reçu de réponse dans ces parties.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::TrendPlot</name>
    <message>
        <location filename="../src/progress/TrendPlot.cpp" line="+59"/>
        <source>the session of %1 %2</source>
        <translation>la partie du %1 à %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the week of %1</source>
        <translation>la semaine du %1</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>%1, %2: %3 right at the first pick of %4 questions answered (the line: %5)</source>
        <translation>%1, %2&#xa0;: %3 justes du premier coup sur %4 questions répondues (la courbe&#xa0;: %5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2: %3 s to the first pick, on average</source>
        <translation>%1, %2&#xa0;: %3 s jusqu&apos;à la première réponse, en moyenne</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Right at the first pick</source>
        <translation>Juste du 1er coup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds to the first pick</source>
        <translation>Secondes jusqu&apos;à la 1re réponse</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No questions answered in these sessions</source>
        <translation>Aucune réponse dans ces parties</translation>
    </message>
</context>
</TS>
