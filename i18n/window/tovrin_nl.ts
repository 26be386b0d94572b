<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Geteld als %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Overloop: een bedrag of het totaal is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Er is niet genoeg geheugen om de berekening af te ronden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Er is niets gewijzigd. Corrigeer het bedrag en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Een onverwachte fout heeft de berekening afgebroken.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Vervoer</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Kleding</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Kaartjes</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Bloemen</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Diner</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Totale kosten</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin-kostencalculator</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Afbeelding van een dansend paar</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Totale kosten %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>De calculator is afgesloten en de ingevoerde bedragen zijn bewaard. Dit tabblad kan nu worden gesloten.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Terug naar de calculator</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>De calculator kon niet worden gestart. Laad de pagina opnieuw om het nog eens te proberen.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>kan het venster niet openen: geen display (DISPLAY noch WAYLAND_DISPLAY is ingesteld)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>kan het venster niet openen: kan geen verbinding maken met het display (%1)</translation>
    </message>
</context>
</TS>
