<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>Враховано як %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Переповнення: сума або підсумок завеликі для обчислення.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Недостатньо пам’яті, щоб завершити обчислення.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Нічого не змінено. Виправте суму й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Непередбачена помилка перервала обчислення.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>Обчи&amp;слити</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Проїзд</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Одяг</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Квитки</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Квіти</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Вечеря</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Калькулятор витрат Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Зображення пари, що танцює</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Підсумок %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Калькулятор завершив роботу, а введені суми збережено. Тепер цю вкладку можна закрити.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Повернутися до калькулятора</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Не вдалося запустити калькулятор. Перезавантажте сторінку, щоб спробувати ще раз.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Виділити &amp;все</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>не вдається відкрити вікно: немає дисплея (не задано ні DISPLAY, ні WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>не вдається відкрити вікно: не вдалося під’єднатися до дисплея (%1)</translation>
    </message>
</context>
</TS>
