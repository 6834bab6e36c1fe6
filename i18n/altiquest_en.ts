<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DataErrors</name>
    <message numerus="yes">
        <location filename="../ui/toolkit/errorwording.cpp" line="+18"/>
        <source>%n line(s) of limits where %1 are needed: none for the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed.</extracomment>
        <translation>
            <numerusform>%n line of limits where %1 are needed: none for the world</numerusform>
            <numerusform>%n lines of limits where %1 are needed: none for the world</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n line(s) of limits where %1 are needed: none for %2 and the world</source>
        <extracomment>%n lines of limits.txt were read, %1 are needed; %2 lists the codes of the mountain lists without a line (&quot;AU, EU, NA&quot;).</extracomment>
        <translation>
            <numerusform>%n line of limits where %1 are needed: none for %2 and the world</numerusform>
            <numerusform>%n lines of limits where %1 are needed: none for %2 and the world</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message numerus="yes">
        <location filename="../quiz/facts.cpp" line="+25"/>
        <source>Countries: %1</source>
        <extracomment>A fact under the verdict: the %n countries the mountain stands in, listed as %1.</extracomment>
        <translation>
            <numerusform>Country: %1</numerusform>
            <numerusform>Countries: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message numerus="yes">
        <location filename="../quiz/review.cpp" line="+42"/>
        <source>%1. To practise the %n mountains you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</source>
        <extracomment>Below the end-of-quiz message: %1 is the score, %n the number of mountains answered falsely, %2 the menu item and %3 the menu that repeat them.</extracomment>
        <translation>
            <numerusform>%1. To practise the mountain you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</numerusform>
            <numerusform>%1. To practise the %n mountains you missed, choose &quot;%2&quot; in the &quot;%3&quot; menu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSuccessChart</name>
    <message numerus="yes">
        <location filename="../ui/statistics/successchart.cpp" line="+110"/>
        <source>%Ln series, last %1</source>
        <extracomment>The chart read by a screen reader: the number of series and the last one&apos;s rate.</extracomment>
        <translation>
            <numerusform>%Ln series, last %1</numerusform>
            <numerusform>%Ln series, last %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln series, last %1, average of the last five %2</source>
        <extracomment>The chart read by a screen reader: the number of series, the last one&apos;s rate and the average rate of the last five series.</extracomment>
        <translation>
            <numerusform>%Ln series, last %1, average of the last five %2</numerusform>
            <numerusform>%Ln series, last %1, average of the last five %2</numerusform>
        </translation>
    </message>
</context>
</TS>
