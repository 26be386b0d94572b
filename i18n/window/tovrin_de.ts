<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Gezählt als %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Überlauf: Ein Betrag oder die Summe ist zu groß für die Berechnung.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher frei, um die Berechnung abzuschließen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Es wurde nichts geändert. Korrigieren Sie den Betrag und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Ein unerwarteter Fehler hat die Berechnung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Fahrtkosten</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Kleidungskosten</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Ticketkosten</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Blumenkosten</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Essenskosten</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin-Kostenrechner</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Bild eines tanzenden Paares</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Gesamtkosten %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Der Kostenrechner wurde beendet, und Ihre Beträge bleiben erhalten. Sie können diesen Tab jetzt schließen.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Zurück zum Kostenrechner</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Der Kostenrechner konnte nicht gestartet werden. Laden Sie die Seite neu, um es erneut zu versuchen.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>Fenster kann nicht geöffnet werden: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>Fenster kann nicht geöffnet werden: keine Verbindung zur Anzeige möglich (%1)</translation>
    </message>
</context>
</TS>
