// The texts the web page shows that the window has not, for Qt's
// translation tools alone: lupdate reads them from here into the window's
// catalogues, under the fixed context "Page", and the page's build reads
// them from there (web/tools/build_site.mjs), as it reads the control
// table's. Nothing compiles this header, and the window never shows them.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tovrin::layout {

// clang-format off
inline constexpr const char* kPageTexts[] = {
    //: Said after Exit in a browser tab, which the page may not close: the
    //: five amounts stay, and the page's own control brings them back.
    QT_TRANSLATE_NOOP("Page", "The calculator has ended, and your amounts are kept. You can close this tab now."),
    //: The page's control, shown after Exit, that brings the calculator and
    //: its amounts back.
    QT_TRANSLATE_NOOP("Page", "Back to the calculator"),
    //: The button that closes the page's error dialog.
    QT_TRANSLATE_NOOP("Page", "OK"),
    //: Said when the calculator's core could not be loaded or started.
    QT_TRANSLATE_NOOP("Page", "The calculator could not start. Reload the page to try again."),
};
// clang-format on

}  // namespace tovrin::layout
