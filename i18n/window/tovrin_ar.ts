<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>احتُسب على أنه %1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>عدد كبير جدًا</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>أحد المبالغ أو المجموع أكبر من أن يُحسب.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>لا توجد ذاكرة كافية لإتمام الحساب.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>لم يتغيّر شيء. صحّح المبلغ وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>توقّف الحساب بسبب خطأ غير متوقّع.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>حسا&amp;ب</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>إفرا&amp;غ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إفراغ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خرو&amp;ج</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>المواصلات</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>الملابس</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>التذاكر</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>الزهور</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>حاسبة تكاليف Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>صورة زوجين يرقصان</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>المجموع %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>انتهى عمل الحاسبة، وحُفظت المبالغ التي أدخلتها. يمكنك الآن إغلاق علامة التبويب هذه.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>العودة إلى الحاسبة</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>تعذّر تشغيل الحاسبة. أعد تحميل الصفحة وحاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>انسخ المجمو&amp;ع</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>حدّ&amp;د الكلّ</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>تعذّر فتح النافذة: لا توجد شاشة عرض (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>تعذّر فتح النافذة: لا يمكن الاتصال بشاشة العرض (%1)</translation>
    </message>
</context>
</TS>
