#pragma once
// Storage of the high-voltage sources (PZrodlPradWys with its devices PZrodlUrzPradWys and persons
// PZrodlPracowPradWys), the dictionaries and C/P tables they are described with (DStanPradWys,
// DGrUrzPradWys, DTabCPPradWys, DRodzPomieszPrad), and the session services built on them:
// deleting the sources of a session's measurement, copying a session's high-voltage detail data
// with new sources, copying one source. Everything runs in the caller's transaction; database
// errors reach the caller. Devices and persons are stored and read in their list order (NrPoz).

#include "factors/electrical/rules/high_voltage.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kelm::db {
class Transaction;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

inline constexpr int kIdPradWys = 5002;

// One device of a source, or an available device group (then KodUrz is the first four characters
// of the group's name, NazwaUrz the name, no region and no snapshot). A device carries its own
// criteria marks (1 yes, 0 no, -1 not applicable); a new one has every mark 1.
struct TGrupUrz {
    int NrUrz = 0;
    QString KodUrz;
    QString NazwaUrz;
    float WartPc = 0;
    ObszarCP Obszar;
    QString TabCP;
    std::array<int, 3> WD{1, 1, 1};
    std::array<int, 6> WU{1, 1, 1, 1, 1, 1};
    std::array<int, 3> WE{1, 1, 1};
    bool operator==(const TGrupUrz&) const = default;
};

// One person of a source: the employee and the marks of the personal criteria.
struct OsobaPradWys {
    int IdOsob = -1;
    QString Nazwa; // surname and first name, as listed (not stored)
    std::array<int, 4> WS{1, 1, 1, 1};
    bool operator==(const OsobaPradWys& o) const { return IdOsob == o.IdOsob && WS == o.WS; }
};

struct ZrodloPradWys {
    int ID = 0;
    float WartPw = 0, WartPc = 0, WartOr = 0;
    QString Uwagi;
    QList<TGrupUrz> Urzadzenia;
    QList<OsobaPradWys> Osoby;
    bool operator==(const ZrodloPradWys&) const = default;
};

// An item of a dictionary: identifier and name.
struct PozycjaSlownika {
    int ID = 0;
    QString Nazwa;
};

// The workstation kinds by ID, the room kinds by name.
QList<PozycjaSlownika> CzytajRodzajeStanowisk(db::Transaction& Tr);
QList<PozycjaSlownika> CzytajRodzajePomieszczen(db::Transaction& Tr);
// The device groups by ID as available entries: every group for IdStan -1, otherwise the groups
// that have a C/P table for the kind.
QList<TGrupUrz> CzytajGrupyUrz(db::Transaction& Tr, int IdStan);

// The stored C/P table of a kind and group (-1 in every cell without rows) and its TypCP (none
// without rows).
struct StoredTabCP {
    TabelaCP Tab = PustaTabelaCP();
    std::optional<int> TypCP;
};
StoredTabCP WczytTabCP(db::Transaction& Tr, int IdStan, int IdGrUrz);
// Stores the six rows of the table with TypCP 1: each row updated, a missing one inserted.
void ZapiszTabCP(db::Transaction& Tr, int IdStan, int IdGrUrz, const TabelaCP& Tab);
void UsunTabCP(db::Transaction& Tr, int IdStan, int IdGrUrz);

// A source with its devices and persons (names from ODanOs), in list order.
std::optional<ZrodloPradWys> CzytajZrodloPradWys(db::Transaction& Tr, int Id);
// Updates the row of Z.ID (a new id from GenZrodlPrW when there is none) and replaces its devices
// and persons; returns the source's id.
int ZapiszZrodloPradWys(db::Transaction& Tr, const ZrodloPradWys& Z);

// Deletes one source with its devices and persons (its protocols stay).
void UsunZrodloPradWys(db::Transaction& Tr, int IdZrodl);
// Deletes every source of the session's high-voltage card; nothing without a card row.
void UsunZrodlaSesjiPradWys(db::Transaction& Tr, int IdSesjaPom);
// Copies a source with its devices and persons (not its protocols); returns the new source's id.
int KopiujPradWysPozTabele(db::Transaction& Tr, int IdZrodl);
// Copies factor IdCzynn's high-voltage detail data (TabGl PCzPradWys, TabSzcz PPRADWYSP) from
// session Zrodlo into session Cel: a target with rows of its own is asked about (No: false,
// nothing changed); every source row gets a copy of its source; the target's measurement gets
// status 3 when a row was copied. False, with nothing copied, when the target has no card row.
bool KopiujDaneSzczPradWys(db::Transaction& Tr, const QString& TabGl, const QString& TabSzcz, int IdCzynn,
                           int Zrodlo, int Cel, const std::function<bool(const QString&)>& Pytaj);

// The card table pair of factor 5002 and the deletion and copy of its detail data with the sources.
void registerHighVoltageSources(framework::FamilyRegistry& R);

} // namespace kelm::electrical
