<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>计为 %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>溢出：某项金额或总费用过大，无法计算。</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>内存不足，无法完成计算。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>未做任何更改。请更正金额后重试。</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>计算因意外错误而中止。</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>交通费</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>服装费</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>门票费</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>鲜花费</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>晚餐费</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>总费用</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin 费用计算器</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>一对舞伴跳舞的图片</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>总费用 %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>计算器已退出，输入的金额已保留。现在可以关闭此标签页。</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>返回计算器</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>计算器无法启动。请重新加载页面后重试。</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>无法打开窗口：没有可用的显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>无法打开窗口：无法连接到显示（%1）</translation>
    </message>
</context>
</TS>
