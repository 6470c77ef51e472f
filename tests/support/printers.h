/*
 * Overloads PrintTo in the namespace of each value's type, because GoogleTest finds the function
 * through its argument; elsewhere the overloads would be passed over and failures would show a
 * default form.
 */
#pragma once
// GoogleTest printers so that failures show Qt values and the worker-group values readably.

#include "core/worker_groups.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Expands to nothing unless Qt was built inside a namespace of its own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[';
    // Entries a and b give ["a", "b"]; an empty list gives [].
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << ']';
}
inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")).toStdString() : std::string("<invalid date>"));
}
inline void PrintTo(const QDateTime& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toStdString()
                        : std::string("<invalid datetime>"));
}
// The type name tells apart values of equal text, such as the number 5 and the string "5".
inline void PrintTo(const QVariant& v, std::ostream* os) {
    *os << "QVariant(" << v.typeName() << ", " << v.toString().toStdString() << ')';
}
QT_END_NAMESPACE

namespace kelm::core {
// Values carry no names, so read them by position.
inline void PrintTo(const OcenyGrup& o, std::ostream* os) {
    *os << '{' << o.M << ", " << o.K << ", " << o.KC << ", " << o.Ml << '}';
}
inline void PrintTo(const KrotnosciGrup& k, std::ostream* os) {
    *os << '{' << k.M << ", " << k.K << ", " << k.KC << ", " << k.Ml << '}';
}
} // namespace kelm::core
