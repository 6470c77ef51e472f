/*
 * Rounds numbers, formats values into text and parses text into numbers by Delphi's conventions.
 * Floating-point output goes through the shared text:: implementation, and the same format
 * settings supply the decimal separator that TryStrToFloat() accepts, so changing them affects
 * both directions. The Try functions report bad input as an empty optional; StrToFloat() and
 * StrToInt() wrap them and throw EConvertError instead, as DelphiFormat() does for a pattern that
 * does not fit its arguments.
 */
#include "core/delphi.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kelm::core {

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

// ---------------------------------------------------------------------------------------
// Rounding

qint64 Round(double x) {
    // Halves go to the even neighbour: 2.5 has floor 2, which is even, and gives 2; 3.5 gives 4.
    // Working from the floor covers negatives too: -2.5 has floor -3, which is odd, and gives -2.
    // The result must fit qint64, as the final cast is undefined beyond it.
    const double f = std::floor(x);
    const double diff = x - f;
    double r = f;
    if (diff > 0.5) r = f + 1.0;
    else if (diff == 0.5) r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    return static_cast<qint64>(r);
}

// Trunc, Int and Frac all cut towards zero, so Frac keeps the sign: -2.75 splits into -2 and
// -0.75.
qint64 Trunc(double x) { return static_cast<qint64>(std::trunc(x)); }
double Int(double x) { return std::trunc(x); }
double Frac(double x) { return x - std::trunc(x); }

// ---------------------------------------------------------------------------------------
// Format settings and display formats: the shared implementation

FormatSettings& formatSettings() { return text::formatSettings(); }

void resetFormatSettings() { text::resetFormatSettings(); }

QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    return text::floatToStrF(Value, Format, Precision, Digits);
}

QString FloatToStr(double Value) { return FloatToStrF(Value, TFloatFormat::ffGeneral, 15, 0); }

QString FormatFloatF(double Value, int Decimals) {
    return FloatToStrF(Value, TFloatFormat::ffFixed, 18, Decimals);
}

QString FormatFloat(const QString& Format, double Value) { return text::formatFloat(Format, Value); }

// ---------------------------------------------------------------------------------------
// Format

namespace {

[[noreturn]] void badFormat(const QString& fmt) {
    throw EConvertError(QStringLiteral("Nieprawidłowy wzorzec \"%1\" lub niezgodny z nim argument").arg(fmt));
}

} // namespace

// Expands each % specifier in the order index, minus sign, width, precision, type. Example:
// "%-6.3d" with -5 makes "5", fills it to "005", adds the sign for "-005" and pads on the right to
// "-005  ".
QString DelphiFormat(const QString& Fmt, std::initializer_list<FormatArg> Args) {
    const std::vector<FormatArg> args(Args);
    QString out;
    size_t next = 0;
    const qsizetype n = Fmt.size();
    // Returns false with i and value untouched when no number stands at i, so the callers'
    // defaults of -1 survive.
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
            // A doubled percent sign is plain text and uses up no argument.
            out += u'%';
            continue;
        }
        // [index ":"]
        int num = -1;
        // Digits are an index only if a colon follows. In "%8d" the 8 is read, no colon is found,
        // and i goes back so that the 8 can be read again as the width.
        qsizetype save = i;
        if (readNumber(i, num) && i < n && Fmt[i] == u':') {
            // Later specifiers carry on from here: "%1:s %s" prints argument 1 and then argument
            // 2, counting from 0.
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
            // A dot without a number means precision 0, which differs from no dot at all (-1, the
            // default of the type).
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
            // A negative value printed as unsigned keeps its low 32 bits: -1 becomes 4294967295.
            if (type == u'u' && x < 0) x = static_cast<qint64>(static_cast<quint32>(x));
            const bool neg = x < 0 && type == u'd';
            // Negative values in hexadecimal are also cut to 32 bits, so -1 gives FFFFFFFF, while
            // positive ones keep all 64. For d the sign is taken off in unsigned arithmetic,
            // because negating the smallest qint64 would overflow.
            text = type == u'x' ? QString::number(static_cast<quint64>(x) & (x < 0 ? 0xFFFFFFFFull : ~0ull), 16).toUpper()
                                : QString::number(neg ? -static_cast<quint64>(x) : static_cast<quint64>(x));
            while (text.size() < prec) text.prepend(QLatin1Char('0'));
            // Added after the zeros, so precision counts digits and not the sign.
            if (neg) text.prepend(QLatin1Char('-'));
        } else if (type == u'f' || type == u'n' || type == u'e' || type == u'g') {
            double d = 0;
            // Integers are accepted for the floating-point types, but d, u and x refuse a double.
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
            // For strings the precision is a maximum length: "%.3s" with "abcdef" gives "abc".
            text = prec >= 0 ? sv->left(prec) : *sv;
        } else {
            badFormat(Fmt);
        }
        // Width is a minimum; longer text is never cut.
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
    // The text is rebuilt in norm with a point as separator and then parsed in the C locale, so
    // the user's locale has no influence. With a comma as separator, " -1,5e3 " becomes "-1.5e3"
    // and gives -1500. Only ASCII digits are taken, which keeps the narrowing to char lossless.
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
    // Digits are counted on both sides of the separator, so a lone sign, a lone separator and
    // empty text are refused.
    if (digits == 0) return std::nullopt;
    if (i < n && (Text[i] == u'e' || Text[i] == u'E')) {
        norm += 'e';
        ++i;
        if (i < n && (Text[i] == u'+' || Text[i] == u'-')) norm += char(Text[i++].unicode());
        int ed = 0;
        while (i < n && Text[i].unicode() >= '0' && Text[i].unicode() <= '9') norm += char(Text[i++].unicode()), ++ed;
        // An exponent mark needs at least one digit: "1e" and "1e+" are refused.
        if (ed == 0) return std::nullopt;
    }
    while (i < n && Text[i] == u' ') ++i;
    // Only spaces may follow the number; "1 234" stops at the 2 and is refused.
    if (i != n) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(QString::fromLatin1(norm), &ok);
    // Catches values beyond the range of double, such as "1e999".
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double StrToFloat(const QString& Text) {
    if (auto v = TryStrToFloat(Text)) return *v;
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(Text));
}

// Accepts leading spaces, a sign and a $ for hexadecimal, in that order: "-$1F" gives -31.
// Trailing spaces are refused, unlike in TryStrToFloat().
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
        // Checked after each digit, so v cannot overflow however long the text is. One more than
        // the int maximum passes here because the sign is applied later: "-2147483648" is valid,
        // while "2147483648" fails the final range check.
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
