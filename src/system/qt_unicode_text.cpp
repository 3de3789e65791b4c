/*
 * Decodes UTF-8 into a QString for each question about a text, then lets Qt answer it.
 */
#include "system/qt_unicode_text.h"

#include <QChar>
#include <QList>
#include <QString>

namespace kt {

namespace {

QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

std::u32string QtUnicodeText::characters(std::string_view utf8) const {
    const QList<uint> ucs4 = fromUtf8(utf8).toUcs4();
    return {ucs4.begin(), ucs4.end()};
}

// Counts UTF-16 code units, so a character above U+FFFF counts as 2 here but as one in
// characters().
std::size_t QtUnicodeText::utf16Length(std::string_view utf8) const {
    return static_cast<std::size_t>(fromUtf8(utf8).size());
}

bool QtUnicodeText::isDecimalDigit(char32_t c) const {
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

}  // namespace kt
