<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>以 %1 計算</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>數值過大</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>某項金額或總計過大，無法計算。</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>記憶體不足，無法完成計算。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>未做任何變更。請更正金額後再試一次。</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>計算因未預期的錯誤而中止。</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重設(&amp;R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>交通費</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>服裝費</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>門票費</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>鮮花費</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>晚餐費</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin 費用計算機</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>一對舞伴跳舞的圖片</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>總計 %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>計算機已結束，輸入的金額已保留。現在可以關閉這個分頁。</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>返回計算機</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>確定</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>計算機無法啟動。請重新載入頁面後再試一次。</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>無法開啟視窗：沒有顯示器（DISPLAY 和 WAYLAND_DISPLAY 皆未設定）</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>無法開啟視窗：無法連線到顯示器（%1）</translation>
    </message>
</context>
</TS>
