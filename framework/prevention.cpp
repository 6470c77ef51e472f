/*
 * Loads, carries over, clears and saves the prevention data of a session: one OProfOrg row and one
 * OProfTch row per factor. The column tables drive the SELECT, the reading, the binding and the
 * writing of OProfOrg, so these stay in step. CreateZBazy builds an empty recommendation for each
 * measurement and lets CzytajZBazy fill them, while CreateZPoprzedniej copies from another
 * session's object. Zapisz then writes everything in the caller's transaction, and IdProf decides
 * between a new row and an update.
 */
#include "framework/prevention.h"

#include "framework/measurement.h"
#include "framework/session.h"
#include "platform/db/query.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

const QString kDomyslnePrzeciwWsk = u"brak przeciwwskazań lekarskich do wykonywanej pracy"_s;

// The data columns of OProfOrg by type, with the fields that hold them.
struct KolTekst {
    const char* nazwa;
    QString TProfMedOrg::*pole;
};
struct KolInt {
    const char* nazwa;
    int TProfMedOrg::*pole;
};
struct KolReal {
    const char* nazwa;
    double TProfMedOrg::*pole;
};

// A row added to one of these three tables puts its column into every OProfOrg statement here. The
// name serves as column name and as parameter name, so it must match the database column.
const KolTekst kTeksty[] = {{"BadWstep", &TProfMedOrg::BadWstep},
                            {"BadOkres", &TProfMedOrg::BadOkres},
                            {"PrzeciwWsk", &TProfMedOrg::PrzeciwWsk},
                            {"Uwagi", &TProfMedOrg::Uwagi}};
const KolInt kCalkowite[] = {
    {"SzkOkrIlosc", &TProfMedOrg::SzkOkrIlosc},       {"SzkWstIlosc", &TProfMedOrg::SzkWstIlosc},
    {"PosProfIdCzynn", &TProfMedOrg::PosProfIdCzynn}, {"PosProfIlosc", &TProfMedOrg::PosProfIlosc},
    {"DodIdCzynn", &TProfMedOrg::DodIdCzynn},         {"DodIlosc", &TProfMedOrg::DodIlosc},
    {"DodUrlIdCzynn", &TProfMedOrg::DodUrlIdCzynn},   {"DodUrlIlosc", &TProfMedOrg::DodUrlIlosc},
    {"DodUrlCzas", &TProfMedOrg::DodUrlCzas},         {"InneSrIdCzynn", &TProfMedOrg::InneSrIdCzynn},
    {"InneSrIlosc", &TProfMedOrg::InneSrIlosc},       {"SkrCzasIdCzynn", &TProfMedOrg::SkrCzasIdCzynn},
    {"SkrCzasIlosc", &TProfMedOrg::SkrCzasIlosc},     {"SkrCzasCzas", &TProfMedOrg::SkrCzasCzas},
    {"UprawIdCzynn", &TProfMedOrg::UprawIdCzynn},     {"UprawIlosc", &TProfMedOrg::UprawIlosc},
    {"NapojeIdCzynn", &TProfMedOrg::NapojeIdCzynn},   {"NapojeIlosc", &TProfMedOrg::NapojeIlosc}};
const KolReal kRzeczywiste[] = {
    {"SzkOkrKoszt", &TProfMedOrg::SzkOkrKoszt},   {"SzkWstKoszt", &TProfMedOrg::SzkWstKoszt},
    {"PosProfKoszt", &TProfMedOrg::PosProfKoszt}, {"DodKoszt", &TProfMedOrg::DodKoszt},
    {"DodUrlKoszt", &TProfMedOrg::DodUrlKoszt},   {"InneSrKoszt", &TProfMedOrg::InneSrKoszt},
    {"SkrCzasKoszt", &TProfMedOrg::SkrCzasKoszt}, {"UprawKoszt", &TProfMedOrg::UprawKoszt},
    {"NapojeKoszt", &TProfMedOrg::NapojeKoszt}};

// Gives the columns in table order: texts, integers, reals. Zapisz builds its column list and its
// placeholders from the same result, which keeps names and values paired.
QStringList kolumnyDanych() {
    QStringList out;
    for (const auto& k : kTeksty)
        out << QString::fromLatin1(k.nazwa);
    for (const auto& k : kCalkowite)
        out << QString::fromLatin1(k.nazwa);
    for (const auto& k : kRzeczywiste)
        out << QString::fromLatin1(k.nazwa);
    return out;
}

// Values are fetched by upper-cased column name, so the Id and IdSesja placed before them in the
// SELECT do not matter. M.*k.pole reads as M.*(k.pole): the member that this table row points to.
void czytajMedOrg(db::Query& q, TProfMedOrg& M) {
    for (const auto& k : kTeksty)
        M.*k.pole = q.value(QString::fromLatin1(k.nazwa).toUpper()).toString();
    for (const auto& k : kCalkowite)
        M.*k.pole = q.value(QString::fromLatin1(k.nazwa).toUpper()).toInt();
    for (const auto& k : kRzeczywiste)
        M.*k.pole = q.value(QString::fromLatin1(k.nazwa).toUpper()).toDouble();
}

// Binds a value for each table column, so the statement must contain a placeholder for every one
// of them. Both OProfOrg statements in Zapisz do, as they take their names from kolumnyDanych.
void wiazMedOrg(db::Query& q, const TProfMedOrg& M) {
    for (const auto& k : kTeksty)
        q.bind(QString::fromLatin1(k.nazwa), M.*k.pole);
    for (const auto& k : kCalkowite)
        q.bind(QString::fromLatin1(k.nazwa), M.*k.pole);
    for (const auto& k : kRzeczywiste)
        q.bind(QString::fromLatin1(k.nazwa), M.*k.pole);
}

// "No deadline" is stored as day 0 of the date-time scale, 30 December 1899.
QDateTime terminRealizacji(core::TDateTime t) {
    // CzytajZBazy turns this day back into 0, so the two places must agree on the date.
    if (t == 0) return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return core::toQDateTime(t);
}

// Shared by the UPDATE and the INSERT of OProfTch, so both have to use all ten parameter names.
// The factor id comes from the attached measurement and is 0 without one.
void wiazZalecenie(db::Query& q, int IdProf, const TZalecProfTech& Z) {
    q.bind({{u"IdProf"_s, IdProf},
            {u"IdCzynn"_s, Z.DajIdCzynn()},
            {u"RodzDzial"_s, Z.RodzDzial},
            {u"ObszarDzial"_s, Z.ObszarDzial},
            {u"DokumZwiaz"_s, Z.DokumZwiaz},
            {u"ZesRealiz"_s, Z.ZesRealiz},
            {u"Odbierajacy"_s, Z.Odbierajacy},
            {u"TermRealiz"_s, terminRealizacji(Z.TermRealiz)},
            {u"KosztPrzew"_s, Z.KosztPrzew},
            {u"KosztRzecz"_s, Z.KosztRzecz}});
}

} // namespace

int TZalecProfTech::DajIdCzynn() const {
    return Pomiar ? Pomiar->DajIdCzynn() : 0;
}
QString TZalecProfTech::DajNazweCzynn() const {
    return Pomiar ? Pomiar->DajNazweCzynn() : QString();
}
QString TZalecProfTech::DajKodCzynn() const {
    return Pomiar ? Pomiar->DajKodCzynn() : QString();
}

// Leaves Pomiar alone, so the target stays attached to the measurement of its own session.
void TZalecProfTech::KopiujDane(const TZalecProfTech& Z) {
    RodzDzial = Z.RodzDzial;
    ObszarDzial = Z.ObszarDzial;
    DokumZwiaz = Z.DokumZwiaz;
    ZesRealiz = Z.ZesRealiz;
    Odbierajacy = Z.Odbierajacy;
    TermRealiz = Z.TermRealiz;
    KosztPrzew = Z.KosztPrzew;
    KosztRzecz = Z.KosztRzecz;
}

// Creates no recommendations; CreateZPoprzedniej uses it because it appends only the matching ones
// itself.
TProfilaktyka::TProfilaktyka(TSesjaPom* Sesja_) : Sesja(Sesja_) {}

TProfilaktyka::TProfilaktyka(TSesjaPom* Sesja_, db::Transaction& Tr) : Sesja(Sesja_) {
    for (auto& P : Sesja->DajListePom(Tr)) {
        TZalecProfTech Z;
        // A borrowed pointer: the session's list owns the measurement. Call UsunCzynnik before a
        // measurement is destroyed, since finding its entry reads the factor id through this
        // pointer.
        Z.Pomiar = P.get();
        Zalecenia.append(Z);
    }
}

TProfilaktyka::~TProfilaktyka() = default;

std::unique_ptr<TProfilaktyka> TProfilaktyka::CreateZBazy(TSesjaPom* Sesja, db::Transaction& Tr) {
    auto P = std::make_unique<TProfilaktyka>(Sesja, Tr);
    P->CzytajZBazy(Tr);
    return P;
}

std::unique_ptr<TProfilaktyka> TProfilaktyka::CreateZPoprzedniej(TSesjaPom* Nowa, TSesjaPom* Poprzednia,
                                                                 db::Transaction& Tr) {
    std::unique_ptr<TProfilaktyka> Wynik(new TProfilaktyka(Nowa));
    TProfilaktyka& P = Poprzednia->DajProfilaktyke(Tr);
    // IdProf is deliberately left out of the copy: it names the earlier session's row, and a save
    // under it would move that row to the new session. Zapisz looks at IdProf, not at WBazie.
    Wynik->WBazie = P.WBazie;
    for (auto& Pom : Nowa->DajListePom(Tr))
        for (const TZalecProfTech& ZP : P.Zalecenia)
            if (ZP.DajIdCzynn() == Pom->DajIdCzynn()) {
                Wynik->MedOrg = P.MedOrg;
                TZalecProfTech Z;
                Z.Pomiar = Pom.get();
                Z.KopiujDane(ZP);
                Wynik->Zalecenia.append(Z);
            }
    return Wynik;
}

// Blanks the data but keeps the entries with their measurements. IdProf stays as well, so the next
// Zapisz of a stored record overwrites its row with the blank values.
void TProfilaktyka::Wyczysc() {
    MedOrg = TProfMedOrg();
    for (TZalecProfTech& Z : Zalecenia) {
        TZalecProfTech Pusty;
        Pusty.Pomiar = Z.Pomiar;
        Z = Pusty;
    }
}

void TProfilaktyka::UsunCzynnik(int IdCzynn) {
    // Runs backwards so that a removal does not shift entries still to be checked.
    for (int i = Zalecenia.size() - 1; i >= 0; --i)
        if (Zalecenia[i].DajIdCzynn() == IdCzynn) Zalecenia.removeAt(i);
    TProfMedOrg& M = MedOrg;
    // Seven cost groups of MedOrg name the factor they were spent on. A group is reset only if it
    // names the removed one: with DodIdCzynn 12, DodIlosc 3 and DodKoszt 150, removing factor 12
    // sets all three to 0. The training figures carry no factor id and stay.
    auto wyczysc = [IdCzynn](int& Id, int& Ilosc, double& Koszt, int* Czas = nullptr) {
        if (Id != IdCzynn) return;
        Id = 0;
        Ilosc = 0;
        Koszt = 0;
        if (Czas) *Czas = 0;
    };
    wyczysc(M.PosProfIdCzynn, M.PosProfIlosc, M.PosProfKoszt);
    wyczysc(M.DodIdCzynn, M.DodIlosc, M.DodKoszt);
    wyczysc(M.DodUrlIdCzynn, M.DodUrlIlosc, M.DodUrlKoszt, &M.DodUrlCzas);
    wyczysc(M.InneSrIdCzynn, M.InneSrIlosc, M.InneSrKoszt);
    wyczysc(M.SkrCzasIdCzynn, M.SkrCzasIlosc, M.SkrCzasKoszt, &M.SkrCzasCzas);
    wyczysc(M.UprawIdCzynn, M.UprawIlosc, M.UprawKoszt);
    wyczysc(M.NapojeIdCzynn, M.NapojeIlosc, M.NapojeKoszt);
}

void TProfilaktyka::CzytajZBazy(db::Transaction& Tr) {
    const QString kolumny = u"Id, IdSesja, "_s + kolumnyDanych().join(u", "_s);
    // The session whose recommendations are read at the end: this one, or the earlier one whose
    // record is borrowed.
    int Zrodlo = Sesja->ID;
    {
        db::Query q(Tr, u"SELECT "_s + kolumny + u" FROM OProfOrg WHERE IdSesja = :S"_s);
        q.bind(u"S"_s, Sesja->ID);
        q.exec();
        WBazie = q.next();
        if (WBazie) {
            // Set only for the session's own record. A borrowed one leaves IdProf untouched, so
            // saving it does not overwrite the earlier session's row.
            IdProf = q.value(0).toInt();
            czytajMedOrg(q, MedOrg);
        }
    }
    if (!WBazie) {
        // The workstation's latest earlier record (by session id, not by date).
        db::Query q(Tr,
                    u"SELECT "_s + kolumny +
                        u" FROM OProfOrg WHERE IdStan = :W AND IdSesja = (SELECT MAX(IdSesja) FROM OProfOrg "
                        "WHERE IdStan = :W AND IdSesja < :S)"_s);
        q.bind({{u"W"_s, Sesja->IdStan}, {u"S"_s, Sesja->ID}});
        q.exec();
        // With no earlier record either, the recommendations stay as the constructor made them.
        // For session 40 with records under 31 and 37, the query picks 37 and Zrodlo becomes 37.
        if (!q.next()) return;
        czytajMedOrg(q, MedOrg);
        Zrodlo = q.value(1).toInt();
        // A lone line break counts as empty. The default text is filled in for a borrowed record
        // only; the session's own record keeps a blank field as it was saved.
        if (MedOrg.PrzeciwWsk.isEmpty() || MedOrg.PrzeciwWsk == u"\r\n"_s)
            MedOrg.PrzeciwWsk = kDomyslnePrzeciwWsk;
    }
    db::Query q(Tr,
                u"SELECT t.IdCzynn, t.RodzDzial, t.ObszarDzial, t.DokumZwiaz, t.ZesRealiz, t.Odbierajacy, "
                "t.TermRealiz, t.KosztPrzew, t.KosztRzecz FROM OProfTch t JOIN OProfOrg o ON o.Id = t.IdProf "
                "WHERE o.IdSesja = :S"_s);
    q.bind(u"S"_s, Zrodlo);
    q.exec();
    while (q.next()) {
        const int IdCzynn = q.value(0).toInt();
        // A row goes to each measurement with its factor. Rows of factors that the session does
        // not measure are skipped, which happens when the record is borrowed from an earlier
        // session.
        for (TZalecProfTech& Z : Zalecenia) {
            if (Z.DajIdCzynn() != IdCzynn) continue;
            Z.RodzDzial = q.value(1).toString();
            Z.ObszarDzial = q.value(2).toString();
            Z.DokumZwiaz = q.value(3).toString();
            Z.ZesRealiz = q.value(4).toString();
            Z.Odbierajacy = q.value(5).toString();
            const QDateTime t = q.value(6).toDateTime();
            // NULL and any time on 30 December 1899 both read as 0, no deadline.
            Z.TermRealiz = (q.value(6).isNull() || t.date() == QDate(1899, 12, 30)) ? 0 : core::toDateTime(t);
            Z.KosztPrzew = q.value(7).toDouble();
            Z.KosztRzecz = q.value(8).toDouble();
        }
    }
}

// Does not commit; the caller's transaction decides whether the rows stay.
void TProfilaktyka::Zapisz(db::Transaction& Tr) {
    const QStringList kol = kolumnyDanych();
    QStringList param, set;
    // For BadWstep this gives ":BadWstep" for the INSERT and "BadWstep = :BadWstep" for the
    // UPDATE.
    for (const QString& k : kol) {
        param << u":"_s + k;
        set << k + u" = :"_s + k;
    }
    const bool Nowy = IdProf == -1;
    if (Nowy) {
        // The new row's identifier is the generator's value handed back by the insert.
        db::Query q(Tr, u"INSERT INTO OProfOrg (Id, IdSesja, IdStan, "_s + kol.join(u", "_s) +
                            u") VALUES (NEXT VALUE FOR GenOProfOrg, :S, :W, "_s + param.join(u", "_s) +
                            u") RETURNING Id"_s);
        q.bind({{u"S"_s, Sesja->ID}, {u"W"_s, Sesja->IdStan}});
        wiazMedOrg(q, MedOrg);
        q.exec();
        // Must be set before the recommendations are written, as they refer to the row by this id.
        // It also makes the next Zapisz an update.
        IdProf = q.value(0).toInt();
    } else {
        db::Query q(Tr, u"UPDATE OProfOrg SET IdSesja = :S, IdStan = :W, "_s + set.join(u", "_s) +
                            u" WHERE Id = :Id"_s);
        q.bind({{u"S"_s, Sesja->ID}, {u"W"_s, Sesja->IdStan}, {u"Id"_s, IdProf}});
        wiazMedOrg(q, MedOrg);
        q.exec();
    }
    static const QString kWstaw =
        u"INSERT INTO OProfTch (IdProf, IdCzynn, RodzDzial, ObszarDzial, DokumZwiaz, ZesRealiz, Odbierajacy, "
        "TermRealiz, KosztPrzew, KosztRzecz) VALUES (:IdProf, :IdCzynn, :RodzDzial, :ObszarDzial, "
        ":DokumZwiaz, "
        ":ZesRealiz, :Odbierajacy, :TermRealiz, :KosztPrzew, :KosztRzecz)"_s;
    for (const TZalecProfTech& Z : Zalecenia) {
        // A record just inserted has no recommendation rows yet, so the UPDATE is skipped and each
        // entry is inserted directly.
        if (!Nowy) {
            db::Query upd(Tr, u"UPDATE OProfTch SET RodzDzial = :RodzDzial, ObszarDzial = :ObszarDzial, "
                              "DokumZwiaz = :DokumZwiaz, ZesRealiz = :ZesRealiz, Odbierajacy = :Odbierajacy, "
                              "TermRealiz = :TermRealiz, KosztPrzew = :KosztPrzew, KosztRzecz = :KosztRzecz "
                              "WHERE IdProf = :IdProf AND IdCzynn = :IdCzynn"_s);
            wiazZalecenie(upd, IdProf, Z);
            upd.exec();
            // No row touched means the factor has none under this record yet, so it is inserted
            // below. If factors 3 and 5 were saved and the session now has 3, 5 and 8, the first
            // two are updated and 8 is inserted.
            if (upd.rowsAffected() > 0) continue;
        }
        db::Query ins(Tr, kWstaw);
        wiazZalecenie(ins, IdProf, Z);
        ins.exec();
    }
}

} // namespace kelm::framework
