#pragma once
// The general part of the measurements of many sessions read ahead: each of its tables with one
// statement for a block of sessions, in place of the statements every measurement runs for its
// own when its kind reads it. A reader of many workstations' sessions hands it to those sessions
// (TSesjaPom::Ogolne); a measurement read then takes its general part from it (DBReadPom).

#include "framework/measurement.h"

#include <QList>
#include <map>
#include <memory>
#include <utility>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

// One measurement's general part as DBReadPom reads it.
struct OgolnyPomiar {
    // The PCzynSes values with its ID, the examination text, the interpretation, and the
    // multiples of PCzynSesKrotn when MaKrotnosci.
    std::unique_ptr<TGenPomCzynnika> Wartosci;
    bool MaKrotnosci = false;
    ListyPomiaru Listy;
};

class OgolnePomiarow {
public:
    // Reads the measurements of the sessions. Throws DbError.
    OgolnePomiarow(db::Transaction& Tr, const QList<int>& IdSesji);
    ~OgolnePomiarow();
    OgolnePomiarow(const OgolnePomiarow&) = delete;
    OgolnePomiarow& operator=(const OgolnePomiarow&) = delete;

    // The measurement of the session and factor; nullptr when it was not read here.
    const OgolnyPomiar* Znajdz(int IdSesji, int IdCzynn) const;

private:
    std::map<std::pair<int, int>, OgolnyPomiar> m_pomiary;
};

} // namespace kelm::framework
