#include "ui/number_settings.h"

#include <QList>

#include "ui/utf8.h"

namespace tovrin::ui {

std::string DecimalSeparatorOf(const QLocale& locale) {
  return ToUtf8(locale.decimalPoint());
}

QString InUserDigits(const QString& number, const QLocale& locale) {
  // The locale's zero may lie beyond the first plane (two UTF-16 units);
  // its other nine digits follow it in order, as Unicode promises.
  const QList<uint> zero = locale.zeroDigit().toUcs4();
  if (zero.size() != 1 || zero.front() == u'0') return number;
  QString out;
  out.reserve(number.size());
  for (const QChar c : number) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      const char32_t digit = zero.front() + static_cast<char32_t>(c.unicode() - u'0');
      out += QString::fromUcs4(&digit, 1);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tovrin::ui
