<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Caption</name>
    <message>
        <location filename="../ui/toolkit/caption.cpp" line="+8"/>
        <source>Geography quiz</source>
        <extracomment>The program&apos;s caption: the title of its windows and message boxes, and the head of the quiz title (&quot;Geography quiz: European Mountains - Mountain elevation.&quot;).</extracomment>
        <translation>Quiz de géographie</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../ui/toolkit/combobox.cpp" line="+32"/>
        <source>No item is selected in the list &quot;%1&quot;.</source>
        <extracomment>%1 is the name of a drop-down list of the window (&quot;Elevation&quot;).</extracomment>
        <translation>Aucun élément n’est sélectionné dans la liste «&#x202f;%1&#x202f;».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/checkdatacommand.cpp" line="+40"/>
        <source>not a folder</source>
        <translation>n’est pas un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="+99"/>
        <source>--check-data takes one folder</source>
        <extracomment>--check-data stays as it is.</extracomment>
        <translation>--check-data prend un seul dossier</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a folder is read with --data FOLDER or --check-data FOLDER; see --help</source>
        <extracomment>--data, --check-data and --help stay as they are; FOLDER is written as --help writes it.</extracomment>
        <translation>un dossier se lit avec --data DOSSIER ou --check-data DOSSIER&#x202f;; voir --help</translation>
    </message>
    <message>
        <location filename="../app/graphicalsession.cpp" line="+9"/>
        <source>altiquest: the quiz window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set); see altiquest --help for what runs on a terminal
</source>
        <extracomment>Printed on a terminal without a display; &quot;altiquest&quot;, DISPLAY, WAYLAND_DISPLAY and --help stay as they are.</extracomment>
        <translation>altiquest: la fenêtre du quiz demande une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#x202f;; voir altiquest --help pour ce qui fonctionne dans un terminal
</translation>
    </message>
</context>
<context>
    <name>Continents</name>
    <message>
        <location filename="../quiz/regions.cpp" line="+16"/>
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Amér. du Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Amér. du Sud</translation>
    </message>
</context>
<context>
    <name>DataErrors</name>
    <message numerus="yes">
        <location filename="../ui/toolkit/errorwording.cpp" line="+18"/>
        <source>%n line(s) of limits where %1 are needed: none for the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed.</extracomment>
        <translation>
            <numerusform>%n ligne de limites alors qu’il en faut %1&#x202f;: aucune pour le monde</numerusform>
            <numerusform>%n lignes de limites alors qu’il en faut %1&#x202f;: aucune pour le monde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n line(s) of limits where %1 are needed: none for %2 and the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed; %2 lists the codes of the mountain lists without a line (&quot;AU, EU, NA&quot;).</extracomment>
        <translation>
            <numerusform>%n ligne de limites alors qu’il en faut %1&#x202f;: aucune pour %2 ni pour le monde</numerusform>
            <numerusform>%n lignes de limites alors qu’il en faut %1&#x202f;: aucune pour %2 ni pour le monde</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be opened</source>
        <translation>Le fichier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be read</source>
        <translation>Le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is too large (over %1 MiB)</source>
        <extracomment>%1 is the largest size a data file may have, in MiB.</extracomment>
        <translation>Fichier trop volumineux (plus de %1&#x202f;Mio)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is an invalid number</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Latitude %1 is outside -90..90</source>
        <translation>La latitude %1 est hors de -90..90</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Longitude %1 is outside -180..180</source>
        <translation>La longitude %1 est hors de -180..180</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a name, a latitude and a longitude, separated by tabs</source>
        <translation>Une ligne doit donner un nom, une latitude et une longitude, séparés par des tabulations</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a mountain&apos;s name, %2 the line of the file where it was first given.</extracomment>
        <translation>«&#x202f;%1&#x202f;» est donné deux fois (la première fois à la ligne %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is no character of an arc</source>
        <extracomment>An arc is a piece of a border in the world map file.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un caractère admis dans un arc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc holds a number that is too long</source>
        <translation>Un arc contient un nombre trop long</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc ends inside a number</source>
        <translation>Un arc se termine au milieu d’un nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc ends with a longitude without its latitude</source>
        <translation>Un arc se termine par une longitude sans sa latitude</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc leaves the range of longitudes and latitudes</source>
        <translation>Un arc sort du domaine des longitudes et des latitudes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc needs at least two places</source>
        <translation>Un arc doit avoir au moins deux points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc gives the same place twice in a row</source>
        <translation>Un arc donne deux fois de suite le même point</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc steps 180 degrees of longitude or more at once (a border is cut at the date line)</source>
        <translation>Un arc franchit d’un coup 180 degrés de longitude ou plus (une frontière est coupée à la ligne de changement de date)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arc %1 is not given before this line</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>L’arc %1 n’est pas donné avant cette ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arc %1 is used by more than two rings</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>L’arc %1 sert à plus de deux anneaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The arcs of a ring do not join</source>
        <translation>Les arcs d’un anneau ne se rejoignent pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring does not close</source>
        <translation>Un anneau ne se referme pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring needs at least three places</source>
        <translation>Un anneau doit avoir au moins trois points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A country needs a name and at least one ring</source>
        <translation>Un pays doit avoir un nom et au moins un anneau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Country &quot;%1&quot; is given twice</source>
        <translation>Le pays «&#x202f;%1&#x202f;» est donné deux fois</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line must be an arc (&quot;A&quot;) or a country (&quot;C&quot;)</source>
        <extracomment>&quot;A&quot; and &quot;C&quot; are the letters that begin the lines of the world map file; they stay as they are.</extracomment>
        <translation>Une ligne doit être un arc («&#x202f;A&#x202f;») ou un pays («&#x202f;C&#x202f;»)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a country code and a name, separated by a blank</source>
        <translation>Une ligne doit donner un code de pays et un nom, séparés par une espace</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no country code (two capital letters A-Z)</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un code de pays (deux majuscules A-Z)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Code &quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a country code, %2 the line of the file where it was first given.</extracomment>
        <translation>Le code «&#x202f;%1&#x202f;» est donné deux fois (la première fois à la ligne %2)</translation>
    </message>
</context>
<context>
    <name>Elevations</name>
    <message>
        <location filename="../quiz/elevations.cpp" line="+73"/>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>between %1 and %2</source>
        <extracomment>An item of the elevation list: the interval from %1 to %2 metres or feet, both included.</extracomment>
        <translation>entre %1 et %2</translation>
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
        <translation>pi</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../ui/toolkit/dialogs.cpp" line="+126"/>
        <source>Go on with the program, or end it?</source>
        <translation>Continuer le programme ou le quitter&#x202f;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on</source>
        <extracomment>The button of an error report that goes on with the program.</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End program</source>
        <extracomment>The button of an error report that ends the program.</extracomment>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location filename="../ui/toolkit/guard.cpp" line="+29"/>
        <source>File: %1</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path.</extracomment>
        <translation>Fichier&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File: %1, line %2</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path, %2 the line.</extracomment>
        <translation>Fichier&#x202f;: %1, ligne %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message numerus="yes">
        <location filename="../quiz/facts.cpp" line="+25"/>
        <source>Countries: %1</source>
        <extracomment>A fact under the verdict: the %n countries the mountain stands in, listed as %1.</extracomment>
        <translation>
            <numerusform>Pays&#x202f;: %1</numerusform>
            <numerusform>Pays&#x202f;: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 ft (%2 m)</source>
        <extracomment>A fact under the verdict: the elevation in feet (%1), then in metres (%2).</extracomment>
        <translation>%1&#x202f;pi (%2&#x202f;m)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 m (%2 ft)</source>
        <extracomment>A fact under the verdict: the elevation in metres (%1), then in feet (%2).</extracomment>
        <translation>%1&#x202f;m (%2&#x202f;pi)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Range/region: %1</source>
        <extracomment>A fact under the verdict: the mountain&apos;s range or region, as the data name it.</extracomment>
        <translation>Chaîne/région&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>Location</name>
    <message>
        <location filename="../quiz/location.cpp" line="+17"/>
        <source>%1° N</source>
        <extracomment>Degrees of latitude north of the equator (%1 with two decimals); the letter as maps write it.</extracomment>
        <translation>%1°&#x202f;N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° S</source>
        <extracomment>Degrees of latitude south of the equator; the letter as maps write it.</extracomment>
        <translation>%1°&#x202f;S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° E</source>
        <extracomment>Degrees of longitude east of Greenwich; the letter as maps write it.</extracomment>
        <translation>%1°&#x202f;E</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1° W</source>
        <extracomment>Degrees of longitude west of Greenwich; the letter as maps write it.</extracomment>
        <translation>%1°&#x202f;O</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 away</source>
        <extracomment>The correct place of a false location answer (%1) and how far the mark was from it (%2).</extracomment>
        <translation>%1, à %2 du repère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 km</source>
        <translation>%1&#x202f;km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 mi</source>
        <translation>%1&#x202f;mi</translation>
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
        <translation>Faux&#x202f;! Bonne réponse&#x202f;: %1 (aucun repère posé)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This is correct! (%1 from the summit)</source>
        <extracomment>The verdict of a right location answer: %1 is the distance of the mark from the summit (&quot;12 km&quot;).</extracomment>
        <translation>C’est juste&#x202f;! (à %1 du sommet)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>False! Correct answer = %1 (%2 from your mark)</source>
        <extracomment>The verdict of a false location answer: %1 the summit&apos;s place, %2 its distance from the mark (&quot;198 km&quot;).</extracomment>
        <translation>Faux&#x202f;! Bonne réponse&#x202f;: %1 (à %2 de votre repère)</translation>
    </message>
</context>
<context>
    <name>MountainLists</name>
    <message>
        <location filename="../quiz/mountainlists.h" line="+26"/>
        <source>Mountains of &amp;Africa</source>
        <translation>Montagnes d’&amp;Afrique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>African Mountains</source>
        <translation>Montagnes d’Afrique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>l’Afrique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of A&amp;sia I</source>
        <translation>Montagnes d’A&amp;sie I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (I)</source>
        <translation>Montagnes d’Asie (I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia I</source>
        <translation>l’Asie I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Asia &amp;II</source>
        <translation>Montagnes d’Asie &amp;II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (II)</source>
        <translation>Montagnes d’Asie (II)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia II</source>
        <translation>l’Asie II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Aus&amp;tralia</source>
        <translation>Montagnes d’Aus&amp;tralie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australian Mountains</source>
        <translation>Montagnes d’Australie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>l’Australie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;Europe</source>
        <translation>Montagnes d’&amp;Europe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>European Mountains</source>
        <translation>Montagnes d’Europe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>l’Europe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;North America</source>
        <translation>Montagnes d’Amérique du &amp;Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North American Mountains</source>
        <translation>Montagnes d’Amérique du Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>l’Amérique du Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of S&amp;outh America</source>
        <translation>Montagnes d’Amérique du S&amp;ud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South American Mountains</source>
        <translation>Montagnes d’Amérique du Sud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>l’Amérique du Sud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;World mountains (full list)</source>
        <translation>Montagnes du &amp;monde (liste complète)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World Mountains</source>
        <translation>Montagnes du monde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the world</source>
        <extracomment>The whole world as a mountain list, within a sentence.</extracomment>
        <translation>le monde</translation>
    </message>
</context>
<context>
    <name>NewQuiz</name>
    <message>
        <location filename="../quiz/newquiz.cpp" line="+43"/>
        <location filename="../ui/main/montaracontrols.cpp" line="+103"/>
        <source>Country %1</source>
        <extracomment>A country box before the first question shows its number (%1).</extracomment>
        <translation>Pays %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>There is no continent to choose from.</source>
        <translation>Il n’y a aucun continent à choisir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No continent&apos;s range list could be read.</source>
        <translation>La liste des chaînes n’a pu être lue pour aucun continent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No continent&apos;s country list could be read.</source>
        <translation>La liste des pays n’a pu être lue pour aucun continent.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>La liste des chaînes pour %1 n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The country list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>La liste des pays pour %1 n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: %2 - %3.</source>
        <extracomment>The quiz title: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 the mountain list&apos;s title (&quot;European Mountains&quot;), %3 the kind of quiz (&quot;Mountain elevation&quot;).</extracomment>
        <translation>%1&#x202f;: %2 - %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Evaluation:</source>
        <extracomment>Above the evaluation grid before the first question.</extracomment>
        <translation>Évaluation&#x202f;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Evaluation (%1/%2):</source>
        <extracomment>Above the evaluation grid: the question on display (%1) of those of the series (%2).</extracomment>
        <translation>Évaluation (%1/%2)&#x202f;:</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <location filename="../quiz/phase.cpp" line="+11"/>
        <source>Start</source>
        <extracomment>The main button before a series: pressed, it begins the series (a verb).</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <extracomment>The main button after a verdict: pressed, it asks the next question.</extracomment>
        <translation>Suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Answer</source>
        <extracomment>The main button while a question is asked: pressed, it judges the answer given.</extracomment>
        <translation>Répondre</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <location filename="../ui/main/progresslink.cpp" line="+20"/>
        <source>The progress file %1 cannot be used (%2). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>Le fichier de progression %1 est inutilisable (%2). Le quiz continue, mais ses réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it is locked by another program). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Le fichier de progression %1 est inutilisable (un autre programme le verrouille). Le quiz continue, mais ses réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (its folder cannot be made). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Le fichier de progression %1 est inutilisable (son dossier ne peut pas être créé). Le quiz continue, mais ses réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it cannot be written). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Le fichier de progression %1 est inutilisable (il n’est pas accessible en écriture). Le quiz continue, mais ses réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The progress file %1 cannot be used (it is damaged and cannot be moved aside). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Le fichier de progression %1 est inutilisable (il est endommagé et ne peut pas être mis de côté). Le quiz continue, mais ses réponses ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The progress file %1 was damaged. It was moved aside to %2, and a new one was started.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the path it was moved to.</extracomment>
        <translation>Le fichier de progression %1 était endommagé. Il a été mis de côté sous le nom %2, et un nouveau fichier a été créé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was written by a newer version of Altiquest. It is left unchanged, and the answers of this session are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Le fichier de progression %1 a été écrit par une version plus récente d’Altiquest. Il reste tel quel, et les réponses de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An answer could not be stored in the progress file %1 (%2). The quiz plays on, but its answers are no longer stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>Une réponse n’a pas pu être enregistrée dans le fichier de progression %1 (%2). Le quiz continue, mais ses réponses ne sont plus enregistrées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was replaced while Altiquest was running, for example by a reset in a second Altiquest. The answers from now on are stored in the new file.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>Le fichier de progression %1 a été remplacé pendant qu’Altiquest fonctionnait, par exemple par une réinitialisation dans un second Altiquest. Les réponses sont désormais enregistrées dans le nouveau fichier.</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <location filename="../quiz/quizkinds.h" line="+39"/>
        <source>Mountain elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;elevation</source>
        <translation>&amp;Altitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain range/region</source>
        <translation>Chaîne/région</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;range/region</source>
        <translation>&amp;Chaîne/région</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain continent</source>
        <translation>Continent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain co&amp;ntinent</source>
        <translation>C&amp;ontinent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;countries</source>
        <translation>&amp;Pays</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain location</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;location</source>
        <translation>&amp;Localisation</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../quiz/review.cpp" line="+28"/>
        <source>%1 of %2 right (%3%)</source>
        <extracomment>The score of a series: %1 right answers of %2 questions asked, %3 the rate in per cent.</extracomment>
        <translation>Bonnes réponses&#x202f;: %1 sur %2 (%3&#x202f;%)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1. Every answer was right.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score (&quot;17 of 20 right (85%)&quot;).</extracomment>
        <translation>%1. Toutes les réponses étaient justes.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1. To practise the %n mountains you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score, %n the number of mountains answered falsely, %2 the menu item and %3 the menu that repeat them.</extracomment>
        <translation>
            <numerusform>%1. %n sommet manqué&#x202f;: pour le revoir, choisissez «&#x202f;%2&#x202f;» dans le menu «&#x202f;%3&#x202f;».</numerusform>
            <numerusform>%1. %n sommets manqués&#x202f;: pour les revoir, choisissez «&#x202f;%2&#x202f;» dans le menu «&#x202f;%3&#x202f;».</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <comment>no answer</comment>
        <extracomment>In the review, an answer that was not given.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 (correct: %3)</source>
        <extracomment>A line of the review: %1 the mountain, %2 the answer given, %3 the correct answer.</extracomment>
        <translation>%1&#x202f;: %2 (bonne réponse&#x202f;: %3)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>none</source>
        <extracomment>A countries answer without any country.</extracomment>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>TExploreModel</name>
    <message>
        <location filename="../ui/explore/exploremodel.cpp" line="+93"/>
        <source>Mountain</source>
        <translation>Sommet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range/region</source>
        <translation>Chaîne/région</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <location filename="../ui/main/explorer.cpp" line="+27"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search a mountain</source>
        <translation>Rechercher une montagne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain name</source>
        <translation>Nom de la montagne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mountains of the list</source>
        <translation>Montagnes de la liste</translation>
    </message>
</context>
<context>
    <name>TMapPanel</name>
    <message>
        <location filename="../ui/main/mappanel.cpp" line="+21"/>
        <source>The mountain locations have not been read.</source>
        <translation>Les emplacements des sommets n’ont pas été lus.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The mountain locations could not be read: %1</source>
        <extracomment>Why there is no location quiz: %1 is the error that stopped reading the locations.</extracomment>
        <translation>Les emplacements des sommets n’ont pas pu être lus&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <location filename="../ui/map/maptexts.cpp" line="+11"/>
        <source>Map</source>
        <extracomment>The screen reader&apos;s name of the map panel.</extracomment>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The world map could not be read.</source>
        <translation>La carte du monde n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mark set</source>
        <extracomment>Screen reader: the user has not yet marked a place on the map in a location question.</extracomment>
        <translation>Aucun repère placé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark at %1</source>
        <extracomment>Screen reader: where the user&apos;s mark is; %1 is its latitude and longitude.</extracomment>
        <translation>Repère à %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mountain selected</source>
        <extracomment>Screen reader, exploring the map: no mountain is selected yet.</extracomment>
        <translation>Aucune montagne sélectionnée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A mountain&apos;s tooltip and what a screen reader says of it: %1 is its name, %2 its facts (elevation, range, countries).</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom in</source>
        <extracomment>A button on the map: show the map closer.</extracomment>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom out</source>
        <extracomment>A button on the map: show more of the map.</extracomment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fit to the list</source>
        <extracomment>A button on the map: show the whole area of the chosen mountains list again.</extracomment>
        <translation>Ajuster à la liste</translation>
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
        <translation>Sommet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your mark</source>
        <extracomment>The map&apos;s legend: the cross the user set in a location question.</extracomment>
        <translation>Votre repère</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right</source>
        <extracomment>The map&apos;s legend: the mark of a question answered right.</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <extracomment>The map&apos;s legend: the mark of a question answered wrong.</extracomment>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>TSuccessChart</name>
    <message>
        <location filename="../ui/statistics/successchart.cpp" line="+20"/>
        <source>Success rate of a series</source>
        <translation>Taux de réussite d’une série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average of five series</source>
        <translation>Moyenne sur cinq séries</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series, oldest to newest</source>
        <translation>Séries, de la plus ancienne à la plus récente</translation>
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
        <translation>Graphique de réussite</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No finished series</source>
        <translation>Aucune série terminée</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln series, last %1</source>
        <extracomment>The chart read by a screen reader: the number of series and the last one&apos;s rate.</extracomment>
        <translation>
            <numerusform>%Ln série, dernière&#x202f;: %1</numerusform>
            <numerusform>%Ln séries, dernière&#x202f;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln series, last %1, average of the last five %2</source>
        <extracomment>The chart read by a screen reader: the number of series, the last one&apos;s rate and the average rate of the last five series.</extracomment>
        <translation>
            <numerusform>%Ln série, dernière&#x202f;: %1, moyenne des cinq dernières&#x202f;: %2</numerusform>
            <numerusform>%Ln séries, dernière&#x202f;: %1, moyenne des cinq dernières&#x202f;: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <location filename="../ui/help/help.cpp" line="+29"/>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../ui/help/helptext.cpp" line="+22"/>
        <source>The help text is missing from this build.</source>
        <translation>Le texte d’aide manque dans cette version du programme.</translation>
    </message>
</context>
<context>
    <name>TfMontara</name>
    <message>
        <location filename="../ui/main/montaraanswers.cpp" line="+192"/>
        <source>False! Correct answer = %1</source>
        <extracomment>The verdict of a false answer: %1 is the correct one.</extracomment>
        <translation>Faux&#x202f;! Bonne réponse&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is correct!</source>
        <translation>C’est juste&#x202f;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correctly spelled answer = %1</source>
        <extracomment>The verdict of a typed range without its accents: %1 is the range as the data write it.</extracomment>
        <translation>Orthographe exacte&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none...</source>
        <extracomment>The correct answer of a countries question where no box shows a right country.</extracomment>
        <translation>aucun...</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracontrols.cpp" line="+22"/>
        <source>Evaluation grid</source>
        <translation>Grille d’évaluation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions</source>
        <extracomment>A row head of the evaluation grid: the questions asked so far.</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct</source>
        <extracomment>A row head of the evaluation grid: the answers that were right.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>False</source>
        <extracomment>A row head of the evaluation grid: the answers that were false (a column head, not a verdict).</extracomment>
        <translation>Fausses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Success</source>
        <extracomment>A row head of the evaluation grid: the rate of right answers in per cent.</extracomment>
        <translation>Réussite</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geography quiz: World mountains - Mountain elevation.</source>
        <extracomment>The quiz title until the first quiz is set up.</extracomment>
        <translation>Quiz de géographie&#x202f;: Montagnes du monde - Altitude.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Mountain</source>
        <extracomment>The label of the field that names the mountain asked.</extracomment>
        <translation>Sommet</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+8"/>
        <source>Mountain range/region</source>
        <translation>Chaîne/région</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+1"/>
        <source>Continent</source>
        <translation>Continent</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Evaluation</source>
        <extracomment>The field of the verdict.</extracomment>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Countries:</source>
        <translation>Pays&#x202f;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>The button that cancels the series running.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracycle.cpp" line="+48"/>
        <source>Quiz canceled by user.</source>
        <translation>Quiz annulé à votre demande.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no mountain to ask in this list.</source>
        <translation>Cette liste ne contient aucun sommet à proposer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions exceeds number of mountains in the list!
Auto-reset to maximum available.</source>
        <extracomment>Two lines: the number of questions set is larger than the list; it is lowered.</extracomment>
        <translation>Le nombre de questions dépasse le nombre de sommets de la liste&#x202f;!
Il est ramené au maximum disponible.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>All questions have been done. Quiz over.</source>
        <translation>Toutes les questions ont été posées. Le quiz est terminé.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaramenu.cpp" line="+113"/>
        <source>&amp;System default</source>
        <extracomment>The language item that follows the system&apos;s language (LANGUAGE, LC_ALL, LANG ...).</extracomment>
        <translation>Langue du &amp;système</translation>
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
        <translation>&amp;Revoir les erreurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practise &amp;weakest</source>
        <translation>&amp;Travailler les points faibles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explore m&amp;ap</source>
        <extracomment>Explore shows the list&apos;s mountains on the map and in a table, with a search.</extracomment>
        <translation>&amp;Explorer la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Number of questions ...</source>
        <translation>&amp;Nombre de questions...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountains &amp;list</source>
        <translation>Liste de &amp;montagnes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Region &amp;entry</source>
        <extracomment>The menu of the ways a range is answered: typed or chosen from a list.</extracomment>
        <translation>Saisie de la &amp;région</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manual entry</source>
        <extracomment>A range is answered by typing it.</extracomment>
        <translation>Saisie &amp;manuelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Selection list</source>
        <extracomment>A range is answered by choosing it from a list.</extracomment>
        <translation>&amp;Liste de choix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mountain elevation in &amp;feet</source>
        <translation>Altitudes en &amp;pieds</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;map</source>
        <translation>Afficher la &amp;carte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&amp;anguage</source>
        <extracomment>The menu of the languages the program speaks; the choice takes effect at the next start.</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>The menu of the help and the About box.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <comment>item</comment>
        <extracomment>The item that shows the help window.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The language you chose is spoken from the next start of Altiquest on.</source>
        <translation>La langue choisie sera utilisée à partir du prochain démarrage d’Altiquest.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1:
Mountains of the world.

Altiquest %2, written by the Altiquest developers, %3.</source>
        <extracomment>The About box: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 its version, %3 the month of its release (&quot;December 2026&quot;).</extracomment>
        <translation>%1&#x202f;:
Les montagnes du monde.

Altiquest %2, écrit par les développeurs d’Altiquest, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Altiquest&quot;</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>À propos d’Altiquest</translation>
    </message>
    <message>
        <location filename="../ui/main/montarasetup.cpp" line="+61"/>
        <source>%1
The location quiz cannot be set up.</source>
        <extracomment>Two lines: why the mountain locations are missing (%1), then what follows from it.</extracomment>
        <translation>%1
Le quiz «&#x202f;Localisation&#x202f;» ne peut pas être préparé.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaraexplore.cpp" line="+71"/>
        <source>%1: %2 - Explore map.</source>
        <extracomment>The title while exploring: %1 the program&apos;s caption, %2 the mountain list&apos;s title.</extracomment>
        <translation>%1&#x202f;: %2 - Explorer la carte.</translation>
    </message>
</context>
<context>
    <name>TfStatistics</name>
    <message>
        <location filename="../ui/statistics/progressreset.cpp" line="+19"/>
        <source>Your progress was reset. The old file was kept as %1; to bring it back, rename it to %2 while Altiquest is closed.</source>
        <extracomment>%1 is the old file&apos;s path, %2 the name it had.</extracomment>
        <translation>Votre progression a été réinitialisée. L’ancien fichier a été conservé sous le nom %1&#x202f;; pour le récupérer, renommez-le en %2 pendant qu’Altiquest est fermé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 could not be moved aside, so your progress was not reset.</source>
        <translation>Le fichier de progression %1 n’a pas pu être mis de côté&#x202f;: votre progression n’a donc pas été réinitialisée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There was no stored progress to reset.</source>
        <translation>Aucune progression n’était enregistrée, il n’y avait rien à réinitialiser.</translation>
    </message>
    <message>
        <location filename="../ui/statistics/statisticsdata.cpp" line="+46"/>
        <source>%1%</source>
        <extracomment>A rate in whole percent (&quot;73%&quot;); written as the language writes percentages, for example &quot;%1 %&quot; in German and French.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <location filename="../ui/statistics/statisticswindow.cpp" line="+31"/>
        <source>Series:</source>
        <extracomment>How many series were played, finished or not.</extracomment>
        <translation>Séries&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answers:</source>
        <translation>Réponses&#x202f;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right:</source>
        <extracomment>How many answers were right.</extracomment>
        <translation>Justes&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success rate:</source>
        <translation>Taux de réussite&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best series:</source>
        <translation>Meilleure série&#x202f;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Never asked:</source>
        <translation>Jamais demandés&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 1 (to learn):</source>
        <translation>Boîte 1 (à apprendre)&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 2:</source>
        <translation>Boîte 2&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 3:</source>
        <translation>Boîte 3&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 4:</source>
        <translation>Boîte 4&#x202f;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 5 (known):</source>
        <translation>Boîte 5 (acquis)&#x202f;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <extracomment>The title of the statistics window and of its message boxes.</extracomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Mountain &amp;list:</source>
        <translation>&amp;Liste de montagnes&#x202f;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mountain list</source>
        <translation>Liste de montagnes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quiz &amp;kind:</source>
        <translation>&amp;Type de quiz&#x202f;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiz kind</source>
        <translation>Type de quiz</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+11"/>
        <source>Most often false</source>
        <translation>Les plus souvent manqués</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mountain</source>
        <extracomment>The head of the column of the mountains&apos; names.</extracomment>
        <translation>Sommet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>False</source>
        <extracomment>The head of the column of how often each mountain was answered falsely.</extracomment>
        <translation>Erreurs</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning boxes</source>
        <translation>Boîtes d’apprentissage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Réinitialiser la progression...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The progress file %1 cannot be read: %2.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 what the database said was wrong.</extracomment>
        <translation>Le fichier de progression %1 est illisible&#x202f;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing is stored yet for this list and quiz kind: play a series to see your progress here.</source>
        <translation>Rien n’est encore enregistré pour cette liste et ce type de quiz&#x202f;: jouez une série pour voir ici votre progression.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No series of this list and quiz kind has been finished yet.</source>
        <translation>Aucune série de cette liste et de ce type de quiz n’a encore été terminée.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The best series: its rate, then its right answers of all its answers, &quot;100% (10 of 10)&quot;.</extracomment>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none finished</source>
        <extracomment>No series was finished, so there is no best one.</extracomment>
        <translation>aucune terminée</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Finish or cancel the series first, then reset.</source>
        <translation>Terminez ou annulez d’abord la série, puis réinitialisez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset your progress? Every stored answer and learning box of every list starts anew. The old file is kept beside the new one.</source>
        <translation>Réinitialiser votre progression&#x202f;? Toutes les réponses enregistrées et toutes les boîtes d’apprentissage de chaque liste repartent de zéro. L’ancien fichier est conservé à côté du nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The button that resets the progress, beside Cancel.</extracomment>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/commandline.cpp" line="-97"/>
        <source>A desktop quiz about the highest mountains of the world.</source>
        <translation>Un quiz sur les plus hauts sommets du monde, pour l’ordinateur de bureau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check the data files of FOLDER (default: the folder the program reads) and print each problem as file:line: message; exit 1 when there is any.</source>
        <translation>Vérifie les fichiers de données de DOSSIER (par défaut&#x202f;: le dossier que lit le programme) et écrit chaque problème sous la forme fichier:ligne: message&#x202f;; sort avec le code 1 s’il y en a.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Play with the data files of FOLDER instead of the installed ones (with --check-data: check them).</source>
        <translation>Joue avec les fichiers de données de DOSSIER au lieu des fichiers installés (avec --check-data&#x202f;: les vérifie).</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --data in --help, as the options&apos; descriptions name it.
----------
The folder argument in --help, as the options&apos; descriptions name it.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data folder to check, with --check-data.</source>
        <translation>Le dossier de données à vérifier, avec --check-data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FOLDER]</source>
        <extracomment>The folder argument in the usage line of --help, which may be left out.</extracomment>
        <translation>[DOSSIER]</translation>
    </message>
</context>
</TS>
