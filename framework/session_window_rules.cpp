/*
 * Holds the window's calculations apart from any widget or database access: callers pass in the
 * counts, dates and measurements, and get a value back. A reported set of grades runs through
 * PrzeliczOcenyGrup, and its period can then go to TerminNastBad; ObliczOkresBadan works back from
 * a date to a period. For the yearly counts, DajZakresLatZatrudnienia picks the source session and
 * the years, NarazenieGrup collects marks from that session's measurements, and PoliczRok applies
 * them to the people of one year. The four-element arrays share one index order: men, women,
 * pregnant women, juveniles.
 */
#include "framework/session_window_rules.h"

#include "framework/family_registry.h"

#include "core/utils.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/workstation_factor.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::framework {

// ---- employees -------------------------------------------------------------------------------

void LiczbyZatrudnionych::Dodaj(int KodPlci) {
    // Code 3 counts only under KobietWCiazy, not under Kobiet as well. Code 5 raises two counters,
    // so MlodocianychKobiet is a part of Mlodocianych and must not be added to it for a total.
    switch (KodPlci) {
    case plMezczyzna:
        ++Mezczyzn;
        break;
    case plKobieta:
        ++Kobiet;
        break;
    case plKobietaWCiazy:
        ++KobietWCiazy;
        break;
    case plMlodocianny:
        ++Mlodocianych;
        break;
    case plMlodocianaKobieta:
        ++Mlodocianych;
        ++MlodocianychKobiet;
        break;
    default:
        break;
    }
}

// Three men and one juvenile give 1 | 8 = 9.
qint16 LiczbyZatrudnionych::Grupy() const {
    qint16 g = 0;
    if (Mezczyzn != 0) g |= 1;
    if (Kobiet != 0) g |= 2;
    if (KobietWCiazy != 0) g |= 4;
    if (Mlodocianych != 0) g |= 8;
    return g;
}

// ---- grades ----------------------------------------------------------------------------------

namespace {

// A code that sets all four grades and the period: men and women, pregnant women, juveniles.
struct KodOcen {
    // The men's value selects the row; MK then serves both men and women. Okres is in months, and
    // -1 makes TerminNastBad return a null date.
    int Kod;
    int MK, KC, Ml;
    int Okres;
};

// clang-format off
constexpr KodOcen kKodyOcen[] = {
    {11, 10, 10, 10, 36}, {12, 10, 10, 40, 36}, {13, 10, 10, 10, -1}, {14, 10, 10, 40, -1},
    {15, 10, 10, 10, 12}, {16, 10, 10, 10, 60}, {19, 20, 40, 40, 12}, {21, 20, 40, 40, 36},
    {25, 20, 20, 20, 12}, {26, 20, 20, 20, 60}, {29, 40, 40, 40, 12}, {31, 30, 40, 40, 12},
    {32, 30, 40, 40, 36}, {35, 30, 30, 30, 12}, {36, 30, 30, 30, 60}, {41, 40, 40, 40, 36},
};
// clang-format on

// A grade-and-period code: the grade in its first two digits, the period in the next two; a
// grade part 99 means no grade and no period.
QPair<int, int> rozdzielKod(int Kod) {
    // 3012 splits into grade 30 and period 12; 9936 gives 0 and 0.
    const QString t = QString::number(Kod);
    const int Ocena = t.left(2).toInt();
    const int Okres = t.mid(2, 2).toInt();
    if (Ocena == 99) return {0, 0};
    return {Ocena, Okres};
}

} // namespace

// The steps build on each other: splitting comes first because the table is searched with the
// split grade, and the table comes before the combined grade because it replaces all four grades.
// A plain 12 becomes 10, 10, 10, 40 with 36 months; if only men are employed, the combined grade
// is 10.
OcenyGrup PrzeliczOcenyGrup(int M, int K, int KC, int Ml, const LiczbyZatrudnionych& Liczby) {
    OcenyGrup W;
    W.Oceny = {M, K, KC, Ml};
    std::array<int, 4> Okresy{};
    // The men's value alone decides how all four values are read, so a caller must report them in
    // the same form.
    const bool ZOkresami = M > 100;
    if (ZOkresami)
        for (size_t i = 0; i < 4; ++i) {
            const auto [Ocena, Okres] = rozdzielKod(W.Oceny[i]);
            W.Oceny[i] = Ocena;
            Okresy[i] = Okres;
        }
    for (const KodOcen& k : kKodyOcen)
        if (W.Oceny[0] == k.Kod) {
            W.Oceny = {k.MK, k.MK, k.KC, k.Ml};
            W.Okres = k.Okres;
            break;
        }
    // A grade of a group without employees stays in Oceny but has no say in the combined grade or
    // in the shortest period.
    const std::array<int, 4> Ile = Liczby.Wgrupach();
    for (size_t i = 0; i < 4; ++i)
        if (Ile[i] > 0) W.Laczna = core::DajWieksza(W.Laczna, W.Oceny[i]);
    if (ZOkresami) {
        // 100 lies above any two-digit period, so finding it unchanged means that no group has
        // employees. A period from the table is not 0 and takes precedence over the shortest one.
        int E = 100;
        for (size_t i = 0; i < 4; ++i)
            if (Ile[i] > 0) E = std::min(E, Okresy[i]);
        if (W.Okres == 0 && E != 100) W.Okres = E;
    } else if (W.Okres == 0) {
        // Other combined grades, including the 0 left when nobody is employed, keep the period 0.
        if (W.Laczna == 10)
            W.Okres = 24;
        else if (W.Laczna == 20)
            W.Okres = 12;
        else if (W.Laczna == 30 || W.Laczna == 40)
            W.Okres = 6;
    }
    return W;
}

// ---- next-measurement date -------------------------------------------------------------------

QDate TerminNastBad(int Miesiace, const QDate& DataPom) {
    if (!DataPom.isValid() || Miesiace < 0) return {};
    // The values 1 and 99 are special and have to be caught before the month arithmetic.
    if (Miesiace == 1) return DataPom.addDays(1);
    if (Miesiace == 99) return core::noFurtherMeasurementDate();
    return core::IncMonth(DataPom, Miesiace);
}

int ObliczOkresBadan(const QDate& DataPom, const QDate& Termin) {
    // This mirrors the 99 of TerminNastBad and comes first, so it holds without a measurement date
    // too.
    if (Termin == core::noFurtherMeasurementDate()) return 99;
    const QDate Od = DataPom.isValid() ? DataPom : core::dateBase();
    if (!Termin.isValid() || Termin <= Od) return 0;
    // One month short of the calendar difference, then up to the first month that reaches the
    // date: a date that is no whole number of months away ends the count as well.
    int n = std::max(0, (Termin.year() - Od.year()) * 12 + Termin.month() - Od.month() - 1);
    // From 2020-01-15 to 2020-04-20 the count starts at 2; two and three months fall short (03-15,
    // 04-15), four reach 05-15, so the result is 4. The next day gives 1, which matches the
    // one-month case of TerminNastBad.
    while (core::IncMonth(Od, n) < Termin)
        ++n;
    return n;
}

// ---- exposed employees per year ---------------------------------------------------------------

ZakresLatZatrudnienia DajZakresLatZatrudnienia(const QList<QPair<int, int>>& Sesje, int RokSesji,
                                               int RokOdniesienia) {
    // Sessions (5, 2018), (8, 2018) and (9, 2021) with RokSesji 2018 and RokOdniesienia 2024 give
    // source 8 and the years 2018 to 2020. The end year only moves down and the identifier only
    // up, so the order of the list does not matter.
    ZakresLatZatrudnienia Z;
    Z.OdRoku = RokSesji;
    Z.DoRoku = RokOdniesienia;
    for (const auto& [Id, Rok] : Sesje) {
        if (Rok == RokSesji && Id > Z.IdSesjiZrodla) Z.IdSesjiZrodla = Id;
        if (RokSesji < Rok && Rok < RokOdniesienia && Rok - 1 < Z.DoRoku) Z.DoRoku = Rok - 1;
    }
    return Z;
}

void NarazenieGrup::Dodaj(const QString& GrupaCzynnika, const std::array<float, 4>& Krotnosci,
                          const std::array<int, 4>& Oceny) {
    // The limits differ: a multiple of exactly 1 does not mark, a grade of exactly 30 does. Any
    // other group text leaves the marks alone.
    for (size_t i = 0; i < 4; ++i) {
        if (GrupaCzynnika == u"Chemiczne"_s || GrupaCzynnika == u"Pyły"_s) {
            if (Krotnosci[i] > 1) Szkodliwe[i] = true;
        } else if (GrupaCzynnika == u"Fizyczne"_s) {
            if (Oceny[i] >= 30) Szkodliwe[i] = true;
        } else if (GrupaCzynnika == u"Uciążliwe"_s) {
            if (Oceny[i] >= 30) Uciazliwe[i] = true;
        }
    }
}

// Pregnant women are added to the women's head count but take their exposure from their own index
// 2. With codes 1 and 3 and only Szkodliwe[2] set, the result is one man, one woman and one
// exposed person. Someone exposed to both sorts counts in Zagrozeni and in Uciazliwi.
LiczbyRoku PoliczRok(const QList<int>& KodyPlci, const NarazenieGrup& Narazenie) {
    LiczbyRoku L;
    for (int Kod : KodyPlci) {
        size_t Grupa = 0;
        switch (Kod) {
        case plMezczyzna:
            ++L.Mezczyzni;
            Grupa = 0;
            break;
        case plKobieta:
            ++L.Kobiety;
            Grupa = 1;
            break;
        case plKobietaWCiazy:
            ++L.Kobiety;
            Grupa = 2;
            break;
        case plMlodocianny:
        case plMlodocianaKobieta:
            ++L.Mlodociani;
            Grupa = 3;
            break;
        default:
            // Skips the exposure tests as well; otherwise an unknown code would be counted with
            // the marks of men, index 0.
            continue;
        }
        if (Narazenie.Szkodliwe[Grupa]) ++L.Zagrozeni;
        if (Narazenie.Uciazliwe[Grupa]) ++L.Uciazliwi;
    }
    return L;
}

// ---- previous measurement --------------------------------------------------------------------

double ZaokraglonaKrotnosc(double Krotnosc) {
    return core::StrToFloat(core::FloatToStrF(Krotnosc, core::TFloatFormat::ffFixed, 7, 2));
}

const TGenPomCzynnika* ZnajdzPoprzedniPomiar(const TGenPomCzynnika& C,
                                             const QList<const TGenPomCzynnika*>& Inne, bool BezDaty) {
    const TGenPomCzynnika* P = nullptr;
    // 0 is also the value of a missing date, so an undated measurement can be chosen only until a
    // dated one is found. The strict comparison below lets a later item of equal date replace the
    // earlier one.
    core::TDateTime Najpozniej = 0;
    const int Wersja = C.DajWersjeKarty();
    for (const TGenPomCzynnika* X : Inne) {
        if (!X || X->DajIdCzynn() != C.DajIdCzynn() || X->Mierzony != 1) continue;
        if (X->DataPom == 0 && !BezDaty) continue;
        if (X->DataPom < Najpozniej || X->DajWersjeKarty() != Wersja) continue;
        P = X;
        Najpozniej = X->DataPom;
    }
    return P;
}

namespace {

double krotnoscGrup(const TGenPomCzynnika& X, const GrupyPorownania& G) {
    return ZaokraglonaKrotnosc(X.DajMaxKrotnGrup(G.M, G.K, G.KC, G.Ml));
}

// The kinds that compare their own multiple, and the chemical agents and dusts (groups 10, 20).
bool krotnoscWlasna(const TGenPomCzynnika& C) {
    // Without a kind the factor group decides alone; without SpecCzynnik the group is 0, and the
    // group multiples are compared.
    if (C.DajCzynnik() && (factorKindFlags(C.DajCzynnik()->ClassName()) & kfKrotnoscWlasna)) return true;
    const int Grupa = C.SpecCzynnik ? C.SpecCzynnik->IdGrupy : 0;
    return Grupa == 10 || Grupa == 20;
}

} // namespace

bool SprawdzPoprzPomiar(const TGenPomCzynnika& C, const TGenPomCzynnika* P, const QDate& DataC,
                        const GrupyPorownania& Grupy, const QString& Prog, int Miesiace) {
    if (!P) return false;
    if (!DataC.isValid() || DataC < QDate(2011, 3, 3)) return SprawdzPoprzPomiar01(C, P, Grupy);
    // With P dated 2020-03-10 and 24 months, a DataC of 2022-03-10 passes and the day before
    // fails.
    if (core::IncMonth(core::toQDate(P->DataPom), Miesiace) > DataC) return false;
    // Decided from C and applied to P too, so that both sides compare the same sort of multiple.
    const bool Wlasna = krotnoscWlasna(C);
    const double VC = Wlasna ? ZaokraglonaKrotnosc(C.DajKrotn()) : krotnoscGrup(C, Grupy);
    const double VP = Wlasna ? ZaokraglonaKrotnosc(P->DajKrotn()) : krotnoscGrup(*P, Grupy);
    const double T = core::StrToFloat(Prog);
    return VC <= T && VP <= T;
}

bool SprawdzPoprzPomiar01(const TGenPomCzynnika& C, const TGenPomCzynnika* P, const GrupyPorownania& Grupy) {
    if (!P) return false;
    // Rounding comes before the test: 0.104 becomes 0.10 and passes, 0.106 becomes 0.11 and fails.
    return krotnoscGrup(C, Grupy) <= 0.1 && krotnoscGrup(*P, Grupy) <= 0.1;
}

// ---- measurement dates ---------------------------------------------------------------------

bool DataOswietleniaNiezgodna(const QDate& DataSesji, const QDate& DataPom) {
    const QDate Granica(2004, 11, 9);
    // A missing date on either side is no conflict.
    return DataSesji.isValid() && DataSesji >= Granica && DataPom.isValid() && DataPom < Granica;
}

bool DataPylowZmieniaParametry(const QDate& Nowa, const QDate& Stara) {
    const QDate Granica(2014, 9, 24);
    // A missing date counts as before the limit, so entering 2014-09-24 for the first time, or
    // clearing it, reports a change.
    auto po = [&](const QDate& d) { return d.isValid() && d >= Granica; };
    return po(Nowa) != po(Stara);
}

bool PozUfnoscEdytowalna(int IdCzynn, int WersjaKarty, bool RyzykoCNP) {
    return RyzykoCNP && FamilyRegistry::exists() &&
           FamilyRegistry::current().confidenceStatement(IdCzynn, WersjaKarty) != nullptr;
}

int DlugoscPozUfnosc(int IdCzynn) {
    return FamilyRegistry::exists() ? FamilyRegistry::current().confidenceStatementLength(IdCzynn) : 250;
}

CzasEkspozycji SprawdzCzasEksp(const QString& Tekst) {
    const std::optional<double> v = core::TryStrToFloat(Tekst);
    // The range is checked before the cast because converting a double beyond the float range is
    // undefined. A huge negative number therefore gets the format message, not the one about
    // negative time.
    if (!v || !std::isfinite(*v) || std::abs(*v) > double(std::numeric_limits<float>::max()))
        return {std::nullopt, QStringLiteral("Niepoprawny format danych: pole - czas ekspozycji.")};
    if (*v < 0) return {std::nullopt, QStringLiteral("Czas ekspozycji nie może być ujemny.")};
    return {float(*v), {}};
}

bool NiejednoznaczneWersjeKart(const QList<const TGenPomCzynnika*>& Pomiary, int V) {
    // Version 0 and unmeasured items are ignored: with V = 2, versions 2 and 0 are fine, but a
    // measured 3 is ambiguous. The list must hold no null pointers, as items are not tested.
    for (const TGenPomCzynnika* X : Pomiary) {
        const int W = X->DajWersjeKarty();
        if (W != V && W != 0 && X->Mierzony == 1) return true;
    }
    return false;
}

} // namespace kelm::framework
