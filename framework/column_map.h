#pragma once
// ColumnMap<T>: one description of a table's columns and the members of T they hold - column
// name, member, null rule and copy group - from which the SELECT list, the INSERT and UPDATE
// statements, the binding of values, the reading of a row and the copying of values between two
// objects are all derived. A table's columns are therefore written once.
//
//   static const ColumnMap<TPomX> mapa = ColumnMap<TPomX>(u"PX"_s)
//       .real(u"Poziom"_s, &TPomX::Poziom)
//       .date(u"DataPom"_s, &TPomX::DataPom, kKopiaPomiaru)
//       .text(u"Uwagi"_s, &TPomX::Uwagi);
//
// Values are always bound; a column name comes only from the map, never from outside input.

#include "core/delphi.h"
#include "core/utils.h"
#include "platform/db/query.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace kelm::framework {

// What a stored NULL means and when NULL is written.
enum class Null {
    AsZero,          // NULL reads as 0; the member's value is always written
    AsMinusOne,      // NULL reads as -1; the member's value is always written
    MinusOneIsNull,  // -1 is written as NULL and NULL reads as -1
    ZeroIsNull,      // 0 is written as NULL and NULL reads as 0
};

template <typename T> class ColumnMap {
public:
    struct Column {
        QString name;
        std::function<QVariant(const T&)> get;
        std::function<void(T&, const QVariant&)> set; // empty for a computed column
        std::function<void(const T&, T&)> copy;
        unsigned groups = 0;     // copy groups the column belongs to
        bool insertOnly = false; // written when a row is inserted, never by an update
    };

    explicit ColumnMap(QString table) : m_table(std::move(table)) {}

    const QString& table() const { return m_table; }
    const std::vector<Column>& columns() const { return m_columns; }

    ColumnMap& text(const QString& name, QString T::*m, unsigned groups = 0) {
        return add(name, m, groups, [m](const T& o) { return QVariant(o.*m); },
                   [m](T& o, const QVariant& v) { o.*m = v.isNull() ? QString() : v.toString(); });
    }
    ColumnMap& integer(const QString& name, int T::*m, unsigned groups = 0, Null n = Null::AsZero) {
        return add(name, m, groups, [m, n](const T& o) { return nullable(QVariant(o.*m), double(o.*m), n); },
                   [m, n](T& o, const QVariant& v) { o.*m = v.isNull() ? nullValue(n) : v.toInt(); });
    }
    ColumnMap& small(const QString& name, qint16 T::*m, unsigned groups = 0, Null n = Null::AsZero) {
        return add(name, m, groups,
                   [m, n](const T& o) { return nullable(QVariant(int(o.*m)), double(o.*m), n); },
                   [m, n](T& o, const QVariant& v) { o.*m = qint16(v.isNull() ? nullValue(n) : v.toInt()); });
    }
    // A flag stored as "T" or "N" (read back by ZamienTNNaLogiczna).
    ColumnMap& flagTN(const QString& name, bool T::*m, unsigned groups = 0) {
        return add(name, m, groups, [m](const T& o) { return QVariant(core::ZamienLogicznaNaTN(o.*m)); },
                   [m](T& o, const QVariant& v) { o.*m = core::ZamienTNNaLogiczna(v.toString()); });
    }
    // A flag stored as 1 or 0 in a small integer (any other number reads as true, NULL as false).
    ColumnMap& flag01(const QString& name, bool T::*m, unsigned groups = 0) {
        return add(name, m, groups, [m](const T& o) { return QVariant(int(o.*m ? 1 : 0)); },
                   [m](T& o, const QVariant& v) { o.*m = !v.isNull() && v.toInt() != 0; });
    }
    // A single-precision value (written as a double, read back into a float).
    ColumnMap& real(const QString& name, float T::*m, unsigned groups = 0, Null n = Null::AsZero) {
        return add(name, m, groups,
                   [m, n](const T& o) { return nullable(QVariant(double(o.*m)), double(o.*m), n); },
                   [m, n](T& o, const QVariant& v) { o.*m = v.isNull() ? float(nullValue(n)) : v.toFloat(); });
    }
    ColumnMap& real(const QString& name, double T::*m, unsigned groups = 0, Null n = Null::AsZero) {
        return add(name, m, groups, [m, n](const T& o) { return nullable(QVariant(o.*m), o.*m, n); },
                   [m, n](T& o, const QVariant& v) { o.*m = v.isNull() ? double(nullValue(n)) : v.toDouble(); });
    }
    // A DATE column held as a day number; the empty date (0) is NULL.
    ColumnMap& date(const QString& name, core::TDateTime T::*m, unsigned groups = 0) {
        return add(name, m, groups,
                   [m](const T& o) {
                       return o.*m == 0 ? QVariant(QMetaType::fromType<QDate>()) : QVariant(core::toQDate(o.*m));
                   },
                   [m](T& o, const QVariant& v) { o.*m = v.isNull() ? 0 : core::toDateTime(v.toDate()); });
    }
    // A TIMESTAMP column held as a day number with its time; the empty date (0) is NULL.
    ColumnMap& timestamp(const QString& name, core::TDateTime T::*m, unsigned groups = 0) {
        return add(name, m, groups,
                   [m](const T& o) {
                       return o.*m == 0 ? QVariant(QMetaType::fromType<QDateTime>())
                                        : QVariant(core::toQDateTime(o.*m));
                   },
                   [m](T& o, const QVariant& v) { o.*m = v.isNull() ? 0 : core::toDateTime(v.toDateTime()); });
    }
    // A single-precision value reached through Field (a callable float&(T&)), for values that are
    // not direct members, such as a member of an array element: Field(o).
    template <typename F>
    ColumnMap& realAt(const QString& name, F field, unsigned groups = 0, Null n = Null::AsZero) {
        auto get = [field, n](const T& o) {
            const float v = field(const_cast<T&>(o));
            return nullable(QVariant(double(v)), double(v), n);
        };
        auto set = [field, n](T& o, const QVariant& v) {
            field(o) = v.isNull() ? float(nullValue(n)) : v.toFloat();
        };
        auto copy = [field](const T& from, T& to) { field(to) = field(const_cast<T&>(from)); };
        m_columns.push_back(Column{name, std::move(get), std::move(set), std::move(copy), groups});
        return *this;
    }
    // The column added last is written only when a row is inserted: an update leaves the stored
    // value (e.g. a value another window maintains) as it is.
    ColumnMap& insertOnly() {
        m_columns.back().insertOnly = true;
        return *this;
    }
    // A column whose value is computed from the object when it is written and never read back.
    ColumnMap& computed(const QString& name, std::function<QVariant(const T&)> get) {
        m_columns.push_back(Column{name, std::move(get), {}, {}, 0});
        return *this;
    }

    // "A, B, C": the columns in map order; with a prefix "t.A, t.B, t.C".
    QString list(const QString& prefix = {}) const {
        return prefix.isEmpty() ? join(u"%1") : join(u"%2.%1", prefix);
    }
    // ":A, :B, :C"
    QString parameters() const { return join(u":%1"); }
    // "A = :A, B = :B" (without the insert-only columns)
    QString assignments() const { return join(u"%1 = :%1", {}, true); }

    // SELECT <extra, >columns FROM table WHERE <where>
    QString selectSql(const QString& where, const QString& extraColumns = {}) const {
        return QStringLiteral("SELECT ") + (extraColumns.isEmpty() ? QString() : extraColumns + QStringLiteral(", ")) + list() +
               QStringLiteral(" FROM ") + m_table + QStringLiteral(" WHERE ") + where;
    }
    // INSERT INTO table (<extra, >columns) VALUES (<extra values, >:columns)<tail>
    QString insertSql(const QString& extraColumns = {}, const QString& extraValues = {},
                      const QString& tail = {}) const {
        const QString pre = extraColumns.isEmpty() ? QString() : extraColumns + QStringLiteral(", ");
        const QString preV = extraValues.isEmpty() ? QString() : extraValues + QStringLiteral(", ");
        return QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") + pre + list() + QStringLiteral(") VALUES (") + preV + parameters() +
               QStringLiteral(")") + tail;
    }
    // UPDATE table SET columns = :columns WHERE <where>
    QString updateSql(const QString& where) const {
        return QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + assignments() + QStringLiteral(" WHERE ") + where;
    }

    // Binds every column's value (the statement may have further parameters of its own); for
    // the statement of updateSql the insert-only columns are left out.
    void bind(db::Query& q, const T& o, bool forUpdate = false) const {
        for (const Column& c : m_columns)
            if (!forUpdate || !c.insertOnly) q.bind(c.name, c.get(o));
    }
    // Reads the columns that are not computed from the current row.
    void read(const db::Query& q, T& o) const {
        for (const Column& c : m_columns)
            if (c.set) c.set(o, q.value(c.name));
    }
    // Copies the members of the columns in any of the groups.
    void copy(const T& from, T& to, unsigned groups) const {
        for (const Column& c : m_columns)
            if (c.copy && (c.groups & groups)) c.copy(from, to);
    }
    // Copies the members of every column that is read back.
    void copyAll(const T& from, T& to) const {
        for (const Column& c : m_columns)
            if (c.copy) c.copy(from, to);
    }

private:
    template <typename M>
    ColumnMap& add(const QString& name, M T::*m, unsigned groups, std::function<QVariant(const T&)> get,
                   std::function<void(T&, const QVariant&)> set) {
        m_columns.push_back(
            Column{name, std::move(get), std::move(set), [m](const T& from, T& to) { to.*m = from.*m; }, groups});
        return *this;
    }
    static QVariant nullable(const QVariant& v, double value, Null n) {
        if ((n == Null::MinusOneIsNull && value == -1) || (n == Null::ZeroIsNull && value == 0)) return QVariant();
        return v;
    }
    static int nullValue(Null n) { return n == Null::AsMinusOne || n == Null::MinusOneIsNull ? -1 : 0; }
    QString join(const char16_t* pattern, const QString& prefix = {}, bool forUpdate = false) const {
        QStringList out;
        for (const Column& c : m_columns) {
            if (forUpdate && c.insertOnly) continue;
            QString item = QString::fromUtf16(pattern);
            item.replace(QStringLiteral("%2"), prefix);
            out << item.replace(QStringLiteral("%1"), c.name);
        }
        return out.join(QStringLiteral(", "));
    }

    QString m_table;
    std::vector<Column> m_columns;
};

} // namespace kelm::framework
