#include "platform/db/display_format.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

FloatFormatter& floatFormatter() {
    static FloatFormatter f;
    return f;
}
DateTimeFormatter& dateTimeFormatter() {
    static DateTimeFormatter f;
    return f;
}

// Splits a number format into sections at ';' outside quotes.
QStringList sections(const QString& format) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

QString unquote(const QString& s) {
    QString out;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

bool isDigitChar(QChar c) {
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

QString formatSection(const QString& section, double value) {
    // Literal text around the digits part, the digits part itself.
    qsizetype first = -1, last = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (isDigitChar(c)) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return unquote(section);
    const QString prefix = unquote(section.left(first));
    const QString suffix = unquote(section.mid(last + 1));
    const QString core = section.mid(first, last - first + 1);
    const qsizetype dot = core.indexOf(u'.');
    const QString intPart = dot < 0 ? core : core.left(dot);
    const QString decPart = dot < 0 ? QString() : core.mid(dot + 1);
    const bool thousands = intPart.contains(u',');
    const int minInt = int(intPart.count(u'0'));
    const int minDec = int(decPart.count(u'0'));
    const int maxDec = int(decPart.count(u'0') + decPart.count(u'#'));

    QString digits = QString::number(std::fabs(value), 'f', maxDec);
    QString ip = digits, dp;
    if (const qsizetype p = digits.indexOf(u'.'); p >= 0) {
        ip = digits.left(p);
        dp = digits.mid(p + 1);
    }
    while (dp.size() > minDec && dp.endsWith(u'0'))
        dp.chop(1);
    if (ip == u"0"_s && minInt == 0) ip.clear();
    while (ip.size() < minInt)
        ip.prepend(u'0');
    if (thousands && ip.size() > 3) {
        QString grouped;
        for (qsizetype i = 0; i < ip.size(); ++i) {
            if (i > 0 && (ip.size() - i) % 3 == 0) grouped += u',';
            grouped += ip.at(i);
        }
        ip = grouped;
    }
    QString number = ip;
    if (!dp.isEmpty()) number += u'.' + dp;
    return prefix + number + suffix;
}

} // namespace

void setDisplayFormatters(FloatFormatter f, DateTimeFormatter d) {
    floatFormatter() = std::move(f);
    dateTimeFormatter() = std::move(d);
}

QString formatFloatDisplay(const QString& format, double value) {
    if (floatFormatter()) return floatFormatter()(format, value);
    return builtinFormatFloat(format, value);
}

QString formatDateTimeDisplay(const QString& format, const QDateTime& value) {
    if (dateTimeFormatter()) return dateTimeFormatter()(format, value);
    return builtinFormatDateTime(format, value);
}

QString builtinFormatFloat(const QString& format, double value) {
    const QStringList parts = sections(format);
    if (value < 0 && parts.size() >= 2 && !parts.at(1).isEmpty()) return formatSection(parts.at(1), value);
    if (value == 0 && parts.size() >= 3 && !parts.at(2).isEmpty()) return formatSection(parts.at(2), value);
    QString s = formatSection(parts.at(0), value);
    const bool nonZero = std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (value < 0 && nonZero) s.prepend(u'-');
    return s;
}

QString builtinFormatDateTime(const QString& format, const QDateTime& value) {
    if (!value.isValid()) return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    qsizetype i = 0;
    auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < format.size() && format.at(i + n).toLower() == c)
            ++n;
        return n;
    };
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        qsizetype n = 0;
        if (lc == u'y') {
            n = run(u'y');
            out += n <= 2 ? QString::number(d.year() % 100).rightJustified(2, u'0')
                          : QString::number(d.year()).rightJustified(4, u'0');
            lastWasHour = false;
        } else if (lc == u'm') {
            n = run(u'm');
            const int v = lastWasHour ? t.minute() : d.month();
            out += n >= 2 ? QString::number(v).rightJustified(2, u'0') : QString::number(v);
            lastWasHour = false;
        } else if (lc == u'd') {
            n = run(u'd');
            out += n >= 2 ? QString::number(d.day()).rightJustified(2, u'0') : QString::number(d.day());
            lastWasHour = false;
        } else if (lc == u'h') {
            n = run(u'h');
            out += n >= 2 ? QString::number(t.hour()).rightJustified(2, u'0') : QString::number(t.hour());
            lastWasHour = true;
        } else if (lc == u'n') {
            n = run(u'n');
            out += n >= 2 ? QString::number(t.minute()).rightJustified(2, u'0') : QString::number(t.minute());
            lastWasHour = false;
        } else if (lc == u's') {
            n = run(u's');
            out += n >= 2 ? QString::number(t.second()).rightJustified(2, u'0') : QString::number(t.second());
            lastWasHour = false;
        } else if (lc == u'z') {
            n = run(u'z');
            out += n >= 3 ? QString::number(t.msec()).rightJustified(3, u'0') : QString::number(t.msec());
        } else {
            n = 1;
            out += c;
        }
        i += n;
    }
    return out;
}

} // namespace kelm::db
