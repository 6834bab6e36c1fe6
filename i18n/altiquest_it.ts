<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Caption</name>
    <message>
        <location filename="../ui/toolkit/caption.cpp" line="+8"/>
        <source>Geography quiz</source>
        <extracomment>The program&apos;s caption: the title of its windows and message boxes, and the head of the quiz title (&quot;Geography quiz: European Mountains - Mountain elevation.&quot;).</extracomment>
        <translation>Quiz di geografia</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../ui/toolkit/combobox.cpp" line="+32"/>
        <source>No item is selected in the list &quot;%1&quot;.</source>
        <extracomment>%1 is the name of a drop-down list of the window (&quot;Elevation&quot;).</extracomment>
        <translation>Nessun elemento selezionato nell&apos;elenco «%1».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/checkdatacommand.cpp" line="+40"/>
        <source>not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such folder</source>
        <translation>cartella inesistente</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="+99"/>
        <source>--check-data takes one folder</source>
        <extracomment>--check-data stays as it is.</extracomment>
        <translation>--check-data richiede una sola cartella</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a folder is read with --data FOLDER or --check-data FOLDER; see --help</source>
        <extracomment>--data, --check-data and --help stay as they are; FOLDER is written as --help writes it.</extracomment>
        <translation>una cartella si indica con --data CARTELLA o --check-data CARTELLA; vedi --help</translation>
    </message>
    <message>
        <location filename="../app/graphicalsession.cpp" line="+9"/>
        <source>altiquest: the quiz window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set); see altiquest --help for what runs on a terminal
</source>
        <extracomment>Printed on a terminal without a display; &quot;altiquest&quot;, DISPLAY, WAYLAND_DISPLAY and --help stay as they are.</extracomment>
        <translation>altiquest: la finestra del quiz richiede una sessione grafica (DISPLAY e WAYLAND_DISPLAY non sono impostate); vedi altiquest --help per ciò che funziona da terminale
</translation>
    </message>
</context>
<context>
    <name>Continents</name>
    <message>
        <location filename="../quiz/regions.cpp" line="+16"/>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Nordamerica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Sudamerica</translation>
    </message>
</context>
<context>
    <name>DataErrors</name>
    <message numerus="yes">
        <location filename="../ui/toolkit/errorwording.cpp" line="+18"/>
        <source>%n line(s) of limits where %1 are needed: none for the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed.</extracomment>
        <translation>
            <numerusform>%n riga di limiti invece di %1: manca quella per il mondo</numerusform>
            <numerusform>%n righe di limiti invece di %1: manca quella per il mondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n line(s) of limits where %1 are needed: none for %2 and the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed; %2 lists the codes of the mountain lists without a line (&quot;AU, EU, NA&quot;).</extracomment>
        <translation>
            <numerusform>%n riga di limiti invece di %1: mancano quelle per %2 e per il mondo</numerusform>
            <numerusform>%n righe di limiti invece di %1: mancano quelle per %2 e per il mondo</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be opened</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be read</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is too large (over %1 MiB)</source>
        <extracomment>%1 is the largest size a data file may have, in MiB.</extracomment>
        <translation>Il file è troppo grande (oltre %1 MiB)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is an invalid number</source>
        <translation>«%1» non è un numero valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Latitude %1 is outside -90..90</source>
        <translation>La latitudine %1 è fuori dall&apos;intervallo -90..90</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Longitude %1 is outside -180..180</source>
        <translation>La longitudine %1 è fuori dall&apos;intervallo -180..180</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a name, a latitude and a longitude, separated by tabs</source>
        <translation>Una riga richiede un nome, una latitudine e una longitudine, separati da tabulazioni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a mountain&apos;s name, %2 the line of the file where it was first given.</extracomment>
        <translation>«%1» compare due volte (la prima alla riga %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is no character of an arc</source>
        <extracomment>An arc is a piece of a border in the world map file.</extracomment>
        <translation>«%1» non è un carattere ammesso in un arco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc holds a number that is too long</source>
        <translation>Un arco contiene un numero troppo lungo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc ends inside a number</source>
        <translation>Un arco termina nel mezzo di un numero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc ends with a longitude without its latitude</source>
        <translation>Un arco termina con una longitudine priva della sua latitudine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc leaves the range of longitudes and latitudes</source>
        <translation>Un arco esce dall&apos;intervallo delle longitudini e delle latitudini</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc needs at least two places</source>
        <translation>Un arco richiede almeno due punti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc gives the same place twice in a row</source>
        <translation>Un arco ripete lo stesso punto due volte di seguito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc steps 180 degrees of longitude or more at once (a border is cut at the date line)</source>
        <translation>Un arco avanza in un solo passo di 180 gradi di longitudine o più (un confine va spezzato sulla linea del cambiamento di data)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arc %1 is not given before this line</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>L&apos;arco %1 non è definito prima di questa riga</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arc %1 is used by more than two rings</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>L&apos;arco %1 è usato da più di due anelli</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The arcs of a ring do not join</source>
        <translation>Gli archi di un anello non si congiungono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring does not close</source>
        <translation>Un anello non si chiude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring needs at least three places</source>
        <translation>Un anello richiede almeno tre punti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A country needs a name and at least one ring</source>
        <translation>Un paese richiede un nome e almeno un anello</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Country &quot;%1&quot; is given twice</source>
        <translation>Il paese «%1» compare due volte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line must be an arc (&quot;A&quot;) or a country (&quot;C&quot;)</source>
        <extracomment>&quot;A&quot; and &quot;C&quot; are the letters that begin the lines of the world map file; they stay as they are.</extracomment>
        <translation>Una riga deve essere un arco («A») o un paese («C»)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a country code and a name, separated by a blank</source>
        <translation>Una riga richiede un codice di paese e un nome, separati da uno spazio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no country code (two capital letters A-Z)</source>
        <translation>«%1» non è un codice di paese (due lettere maiuscole A-Z)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Code &quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a country code, %2 the line of the file where it was first given.</extracomment>
        <translation>Il codice «%1» compare due volte (la prima alla riga %2)</translation>
    </message>
</context>
<context>
    <name>Elevations</name>
    <message>
        <location filename="../quiz/elevations.cpp" line="+73"/>
        <source>less than %1</source>
        <translation>meno di %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>più di %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>between %1 and %2</source>
        <extracomment>An item of the elevation list: the interval from %1 to %2 metres or feet, both included.</extracomment>
        <translation>tra %1 e %2</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>m</source>
        <extracomment>The symbol of metres beside the elevation list.</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft</source>
        <translation>ft</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../ui/toolkit/dialogs.cpp" line="+126"/>
        <source>Go on with the program, or end it?</source>
        <translation>Continuare con il programma o terminarlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on</source>
        <extracomment>The button of an error report that goes on with the program.</extracomment>
        <translation>Continua</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End program</source>
        <extracomment>The button of an error report that ends the program.</extracomment>
        <translation>Termina il programma</translation>
    </message>
    <message>
        <location filename="../ui/toolkit/guard.cpp" line="+29"/>
        <source>File: %1</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path.</extracomment>
        <translation>Nel file %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File: %1, line %2</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path, %2 the line.</extracomment>
        <translation>Nel file %1, alla riga %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message numerus="yes">
        <location filename="../quiz/facts.cpp" line="+25"/>
        <source>Countries: %1</source>
        <extracomment>A fact under the verdict: the %n countries the mountain stands in, listed as %1.</extracomment>
        <translation>
            <numerusform>Paese: %1</numerusform>
            <numerusform>Paesi: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 ft (%2 m)</source>
        <extracomment>A fact under the verdict: the elevation in feet (%1), then in metres (%2).</extracomment>
        <translation>%1 ft (%2 m)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 m (%2 ft)</source>
        <extracomment>A fact under the verdict: the elevation in metres (%1), then in feet (%2).</extracomment>
        <translation>%1 m (%2 ft)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Range/region: %1</source>
        <extracomment>A fact under the verdict: the mountain&apos;s range or region, as the data name it.</extracomment>
        <translation>Catena/regione: %1</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <location filename="../quiz/location.cpp" line="+17"/>
        <source>%1° N</source>
        <extracomment>Degrees of latitude north of the equator (%1 with two decimals); the letter as maps write it.</extracomment>
        <translation>%1° N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° S</source>
        <extracomment>Degrees of latitude south of the equator; the letter as maps write it.</extracomment>
        <translation>%1° S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° E</source>
        <extracomment>Degrees of longitude east of Greenwich; the letter as maps write it.</extracomment>
        <translation>%1° E</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° W</source>
        <extracomment>Degrees of longitude west of Greenwich; the letter as maps write it.</extracomment>
        <translation>%1° O</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 away</source>
        <extracomment>The correct place of a false location answer (%1) and how far the mark was from it (%2).</extracomment>
        <translation>%1, a %2 di distanza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+83"/>
        <source>%1, %2</source>
        <extracomment>A place as latitude (%1) and longitude (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>False! Correct answer = %1 (no mark set)</source>
        <extracomment>The verdict of a location question answered without a mark on the map.</extracomment>
        <translation>Sbagliato! Risposta esatta = %1 (nessuna croce sulla mappa)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This is correct! (%1 from the summit)</source>
        <extracomment>The verdict of a right location answer: %1 is the distance of the mark from the summit (&quot;12 km&quot;).</extracomment>
        <translation>Esatto! (a %1 dalla vetta)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>False! Correct answer = %1 (%2 from your mark)</source>
        <extracomment>The verdict of a false location answer: %1 the summit&apos;s place, %2 its distance from the mark (&quot;198 km&quot;).</extracomment>
        <translation>Sbagliato! Risposta esatta = %1 (a %2 dalla tua croce)</translation>
    </message>
</context>
<context>
    <name>MountainLists</name>
    <message>
        <location filename="../quiz/mountainlists.h" line="+26"/>
        <source>Mountains of &amp;Africa</source>
        <translation>Montagne dell&apos;&amp;Africa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>African Mountains</source>
        <translation>Montagne africane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of A&amp;sia I</source>
        <translation>Montagne dell&apos;A&amp;sia I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (I)</source>
        <translation>Montagne asiatiche (I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia I</source>
        <translation>Asia I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Asia &amp;II</source>
        <translation>Montagne dell&apos;Asia &amp;II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (II)</source>
        <translation>Montagne asiatiche (II)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia II</source>
        <translation>Asia II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Aus&amp;tralia</source>
        <translation>Montagne dell&apos;Aus&amp;tralia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australian Mountains</source>
        <translation>Montagne australiane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;Europe</source>
        <translation>Montagne d&apos;&amp;Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>European Mountains</source>
        <translation>Montagne europee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;North America</source>
        <translation>Montagne del &amp;Nordamerica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North American Mountains</source>
        <translation>Montagne nordamericane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Nordamerica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of S&amp;outh America</source>
        <translation>Montagne del S&amp;udamerica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South American Mountains</source>
        <translation>Montagne sudamericane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Sudamerica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;World mountains (full list)</source>
        <translation>Montagne del &amp;mondo (elenco completo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World Mountains</source>
        <translation>Montagne del mondo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the world</source>
        <extracomment>The whole world as a mountain list, within a sentence.</extracomment>
        <translation>tutto il mondo</translation>
    </message>
</context>
<context>
    <name>NewQuiz</name>
    <message>
        <location filename="../quiz/newquiz.cpp" line="+43"/>
        <location filename="../ui/main/montaracontrols.cpp" line="+103"/>
        <source>Country %1</source>
        <extracomment>A country box before the first question shows its number (%1).</extracomment>
        <translation>Paese %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>There is no continent to choose from.</source>
        <translation>Non c&apos;è alcun continente tra cui scegliere.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No continent&apos;s range list could be read.</source>
        <translation>Non è stato possibile leggere l&apos;elenco delle catene e regioni di nessun continente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No continent&apos;s country list could be read.</source>
        <translation>Non è stato possibile leggere l&apos;elenco dei paesi di nessun continente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>Impossibile leggere l&apos;elenco delle catene e regioni (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The country list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>Impossibile leggere l&apos;elenco dei paesi (%1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 - %3.</source>
        <extracomment>The quiz title: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 the mountain list&apos;s title (&quot;European Mountains&quot;), %3 the kind of quiz (&quot;Mountain elevation&quot;).</extracomment>
        <translation>%1: %2 - %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Evaluation:</source>
        <extracomment>Above the evaluation grid before the first question.</extracomment>
        <translation>Risultati:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Evaluation (%1/%2):</source>
        <extracomment>Above the evaluation grid: the question on display (%1) of those of the series (%2).</extracomment>
        <translation>Risultati (%1/%2):</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <location filename="../quiz/phase.cpp" line="+11"/>
        <source>Start</source>
        <extracomment>The main button before a series: pressed, it begins the series (a verb).</extracomment>
        <translation>Inizia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <extracomment>The main button after a verdict: pressed, it asks the next question.</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Answer</source>
        <extracomment>The main button while a question is asked: pressed, it judges the answer given.</extracomment>
        <translation>Risposta</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <location filename="../ui/main/progresslink.cpp" line="+20"/>
        <source>The progress file %1 cannot be used (%2). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>Il file dei progressi %1 non può essere usato (%2). Il quiz continua, ma le risposte non vengono salvate.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it is locked by another program). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Il file dei progressi %1 non può essere usato (è bloccato da un altro programma). Il quiz continua, ma le risposte non vengono salvate.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (its folder cannot be made). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Il file dei progressi %1 non può essere usato (non è possibile crearne la cartella). Il quiz continua, ma le risposte non vengono salvate.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it cannot be written). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Il file dei progressi %1 non può essere usato (non è possibile scriverlo). Il quiz continua, ma le risposte non vengono salvate.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The progress file %1 cannot be used (it is damaged and cannot be moved aside). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Il file dei progressi %1 non può essere usato (è danneggiato e non può essere messo da parte). Il quiz continua, ma le risposte non vengono salvate.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The progress file %1 was damaged. It was moved aside to %2, and a new one was started.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the path it was moved to.</extracomment>
        <translation>Il file dei progressi %1 era danneggiato. È stato spostato in %2 e ne è stato creato uno nuovo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was written by a newer version of Altiquest. It is left unchanged, and the answers of this session are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Il file dei progressi %1 è stato scritto da una versione più recente di Altiquest. Resta invariato e le risposte di questa sessione non vengono salvate.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An answer could not be stored in the progress file %1 (%2). The quiz plays on, but its answers are no longer stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>Impossibile salvare una risposta nel file dei progressi %1 (%2). Il quiz continua, ma le risposte non vengono più salvate.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was replaced while Altiquest was running, for example by a reset in a second Altiquest. The answers from now on are stored in the new file.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Il file dei progressi %1 è stato sostituito mentre Altiquest era in esecuzione, per esempio da un azzeramento fatto in un altro Altiquest aperto. D&apos;ora in poi le risposte vengono salvate nel nuovo file.</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <location filename="../quiz/quizkinds.h" line="+39"/>
        <source>Mountain elevation</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;elevation</source>
        <translation>&amp;Altitudine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain range/region</source>
        <translation>Catena/regione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;range/region</source>
        <translation>&amp;Catena/regione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain co&amp;ntinent</source>
        <translation>C&amp;ontinente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;countries</source>
        <translation>&amp;Paesi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;location</source>
        <translation>Pos&amp;izione</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../quiz/review.cpp" line="+28"/>
        <source>%1 of %2 right (%3%)</source>
        <extracomment>The score of a series: %1 right answers of %2 questions asked, %3 the rate in per cent.</extracomment>
        <translation>%1 esatte su %2 (%3%)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1. Every answer was right.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score (&quot;17 of 20 right (85%)&quot;).</extracomment>
        <translation>%1. Tutte le risposte sono esatte.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1. To practise the %n mountains you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score, %n the number of mountains answered falsely, %2 the menu item and %3 the menu that repeat them.</extracomment>
        <translation>
            <numerusform>%1. Hai sbagliato %n montagna: per ripassarla, scegli «%2» nel menu «%3».</numerusform>
            <numerusform>%1. Hai sbagliato %n montagne: per ripassarle, scegli «%2» nel menu «%3».</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <comment>no answer</comment>
        <extracomment>In the review, an answer that was not given.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 (correct: %3)</source>
        <extracomment>A line of the review: %1 the mountain, %2 the answer given, %3 the correct answer.</extracomment>
        <translation>%1: %2 (esatta: %3)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>none</source>
        <extracomment>A countries answer without any country.</extracomment>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>TExploreModel</name>
    <message>
        <location filename="../ui/explore/exploremodel.cpp" line="+93"/>
        <source>Mountain</source>
        <translation>Montagna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elevation</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range/region</source>
        <translation>Catena/regione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <location filename="../ui/main/explorer.cpp" line="+27"/>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search a mountain</source>
        <translation>Cerca una montagna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain name</source>
        <translation>Nome della montagna</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mountains of the list</source>
        <translation>Montagne dell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>TMapPanel</name>
    <message>
        <location filename="../ui/main/mappanel.cpp" line="+21"/>
        <source>The mountain locations have not been read.</source>
        <translation>Le posizioni delle montagne non sono state lette.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The mountain locations could not be read: %1</source>
        <extracomment>Why there is no location quiz: %1 is the error that stopped reading the locations.</extracomment>
        <translation>Impossibile leggere le posizioni delle montagne: %1</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <location filename="../ui/map/maptexts.cpp" line="+11"/>
        <source>Map</source>
        <extracomment>The screen reader&apos;s name of the map panel.</extracomment>
        <translation>Mappa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The world map could not be read.</source>
        <translation>Impossibile leggere la mappa del mondo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mark set</source>
        <extracomment>Screen reader: the user has not yet marked a place on the map in a location question.</extracomment>
        <translation>Nessuna croce sulla mappa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark at %1</source>
        <extracomment>Screen reader: where the user&apos;s mark is; %1 is its latitude and longitude.</extracomment>
        <translation>Croce in %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mountain selected</source>
        <extracomment>Screen reader, exploring the map: no mountain is selected yet.</extracomment>
        <translation>Nessuna montagna selezionata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A mountain&apos;s tooltip and what a screen reader says of it: %1 is its name, %2 its facts (elevation, range, countries).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom in</source>
        <extracomment>A button on the map: show the map closer.</extracomment>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom out</source>
        <extracomment>A button on the map: show more of the map.</extracomment>
        <translation>Riduci</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fit to the list</source>
        <extracomment>A button on the map: show the whole area of the chosen mountains list again.</extracomment>
        <translation>Adatta all’elenco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2)</source>
        <extracomment>A zoom button&apos;s tooltip: %1 is what it does, %2 the key that does the same.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summit</source>
        <extracomment>The map&apos;s legend: the triangle that marks a mountain&apos;s summit.</extracomment>
        <translation>Vetta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your mark</source>
        <extracomment>The map&apos;s legend: the cross the user set in a location question.</extracomment>
        <translation>La tua croce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right</source>
        <extracomment>The map&apos;s legend: the mark of a question answered right.</extracomment>
        <translation>Esatta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <extracomment>The map&apos;s legend: the mark of a question answered wrong.</extracomment>
        <translation>Sbagliata</translation>
    </message>
</context>
<context>
    <name>TSuccessChart</name>
    <message>
        <location filename="../ui/statistics/successchart.cpp" line="+20"/>
        <source>Success rate of a series</source>
        <translation>Percentuale di successo di una serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average of five series</source>
        <translation>Media di cinque serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series, oldest to newest</source>
        <translation>Serie, dalla meno recente alla più recente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>d MMM yyyy</source>
        <extracomment>The dates under the chart, as QDate::toString writes them: &quot;d MMM yyyy&quot; gives &quot;14 Mar 2026&quot;; the month&apos;s name comes from the language (&quot;14 März 2026&quot;).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Success chart</source>
        <translation>Grafico dei risultati</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No finished series</source>
        <translation>Nessuna serie completata</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln series, last %1</source>
        <extracomment>The chart read by a screen reader: the number of series and the last one&apos;s rate.</extracomment>
        <translation>
            <numerusform>%Ln serie, ultima %1</numerusform>
            <numerusform>%Ln serie, ultima %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln series, last %1, average of the last five %2</source>
        <extracomment>The chart read by a screen reader: the number of series, the last one&apos;s rate and the average rate of the last five series.</extracomment>
        <translation>
            <numerusform>%Ln serie, ultima %1, media delle ultime cinque %2</numerusform>
            <numerusform>%Ln serie, ultima %1, media delle ultime cinque %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <location filename="../ui/help/help.cpp" line="+29"/>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../ui/help/helptext.cpp" line="+22"/>
        <source>The help text is missing from this build.</source>
        <translation>In questa versione del programma manca il testo della guida.</translation>
    </message>
</context>
<context>
    <name>TfMontara</name>
    <message>
        <location filename="../ui/main/montaraanswers.cpp" line="+192"/>
        <source>False! Correct answer = %1</source>
        <extracomment>The verdict of a false answer: %1 is the correct one.</extracomment>
        <translation>Sbagliato! Risposta esatta = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is correct!</source>
        <translation>Esatto!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correctly spelled answer = %1</source>
        <extracomment>The verdict of a typed range without its accents: %1 is the range as the data write it.</extracomment>
        <translation>Grafia corretta = %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none...</source>
        <extracomment>The correct answer of a countries question where no box shows a right country.</extracomment>
        <translation>nessuno...</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracontrols.cpp" line="+22"/>
        <source>Evaluation grid</source>
        <translation>Tabella dei risultati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions</source>
        <extracomment>A row head of the evaluation grid: the questions asked so far.</extracomment>
        <translation>Domande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct</source>
        <extracomment>A row head of the evaluation grid: the answers that were right.</extracomment>
        <translation>Esatte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>False</source>
        <extracomment>A row head of the evaluation grid: the answers that were false (a column head, not a verdict).</extracomment>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Success</source>
        <extracomment>A row head of the evaluation grid: the rate of right answers in per cent.</extracomment>
        <translation>Successo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geography quiz: World mountains - Mountain elevation.</source>
        <extracomment>The quiz title until the first quiz is set up.</extracomment>
        <translation>Quiz di geografia: Montagne del mondo - Altitudine.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Mountain</source>
        <extracomment>The label of the field that names the mountain asked.</extracomment>
        <translation>Monte</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Elevation</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+8"/>
        <source>Mountain range/region</source>
        <translation>Catena/regione</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+1"/>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Evaluation</source>
        <extracomment>The field of the verdict.</extracomment>
        <translation>Valutazione</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Countries:</source>
        <translation>Paesi:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>The button that cancels the series running.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracycle.cpp" line="+48"/>
        <source>Quiz canceled by user.</source>
        <translation>Quiz annullato dall&apos;utente.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no mountain to ask in this list.</source>
        <translation>In questo elenco non c&apos;è alcuna montagna da chiedere.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions exceeds number of mountains in the list!
Auto-reset to maximum available.</source>
        <extracomment>Two lines: the number of questions set is larger than the list; it is lowered.</extracomment>
        <translation>Il numero di domande supera quello delle montagne dell&apos;elenco!
Riportato automaticamente al massimo disponibile.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>All questions have been done. Quiz over.</source>
        <translation>Tutte le domande sono state poste. Quiz terminato.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaramenu.cpp" line="+113"/>
        <source>&amp;System default</source>
        <extracomment>The language item that follows the system&apos;s language (LANGUAGE, LC_ALL, LANG ...).</extracomment>
        <translation>Predefinita di &amp;sistema</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Quiz</source>
        <extracomment>The menu of the kinds of quiz, the repeat, the statistics and the exit.</extracomment>
        <translation>&amp;Quiz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repeat &amp;mistakes</source>
        <translation>&amp;Ripeti gli errori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practise &amp;weakest</source>
        <translation>Ripassa i punti &amp;deboli</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explore m&amp;ap</source>
        <extracomment>Explore shows the list&apos;s mountains on the map and in a table, with a search.</extracomment>
        <translation>Esplora la &amp;mappa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Number of questions ...</source>
        <translation>&amp;Numero di domande...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountains &amp;list</source>
        <translation>&amp;Elenco delle montagne</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Region &amp;entry</source>
        <extracomment>The menu of the ways a range is answered: typed or chosen from a list.</extracomment>
        <translation>Inserimento della &amp;regione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manual entry</source>
        <extracomment>A range is answered by typing it.</extracomment>
        <translation>Inserimento &amp;manuale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Selection list</source>
        <extracomment>A range is answered by choosing it from a list.</extracomment>
        <translation>&amp;Scelta da elenco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mountain elevation in &amp;feet</source>
        <translation>Altitudine in &amp;piedi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;map</source>
        <translation>Mostra la &amp;mappa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&amp;anguage</source>
        <extracomment>The menu of the languages the program speaks; the choice takes effect at the next start.</extracomment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>The menu of the help and the About box.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <comment>item</comment>
        <extracomment>The item that shows the help window.</extracomment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The language you chose is spoken from the next start of Altiquest on.</source>
        <translation>La lingua scelta sarà usata dal prossimo avvio di Altiquest.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of questions</source>
        <translation>Numero di domande</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1:
Mountains of the world.

Altiquest %2, written by the Altiquest developers, %3.</source>
        <extracomment>The About box: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 its version, %3 the month of its release (&quot;December 2026&quot;).</extracomment>
        <translation>%1:
Le montagne del mondo.

Altiquest %2, scritto dagli sviluppatori di Altiquest, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Altiquest&quot;</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Informazioni su «Altiquest»</translation>
    </message>
    <message>
        <location filename="../ui/main/montarasetup.cpp" line="+61"/>
        <source>%1
The location quiz cannot be set up.</source>
        <extracomment>Two lines: why the mountain locations are missing (%1), then what follows from it.</extracomment>
        <translation>%1
Impossibile preparare il quiz sulla posizione.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaraexplore.cpp" line="+71"/>
        <source>%1: %2 - Explore map.</source>
        <extracomment>The title while exploring: %1 the program&apos;s caption, %2 the mountain list&apos;s title.</extracomment>
        <translation>%1: %2 - Esplora la mappa.</translation>
    </message>
</context>
<context>
    <name>TfStatistics</name>
    <message>
        <location filename="../ui/statistics/progressreset.cpp" line="+19"/>
        <source>Your progress was reset. The old file was kept as %1; to bring it back, rename it to %2 while Altiquest is closed.</source>
        <extracomment>%1 is the old file&apos;s path, %2 the name it had.</extracomment>
        <translation>I tuoi progressi sono stati azzerati. Il vecchio file è stato conservato come %1; per ripristinarlo, rinominalo in %2 mentre Altiquest è chiuso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 could not be moved aside, so your progress was not reset.</source>
        <translation>Impossibile mettere da parte il file dei progressi %1, quindi i tuoi progressi non sono stati azzerati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There was no stored progress to reset.</source>
        <translation>Non c&apos;erano progressi salvati da azzerare.</translation>
    </message>
    <message>
        <location filename="../ui/statistics/statisticsdata.cpp" line="+46"/>
        <source>%1%</source>
        <extracomment>A rate in whole percent (&quot;73%&quot;); written as the language writes percentages, for example &quot;%1 %&quot; in German and French.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../ui/statistics/statisticswindow.cpp" line="+31"/>
        <source>Series:</source>
        <extracomment>How many series were played, finished or not.</extracomment>
        <translation>Serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answers:</source>
        <translation>Risposte:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right:</source>
        <extracomment>How many answers were right.</extracomment>
        <translation>Esatte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success rate:</source>
        <translation>Percentuale di successo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best series:</source>
        <translation>Serie migliore:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Never asked:</source>
        <translation>Mai chieste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 1 (to learn):</source>
        <translation>Scatola 1 (da imparare):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 2:</source>
        <translation>Scatola 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 3:</source>
        <translation>Scatola 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 4:</source>
        <translation>Scatola 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 5 (known):</source>
        <translation>Scatola 5 (imparate):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <extracomment>The title of the statistics window and of its message boxes.</extracomment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Mountain &amp;list:</source>
        <translation>&amp;Elenco delle montagne:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mountain list</source>
        <translation>Elenco delle montagne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quiz &amp;kind:</source>
        <translation>&amp;Tipo di quiz:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiz kind</source>
        <translation>Tipo di quiz</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+11"/>
        <source>Most often false</source>
        <translation>Sbagliate più spesso</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mountain</source>
        <extracomment>The head of the column of the mountains&apos; names.</extracomment>
        <translation>Montagna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>False</source>
        <extracomment>The head of the column of how often each mountain was answered falsely.</extracomment>
        <translation>Errori</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning boxes</source>
        <translation>Scatole di apprendimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Azzera i progressi...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The progress file %1 cannot be read: %2.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 what the database said was wrong.</extracomment>
        <translation>Impossibile leggere il file dei progressi %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing is stored yet for this list and quiz kind: play a series to see your progress here.</source>
        <translation>Per questo elenco e questo tipo di quiz non c&apos;è ancora nulla di salvato: gioca una serie per vedere qui i tuoi progressi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No series of this list and quiz kind has been finished yet.</source>
        <translation>Nessuna serie di questo elenco e tipo di quiz è stata ancora completata.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The best series: its rate, then its right answers of all its answers, &quot;100% (10 of 10)&quot;.</extracomment>
        <translation>%1 (%2 su %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none finished</source>
        <extracomment>No series was finished, so there is no best one.</extracomment>
        <translation>nessuna completata</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Finish or cancel the series first, then reset.</source>
        <translation>Prima completa o annulla la serie, poi azzera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset your progress? Every stored answer and learning box of every list starts anew. The old file is kept beside the new one.</source>
        <translation>Azzerare i progressi? Tutte le risposte salvate e le scatole di apprendimento di ogni elenco ripartono da zero. Il vecchio file viene conservato accanto a quello nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The button that resets the progress, beside Cancel.</extracomment>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/commandline.cpp" line="-97"/>
        <source>A desktop quiz about the highest mountains of the world.</source>
        <translation>Un quiz per il desktop sulle montagne più alte del mondo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check the data files of FOLDER (default: the folder the program reads) and print each problem as file:line: message; exit 1 when there is any.</source>
        <translation>Controlla i file di dati di CARTELLA (predefinita: la cartella che il programma legge) e stampa ogni problema come file:riga: messaggio; esce con 1 se ce n&apos;è almeno uno.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Play with the data files of FOLDER instead of the installed ones (with --check-data: check them).</source>
        <translation>Gioca con i file di dati di CARTELLA invece di quelli installati (con --check-data: li controlla).</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --data in --help, as the options&apos; descriptions name it.
----------
The folder argument in --help, as the options&apos; descriptions name it.</extracomment>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data folder to check, with --check-data.</source>
        <translation>La cartella di dati da controllare, con --check-data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FOLDER]</source>
        <extracomment>The folder argument in the usage line of --help, which may be left out.</extracomment>
        <translation>[CARTELLA]</translation>
    </message>
</context>
</TS>
