#include "core/delphi.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace kelm::core {

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

// ---------------------------------------------------------------------------------------
// Rounding

qint64 Round(double x) {
    const double f = std::floor(x);
    const double diff = x - f;
    double r = f;
    if (diff > 0.5) r = f + 1.0;
    else if (diff == 0.5) r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    return static_cast<qint64>(r);
}

qint64 Trunc(double x) { return static_cast<qint64>(std::trunc(x)); }
double Int(double x) { return std::trunc(x); }
double Frac(double x) { return x - std::trunc(x); }

// ---------------------------------------------------------------------------------------
// Format settings

FormatSettings& formatSettings() {
    static FormatSettings s;
    return s;
}

void resetFormatSettings() { formatSettings() = FormatSettings(); }

// ---------------------------------------------------------------------------------------
// Decimal digits of a float

namespace {

// Value = 0.d1d2d3... x 10^exponent; no digits means zero.
struct FloatRec {
    bool negative = false;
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
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 17);
    const int e10 = std::atoi(std::strchr(buf, 'e') + 1);
    int exponent = e10 + 1;
    const long long keepL = std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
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
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return r;  // rounded to zero: no sign
    r.negative = value < 0;
    r.exponent = exponent;
    r.digits = std::move(digits);
    return r;
}

char digitAt(const FloatRec& r, int pos) {
    return pos >= 0 && pos < static_cast<int>(r.digits.size()) ? r.digits[size_t(pos)] : '0';
}

QString groupThousands(const QString& intDigits) {
    const QChar sep = formatSettings().ThousandSeparator;
    QString out;
    const qsizetype n = intDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += intDigits[i];
    }
    return out;
}

QString integerDigits(const FloatRec& r) {
    if (r.exponent <= 0) return QStringLiteral("0");
    QString s;
    for (int i = 0; i < r.exponent; ++i) s += QLatin1Char(digitAt(r, i));
    return s;
}

QString fixedText(const FloatRec& r, int decimals, bool thousands) {
    QString s = integerDigits(r);
    if (thousands) s = groupThousands(s);
    if (decimals > 0) {
        s += formatSettings().DecimalSeparator;
        for (int i = 0; i < decimals; ++i) s += QLatin1Char(digitAt(r, r.exponent + i));
    }
    return r.negative ? QLatin1Char('-') + s : s;
}

QString exponentDigits(int e, int minDigits, bool forceSign) {
    QString s = QString::number(std::abs(e));
    while (s.size() < minDigits) s.prepend(QLatin1Char('0'));
    if (e < 0) return QLatin1Char('-') + s;
    return forceSign ? QLatin1Char('+') + s : s;
}

QString exponentText(double value, int precision, int digits) {
    precision = std::clamp(precision, 1, 18);
    const FloatRec r = floatToDecimal(value, precision, 9999);
    QString s(QLatin1Char(digitAt(r, 0)));
    if (precision > 1) {
        s += formatSettings().DecimalSeparator;
        for (int i = 1; i < precision; ++i) s += QLatin1Char(digitAt(r, i));
    }
    const int e = r.digits.empty() ? 0 : r.exponent - 1;
    s += QLatin1Char('E') + exponentDigits(e, digits, true);
    return r.negative ? QLatin1Char('-') + s : s;
}

QString generalText(double value, int precision, int digits) {
    precision = std::clamp(precision, 1, 18);
    const FloatRec r = floatToDecimal(value, precision, 9999);
    if (r.digits.empty()) return QStringLiteral("0");
    QString s;
    const int n = static_cast<int>(r.digits.size());
    if (r.exponent > precision || r.exponent < -3) {
        s = QString(QLatin1Char(r.digits[0]));
        if (n > 1) {
            s += formatSettings().DecimalSeparator;
            for (int i = 1; i < n; ++i) s += QLatin1Char(r.digits[size_t(i)]);
        }
        s += QLatin1Char('E') + exponentDigits(r.exponent - 1, digits, false);
    } else {
        s = integerDigits(r);
        if (n > r.exponent) {
            s += formatSettings().DecimalSeparator;
            for (int i = r.exponent; i < n; ++i) s += QLatin1Char(digitAt(r, i));
        }
    }
    return r.negative ? QLatin1Char('-') + s : s;
}

} // namespace

QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    if (std::isnan(Value)) return QStringLiteral("NAN");
    if (std::isinf(Value)) return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    Precision = std::clamp(Precision, 1, 18);
    switch (Format) {
    case TFloatFormat::ffGeneral: return generalText(Value, Precision, Digits);
    case TFloatFormat::ffExponent: return exponentText(Value, Precision, Digits);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: {
        Digits = std::clamp(Digits, 0, 18);
        const FloatRec r = floatToDecimal(Value, Precision, Digits);
        if (r.exponent > Precision) return generalText(Value, Precision, 0);
        return fixedText(r, Digits, Format == TFloatFormat::ffNumber);
    }
    }
    return {};
}

QString FloatToStr(double Value) { return FloatToStrF(Value, TFloatFormat::ffGeneral, 15, 0); }

QString FormatFloatF(double Value, int Decimals) {
    return FloatToStrF(Value, TFloatFormat::ffFixed, 18, Decimals);
}

// ---------------------------------------------------------------------------------------
// Display formats

namespace {

QStringList splitSections(const QString& fmt) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : fmt) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

QString formatSection(const QString& sec, double value, bool withSign) {
    // First pass: counts.
    int intCount = 0, intZeros = 0, fracCount = 0, fracZeros = 0, expDigits = 0;
    bool seenPoint = false, thousands = false, sci = false, firstZero = false;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype j = sec.indexOf(c, i + 1);
            i = j < 0 ? sec.size() : j;
        } else if (sci) {
            continue;
        } else if (c == u'0' || c == u'#') {
            if (!seenPoint) {
                ++intCount;
                if (c == u'0') firstZero = true;
                if (firstZero) ++intZeros;
            } else {
                ++fracCount;
                if (c == u'0') fracZeros = fracCount;
            }
        } else if (c == u'.') {
            seenPoint = true;
        } else if (c == u',') {
            if (!seenPoint) thousands = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < sec.size() && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            sci = true;
            qsizetype j = i + 2;
            while (j < sec.size() && sec[j] == u'0') ++j, ++expDigits;
        }
    }

    QString intDigits, fracDigits, expText;
    bool negative = false;
    if (!sci) {
        const FloatRec r = floatToDecimal(value, 18, fracCount);
        negative = r.negative;
        intDigits = r.exponent > 0 ? integerDigits(r) : QString();
        while (intDigits.size() < intZeros) intDigits.prepend(QLatin1Char('0'));
        for (int i = 0; i < fracCount; ++i) fracDigits += QLatin1Char(digitAt(r, r.exponent + i));
    } else {
        const int mantInt = std::max(intCount, 1);
        const int precision = std::clamp(mantInt + fracCount, 1, 18);
        const FloatRec r = floatToDecimal(value, precision, 9999);
        negative = r.negative;
        const int e = r.digits.empty() ? 0 : r.exponent - mantInt;
        for (int i = 0; i < mantInt; ++i) intDigits += QLatin1Char(digitAt(r, i));
        for (int i = 0; i < fracCount; ++i) fracDigits += QLatin1Char(digitAt(r, mantInt + i));
        expText = QString::number(std::abs(e));
        while (expText.size() < expDigits) expText.prepend(QLatin1Char('0'));
        if (e < 0) expText.prepend(QLatin1Char('-'));
        else expText.prepend(QStringLiteral("\x01"));  // '+' only for "E+"
    }
    while (fracDigits.size() > fracZeros && fracDigits.endsWith(QLatin1Char('0'))) fracDigits.chop(1);
    if (thousands) intDigits = groupThousands(intDigits);

    // Second pass: output.
    QString out;
    bool intDone = false, pointSeen = false, sciDone = false;
    int fracPos = 0;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype j = sec.indexOf(c, i + 1);
            const qsizetype end = j < 0 ? sec.size() : j;
            out += sec.mid(i + 1, end - i - 1);
            i = end;
        } else if (sciDone && (c == u'0')) {
            continue;
        } else if (c == u'0' || c == u'#') {
            if (!pointSeen) {
                if (!intDone) out += intDigits;
                intDone = true;
            } else if (fracPos < fracDigits.size()) {
                out += fracDigits[fracPos++];
            }
        } else if (c == u'.') {
            if (!intDone) out += intDigits;
            intDone = true;
            if (!pointSeen && !fracDigits.isEmpty()) out += formatSettings().DecimalSeparator;
            pointSeen = true;
        } else if (c == u',') {
            continue;
        } else if (!sciDone && (c == u'E' || c == u'e') && i + 1 < sec.size() &&
                   (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            QString e = expText;
            if (e.startsWith(QChar(1))) e = (sec[i + 1] == u'+' ? QStringLiteral("+") : QString()) + e.mid(1);
            out += c + e;
            sciDone = true;
            ++i;
        } else {
            out += c;
        }
    }
    if (withSign && negative) out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString FormatFloat(const QString& Format, double Value) {
    if (Format.isEmpty()) return FloatToStr(Value);
    const QStringList secs = splitSections(Format);
    if (Value < 0 && secs.size() > 1 && !secs[1].isEmpty()) return formatSection(secs[1], std::fabs(Value), false);
    if (Value == 0 && secs.size() > 2 && !secs[2].isEmpty()) return formatSection(secs[2], 0.0, false);
    return formatSection(secs[0], Value, true);
}

// ---------------------------------------------------------------------------------------
// Format

namespace {

[[noreturn]] void badFormat(const QString& fmt) {
    throw EConvertError(QStringLiteral("Nieprawidłowy wzorzec \"%1\" lub niezgodny z nim argument").arg(fmt));
}

} // namespace

QString DelphiFormat(const QString& Fmt, std::initializer_list<FormatArg> Args) {
    const std::vector<FormatArg> args(Args);
    QString out;
    size_t next = 0;
    const qsizetype n = Fmt.size();
    auto readNumber = [&](qsizetype& i, int& value) -> bool {
        if (i < n && Fmt[i] == u'*') {
            ++i;
            if (next >= args.size()) badFormat(Fmt);
            const auto* v = std::get_if<qint64>(&args[next++].value());
            if (!v) badFormat(Fmt);
            value = static_cast<int>(*v);
            return true;
        }
        if (i >= n || !Fmt[i].isDigit()) return false;
        value = 0;
        while (i < n && Fmt[i].isDigit()) value = value * 10 + Fmt[i++].digitValue();
        return true;
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (Fmt[i] != u'%') {
            out += Fmt[i];
            continue;
        }
        ++i;
        if (i >= n) badFormat(Fmt);
        if (Fmt[i] == u'%') {
            out += u'%';
            continue;
        }
        // [index ":"]
        int num = -1;
        qsizetype save = i;
        if (readNumber(i, num) && i < n && Fmt[i] == u':') {
            next = static_cast<size_t>(num);
            ++i;
        } else {
            i = save;
            num = -1;
        }
        bool left = false;
        if (i < n && Fmt[i] == u'-') {
            left = true;
            ++i;
        }
        int width = -1, prec = -1;
        readNumber(i, width);
        if (i < n && Fmt[i] == u'.') {
            ++i;
            if (!readNumber(i, prec)) prec = 0;
        }
        if (i >= n || next >= args.size()) badFormat(Fmt);
        const QChar type = Fmt[i].toLower();
        const auto& v = args[next++].value();
        QString text;
        if (type == u'd' || type == u'u' || type == u'x') {
            const auto* iv = std::get_if<qint64>(&v);
            if (!iv) badFormat(Fmt);
            qint64 x = *iv;
            if (type == u'u' && x < 0) x = static_cast<qint64>(static_cast<quint32>(x));
            const bool neg = x < 0 && type == u'd';
            text = type == u'x' ? QString::number(static_cast<quint64>(x) & (x < 0 ? 0xFFFFFFFFull : ~0ull), 16).toUpper()
                                : QString::number(neg ? -static_cast<quint64>(x) : static_cast<quint64>(x));
            while (text.size() < prec) text.prepend(QLatin1Char('0'));
            if (neg) text.prepend(QLatin1Char('-'));
        } else if (type == u'f' || type == u'n' || type == u'e' || type == u'g') {
            double d = 0;
            if (const auto* dv = std::get_if<double>(&v)) d = *dv;
            else if (const auto* iv = std::get_if<qint64>(&v)) d = static_cast<double>(*iv);
            else badFormat(Fmt);
            if (type == u'f') text = FloatToStrF(d, TFloatFormat::ffFixed, 18, prec < 0 ? 2 : prec);
            else if (type == u'n') text = FloatToStrF(d, TFloatFormat::ffNumber, 18, prec < 0 ? 2 : prec);
            else if (type == u'e') text = FloatToStrF(d, TFloatFormat::ffExponent, prec < 0 ? 15 : prec, 3);
            else text = FloatToStrF(d, TFloatFormat::ffGeneral, prec < 0 ? 15 : prec, 0);
        } else if (type == u's') {
            const auto* sv = std::get_if<QString>(&v);
            if (!sv) badFormat(Fmt);
            text = prec >= 0 ? sv->left(prec) : *sv;
        } else {
            badFormat(Fmt);
        }
        if (width > text.size()) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Text to numbers

std::optional<double> TryStrToFloat(const QString& Text) {
    const QChar dec = formatSettings().DecimalSeparator;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text[i] == u' ') ++i;
    QByteArray norm;
    if (i < n && (Text[i] == u'+' || Text[i] == u'-')) norm += char(Text[i++].unicode());
    int digits = 0;
    while (i < n && Text[i].unicode() >= '0' && Text[i].unicode() <= '9') norm += char(Text[i++].unicode()), ++digits;
    if (i < n && Text[i] == dec) {
        norm += '.';
        ++i;
        while (i < n && Text[i].unicode() >= '0' && Text[i].unicode() <= '9')
            norm += char(Text[i++].unicode()), ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (Text[i] == u'e' || Text[i] == u'E')) {
        norm += 'e';
        ++i;
        if (i < n && (Text[i] == u'+' || Text[i] == u'-')) norm += char(Text[i++].unicode());
        int ed = 0;
        while (i < n && Text[i].unicode() >= '0' && Text[i].unicode() <= '9') norm += char(Text[i++].unicode()), ++ed;
        if (ed == 0) return std::nullopt;
    }
    while (i < n && Text[i] == u' ') ++i;
    if (i != n) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(QString::fromLatin1(norm), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double StrToFloat(const QString& Text) {
    if (auto v = TryStrToFloat(Text)) return *v;
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(Text));
}

std::optional<int> TryStrToInt(const QString& Text) {
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text[i] == u' ') ++i;
    bool neg = false;
    if (i < n && (Text[i] == u'+' || Text[i] == u'-')) neg = Text[i++] == u'-';
    int base = 10;
    if (i < n && Text[i] == u'$') {
        base = 16;
        ++i;
    }
    if (i >= n) return std::nullopt;
    qint64 v = 0;
    for (; i < n; ++i) {
        const char16_t c = Text[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (d < 0) return std::nullopt;
        v = v * base + d;
        if (v > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(v);
}

int StrToInt(const QString& Text) {
    if (auto v = TryStrToInt(Text)) return *v;
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(Text));
}

} // namespace kelm::core
