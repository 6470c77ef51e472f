#pragma once
// TProfilaktyka: the prevention record of a measurement session - the medical and
// organisational part (one OProfOrg row) and one technical recommendation per factor
// (OProfTch rows). All reading and writing runs in the caller's transaction; database errors
// propagate to the caller.

#include "core/delphi.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenPomCzynnika;
class TSesjaPom;

// The medical and organisational part: one field per data column of OProfOrg.
struct TProfMedOrg {
    QString BadWstep;
    QString BadOkres;
    QString PrzeciwWsk = QStringLiteral("brak przeciwwskazań lekarskich do wykonywanej pracy");
    int SzkOkrIlosc = 0;
    double SzkOkrKoszt = 0;
    int SzkWstIlosc = 0;
    double SzkWstKoszt = 0;
    int PosProfIdCzynn = 0, PosProfIlosc = 0;
    double PosProfKoszt = 0;
    int DodIdCzynn = 0, DodIlosc = 0;
    double DodKoszt = 0;
    int DodUrlIdCzynn = 0, DodUrlIlosc = 0, DodUrlCzas = 0;
    double DodUrlKoszt = 0;
    int InneSrIdCzynn = 0, InneSrIlosc = 0;
    double InneSrKoszt = 0;
    int SkrCzasIdCzynn = 0, SkrCzasIlosc = 0, SkrCzasCzas = 0;
    double SkrCzasKoszt = 0;
    int UprawIdCzynn = 0, UprawIlosc = 0;
    double UprawKoszt = 0;
    QString Uwagi;
    int NapojeIdCzynn = 0, NapojeIlosc = 0;
    double NapojeKoszt = 0;
};

// One technical recommendation for the factor of a measurement of the session.
struct TZalecProfTech {
    TGenPomCzynnika* Pomiar = nullptr; // not owned
    QString RodzDzial;
    QString ObszarDzial;
    QString DokumZwiaz;
    QString ZesRealiz;
    QString Odbierajacy;
    core::TDateTime TermRealiz = 0;
    double KosztPrzew = 0;
    double KosztRzecz = 0;

    int DajIdCzynn() const;
    QString DajNazweCzynn() const;
    QString DajKodCzynn() const;
    void KopiujDane(const TZalecProfTech& Z);
};

class TProfilaktyka {
public:
    // Create: defaults and one empty recommendation per measurement of the session.
    TProfilaktyka(TSesjaPom* Sesja, db::Transaction& Tr);
    // CreateZBazy: Create, then CzytajZBazy.
    static std::unique_ptr<TProfilaktyka> CreateZBazy(TSesjaPom* Sesja, db::Transaction& Tr);
    // CreateZPoprzedniej: the record of a new session from the earlier session's record.
    static std::unique_ptr<TProfilaktyka> CreateZPoprzedniej(TSesjaPom* Nowa, TSesjaPom* Poprzednia,
                                                             db::Transaction& Tr);
    ~TProfilaktyka();

    // Loads the session's own row, else the row of the workstation's latest earlier session.
    void CzytajZBazy(db::Transaction& Tr);
    // Stores the record (insert with the generator id, or update); recommendations by factor.
    void Zapisz(db::Transaction& Tr);
    // Back to the defaults: empty recommendations, a fresh medical/organisational part.
    void Wyczysc();
    // The factor left the session: its recommendation goes, and every measure of the medical
    // and organisational part assigned to it is cleared with the values stored for it.
    void UsunCzynnik(int IdCzynn);

    TSesjaPom* Sesja = nullptr;
    int IdProf = -1;
    TProfMedOrg MedOrg;
    QList<TZalecProfTech> Zalecenia;
    bool WBazie = false;

private:
    explicit TProfilaktyka(TSesjaPom* Sesja);
};

} // namespace kelm::framework
