// How the window writes numbers for the user: in the decimal separator and
// the digits of the desktop's regional settings, which Qt knows on every
// platform (on Unix from LC_ALL, LC_NUMERIC or LANG, as the C library
// would). The core writes numbers with ASCII digits and the separator it is
// given; every number the window shows passes through InUserDigits, so the
// total, its spoken form and the mark's note agree with each other.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace tovrin::ui {

// The separator of `locale`, UTF-8, as the core takes it.
std::string DecimalSeparatorOf(const QLocale& locale);

// `number` with each ASCII digit written in the digits of `locale`
// (Arabic-Indic in Egypt's Arabic, Eastern Arabic-Indic in Persian, ASCII
// where those are the locale's own). Every other character stays.
QString InUserDigits(const QString& number, const QLocale& locale);

}  // namespace tovrin::ui
