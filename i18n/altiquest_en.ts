<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TSuccessChart</name>
    <message numerus="yes">
        <location filename="../ui/statistics/successchart.cpp" line="+109"/>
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
