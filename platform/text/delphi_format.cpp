/*
 * Turns floating-point values into text, either in a fixed set of styles (floatToStrF) or by a
 * display pattern with sections for positive, negative and zero values (formatFloat). Both first
 * have floatToDecimal round the value once into decimal digits and a point position; the later
 * steps only place those digits and never round again. formatFloat falls back to the general style
 * when the pattern section is empty or the number is not finite or too long. Separators come from
 * the one shared FormatSettings object, read while the text is built.
 */
#include "platform/text/delphi_format.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kelm::text {

// The reference is to the one object of the whole program, so a change through it affects all
// later formatting, dates included. Nothing here locks it.
FormatSettings& formatSettings() {
    static FormatSettings s;
    return s;
}

void resetFormatSettings() {
    // Assigned in place, so references obtained earlier stay valid and see the defaults.
    formatSettings() = FormatSettings();
}

// ---------------------------------------------------------------------------------------
// Decimal digits of a float

namespace {

// Value = 0.d1d2d3... x 10^exponent; no digits means zero.
struct FloatRec {
    bool negative = false;
    // 1234.5 is held as digits 12345 with exponent 4, and 0.05 as digit 5 with exponent -1.
    int exponent = 0;
    std::string digits;
};

// The value's 18 significant decimal digits, then rounded half away from zero to at most
// Precision significant digits and Decimals digits after the point; trailing zeros dropped.
FloatRec floatToDecimal(double value, int precision, int decimals) {
    FloatRec r;
    if (value == 0.0 || !std::isfinite(value)) return r;
    precision = std::clamp(precision, 1, 18);
    char buf[64];
    // One digit, the point and 17 more digits: buf[1] is the point, which the append below skips.
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 17);
    const int e10 = std::atoi(std::strchr(buf, 'e') + 1);
    int exponent = e10 + 1;
    // The tighter of the two limits wins. 1234.567 with 2 decimals has exponent 4 and keeps 6
    // digits, so 123456 followed by 7 becomes 123457, that is 1234.57.
    const long long keepL = std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
    // The first digit lies more than one place beyond the last one wanted, so the value is zero.
    // At exactly 0 kept digits it may still round up: 0.06 with 1 decimal becomes 0.1.
    if (keepL < 0) return r;
    const auto keep = static_cast<size_t>(keepL);
    if (keep < digits.size()) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') {
                digits[i - 1] = '0';
                --i;
            }
            // The carry ran through every kept digit: 9.99 with 1 decimal keeps 99, which turns to
            // 00, gets a 1 in front and one more integer place, giving 10.
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty()) return r; // rounded to zero: no sign
    r.negative = value < 0;
    r.exponent = exponent;
    r.digits = std::move(digits);
    return r;
}

// Positions outside the stored digits read as 0. This supplies the trailing zeros of 1200 (digits
// 12, exponent 4) and the zeros after the point in 0.05, whose positions start at -1.
QChar digitAt(const FloatRec& r, int pos) {
    return QLatin1Char(pos >= 0 && pos < static_cast<int>(r.digits.size()) ? r.digits[size_t(pos)] : '0');
}

QString groupThousands(const QString& intDigits) {
    const QChar sep = formatSettings().ThousandSeparator;
    QString out;
    const qsizetype n = intDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts the digits still to come, so the groups line up from the right: 1234567 is split
        // before the 2 and before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += intDigits[i];
    }
    return out;
}

QString integerDigits(const FloatRec& r) {
    if (r.exponent <= 0) return QStringLiteral("0");
    QString s;
    for (int i = 0; i < r.exponent; ++i)
        s += digitAt(r, i);
    return s;
}

QString fixedText(const FloatRec& r, int decimals, bool thousands) {
    QString s = integerDigits(r);
    if (thousands) s = groupThousands(s);
    if (decimals > 0) {
        s += formatSettings().DecimalSeparator;
        for (int i = 0; i < decimals; ++i)
            s += digitAt(r, r.exponent + i);
    }
    return r.negative ? QLatin1Char('-') + s : s;
}

QString exponentDigits(int e, int minDigits, bool forceSign) {
    QString s = QString::number(std::abs(e));
    while (s.size() < minDigits)
        s.prepend(QLatin1Char('0'));
    if (e < 0) return QLatin1Char('-') + s;
    return forceSign ? QLatin1Char('+') + s : s;
}

// Here and in generalText digits is the least number of exponent digits, not of decimals.
QString exponentText(double value, int precision, int digits) {
    // 9999 decimals outweigh even the smallest exponent of a double, so precision alone limits the
    // digits.
    const FloatRec r = floatToDecimal(value, precision, 9999);
    QString s(digitAt(r, 0));
    if (precision > 1) {
        s += formatSettings().DecimalSeparator;
        for (int i = 1; i < precision; ++i)
            s += digitAt(r, i);
    }
    // The stored form has its point before the first digit, the printed one after it, hence one
    // less. Zero has no digits and shows exponent 0.
    const int e = r.digits.empty() ? 0 : r.exponent - 1;
    s += QLatin1Char('E') + exponentDigits(e, digits, true);
    return r.negative ? QLatin1Char('-') + s : s;
}

QString generalText(double value, int precision, int digits) {
    const FloatRec r = floatToDecimal(value, precision, 9999);
    if (r.digits.empty()) return QStringLiteral("0");
    QString s;
    const int n = static_cast<int>(r.digits.size());
    // Scientific form is for numbers with more integer digits than precision, or below 0.0001:
    // 0.0001 has exponent -3 and is written out, 0.00001 becomes 1E-5.
    if (r.exponent > precision || r.exponent < -3) {
        s = QString(digitAt(r, 0));
        if (n > 1) {
            s += formatSettings().DecimalSeparator;
            for (int i = 1; i < n; ++i)
                s += digitAt(r, i);
        }
        s += QLatin1Char('E') + exponentDigits(r.exponent - 1, digits, false);
    } else {
        s = integerDigits(r);
        if (n > r.exponent) {
            s += formatSettings().DecimalSeparator;
            // With a negative exponent the first positions are negative and read as the zeros
            // after the point.
            for (int i = r.exponent; i < n; ++i)
                s += digitAt(r, i);
        }
    }
    return r.negative ? QLatin1Char('-') + s : s;
}

} // namespace

QString floatToStrF(double value, TFloatFormat format, int precision, int digits) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 1, 18);
    switch (format) {
    case TFloatFormat::ffGeneral:
        return generalText(value, precision, digits);
    case TFloatFormat::ffExponent:
        return exponentText(value, precision, digits);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: {
        digits = std::clamp(digits, 0, 18);
        const FloatRec r = floatToDecimal(value, precision, digits);
        // The integer part alone needs more digits than precision allows: 123456 at precision 4
        // comes out as 1.235E5 rather than with invented zeros.
        if (r.exponent > precision) return generalText(value, precision, 0);
        return fixedText(r, digits, format == TFloatFormat::ffNumber);
    }
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Number display formats

namespace {

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Where the literal opened by the quote at i ends (its closing quote, or the end).
qsizetype literalEnd(const QString& s, qsizetype i) {
    // For an unclosed quote the result is the string's size, which ends the callers' loops.
    const qsizetype j = s.indexOf(s[i], i + 1);
    return j < 0 ? s.size() : j;
}

// An e without a sign behind it is plain text.
bool exponentAt(const QString& s, qsizetype i) {
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

QStringList splitSections(const QString& format) {
    QStringList out;
    QString cur;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (isQuote(format[i])) {
            const qsizetype end = literalEnd(format, i);
            // The quotes stay in the section, so that the later passes still recognise the literal
            // and a semicolon inside it never splits.
            cur += format.mid(i, end - i + 1);
            i = end;
        } else if (format[i] == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += format[i];
        }
    }
    // Added even when empty, so there is always a first section.
    out << cur;
    return out;
}

// What one section asks for, read before anything is printed.
struct SectionScan {
    int digitCount = 0;    // '0' and '#' placeholders before the exponent
    int decimalIndex = -1; // placeholders before the first '.'
    int firstZero = -1;    // index of the first '0' placeholder
    int lastZero = 0;      // placeholders up to and including the last '0'
    bool thousands = false;
    bool scientific = false;
};

// For "#,##0.00" this gives digitCount 6, decimalIndex 4, firstZero 3, lastZero 6 and thousands
// true. The scan stops at the exponent, whose zeros are not placeholders.
SectionScan scanSection(const QString& sec) {
    SectionScan s;
    for (qsizetype i = 0; i < sec.size() && !s.scientific; ++i) {
        const QChar c = sec[i];
        if (isQuote(c)) {
            i = literalEnd(sec, i);
        } else if (c == u'0' || c == u'#') {
            if (c == u'0') {
                if (s.firstZero < 0) s.firstZero = s.digitCount;
                s.lastZero = s.digitCount + 1;
            }
            ++s.digitCount;
        } else if (c == u'.') {
            if (s.decimalIndex < 0) s.decimalIndex = s.digitCount;
        } else if (c == u',') {
            if (s.decimalIndex < 0) s.thousands = true;
        } else if (exponentAt(sec, i)) {
            s.scientific = true;
        }
    }
    // Without a point all placeholders belong to the integer part.
    if (s.decimalIndex < 0) s.decimalIndex = s.digitCount;
    return s;
}

QString formatSection(const QString& sec, double value, bool withSign) {
    const FormatSettings& fs = formatSettings();
    const SectionScan s = scanSection(sec);
    const int fracCount = s.digitCount - s.decimalIndex;
    FloatRec r;
    int exponent = 0;
    if (s.scientific) {
        r = floatToDecimal(value, s.digitCount, 9999);
        if (!r.digits.empty()) {
            // Moves the point so that the mantissa fills the integer placeholders: 1234 in
            // "0.00E+00" has exponent 4 and decimalIndex 1, which leaves exponent 3 and prints
            // 1.23E+03.
            exponent = r.exponent - s.decimalIndex;
            r.exponent = s.decimalIndex;
        }
    } else {
        r = floatToDecimal(value, 18, fracCount);
        // Numbers of more than 18 integer digits leave the pattern. A negative section received
        // the negated value, so the sign is put back here.
        if (r.exponent > 18) return floatToStrF(withSign ? value : -value, TFloatFormat::ffGeneral, 15, 0);
    }
    // Integer places from the first 0 on are printed even without a digit: 0.5 gives 0.50 in
    // "#,##0.00" but .50 in "#.00".
    const int forcedInt = s.firstZero >= 0 && s.firstZero < s.decimalIndex ? s.decimalIndex - s.firstZero : 0;
    const int intShown = std::max(r.digits.empty() ? 0 : std::max(r.exponent, 0), forcedInt);
    const int significantFrac = r.digits.empty() ? 0 : std::max(0, int(r.digits.size()) - r.exponent);
    // Decimals reach at least to the last 0, and further only for digits that exist: in "0.0#" 1.5
    // stays 1.5 and 1.25 shows both decimals.
    const int fracShown = std::max(s.lastZero - s.decimalIndex, std::min(fracCount, significantFrac));

    QString out;
    // The integer digit p places left of the point, with its thousand separator.
    auto putInt = [&](int p) {
        // p is 1 for the units. A p above the exponent gives a negative position, which digitAt
        // reads as a padding zero.
        out += digitAt(r, r.exponent - p);
        if (s.thousands && p > 1 && (p - 1) % 3 == 0) out += fs.ThousandSeparator;
    };
    bool leadDone = false;
    // Integer digits beyond the placeholders go where the first placeholder or the point is.
    auto lead = [&] {
        if (leadDone) return;
        leadDone = true;
        // In "(0)" the value 123 has two digits too many: 1 and 2 are written here, after the
        // bracket, and the placeholder itself writes the 3.
        for (int p = intShown; p > s.decimalIndex; --p)
            putInt(p);
    };
    bool pointDone = false, exponentDone = false;
    int placeholder = 0;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (isQuote(c)) {
            const qsizetype end = literalEnd(sec, i);
            out += sec.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'0' || c == u'#') {
            if (exponentDone) continue;
            if (placeholder < s.decimalIndex) {
                lead();
                const int p = s.decimalIndex - placeholder;
                // A place beyond intShown prints nothing, which is how an unused # vanishes.
                if (p <= intShown) putInt(p);
            } else if (placeholder - s.decimalIndex < fracShown) {
                out += digitAt(r, r.exponent + placeholder - s.decimalIndex);
            }
            ++placeholder;
        } else if (c == u'.') {
            if (exponentDone) continue;
            // A pattern such as ".00" has no integer placeholder, so the integer digits are
            // written at the point.
            lead();
            // Without decimals to show the point is dropped too: 3 in "0.##" gives 3.
            if (!pointDone && fracShown > 0) out += fs.DecimalSeparator;
            pointDone = true;
        } else if (c == u',') {
            continue;
        } else if (s.scientific && !exponentDone && exponentAt(sec, i)) {
            exponentDone = true;
            // Steps onto the sign. The loop then consumes the zeros, so i - minDigits is the
            // sign's index again; a plus in the pattern shows the sign of positive exponents as
            // well.
            ++i;
            int minDigits = 0;
            while (i + 1 < sec.size() && sec[i + 1] == u'0')
                ++i, ++minDigits;
            out += c + exponentDigits(exponent, minDigits, sec[i - minDigits] == u'+');
        } else {
            out += c;
        }
    }
    // The minus goes before everything, literals included: -5 in "$0" gives -$5. A value rounded
    // to zero carries no sign, so -0.001 in "0.00" gives 0.00.
    if (withSign && r.negative) out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString formatFloat(const QString& format, double value) {
    // Must come first, since floatToDecimal turns such values into zero.
    if (!std::isfinite(value)) return floatToStrF(value, TFloatFormat::ffGeneral, 15, 0);
    const QStringList secs = splitSections(format);
    // The section gets the magnitude and prints no minus; its own text has to show the sign, as in
    // "0;(0)", where -5 gives (5).
    if (value < 0 && secs.size() > 1 && !secs[1].isEmpty()) return formatSection(secs[1], -value, false);
    // Chosen for an exact zero only. A small value that rounds to zero still uses the section
    // chosen by its sign.
    if (value == 0 && secs.size() > 2 && !secs[2].isEmpty()) return formatSection(secs[2], 0.0, false);
    if (secs[0].isEmpty()) return floatToStrF(value, TFloatFormat::ffGeneral, 15, 0);
    return formatSection(secs[0], value, true);
}

} // namespace kelm::text
