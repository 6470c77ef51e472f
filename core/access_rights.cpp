/*
 * Ties the right columns of APRAWADOSTEPU to fields of a rights object, loads user rows and keeps
 * the logged-in user for the run. One macro list yields both the field pointers and the column
 * names, so a position means the same right in the SELECT, in Wartosci and in the object. A lookup
 * turns a row into DaneUzytkownika; the login then hands over a ZalogowanyUzytkownik, which the
 * short accessors at the end read from one shared static.
 */
#include "core/access_rights.h"

#include "platform/db/query.h"
#include "platform/ui/prompter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

using Pole = int TPrawaDostepu::*;

// Index i here matches index i of NazwyKolumn() and Wartosci, e.g. 12 is PCHEM in each.
constexpr Pole kPola[] = {
#define KELM_PRAWO_WSK(name) &TPrawaDostepu::name,
    KELM_PRAWA_DOSTEPU(KELM_PRAWO_WSK)
#undef KELM_PRAWO_WSK
};
// Loops up to LiczbaPraw index this table and the name list, so a column added to the macro list
// alone must stop the build.
static_assert(std::size(kPola) == TPrawaDostepu::LiczbaPraw, "68 right columns");

// The member pointer names a field, not a value, so one constant table serves any rights object.
struct KluczCzynnika {
    const char16_t* klucz;
    Pole pole;
};

// Factor group keys (GrupaDostep of the factor dictionary) and the rights they stand for.
constexpr KluczCzynnika kKluczeCzynnikow[] = {
    {u"PChem", &TPrawaDostepu::PCHEM},          {u"PPyly", &TPrawaDostepu::PPYLY},
    {u"PBiol", &TPrawaDostepu::PBIOL},          {u"PHalas", &TPrawaDostepu::PHALAS},
    {u"POswietl", &TPrawaDostepu::POSWIETL},    {u"PDrgan", &TPrawaDostepu::PDRGAN},
    {u"PPromien", &TPrawaDostepu::PPROMIEN},    {u"PElektrom", &TPrawaDostepu::PELEKTROM},
    {u"PMikrokl", &TPrawaDostepu::PMIKROKL},    {u"PMech", &TPrawaDostepu::PMECH},
    {u"PWybPoz", &TPrawaDostepu::PWYBPOZ},      {u"PObcStat", &TPrawaDostepu::POBCSTAT},
    {u"PMonotyp", &TPrawaDostepu::PMONOTYP},    {u"PWysFiz", &TPrawaDostepu::PWYSFIZ},
    {u"PObcPsych", &TPrawaDostepu::POBCPSYCH},  {u"PPrad", &TPrawaDostepu::PPRAD},
    {u"PWlasny", &TPrawaDostepu::PWlasneCzynn}, {u"PPolicja", &TPrawaDostepu::POper},
};

// The columns read for a user; the right columns come from the constant list only.
QString kolumnyUzytkownika() {
    QString sql = u"SELECT Id, NAZWAUZYTK, IMIE, NAZWISKO, HASLO, ZmianaHasla"_s;
    for (const QString& c : TPrawaDostepu::NazwyKolumn())
        sql += u", "_s + c;
    // Callers append their "where" directly, so the trailing blank must stay.
    return sql + u" FROM APRAWADOSTEPU Aprawadostepu "_s;
}

// Expects a query built on kolumnyUzytkownika() with its parameter already bound. Only the first
// row is read; no row gives nullopt.
std::optional<DaneUzytkownika> czytajJednego(db::Query& q) {
    q.exec();
    if (!q.next()) return std::nullopt;
    DaneUzytkownika d;
    d.Id = q.value(u"Id"_s).toInt();
    d.Nazwa = q.value(u"NAZWAUZYTK"_s).toString();
    d.Imie = q.value(u"IMIE"_s).toString();
    d.Nazwisko = q.value(u"NAZWISKO"_s).toString();
    d.SkrotHasla = q.value(u"HASLO"_s).toString();
    d.ZmianaHasla = q.value(u"ZmianaHasla"_s).toDate();
    const QStringList& kolumny = TPrawaDostepu::NazwyKolumn();
    for (int i = 0; i < TPrawaDostepu::LiczbaPraw; ++i)
        d.Prawa[size_t(i)] = q.value(kolumny.at(i)).toInt();
    return d;
}

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other statics.
ZalogowanyUzytkownik& stan() {
    static ZalogowanyUzytkownik uzytkownik;
    return uzytkownik;
}

} // namespace

TPrawaDostepu::TPrawaDostepu() = default;

TPrawaDostepu::TPrawaDostepu(const Wartosci& Prawa) {
    for (size_t i = 0; i < std::size(kPola); ++i)
        this->*kPola[i] = Prawa[i];
}

// Unlike Prawo(), there is no second pass ignoring case: "pchem" gives pdBrak here.
int TPrawaDostepu::DajPrawoCzynnika(const QString& Key) const {
    for (const KluczCzynnika& k : kKluczeCzynnikow)
        if (Key == QStringView(k.klucz)) return this->*k.pole;
    return pdBrak;
}

// The exact match is tried first; "pchem" misses it and is found as PCHEM by the second loop. An
// unknown name cannot be told from a right that is 0.
int TPrawaDostepu::Prawo(const QString& Kolumna) const {
    const int i = NazwyKolumn().indexOf(Kolumna, 0);
    if (i >= 0) return this->*kPola[size_t(i)];
    for (int j = 0; j < LiczbaPraw; ++j)
        if (NazwyKolumn().at(j).compare(Kolumna, Qt::CaseInsensitive) == 0) return this->*kPola[size_t(j)];
    return pdBrak;
}

TPrawaDostepu::Wartosci TPrawaDostepu::wartosci() const {
    Wartosci w{};
    for (size_t i = 0; i < std::size(kPola); ++i)
        w[i] = this->*kPola[i];
    return w;
}

const QStringList& TPrawaDostepu::NazwyKolumn() {
    // The macro turns the field's identifier into the column text, so renaming a field also
    // changes the SQL.
    static const QStringList nazwy{
#define KELM_PRAWO_NAZWA(name) QStringLiteral(#name),
        KELM_PRAWA_DOSTEPU(KELM_PRAWO_NAZWA)
#undef KELM_PRAWO_NAZWA
    };
    return nazwy;
}

QString komunikatTylkoOdczyt() {
    return u"Posiadasz prawo tylko do odczytu tych danych.\r\nZmiany nie zostaną zapisane."_s;
}

bool SprawdzPrawoZapisu(int Prawo, QWidget* Parent) {
    if (PelnePrawo(Prawo)) return true;
    ui::prompter().message(komunikatTylkoOdczyt(), Parent);
    return false;
}

const QStringList& PrawaMenuAdministracji() {
    static const QStringList l{u"RDODCZYNCHEM"_s, u"RWlasneKRT"_s, u"RWlasneCzynn"_s,
                               u"ACZYN"_s,        u"ACZYNNOSCI"_s, u"APRAWDOPOD"_s,
                               u"RKOPDANERYZ"_s,  u"RDodLab"_s,    u"AOCHRONY"_s};
    return l;
}

int PrawoUstawienAdministracyjnych(const TPrawaDostepu& Prawa) {
    int Najwyzsze = pdBrak;
    // Prawo() gives 0 for an unknown name, so a misspelt entry would drop out of the maximum
    // without an error.
    for (const QString& Kolumna : PrawaMenuAdministracji())
        Najwyzsze = std::max(Najwyzsze, Prawa.Prawo(Kolumna));
    return Najwyzsze;
}

// With both names empty the result still has the brackets and the blank, as in "jan ( )".
QString OpisUzytkownikaZ(const DaneUzytkownika& Dane) {
    return Dane.Nazwa + u" ("_s + Dane.Imie + u' ' + Dane.Nazwisko + u')';
}

std::optional<DaneUzytkownika> CzytajUzytkownikaPoNazwie(db::Transaction& Tr, const QString& Nazwa) {
    db::Query q(Tr, kolumnyUzytkownika() + u"where NAZWAUZYTK=:nazwa"_s);
    q.bind(u"nazwa"_s, Nazwa);
    return czytajJednego(q);
}

std::optional<DaneUzytkownika> CzytajUzytkownikaPoId(db::Transaction& Tr, int Id) {
    db::Query q(Tr, kolumnyUzytkownika() + u"where Id=:Id"_s);
    q.bind(u"Id"_s, Id);
    return czytajJednego(q);
}

std::optional<QString> CzytajNazweUzytkownika(db::Transaction& Tr, int Id) {
    db::Query q(Tr, u"SELECT NAZWAUZYTK FROM APRAWADOSTEPU WHERE Id = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

// Replaces the whole state at once. A reference taken earlier from Prawa() stays valid only while
// some shared_ptr still holds the old rights.
void ustawZalogowanegoUzytkownika(ZalogowanyUzytkownik Uzytkownik) {
    stan() = std::move(Uzytkownik);
}
void resetZalogowanegoUzytkownika() {
    stan() = ZalogowanyUzytkownik{};
}
// The rights pointer decides, not the Id: a user set without rights counts as not logged in.
bool czyZalogowany() {
    return stan().Prawa != nullptr;
}
const ZalogowanyUzytkownik& zalogowanyUzytkownik() {
    return stan();
}

const TPrawaDostepu& Prawa() {
    // Static because a reference to it is returned; it stands in when no rights are set.
    static const TPrawaDostepu brak;
    return stan().Prawa ? *stan().Prawa : brak;
}

int IdUzytkownika() {
    return stan().IdUzytkownika;
}
const QString& NazwaUzytkownika() {
    return stan().NazwaUzytkownika;
}
const QString& OpisUzytkownika() {
    return stan().OpisUzytkownika;
}

} // namespace kelm::core
