/*
 * Computes the proposed figures of the report from plain workstation data and moves them between
 * FiguryZ10 and the WZ10 table. A catalogue of column names drives the stored side: it supplies
 * the SELECT list, the parameter names and the place of a figure in the struct. On the counting
 * side LiczStanowiskoZ10 runs once per workstation and adds to a shared FiguryZ10, after which
 * SumujZ10 derives the totals. Section 5 and the employment on 31 December come from SQL over
 * TMPIDSTAN, which has to be filled beforehand.
 */
#include "reports/z10_proposal.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace kelm::reports {

// ---- the figure columns -------------------------------------------------------------------

namespace {

struct OpisPolZ10 {
    QStringList Nazwy;
    QHash<QString, std::pair<int, std::pair<int, int>>> Miejsca; // name (upper) -> (kind, (a, b))
};

// Kinds of columns.
enum { kPoleZ10D1, kPoleZ10D2, kPoleZ10Zatr, kPoleZ10D3, kPoleZ10D4, kPoleZ10D5L, kPoleZ10D5K, kPoleZ10CzasP, kPoleZ10CzasW, kPoleZ10Akt };

// Built on first use and shared afterwards. An entry's a and b serve directly as array indexes, so
// they must stay within the bounds of the FiguryZ10 arrays, where rows and columns count from 1.
const OpisPolZ10& polaZ10() {
    static const OpisPolZ10 p = [] {
        OpisPolZ10 p;
        auto dodaj = [&](const QString& n, int rodzaj, int a = 0, int b = 0) {
            p.Nazwy << n;
            p.Miejsca.insert(n.toUpper(), {rodzaj, {a, b}});
        };
        // The row is padded to two digits in section 1 alone: row 4, column 2 is Dzial1_04_2,
        // while section 2 has names like Dzial2_3_1.
        for (int r = 1; r <= 22; ++r)
            for (int k = 1; k <= 5; ++k)
                dodaj(u"Dzial1_%1_%2"_s.arg(r, 2, 10, QChar(u'0')).arg(k), kPoleZ10D1, r, k);
        for (int r = 1; r <= 3; ++r)
            for (int k = 1; k <= 4; ++k) dodaj(u"Dzial2_%1_%2"_s.arg(r).arg(k), kPoleZ10D2, r, k);
        dodaj(u"Zatr31XII"_s, kPoleZ10Zatr);
        for (int r = 1; r <= 5; ++r)
            for (int k = 1; k <= 2; ++k) dodaj(u"Dzial3_%1_%2"_s.arg(r).arg(k), kPoleZ10D3, r, k);
        for (int r = 1; r <= 7; ++r)
            for (int k = 1; k <= 2; ++k) dodaj(u"Dzial4_%1_%2"_s.arg(r).arg(k), kPoleZ10D4, r, k);
        // Row 1 has a cost but no count, so the counts start at row 2 and there is no column
        // Dzial5_1_1.
        for (int r = 2; r <= 7; ++r) dodaj(u"Dzial5_%1_1"_s.arg(r), kPoleZ10D5L, r);
        for (int r = 1; r <= 7; ++r) dodaj(u"Dzial5_%1_2"_s.arg(r), kPoleZ10D5K, r);
        dodaj(u"CZASPRZYGOT"_s, kPoleZ10CzasP);
        dodaj(u"CZASWYPELN"_s, kPoleZ10CzasW);
        dodaj(u"AKTPRAW"_s, kPoleZ10Akt);
        return p;
    }();
    return p;
}

// The integer of a column; nullptr for an amount or an unknown name.
int* liczbaPolaZ10(FiguryZ10& F, const QString& Pole) {
    const auto it = polaZ10().Miejsca.constFind(Pole.toUpper());
    if (it == polaZ10().Miejsca.cend()) return nullptr;
    const auto [a, b] = it->second;
    switch (it->first) {
    case kPoleZ10D1: return &F.Dzial1[size_t(a)][size_t(b)];
    case kPoleZ10D2: return &F.Dzial2[size_t(a)][size_t(b)];
    case kPoleZ10Zatr: return &F.Zatr31XII;
    case kPoleZ10D3: return &F.Dzial3[size_t(a)][size_t(b)];
    case kPoleZ10D4: return &F.Dzial4[size_t(a)][size_t(b)];
    case kPoleZ10D5L: return &F.Dzial5Liczba[size_t(a)];
    case kPoleZ10CzasP: return &F.CzasPrzygot;
    case kPoleZ10CzasW: return &F.CzasWypeln;
    case kPoleZ10Akt: return &F.AktPraw;
    // A section 5 cost ends here too: it is a double, which kwotaPolaZ10 serves.
    default: return nullptr;
    }
}

double* kwotaPolaZ10(FiguryZ10& F, const QString& Pole) {
    const auto it = polaZ10().Miejsca.constFind(Pole.toUpper());
    if (it == polaZ10().Miejsca.cend() || it->first != kPoleZ10D5K) return nullptr;
    return &F.Dzial5Koszt[size_t(it->second.first)];
}

} // namespace

const QStringList& PolaFigurZ10() {
    return polaZ10().Nazwy;
}

double WartoscPolaZ10(const FiguryZ10& F, const QString& Pole) {
    auto& f = const_cast<FiguryZ10&>(F);
    if (const double* k = kwotaPolaZ10(f, Pole)) return *k;
    if (const int* l = liczbaPolaZ10(f, Pole)) return *l;
    return 0;
}

// An unknown name changes nothing. A count is truncated towards zero, so 3.9 is kept as 3, while
// an amount keeps its fraction.
void UstawPoleZ10(FiguryZ10& F, const QString& Pole, double Wartosc) {
    if (double* k = kwotaPolaZ10(F, Pole))
        *k = Wartosc;
    else if (int* l = liczbaPolaZ10(F, Pole))
        *l = int(Wartosc);
}

bool PoleKwotyZ10(const QString& Pole) {
    const auto it = polaZ10().Miejsca.constFind(Pole.toUpper());
    return it != polaZ10().Miejsca.cend() && it->first == kPoleZ10D5K;
}

// ---- rows and groups ----------------------------------------------------------------------

QList<int> WierszeCzynnikaZ10(int Id, int Flagi, bool Kolumna5) {
    auto w = [&](int a, int b) { return Id >= a && Id <= b; };
    // Row 2 takes the chemical whatever its flags, and the flags add the "of which" rows: Flagi
    // 0x4001 gives rows 2, 3 and 22, Flagi 0 gives row 2 alone.
    if (w(100, 1999) || w(8000, 9999)) {
        QList<int> l{2};
        if (Flagi & 0x3) l << 3;
        if (Flagi & 0xC000) l << 22;
        return l;
    }
    // Dusts have no common row: Flagi 9 gives rows 4 and 5, and row 6 is chosen only when bits 0,
    // 1 and 3 are clear, for example Flagi 4.
    if (w(25010, 25440)) {
        QList<int> l;
        if (Flagi & 8) l << 4;
        if (Flagi & 3) l << 5;
        if (!(Flagi & 0xB)) l << 6;
        return l;
    }
    if (w(30001, 30003)) return {7};
    if (Id == 10100 || Id == 10200) return {8};
    if (Id == 50001) return {9};
    if (Id == 50002) return {10};
    if (Id == 50010) return {12};
    if (Id == 50006) return {13};
    if (Id == 50005) return {14};
    if (Id == 50004) return {15};
    if (w(40001, 40007)) return {16};
    // Factor 3500 counts in row 17 for columns 1 to 4, but for column 5 the limit drops to 3012
    // and it falls through to the empty list.
    if (w(3000, Kolumna5 ? 3012 : 3998) || Id == 50008) return {17};
    if (Id == 50003) return {19};
    if (Id == 10300 || Id == 10400 || Id == 10500 || Id == 10600 || Id == 10700) return {11};
    if (w(20001, 20004) || w(30004, 30007)) return {21};
    if (w(2000, 2200)) return {20};
    return {};
}

int GrupaWierszaZ10(int Wiersz) {
    switch (Wiersz) {
    case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
    case 12: case 13: case 14: case 15: case 16: case 17:
        return 1;
    case 19: case 11: case 21:
        return 2;
    case 20:
        return 3;
    default:
        return 0;
    }
}

// ---- sessions -----------------------------------------------------------------------------

SesjeZ10 WybierzSesjeZ10(const QList<QDate>& Daty, int Rok) {
    SesjeZ10 S;
    int Wczesniejsza = -1; // the latest before 1 January of the year before
    // The first match from the newest down is the latest session, which the tests for < 0 keep.
    // For Rok 2023 and the dates 2023-10-05, 2023-03-01, 2021-06-01 the result is C = 0, J = 1, D
    // = 0 and, by the fallback below, P = 2.
    for (int i = 0; i < Daty.size(); ++i) {
        const QDate& d = Daty[i];
        if (d.year() == Rok && S.C < 0) S.C = i;
        if (d.year() == Rok - 1 && S.P < 0) S.P = i;
        if (d < QDate(Rok - 1, 1, 1) && Wczesniejsza < 0) Wczesniejsza = i;
        // The list runs from the newest: the last match is the oldest.
        if (d >= QDate(Rok, 1, 1) && d <= QDate(Rok, 7, 31)) S.J = i;
        if (d > QDate(Rok, 7, 31) && d <= QDate(Rok, 12, 15)) S.D = i;
    }
    if (S.C >= 0 && S.P < 0) S.P = Wczesniejsza;
    if (S.D < 0) S.D = S.J;
    return S;
}

// ---- counting one workstation -------------------------------------------------------------

namespace {

// Counts one workstation into F. Wiersze marks the rows already counted, whatever the column, so a
// pass has to clear it before it turns to another column. Both constructor arguments are held by
// reference and must outlive the object.
class LicznikZ10 {
public:
    LicznikZ10(FiguryZ10& F, const DaneStanowiskaZ10& S) : F(F), S(S) {}

    void licz() {
        const int E = S.Zatrudnieni;
        if (S.C && S.P) {
            const QList<PomiarZ10>& P = S.P->Pomiary;
            const QList<PomiarZ10>& C = S.C->Pomiary;
            // Column 2, eliminated: a factor above 1 in P that C measures at 1 or less, or not at
            // all. The marks are cleared for each such measurement of P, so two chemicals
            // eliminated at a workstation of 10 persons add 20 to row 2.
            for (const PomiarZ10& p : P) {
                if (!p.Przekracza()) continue;
                zerujWiersze();
                bool JestWC = false;
                for (const PomiarZ10& q : C)
                    if (q.IdCzynn == p.IdCzynn) {
                        JestWC = true;
                        if (!q.Przekracza()) dodajDoWiersza(q, E, 2);
                    }
                if (!JestWC) dodajDoWiersza(p, E, 2);
            }
            for (const PomiarZ10& p : P) {
                if (!p.Przekracza()) continue;
                zerujWiersze();
                for (const PomiarZ10& q : C)
                    if (q.IdCzynn == p.IdCzynn && q.Przekracza() && q.Krotnosc < p.Krotnosc) dodajDoWiersza(q, E, 3);
            }
            for (const PomiarZ10& p : P) {
                zerujWiersze();
                for (const PomiarZ10& q : C) {
                    if (q.IdCzynn != p.IdCzynn || !q.Przekracza()) continue;
                    if (p.Przekracza()) {
                        // The factor was exceeded before as well, so only added persons are newly
                        // endangered: 12 now against 10 the year before gives 2, and no growth
                        // gives nothing.
                        const int G = E - S.ZatrudnieniPoprz;
                        if (G > 0) dodajDoWiersza(q, G, 4);
                    } else {
                        dodajDoWiersza(q, E, 4);
                    }
                }
            }
            // Factors that P did not measure are missed by the loop over P above, so they need a
            // pass of their own.
            for (const PomiarZ10& q : C) {
                if (!q.Przekracza() || jestCzynnik(P, q.IdCzynn)) continue;
                zerujWiersze();
                dodajDoWiersza(q, E, 4);
            }
        }
        // Column 5 and section 2 take the state from C, or from P when the year has no session.
        // The marks are cleared once, not per measurement, so persons enter a row once however
        // many of its factors are exceeded.
        if (const SesjaZ10* Stan = S.C ? &*S.C : S.P ? &*S.P : nullptr) {
            zerujZnaczniki();
            for (const PomiarZ10& m : Stan->Pomiary)
                if (m.Przekracza()) dodajDoStanu(m, E, S.Kobiety);
        }
        if (S.C && !S.P) {
            // The state count has just marked these rows for column 5; without clearing,
            // dodajDoWiersza would skip them and column 4 would come out short.
            zerujZnaczniki();
            for (const PomiarZ10& q : S.C->Pomiary)
                if (q.Przekracza()) dodajDoWiersza(q, E, 4);
        }
        dzial3(E);
        for (const auto& [Sesja, Kolumna] : {std::pair{&S.J, 1}, std::pair{&S.D, 2}}) {
            if (!*Sesja) continue;
            for (int r = 0; r < 7; ++r) {
                const int Ilosc = (*Sesja)->Profilaktyka.Ilosci[size_t(r)];
                if (Ilosc > 0) F.Dzial4[size_t(r + 1)][size_t(Kolumna)] += Ilosc;
            }
        }
    }

private:
    static bool jestCzynnik(const QList<PomiarZ10>& L, int IdCzynn) {
        for (const PomiarZ10& m : L)
            if (m.IdCzynn == IdCzynn) return true;
        return false;
    }
    void zerujWiersze() { Wiersze.fill(false); }
    void zerujZnaczniki() {
        zerujWiersze();
        Wpis1 = Wpis2 = Wycof2 = Wpis3 = Wycof3 = false;
    }
    // Counts the measurement's rows not yet counted; returns those counted now.
    QList<int> dodajDoWiersza(const PomiarZ10& m, int n, int k) {
        QList<int> Nowe;
        for (int r : WierszeCzynnikaZ10(m.IdCzynn, m.Flagi, k == 5)) {
            if (Wiersze[size_t(r)]) continue;
            F.Dzial1[size_t(r)][size_t(k)] += n;
            Wiersze[size_t(r)] = true;
            Nowe << r;
        }
        return Nowe;
    }
    void dodajDoStanu(const PomiarZ10& m, int E, int K) {
        // Rows without a group of their own (the carcinogenic and mutagenic chemicals) enter
        // nothing: a chemical enters by its row 02.
        for (int r : dodajDoWiersza(m, E, 5))
            if (const int g = GrupaWierszaZ10(r)) {
                dodajDoDzialu2(E, K, g);
                // One measurement enters section 2 once. Dust with Flagi 9 can give rows 4 and 5,
                // both of group 1, and a second entry would take its persons out of the one-factor
                // columns.
                break;
            }
    }
    // The one-factor columns are reduced only while Stan2 is 1: at 2 jedenCzynnik has already
    // taken the persons out, and they would be subtracted twice.
    void wycofaj2(int E, int K) {
        F.Dzial2[2][1] -= E;
        F.Dzial2[2][2] -= K;
        if (Stan2 == 1) {
            F.Dzial2[2][3] -= E;
            F.Dzial2[2][4] -= K;
        }
        Wycof2 = true;
    }
    // The one-factor columns of group 1 or 2: added by its first entry, taken out by a second.
    void jedenCzynnik(int g, int& Stan, int E, int K) {
        if (Stan == 0) {
            F.Dzial2[size_t(g)][3] += E;
            F.Dzial2[size_t(g)][4] += K;
            Stan = 1;
        } else if (Stan == 1) {
            F.Dzial2[size_t(g)][3] -= E;
            F.Dzial2[size_t(g)][4] -= K;
            Stan = 2;
        }
    }
    // Persons stay in one group, with 1 before 3 and 3 before 2, whatever the order of
    // measurements. With 10 persons, a row 11 factor first adds 10 to group 2; a row 7 factor
    // after it adds 10 to group 1 and takes the 10 back from group 2.
    void dodajDoDzialu2(int E, int K, int g) {
        if (g == 1) {
            if (!Wpis1) {
                F.Dzial2[1][1] += E;
                F.Dzial2[1][2] += K;
                Wpis1 = true;
                if (Wpis2 && !Wycof2) wycofaj2(E, K);
                if (Wpis3 && !Wycof3) {
                    F.Dzial2[3][1] -= E;
                    F.Dzial2[3][3] -= E;
                    F.Dzial2[3][2] -= K;
                    F.Dzial2[3][4] -= K;
                    Wycof3 = true;
                }
            }
            jedenCzynnik(1, Stan1, E, K);
        } else if (g == 2) {
            if (Wpis1 || Wpis3) {
                Wycof2 = true;
                return;
            }
            if (!Wpis2) {
                F.Dzial2[2][1] += E;
                F.Dzial2[2][2] += K;
                Wpis2 = true;
            }
            jedenCzynnik(2, Stan2, E, K);
        } else if (g == 3) {
            if (Wpis1) {
                Wycof3 = true;
                return;
            }
            // Group 3 has the single row 20, which the state count hands over once, so its total
            // and one-factor columns are filled together and withdrawn together.
            if (!Wpis3) {
                F.Dzial2[3][1] += E;
                F.Dzial2[3][2] += K;
                F.Dzial2[3][3] += E;
                F.Dzial2[3][4] += K;
                Wpis3 = true;
                if (Wpis2 && !Wycof2) wycofaj2(E, K);
            }
        }
    }
    void dodajDoDzialu3(int Wiersz, int E) {
        F.Dzial3[size_t(Wiersz)][1] += 1;
        F.Dzial3[size_t(Wiersz)][2] += E;
    }
    void dzial3(int E) {
        const SesjaZ10* Stan = S.C ? &*S.C : S.P ? &*S.P : nullptr;
        if (!Stan) return;
        const int Rok = S.Rok;
        for (const PomiarZ10& m : Stan->Pomiary)
            if (m.OcenaKomp != -1 && m.DataPom.isValid() && m.DataPom.year() == Rok) {
                dodajDoDzialu3(1, E);
                break;
            }
        if (!S.C || !S.P) return;
        // The factors measured in both whose combined grade fell, with P's measurement.
        QList<const PomiarZ10*> Nizsze;
        for (const PomiarZ10& p : S.P->Pomiary)
            for (const PomiarZ10& q : S.C->Pomiary)
                if (q.IdCzynn == p.IdCzynn && q.OcenaKomp < p.OcenaKomp) Nizsze << &p;
        // A shorter list of measurements is enough for row 2, while rows 3 to 5 need at least one
        // factor in Nizsze.
        if (S.C->Pomiary.size() < S.P->Pomiary.size() || !Nizsze.isEmpty()) dodajDoDzialu3(2, E);
        if (Nizsze.isEmpty()) return;
        const ProfilaktykaZ10& Prof = S.P->Profilaktyka;
        for (const PomiarZ10* p : Nizsze)
            if (Prof.CzynnikiZZaleceniem.contains(p->IdCzynn)) {
                dodajDoDzialu3(3, E);
                break;
            }
        for (int i : Prof.Ilosci)
            if (i > 0) {
                dodajDoDzialu3(4, E);
                break;
            }
        for (const PomiarZ10* p : Nizsze)
            if (p->OchrOsob) {
                dodajDoDzialu3(5, E);
                break;
            }
    }

    FiguryZ10& F;
    const DaneStanowiskaZ10& S;
    std::array<bool, 23> Wiersze{};
    bool Wpis1 = false, Wpis2 = false, Wycof2 = false, Wpis3 = false, Wycof3 = false;
    int Stan1 = 0, Stan2 = 0;
};

} // namespace

void LiczStanowiskoZ10(FiguryZ10& F, const DaneStanowiskaZ10& S) {
    // A new counter for each workstation: zerujZnaczniki leaves Stan1 and Stan2 alone, so they get
    // their 0 only from construction.
    LicznikZ10(F, S).licz();
}

// Call it after the last workstation. It overwrites the sums, so a repeated call changes nothing.
// Column 1 comes first because the row totals below add up column 1 too.
void SumujZ10(FiguryZ10& F) {
    auto& D = F.Dzial1;
    for (int r : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22})
        D[size_t(r)][1] = D[size_t(r)][2] + D[size_t(r)][3];
    for (int k = 1; k <= 5; ++k) {
        int Suma = 0;
        // Rows 3 and 22 are left out as parts of row 2; adding them would count the same persons
        // twice.
        for (int r : {2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17}) Suma += D[size_t(r)][size_t(k)];
        D[1][size_t(k)] = Suma;
        D[18][size_t(k)] = D[19][size_t(k)] + D[11][size_t(k)] + D[21][size_t(k)];
    }
}

// ---- section 5 and the employed on 31 December --------------------------------------------

void Dzial5Z10(db::Transaction& Tr, FiguryZ10& F, int Rok) {
    struct Suma {
        int Wiersz;
        const char16_t* Liczba;
        const char16_t* Koszt;
    };
    // Entry i fills result columns 2i and 2i + 1, and the reading loop below runs over exactly six
    // entries, so a new entry needs that bound changed too.
    static const Suma Sumy[] = {
        {2, u"WLiczOdszWyp + CLiczOdszWyp", u"WKoszOdszWyp + CKoszOdszWyp"},
        {3, u"WLiczOdszWyp", u"WKoszOdszWyp"},
        {4, u"WLiczSwiadWyr + CLiczSwiadWyr", u"WKoszSwiadWyr + CKoszSwiadWyr"},
        {5, u"WLiczDodWyr + CLiczDodWyr", u"WKoszDodWyr + CKoszDodWyr"},
        {6, u"WLiczZasWyr + CLiczZasWyr", u"WKoszZasWyr + CKoszZasWyr"},
        {7, u"WLiczPozSwiad + CLiczPozSwiad", u"WKoszPozSwiad + CKoszPozSwiad"},
    };
    QStringList Wyrazenia;
    for (const Suma& s : Sumy)
        Wyrazenia << u"SUM("_s + QString::fromUtf16(s.Liczba) + u")"_s
                  << u"SUM("_s + QString::fromUtf16(s.Koszt) + u")"_s;
    db::Query q(Tr, u"SELECT "_s + Wyrazenia.join(u", "_s) +
                        u" FROM OZ10 WHERE Rok = :Rok AND IDStan IN (SELECT IdPom FROM TMPIDSTAN)"_s);
    q.bind(u"Rok"_s, Rok).exec();
    if (!q.next()) return;
    for (int i = 0; i < 6; ++i) {
        const int w = Sumy[i].Wiersz;
        // SUM over no rows is NULL, and the field then keeps what it had. Costs are divided by
        // 1000, so 12500 becomes 12.5.
        if (!q.value(2 * i).isNull()) F.Dzial5Liczba[size_t(w)] = q.value(2 * i).toInt();
        if (!q.value(2 * i + 1).isNull()) F.Dzial5Koszt[size_t(w)] = q.value(2 * i + 1).toDouble() / 1000.0;
    }
    // Row 7 (other benefits) is not part of the total.
    F.Dzial5Koszt[1] = F.Dzial5Koszt[2] + F.Dzial5Koszt[4] + F.Dzial5Koszt[5] + F.Dzial5Koszt[6];
}

// DISTINCT counts a person once even with several matching records. For 2023 an employment must
// begin by 2023-12-31 and have no end or end on 2024-01-01 or later, so one ending on 31 December
// is out.
int Zatrudnieni31XIIZ10(db::Transaction& Tr, int Rok) {
    db::Query q(Tr, u"SELECT DISTINCT IDOsoby FROM ODanOs, OPracow, OStrukt "
                    u"WHERE ODanOs.IDOsoby = OPracow.IDPrac AND OStrukt.Id = OPracow.IdStan "
                    u"AND (DataZatr <= :DataZatr) AND (DataZak IS NULL OR DataZak >= :DataZak) "
                    u"AND OStrukt.Id IN (SELECT IdPom FROM TMPIDSTAN) "
                    u"AND ((OStrukt.Usuniety = 0) OR ((OStrukt.Usuniety = 1) AND (OStrukt.DataUsun > :DataOdn)))"_s);
    q.bind({{u"DataZatr"_s, QDate(Rok, 12, 31)}, {u"DataZak"_s, QDate(Rok + 1, 1, 1)},
            {u"DataOdn"_s, QDate(Rok, 12, 31)}});
    q.exec();
    int n = 0;
    while (q.next()) ++n;
    return n;
}

// ---- the stored row -----------------------------------------------------------------------

std::optional<WierszWZ10> CzytajWZ10(db::Transaction& Tr, int IdStrukt, int Rok) {
    db::Query q(Tr, u"SELECT "_s + PolaFigurZ10().join(u", "_s) +
                        u", EMAIL FROM WZ10 WHERE IDStrukt = :IdStrukt AND Rok = :Rok"_s);
    q.bind(u"IdStrukt"_s, IdStrukt).bind(u"Rok"_s, Rok).exec();
    if (!q.next()) return std::nullopt;
    WierszWZ10 W;
    W.IdStrukt = IdStrukt;
    W.Rok = Rok;
    const QStringList& OpisPolZ10 = PolaFigurZ10();
    // Field i is the i-th selected column, as both come from the same catalogue. A NULL reads as
    // 0, and EMAIL follows the 163 figures at index 163.
    for (int i = 0; i < OpisPolZ10.size(); ++i) UstawPoleZ10(W.Figury, OpisPolZ10[i], q.value(i).toDouble());
    W.Email = q.value(int(OpisPolZ10.size())).toString();
    return W;
}

// MATCHING updates the row of this element and year where it exists and inserts one otherwise. The
// whole set of figures is written, so W must be complete, not just hold the changed fields.
void ZapiszWZ10(db::Transaction& Tr, const WierszWZ10& W) {
    const QStringList& OpisPolZ10 = PolaFigurZ10();
    db::Query q(Tr, u"UPDATE OR INSERT INTO WZ10 (ID, IDStrukt, Rok, "_s + OpisPolZ10.join(u", "_s) +
                        u", EMAIL) VALUES (0, :IdStrukt, :Rok, :"_s + OpisPolZ10.join(u", :"_s) +
                        u", :EMAIL) MATCHING (IDStrukt, Rok)"_s);
    q.bind(u"IdStrukt"_s, W.IdStrukt).bind(u"Rok"_s, W.Rok).bind(u"EMAIL"_s, W.Email);
    for (const QString& p : OpisPolZ10) {
        const double v = WartoscPolaZ10(W.Figury, p);
        // An amount goes as text with five decimals, 12.5 as 12.50000, and a count as an integer.
        q.bind(p, PoleKwotyZ10(p) ? QVariant(QString::number(v, 'f', 5)) : QVariant(int(v)));
    }
    q.exec();
}

} // namespace kelm::reports
