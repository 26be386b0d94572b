<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Policzono jako %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Przepełnienie: kwota lub suma jest zbyt duża, aby ją obliczyć.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Za mało pamięci, aby dokończyć obliczenia.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Nic nie zostało zmienione. Popraw kwotę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Nieoczekiwany błąd przerwał obliczenia.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Oblicz</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Koszt dojazdu</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Koszt stroju</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Koszt biletów</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Koszt kwiatów</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Koszt kolacji</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Łączny koszt</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Kalkulator kosztów Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Rysunek tańczącej pary</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Łączny koszt %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Kalkulator zakończył działanie, a wpisane kwoty zostały zachowane. Możesz teraz zamknąć tę kartę.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Wróć do kalkulatora</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Nie udało się uruchomić kalkulatora. Odśwież stronę, aby spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>nie można otworzyć okna: brak ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>nie można otworzyć okna: nie udało się połączyć z ekranem (%1)</translation>
    </message>
</context>
</TS>
