#include "platform/report/display_format.h"

#include "platform/report/data_source.h"

#include <QDateTime>
#include <cmath>

namespace kelm::report {

namespace {

// The decimal digits of |value| with 15 significant digits: digits without leading
// zeros and the position of the decimal point (digits before it).
struct Decimal {
    QString digits; // "123456789012345" (no leading zeros unless the value is 0)
    int point = 1;  // value = 0.digits × 10^point
    bool negative = false;
};

Decimal toDecimal(double value) {
    Decimal d;
    d.negative = value < 0;
    if (value == 0 || !std::isfinite(value)) {
        d.digits = QStringLiteral("0");
        d.point = 1;
        d.negative = false;
        return d;
    }
    // "d.dddddddddddddde±x"
    const QString s = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = s.indexOf(u'e');
    d.digits = s.left(e).remove(u'.');
    d.point = s.mid(e + 1).toInt() + 1;
    while (d.digits.size() > 1 && d.digits.endsWith(u'0'))
        d.digits.chop(1);
    return d;
}

// Rounds to `decimals` digits after the point, half away from zero; returns the integer
// and fraction digit strings.
void roundDecimal(Decimal d, int decimals, QString& intPart, QString& fracPart) {
    // Digits as a plain string with the point placed.
    QString all;
    int point = d.point;
    if (point <= 0) {
        all = QString(-point + 1, u'0') + d.digits;
        point = 1;
    } else {
        all = d.digits;
        if (all.size() < point) all += QString(point - all.size(), u'0');
    }
    const int keep = point + decimals;
    if (all.size() > keep) {
        const bool up = all.at(keep) >= u'5';
        all.truncate(keep);
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (all[i] == u'9') {
                    all[i] = u'0';
                } else {
                    all[i] = QChar(all[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                all.prepend(u'1');
                ++point;
            }
        }
    } else {
        all += QString(keep - all.size(), u'0');
    }
    intPart = all.left(point);
    fracPart = all.mid(point);
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
}

QString groupThousands(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits.at(i);
    }
    return out;
}

struct Section {
    QString prefix, suffix, middle; // literal text around and inside the number
    int intZeros = 0;               // '0' before the point
    bool thousands = false;
    int fracZeros = 0, fracHashes = 0;
    bool scientific = false;
    bool expPlus = false;
    int expDigits = 0;
};

Section parseSection(const QString& f) {
    Section s;
    bool started = false, afterPoint = false, inExp = false;
    QString literal;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = f.indexOf(c, i + 1);
            literal += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            i = end < 0 ? f.size() : end;
            continue;
        }
        if (inExp && c == u'0') {
            ++s.expDigits;
            continue;
        }
        if ((c == u'E' || c == u'e') && i + 1 < f.size() && (f.at(i + 1) == u'+' || f.at(i + 1) == u'-')) {
            s.scientific = true;
            s.expPlus = f.at(i + 1) == u'+';
            s.middle = literal;
            literal.clear();
            inExp = true;
            ++i;
            continue;
        }
        inExp = false;
        if (c == u'0' || c == u'#') {
            if (!started) {
                s.prefix = literal;
                literal.clear();
                started = true;
            }
            if (afterPoint) {
                if (c == u'0')
                    ++s.fracZeros;
                else
                    ++s.fracHashes;
            } else if (c == u'0') {
                ++s.intZeros;
            }
            continue;
        }
        if (c == u'.' && !afterPoint) {
            if (!started) {
                s.prefix = literal;
                literal.clear();
                started = true;
            }
            afterPoint = true;
            continue;
        }
        if (c == u',' && started && !afterPoint) {
            s.thousands = true;
            continue;
        }
        literal += c;
    }
    if (!started)
        s.prefix = literal;
    else
        s.suffix = literal;
    return s;
}

QString formatSection(const Section& s, double value) {
    const int decimals = s.fracZeros + s.fracHashes;
    QString intPart, frac;
    QString exponent;
    if (s.scientific) {
        Decimal d = toDecimal(value);
        int exp = d.digits == QStringLiteral("0") ? 0 : d.point - std::max(1, s.intZeros);
        d.point -= exp;
        roundDecimal(d, decimals, intPart, frac);
        if (intPart.size() > std::max(1, s.intZeros)) { // 9.99 → 10.0: renormalise
            d.point -= 1;
            exp += 1;
            roundDecimal(d, decimals, intPart, frac);
        }
        QString digits = QString::number(std::abs(exp));
        if (digits.size() < s.expDigits) digits = QString(s.expDigits - digits.size(), u'0') + digits;
        exponent = s.middle + u'E' +
                   (exp < 0 ? QStringLiteral("-") : (s.expPlus ? QStringLiteral("+") : QString())) + digits;
    } else {
        roundDecimal(toDecimal(value), decimals, intPart, frac);
    }
    // Optional decimals: drop trailing zeros beyond the required ones.
    while (frac.size() > s.fracZeros && frac.endsWith(u'0'))
        frac.chop(1);
    if (intPart == QStringLiteral("0") && s.intZeros == 0) intPart.clear();
    if (intPart.size() < s.intZeros) intPart = QString(s.intZeros - intPart.size(), u'0') + intPart;
    if (s.thousands) intPart = groupThousands(intPart);
    QString out = s.prefix + intPart;
    if (!frac.isEmpty()) out += u'.' + frac;
    return out + exponent + s.suffix;
}

} // namespace

QString formatFloat(const QString& format, double value) {
    if (format.isEmpty()) return QString::number(value, 'g', 15);
    const QStringList sections = format.split(u';');
    if (sections.size() >= 3 && value == 0 && !sections.at(2).isEmpty())
        return formatSection(parseSection(sections.at(2)), 0);
    if (sections.size() >= 2 && value < 0 && !sections.at(1).isEmpty())
        return formatSection(parseSection(sections.at(1)), -value);
    const QString result = formatSection(parseSection(sections.at(0)), value);
    // A negative value rounded to zero prints without its sign.
    bool nonZero = false;
    for (QChar c : result)
        if (c.isDigit() && c != u'0') nonZero = true;
    return value < 0 && nonZero ? u'-' + result : result;
}

QString formatDateTime(const QString& format, const QDateTime& value) {
    QString qt;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == lc)
            ++run;
        const QString rep(run, lc);
        if (lc == u'y')
            qt += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        else if (lc == u'm')
            qt += afterHour ? QString(run, u'm') : QString(run, u'M');
        else if (lc == u'n')
            qt += QString(run, u'm');
        else if (lc == u'd' || lc == u's')
            qt += rep;
        else if (lc == u'h')
            qt += QString(run, u'h');
        else {
            qt += u'\'' + format.mid(i, run) + u'\'';
        }
        if (lc == u'h')
            afterHour = true;
        else if (lc.isLetter())
            afterHour = false;
        i += run - 1;
    }
    return value.toString(qt);
}

QString formatValue(const QString& format, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    if (format.isEmpty()) return defaultDisplayText(value);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return formatFloat(format, value.toDouble());
    case QMetaType::QDate:
        return formatDateTime(format, value.toDate().startOfDay());
    case QMetaType::QDateTime:
        return formatDateTime(format, value.toDateTime());
    case QMetaType::QTime:
        return formatDateTime(format, QDateTime(QDate(1899, 12, 30), value.toTime()));
    default:
        return value.toString();
    }
}

} // namespace kelm::report
