<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>%1 として計算</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>オーバーフロー: 金額または合計が大きすぎて計算できません。</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>計算を完了するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>何も変更されていません。金額を修正して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>予期しないエラーにより計算が中断されました。</translation>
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
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>交通費</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>衣装代</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>入場料</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>花束代</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>夕食代</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin 費用計算機</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>踊っているカップルの絵</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>合計 %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>計算機は終了しました。入力した金額は保持されています。このタブは閉じてかまいません。</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>計算機に戻る</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>計算機を起動できませんでした。ページを再読み込みして、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべてを選択(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>ウィンドウを開けません: ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>ウィンドウを開けません: ディスプレイに接続できませんでした (%1)</translation>
    </message>
</context>
</TS>
