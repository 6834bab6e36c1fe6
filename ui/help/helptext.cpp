#include "ui/help/helptext.h"

// Headings are underlined with "=" (sections) or "-" (subsections) of their own length.
const char* const HelpText = R"("Altiquest" application help.
=============================

"Altiquest" is a quiz about the highest mountains of the world. There are five kinds of questions:
  - Mountain elevation: choose the elevation interval of the mountain from a list.
  - Mountain range/region: choose the mountain range or region from a list, or type it in.
  - Mountain continent: choose the continent of the mountain from a list.
  - Mountain countries: five countries are shown; check those in which the mountain lies. Any
    number of them, none included, may be right.
  - Mountain location: point at the summit on the map.

Below the quiz controls a map shows the mountains of the chosen list. Once an answer is judged,
the map marks the mountain and names it, and the line under the verdict gives its exact
elevation in metres and feet, its range or region and its countries. The mountains answered in
the running quiz stay marked, green for right and red for false.

The mountains of the quiz may be limited to the highest mountains of one continent.

To use the program, choose the options, then a kind of quiz in the "Quiz" menu, which sets up a
new quiz. Options cannot be changed during a quiz; "Cancel" leaves a quiz and enables the
"Options" menu again. After some option changes, a quiz must be chosen again in the "Quiz" menu.
"Start" starts the quiz, "Question" asks a new question, and "Answer" has your answer judged. A
second press that follows a judged answer as quickly as a double click is ignored, so that the
verdict can be read. When a quiz is over, its message gives the score; its "Show Details..."
button lists every question answered falsely, with the answer given and the correct one.

Keys.
=====

  - Return: presses the main button ("Start", "Answer" or "Question"), wherever the focus is.
  - Escape: cancels the running quiz.
  - 1 to 5: check or clear the country boxes 1 to 5.
  - Tab: moves to the next control (Shift+Tab to the one before). After "Start" and "Question"
    the focus is on the answer: the list, the range field, the first country box or the map.
  - F1: shows or hides this help.
  - Ctrl+Q: ends the program.

Menu "Quiz".
============

The first five items choose the kind of quiz. "Repeat mistakes" sets up a quiz of the same kind
over the same list that asks just the mountains answered falsely in the last quiz, finished or
canceled, each once; it asks as many questions as there were mistakes and leaves the "Number of
questions" setting as it is. It can be chosen while no quiz runs and the last one had false
answers; once they have all been answered right, it is disabled again. The mistakes are kept,
so a repeat cancelled part-way, or the next start of the program, still offers those not yet
answered right.

Every answer is kept, and each mountain stands in a learning box for each kind of quiz: box 0
until first asked, box 1 after a false answer, and one box higher (up to 5) after each right one;
only the first answer of a quiz counts, and a repeat moves no box. A mountain is due again after
0, 1, 3, 7 or 21 days in boxes 1 to 5. "Practise weakest" sets up the current kind over the
current list with the mountains of box 1 first, then the due ones, then those never asked.
"Statistics..." shows, for a list and kind of your choice, the success rate of each finished quiz
with the average of the last five, the totals, the mountains most often answered falsely and the
learning boxes; "Reset progress..." there puts the kept answers aside and starts anew.
"Exit" ends the program.

Mountain location.
------------------
Click the map where you think the summit is: a cross marks the place, and the map takes the
keyboard focus. The arrow keys move the cross (with Shift in larger steps); with no cross yet,
the first arrow key puts it in the middle of the map. Return or "Answer" has it judged. The
answer is right when the cross lies within 150 km (93 mi) of the summit, over the whole world
within 300 km (186 mi). The verdict gives the distance and the map draws a line from the cross
to the summit. An answer without a cross counts as false.

Menu "Options".
===============

Number of questions.
--------------------
The minimum is 10. A number above the mountains available in the chosen list is lowered to that
number (for example to 35 for the European mountains). The range/region data are incomplete, so
the range/region quiz may offer fewer questions. The setting takes effect when a quiz is next
chosen in the "Quiz" menu.

Mountains list.
---------------
Chooses the mountains of the quiz: the highest mountains of one continent, or of the whole world.
Changing it sets up a new quiz at once.

Region entry.
-------------
  - Manual entry: the mountain range or region is typed in. Letters with accents may be typed as
    the plain English letter ("a" for "á", "u" for "ü", "n" for "ñ" ...); such answers count as
    correct, and the evaluation field shows the correctly spelled answer.
  - Selection list: the range or region is chosen from the list of the ranges and regions of the
    mountain's continent.
After changing this option, a quiz must be chosen again in the "Quiz" menu.

Mountain elevation in feet.
---------------------------
Elevations are in metres by default; this option offers the elevation intervals in feet, and
gives the distances of the location quiz in miles.

Show map.
---------
Shows or hides the map below the quiz controls. The location quiz needs it: choosing that quiz
shows the map, and the option is disabled while it is the current quiz.

Menu "Help".
============

Help.
-----
Shows this help text.

About.
------
Shows the program's version, author and date of writing.

The "Altiquest" data.
=====================

The elevations follow the current standard references, such as the encyclopaedic lists of
mountains by elevation and by topographic prominence.
The highest mountains lists contain the following:
 - Africa: highest mountain peaks of Africa, at least 500 m topographic prominence.
 - Asia I: highest summits of Asia, at least 500 m topographic prominence.
 - Asia II: highest mountains of Asian mountain ranges, elevation above 2800 m.
 - Australia: highest mountains of Australia, elevation above 1300 m, top ranked by topographic
   prominence.
 - Europe: highest European ultra-prominent peaks, elevation above 2900 m and prominence above
   1500 m.
 - North America: highest summits of greater North America, at least 500 m topographic
   prominence.
 - South America: highest mountains of South America above 4000 m in the Andes; partial.

"Senseless" quiz selections.
============================

Some option combinations make little sense: a continent quiz over one continent's list (so the
continent quiz always uses the world list), a countries quiz over the Australian list (the answer
is always Australia), and a countries quiz over the North American list (only three countries
occur).
)";
