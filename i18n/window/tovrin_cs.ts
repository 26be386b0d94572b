<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Započteno jako %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Příliš velké číslo</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Některá částka nebo součet přesahuje rozsah, se kterým program umí počítat.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Na dokončení výpočtu není dost paměti.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Nic nebylo změněno. Opravte částku a zkuste to znovu.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Výpočet přerušila neočekávaná chyba.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Spočítat</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Spočítat</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Oblečení</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Vstupenky</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Květiny</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Večeře</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Kalkulačka nákladů Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Obrázek tančícího páru</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Součet %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Kalkulačka byla ukončena a zadané částky zůstaly zachovány. Nyní můžete tuto kartu zavřít.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Zpět na kalkulačku</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Kalkulačku se nepodařilo spustit. Obnovte stránku a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>nelze otevřít okno: chybí displej (není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>nelze otevřít okno: nepodařilo se připojit k displeji (%1)</translation>
    </message>
</context>
</TS>
