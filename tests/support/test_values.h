#pragma once
// Small helpers the tables of cases of many tests share.

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

namespace kelm::test {

// A date written as three numbers.
inline QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// The report line that starts with head, or an empty text.
inline QString Linia(const QStringList& raport, const QString& head) {
    for (const QString& l : raport)
        if (l.startsWith(head)) return l;
    return QString();
}

// The whole file as UTF-8 text; empty when it cannot be read.
inline QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace kelm::test
