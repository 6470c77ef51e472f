#pragma once
// The persons employed on a workstation on a date, counted from its employments read once: reports
// that need the count on the dates of many sessions read every employment of their workstations
// with one statement and count here, instead of asking the database for every session.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace kelm::db {
class Query;
}

namespace kelm::reports {

// One employment: the person's sex code (ODanOs.Plec) and the days it ran (Do invalid: still).
struct ZatrudnienieOsoby {
    QDate Od, Do;
    int Plec = 0;
};

// Men, women, pregnant women and juveniles (sex codes 1, 2, 3, 4 and 5) employed on the date:
// taken on by then and not gone (an employment ending on the date does not count).
std::array<int, 4> ZatrudnieniNaDzien(const QList<ZatrudnienieOsoby>& Zatrudnienia, const QDate& Data);

// The statement reading the employments (workstation, dates, sex code) of the workstations a source
// names: Zrodlo is what follows FROM and names OPracow as p (a list of ids joined to it, or OPracow
// alone with a condition appended after the text).
QString ZapytanieZatrudnien(const QString& Zrodlo);
// The rows of an executed ZapytanieZatrudnien, added by workstation.
void DodajZatrudnienia(db::Query& q, QHash<int, QList<ZatrudnienieOsoby>>& Stanowiska);

} // namespace kelm::reports
