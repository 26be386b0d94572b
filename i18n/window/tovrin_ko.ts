<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>계산된 값: %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>숫자가 너무 큼</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>금액이나 합계가 너무 커서 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>계산을 마치는 데 필요한 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>변경된 내용이 없습니다. 금액을 수정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>예기치 않은 오류로 계산이 중단되었습니다.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>계산(&amp;C)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>지우기(&amp;R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>교통비</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>의상비</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>입장료</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>꽃값</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>저녁 식사비</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin 비용 계산기</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>춤추는 커플 그림</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>합계 %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>계산기가 종료되었으며 입력한 금액은 그대로 유지됩니다. 이제 이 탭을 닫아도 됩니다.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>계산기로 돌아가기</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>계산기를 시작하지 못했습니다. 페이지를 새로 고친 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>창을 열 수 없음: 디스플레이가 없음 (DISPLAY와 WAYLAND_DISPLAY 모두 설정되지 않음)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>창을 열 수 없음: 디스플레이에 연결할 수 없음 (%1)</translation>
    </message>
</context>
</TS>
