#pragma once
// TSesjaPom: one measurement session of a workstation (one row of OSesPom) with the
// measurements of its factors. The session is the unit of saving: DBUpdateSesje stores its row
// and every measurement, DBRemoveDaneSesji removes its data from every table that refers to it.
// Every operation works inside the caller's transaction; the Zapisz/Usun helpers run one whole
// operation in a transaction of their own and roll all of it back on any error.

#include "core/delphi.h"
#include "framework/measurement.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace kelm::db {
class Database;
class Transaction;
class DbError;
} // namespace kelm::db

namespace kelm::framework {

class OgolnePomiarow;
class TGenPomCzynnika;
class TGenSpecCzynnik;
class TProfilaktyka;
class TStanowisko;

class TSesjaPom {
public:
    // Create: a new, unsaved session of the workstation (IdStan); one measurement per factor of
    // Czynniki (the workstation's factors in list order) whose Typ is not 2, made by the
    // factor's kind.
    TSesjaPom(TStanowisko* Stanowisko, int IdStan, const QString& Nazwa, core::TDateTime Data,
              const QList<const TGenSpecCzynnik*>& Czynniki);
    // CreateZDanymi: a stored session as read from OSesPom; MoznaKas is true for 't'/'T'.
    TSesjaPom(TStanowisko* Stanowisko, int IdStan, int ID, const QString& Nazwa, core::TDateTime Data,
              QChar MoznaKas, const QString& KtoOcenil, const QString& DokZwiazane, const QString& KtoZatw,
              const QString& NrWydania, const QString& RokAktual);
    // The options of the session copy dialog.
    struct OpcjeKopiiSesji {
        bool DataOdniesienia = false;  // rgPomData "zgodna z datą odniesienia" (else the source's date)
        bool TylkoNaDocelowym = false; // rgPomCzynn "występujących TYLKO na stanowisku docelowym"
        QStringList CzynnikiDocelowe;  // names of the target workstation's factors
        QDate DataOdn;                 // the main window's reference date
    };
    // CreateZKopii: a new, unsaved copy of another workstation's session; the source's kinds
    // copy each measurement (KopiujPomDoSesji), then the general data follow the data options.
    static std::unique_ptr<TSesjaPom> CreateZKopii(TSesjaPom& Zrodlo, TStanowisko* Stanowisko, int IdStan,
                                                   const OpcjeKopiiSesji& Opcje,
                                                   const TGenPomCzynnika::OpcjeKopii& OpcjeDanych,
                                                   db::Transaction& Tr);
    ~TSesjaPom();
    TSesjaPom(const TSesjaPom&) = delete;
    TSesjaPom& operator=(const TSesjaPom&) = delete;

    // The measurements (loaded by DBReadPomSesji on the first call for a stored session).
    std::vector<std::unique_ptr<TGenPomCzynnika>>& DajListePom(db::Transaction& Tr);
    // The measurements held now (no loading).
    std::vector<std::unique_ptr<TGenPomCzynnika>>& Pomiary() { return m_pomiary; }
    // Appends a measurement (the kinds' DBReadPomDlaSesji and KopiujPomDoSesji use it).
    TGenPomCzynnika& DodajPomiar(std::unique_ptr<TGenPomCzynnika> Pom);
    // The first measurement of the factor, nullptr when none.
    TGenPomCzynnika* ZnajdzPomiar(int IdCzynn) const;

    // The prevention record, read (TProfilaktyka::CreateZBazy) on the first call.
    TProfilaktyka& DajProfilaktyke(db::Transaction& Tr);
    // The prevention record held now (nullptr before its first request).
    TProfilaktyka* Profilaktyka() const { return m_profilaktyka.get(); }
    // Hands the session a prevention record (the copy dialog's CreateZPoprzedniej); nullptr
    // discards it, so that the next request builds it again.
    void UstawProfilaktyke(std::unique_ptr<TProfilaktyka> Profilaktyka);

    // KopiujDane into each measurement from the other session's measurement of the same factor.
    void KopiujPomZSesji(TSesjaPom& Inna, db::Transaction& Tr);

    // Saves the session row (insert with the generator id, or update) and then every measurement
    // (only those Zapisac accepts, when given).
    void DBUpdateSesje(db::Transaction& Tr, const std::function<bool(const TGenPomCzynnika&)>& Zapisac = {});
    // Every measurement in list order (only those Zapisac accepts, when given).
    void DBUpdatePomSesji(db::Transaction& Tr,
                          const std::function<bool(const TGenPomCzynnika&)>& Zapisac = {});
    // Deletes the stored data of the whole session (IdCzynn 0) or of one factor in it.
    void DBRemoveDaneSesji(int IdCzynn, db::Transaction& Tr);
    // Asks the kind of each measurement (or of the one factor) to delete its rows.
    void DBRemovePomSesji(int IdCzynn, db::Transaction& Tr);
    // (Re)loads the measurements: one kind per distinct class name of the session's factors.
    void DBReadPomSesji(db::Transaction& Tr);

    // One whole save / removal in its own transaction on the given connection: committed when
    // everything succeeded, otherwise rolled back, the error shown (busy server or the error
    // text) and false returned.
    bool Zapisz(db::Database& Baza);
    bool Usun(db::Database& Baza);

    TStanowisko* Stanowisko = nullptr;
    int IdStan = 0;
    int ID = -1;
    core::TDateTime Data = 0;
    QString Nazwa;
    bool MoznaKas = true;
    QString KtoOcenil;
    QString DokZwiazane;
    QString KtoZatw;
    QString NrWydania;
    QString RokAktual;
    // The general part of its measurements read ahead with other sessions' (not owned); null: each
    // measurement reads its own.
    const OgolnePomiarow* Ogolne = nullptr;

private:
    std::vector<std::unique_ptr<TGenPomCzynnika>> m_pomiary;
    bool m_wczytane = false;
    std::unique_ptr<TProfilaktyka> m_profilaktyka;
};

} // namespace kelm::framework
