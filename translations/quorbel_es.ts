<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/app/AboutBoxFlow.cpp" line="+26"/>
        <source>Support: Monday to Friday, 9 AM to 5 PM, at 555-0142</source>
        <extracomment>Under the maker&apos;s address in the About box, on up to three lines of about 240 pixels.</extracomment>
        <translation>Ayuda: de lunes a viernes, de 9 a 17 h, en el 555-0142</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> VER. %1</source>
        <extracomment>The About box&apos;s version label, about 160 pixels wide, with its leading blank; %1 is the version number.</extracomment>
        <translation> VERSIÓN %1</translation>
    </message>
    <message>
        <location filename="../src/forms/windows/AboutBox.cpp" line="+36"/>
        <source>About</source>
        <extracomment>The About box&apos;s title bar.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Painter&apos;s palette with a pencil and a camera</source>
        <translation>Paleta de pintor con un lápiz y una cámara</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
</context>
<context>
    <name>Certificate</name>
    <message>
        <location filename="../src/results/CertificatePage.cpp" line="+19"/>
        <source>Quorbel certificate</source>
        <extracomment>The certificate&apos;s title in its PDF file and in the printer&apos;s queue.</extracomment>
        <translation>Diploma de Quorbel</translation>
    </message>
    <message>
        <location filename="../src/results/logic/CertificateFileName.cpp" line="+16"/>
        <source>%1 certificate %2 %3.pdf</source>
        <extracomment>The name of a certificate saved as a PDF file: %1 is the program&apos;s name, %2 the date, %3 its number that day.</extracomment>
        <translation>Diploma de %1 %2 %3.pdf</translation>
    </message>
</context>
<context>
    <name>OperationForm</name>
    <message>
        <location filename="../src/app/OperationFormFlow.cpp" line="+32"/>
        <source>You did not select any option.  Select one by point and click on the white square box in front of desired option.</source>
        <extracomment>The message when NEXT is clicked with no operation ticked.</extracomment>
        <translation>No has elegido nada. Haz clic en el cuadrito blanco que hay delante de lo que quieras practicar.</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsSaveMessages.cpp" line="+13"/>
        <source>The new numbers could not be saved in the settings file
%1

%2.

The settings file was left as it was.</source>
        <extracomment>After RE-INITIAL: %1 is the settings file, %2 the system&apos;s reason (it ends without a full stop).</extracomment>
        <translation>No se han podido guardar los números nuevos en el archivo de ajustes:
%1

%2.

El archivo de ajustes se ha quedado como estaba.</translation>
    </message>
    <message>
        <location filename="../src/forms/windows/OperationForm.cpp" line="+38"/>
        <source>Addition</source>
        <extracomment>The four check boxes of the operation form, one under the other, each about 140 pixels wide.</extracomment>
        <translation>Sumas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Restas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <translation>Multiplicaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Division</source>
        <translation>Divisiones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select one or any combination</source>
        <extracomment>Above the four operations, on two lines of a narrow window.</extracomment>
        <translation>Elige una o varias</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>RE-INITIAL</source>
        <extracomment>The button that asks for the smallest and largest number and the problems per session anew.</extracomment>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsEntry.cpp" line="+21"/>
        <source>Enter the smallest number, between 2 and  %1, then select OK to continue.</source>
        <extracomment>RE-INITIAL&apos;s second input box; %1 is the largest number just entered.</extracomment>
        <translation>Escribe el número más pequeño, entre 2 y %1, y luego haz clic en Aceptar para seguir.</translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsEntry.h" line="+17"/>
        <source>Flintwise randomly displays math problems with numbers between the largest and smallest number that you enter now.
Enter the largest number, between 3 and 999, then select OK to continue.</source>
        <extracomment>RE-INITIAL&apos;s first input box. Flintwise is the name the program gives itself here, kept as it is.</extracomment>
        <translation>Flintwise te pone problemas con números al azar entre el número más grande y el más pequeño que escribas ahora.
Escribe el número más grande, entre 3 y 999, y luego haz clic en Aceptar para seguir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HOW MANY MATH PROBLEMS DO YOU WANT TO DO IN THIS SESSION?  ENTER NUMBER BETWEEN 1 AND 50.</source>
        <extracomment>RE-INITIAL&apos;s third input box, in capitals.</extracomment>
        <translation>¿CUÁNTOS PROBLEMAS QUIERES HACER EN ESTA RONDA? ESCRIBE UN NÚMERO ENTRE 1 Y 50.</translation>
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
    <name>QuestionForm</name>
    <message>
        <location filename="../src/forms/windows/QuestionForm.cpp" line="+99"/>
        <source>EXIT</source>
        <extracomment>The button that ends the program in the middle of a session (the key E does the same).</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Answer %1</source>
        <extracomment>What a screen reader says for an answer&apos;s button; %1 is its letter, A to D.</extracomment>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NEXT QUESTION</source>
        <extracomment>The button that moves on to the next question, on a button about 180 pixels wide.</extracomment>
        <translation>SIGUIENTE PREGUNTA</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mark of answer %1</source>
        <extracomment>What a screen reader says for the mark that shows whether a pick was right; %1 is the answer&apos;s letter.</extracomment>
        <translation>Marca de la respuesta %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Face with a straight mouth</source>
        <translation>Cara con la boca recta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Smiling face</source>
        <translation>Cara sonriente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loudspeaker: sound is on</source>
        <translation>Altavoz: el sonido está activado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ear: sound is off</source>
        <translation>Oreja: el sonido está desactivado</translation>
    </message>
    <message>
        <location filename="../src/quiz/logic/QuestionOrder.cpp" line="+35"/>
        <source>Question # %1 of %2</source>
        <extracomment>The question counter under the answers, on a display about 150 pixels wide: question %1 of %2.</extracomment>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/quiz/QuestionFlow.cpp" line="+196"/>
        <source>Answer %1: %2</source>
        <extracomment>What a screen reader says of an answer&apos;s button: %1 is its letter, %2 the answer it gives.</extracomment>
        <translation>Respuesta %1: %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Mark of answer %1: right, smiling face</source>
        <extracomment>What a screen reader says as the mark of a right pick appears: %1 is the answer&apos;s letter.</extracomment>
        <translation>Marca de la respuesta %1: correcta, cara sonriente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mark of answer %1: wrong, face with a straight mouth</source>
        <extracomment>What a screen reader says as the mark of a wrong pick appears: %1 is the answer&apos;s letter.</extracomment>
        <translation>Marca de la respuesta %1: incorrecta, cara con la boca recta</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Sound is on</source>
        <translation>El sonido está activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound is off</source>
        <translation>El sonido está desactivado</translation>
    </message>
</context>
<context>
    <name>ResultsForm</name>
    <message>
        <location filename="../src/forms/windows/ResultsForm.cpp" line="+55"/>
        <source>YOUR NAME WILL BE HERE</source>
        <extracomment>Where the child&apos;s name goes on the certificate, until it is entered.</extracomment>
        <translation>AQUÍ IRÁ TU NOMBRE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PRINT</source>
        <extracomment>A panel clicked as a button, about 120 pixels wide: it asks for the child&apos;s name and prints the certificate.</extracomment>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NEXT</source>
        <extracomment>A panel clicked as a button, about 120 pixels wide: it goes on to another session.</extracomment>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <location filename="../src/results/logic/ResultCaptions.cpp" line="+13"/>
        <source>YOU MADE %1%, YOUR GRADE IS:</source>
        <extracomment>The results form&apos;s line above the grade, about 560 pixels wide; %1 is the percentage&apos;s number.</extracomment>
        <translation>HAS ACERTADO UN %1&#xa0;%, TU NOTA ES:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TOTAL TIME ELAPSED : %1</source>
        <extracomment>%1 is the session&apos;s length as hours:minutes:seconds, on a line about 400 pixels wide.</extracomment>
        <translation>TIEMPO TOTAL: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <extracomment>%1 is the number of questions the session asked, on a line about 440 pixels wide.</extracomment>
        <translation>NÚMERO DE PREGUNTAS: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 LEVEL </source>
        <extracomment>The certificate&apos;s heading: %1 is the program&apos;s name; the blank at the end is kept.</extracomment>
        <translation>%1 NIVEL </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>TODAY&apos;S DATE : %1</source>
        <extracomment>%1 is today&apos;s date as the system writes it, on a line about 330 pixels wide.</extracomment>
        <translation>FECHA DE HOY: %1</translation>
    </message>
    <message>
        <location filename="../src/results/ResultsFlow.cpp" line="+90"/>
        <source>ENTER YOUR NAME</source>
        <extracomment>The input box F2 opens on the results form: its title, then its prompt.</extracomment>
        <translation>ESCRIBE TU NOMBRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ESCRIBE TU NOMBRE PARA EL DIPLOMA, POR FAVOR</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter your name</source>
        <extracomment>The input box PRINT opens: its prompt for the name on the certificate.</extracomment>
        <translation>Escribe tu nombre, por favor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to run another session?</source>
        <extracomment>Asked after PRINT and NEXT: Yes starts another session, No ends the program.</extracomment>
        <translation>¿Quieres hacer otra ronda?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1, so the certificate has been saved as a PDF file:
%2</source>
        <extracomment>%1 says why the certificate was not printed (&quot;No printer is set up&quot;), %2 is the PDF file.</extracomment>
        <translation>%1, así que el diploma se ha guardado como archivo PDF:
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The certificate could not be printed.
%1</source>
        <extracomment>%1 says why: the reason it was not printed, and why it could not be saved as a PDF file either.</extracomment>
        <translation>No se ha podido imprimir el diploma.
%1</translation>
    </message>
</context>
<context>
    <name>SessionStart</name>
    <message numerus="yes">
        <location filename="../src/session/SessionStartWarning.cpp" line="+11"/>
        <source>This session uses the smallest number %1, the largest number %2 and %n math problems.</source>
        <extracomment>The last sentence of the messages as a session starts on other numbers than the settings file&apos;s.</extracomment>
        <translation>
            <numerusform>En esta ronda, el número más pequeño es el %1, el más grande es el %2 y hay %n problema.</numerusform>
            <numerusform>En esta ronda, el número más pequeño es el %1, el más grande es el %2 y hay %n problemas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file could not be read, and a new one could not be written in its place:
%1

%2.

%3</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason (it ends without a full stop), %3 the numbers the session uses.</extracomment>
        <translation>No se ha podido leer el archivo de ajustes ni escribir uno nuevo en su lugar:
%1

%2.

%3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Division needs a number other than 0 to divide by, but the settings file
%1

allows no number but 0: its smallest number is %2 and its largest %3.

%4 The settings file was left as it was; RE-INITIAL sets new numbers.</source>
        <extracomment>%1 is the settings file, %2 and %3 its smallest and largest number (both 0), %4 the numbers the session uses.</extracomment>
        <translation>Para dividir hace falta un número distinto de 0, pero el archivo de ajustes
%1

solo permite el 0: su número más pequeño es el %2 y el más grande, el %3.

%4 El archivo de ajustes se ha quedado como estaba. Con AJUSTES puedes elegir números nuevos.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/settings/SettingsFile.cpp" line="+205"/>
        <source>%1: the folder %2 could not be made</source>
        <extracomment>A reason a file could not be saved: %1 is the system&apos;s reason, %2 the folder.</extracomment>
        <translation>%1: no se ha podido crear la carpeta %2</translation>
    </message>
</context>
<context>
    <name>StartForm</name>
    <message>
        <location filename="../src/app/StartFormFlow.cpp" line="+23"/>
        <source>Select Re-initial from the main menu (The following menu after selecting the Continue) then enter the largest and smallest number that you want to work with in this session.
 Defaul after run setup, the smallest number is 2, the largest number is 9, and 50 math problems per each session. 

You can turn on or turn off the digital effect sound by point and click on the ear or speaker icon.

For more help, call Orvane Software support at 555-0142, Monday to Friday, 9 AM to 5 PM. </source>
        <extracomment>Help &gt; Contents. Re-initial is the operation form&apos;s button RE-INITIAL, Continue the start form&apos;s menu entry: name them as their translations do. Orvane Software is the maker&apos;s name; the telephone number and the hours are those of its support.</extracomment>
        <translation>Elige «Continuar» en el menú, pulsa AJUSTES y escribe el número más grande y el más pequeño con los que quieras trabajar en esta ronda.
Al principio, el número más pequeño es el 2, el más grande es el 9 y cada ronda tiene 50 problemas.

Haz clic en la oreja o en el altavoz para activar o desactivar los sonidos.

Si necesitas más ayuda, llama al servicio de atención de Orvane Software al 555-0142, de lunes a viernes, de 9 a 17 h.</translation>
    </message>
    <message>
        <location filename="../src/forms/windows/StartForm.cpp" line="+54"/>
        <source>Title picture: Quorbel Math</source>
        <translation>Imagen del título: Quorbel Math</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Title frame</source>
        <translation>Marco del título</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WELCOME   TO   Orvane Software </source>
        <extracomment>The banner across the start form. &quot;Orvane Software &quot; is the maker&apos;s name, kept as it is.</extracomment>
        <translation>BIENVENIDOS   A   Orvane Software </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <extracomment>The one entry of the menu Exit; &amp; marks the key that chooses it.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <extracomment>A menu bar entry of its own, beside Exit and Help: it opens the choice of operations.</extracomment>
        <translation>Continuar</translation>
    </message>
</context>
</TS>
