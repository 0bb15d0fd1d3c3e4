<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
            <numerusform>Se ha dejado fuera %n ronda, porque Quorbel no registra rondas así</numerusform>
            <numerusform>Se han dejado fuera %n rondas, porque Quorbel no registra rondas así</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n sessions were left out, as Quorbel does not write such sessions</source>
        <translation>
            <numerusform>Se ha dejado fuera %n ronda, porque Quorbel no registra rondas así</numerusform>
            <numerusform>Se han dejado fuera %n rondas, porque Quorbel no registra rondas así</numerusform>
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
        <translation>%1; el valor se ha pasado por alto</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the name of a sessions file holds &quot;sessions&quot;, and its questions file&apos;s &quot;questions&quot;</source>
        <translation>el nombre de un archivo de rondas contiene «sessions», y el de su archivo de preguntas, «questions»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its questions file cannot be read: %1</source>
        <translation>no se puede leer su archivo de preguntas: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>with its questions file it is %1, more than the %2 Quorbel reads of one export</source>
        <translation>con su archivo de preguntas ocupa %1, más de los %2 que Quorbel lee de una exportación</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>no Quorbel history and no CSV export of one was found in it</source>
        <translation>no se ha encontrado en ella ningún historial de Quorbel ni ninguna exportación CSV de uno</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>reading it needs more memory than there is</source>
        <translation>leerlo requiere más memoria de la que hay</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/progress/logic/ClassFolder.cpp" line="+96"/>
        <source>%n link was not followed (a class&apos;s files are taken where they lie)</source>
        <translation>
            <numerusform>No se ha seguido %n enlace (los archivos de una clase se toman donde están)</numerusform>
            <numerusform>No se han seguido %n enlaces (los archivos de una clase se toman donde están)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n links were not followed (a class&apos;s files are taken where they lie)</source>
        <translation>
            <numerusform>No se ha seguido %n enlace (los archivos de una clase se toman donde están)</numerusform>
            <numerusform>No se han seguido %n enlaces (los archivos de una clase se toman donde están)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n folder was not looked into, more than %1 folders down</source>
        <translation>
            <numerusform>No se ha examinado %n carpeta, a más de %1 carpetas de profundidad</numerusform>
            <numerusform>No se han examinado %n carpetas, a más de %1 carpetas de profundidad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n folders were not looked into, more than %1 folders down</source>
        <translation>
            <numerusform>No se ha examinado %n carpeta, a más de %1 carpetas de profundidad</numerusform>
            <numerusform>No se han examinado %n carpetas, a más de %1 carpetas de profundidad</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it holds more than %1 histories and exports; the first %2 by name are read</source>
        <translation>contiene más de %1 historiales y exportaciones; se leen los %2 primeros por nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it holds more than %1 files and folders; only the first were looked at</source>
        <translation>contiene más de %1 archivos y carpetas; solo se han examinado los primeros</translation>
    </message>
    <message>
        <location filename="../src/progress/logic/HistoryCsv.cpp" line="+54"/>
        <source>the sessions file cannot be read at line %1: %2</source>
        <translation>no se puede leer el archivo de rondas en la línea %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the questions file cannot be read at line %1: %2</source>
        <translation>no se puede leer el archivo de preguntas en la línea %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has %1 columns</source>
        <translation>tiene %1 columnas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is out of range</source>
        <translation>«%1» está fuera del intervalo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not one of A to D</source>
        <translation>«%1» no es ninguna de las letras de la A a la D</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; is not an operation</source>
        <translation>«%1» no es una operación</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&quot;%1&quot; is not an outcome</source>
        <translation>«%1» no es un resultado de ronda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a time</source>
        <translation>«%1» no es una fecha y hora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is neither yes nor no</source>
        <translation>«%1» no es ni yes ni no</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a pick</source>
        <translation>«%1» no es una respuesta elegida</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it does not begin with Quorbel&apos;s header row</source>
        <translation>no empieza con la fila de encabezado de Quorbel</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>it holds more than %1 sessions</source>
        <translation>contiene más de %1 rondas</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>session %1 comes twice</source>
        <translation>la ronda %1 aparece dos veces</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it holds more than %1 questions</source>
        <translation>contiene más de %1 preguntas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>session %1 is not in the sessions file</source>
        <translation>la ronda %1 no está en el archivo de rondas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>session %1 has more than %2 questions</source>
        <translation>la ronda %1 tiene más de %2 preguntas</translation>
    </message>
    <message>
        <location filename="../src/progress/logic/Csv.cpp" line="+45"/>
        <source>a field is longer than %1 KiB</source>
        <translation>un campo ocupa más de %1 KiB</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a record has more than %1 fields</source>
        <translation>un registro tiene más de %1 campos</translation>
    </message>
</context>
<context>
    <name>FactState</name>
    <message>
        <location filename="../src/progress/FactStateLook.cpp" line="+31"/>
        <source>known</source>
        <translation>dominado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>needs practice</source>
        <translation>necesita práctica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>getting there</source>
        <translation>va por buen camino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not yet seen</source>
        <translation>aún no visto</translation>
    </message>
    <message>
        <location filename="../src/facts/FactState.cpp" line="+68"/>
        <source>not asked yet</source>
        <translation>aún no preguntado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missed the last time it was asked, or in more than half of its last five askings (a wrong first pick, or NEXT QUESTION without a pick)</source>
        <translation>fallado la última vez, o en más de la mitad de las cinco últimas (una primera respuesta equivocada, o SIGUIENTE PREGUNTA sin responder)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>asked, but neither known nor in need of practice</source>
        <translation>preguntado, pero ni dominado ni necesita práctica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>right at the first pick the last three times it was asked, each time within 15 seconds</source>
        <translation>bien al primer intento las tres últimas veces, cada vez en 15 segundos como mucho</translation>
    </message>
</context>
<context>
    <name>FactTexts</name>
    <message>
        <location filename="../src/progress/FactTexts.cpp" line="+23"/>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right, slowly</source>
        <translation>bien, despacio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>passed</source>
        <translation>saltado</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> and </source>
        <extracomment>Between a session&apos;s operations: &quot;addition and subtraction and division&quot;.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>missed %1 of %2</source>
        <translation>falló %1 de %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not asked</source>
        <translation>no preguntado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 right at the first pick (%3)</source>
        <translation>%1 de %2 bien al primer intento (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not asked yet</source>
        <translation>aún no preguntado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>asked: %1</source>
        <translation>preguntado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right at the first pick: %1</source>
        <translation>bien al primer intento: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>median time to the first pick: %1 s</source>
        <translation>tiempo mediano hasta la primera respuesta: %1 s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>last askings, oldest first: %1</source>
        <translation>últimas veces, la más antigua primero: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>last asked: %1</source>
        <translation>preguntado por última vez: %1</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <location filename="../src/files/RegularFile.cpp" line="+17"/>
        <source>%1 is not a regular file (%2)</source>
        <translation>%1 no es un archivo normal (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a file</source>
        <translation>no es un archivo</translation>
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
        <translation>operación</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+487"/>
        <source>tag</source>
        <translation>identificador</translation>
    </message>
    <message>
        <location line="-486"/>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>smallest number</source>
        <translation>número más pequeño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>largest number</source>
        <translation>número más grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number of problems</source>
        <translation>número de problemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>operations</source>
        <translation>operaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outcome</source>
        <translation>resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number of questions</source>
        <translation>número de preguntas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number right</source>
        <translation>número de aciertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>percentage</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grade</source>
        <translation>nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time</source>
        <translation>duración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sentence</source>
        <translation>enunciado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first operand</source>
        <translation>primer número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second operand</source>
        <translation>segundo número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right answer</source>
        <translation>respuesta correcta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>answer offered</source>
        <translation>respuesta ofrecida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>place of the right answer</source>
        <translation>lugar de la respuesta correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time to NEXT QUESTION</source>
        <translation>tiempo hasta NEXT QUESTION</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passing</source>
        <translation>salto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pick&apos;s place</source>
        <translation>lugar de la elección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s answer</source>
        <translation>respuesta elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s rightness</source>
        <translation>acierto de la elección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s time</source>
        <translation>tiempo de la elección</translation>
    </message>
    <message>
        <location line="+403"/>
        <source>question</source>
        <translation>pregunta</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>id</source>
        <translation>clave</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>session</source>
        <translation>ronda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pick&apos;s session</source>
        <translation>ronda de la elección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pick&apos;s question</source>
        <translation>pregunta de la elección</translation>
    </message>
</context>
<context>
    <name>HistoryReading</name>
    <message>
        <location line="-576"/>
        <source>its %1 is not a whole number</source>
        <translation>el valor de «%1» no es un número entero</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its %1 is beyond 32 bits</source>
        <translation>el valor de «%1» no cabe en 32 bits</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its %1 is neither yes nor no</source>
        <translation>el valor de «%1» no es ni sí ni no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its %1 is not a text</source>
        <translation>el valor de «%1» no es un texto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its operation is numbered %1</source>
        <translation>su operación tiene el número %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its operations are not any of the four</source>
        <translation>sus operaciones no son ninguna de las cuatro</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its outcome is none that Quorbel records</source>
        <translation>su resultado no es ninguno de los que registra Quorbel</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>it is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is not a history file (not an SQLite database)</source>
        <translation>no es un archivo de historial (no es una base de datos SQLite)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>reading it was cancelled</source>
        <translation>se ha cancelado la lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reading it took longer than %1 s, more than any history of Quorbel&apos;s needs</source>
        <translation>la lectura ha tardado más de %1 s, más de lo que necesita cualquier historial de Quorbel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it holds a value larger than %1 KiB</source>
        <translation>el archivo contiene un valor de más de %1 KiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reading it needs more memory than there is</source>
        <translation>leerlo requiere más memoria de la que hay</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged (%1)</source>
        <translation>el archivo está dañado (%1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>it was replaced while it was being opened</source>
        <translation>el archivo se ha sustituido mientras se abría</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the history has layout %1, this program reads layouts %2 to %3</source>
        <translation>el historial tiene el formato %1; este programa lee los formatos %2 a %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>it cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>session %1: %2</source>
        <translation>ronda %1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it holds more than %1 sessions, more than Quorbel reads from one file</source>
        <translation>el archivo contiene más de %1 rondas, más de las que Quorbel lee de un archivo</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>it holds more questions than %1 sessions ask</source>
        <translation>el archivo contiene más preguntas de las que plantean %1 rondas</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>it has more than %1 questions</source>
        <translation>tiene más de %1 preguntas</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+60"/>
        <source>a question has more than %1 picks</source>
        <translation>una pregunta tiene más de %1 respuestas elegidas</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>the questions of this session are not as Quorbel writes them: %1</source>
        <translation>las preguntas de esta ronda no son como las registra Quorbel: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it holds more than %1 sessions</source>
        <translation>el archivo contiene más de %1 rondas</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>its questions are not as Quorbel writes them: %1</source>
        <translation>sus preguntas no son como las registra Quorbel: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the child&apos;s name is not a text</source>
        <translation>el nombre del niño no es un texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the practice setting is not a text</source>
        <translation>el ajuste de la práctica no es un texto</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <location filename="../src/progress/FactTexts.cpp" line="-81"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+58"/>
        <source>addition</source>
        <translation>suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+2"/>
        <source>subtraction</source>
        <translation>resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+2"/>
        <source>multiplication</source>
        <translation>multiplicación</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/progress/logic/TrendReading.cpp" line="+4"/>
        <source>division</source>
        <translation>división</translation>
    </message>
</context>
<context>
    <name>OwnProfile</name>
    <message>
        <location filename="../src/progress/logic/OwnProfile.cpp" line="+48"/>
        <source>another program is writing the history: try again in a moment</source>
        <translation>otro programa está escribiendo en el historial: inténtelo de nuevo en un momento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk that holds the history is full</source>
        <translation>el disco que contiene el historial está lleno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the history cannot be written (%1)</source>
        <translation>no se puede escribir en el historial (%1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>there is no home folder to keep the history in</source>
        <translation>no hay una carpeta personal donde guardar el historial</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/DocumentPrinter.cpp" line="+56"/>
        <source>The print system has not yet answered an earlier print</source>
        <extracomment>Why a document was not printed, followed by &quot;, so the certificate has been saved as a PDF file&quot;.</extracomment>
        <translation>El sistema de impresión todavía no ha respondido a una impresión anterior</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No printer is set up</source>
        <translation>No hay ninguna impresora configurada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer %1 does not accept jobs</source>
        <extracomment>%1 is the printer&apos;s name; %2 the reason the print system gives, in its own words.</extracomment>
        <translation>La impresora %1 no acepta trabajos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 does not accept jobs (%2)</source>
        <translation>La impresora %1 no acepta trabajos (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The print system did not answer within %1</source>
        <extracomment>%1 is how long it was waited for: &quot;10 seconds&quot;.</extracomment>
        <translation>El sistema de impresión no ha respondido en %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 did not answer within %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 how long it was waited for: &quot;10 seconds&quot;.</extracomment>
        <translation>La impresora %1 no ha respondido en %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print system could not be used (%1)</source>
        <extracomment>%1 is the print system&apos;s reason, in its own words.</extracomment>
        <translation>No se ha podido usar el sistema de impresión (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer %1 could not print it (%2)</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s reason, in its own words.</extracomment>
        <translation>La impresora %1 no ha podido imprimirlo (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an unexpected failure</source>
        <extracomment>Why a document could not be saved as a PDF file, after &quot;and it could not be saved as a PDF file:&quot;.</extracomment>
        <translation>un error inesperado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the page could not be drawn</source>
        <extracomment>Why a document could not be saved as a PDF file, after &quot;and it could not be saved as a PDF file:&quot;.</extracomment>
        <translation>no se ha podido dibujar la página</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1, and it could not be saved as a PDF file: %2.</source>
        <extracomment>%1 says why the document was not printed, %2 why it could not be saved either.</extracomment>
        <translation>%1, y tampoco se ha podido guardar como archivo PDF: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds other than 1, such as 10.</extracomment>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>ProgressDialogs</name>
    <message>
        <location filename="../src/progress/QtProgressDialogs.cpp" line="+41"/>
        <source>Open history files</source>
        <translation>Abrir archivos de historial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorbel histories (history.sqlite* *.sqlite *sessions*.csv);;Quorbel history files (*.sqlite*);;Quorbel CSV exports (*sessions*.csv);;All files (*)</source>
        <extracomment>The file kinds the dialog offers, parted by &quot;;;&quot;: each one&apos;s name, then its file name patterns in brackets, which stay as they are.</extracomment>
        <translation>Historiales de Quorbel (history.sqlite* *.sqlite *sessions*.csv);;Archivos de historial de Quorbel (*.sqlite*);;Exportaciones CSV de Quorbel (*sessions*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a class&apos;s folder</source>
        <translation>Abrir la carpeta de una clase</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export CSV files into</source>
        <translation>Exportar los archivos CSV a</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/progress/ProgressReport.cpp" line="+43"/>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>abandonada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unfinished</source>
        <translation>sin terminar</translation>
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
        <translation>En estas rondas no se respondió ninguna pregunta.</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>By operation</source>
        <translation>Por operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions answered</source>
        <translation>Preguntas respondidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <source>Right at the first pick</source>
        <translation>Bien al primer intento</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Time to the first pick</source>
        <translation>Tiempo hasta la primera respuesta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Getting better?</source>
        <translation>¿Va mejorando?</translation>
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
        <translation>Cálculos que necesitan práctica, los peores primero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None: every fact asked is known or getting there.</source>
        <translation>Ninguno: cada cálculo preguntado está dominado o va por buen camino.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No session answered a question from %1 to %2.</source>
        <translation>Del %1 al %2 no se respondió ninguna pregunta en ninguna ronda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nothing to compare with in the %1 days before</source>
        <translation>nada con qué comparar en los %1 días anteriores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>+%1 points against the %2 days before</source>
        <translation>+%1 puntos frente a los %2 días anteriores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points against the %2 days before</source>
        <translation>%1 puntos frente a los %2 días anteriores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From %1 to %2: %3 sessions, %4 questions answered, %5 right at the first pick (%6), %7 practised.</source>
        <translation>Del %1 al %2: rondas: %3; preguntas respondidas: %4; bien al primer intento: %5 (%6); tiempo de práctica: %7.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+99"/>
        <source>The class together</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Sessions</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+21"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Change (points)</source>
        <translation>Cambio (puntos)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time practised</source>
        <translation>Tiempo de práctica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Needs practice most</source>
        <translation>Necesita más práctica</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right first time</source>
        <translation>Bien a la primera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Quorbel progress report</source>
        <translation>Informe de progreso de Quorbel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Made with the filter: %1.</source>
        <translation>Hecho con el filtro: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printed %1. %2.</source>
        <translation>Impreso el %1. %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out, as their questions cannot be read: %1</source>
        <translation>Omitidas, porque sus preguntas no se pueden leer: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The facts could not be worked out.</source>
        <translation>No se pudieron analizar los cálculos.</translation>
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
        <translation>las primeras elecciones de sus preguntas contienen valores que Quorbel no escribe</translation>
    </message>
    <message>
        <location filename="../src/history/RecordChecks.cpp" line="-40"/>
        <source>it has a result although it did not reach its results</source>
        <translation>tiene un resultado aunque no llegó a los resultados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its result counts %1 questions</source>
        <translation>su resultado cuenta %1 preguntas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its result has %1 of %2 questions right</source>
        <translation>su resultado tiene %1 de %2 preguntas bien</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its percentage %1 is not that of %2 of %3 questions right</source>
        <translation>su porcentaje %1 no es el de %2 de %3 preguntas bien</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its grade %1 is none of A, B, C, D and F</source>
        <translation>su nota %1 no es ninguna de A, B, C, D y F</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its time %1 ms is no session&apos;s</source>
        <translation>su duración de %1 ms no es la de ninguna ronda</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>it has %1 questions</source>
        <translation>tiene %1 preguntas</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>its tag %1 is not one Quorbel gives a session</source>
        <translation>su identificador %1 no es de los que Quorbel da a una ronda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its start or end is not a time between 1970 and 2100</source>
        <translation>su inicio o su final no es una fecha entre 1970 y 2100</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its numbers %1 to %2 are beyond what Quorbel asks</source>
        <translation>sus números del %1 al %2 van más allá de lo que pregunta Quorbel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name is not a text of at most %1 characters</source>
        <translation>su nombre no es un texto de como mucho %1 caracteres</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a question is numbered %1</source>
        <translation>una pregunta tiene el número %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 is not a text of 1 to %2 characters</source>
        <translation>la pregunta %1 no es un texto de 1 a %2 caracteres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has no operation or no place for its answer</source>
        <translation>la pregunta %1 no tiene operación o no tiene lugar para su respuesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 does not offer its right answer where it says it is</source>
        <translation>la pregunta %1 no ofrece su respuesta correcta donde dice que está</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 has %2 picks</source>
        <translation>la pregunta %1 tiene %2 respuestas elegidas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>question %1 has a pick that is not one of its answers, or not in its time</source>
        <translation>la pregunta %1 tiene una elección que no es una de sus respuestas, o que no está en su tiempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 was moved on from in a way Quorbel does not record</source>
        <translation>de la pregunta %1 se pasó a la siguiente de una forma que Quorbel no registra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a notice is not a text of 1 to %1 characters</source>
        <translation>un aviso no es un texto de 1 a %1 caracteres</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the child&apos;s name %1 is not a line of 1 to %2 characters without spaces around it</source>
        <translation>el nombre del niño %1 no es una línea de 1 a %2 caracteres sin espacios alrededor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the practice setting %1 is not a line of 1 to %2 characters</source>
        <translation>el ajuste de la práctica %1 no es una línea de 1 a %2 caracteres</translation>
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
        <translation>ningún</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eleven</source>
        <translation>once</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twelve</source>
        <translation>doce</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>over the last %1 session</source>
        <translation>
            <numerusform>en %1 ronda</numerusform>
            <numerusform>en las últimas %1 rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 sessions</source>
        <translation>
            <numerusform>en %1 ronda</numerusform>
            <numerusform>en las últimas %1 rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 session</source>
        <translation>
            <numerusform>en %1 ronda</numerusform>
            <numerusform>en %1 rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 sessions</source>
        <translation>
            <numerusform>en %1 ronda</numerusform>
            <numerusform>en %1 rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>over the last %1 day</source>
        <translation>
            <numerusform>en %1 día</numerusform>
            <numerusform>en los últimos %1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 days</source>
        <translation>
            <numerusform>en %1 día</numerusform>
            <numerusform>en los últimos %1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 day</source>
        <translation>
            <numerusform>en %1 día</numerusform>
            <numerusform>en %1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 days</source>
        <translation>
            <numerusform>en %1 día</numerusform>
            <numerusform>en %1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>over the last %1 week</source>
        <translation>
            <numerusform>en %1 semana</numerusform>
            <numerusform>en las últimas %1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 weeks</source>
        <translation>
            <numerusform>en %1 semana</numerusform>
            <numerusform>en las últimas %1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 week</source>
        <translation>
            <numerusform>en %1 semana</numerusform>
            <numerusform>en %1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 weeks</source>
        <translation>
            <numerusform>en %1 semana</numerusform>
            <numerusform>en %1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>over the last %1 month</source>
        <translation>
            <numerusform>en %1 mes</numerusform>
            <numerusform>en los últimos %1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over the last %1 months</source>
        <translation>
            <numerusform>en %1 mes</numerusform>
            <numerusform>en los últimos %1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>over %1 month</source>
        <translation>
            <numerusform>en %1 mes</numerusform>
            <numerusform>en %1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 months</source>
        <translation>
            <numerusform>en %1 mes</numerusform>
            <numerusform>en %1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>over the last %1 years</source>
        <translation>
            <numerusform>en el último año (%1)</numerusform>
            <numerusform>en los últimos %1 años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>over %1 years</source>
        <translation>
            <numerusform>en %1 año</numerusform>
            <numerusform>en %1 años</numerusform>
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
        <translation>%1: %2 → %3 de aciertos al primer intento %4, va mejorando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 → %3 right at the first pick %4, getting worse</source>
        <translation>%1: %2 → %3 de aciertos al primer intento %4, va empeorando</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 → %3 right at the first pick %4, about the same</source>
        <translation>%1: %2 → %3 de aciertos al primer intento %4, más o menos igual</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%1: too little to tell yet (%n question answered)</source>
        <translation>
            <numerusform>%1: aún es pronto para saberlo (%n pregunta respondida)</numerusform>
            <numerusform>%1: aún es pronto para saberlo (%n preguntas respondidas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: too little to tell yet (%n questions answered)</source>
        <translation>
            <numerusform>%1: aún es pronto para saberlo (%n pregunta respondida)</numerusform>
            <numerusform>%1: aún es pronto para saberlo (%n preguntas respondidas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ChildProfileDialog</name>
    <message>
        <location filename="../src/progress/ChildProfileDialog.cpp" line="+50"/>
        <source>&amp;Addition</source>
        <translation>&amp;Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Subtraction</source>
        <translation>&amp;Resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M&amp;ultiplication</source>
        <translation>M&amp;ultiplicación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Division</source>
        <translation>&amp;División</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>next session: practice is off, every problem is drawn at random</source>
        <translation>próxima ronda: la práctica está desactivada, todos los problemas se eligen al azar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>next session: no fact needs practice within its operations and numbers, every problem is drawn at random</source>
        <translation>próxima ronda: ningún cálculo de sus operaciones y números necesita práctica, todos los problemas se eligen al azar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>about %1</source>
        <translation>unos %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 problem</source>
        <translation>1 problema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 problems</source>
        <translation>%1 problemas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 fact that needs practice</source>
        <translation>1 cálculo que necesita práctica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 facts that need practice</source>
        <translation>%1 cálculos que necesitan práctica</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>next session: %1 of %2 from %3: %4</source>
        <extracomment>%1 is how many of the session&apos;s problems practice takes (&quot;25&quot;, &quot;about 10&quot;), %2 the session&apos;s problems (&quot;50 problems&quot;), %3 the facts (&quot;14 facts that need practice&quot;), %4 the first of them (&quot;7 × 8, 6 × 7, …&quot;).</extracomment>
        <translation>próxima ronda: %1 de %2 salen de %3: %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Practice mixes the facts that need practice into each session: up to the share set of its 50 problems (a quarter is 12, half 25, all 50), the rest drawn at random as always. The facts missed most often in their last five askings come first, then those missed most recently, each up to three times; a fact that is getting there comes once, or twice when there is room; and one problem in ten goes to a known fact, the one asked longest ago, for review. Only facts that the session&apos;s operations and numbers can give are used, and no fact is put in two problems side by side. The session asks its problems in random order as always, so a session of fewer than 50 problems asks about its share of them.</source>
        <translation>La práctica mezcla en cada ronda los cálculos que necesitan práctica: hasta la parte elegida de sus 50 problemas (un cuarto son 12, la mitad 25, todos 50); el resto se elige al azar como siempre. Primero van los cálculos más fallados en sus cinco últimas veces, después los fallados más recientemente, cada uno hasta tres veces; un cálculo que va por buen camino sale una vez, o dos si hay sitio; y uno de cada diez problemas es para un cálculo dominado, el que hace más tiempo que no sale, para repasarlo. Solo se usan cálculos que pueden salir con las operaciones y los números de la ronda, y ningún cálculo va en dos problemas seguidos. La ronda hace sus preguntas en orden aleatorio como siempre, así que una ronda de menos de 50 problemas trae más o menos su parte de ellos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Child and practice</source>
        <translation>Niño y práctica</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Kept in the history of this account, which goes with it when it is copied:
%1</source>
        <translation>Se guarda en el historial de esta cuenta, que lo lleva consigo cuando se copia:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No session has been recorded on this account yet: the history is made when you save, at
%1</source>
        <translation>Aún no se ha guardado ninguna ronda en esta cuenta: el historial se crea al guardar, en
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Child&apos;s &amp;name:</source>
        <translation>&amp;Nombre del niño:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left empty, the account&apos;s name is taken: %1</source>
        <translation>Si se deja vacío, se toma el nombre de la cuenta: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Off: every problem is drawn at random, as always</source>
        <translation>Desac&amp;tivada: todos los problemas al azar, como siempre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mix in the facts that need practice:</source>
        <translation>&amp;Mezclar cálculos por practicar:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Share of the session</source>
        <translation>Parte de la ronda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a quarter of the session (12 of 50 problems)</source>
        <translation>un cuarto (12 de 50 problemas)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>half of the session (25 of 50 problems)</source>
        <translation>la mitad (25 de 50 problemas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>all of the session (50 of 50 problems)</source>
        <translation>todos (50 de 50 problemas)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Tick at least one operation to practise.</source>
        <translation>Marque al menos una operación para practicar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>next session: working out which facts need practice…</source>
        <translation>próxima ronda: buscando qué cálculos necesitan práctica…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What the next session will hold cannot be worked out now: %1</source>
        <translation>Ahora no se puede saber qué tendrá la próxima ronda: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Worked out from the history as the quiz reads it, with the numbers the quiz takes when there is no settings file it can use (%1 to %2, %3 problems a session), and as if the operations ticked here were ticked on the operation form: practice leaves out those the child does not tick there.</source>
        <extracomment>%1 and %2 are the smallest and the largest number, %3 the problems of a session.</extracomment>
        <translation>Calculado a partir del historial tal como lo lee el programa, con los números que toma cuando no hay un archivo de ajustes que pueda usar (%1 a %2, %3 problemas por ronda), y como si las operaciones marcadas aquí estuvieran marcadas en la ventana de operaciones: la práctica deja fuera las que el niño no marque allí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Worked out from the history as the quiz reads it, with the numbers of the settings file (%1 to %2, %3 problems a session), and as if the operations ticked here were ticked on the operation form: practice leaves out those the child does not tick there.</source>
        <translation>Calculado a partir del historial tal como lo lee el programa, con los números del archivo de ajustes (%1 a %2, %3 problemas por ronda), y como si las operaciones marcadas aquí estuvieran marcadas en la ventana de operaciones: la práctica deja fuera las que el niño no marque allí.</translation>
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
        <translation>%1 (un niño)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (%2 children)</source>
        <translation>%1 (%2 niños)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+81"/>
        <source>%1 in these days against %2 in the %3 days before</source>
        <translation>%1 en estos días frente a %2 en los %3 días anteriores</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The class together</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>same</source>
        <translation>igual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>+%1 points</source>
        <translation>+%1 puntos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions in these days that answered a question</source>
        <translation>Rondas de estos días en las que se respondió al menos una pregunta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sessions</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions answered in these days</source>
        <translation>Preguntas respondidas en estos días</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The share of the questions answered right at the first pick</source>
        <translation>La parte de las preguntas acertadas al primer intento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right at the first pick</source>
        <translation>Bien al 1.er intento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Against the days of the same length just before, in percentage points</source>
        <translation>Frente al periodo de la misma duración justo anterior, en puntos porcentuales</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time practised</source>
        <translation>Tiempo de práctica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The facts that need practice most: missed most often, then most recently</source>
        <translation>Los cálculos que más práctica necesitan: los más fallados y, después, los más recientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Needs practice most</source>
        <translation>Necesita más práctica</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ClassTableView</name>
    <message>
        <location filename="../src/progress/ClassTableView.cpp" line="+28"/>
        <source>The class: who needs help with what</source>
        <translation>La clase: quién necesita ayuda y con qué</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Working out the class table… %1 %</source>
        <translation>Calculando la tabla de la clase… %1 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, against the %2 days before. Open a child&apos;s row to see that child&apos;s facts.</source>
        <translation>%1, frente a los %2 días anteriores. Abra la fila de un niño para ver sus cálculos.</translation>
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
        <translation>cociente %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>first number %1</source>
        <translation>primer número %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by %1</source>
        <translation>dividido entre %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second number %1</source>
        <translation>segundo número %1</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::FactsView</name>
    <message>
        <location filename="../src/progress/FactsView.cpp" line="+54"/>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division: the quotient down, the divisor across</source>
        <translation>División: el cociente en las filas, el divisor en las columnas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 known, %2 getting there, %3 need practice, %4 not yet seen</source>
        <translation>%1 dominados, %2 van por buen camino, %3 necesitan práctica, %4 aún no vistos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Facts of %1</source>
        <translation>Cálculos: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>not asked</source>
        <translation>no preguntado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 right (%3)</source>
        <translation>%1 de %2 bien (%3)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&lt;b&gt;Keeps going wrong&lt;/b&gt; (worst first)</source>
        <translation>&lt;b&gt;Se sigue fallando&lt;/b&gt; (los peores primero)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Facts that keep going wrong</source>
        <translation>Cálculos que se siguen fallando</translation>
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
        <translation>Qué significan las marcas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Working out the facts… %1 %</source>
        <translation>Analizando los cálculos… %1 %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Facts of %1, %2.</source>
        <translation>Cálculos de %1, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out, as their questions cannot be read: %1</source>
        <translation>Omitidas, porque sus preguntas no se pueden leer: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 more facts asked are not in this grid: beyond its numbers, or a division with a remainder</source>
        <translation>%1 cálculos preguntados más no están en esta tabla: fuera de sus números, o una división con resto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No facts were asked in these sessions.</source>
        <translation>En estas rondas no se preguntó ningún cálculo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fact</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Missed</source>
        <translation>Fallado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last four weeks</source>
        <translation>Últimas cuatro semanas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right at the first pick in the last four weeks</source>
        <translation>Bien al primer intento en las últimas cuatro semanas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right at the first pick before the last four weeks</source>
        <translation>Bien al primer intento antes de las últimas cuatro semanas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No fact was missed twice or more and is not known yet.</source>
        <translation>Ningún cálculo se ha fallado dos veces o más sin estar aún dominado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last four weeks end %1.</source>
        <translation>Las últimas cuatro semanas terminan el %1.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::ProgressWindow</name>
    <message>
        <location filename="../src/progress/ProgressWindow.cpp" line="+119"/>
        <source>Reading files… %p%</source>
        <translation>Leyendo archivos… %p%</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sessions</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Questions of the chosen session</source>
        <translation>Preguntas de la ronda elegida</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+500"/>
        <source>Choose a session above to see its questions.</source>
        <translation>Elija una ronda arriba para ver sus preguntas.</translation>
    </message>
    <message>
        <location line="-491"/>
        <source>Session</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name contains</source>
        <translation>El nombre contiene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions from</source>
        <translation>Rondas desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions to</source>
        <translation>Rondas hasta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All operations</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+598"/>
        <source>All children</source>
        <translation>Todos los niños</translation>
    </message>
    <message>
        <location line="-597"/>
        <source>C&amp;hild:</source>
        <translation>N&amp;iño:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Facts</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Which facts need practice</source>
        <translation>Qué cálculos necesitan práctica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who needs help with what</source>
        <translation>Quién necesita ayuda y con qué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether each operation is getting better</source>
        <translation>Si cada operación va mejorando</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open class files…</source>
        <translation>Abrir archivos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open class folder…</source>
        <translation>Abrir carpeta…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open the school&apos;s classes…</source>
        <translation>Clases del centro…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export CSV…</source>
        <translation>Exportar a CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print report…</source>
        <translation>Imprimir informe…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child and practice…</source>
        <translation>Niño y práctica…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The child&apos;s name and practice, kept in the history of this account</source>
        <translation>El nombre del niño y la práctica, guardados en el historial de esta cuenta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>More actions</source>
        <extracomment>The name of the toolbar&apos;s second row (shown where toolbars are listed, as in its context menu).</extracomment>
        <translation>Más acciones</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Reading the files</source>
        <translation>Leyendo los archivos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop reading the files; nothing of them is added</source>
        <translation>Dejar de leer los archivos; no se añade nada de ellos</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The files cannot be read now: %1</source>
        <translation>Los archivos no se pueden leer ahora: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1: there is not enough memory to add it</source>
        <translation>%1: no hay memoria suficiente para añadirlo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The history cannot be read:</source>
        <translation>El historial no se puede leer:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>These files could not be added:</source>
        <translation>Estos archivos no se pudieron añadir:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some sessions could not be shown:</source>
        <translation>Algunas rondas no se pudieron mostrar:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not everything in the folder was read:</source>
        <translation>No se leyó todo lo que hay en la carpeta:</translation>
    </message>
    <message numerus="yes">
        <location line="+90"/>
        <source>%1 of %2 sessions from %n history</source>
        <translation>
            <numerusform>%1 de %2 rondas de %n historial</numerusform>
            <numerusform>%1 de %2 rondas de %n historiales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %2 sessions from %n histories</source>
        <translation>
            <numerusform>%1 de %2 rondas de %n historial</numerusform>
            <numerusform>%1 de %2 rondas de %n historiales</numerusform>
        </translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reading the session&apos;s questions from the school&apos;s server…</source>
        <translation>Leyendo las preguntas de la ronda del servidor del centro…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The questions of this session cannot be read: %1</source>
        <translation>Las preguntas de esta ronda no se pueden leer: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session of %1 (%2): %3 questions, %4 not right at the first pick</source>
        <translation>Ronda del %1 (%2): preguntas: %3; no acertadas al primer intento: %4</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>all %1 children together</source>
        <translation>los %1 niños juntos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sessions from %1 to %2</source>
        <translation>las rondas del %1 al %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the sessions from %1 on</source>
        <translation>las rondas desde el %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sessions up to %1</source>
        <translation>las rondas hasta el %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every session</source>
        <translation>todas las rondas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 only</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>all operations</source>
        <translation>todas las operaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The CSV files could not be written into %1: %2.</source>
        <translation>Los archivos CSV no se pudieron escribir en %1: %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n sessions were exported:
%1
%2</source>
        <translation>
            <numerusform>Se exportó %n ronda:
%1
%2</numerusform>
            <numerusform>Se exportaron %n rondas:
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
        <translation>%1; nombres que contienen «%2»</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1, so the report has been saved as a PDF file:
%2</source>
        <translation>%1, así que el informe se ha guardado como archivo PDF:
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report could not be printed.
%1</source>
        <translation>El informe no se pudo imprimir.
%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>There is no history of this account to set the child&apos;s name and practice in: there is no home folder to keep it in. The files of a class are only read.</source>
        <translation>Esta cuenta no tiene historial donde guardar el nombre del niño y la práctica: no hay carpeta personal para guardarlo. Los archivos de una clase solo se leen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The history of this account is still being read: try again in a moment.</source>
        <translation>El historial de esta cuenta todavía se está leyendo: inténtelo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the history did not answer within %1 s</source>
        <translation>el historial no respondió en %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The child&apos;s name and practice could not be saved: %1.</source>
        <translation>No se pudieron guardar el nombre del niño y la práctica: %1.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::QuestionTableModel</name>
    <message>
        <location filename="../src/progress/QuestionTableModel.cpp" line="+40"/>
        <source>%1 %2 %3 after %4</source>
        <extracomment>A pick: its letter, its answer, a mark for right or wrong, and the time it took.</extracomment>
        <translation>%1 %2 %3 a los %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>passed</source>
        <translation>saltada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no pick</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong first</source>
        <translation>mal al principio</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>#</source>
        <extracomment>The column of the questions&apos; numbers.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offered</source>
        <translation>Ofrecidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picks</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next after</source>
        <translation>Siguiente tras</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::SchoolClasses</name>
    <message>
        <location filename="../src/progress/SchoolClasses.cpp" line="+59"/>
        <source>The school&apos;s server %1 cannot be reached: there is no route to it, it is not running, or it did not answer in time.

Check that this computer is connected to the school&apos;s network, then try again. If it goes on, tell the school&apos;s administrator.</source>
        <translation>No se puede llegar al servidor del centro %1: no hay ruta hasta él, no está en marcha o no respondió a tiempo.

Compruebe que este ordenador está conectado a la red del centro y vuelva a intentarlo. Si sigue pasando, avise al administrador del centro.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open the school&apos;s classes</source>
        <translation>Abrir las clases del centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class to open:</source>
        <translation>Clase que abrir:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>of the school</source>
        <translation>del centro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 sessions of class %3 on %4</source>
        <translation>%1 de %2 rondas de la clase %3 en %4</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Connecting to the school&apos;s server…</source>
        <translation>Conectando con el servidor del centro…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connected to %1: no class given</source>
        <translation>Conectado a %1: ninguna clase asignada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your account has not been given any class to read on the school&apos;s server %1.

Ask the school&apos;s administrator to give your login the classes you teach.</source>
        <translation>A su cuenta no se le ha asignado ninguna clase para leer en el servidor del centro %1.

Pida al administrador del centro que dé a su usuario las clases en las que usted enseña.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no session yet</source>
        <translation>aún ninguna ronda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 pupils, %3 sessions, the latest %4</source>
        <translation>%1: alumnos: %2, rondas: %3, la última %4</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Reading the class %1 from %2…</source>
        <translation>Leyendo la clase %1 de %2…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected to %1, class %2</source>
        <translation>Conectado a %1, clase %2</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Not connected: the school&apos;s server cannot be reached</source>
        <translation>Sin conexión: no se puede llegar al servidor del centro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected: the school&apos;s server is not trusted</source>
        <translation>Sin conexión: el servidor del centro no es de confianza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected: the server did not accept this account&apos;s credential</source>
        <translation>Sin conexión: el servidor no aceptó las credenciales de esta cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected, but without the right to read that class</source>
        <translation>Conectado, pero sin permiso para leer esa clase</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not connected: the school&apos;s server refused</source>
        <translation>Sin conexión: el servidor del centro se negó</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The school&apos;s server %1 could not be trusted: it offers no encrypted connection, or its certificate is not signed by the school&apos;s certificate authority or is not for that server&apos;s name. Nothing was read from it.

Tell the school&apos;s administrator: the server&apos;s certificate, or the certificate authority named in the school&apos;s setting, needs to be put right.</source>
        <translation>No se pudo confiar en el servidor del centro %1: no ofrece una conexión cifrada, o su certificado no está firmado por la autoridad de certificación del centro o no es para el nombre de ese servidor. No se ha leído nada de él.

Avise al administrador del centro: hay que corregir el certificado del servidor o la autoridad de certificación indicada en el ajuste del centro.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The school&apos;s server %1 did not accept your account&apos;s credential, or your account has none.

Check the line for the server in the file .pgpass in your home folder (readable by you alone), your client certificate or your Kerberos ticket. The school&apos;s administrator can give your login a new password.</source>
        <translation>El servidor del centro %1 no aceptó las credenciales de su cuenta, o su cuenta no tiene.

Compruebe la línea del servidor en el archivo .pgpass de su carpeta personal (legible solo por usted), su certificado de cliente o su ticket de Kerberos. El administrador del centro puede dar a su usuario una contraseña nueva.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your account has no right to read the class %1 on the school&apos;s server %2.

Ask the school&apos;s administrator to give your login that class.</source>
        <translation>Su cuenta no tiene permiso para leer la clase %1 en el servidor del centro %2.

Pida al administrador del centro que dé esa clase a su usuario.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The school&apos;s server %1 refused: %2

Tell the school&apos;s administrator.</source>
        <translation>El servidor del centro %1 se negó: %2

Avise al administrador del centro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not connected: the school&apos;s setting cannot be used</source>
        <translation>Sin conexión: el ajuste del centro no se puede usar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The school&apos;s setting %1 cannot be used: %2.

Tell the school&apos;s administrator.</source>
        <translation>El ajuste del centro %1 no se puede usar: %2.

Avise al administrador del centro.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::SessionTableModel</name>
    <message>
        <location filename="../src/progress/SessionTableModel.cpp" line="+46"/>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left early</source>
        <translation>abandonada antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unfinished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>%1 questions answered before the session ended; one still on the screen then is no answer, right or wrong, and counts in no percentage</source>
        <translation>%1 preguntas respondidas antes de que terminara la ronda; la que seguía en pantalla entonces no es una respuesta, ni buena ni mala, y no cuenta en ningún porcentaje</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right first time</source>
        <translation>Bien a la primera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outcome</source>
        <translation>Final</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::TrendCharts</name>
    <message>
        <location filename="../src/progress/TrendCharts.cpp" line="+22"/>
        <source>by session</source>
        <translation>por ronda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by day</source>
        <translation>por día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by week</source>
        <translation>por semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>by month</source>
        <translation>por mes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Points of the charts</source>
        <translation>Puntos de los gráficos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chosen from the days</source>
        <translation>Según el periodo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Points:</source>
        <translation>&amp;Puntos:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right at the first pick over time</source>
        <translation>Bien al primer intento a lo largo del tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds to the first pick over time</source>
        <translation>Segundos hasta la primera respuesta a lo largo del tiempo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Working out the charts… %1 %</source>
        <translation>Calculando los gráficos… %1 %</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chosen from the days (%1)</source>
        <translation>Según el periodo (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No questions were answered in these sessions.</source>
        <translation>En estas rondas no se respondió ninguna pregunta.</translation>
    </message>
</context>
<context>
    <name>quorbel::progress::TrendPlot</name>
    <message>
        <location filename="../src/progress/TrendPlot.cpp" line="+59"/>
        <source>the session of %1 %2</source>
        <translation>la ronda del %1 a las %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the week of %1</source>
        <translation>la semana del %1</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>%1, %2: %3 right at the first pick of %4 questions answered (the line: %5)</source>
        <translation>%1, %2: %3 bien al primer intento de %4 preguntas respondidas (la línea: %5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2: %3 s to the first pick, on average</source>
        <translation>%1, %2: %3 s hasta la primera respuesta, de media</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Right at the first pick</source>
        <translation>Bien al 1.er intento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds to the first pick</source>
        <translation>Segundos hasta la 1.ª respuesta</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No questions answered in these sessions</source>
        <translation>Ninguna pregunta respondida en estas rondas</translation>
    </message>
</context>
</TS>
