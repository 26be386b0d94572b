<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>%1 در نظر گرفته شد</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>عدد بیش از حد بزرگ</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>یکی از مبلغ‌ها یا جمع کل بزرگ‌تر از آن است که محاسبه شود.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>کمبود حافظه</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>حافظهٔ کافی برای به پایان رساندن محاسبه وجود ندارد.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>چیزی تغییر نکرد. مبلغ را اصلاح کنید و دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>خطایی غیرمنتظره محاسبه را متوقف کرد.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>محاسبه کر&amp;دن</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>محاسبه کردن</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>پا&amp;ک کردن</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>پاک کردن</translation>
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
        <translation>رفت‌وآمد</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>لباس</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>بلیت</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>گل</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>شام</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>جمع کل</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>ماشین‌حساب هزینه‌های Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>تصویر زوجی در حال رقص</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>جمع کل %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>ماشین‌حساب بسته شد و مبلغ‌هایی که وارد کرده‌اید حفظ شده‌اند. اکنون می‌توانید این زبانه را ببندید.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>بازگشت به ماشین‌حساب</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>ماشین‌حساب راه‌اندازی نشد. صفحه را از نو بارگذاری کنید و دوباره امتحان کنید.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>کپی کر&amp;دن</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>انتخا&amp;ب همه</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>نمی‌توان پنجره را باز کرد: نمایشگری در دسترس نیست (نه DISPLAY تنظیم شده است و نه WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>نمی‌توان پنجره را باز کرد: اتصال به نمایشگر ممکن نشد (%1)</translation>
    </message>
</context>
</TS>
