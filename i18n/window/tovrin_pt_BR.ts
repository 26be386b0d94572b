<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Contado como %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Estouro: um valor ou o total é grande demais para ser calculado.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Não há memória suficiente para concluir o cálculo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Nada foi alterado. Corrija o valor e tente novamente.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Um erro inesperado interrompeu o cálculo.</translation>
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
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Roupa</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Ingressos</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Jantar</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Custo total</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Calculadora de custos Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Imagem de um casal dançando</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Custo total %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>A calculadora foi encerrada e seus valores foram mantidos. Você já pode fechar esta aba.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Voltar à calculadora</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Não foi possível iniciar a calculadora. Recarregue a página para tentar novamente.</translation>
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
        <translation>Selecionar &amp;tudo</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>não é possível abrir a janela: nenhuma tela (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>não é possível abrir a janela: não foi possível conectar à tela (%1)</translation>
    </message>
</context>
</TS>
