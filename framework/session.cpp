/*
 * Builds, loads, copies, saves and deletes a session together with its measurements and prevention
 * record. The measurement list is either filled during creation (a new session, ID -1) or read on
 * the first DajListePom (a stored one), and m_wczytane tells the two apart. Work specific to a
 * factor goes to its TGenCzynnik kind, while this class keeps the order of the steps. Saving
 * writes the session row before the measurements; removal clears dependent rows before those they
 * are found through.
 */
#include "framework/session.h"

#include "core/database_connection.h"
#include "core/list_order.h"
#include "framework/card_dispatch.h"
#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/prevention.h"
#include "framework/workstation_factor.h"
#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"
#include "platform/db/guarded_transaction.h"
#include "platform/db/query.h"
#include "platform/ui/prompter.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kelm::framework {

// ID -1 makes the first DBUpdateSesje insert a row. m_wczytane is true at once, so DajListePom
// returns the list built here instead of querying for a session that is not stored.
TSesjaPom::TSesjaPom(TStanowisko* Stanowisko_, int IdStan_, const QString& Nazwa_, core::TDateTime Data_,
                     const QList<const TGenSpecCzynnik*>& Czynniki)
    : Stanowisko(Stanowisko_), IdStan(IdStan_), ID(-1), Data(Data_), Nazwa(Nazwa_), MoznaKas(true),
      m_wczytane(true) {
    for (const TGenSpecCzynnik* Spec : Czynniki) {
        if (!Spec || Spec->Typ == 2 || !Spec->Czynnik) continue;
        if (auto Pom = Spec->Czynnik->UtworzWynPomDlaCzynn(this, *Spec)) m_pomiary.push_back(std::move(Pom));
    }
}

TSesjaPom::TSesjaPom(TStanowisko* Stanowisko_, int IdStan_, int ID_, const QString& Nazwa_,
                     core::TDateTime Data_, QChar MoznaKas_, const QString& KtoOcenil_,
                     const QString& DokZwiazane_, const QString& KtoZatw_, const QString& NrWydania_,
                     const QString& RokAktual_)
    : Stanowisko(Stanowisko_), IdStan(IdStan_), ID(ID_), Data(Data_), Nazwa(Nazwa_),
      MoznaKas(MoznaKas_.toUpper() == u'T'), KtoOcenil(KtoOcenil_), DokZwiazane(DokZwiazane_),
      KtoZatw(KtoZatw_), NrWydania(NrWydania_), RokAktual(RokAktual_) {}

// Defined here, where prevention.h is included, because unique_ptr needs the complete type to
// delete the record it holds.
TSesjaPom::~TSesjaPom() = default;

std::unique_ptr<TSesjaPom> TSesjaPom::CreateZKopii(TSesjaPom& Zrodlo, TStanowisko* Stanowisko_, int IdStan_,
                                                   const OpcjeKopiiSesji& Opcje,
                                                   const TGenPomCzynnika::OpcjeKopii& OpcjeDanych,
                                                   db::Transaction& Tr) {
    const core::TDateTime Data_ =
        Opcje.DataOdniesienia && Opcje.DataOdn.isValid() ? core::toDateTime(Opcje.DataOdn) : Zrodlo.Data;
    auto S = std::make_unique<TSesjaPom>(Stanowisko_, IdStan_, Zrodlo.Nazwa, Data_,
                                         QList<const TGenSpecCzynnik*>{});
    for (auto& Z : Zrodlo.DajListePom(Tr)) {
        // The names are compared exactly, letter case included: "Hałas" does not match "hałas".
        if (Opcje.TylkoNaDocelowym && !Opcje.CzynnikiDocelowe.contains(Z->DajNazweCzynn())) continue;
        TGenCzynnik* Kind = Z->DajCzynnik();
        if (!Kind || !Z->SpecCzynnik) continue;
        // KopiujPomDoSesji appends its result to S, so an unchanged size shows that nothing was
        // copied. Without the test, back() would give the previous measurement, or be undefined on
        // an empty list.
        const size_t Przed = S->m_pomiary.size();
        Kind->KopiujPomDoSesji(S.get(), Z->SpecCzynnik->Klonuj(Stanowisko_), *Z);
        if (S->m_pomiary.size() == Przed) continue; // the kind could not copy (its warning was shown)
        TGenPomCzynnika& Nowy = *S->m_pomiary.back();
        Nowy.KopiujDaneWgOpcji(*Z, OpcjeDanych);
        Kind->PoKopiiDanychOgolnych(*Z, Nowy);
    }
    return S;
}

std::vector<std::unique_ptr<TGenPomCzynnika>>& TSesjaPom::DajListePom(db::Transaction& Tr) {
    if (!m_wczytane) DBReadPomSesji(Tr);
    return m_pomiary;
}

TGenPomCzynnika& TSesjaPom::DodajPomiar(std::unique_ptr<TGenPomCzynnika> Pom) {
    m_pomiary.push_back(std::move(Pom));
    return *m_pomiary.back();
}

// Looks only at the measurements held now: for a stored session not yet loaded the result is
// nullptr even if the factor has rows, so DajListePom has to come first.
TGenPomCzynnika* TSesjaPom::ZnajdzPomiar(int IdCzynn) const {
    for (const auto& P : m_pomiary)
        if (P->DajIdCzynn() == IdCzynn) return P.get();
    return nullptr;
}

// The returned reference is valid until UstawProfilaktyke or DBReadPomSesji drops the record.
TProfilaktyka& TSesjaPom::DajProfilaktyke(db::Transaction& Tr) {
    if (!m_profilaktyka) m_profilaktyka = TProfilaktyka::CreateZBazy(this, Tr);
    return *m_profilaktyka;
}

void TSesjaPom::UstawProfilaktyke(std::unique_ptr<TProfilaktyka> Profilaktyka) {
    m_profilaktyka = std::move(Profilaktyka);
}

// Pairs measurements by factor id. Those without a counterpart in Inna stay as they are; when Inna
// holds several for one factor, KopiujDane runs for each in list order.
void TSesjaPom::KopiujPomZSesji(TSesjaPom& Inna, db::Transaction& Tr) {
    auto& Zrodla = Inna.DajListePom(Tr);
    for (auto& P : DajListePom(Tr))
        for (auto& Z : Zrodla)
            if (Z->DajIdCzynn() == P->DajIdCzynn()) P->KopiujDane(*Z);
}

void TSesjaPom::DBUpdateSesje(db::Transaction& Tr,
                              const std::function<bool(const TGenPomCzynnika&)>& Zapisac) {
    // A Data of 0 stands for no date and is bound as a null of type date.
    const QVariant data = Data == 0 ? QVariant(QMetaType::fromType<QDate>()) : QVariant(core::toQDate(Data));
    db::Params p{{u"Nazwa"_s, Nazwa},
                 {u"Data"_s, data},
                 {u"MoznaKas"_s, MoznaKas ? u"T"_s : u"N"_s},
                 {u"KtoOcenil"_s, KtoOcenil},
                 {u"DokZwiazane"_s, DokZwiazane},
                 {u"KtoZatw"_s, KtoZatw},
                 {u"NrWydania"_s, NrWydania},
                 {u"RokAktual"_s, RokAktual},
                 {u"IdStan"_s, IdStan}};
    if (ID == -1) {
        // The new row's identifier is the generator's value handed back by the insert.
        db::Query q(Tr, u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data, moznaKas, KtoOcenil, DokZwiazane, "
                        "KtoZatw, NrWydania, RokAktual) VALUES (NEXT VALUE FOR GenOSesPom, :IdStan, :Nazwa, "
                        ":Data, :MoznaKas, :KtoOcenil, :DokZwiazane, :KtoZatw, :NrWydania, :RokAktual) "
                        "RETURNING ID"_s);
        q.bind(p);
        q.exec();
        // Set before the measurements are saved, since their rows refer to the session by ID. The
        // rollback handler holds this, so the session must live until the transaction ends.
        ID = q.value(0).toInt();
        // The identifier of a row that a rollback takes back is void.
        Tr.afterRollback([this] { ID = -1; });
    } else {
        db::Query q(Tr,
                    u"UPDATE OSesPom SET Nazwa = :Nazwa, Data = :Data, moznaKas = :MoznaKas, "
                    "KtoOcenil = :KtoOcenil, DokZwiazane = :DokZwiazane, KtoZatw = :KtoZatw, "
                    "NrWydania = :NrWydania, RokAktual = :RokAktual WHERE ID = :Id AND IDStan = :IdStan"_s);
        q.bind(p);
        q.bind(u"Id"_s, ID);
        q.exec();
        // A session that another user deleted meanwhile is not saved as if it were there.
        if (q.rowsAffected() == 0) throw db::RowConflictError(u"OSesPom"_s);
    }
    DBUpdatePomSesji(Tr, Zapisac);
}

// Goes through m_pomiary directly and does not load, so saving a stored session whose measurements
// were never read writes the session row alone.
void TSesjaPom::DBUpdatePomSesji(db::Transaction& Tr,
                                 const std::function<bool(const TGenPomCzynnika&)>& Zapisac) {
    for (auto& P : m_pomiary)
        if (!Zapisac || Zapisac(*P)) P->DBUpdatePom(Tr);
}

// With a factor id the search ends at the first measurement of that factor, after at most one call
// to its kind. With 0 the call is made per measurement, so a kind with two measurements gets it
// twice.
void TSesjaPom::DBRemovePomSesji(int IdCzynn, db::Transaction& Tr) {
    for (auto& P : DajListePom(Tr)) {
        TGenCzynnik* Kind = P->DajCzynnik();
        if (IdCzynn != 0) {
            if (P->DajIdCzynn() == IdCzynn) {
                if (Kind) Kind->DBRemovePomDlaSesji(this, IdCzynn, Tr);
                return;
            }
        } else if (Kind) {
            Kind->DBRemovePomDlaSesji(this, 0, Tr);
        }
    }
}

namespace {

// How a table of the session's data is tied to the session.
enum class Powiazanie {
    Sesja,        // SessionColumn = the session (and FactorColumn = the factor)
    Pomiar,       // SessionColumn = the ID of one of the session's PCzynSes rows (of the factor)
    Profilaktyka, // SessionColumn = the Id of one of the session's OProfOrg rows (FactorColumn = the factor)
};

// The texts are pasted into the SQL as they stand, so a Warunek must begin with its own " AND ".
// It is used for Powiazanie::Sesja only.
struct TabelaSesji {
    const char16_t* Tabela;
    Powiazanie Jak;
    const char16_t* KolumnaSesji;
    const char16_t* KolumnaCzynnika; // empty: the whole session's rows only
    const char16_t* Warunek = u"";   // a further fixed condition
};

// The tables that refer to a session, in the order they are emptied (after the card detail rows
// and the families' measurement tables). The rows of OProfOrg, the attachments and the session
// row itself go only with the whole session; removing one factor clears its prevention measures.
constexpr TabelaSesji kTabeleSesji[] = {
    {u"PInterPom", Powiazanie::Pomiar, u"IdCzynSes", u"IdCzynn"},
    {u"PCzynSesKrotn", Powiazanie::Pomiar, u"Id", u"IdCzynn"},
    {u"PCzynSes", Powiazanie::Sesja, u"IDSesjaPom", u"IdCzynn"},
    {u"OOchSesO", Powiazanie::Sesja, u"IdSesji", u"IdCzynn"},
    {u"OOchSesZ", Powiazanie::Sesja, u"IdSesji", u"IdCzynn"},
    {u"OMetPSes", Powiazanie::Sesja, u"IdSesjaPom", u"IdCzynn"},
    {u"OMetZmRyzSes", Powiazanie::Sesja, u"IdSesji", u"IdCzynn"},
    {u"OProfTch", Powiazanie::Profilaktyka, u"IdProf", u"IdCzynn"},
    {u"OProfOrg", Powiazanie::Sesja, u"IdSesja", u""},
    {u"OZalacznik", Powiazanie::Sesja, u"IDTyp", u"", u" AND Typ = 1"},
    {u"OSesPom", Powiazanie::Sesja, u"ID", u""},
};

// For Pomiar the factor condition goes inside the subquery, on PCzynSes; KolumnaCzynnika then only
// marks that the table takes part in removing one factor. For OMetZmRyzSes and one factor the
// result is DELETE FROM OMetZmRyzSes WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn.
QString sqlUsuniecia(const TabelaSesji& T, bool JedenCzynnik) {
    const QString tabela = QString::fromUtf16(T.Tabela);
    const QString kolSesji = QString::fromUtf16(T.KolumnaSesji);
    const QString kolCzynn = QString::fromUtf16(T.KolumnaCzynnika);
    switch (T.Jak) {
    case Powiazanie::Pomiar:
        return u"DELETE FROM "_s + tabela + u" WHERE "_s + kolSesji +
               u" IN (SELECT ID FROM PCzynSes WHERE IDSesjaPom = :IdSes"_s +
               (JedenCzynnik ? u" AND IdCzynn = :IdCzynn"_s : QString()) + u")"_s;
    case Powiazanie::Profilaktyka:
        return u"DELETE FROM "_s + tabela + u" WHERE "_s + kolSesji +
               u" IN (SELECT Id FROM OProfOrg WHERE IdSesja = :IdSes)"_s +
               (JedenCzynnik ? u" AND "_s + kolCzynn + u" = :IdCzynn"_s : QString());
    case Powiazanie::Sesja:
        break;
    }
    return u"DELETE FROM "_s + tabela + u" WHERE "_s + kolSesji + u" = :IdSes"_s +
           QString::fromUtf16(T.Warunek) + (JedenCzynnik ? u" AND "_s + kolCzynn + u" = :IdCzynn"_s : QString());
}

// The organisational prevention measures of OProfOrg that name a factor: quantity, cost (and
// time) and the factor column, cleared when the factor leaves the session.
const QList<QStringList>& srodkiProfilaktyki() {
    // The factor column must be the last in its list, because DBRemoveDaneSesji puts the last name
    // in the WHERE clause.
    static const QList<QStringList> l{
        {u"PosProfIlosc"_s, u"PosProfKoszt"_s, u"PosProfIdCzynn"_s},
        {u"DodIlosc"_s, u"DodKoszt"_s, u"DodIdCzynn"_s},
        {u"DodUrlIlosc"_s, u"DodUrlCzas"_s, u"DodUrlKoszt"_s, u"DodUrlIdCzynn"_s},
        {u"InneSrIlosc"_s, u"InneSrKoszt"_s, u"InneSrIdCzynn"_s},
        {u"SkrCzasIlosc"_s, u"SkrCzasCzas"_s, u"SkrCzasKoszt"_s, u"SkrCzasIdCzynn"_s},
        {u"UprawIlosc"_s, u"UprawKoszt"_s, u"UprawIdCzynn"_s},
        {u"NapojeIlosc"_s, u"NapojeKoszt"_s, u"NapojeIdCzynn"_s}};
    return l;
}

} // namespace

// The order matters. DBRemovePomSesji may have to load the measurements first, which can read
// PCzynSes, so it runs before the table loop empties that table. Within the loop PInterPom and
// PCzynSesKrotn go before PCzynSes, and OProfTch before OProfOrg, because their subqueries look up
// the ids there.
void TSesjaPom::DBRemoveDaneSesji(int IdCzynn, db::Transaction& Tr) {
    const bool Jeden = IdCzynn != 0;
    auto run = [&](const QString& sql) {
        db::Query& q = Tr.prepared(sql);
        q.bind(u"IdSes"_s, ID);
        if (sql.contains(u":IdCzynn"_s)) q.bind(u"IdCzynn"_s, IdCzynn);
        q.exec();
    };
    UsunDaneSzczSesji(ID, IdCzynn, Tr);
    DBRemovePomSesji(IdCzynn, Tr);
    for (const TabelaSesji& T : kTabeleSesji) {
        const bool TylkoCalaSesja = QString::fromUtf16(T.KolumnaCzynnika).isEmpty();
        if (Jeden && TylkoCalaSesja) continue;
        run(sqlUsuniecia(T, Jeden));
    }
    if (!Jeden) return;
    // Each measure can name a different factor, so each has its own statement. The second list
    // gives SET DodIlosc = 0, DodKoszt = 0, DodIdCzynn = 0 WHERE IdSesja = :IdSes AND DodIdCzynn =
    // :IdCzynn.
    for (const QStringList& kol : srodkiProfilaktyki()) {
        QStringList set;
        for (const QString& k : kol) set << k + u" = 0"_s;
        run(u"UPDATE OProfOrg SET "_s + set.join(u", "_s) + u" WHERE IdSesja = :IdSes AND "_s + kol.last() +
            u" = :IdCzynn"_s);
    }
}

// Discards the held measurements and prevention record, unsaved changes included, so pointers and
// references to them taken earlier are no longer valid.
void TSesjaPom::DBReadPomSesji(db::Transaction& Tr) {
    m_profilaktyka.reset();
    m_pomiary.clear();
    // Set before the kinds run, so a DajListePom call during loading returns the list so far
    // instead of starting the load again.
    m_wczytane = true;
    QStringList Klasy;
    if (Ogolne && Ogolne->Zawiera(ID)) {
        Klasy = Ogolne->Klasy(ID);
    } else {
        // DISTINCT matters: a kind loads all its measurements of the session in one call, so a
        // repeated class name would append them twice.
        db::Query& q = Tr.prepared(u"SELECT DISTINCT d.NazwaKlasy FROM DCzynn d JOIN PCzynSes p ON d.ID = p.IdCzynn "
                        "WHERE p.IDSesjaPom = :IdSes"_s);
        q.bind(u"IdSes"_s, ID);
        q.exec();
        while (q.next())
            Klasy << q.value(0).toString().trimmed();
    }
    if (!hasZarzadcaCzynnikow() && Klasy.isEmpty()) return;
    TZarzadcaCzynnikow& Z = ZarzadcaCzynnikow();
    for (const QString& Klasa : Klasy)
        if (TGenCzynnik* K = Z.DajCzynnikKlasy(Klasa)) K->DBReadPomDlaSesji(this, Tr);
    // The program's one list order: Polish alphabet, letter case ignored.
    QStringList Nazwy;
    for (const auto& P : m_pomiary)
        Nazwy << P->DajNazweCzynn();
    std::vector<std::unique_ptr<TGenPomCzynnika>> Posortowane;
    Posortowane.reserve(m_pomiary.size());
    // The order is a list of indexes into m_pomiary: for the names "Pył", "Hałas" it is 1, 0. Each
    // index must occur exactly once, because the move leaves a null pointer behind.
    for (int i : core::kolejnoscWgTekstu(Nazwy))
        Posortowane.push_back(std::move(m_pomiary[size_t(i)]));
    m_pomiary = std::move(Posortowane);
}

bool TSesjaPom::Zapisz(db::Database& Baza) {
    // Identifiers handed out inside a transaction that fails are taken back with it.
    return db::guardedTransaction(Baza, [&](db::Transaction& Tr) { DBUpdateSesje(Tr); });
}

// The id 0 selects the whole session, its OSesPom row included.
bool TSesjaPom::Usun(db::Database& Baza) {
    return db::guardedTransaction(Baza, [&](db::Transaction& Tr) { DBRemoveDaneSesji(0, Tr); });
}

} // namespace kelm::framework
