// Date and time display formats.

#include "platform/text/delphi_format.h"

namespace kelm::text {

namespace {

// Pads with zeros only when the run of letters reaches the width: day 5 gives "5" for d and "05"
// for dd, 7 milliseconds give "7" for zz and "007" for zzz.
QString number(int v, qsizetype run, int width) {
    return run >= width ? QString::number(v).rightJustified(width, QLatin1Char('0')) : QString::number(v);
}

bool isAsciiLetter(QChar c) {
    const char16_t u = c.toLower().unicode();
    return u >= u'a' && u <= u'z';
}

bool textAt(const QString& s, qsizetype i, QLatin1StringView word) {
    return QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Whether the first 'a' after an hour (before another hour, outside quotes) starts am/pm or a/p.
bool twelveHourClockAhead(const QString& f, qsizetype i) {
    QChar quote;
    for (; i < f.size(); ++i) {
        const QChar c = f[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'h' || c == u'H') {
            return false;
        } else if (c == u'a' || c == u'A') {
            // The first a outside quotes decides: "h:nn am/pm" gives true after its h, while an a
            // of some other word gives false even if a/p follows later.
            return textAt(f, i, QLatin1StringView("am/pm")) || textAt(f, i, QLatin1StringView("a/p"));
        }
    }
    return false;
}

} // namespace

// Walks the format in runs of one repeated character, case ignored; a run is a specifier,
// separators or text to copy. An invalid date gives an empty text, an invalid time counts as
// midnight.
QString formatDateTime(const QString& format, const QDate& d, const QTime& time) {
    if (!d.isValid()) return QString();
    const QTime t = time.isValid() ? time : QTime(0, 0);
    const FormatSettings& fs = formatSettings();
    QString out;
    QChar lastLetter; // of the last specifier or literal letter, lower case
    bool twelveHour = false;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype j = format.indexOf(c, i + 1);
            // Without a closing quote the literal runs to the end of the format; i then passes n
            // and the loop ends.
            const qsizetype end = j < 0 ? n : j;
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // Tested before the runs, or the m in it would be read as a month. The output is cut from
        // the format itself and so keeps its case: AM/PM at 15:00 gives PM.
        if (textAt(format, i, QLatin1StringView("am/pm")) || textAt(format, i, QLatin1StringView("a/p"))) {
            const bool ampm = textAt(format, i, QLatin1StringView("am/pm"));
            const bool pm = t.hour() >= 12;
            out += ampm ? format.mid(i + (pm ? 3 : 0), 2) : format.mid(i + (pm ? 2 : 0), 1);
            i += ampm ? 5 : 3;
            twelveHour = true;
            lastLetter = u'a';
            continue;
        }
        QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < n && format[i + run].toLower() == lc)
            ++run;
        // An m after an hour means minutes. Separators leave lastLetter alone, so "hh:mm" works;
        // lastLetter then becomes n, and a second mm is the month again.
        if (lc == u'm' && lastLetter == u'h') lc = u'n';
        if (isAsciiLetter(lc)) lastLetter = lc;
        if (lc == u'y') {
            // The year 2005 gives "05" for one or two letters and "2005" for three or more.
            out += run <= 2 ? number(d.year() % 100, 2, 2) : number(d.year(), 4, 4);
        } else if (lc == u'm') {
            out += number(d.month(), run, 2);
        } else if (lc == u'd') {
            out += number(d.day(), run, 2);
        } else if (lc == u'h') {
            twelveHour = twelveHour || twelveHourClockAhead(format, i + run);
            int h = t.hour();
            // Hours 0 and 12 both show 12, and 13 shows 1.
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += number(h, run, 2);
        } else if (lc == u'n') {
            out += number(t.minute(), run, 2);
        } else if (lc == u's') {
            out += number(t.second(), run, 2);
        } else if (lc == u'z') {
            out += number(t.msec(), run, 3);
        } else if (c == u'/') {
            out += QString(run, fs.DateSeparator);
        } else if (c == u':') {
            out += QString(run, fs.TimeSeparator);
        } else {
            out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString formatDateTime(const QString& format, const QDateTime& dateTime) {
    if (!dateTime.isValid()) return QString();
    return formatDateTime(format, dateTime.date(), dateTime.time());
}

} // namespace kelm::text
