<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Учтено как %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Переполнение: сумма или итог слишком велики для расчёта.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Недостаточно памяти для завершения расчёта.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Ничего не изменено. Исправьте сумму и повторите попытку.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Непредвиденная ошибка прервала расчёт.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Рассчитать</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выйти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Проезд</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Одежда</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Билеты</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Цветы</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Ужин</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Калькулятор расходов Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Изображение танцующей пары</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Итого %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Калькулятор завершил работу, а введённые суммы сохранены. Теперь эту вкладку можно закрыть.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Вернуться к калькулятору</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Не удалось запустить калькулятор. Перезагрузите страницу, чтобы повторить попытку.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>не удаётся открыть окно: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>не удаётся открыть окно: не удалось подключиться к дисплею (%1)</translation>
    </message>
</context>
</TS>
