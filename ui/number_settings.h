// How the window writes numbers for the user: in the decimal separator and
// the digits of the desktop's regional settings, which Qt knows on every
// platform (on Unix from LC_ALL, LC_NUMERIC or LANG, as the C library
// would). The core writes numbers with ASCII digits and the separator the
// window gave it once, when it was made (DecimalSeparatorOf). Writing them
// in the user's digits happens here alone, on the way to the screen: every
// number the window shows passes through InUserDigits, so the total, its
// spoken form and the mark's note agree, while the window keeps the core's
// own texts and hands back exactly those, never what it shows.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace tovrin::ui {

// The separator of `locale`, UTF-8, as the core takes it.
std::string DecimalSeparatorOf(const QLocale& locale);

// `number` with each ASCII digit written in the digits of `locale`
// (Arabic-Indic in Egypt's Arabic, Eastern Arabic-Indic in Persian, the
// Chakma and Adlam digits beyond the first plane; unchanged where ASCII
// digits are the locale's own). Every other character stays.
QString InUserDigits(const QString& number, const QLocale& locale);

}  // namespace tovrin::ui
