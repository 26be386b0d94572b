<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Se cuenta como %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Desbordamiento: un importe o el total es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>No hay memoria suficiente para terminar el cálculo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>No se ha cambiado nada. Corrija el importe y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Un error inesperado ha interrumpido el cálculo.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Ropa</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Calculadora de costes Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Imagen de una pareja bailando</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Coste total %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>La calculadora ha terminado y sus importes se conservan. Ya puede cerrar esta pestaña.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Volver a la calculadora</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>No se ha podido iniciar la calculadora. Vuelva a cargar la página para intentarlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>no se puede abrir la ventana: no hay pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>no se puede abrir la ventana: no se pudo conectar con la pantalla (%1)</translation>
    </message>
</context>
</TS>
