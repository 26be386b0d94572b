<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Amount</name>
    <message>
        <source>Counted as %1</source>
        <translation>%1 olarak alındı</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Overflow</source>
        <translation>Taşma</translation>
    </message>
    <message>
        <source>Overflow: an amount or the total is too large to calculate.</source>
        <translation>Taşma: bir tutar ya da toplam, hesaplanamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the calculation.</source>
        <translation>Hesaplamayı tamamlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Nothing has been changed. Correct the amount and try again.</source>
        <translation>Hiçbir şey değiştirilmedi. Tutarı düzeltip yeniden deneyin.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the calculation.</source>
        <translation>Beklenmeyen bir hata nedeniyle hesaplama durduruldu.</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Hesapla</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Cost of Transportation</source>
        <translation>Ulaşım</translation>
    </message>
    <message>
        <source>Cost of Clothing</source>
        <translation>Kıyafet</translation>
    </message>
    <message>
        <source>Cost of Tickets</source>
        <translation>Bilet</translation>
    </message>
    <message>
        <source>Cost of Flowers</source>
        <translation>Çiçek</translation>
    </message>
    <message>
        <source>Cost of Dinner</source>
        <translation>Akşam yemeği</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Tovrin Cost Calculator</source>
        <translation>Tovrin Masraf Hesap Makinesi</translation>
    </message>
    <message>
        <source>Picture of a dancing couple</source>
        <translation>Dans eden bir çiftin resmi</translation>
    </message>
    <message>
        <source>Total Cost %1</source>
        <translation>Toplam %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The calculator has ended, and your amounts are kept. You can close this tab now.</source>
        <extracomment>Said after Exit in a browser tab, which the page may not close: the five amounts stay, and the page&apos;s own control brings them back.</extracomment>
        <translation>Hesap makinesi kapatıldı, girdiğiniz tutarlar korundu. Artık bu sekmeyi kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>Back to the calculator</source>
        <extracomment>The page&apos;s control, shown after Exit, that brings the calculator and its amounts back.</extracomment>
        <translation>Hesap makinesine dön</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the page&apos;s error dialog.</extracomment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The calculator could not start. Reload the page to try again.</source>
        <extracomment>Said when the calculator&apos;s core could not be loaded or started.</extracomment>
        <translation>Hesap makinesi başlatılamadı. Sayfayı yenileyip tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>Total</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>tovrin::ui::StartupGuard</name>
    <message>
        <source>cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal.</extracomment>
        <translation>pencere açılamıyor: ekran yok (DISPLAY de WAYLAND_DISPLAY de ayarlı değil)</translation>
    </message>
    <message>
        <source>cannot open its window: could not connect to the display (%1)</source>
        <extracomment>The program&apos;s name and a colon come before this line, on the terminal. %1 is the display that was set, as DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0.</extracomment>
        <translation>pencere açılamıyor: ekrana bağlanılamadı (%1)</translation>
    </message>
</context>
</TS>
