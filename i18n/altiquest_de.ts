<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Caption</name>
    <message>
        <location filename="../ui/toolkit/caption.cpp" line="+8"/>
        <source>Geography quiz</source>
        <extracomment>The program&apos;s caption: the title of its windows and message boxes, and the head of the quiz title (&quot;Geography quiz: European Mountains - Mountain elevation.&quot;).</extracomment>
        <translation>Geografie-Quiz</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../ui/toolkit/combobox.cpp" line="+32"/>
        <source>No item is selected in the list &quot;%1&quot;.</source>
        <extracomment>%1 is the name of a drop-down list of the window (&quot;Elevation&quot;).</extracomment>
        <translation>In der Liste „%1“ ist kein Eintrag ausgewählt.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/checkdatacommand.cpp" line="+40"/>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such folder</source>
        <translation>Ordner nicht vorhanden</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="+99"/>
        <source>--check-data takes one folder</source>
        <extracomment>--check-data stays as it is.</extracomment>
        <translation>--check-data erwartet genau einen Ordner</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a folder is read with --data FOLDER or --check-data FOLDER; see --help</source>
        <extracomment>--data, --check-data and --help stay as they are; FOLDER is written as --help writes it.</extracomment>
        <translation>ein Ordner wird mit --data ORDNER oder --check-data ORDNER angegeben; siehe --help</translation>
    </message>
    <message>
        <location filename="../app/graphicalsession.cpp" line="+9"/>
        <source>altiquest: the quiz window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set); see altiquest --help for what runs on a terminal
</source>
        <extracomment>Printed on a terminal without a display; &quot;altiquest&quot;, DISPLAY, WAYLAND_DISPLAY and --help stay as they are.</extracomment>
        <translation>altiquest: das Quizfenster braucht eine grafische Sitzung (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); was im Terminal läuft, zeigt altiquest --help
</translation>
    </message>
</context>
<context>
    <name>Continents</name>
    <message>
        <location filename="../quiz/regions.cpp" line="+16"/>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
</context>
<context>
    <name>DataErrors</name>
    <message numerus="yes">
        <location filename="../ui/toolkit/errorwording.cpp" line="+18"/>
        <source>%n line(s) of limits where %1 are needed: none for the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed.</extracomment>
        <translation>
            <numerusform>%n Zeile mit Grenzwerten, aber %1 sind nötig: keine für die Welt</numerusform>
            <numerusform>%n Zeilen mit Grenzwerten, aber %1 sind nötig: keine für die Welt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n line(s) of limits where %1 are needed: none for %2 and the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed; %2 lists the codes of the mountain lists without a line (&quot;AU, EU, NA&quot;).</extracomment>
        <translation>
            <numerusform>%n Zeile mit Grenzwerten, aber %1 sind nötig: keine für %2 und die Welt</numerusform>
            <numerusform>%n Zeilen mit Grenzwerten, aber %1 sind nötig: keine für %2 und die Welt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be opened</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be read</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is too large (over %1 MiB)</source>
        <extracomment>%1 is the largest size a data file may have, in MiB.</extracomment>
        <translation>Datei ist zu groß (über %1 MiB)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is an invalid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Latitude %1 is outside -90..90</source>
        <translation>Breitengrad %1 liegt außerhalb von -90..90</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Longitude %1 is outside -180..180</source>
        <translation>Längengrad %1 liegt außerhalb von -180..180</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a name, a latitude and a longitude, separated by tabs</source>
        <translation>Eine Zeile braucht einen Namen, einen Breiten- und einen Längengrad, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a mountain&apos;s name, %2 the line of the file where it was first given.</extracomment>
        <translation>„%1“ kommt doppelt vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is no character of an arc</source>
        <extracomment>An arc is a piece of a border in the world map file.</extracomment>
        <translation>„%1“ ist kein Zeichen eines Bogens</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc holds a number that is too long</source>
        <translation>Ein Bogen enthält eine zu lange Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc ends inside a number</source>
        <translation>Ein Bogen endet mitten in einer Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc ends with a longitude without its latitude</source>
        <translation>Ein Bogen endet mit einem Längengrad ohne zugehörigen Breitengrad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc leaves the range of longitudes and latitudes</source>
        <translation>Ein Bogen verlässt den Bereich der Längen- und Breitengrade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc needs at least two places</source>
        <translation>Ein Bogen braucht mindestens zwei Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc gives the same place twice in a row</source>
        <translation>Ein Bogen nennt denselben Punkt zweimal hintereinander</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc steps 180 degrees of longitude or more at once (a border is cut at the date line)</source>
        <translation>Ein Bogen springt auf einmal um 180 Längengrade oder mehr (eine Grenze wird an der Datumsgrenze geteilt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arc %1 is not given before this line</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>Bogen %1 steht nicht vor dieser Zeile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arc %1 is used by more than two rings</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>Bogen %1 gehört zu mehr als zwei Ringen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The arcs of a ring do not join</source>
        <translation>Die Bögen eines Rings schließen nicht aneinander an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring does not close</source>
        <translation>Ein Ring ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring needs at least three places</source>
        <translation>Ein Ring braucht mindestens drei Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A country needs a name and at least one ring</source>
        <translation>Ein Land braucht einen Namen und mindestens einen Ring</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Country &quot;%1&quot; is given twice</source>
        <translation>Land „%1“ kommt doppelt vor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line must be an arc (&quot;A&quot;) or a country (&quot;C&quot;)</source>
        <extracomment>&quot;A&quot; and &quot;C&quot; are the letters that begin the lines of the world map file; they stay as they are.</extracomment>
        <translation>Eine Zeile muss ein Bogen („A“) oder ein Land („C“) sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a country code and a name, separated by a blank</source>
        <translation>Eine Zeile braucht einen Ländercode und einen Namen, durch ein Leerzeichen getrennt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no country code (two capital letters A-Z)</source>
        <translation>„%1“ ist kein Ländercode (zwei Großbuchstaben A-Z)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Code &quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a country code, %2 the line of the file where it was first given.</extracomment>
        <translation>Code „%1“ kommt doppelt vor (zuerst in Zeile %2)</translation>
    </message>
</context>
<context>
    <name>Elevations</name>
    <message>
        <location filename="../quiz/elevations.cpp" line="+73"/>
        <source>less than %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>between %1 and %2</source>
        <extracomment>An item of the elevation list: the interval from %1 to %2 metres or feet, both included.</extracomment>
        <translation>zwischen %1 und %2</translation>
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
        <translation>Das Programm fortsetzen oder beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on</source>
        <extracomment>The button of an error report that goes on with the program.</extracomment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End program</source>
        <extracomment>The button of an error report that ends the program.</extracomment>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location filename="../ui/toolkit/guard.cpp" line="+29"/>
        <source>File: %1</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path.</extracomment>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File: %1, line %2</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path, %2 the line.</extracomment>
        <translation>Datei: %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message numerus="yes">
        <location filename="../quiz/facts.cpp" line="+25"/>
        <source>Countries: %1</source>
        <extracomment>A fact under the verdict: the %n countries the mountain stands in, listed as %1.</extracomment>
        <translation>
            <numerusform>Land: %1</numerusform>
            <numerusform>Länder: %1</numerusform>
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
        <translation>Gebirge/Region: %1</translation>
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
        <translation>%1° O</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° W</source>
        <extracomment>Degrees of longitude west of Greenwich; the letter as maps write it.</extracomment>
        <translation>%1° W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 away</source>
        <extracomment>The correct place of a false location answer (%1) and how far the mark was from it (%2).</extracomment>
        <translation>%1, %2 entfernt</translation>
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
        <translation>Falsch! Richtige Antwort = %1 (keine Markierung gesetzt)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This is correct! (%1 from the summit)</source>
        <extracomment>The verdict of a right location answer: %1 is the distance of the mark from the summit (&quot;12 km&quot;).</extracomment>
        <translation>Das ist richtig! (%1 vom Gipfel entfernt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>False! Correct answer = %1 (%2 from your mark)</source>
        <extracomment>The verdict of a false location answer: %1 the summit&apos;s place, %2 its distance from the mark (&quot;198 km&quot;).</extracomment>
        <translation>Falsch! Richtige Antwort = %1 (%2 von Ihrer Markierung)</translation>
    </message>
</context>
<context>
    <name>MountainLists</name>
    <message>
        <location filename="../quiz/mountainlists.h" line="+26"/>
        <source>Mountains of &amp;Africa</source>
        <translation>Berge &amp;Afrikas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>African Mountains</source>
        <translation>Berge Afrikas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of A&amp;sia I</source>
        <translation>Berge A&amp;siens I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (I)</source>
        <translation>Berge Asiens (I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia I</source>
        <translation>Asien I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Asia &amp;II</source>
        <translation>Berge Asiens &amp;II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (II)</source>
        <translation>Berge Asiens (II)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia II</source>
        <translation>Asien II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Aus&amp;tralia</source>
        <translation>Berge Aus&amp;traliens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australian Mountains</source>
        <translation>Berge Australiens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;Europe</source>
        <translation>Berge &amp;Europas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>European Mountains</source>
        <translation>Berge Europas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;North America</source>
        <translation>Berge &amp;Nordamerikas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North American Mountains</source>
        <translation>Berge Nordamerikas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of S&amp;outh America</source>
        <translation>Berge Sü&amp;damerikas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South American Mountains</source>
        <translation>Berge Südamerikas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;World mountains (full list)</source>
        <translation>Berge der &amp;Welt (ganze Liste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World Mountains</source>
        <translation>Berge der Welt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the world</source>
        <extracomment>The whole world as a mountain list, within a sentence.</extracomment>
        <translation>die Welt</translation>
    </message>
</context>
<context>
    <name>NewQuiz</name>
    <message>
        <location filename="../quiz/newquiz.cpp" line="+43"/>
        <location filename="../ui/main/montaracontrols.cpp" line="+103"/>
        <source>Country %1</source>
        <extracomment>A country box before the first question shows its number (%1).</extracomment>
        <translation>Land %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>There is no continent to choose from.</source>
        <translation>Es gibt keinen Kontinent zur Auswahl.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No continent&apos;s range list could be read.</source>
        <translation>Für keinen Kontinent konnte die Gebirgsliste gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No continent&apos;s country list could be read.</source>
        <translation>Für keinen Kontinent konnte die Länderliste gelesen werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>Die Gebirgsliste für %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The country list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>Die Länderliste für %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 - %3.</source>
        <extracomment>The quiz title: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 the mountain list&apos;s title (&quot;European Mountains&quot;), %3 the kind of quiz (&quot;Mountain elevation&quot;).</extracomment>
        <translation>%1: %2 – %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Evaluation:</source>
        <extracomment>Above the evaluation grid before the first question.</extracomment>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Evaluation (%1/%2):</source>
        <extracomment>Above the evaluation grid: the question on display (%1) of those of the series (%2).</extracomment>
        <translation>Bewertung (%1/%2):</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <location filename="../quiz/phase.cpp" line="+11"/>
        <source>Start</source>
        <extracomment>The main button before a series: pressed, it begins the series (a verb).</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <extracomment>The main button after a verdict: pressed, it asks the next question.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Answer</source>
        <extracomment>The main button while a question is asked: pressed, it judges the answer given.</extracomment>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <location filename="../ui/main/progresslink.cpp" line="+20"/>
        <source>The progress file %1 cannot be used (%2). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>Die Fortschrittsdatei %1 kann nicht verwendet werden (%2). Das Quiz läuft weiter, aber die Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it is locked by another program). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Die Fortschrittsdatei %1 kann nicht verwendet werden (sie ist von einem anderen Programm gesperrt). Das Quiz läuft weiter, aber die Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (its folder cannot be made). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Die Fortschrittsdatei %1 kann nicht verwendet werden (ihr Ordner lässt sich nicht anlegen). Das Quiz läuft weiter, aber die Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it cannot be written). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Die Fortschrittsdatei %1 kann nicht verwendet werden (sie lässt sich nicht beschreiben). Das Quiz läuft weiter, aber die Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The progress file %1 cannot be used (it is damaged and cannot be moved aside). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Die Fortschrittsdatei %1 kann nicht verwendet werden (sie ist beschädigt und lässt sich nicht beiseiteschieben). Das Quiz läuft weiter, aber die Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The progress file %1 was damaged. It was moved aside to %2, and a new one was started.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the path it was moved to.</extracomment>
        <translation>Die Fortschrittsdatei %1 war beschädigt. Sie wurde als %2 beiseitegeschoben, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was written by a newer version of Altiquest. It is left unchanged, and the answers of this session are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Die Fortschrittsdatei %1 wurde von einer neueren Version von Altiquest geschrieben. Sie bleibt unverändert, und die Antworten dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An answer could not be stored in the progress file %1 (%2). The quiz plays on, but its answers are no longer stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>Eine Antwort konnte nicht in der Fortschrittsdatei %1 gespeichert werden (%2). Das Quiz läuft weiter, aber die Antworten werden nicht mehr gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was replaced while Altiquest was running, for example by a reset in a second Altiquest. The answers from now on are stored in the new file.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Die Fortschrittsdatei %1 wurde ersetzt, während Altiquest lief, zum Beispiel durch Zurücksetzen in einem zweiten Altiquest-Fenster. Die Antworten werden ab jetzt in der neuen Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <location filename="../quiz/quizkinds.h" line="+39"/>
        <source>Mountain elevation</source>
        <translation>Höhe des Berges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;elevation</source>
        <translation>&amp;Höhe des Berges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain range/region</source>
        <translation>Gebirge/Region des Berges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;range/region</source>
        <translation>&amp;Gebirge/Region des Berges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain continent</source>
        <translation>Kontinent des Berges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain co&amp;ntinent</source>
        <translation>&amp;Kontinent des Berges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain countries</source>
        <translation>Länder des Berges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;countries</source>
        <translation>Län&amp;der des Berges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain location</source>
        <translation>Lage des Berges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;location</source>
        <translation>&amp;Lage des Berges</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../quiz/review.cpp" line="+28"/>
        <source>%1 of %2 right (%3%)</source>
        <extracomment>The score of a series: %1 right answers of %2 questions asked, %3 the rate in per cent.</extracomment>
        <translation>%1 von %2 richtig (%3&#xa0;%)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1. Every answer was right.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score (&quot;17 of 20 right (85%)&quot;).</extracomment>
        <translation>%1. Alle Antworten waren richtig.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1. To practise the %n mountains you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score, %n the number of mountains answered falsely, %2 the menu item and %3 the menu that repeat them.</extracomment>
        <translation>
            <numerusform>%1. Um den %n falsch beantworteten Berg zu üben, wählen Sie „%2“ im Menü „%3“.</numerusform>
            <numerusform>%1. Um die %n falsch beantworteten Berge zu üben, wählen Sie „%2“ im Menü „%3“.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <comment>no answer</comment>
        <extracomment>In the review, an answer that was not given.</extracomment>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 (correct: %3)</source>
        <extracomment>A line of the review: %1 the mountain, %2 the answer given, %3 the correct answer.</extracomment>
        <translation>%1: %2 (richtig: %3)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>none</source>
        <extracomment>A countries answer without any country.</extracomment>
        <translation>kein Land</translation>
    </message>
</context>
<context>
    <name>TExploreModel</name>
    <message>
        <location filename="../ui/explore/exploremodel.cpp" line="+93"/>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range/region</source>
        <translation>Gebirge/Region</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <location filename="../ui/main/explorer.cpp" line="+27"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search a mountain</source>
        <translation>Einen Berg suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain name</source>
        <translation>Name des Berges</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mountains of the list</source>
        <translation>Berge der Liste</translation>
    </message>
</context>
<context>
    <name>TMapPanel</name>
    <message>
        <location filename="../ui/main/mappanel.cpp" line="+21"/>
        <source>The mountain locations have not been read.</source>
        <translation>Die Lagedaten der Berge wurden nicht gelesen.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The mountain locations could not be read: %1</source>
        <extracomment>Why there is no location quiz: %1 is the error that stopped reading the locations.</extracomment>
        <translation>Die Lagedaten der Berge konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <location filename="../ui/map/maptexts.cpp" line="+11"/>
        <source>Map</source>
        <extracomment>The screen reader&apos;s name of the map panel.</extracomment>
        <translation>Karte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The world map could not be read.</source>
        <translation>Die Weltkarte konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mark set</source>
        <extracomment>Screen reader: the user has not yet marked a place on the map in a location question.</extracomment>
        <translation>Kein Kreuz gesetzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark at %1</source>
        <extracomment>Screen reader: where the user&apos;s mark is; %1 is its latitude and longitude.</extracomment>
        <translation>Kreuz bei %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mountain selected</source>
        <extracomment>Screen reader, exploring the map: no mountain is selected yet.</extracomment>
        <translation>Kein Berg ausgewählt</translation>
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
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom out</source>
        <extracomment>A button on the map: show more of the map.</extracomment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fit to the list</source>
        <extracomment>A button on the map: show the whole area of the chosen mountains list again.</extracomment>
        <translation>Ganze Liste zeigen</translation>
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
        <translation>Gipfel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your mark</source>
        <extracomment>The map&apos;s legend: the cross the user set in a location question.</extracomment>
        <translation>Ihr Kreuz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right</source>
        <extracomment>The map&apos;s legend: the mark of a question answered right.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <extracomment>The map&apos;s legend: the mark of a question answered wrong.</extracomment>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>TSuccessChart</name>
    <message>
        <location filename="../ui/statistics/successchart.cpp" line="+20"/>
        <source>Success rate of a series</source>
        <translation>Erfolgsquote einer Runde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average of five series</source>
        <translation>Durchschnitt aus fünf Runden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series, oldest to newest</source>
        <translation>Runden, von der ältesten zur neuesten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>d MMM yyyy</source>
        <extracomment>The dates under the chart, as QDate::toString writes them: &quot;d MMM yyyy&quot; gives &quot;14 Mar 2026&quot;; the month&apos;s name comes from the language (&quot;14 März 2026&quot;).</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Success chart</source>
        <translation>Erfolgsdiagramm</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No finished series</source>
        <translation>Keine abgeschlossene Runde</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln series, last %1</source>
        <extracomment>The chart read by a screen reader: the number of series and the last one&apos;s rate.</extracomment>
        <translation>
            <numerusform>%Ln Runde, zuletzt %1</numerusform>
            <numerusform>%Ln Runden, zuletzt %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln series, last %1, average of the last five %2</source>
        <extracomment>The chart read by a screen reader: the number of series, the last one&apos;s rate and the average rate of the last five series.</extracomment>
        <translation>
            <numerusform>%Ln Runde, zuletzt %1, Durchschnitt der letzten fünf %2</numerusform>
            <numerusform>%Ln Runden, zuletzt %1, Durchschnitt der letzten fünf %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <location filename="../ui/help/help.cpp" line="+29"/>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../ui/help/helptext.cpp" line="+22"/>
        <source>The help text is missing from this build.</source>
        <translation>Der Hilfetext fehlt in diesem Build des Programms.</translation>
    </message>
</context>
<context>
    <name>TfMontara</name>
    <message>
        <location filename="../ui/main/montaraanswers.cpp" line="+192"/>
        <source>False! Correct answer = %1</source>
        <extracomment>The verdict of a false answer: %1 is the correct one.</extracomment>
        <translation>Falsch! Richtige Antwort = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is correct!</source>
        <translation>Das ist richtig!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correctly spelled answer = %1</source>
        <extracomment>The verdict of a typed range without its accents: %1 is the range as the data write it.</extracomment>
        <translation>Richtige Schreibweise = %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none...</source>
        <extracomment>The correct answer of a countries question where no box shows a right country.</extracomment>
        <translation>keines...</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracontrols.cpp" line="+22"/>
        <source>Evaluation grid</source>
        <translation>Bewertungstabelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions</source>
        <extracomment>A row head of the evaluation grid: the questions asked so far.</extracomment>
        <translation>Fragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct</source>
        <extracomment>A row head of the evaluation grid: the answers that were right.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>False</source>
        <extracomment>A row head of the evaluation grid: the answers that were false (a column head, not a verdict).</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Success</source>
        <extracomment>A row head of the evaluation grid: the rate of right answers in per cent.</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geography quiz: World mountains - Mountain elevation.</source>
        <extracomment>The quiz title until the first quiz is set up.</extracomment>
        <translation>Geografie-Quiz: Berge der Welt – Höhe des Berges.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Mountain</source>
        <extracomment>The label of the field that names the mountain asked.</extracomment>
        <translation>Berg</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+8"/>
        <source>Mountain range/region</source>
        <translation>Gebirge/Region</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+1"/>
        <source>Continent</source>
        <translation>Kontinent</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Evaluation</source>
        <extracomment>The field of the verdict.</extracomment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Countries:</source>
        <translation>Länder:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>The button that cancels the series running.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracycle.cpp" line="+48"/>
        <source>Quiz canceled by user.</source>
        <translation>Das Quiz wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no mountain to ask in this list.</source>
        <translation>In dieser Liste gibt es keinen Berg, nach dem gefragt werden kann.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions exceeds number of mountains in the list!
Auto-reset to maximum available.</source>
        <extracomment>Two lines: the number of questions set is larger than the list; it is lowered.</extracomment>
        <translation>Die Anzahl der Fragen ist größer als die Zahl der Berge in der Liste!
Sie wurde auf den größtmöglichen Wert gesenkt.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>All questions have been done. Quiz over.</source>
        <translation>Alle Fragen wurden gestellt. Das Quiz ist beendet.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaramenu.cpp" line="+113"/>
        <source>&amp;System default</source>
        <extracomment>The language item that follows the system&apos;s language (LANGUAGE, LC_ALL, LANG ...).</extracomment>
        <translation>&amp;Systemstandard</translation>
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
        <translation>&amp;Fehler wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practise &amp;weakest</source>
        <translation>&amp;Schwächen üben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explore m&amp;ap</source>
        <extracomment>Explore shows the list&apos;s mountains on the map and in a table, with a search.</extracomment>
        <translation>Karte &amp;erkunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Number of questions ...</source>
        <translation>&amp;Anzahl der Fragen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountains &amp;list</source>
        <translation>Berg&amp;liste</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Region &amp;entry</source>
        <extracomment>The menu of the ways a range is answered: typed or chosen from a list.</extracomment>
        <translation>&amp;Eingabe von Gebirge/Region</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manual entry</source>
        <extracomment>A range is answered by typing it.</extracomment>
        <translation>&amp;Manuelle Eingabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Selection list</source>
        <extracomment>A range is answered by choosing it from a list.</extracomment>
        <translation>&amp;Auswahlliste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mountain elevation in &amp;feet</source>
        <translation>Höhen in &amp;Fuß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;map</source>
        <translation>&amp;Karte anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&amp;anguage</source>
        <extracomment>The menu of the languages the program speaks; the choice takes effect at the next start.</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>The menu of the help and the About box.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <comment>item</comment>
        <extracomment>The item that shows the help window.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The language you chose is spoken from the next start of Altiquest on.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start von Altiquest.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1:
Mountains of the world.

Altiquest %2, written by the Altiquest developers, %3.</source>
        <extracomment>The About box: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 its version, %3 the month of its release (&quot;December 2026&quot;).</extracomment>
        <translation>%1:
Berge der Welt.

Altiquest %2, geschrieben von den Altiquest-Entwicklern, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Altiquest&quot;</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Über „Altiquest“</translation>
    </message>
    <message>
        <location filename="../ui/main/montarasetup.cpp" line="+61"/>
        <source>%1
The location quiz cannot be set up.</source>
        <extracomment>Two lines: why the mountain locations are missing (%1), then what follows from it.</extracomment>
        <translation>%1
Das Quiz zur Lage der Berge kann nicht eingerichtet werden.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaraexplore.cpp" line="+71"/>
        <source>%1: %2 - Explore map.</source>
        <extracomment>The title while exploring: %1 the program&apos;s caption, %2 the mountain list&apos;s title.</extracomment>
        <translation>%1: %2 – Karte erkunden.</translation>
    </message>
</context>
<context>
    <name>TfStatistics</name>
    <message>
        <location filename="../ui/statistics/progressreset.cpp" line="+19"/>
        <source>Your progress was reset. The old file was kept as %1; to bring it back, rename it to %2 while Altiquest is closed.</source>
        <extracomment>%1 is the old file&apos;s path, %2 the name it had.</extracomment>
        <translation>Ihr Fortschritt wurde zurückgesetzt. Die alte Datei wurde als %1 aufbewahrt; um sie zurückzuholen, benennen Sie sie bei geschlossenem Altiquest in %2 um.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 could not be moved aside, so your progress was not reset.</source>
        <translation>Die Fortschrittsdatei %1 ließ sich nicht beiseiteschieben, daher wurde Ihr Fortschritt nicht zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There was no stored progress to reset.</source>
        <translation>Es gab keinen gespeicherten Fortschritt zum Zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../ui/statistics/statisticsdata.cpp" line="+46"/>
        <source>%1%</source>
        <extracomment>A rate in whole percent (&quot;73%&quot;); written as the language writes percentages, for example &quot;%1 %&quot; in German and French.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../ui/statistics/statisticswindow.cpp" line="+31"/>
        <source>Series:</source>
        <extracomment>How many series were played, finished or not.</extracomment>
        <translation>Runden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answers:</source>
        <translation>Antworten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right:</source>
        <extracomment>How many answers were right.</extracomment>
        <translation>Richtig:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success rate:</source>
        <translation>Erfolgsquote:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best series:</source>
        <translation>Beste Runde:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Never asked:</source>
        <translation>Nie gefragt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 1 (to learn):</source>
        <translation>Fach 1 (zu lernen):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 2:</source>
        <translation>Fach 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 3:</source>
        <translation>Fach 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 4:</source>
        <translation>Fach 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 5 (known):</source>
        <translation>Fach 5 (gelernt):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <extracomment>The title of the statistics window and of its message boxes.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Mountain &amp;list:</source>
        <translation>Berg&amp;liste:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mountain list</source>
        <translation>Bergliste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quiz &amp;kind:</source>
        <translation>Quiz&amp;art:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiz kind</source>
        <translation>Quizart</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+11"/>
        <source>Most often false</source>
        <translation>Am häufigsten falsch</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mountain</source>
        <extracomment>The head of the column of the mountains&apos; names.</extracomment>
        <translation>Berg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>False</source>
        <extracomment>The head of the column of how often each mountain was answered falsely.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Totals</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning boxes</source>
        <translation>Lernkartei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Fortschritt zurücksetzen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The progress file %1 cannot be read: %2.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 what the database said was wrong.</extracomment>
        <translation>Die Fortschrittsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing is stored yet for this list and quiz kind: play a series to see your progress here.</source>
        <translation>Für diese Liste und Quizart ist noch nichts gespeichert: Spielen Sie eine Runde, um hier Ihren Fortschritt zu sehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No series of this list and quiz kind has been finished yet.</source>
        <translation>Für diese Liste und Quizart wurde noch keine Runde abgeschlossen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The best series: its rate, then its right answers of all its answers, &quot;100% (10 of 10)&quot;.</extracomment>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none finished</source>
        <extracomment>No series was finished, so there is no best one.</extracomment>
        <translation>keine abgeschlossen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Finish or cancel the series first, then reset.</source>
        <translation>Beenden Sie zuerst die laufende Runde oder brechen Sie sie ab; dann können Sie zurücksetzen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset your progress? Every stored answer and learning box of every list starts anew. The old file is kept beside the new one.</source>
        <translation>Ihren Fortschritt zurücksetzen? Alle gespeicherten Antworten und Lernkartei-Fächer aller Listen beginnen von vorn. Die alte Datei wird neben der neuen aufbewahrt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The button that resets the progress, beside Cancel.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/commandline.cpp" line="-97"/>
        <source>A desktop quiz about the highest mountains of the world.</source>
        <translation>Ein Quiz für den Desktop über die höchsten Berge der Welt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check the data files of FOLDER (default: the folder the program reads) and print each problem as file:line: message; exit 1 when there is any.</source>
        <translation>Prüft die Datendateien in ORDNER (Vorgabe: der Ordner, den das Programm liest) und gibt jedes Problem als Datei:Zeile: Meldung aus; endet mit 1, wenn es eines gibt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Play with the data files of FOLDER instead of the installed ones (with --check-data: check them).</source>
        <translation>Spielt mit den Datendateien in ORDNER statt mit den installierten (mit --check-data: prüft sie).</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --data in --help, as the options&apos; descriptions name it.
----------
The folder argument in --help, as the options&apos; descriptions name it.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data folder to check, with --check-data.</source>
        <translation>Der zu prüfende Datenordner, mit --check-data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FOLDER]</source>
        <extracomment>The folder argument in the usage line of --help, which may be left out.</extracomment>
        <translation>[ORDNER]</translation>
    </message>
</context>
</TS>
