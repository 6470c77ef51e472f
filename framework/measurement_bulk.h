#pragma once
// The measurements of many sessions read ahead: the general part of each with one statement per
// table for a block of sessions, the kinds of each session's measurements, and the kinds' own rows
// (each kind that can, one statement per block), in place of the statements every session and
// every measurement runs for its own. A reader of many workstations' sessions hands it to those
// sessions (TSesjaPom::Ogolne); reading a session then takes its kinds (DBReadPomSesji), each kind
// its rows (DBReadPomDlaSesji) and each measurement its general part (DBReadPom) from it.

#include "framework/measurement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kelm::db {
class Query;
class Transaction;
} // namespace kelm::db

namespace kelm::framework {

// One measurement's general part as DBReadPom reads it.
struct OgolnyPomiar {
    // The PCzynSes values with its ID, the examination text, the interpretation, and the
    // multiples of PCzynSesKrotn when MaKrotnosci.
    std::unique_ptr<TGenPomCzynnika> Wartosci;
    bool MaKrotnosci = false;
    ListyPomiaru Listy;
};

// One stored measurement of a kind in a session as the kind reads it: its factor (DCzynn) and the
// kind's own row.
struct WierszRodzaju {
    int Id = 0, IdGrupy = 0, Typ = 0;
    QString Kod, Nazwa, GrupaDostep;
    std::unique_ptr<TGenPomCzynnika> Wartosci; // the kind's row in a scratch measurement; null: none
};
using WierszeRodzaju = std::vector<WierszRodzaju>;

// A block of the sessions read ahead, as a kind reads its rows of it (TGenCzynnik::DBReadPomBloku).
class BlokSesji {
public:
    BlokSesji(const QList<int>& IdSesji, qsizetype Od) : m_id(IdSesji), m_od(Od) {}
    // " IN (:s0, :s1, ...) ": the condition on a session id column.
    static const QString& Warunek();
    // Binds the block's session ids to the condition's parameters.
    void Zwiaz(db::Query& q) const;

private:
    const QList<int>& m_id;
    qsizetype m_od;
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
    // Whether the session was among those read here.
    bool Zawiera(int IdSesji) const { return m_sesje.contains(IdSesji); }
    // The class names of the kinds of the session's measurements, each once, in sorted order.
    QStringList Klasy(int IdSesji) const;
    // The kind's measurements of the session in the order of their factors' names, with the
    // kind's rows; nullptr when the kind did not read its rows ahead.
    const WierszeRodzaju* Wiersze(int IdSesji, const QString& Klasa) const;

    // A kind reading ahead hands over its row of a measurement of a session of the block (a
    // scratch measurement with the row's values); a row of no measurement of the kind is dropped.
    void UstawWartosci(int IdSesji, int IdCzynn, const QString& Klasa, std::unique_ptr<TGenPomCzynnika> Wartosci);
    // A kind reading ahead notes a value of a measurement of the block (by its PCzynSes id) that
    // its measurements otherwise look up one by one, such as whether further rows of it exist;
    // Znacznik gives it back, nullopt when the kind noted none.
    void UstawZnacznik(const QString& Klasa, int IdPomiaru, int Wartosc);
    std::optional<int> Znacznik(const QString& Klasa, int IdPomiaru) const;

private:
    std::map<std::pair<int, int>, OgolnyPomiar> m_pomiary;
    std::set<int> m_sesje;
    std::map<int, QStringList> m_klasy;
    std::map<std::pair<int, QString>, WierszeRodzaju> m_wiersze;
    std::set<QString> m_czytaneRodzaje; // the kinds that read their rows ahead
    std::map<std::pair<QString, int>, int> m_znaczniki;
};

// The value the kind Klasa noted of the measurement while its session was read ahead (0 when it
// noted none); nullopt when the kind did not read that session ahead, so the measurement looks
// the value up itself.
std::optional<int> ZnacznikZWyprzedzenia(const TGenPomCzynnika& P, const QString& Klasa);

} // namespace kelm::framework
