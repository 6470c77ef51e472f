/*
 * Loads a workstation and its factors, sessions and employees from the database when they are
 * first asked for, and writes back edits to the factors and sessions. Each list has a flag that
 * tells a list read and found empty from one not read yet. Calls without a transaction open a
 * short snapshot of their own, while those given one work inside the caller's. Session edits
 * register commit and rollback callbacks, so the session objects must stay alive until that
 * transaction ends. Removed factors wait in a second list until ZapiszCzynniki has run and its
 * transaction commits.
 */
#include "framework/workstation.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <set>

using namespace Qt::StringLiterals;

namespace kelm::framework {

QDate DataOdniesienia() {
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}

namespace {

// Runs a read in a read-only snapshot of its own on the program connection (the descriptions
// and sessions read here may be stored by another program at the same moment).
template <typename Fn> void wOdczycie(Fn fn) {
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    fn(Tr);
    Tr.commit();
}

QString tekst(const db::Query& q, const QString& kolumna) {
    return q.value(kolumna).toString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TStrukt

const DaneAdresowe& DaneStrukt::DajAdresowe() const {
    static const DaneAdresowe Puste;
    return Adresowe ? *Adresowe : Puste;
}

TStrukt::TStrukt() = default;
TStrukt::~TStrukt() = default;

std::unique_ptr<TStrukt> TStrukt::CreateZDanymi(const DaneStrukt& Dane) {
    auto S = std::make_unique<TStrukt>();
    static_cast<DaneStrukt&>(*S) = Dane;
    return S;
}

TStanowisko* TStrukt::DajStanowisko() {
    if (!m_stanowisko) CzytajStanowisko();
    return m_stanowisko.get();
}

void TStrukt::CzytajStanowisko() {
    wOdczycie([this](db::Transaction& Tr) { CzytajStanowisko(Tr); });
}

void TStrukt::CzytajStanowisko(db::Transaction& Tr) {
    db::Query q(Tr, u" SELECT ID, Lokalizacja, NumerRej, MaKontyn, IDKontynStan, Opis, Blokada "
                    u" FROM OStanow "
                    u" WHERE ID = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
    // A missing row still produces an object, so DajStanowisko does not query again on each call.
    // Assigning it frees the previous workstation with its lists, and pointers handed out earlier
    // become invalid. The risk level is the constant 30 here, not a column of the row.
    if (q.next())
        m_stanowisko = std::make_unique<TStanowisko>(
            q.value(u"ID"_s).toInt(), tekst(q, u"Lokalizacja"_s), tekst(q, u"NumerRej"_s),
            tekst(q, u"MaKontyn"_s), q.value(u"IDKontynStan"_s).toInt(), tekst(q, u"Opis"_s), 30,
            q.value(u"Blokada"_s).toInt());
    else
        m_stanowisko = std::make_unique<TStanowisko>();
}

// ---------------------------------------------------------------------------------------------
// TStanowisko

TStanowisko::TStanowisko() = default;

TStanowisko::TStanowisko(int Id_, const QString& Lokalizacja_, const QString& NumerRej_,
                         const QString& MaKontyn_, int IDKontynStan_, const QString& Opis_, int PoziomRyzyka_,
                         int Blokada_)
    : Id(Id_), Lokalizacja(Lokalizacja_), NumerRej(NumerRej_), MaKontyn(MaKontyn_.left(1)),
      IDKontynStan(IDKontynStan_), Opis(Opis_), PoziomRyzyka(PoziomRyzyka_), Blokada(Blokada_) {}

TStanowisko::~TStanowisko() {
    // Sessions hold measurements that refer to the factors: free them first.
    m_sesje.clear();
    m_czynniki.clear();
    m_usuniete.clear();
}

TStanowisko::ListaCzynnikow& TStanowisko::DajCzynniki() {
    if (!m_czynnikiWczytane) wOdczycie([this](db::Transaction& Tr) { CzytajCzynniki(Tr); });
    return m_czynniki;
}

TStanowisko::ListaCzynnikow& TStanowisko::DajCzynniki(db::Transaction& Tr) {
    if (!m_czynnikiWczytane) CzytajCzynniki(Tr);
    return m_czynniki;
}

TStanowisko::ListaSesji& TStanowisko::DajSesje() {
    if (!m_sesjeWczytane) wOdczycie([this](db::Transaction& Tr) { CzytajSesje(Tr); });
    return m_sesje;
}

TStanowisko::ListaSesji& TStanowisko::DajSesje(db::Transaction& Tr) {
    if (!m_sesjeWczytane) CzytajSesje(Tr);
    return m_sesje;
}

const TStanowisko::ListaPracownikow& TStanowisko::DajPracownikow() {
    if (!m_pracownicyWczytani) wOdczycie([this](db::Transaction& Tr) { CzytajPracownikow(Tr); });
    return m_pracownicy;
}

// Sessions go before factors, as in the destructor. Removed factors and the employee list are left
// alone. Pointers to the freed sessions and factors become invalid, so this must not run while a
// transaction still holds callbacks on a session.
void TStanowisko::ZwolnijListy() {
    m_sesje.clear();
    m_czynniki.clear();
    m_sesjeWczytane = false;
    m_czynnikiWczytane = false;
}

void TStanowisko::CzytajCzynniki(db::Transaction& Tr) {
    m_czynniki.clear();
    // Reading again drops removals that ZapiszCzynniki has not stored yet, because the rows read
    // now include those factors again.
    m_usuniete.clear();
    // Marked read before the kinds run: a kind reading its own rows adds them to this list.
    m_czynnikiWczytane = true;
    try {
        db::Query& q = Tr.prepared(u"SELECT Kod, Nazwa, NazwaKlasy, IDGrupy, GrupaDostep, IDCzynn, Dodatkowe, StanZabr, Typ "
                        u"FROM DCzynn, OCzStan WHERE IDStan = :IdStan AND DCzynn.ID = IdCzynn ORDER BY Nazwa"_s);
        q.bind(u"IdStan"_s, Id).exec();
        // A kind keeping extra rows reads all its factors of the workstation at its first row.
        std::set<TGenCzynnik*> zDodatkowymi;
        TZarzadcaCzynnikow& Zarzadca = ZarzadcaCzynnikow();
        while (q.next()) {
            TGenCzynnik* Klasa = Zarzadca.DajCzynnikKlasy(tekst(q, u"NazwaKlasy"_s).trimmed());
            if (!Klasa) continue;
            if (q.value(u"Dodatkowe"_s).toInt() == 1) {
                // insert().second is true only the first time: with three such rows of one kind,
                // the first calls DBReadCzynnNaStan and the other two are skipped.
                if (zDodatkowymi.insert(Klasa).second) Klasa->DBReadCzynnNaStan(this, Tr);
                continue;
            }
            const QString Nazwa = tekst(q, u"Nazwa"_s);
            m_czynniki.append(Nazwa, std::make_unique<TGenSpecCzynnik>(
                                         q.value(u"IDCzynn"_s).toInt(), tekst(q, u"Kod"_s), Nazwa, this, Klasa,
                                         q.value(u"IDGrupy"_s).toInt(), tekst(q, u"GrupaDostep"_s),
                                         q.value(u"Typ"_s).toInt()));
        }
    } catch (...) {
        // A half-filled list must not pass for a complete one: it is emptied and the flag taken
        // back, so the next request reads again.
        m_czynniki.clear();
        m_czynnikiWczytane = false;
        throw;
    }
}

void TStanowisko::CzytajSesje(db::Transaction& Tr) {
    // The sessions are collected in a local list, so an exception leaves the old list and its flag
    // as they were. Success replaces the old list and frees its session objects.
    ListaSesji Nowe;
    db::Query& q = Tr.prepared(u" SELECT ID, Nazwa, Data, MoznaKas, KtoOcenil, DokZwiazane, KtoZatw"
                    u" ,NrWydania,  RokAktual "
                    u" FROM OSesPom  WHERE IDStan = :IdStan"
                    u" AND Data <= :Data "
                    u" ORDER BY Data DESC, ID DESC "_s);
    q.bind(u"IdStan"_s, Id).bind(u"Data"_s, DataOdniesienia()).exec();
    while (q.next()) {
        const core::TDateTime Data = core::toDateTime(q.value(u"Data"_s).toDate());
        const QString Nazwa = tekst(q, u"Nazwa"_s);
        const QString Kas = tekst(q, u"MoznaKas"_s);
        Nowe.append(KluczSesji(Nazwa, Data),
                    std::make_unique<TSesjaPom>(this, Id, q.value(u"ID"_s).toInt(), Nazwa, Data,
                                                Kas.isEmpty() ? QChar(u'N') : Kas.at(0), tekst(q, u"KtoOcenil"_s),
                                                tekst(q, u"DokZwiazane"_s), tekst(q, u"KtoZatw"_s),
                                                tekst(q, u"NrWydania"_s), tekst(q, u"RokAktual"_s)));
    }
    m_sesje = std::move(Nowe);
    m_sesjeWczytane = true;
}

void TStanowisko::CzytajPracownikow(db::Transaction& Tr) {
    ListaPracownikow Nowi;
    // Both ends of the employment count: for a reference date of 10 March, someone whose DataZak
    // is 10 March is listed and someone with 9 March is not. A NULL DataZak means no end date.
    db::Query q(Tr, u"SELECT ODanOs.IDOSOBY, ODanOs.Nazwisko, ODanOs.Imie  FROM ODanOs, OPracow "
                    u"WHERE ODanOs.IdOsoby = OPracow.IdPrac AND IdStan = :IdStan  AND (DataZatr <=  :Data) "
                    u"AND (DataZak IS NULL  OR DataZak >= :Data) ORDER BY Nazwisko, Imie "_s);
    q.bind(u"IdStan"_s, Id).bind(u"Data"_s, DataOdniesienia()).exec();
    while (q.next())
        Nowi.append({tekst(q, u"Nazwisko"_s) + u' ' + tekst(q, u"Imie"_s), q.value(u"IDOSOBY"_s).toInt()});
    m_pracownicy = std::move(Nowi);
    m_pracownicyWczytani = true;
}

void TStanowisko::UsunCzynnik(int Index) {
    // The key has to be read before take() removes the entry. Later factors move down by one
    // index, so a loop that removes several must run from the end.
    const QString Klucz = m_czynniki.key(Index);
    m_usuniete.append(Klucz, m_czynniki.take(Index));
}

void TStanowisko::ZapiszCzynniki(db::Transaction& Tr) {
    std::set<const TGenCzynnik*> Klasy;
    for (const auto& e : m_czynniki) Klasy.insert(e.Object->Czynnik);
    // Kinds of removed factors count too: if the only factor of a kind was taken off, no object in
    // m_czynniki names that kind, and without this line its old rows would stay in OCzStan.
    for (const auto& e : m_usuniete) Klasy.insert(e.Object->Czynnik);
    TZarzadcaCzynnikow& Zarzadca = ZarzadcaCzynnikow();
    for (TGenCzynnik* Klasa = Zarzadca.DajPierwszy(); Klasa; Klasa = Zarzadca.DajNastepny(Klasa))
        if (Klasy.count(Klasa)) Klasa->DBUpdateCzynnNaStan(this, Tr);
    // Once stored, the factors taken off are gone for good.
    Tr.afterCommit([this] { m_usuniete.clear(); });
}

// Two sessions with the same name and date get the same key, so the key does not identify a
// session; the commit callbacks below look sessions up by object.
QString TStanowisko::KluczSesji(const QString& Nazwa, core::TDateTime Data) {
    return Nazwa + u" ("_s + core::DateToStr(core::toQDate(Data)) + u')';
}

TSesjaPom& TStanowisko::DodajSesje(const QString& Nazwa, const QDate& Data, db::Transaction& Tr) {
    ListaCzynnikow& Czynniki = DajCzynniki(Tr);
    ListaSesji& Sesje = DajSesje(Tr);
    QList<const TGenSpecCzynnik*> Lista;
    for (const auto& e : Czynniki) Lista << e.Object.get();
    // The commit callback holds a copy of this shared pointer, which keeps the session alive after
    // the method returns. The inner unique_ptr can then be moved into the list. The returned
    // reference stays valid after a commit, but not after a rollback.
    auto Nowa = std::make_shared<std::unique_ptr<TSesjaPom>>(
        std::make_unique<TSesjaPom>(this, Id, Nazwa, core::toDateTime(Data), Lista));
    TSesjaPom& S = **Nowa;

    // Only the newest session may be deleted: the mark moves to the new one.
    TSesjaPom* Poprzednia = nullptr;
    for (auto& e : Sesje) {
        TSesjaPom* Inna = e.Object.get();
        if (Inna->MoznaKas) {
            Inna->MoznaKas = false;
            Tr.afterRollback([Inna] { Inna->MoznaKas = true; });
            Inna->DBUpdateSesje(Tr);
        }
        // The source for copying is the stored session with the highest ID, whatever its date: of
        // IDs 7, 12 and 9 it is 12. Sessions with an ID of 0 or less are passed over.
        if (Inna->ID > 0 && (!Poprzednia || Inna->ID > Poprzednia->ID)) Poprzednia = Inna;
    }
    if (Poprzednia) S.KopiujPomZSesji(*Poprzednia, Tr);
    S.DBUpdateSesje(Tr);
    // The list takes the session once the transaction is committed; a rollback frees it.
    Tr.afterCommit([this, Nowa] {
        const QString Klucz = KluczSesji((*Nowa)->Nazwa, (*Nowa)->Data);
        m_sesje.append(Klucz, std::move(*Nowa));
    });
    return S;
}

// The object gets the new values first and is then stored; a rollback puts the old ones back. The
// list key changes only at commit, so after a rollback name, date and key agree again.
void TStanowisko::ZmienSesje(int Index, const QString& Nazwa, const QDate& Data, db::Transaction& Tr) {
    TSesjaPom* S = m_sesje.object(Index);
    const QString StaraNazwa = S->Nazwa;
    const core::TDateTime StaraData = S->Data;
    S->Nazwa = Nazwa;
    S->Data = core::toDateTime(Data);
    Tr.afterRollback([S, StaraNazwa, StaraData] {
        S->Nazwa = StaraNazwa;
        S->Data = StaraData;
    });
    S->DBUpdateSesje(Tr);
    Tr.afterCommit([this, S] {
        const int i = m_sesje.indexOfObject(S);
        if (i >= 0) m_sesje.setKey(i, KluczSesji(S->Nazwa, S->Data));
    });
}

// Both refusals return before anything is written or changed, so after false the caller's
// transaction holds nothing from this call. A session with the mark is deleted here without a
// question.
bool TStanowisko::UsunSesje(int Index, db::Transaction& Tr) {
    TSesjaPom* S = m_sesje.object(Index);
    if (!S->MoznaKas) {
        if (core::Prawa().PUsunSesja == core::pdBrak) {
            ui::prompter().warning(u"Uwaga!"_s, u" Tej sesji nie można usunąć !"_s);
            return false;
        }
        if (ui::prompter().yesNo(u"Usunąć sesje ?"_s,
                                 u"Czy na pewno usunąć wskazaną sesje ?\r!!! operacja usuwania jest nieodwracalna !!!"_s) !=
            ui::Answer::Yes)
            return false;
    }
    S->DBRemoveDaneSesji(0, Tr);
    TSesjaPom* Nastepna = nullptr;
    for (int i = 0; i < m_sesje.count(); ++i) {
        TSesjaPom* Inna = m_sesje.object(i);
        // The deleted session is still in the list until the commit, so it is passed over by
        // index. Deleting ID 12 from 12, 9 and 11 gives the mark to 11.
        if (i != Index && Inna->ID > 0 && (!Nastepna || Inna->ID > Nastepna->ID)) Nastepna = Inna;
    }
    if (Nastepna && !Nastepna->MoznaKas) {
        Nastepna->MoznaKas = true;
        Tr.afterRollback([Nastepna] { Nastepna->MoznaKas = false; });
        Nastepna->DBUpdateSesje(Tr);
    }
    // The list loses the session only when the deletion is committed.
    Tr.afterCommit([this, S] {
        const int i = m_sesje.indexOfObject(S);
        // The pointer returned by take() is dropped, which frees the session; references to it are
        // invalid from here on.
        if (i >= 0) m_sesje.take(i);
    });
    return true;
}

void TStanowisko::KasujZmStrZatr(db::Transaction& Tr) {
    core::OStanowTriggerOff Wylacz(Tr);
    db::Query q(Tr, u"UPDATE OStanow SET ZmStrZatr=0 WHERE Id = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
    Wylacz.restore();
}

} // namespace kelm::framework
