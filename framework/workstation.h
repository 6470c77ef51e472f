#pragma once
// TStrukt: one element of the enterprise structure (a row of OStrukt), the data object of every
// node of every structure tree. TStanowisko: one workstation (a row of OStanow, same Id as its
// OStrukt element) with its factors, measurement sessions and employees, each list read on its
// first request as of the main window's reference date and then kept and edited in memory.
//
// Reads run in a read transaction of their own on the program connection (DajBazeDanych) unless
// a transaction is given. Writes run in the caller's transaction; database errors reach the
// caller, which rolls back and reports them. The in-memory lists change only after the
// database part of an operation succeeded.

#include "core/delphi.h"
#include "core/owning_list.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenSpecCzynnik;
class TSesjaPom;
class TStanowisko;

// The reference date of the lists: the main window's DataStanu, today before it is set.
QDate DataOdniesienia();

// The values of one OStrukt row.
// The address and register data of an element; workstations usually have none.
struct DaneAdresowe {
    QString Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, Nip, NrPIS, NrRegon, KodEKD, BranzaKGN;
    QString Email;
    QString PlikLogo;
};

struct DaneStrukt {
    int Id = -1;
    int IdRodzStrukt = 0;
    int NrPoz = 0;
    int TypStrukt = 0;    // 1 workstation, 0 organisational unit
    int PoziomRyzyka = 0; // risk code of the element's latest session (tree image)
    QString Nazwa;
    QString SkrotNazwa;
    QString Kod;
    int Usuniety = 0;
    core::TDateTime DataUtw = 0;
    core::TDateTime DataUsun = 0;
    // Held apart and only when any is given: a tree holds tens of thousands of elements.
    std::shared_ptr<const DaneAdresowe> Adresowe;
    // The address data; all empty when the element has none.
    const DaneAdresowe& DajAdresowe() const;
};

class TStrukt : public DaneStrukt {
public:
    // Create: an empty element (Id -1, no name, no workstation object yet).
    TStrukt();
    // CreateZDanymi: every value stored.
    static std::unique_ptr<TStrukt> CreateZDanymi(const DaneStrukt& Dane);
    ~TStrukt();
    TStrukt(const TStrukt&) = delete;
    TStrukt& operator=(const TStrukt&) = delete;

    // The element's workstation, read (CzytajStanowisko) on the first call. For an element
    // without an OStanow row it is an empty object with Id -1.
    TStanowisko* DajStanowisko();
    // (Re)reads the workstation object from OStanow; the old one is freed.
    void CzytajStanowisko();
    void CzytajStanowisko(db::Transaction& Tr);
    // True once the workstation object exists.
    bool MaStanowisko() const { return m_stanowisko != nullptr; }

private:
    std::unique_ptr<TStanowisko> m_stanowisko;
};

class TStanowisko {
public:
    using ListaCzynnikow = core::OwningList<TGenSpecCzynnik>;
    using ListaSesji = core::OwningList<TSesjaPom>;
    // Key "Nazwisko Imie", value IdOsoby.
    using ListaPracownikow = QList<QPair<QString, int>>;

    // Create: Id -1, MaKontyn "N", PoziomRyzyka -1, lists not read yet.
    TStanowisko();
    // CreateZDanymi: MaKontyn keeps its first character only.
    TStanowisko(int Id, const QString& Lokalizacja, const QString& NumerRej, const QString& MaKontyn,
                int IDKontynStan, const QString& Opis, int PoziomRyzyka, int Blokada);
    ~TStanowisko();
    TStanowisko(const TStanowisko&) = delete;
    TStanowisko& operator=(const TStanowisko&) = delete;

    // The lists, read on the first call.
    ListaCzynnikow& DajCzynniki();
    ListaCzynnikow& DajCzynniki(db::Transaction& Tr);
    ListaSesji& DajSesje();
    ListaSesji& DajSesje(db::Transaction& Tr);
    const ListaPracownikow& DajPracownikow();
    bool CzynnikiWczytane() const { return m_czynnikiWczytane; }
    bool SesjeWczytane() const { return m_sesjeWczytane; }

    // The factor list as held now, without reading it (the kinds add their objects to it while
    // CzytajCzynniki runs).
    ListaCzynnikow& Czynniki() { return m_czynniki; }
    // The factors taken off the workstation since the list was read (not yet written).
    ListaCzynnikow& UsunieteCzynniki() { return m_usuniete; }

    // Frees the factor and session lists so that the next request reads them again.
    void ZwolnijListy();

    // (Re)reads the factors: one TGenSpecCzynnik per OCzStan row whose class name is a kind of
    // the factor manager (others are skipped); for rows with extra data (Dodatkowe = 1) the kind
    // reads its own objects (DBReadCzynnNaStan). Ordered by name.
    void CzytajCzynniki(db::Transaction& Tr);
    // (Re)reads the sessions dated on or before the reference date, newest first.
    void CzytajSesje(db::Transaction& Tr);
    // (Re)reads the employees employed on the reference date, by surname and first name.
    void CzytajPracownikow(db::Transaction& Tr);

    // Moves factor i to UsunieteCzynniki; nothing is written before ZapiszCzynniki.
    void UsunCzynnik(int Index);
    // Rewrites the workstation's OCzStan rows of every kind that has an object in Czynniki or in
    // UsunieteCzynniki (manager order), through the kind's DBUpdateCzynnNaStan.
    void ZapiszCzynniki(db::Transaction& Tr);

    // A new session: stored with a new id, deletable; the mark leaves every other session and
    // its measurements take over the data of the newest stored session. Appended to Sesje.
    TSesjaPom& DodajSesje(const QString& Nazwa, const QDate& Data, db::Transaction& Tr);
    // Renames session i and stores it.
    void ZmienSesje(int Index, const QString& Nazwa, const QDate& Data, db::Transaction& Tr);
    // Deletes session i with all its stored data. A session without the deletable mark is
    // refused (" Tej sesji nie można usunąć !") to a user without the right PUsunSesja and
    // needs a confirmation from one with it. The remaining session with the highest id gets the
    // mark. Returns whether the session was deleted.
    bool UsunSesje(int Index, db::Transaction& Tr);
    // Clears the workstation's employment-change mark (OStanow.ZmStrZatr).
    void KasujZmStrZatr(db::Transaction& Tr);

    // The key of a session in Sesje: name, a blank and the date in parentheses.
    static QString KluczSesji(const QString& Nazwa, core::TDateTime Data);

    int Id = -1;
    QString Lokalizacja;
    QString NumerRej;
    QString MaKontyn = QStringLiteral("N");
    int IDKontynStan = 0;
    QString Opis;
    int PoziomRyzyka = -1;
    int Blokada = 0;

private:
    ListaCzynnikow m_czynniki;
    ListaCzynnikow m_usuniete;
    ListaSesji m_sesje;
    ListaPracownikow m_pracownicy;
    bool m_czynnikiWczytane = false;
    bool m_sesjeWczytane = false;
    bool m_pracownicyWczytani = false;
};

} // namespace kelm::framework
