<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculation could not be finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
