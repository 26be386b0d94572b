<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>נחשב כ־%1</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>מספר גדול מדי</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>אחד הסכומים או סך הכול גדול מדי לחישוב.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>אין די זיכרון</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>אין די זיכרון כדי להשלים את החישוב.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>דבר לא שונה. יש לתקן את הסכום ולנסות שוב.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>שגיאה בלתי צפויה עצרה את החישוב.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;חישוב</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;איפוס</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>תחבורה</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>ביגוד</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>כרטיסים</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>פרחים</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>ארוחת ערב</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>סך הכול</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>מחשבון עלויות Tovrin</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>תמונה של זוג רוקד</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>סך הכול %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>המחשבון נסגר, והסכומים שהוזנו נשמרו. אפשר לסגור עכשיו את הכרטיסייה.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>חזרה למחשבון</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>לא ניתן היה להפעיל את המחשבון. יש לטעון את הדף מחדש ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>הע&amp;תק</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>בחר &amp;הכול</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>לא ניתן לפתוח את החלון: אין תצוגה (לא הוגדרו DISPLAY ולא WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>לא ניתן לפתוח את החלון: לא ניתן להתחבר לתצוגה (%1)</translation>
    </message>
</context>
</TS>
