<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Conteggiato come %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Capacità superata</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Capacità superata: un importo o il totale è troppo grande per essere calcolato.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Memoria insufficiente per completare il calcolo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Non è stato modificato nulla. Correggi l&apos;importo e riprova.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Un errore imprevisto ha interrotto il calcolo.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Trasporto</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Abbigliamento</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Biglietti</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Costo totale</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Calcolatore dei costi Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Immagine di una coppia che balla</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Costo totale %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Il calcolatore è stato chiuso e i tuoi importi sono stati conservati. Ora puoi chiudere questa scheda.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Torna al calcolatore</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Impossibile avviare il calcolatore. Ricarica la pagina per riprovare.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>impossibile aprire la finestra: nessun display (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>impossibile aprire la finestra: impossibile connettersi al display (%1)</translation>
    </message>
</context>
</TS>
