<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Caption</name>
    <message>
        <location filename="../ui/toolkit/caption.cpp" line="+8"/>
        <source>Geography quiz</source>
        <extracomment>The program&apos;s caption: the title of its windows and message boxes, and the head of the quiz title (&quot;Geography quiz: European Mountains - Mountain elevation.&quot;).</extracomment>
        <translation>Test de geografía</translation>
    </message>
</context>
<context>
    <name>ComboBox</name>
    <message>
        <location filename="../ui/toolkit/combobox.cpp" line="+32"/>
        <source>No item is selected in the list &quot;%1&quot;.</source>
        <extracomment>%1 is the name of a drop-down list of the window (&quot;Elevation&quot;).</extracomment>
        <translation>No hay ningún elemento seleccionado en la lista «%1».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/checkdatacommand.cpp" line="+40"/>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such folder</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="+99"/>
        <source>--check-data takes one folder</source>
        <extracomment>--check-data stays as it is.</extracomment>
        <translation>--check-data admite una sola carpeta</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a folder is read with --data FOLDER or --check-data FOLDER; see --help</source>
        <extracomment>--data, --check-data and --help stay as they are; FOLDER is written as --help writes it.</extracomment>
        <translation>la carpeta se indica con --data CARPETA o --check-data CARPETA; consulte --help</translation>
    </message>
    <message>
        <location filename="../app/graphicalsession.cpp" line="+9"/>
        <source>altiquest: the quiz window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set); see altiquest --help for what runs on a terminal
</source>
        <extracomment>Printed on a terminal without a display; &quot;altiquest&quot;, DISPLAY, WAYLAND_DISPLAY and --help stay as they are.</extracomment>
        <translation>altiquest: la ventana del cuestionario necesita una sesión gráfica (no está definida ni DISPLAY ni WAYLAND_DISPLAY); consulte en altiquest --help lo que funciona en un terminal
</translation>
    </message>
</context>
<context>
    <name>Continents</name>
    <message>
        <location filename="../quiz/regions.cpp" line="+16"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
</context>
<context>
    <name>DataErrors</name>
    <message numerus="yes">
        <location filename="../ui/toolkit/errorwording.cpp" line="+18"/>
        <source>%n line(s) of limits where %1 are needed: none for the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed.</extracomment>
        <translation>
            <numerusform>%n línea de límites cuando se necesitan %1: falta la del mundo</numerusform>
            <numerusform>%n líneas de límites cuando se necesitan %1: falta la del mundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n line(s) of limits where %1 are needed: none for %2 and the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed; %2 lists the codes of the mountain lists without a line (&quot;AU, EU, NA&quot;).</extracomment>
        <translation>
            <numerusform>%n línea de límites cuando se necesitan %1: faltan las de %2 y la del mundo</numerusform>
            <numerusform>%n líneas de límites cuando se necesitan %1: faltan las de %2 y la del mundo</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be opened</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File is too large (over %1 MiB)</source>
        <extracomment>%1 is the largest size a data file may have, in MiB.</extracomment>
        <translation>El archivo es demasiado grande (más de %1 MiB)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is an invalid number</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Latitude %1 is outside -90..90</source>
        <translation>La latitud %1 está fuera de -90..90</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Longitude %1 is outside -180..180</source>
        <translation>La longitud %1 está fuera de -180..180</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a name, a latitude and a longitude, separated by tabs</source>
        <translation>Cada línea necesita un nombre, una latitud y una longitud, separados por tabuladores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a mountain&apos;s name, %2 the line of the file where it was first given.</extracomment>
        <translation>«%1» aparece dos veces (la primera, en la línea %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is no character of an arc</source>
        <extracomment>An arc is a piece of a border in the world map file.</extracomment>
        <translation>«%1» no es un carácter válido en un arco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc holds a number that is too long</source>
        <translation>Un arco contiene un número demasiado largo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc ends inside a number</source>
        <translation>Un arco termina en medio de un número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc ends with a longitude without its latitude</source>
        <translation>Un arco termina con una longitud sin su latitud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc leaves the range of longitudes and latitudes</source>
        <translation>Un arco se sale del intervalo de longitudes y latitudes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc needs at least two places</source>
        <translation>Un arco necesita al menos dos puntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An arc gives the same place twice in a row</source>
        <translation>Un arco repite el mismo punto dos veces seguidas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An arc steps 180 degrees of longitude or more at once (a border is cut at the date line)</source>
        <translation>Un arco avanza 180 grados de longitud o más de un solo paso (las fronteras se cortan en la línea de cambio de fecha)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arc %1 is not given before this line</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>El arco %1 no aparece antes de esta línea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Arc %1 is used by more than two rings</source>
        <extracomment>%1 is the number of an arc of the world map file.</extracomment>
        <translation>El arco %1 lo usan más de dos anillos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The arcs of a ring do not join</source>
        <translation>Los arcos de un anillo no se unen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring does not close</source>
        <translation>Un anillo no se cierra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A ring needs at least three places</source>
        <translation>Un anillo necesita al menos tres puntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A country needs a name and at least one ring</source>
        <translation>Un país necesita un nombre y al menos un anillo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Country &quot;%1&quot; is given twice</source>
        <translation>El país «%1» aparece dos veces</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A line must be an arc (&quot;A&quot;) or a country (&quot;C&quot;)</source>
        <extracomment>&quot;A&quot; and &quot;C&quot; are the letters that begin the lines of the world map file; they stay as they are.</extracomment>
        <translation>Cada línea debe ser un arco («A») o un país («C»)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A line needs a country code and a name, separated by a blank</source>
        <translation>Cada línea necesita un código de país y un nombre, separados por un espacio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is no country code (two capital letters A-Z)</source>
        <translation>«%1» no es un código de país (dos letras mayúsculas A-Z)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Code &quot;%1&quot; is given twice (first on line %2)</source>
        <extracomment>%1 is a country code, %2 the line of the file where it was first given.</extracomment>
        <translation>El código «%1» aparece dos veces (la primera, en la línea %2)</translation>
    </message>
</context>
<context>
    <name>Elevations</name>
    <message>
        <location filename="../quiz/elevations.cpp" line="+73"/>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>between %1 and %2</source>
        <extracomment>An item of the elevation list: the interval from %1 to %2 metres or feet, both included.</extracomment>
        <translation>entre %1 y %2</translation>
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
        <translation>¿Continuar con el programa o terminarlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on</source>
        <extracomment>The button of an error report that goes on with the program.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End program</source>
        <extracomment>The button of an error report that ends the program.</extracomment>
        <translation>Terminar el programa</translation>
    </message>
    <message>
        <location filename="../ui/toolkit/guard.cpp" line="+29"/>
        <source>File: %1</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path.</extracomment>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File: %1, line %2</source>
        <extracomment>Below the error, where it is: %1 the data file&apos;s full path, %2 the line.</extracomment>
        <translation>Archivo: %1, línea %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message numerus="yes">
        <location filename="../quiz/facts.cpp" line="+25"/>
        <source>Countries: %1</source>
        <extracomment>A fact under the verdict: the %n countries the mountain stands in, listed as %1.</extracomment>
        <translation>
            <numerusform>País: %1</numerusform>
            <numerusform>Países: %1</numerusform>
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
        <translation>Cordillera/región: %1</translation>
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
        <translation>%1, a %2 de distancia</translation>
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
        <translation>¡Incorrecto! Respuesta correcta = %1 (no se puso ninguna marca)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This is correct! (%1 from the summit)</source>
        <extracomment>The verdict of a right location answer: %1 is the distance of the mark from the summit (&quot;12 km&quot;).</extracomment>
        <translation>¡Correcto! (a %1 de la cima)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>False! Correct answer = %1 (%2 from your mark)</source>
        <extracomment>The verdict of a false location answer: %1 the summit&apos;s place, %2 its distance from the mark (&quot;198 km&quot;).</extracomment>
        <translation>¡Incorrecto! Respuesta correcta = %1 (a %2 de su marca)</translation>
    </message>
</context>
<context>
    <name>MountainLists</name>
    <message>
        <location filename="../quiz/mountainlists.h" line="+26"/>
        <source>Mountains of &amp;Africa</source>
        <translation>Montañas de Á&amp;frica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>African Mountains</source>
        <translation>Montañas de África</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of A&amp;sia I</source>
        <translation>Montañas de &amp;Asia I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (I)</source>
        <translation>Montañas de Asia (I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia I</source>
        <translation>Asia I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Asia &amp;II</source>
        <translation>Montañas de Asia &amp;II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asian Mountains (II)</source>
        <translation>Montañas de Asia (II)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia II</source>
        <translation>Asia II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of Aus&amp;tralia</source>
        <translation>Montañas de Aus&amp;tralia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australian Mountains</source>
        <translation>Montañas de Australia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;Europe</source>
        <translation>Montañas de &amp;Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>European Mountains</source>
        <translation>Montañas de Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of &amp;North America</source>
        <translation>Montañas de &amp;Norteamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North American Mountains</source>
        <translation>Montañas de Norteamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountains of S&amp;outh America</source>
        <translation>Montañas de &amp;Sudamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South American Mountains</source>
        <translation>Montañas de Sudamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;World mountains (full list)</source>
        <translation>Montañas del &amp;mundo (lista completa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World Mountains</source>
        <translation>Montañas del mundo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the world</source>
        <extracomment>The whole world as a mountain list, within a sentence.</extracomment>
        <translation>el mundo</translation>
    </message>
</context>
<context>
    <name>NewQuiz</name>
    <message>
        <location filename="../quiz/newquiz.cpp" line="+43"/>
        <location filename="../ui/main/montaracontrols.cpp" line="+103"/>
        <source>Country %1</source>
        <extracomment>A country box before the first question shows its number (%1).</extracomment>
        <translation>País %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>There is no continent to choose from.</source>
        <translation>No hay ningún continente entre los que elegir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No continent&apos;s range list could be read.</source>
        <translation>No se pudo leer la lista de cordilleras de ningún continente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No continent&apos;s country list could be read.</source>
        <translation>No se pudo leer la lista de países de ningún continente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The range list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>No se pudo leer la lista de cordilleras de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The country list of %1 could not be read.</source>
        <extracomment>%1 names a mountain list (&quot;Asia II&quot;).</extracomment>
        <translation>No se pudo leer la lista de países de %1.</translation>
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
        <translation>Evaluación:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Evaluation (%1/%2):</source>
        <extracomment>Above the evaluation grid: the question on display (%1) of those of the series (%2).</extracomment>
        <translation>Evaluación (%1/%2):</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <location filename="../quiz/phase.cpp" line="+11"/>
        <source>Start</source>
        <extracomment>The main button before a series: pressed, it begins the series (a verb).</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question</source>
        <extracomment>The main button after a verdict: pressed, it asks the next question.</extracomment>
        <translation>Preguntar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Answer</source>
        <extracomment>The main button while a question is asked: pressed, it judges the answer given.</extracomment>
        <translation>Responder</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <location filename="../ui/main/progresslink.cpp" line="+20"/>
        <source>The progress file %1 cannot be used (%2). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>No se puede usar el archivo de progreso %1 (%2). El cuestionario sigue, pero sus respuestas no se guardan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it is locked by another program). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>No se puede usar el archivo de progreso %1 (otro programa lo tiene bloqueado). El cuestionario sigue, pero sus respuestas no se guardan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (its folder cannot be made). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>No se puede usar el archivo de progreso %1 (no se puede crear su carpeta). El cuestionario sigue, pero sus respuestas no se guardan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 cannot be used (it cannot be written). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>No se puede usar el archivo de progreso %1 (no se puede escribir en él). El cuestionario sigue, pero sus respuestas no se guardan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The progress file %1 cannot be used (it is damaged and cannot be moved aside). The quiz plays on, but its answers are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>No se puede usar el archivo de progreso %1 (está dañado y no se puede apartar con otro nombre). El cuestionario sigue, pero sus respuestas no se guardan.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The progress file %1 was damaged. It was moved aside to %2, and a new one was started.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the path it was moved to.</extracomment>
        <translation>El archivo de progreso %1 estaba dañado. Se ha apartado como %2 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was written by a newer version of Altiquest. It is left unchanged, and the answers of this session are not stored.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>El archivo de progreso %1 lo escribió una versión más reciente de Altiquest. Se deja sin cambios y las respuestas de esta sesión no se guardan.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An answer could not be stored in the progress file %1 (%2). The quiz plays on, but its answers are no longer stored.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 the database&apos;s own words for the fault.</extracomment>
        <translation>No se pudo guardar una respuesta en el archivo de progreso %1 (%2). El cuestionario sigue, pero sus respuestas ya no se guardan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 was replaced while Altiquest was running, for example by a reset in a second Altiquest. The answers from now on are stored in the new file.</source>
        <extracomment>%1 is the progress file&apos;s path.</extracomment>
        <translation>El archivo de progreso %1 se sustituyó mientras Altiquest estaba en marcha, por ejemplo al restablecer el progreso en otro Altiquest abierto. A partir de ahora las respuestas se guardan en el archivo nuevo.</translation>
    </message>
</context>
<context>
    <name>QuizKinds</name>
    <message>
        <location filename="../quiz/quizkinds.h" line="+39"/>
        <source>Mountain elevation</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;elevation</source>
        <translation>&amp;Altitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain range/region</source>
        <translation>Cordillera/región</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;range/region</source>
        <translation>&amp;Cordillera/región</translation>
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
        <translation>Países</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;countries</source>
        <translation>&amp;Países</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountain location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain &amp;location</source>
        <translation>&amp;Ubicación</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <location filename="../quiz/review.cpp" line="+28"/>
        <source>%1 of %2 right (%3%)</source>
        <extracomment>The score of a series: %1 right answers of %2 questions asked, %3 the rate in per cent.</extracomment>
        <translation>%1 de %2 correctas (%3&#xa0;%)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1. Every answer was right.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score (&quot;17 of 20 right (85%)&quot;).</extracomment>
        <translation>%1. Todas las respuestas fueron correctas.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1. To practise the %n mountains you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score, %n the number of mountains answered falsely, %2 the menu item and %3 the menu that repeat them.</extracomment>
        <translation>
            <numerusform>%1. Ha fallado %n montaña: para practicarla, elija «%2» en el menú «%3».</numerusform>
            <numerusform>%1. Ha fallado %n montañas: para practicarlas, elija «%2» en el menú «%3».</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <comment>no answer</comment>
        <extracomment>In the review, an answer that was not given.</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 (correct: %3)</source>
        <extracomment>A line of the review: %1 the mountain, %2 the answer given, %3 the correct answer.</extracomment>
        <translation>%1: %2 (correcta: %3)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>none</source>
        <extracomment>A countries answer without any country.</extracomment>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>TExploreModel</name>
    <message>
        <location filename="../ui/explore/exploremodel.cpp" line="+93"/>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elevation</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range/region</source>
        <translation>Cordillera/región</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <location filename="../ui/main/explorer.cpp" line="+27"/>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search a mountain</source>
        <translation>Buscar una montaña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mountain name</source>
        <translation>Nombre de la montaña</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mountains of the list</source>
        <translation>Montañas de la lista</translation>
    </message>
</context>
<context>
    <name>TMapPanel</name>
    <message>
        <location filename="../ui/main/mappanel.cpp" line="+21"/>
        <source>The mountain locations have not been read.</source>
        <translation>No se han leído las ubicaciones de las montañas.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The mountain locations could not be read: %1</source>
        <extracomment>Why there is no location quiz: %1 is the error that stopped reading the locations.</extracomment>
        <translation>No se pudieron leer las ubicaciones de las montañas: %1</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <location filename="../ui/map/maptexts.cpp" line="+11"/>
        <source>Map</source>
        <extracomment>The screen reader&apos;s name of the map panel.</extracomment>
        <translation>Mapa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The world map could not be read.</source>
        <translation>No se ha podido leer el mapa del mundo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mark set</source>
        <extracomment>Screen reader: the user has not yet marked a place on the map in a location question.</extracomment>
        <translation>Ninguna marca puesta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mark at %1</source>
        <extracomment>Screen reader: where the user&apos;s mark is; %1 is its latitude and longitude.</extracomment>
        <translation>Marca en %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No mountain selected</source>
        <extracomment>Screen reader, exploring the map: no mountain is selected yet.</extracomment>
        <translation>Ninguna montaña seleccionada</translation>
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
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom out</source>
        <extracomment>A button on the map: show more of the map.</extracomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fit to the list</source>
        <extracomment>A button on the map: show the whole area of the chosen mountains list again.</extracomment>
        <translation>Ajustar a la lista</translation>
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
        <translation>Cima</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your mark</source>
        <extracomment>The map&apos;s legend: the cross the user set in a location question.</extracomment>
        <translation>Su marca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right</source>
        <extracomment>The map&apos;s legend: the mark of a question answered right.</extracomment>
        <translation>Acierto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <extracomment>The map&apos;s legend: the mark of a question answered wrong.</extracomment>
        <translation>Fallo</translation>
    </message>
</context>
<context>
    <name>TSuccessChart</name>
    <message>
        <location filename="../ui/statistics/successchart.cpp" line="+20"/>
        <source>Success rate of a series</source>
        <translation>Porcentaje de aciertos de una serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average of five series</source>
        <translation>Media de cinco series</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Series, oldest to newest</source>
        <translation>Series, de la más antigua a la más reciente</translation>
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
        <translation>Gráfico de aciertos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No finished series</source>
        <translation>Ninguna serie terminada</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln series, last %1</source>
        <extracomment>The chart read by a screen reader: the number of series and the last one&apos;s rate.</extracomment>
        <translation>
            <numerusform>%Ln serie, última: %1</numerusform>
            <numerusform>%Ln series, última: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln series, last %1, average of the last five %2</source>
        <extracomment>The chart read by a screen reader: the number of series, the last one&apos;s rate and the average rate of the last five series.</extracomment>
        <translation>
            <numerusform>%Ln serie, última: %1, media de las cinco últimas: %2</numerusform>
            <numerusform>%Ln series, última: %1, media de las cinco últimas: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <location filename="../ui/help/help.cpp" line="+29"/>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <extracomment>The button that closes the help window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../ui/help/helptext.cpp" line="+22"/>
        <source>The help text is missing from this build.</source>
        <translation>Esta compilación no incluye el texto de ayuda.</translation>
    </message>
</context>
<context>
    <name>TfMontara</name>
    <message>
        <location filename="../ui/main/montaraanswers.cpp" line="+192"/>
        <source>False! Correct answer = %1</source>
        <extracomment>The verdict of a false answer: %1 is the correct one.</extracomment>
        <translation>¡Incorrecto! Respuesta correcta = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correctly spelled answer = %1</source>
        <extracomment>The verdict of a typed range without its accents: %1 is the range as the data write it.</extracomment>
        <translation>Respuesta bien escrita = %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none...</source>
        <extracomment>The correct answer of a countries question where no box shows a right country.</extracomment>
        <translation>ninguno...</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracontrols.cpp" line="+22"/>
        <source>Evaluation grid</source>
        <translation>Tabla de evaluación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions</source>
        <extracomment>A row head of the evaluation grid: the questions asked so far.</extracomment>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct</source>
        <extracomment>A row head of the evaluation grid: the answers that were right.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>False</source>
        <extracomment>A row head of the evaluation grid: the answers that were false (a column head, not a verdict).</extracomment>
        <translation>Fallos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Success</source>
        <extracomment>A row head of the evaluation grid: the rate of right answers in per cent.</extracomment>
        <translation>Éxito</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Geography quiz: World mountains - Mountain elevation.</source>
        <extracomment>The quiz title until the first quiz is set up.</extracomment>
        <translation>Test de geografía: Montañas del mundo - Altitud.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Mountain</source>
        <extracomment>The label of the field that names the mountain asked.</extracomment>
        <translation>Montaña</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>Elevation</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+8"/>
        <source>Mountain range/region</source>
        <translation>Cordillera/región</translation>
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
        <translation>Evaluación</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Countries:</source>
        <translation>Países:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>The button that cancels the series running.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/main/montaracycle.cpp" line="+48"/>
        <source>Quiz canceled by user.</source>
        <translation>Cuestionario cancelado por el usuario.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no mountain to ask in this list.</source>
        <translation>Esta lista no tiene ninguna montaña que preguntar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of questions exceeds number of mountains in the list!
Auto-reset to maximum available.</source>
        <extracomment>Two lines: the number of questions set is larger than the list; it is lowered.</extracomment>
        <translation>¡El número de preguntas supera el de montañas de la lista!
Se ha reducido automáticamente al máximo disponible.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>All questions have been done. Quiz over.</source>
        <translation>Se han hecho todas las preguntas. Fin del cuestionario.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaramenu.cpp" line="+113"/>
        <source>&amp;System default</source>
        <extracomment>The language item that follows the system&apos;s language (LANGUAGE, LC_ALL, LANG ...).</extracomment>
        <translation>&amp;Predeterminado del sistema</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;Quiz</source>
        <extracomment>The menu of the kinds of quiz, the repeat, the statistics and the exit.</extracomment>
        <translation>&amp;Cuestionario</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repeat &amp;mistakes</source>
        <translation>&amp;Repetir errores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practise &amp;weakest</source>
        <translation>Practicar puntos &amp;débiles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Explore m&amp;ap</source>
        <extracomment>Explore shows the list&apos;s mountains on the map and in a table, with a search.</extracomment>
        <translation>Explorar el &amp;mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Number of questions ...</source>
        <translation>&amp;Número de preguntas...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mountains &amp;list</source>
        <translation>&amp;Lista de montañas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Region &amp;entry</source>
        <extracomment>The menu of the ways a range is answered: typed or chosen from a list.</extracomment>
        <translation>&amp;Entrada de la región</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Manual entry</source>
        <extracomment>A range is answered by typing it.</extracomment>
        <translation>Entrada &amp;manual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Selection list</source>
        <extracomment>A range is answered by choosing it from a list.</extracomment>
        <translation>Lista de &amp;selección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mountain elevation in &amp;feet</source>
        <translation>Altitud en &amp;pies</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;map</source>
        <translation>Mostrar el &amp;mapa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&amp;anguage</source>
        <extracomment>The menu of the languages the program speaks; the choice takes effect at the next start.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>The menu of the help and the About box.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <comment>item</comment>
        <extracomment>The item that shows the help window.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The language you chose is spoken from the next start of Altiquest on.</source>
        <translation>El idioma elegido se usará a partir del próximo inicio de Altiquest.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1:
Mountains of the world.

Altiquest %2, written by the Altiquest developers, %3.</source>
        <extracomment>The About box: %1 the program&apos;s caption (&quot;Geography quiz&quot;), %2 its version, %3 the month of its release (&quot;December 2026&quot;).</extracomment>
        <translation>%1:
Montañas del mundo.

Altiquest %2, escrito por los desarrolladores de Altiquest, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About &quot;Altiquest&quot;</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Acerca de «Altiquest»</translation>
    </message>
    <message>
        <location filename="../ui/main/montarasetup.cpp" line="+61"/>
        <source>%1
The location quiz cannot be set up.</source>
        <extracomment>Two lines: why the mountain locations are missing (%1), then what follows from it.</extracomment>
        <translation>%1
No se puede preparar el cuestionario de ubicación.</translation>
    </message>
    <message>
        <location filename="../ui/main/montaraexplore.cpp" line="+71"/>
        <source>%1: %2 - Explore map.</source>
        <extracomment>The title while exploring: %1 the program&apos;s caption, %2 the mountain list&apos;s title.</extracomment>
        <translation>%1: %2 - Explorar el mapa.</translation>
    </message>
</context>
<context>
    <name>TfStatistics</name>
    <message>
        <location filename="../ui/statistics/progressreset.cpp" line="+19"/>
        <source>Your progress was reset. The old file was kept as %1; to bring it back, rename it to %2 while Altiquest is closed.</source>
        <extracomment>%1 is the old file&apos;s path, %2 the name it had.</extracomment>
        <translation>Su progreso se ha restablecido. El archivo antiguo se ha conservado como %1; para recuperarlo, cámbiele el nombre a %2 mientras Altiquest esté cerrado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The progress file %1 could not be moved aside, so your progress was not reset.</source>
        <translation>No se pudo apartar con otro nombre el archivo de progreso %1, así que su progreso no se ha restablecido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There was no stored progress to reset.</source>
        <translation>No había ningún progreso guardado que restablecer.</translation>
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
        <translation>Series jugadas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answers:</source>
        <translation>Respuestas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right:</source>
        <extracomment>How many answers were right.</extracomment>
        <translation>Correctas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success rate:</source>
        <translation>Porcentaje de aciertos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best series:</source>
        <translation>Mejor serie:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Never asked:</source>
        <translation>Nunca preguntadas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 1 (to learn):</source>
        <translation>Caja 1 (por aprender):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 2:</source>
        <translation>Caja 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 3:</source>
        <translation>Caja 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 4:</source>
        <translation>Caja 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box 5 (known):</source>
        <translation>Caja 5 (aprendidas):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <extracomment>The title of the statistics window and of its message boxes.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Mountain &amp;list:</source>
        <translation>&amp;Lista de montañas:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mountain list</source>
        <translation>Lista de montañas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quiz &amp;kind:</source>
        <translation>&amp;Tipo de cuestionario:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quiz kind</source>
        <translation>Tipo de cuestionario</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+11"/>
        <source>Most often false</source>
        <translation>Las más falladas</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mountain</source>
        <extracomment>The head of the column of the mountains&apos; names.</extracomment>
        <translation>Montaña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>False</source>
        <extracomment>The head of the column of how often each mountain was answered falsely.</extracomment>
        <translation>Fallos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning boxes</source>
        <translation>Cajas de aprendizaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Restablecer el progreso...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The progress file %1 cannot be read: %2.</source>
        <extracomment>%1 is the progress file&apos;s path, %2 what the database said was wrong.</extracomment>
        <translation>No se puede leer el archivo de progreso %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing is stored yet for this list and quiz kind: play a series to see your progress here.</source>
        <translation>Todavía no hay nada guardado para esta lista y este tipo de cuestionario: juegue una serie para ver aquí su progreso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No series of this list and quiz kind has been finished yet.</source>
        <translation>Todavía no se ha terminado ninguna serie de esta lista y este tipo de cuestionario.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (%2 of %3)</source>
        <extracomment>The best series: its rate, then its right answers of all its answers, &quot;100% (10 of 10)&quot;.</extracomment>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none finished</source>
        <extracomment>No series was finished, so there is no best one.</extracomment>
        <translation>ninguna terminada</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Finish or cancel the series first, then reset.</source>
        <translation>Termine o cancele primero la serie y restablezca después.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset your progress? Every stored answer and learning box of every list starts anew. The old file is kept beside the new one.</source>
        <translation>¿Restablecer su progreso? Todas las respuestas guardadas y todas las cajas de aprendizaje de todas las listas empiezan de cero. El archivo antiguo se conserva junto al nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The button that resets the progress, beside Cancel.</extracomment>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/commandline.cpp" line="-97"/>
        <source>A desktop quiz about the highest mountains of the world.</source>
        <translation>Un cuestionario de escritorio sobre las montañas más altas del mundo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check the data files of FOLDER (default: the folder the program reads) and print each problem as file:line: message; exit 1 when there is any.</source>
        <translation>Comprueba los archivos de datos de CARPETA (por omisión, la carpeta que lee el programa) y escribe cada problema como file:line: message; termina con el código 1 si hay alguno.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Play with the data files of FOLDER instead of the installed ones (with --check-data: check them).</source>
        <translation>Juega con los archivos de datos de CARPETA en lugar de los instalados (con --check-data, los comprueba).</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --data in --help, as the options&apos; descriptions name it.
----------
The folder argument in --help, as the options&apos; descriptions name it.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data folder to check, with --check-data.</source>
        <translation>La carpeta de datos que se comprueba, con --check-data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FOLDER]</source>
        <extracomment>The folder argument in the usage line of --help, which may be left out.</extracomment>
        <translation>[CARPETA]</translation>
    </message>
</context>
</TS>
