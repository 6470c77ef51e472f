// The illuminance and uniformity cards: readings per measuring plane (and, in version 2, per
// field of a room/task row), the worst plane, the worst room row.

#include "factors/vibration_lighting/rules/lighting_cards.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

std::array<QString, kLiczbaPlaszczyzn> EtykietyPlaszczyzn(const WartosciPlaszczyzn& Wartosci) {
    std::array<QString, kLiczbaPlaszczyzn> etykiety;
    for (int i = 0; i < kLiczbaPlaszczyzn; ++i)
        if (Wartosci[i]) etykiety[i] = core::FormatujLiczbe(*Wartosci[i]);
    return etykiety;
}

NajgorszaPlaszczyzna WybierzNajgorszaPlaszczyzne(const WartosciPlaszczyzn& Wartosci) {
    // The first plane with readings is taken whatever its value, so that a card whose planes all
    // reach the best possible value (a uniformity of 1) still names its plane.
    NajgorszaPlaszczyzna w;
    for (int i = 0; i < kLiczbaPlaszczyzn; ++i) {
        if (!Wartosci[i]) continue;
        const double v = *Wartosci[i];
        if (w.Nr == 0 || v < w.Wartosc || v == 0) w = {i + 1, v};
    }
    return w;
}

QString OstrzezenieUjemnychOdczytow() {
    return u"UWAGA: Przed wykonaniem obliczeń skorygowano ujemne "_s + u"wartości danych szczegółowych.  "_s;
}

namespace {

// The readings of one plane in one field.
struct Pole {
    double Suma = 0;
    int Liczba = 0;
    double Min = 0;
    QString Nazwa; // the last non-empty plane name read
};
using PolaPlaszczyzn = std::array<Pole, kLiczbaPlaszczyzn>;

bool PlaszczyznaPoprawna(int Nr) {
    return Nr >= 1 && Nr <= kLiczbaPlaszczyzn;
}

void Dodaj(Pole& p, const OdczytOsw& o) {
    p.Min = p.Liczba == 0 ? o.OswNatz : std::min(p.Min, o.OswNatz);
    p.Suma += o.OswNatz;
    ++p.Liczba;
    if (!o.NazwaPlaszcz.isEmpty()) p.Nazwa = o.NazwaPlaszcz;
}

int LiczbaOdczytow(const PolaPlaszczyzn& Pola) {
    int n = 0;
    for (const Pole& p : Pola)
        n += p.Liczba;
    return n;
}

// Mean per plane, or uniformity per plane (smallest over mean, 0 for a mean of 0).
WartosciPlaszczyzn Wartosci(const PolaPlaszczyzn& Pola, bool Rownomiernosc) {
    WartosciPlaszczyzn w{};
    for (int i = 0; i < kLiczbaPlaszczyzn; ++i) {
        const Pole& p = Pola[i];
        if (p.Liczba == 0) continue;
        const double srednia = p.Suma / p.Liczba;
        w[i] = !Rownomiernosc ? srednia : srednia == 0 ? 0.0 : p.Min / srednia;
    }
    return w;
}

OstatniOdczyt Zapamietaj(const OdczytOsw& o) {
    return {o.NrPlaszcz, o.NazwaPlaszcz, o.MiejscePom};
}

KartaPlaszczyznV1 ObliczV1(const QList<OdczytOsw>& Odczyty, bool Rownomiernosc) {
    KartaPlaszczyznV1 k;
    PolaPlaszczyzn pola;
    for (int i = 0; i < Odczyty.size(); ++i) {
        const OdczytOsw& o = Odczyty.at(i);
        k.Ostatni = Zapamietaj(o);
        if (o.OswNatz < 0) {
            k.Ujemne.append(i);
            continue;
        }
        if (PlaszczyznaPoprawna(o.NrPlaszcz)) Dodaj(pola[o.NrPlaszcz - 1], o);
    }
    const QString prefiks = k.Ujemne.isEmpty() ? QString() : OstrzezenieUjemnychOdczytow();
    const QString czego = Rownomiernosc ? u"równomierności"_s : u"natężenia"_s;
    if (LiczbaOdczytow(pola) == 0) {
        k.Komunikat = prefiks + u"Próba wykonania obliczenia wartości średniej "_s +
                      (Rownomiernosc ? czego : u"natężęnia"_s) + u". "_s +
                      u"Stwierdzono brak szczegółowych danych pomiarowych.  "_s;
        return k;
    }
    k.Plaszczyzny = Wartosci(pola, Rownomiernosc);
    const NajgorszaPlaszczyzna n = WybierzNajgorszaPlaszczyzne(k.Plaszczyzny);
    k.Wynik = n.Wartosc;
    k.NrPlaszcz = n.Nr;
    k.NazwaPlaszcz = pola[n.Nr - 1].Nazwa;
    k.Czerwona = n.Nr;
    k.Komunikat = prefiks + u"Wyznaczono wartość średnią "_s + czego + u". Dane szczegółowe prawidłowe.  "_s;
    return k;
}

// One room row of a version-2 card: its planes per field and the worst plane of each.
struct WierszPomieszczenia {
    PolaPlaszczyzn Zadanie, Otoczenie;
    WartosciPlaszczyzn WZadanie{}, WOtoczenie{};
    NajgorszaPlaszczyzna NZ, NO;
    int LiczbaOdczytow = 0;
    bool BrakZadania = false;
};

template <typename Karta>
WierszPomieszczenia CzytajPomieszczenie(const PomieszczenieOsw& P, int Indeks, bool Rownomiernosc, Karta& k) {
    WierszPomieszczenia w;
    for (int j = 0; j < P.Odczyty.size(); ++j) {
        const OdczytOsw& o = P.Odczyty.at(j);
        k.Ostatni = Zapamietaj(o);
        if (o.OswNatz < 0) {
            k.Ujemne.append({Indeks, j});
            continue;
        }
        if (!PlaszczyznaPoprawna(o.NrPlaszcz)) continue;
        PolaPlaszczyzn& pola = o.MiejscePom == MiejsceZadania() ? w.Zadanie : w.Otoczenie;
        Dodaj(pola[o.NrPlaszcz - 1], o);
    }
    w.WZadanie = Wartosci(w.Zadanie, Rownomiernosc);
    w.WOtoczenie = Wartosci(w.Otoczenie, Rownomiernosc);
    w.NZ = WybierzNajgorszaPlaszczyzne(w.WZadanie);
    w.NO = WybierzNajgorszaPlaszczyzne(w.WOtoczenie);
    w.LiczbaOdczytow = LiczbaOdczytow(w.Zadanie) + LiczbaOdczytow(w.Otoczenie);
    w.BrakZadania = w.NZ.Nr == 0;
    return w;
}

// The worst plane of a row and its name: the plane of the field chosen, or of the other field
// when the chosen one has no readings.
std::pair<int, QString> PlaszczyznaWyniku(const WierszPomieszczenia& w, bool Otoczenie) {
    const NajgorszaPlaszczyzna& n = Otoczenie ? w.NO : w.NZ;
    const bool wybrana = n.Nr != 0;
    const bool otoczenie = wybrana ? Otoczenie : !Otoczenie;
    const int nr = wybrana ? n.Nr : (Otoczenie ? w.NZ.Nr : w.NO.Nr);
    if (nr == 0) return {0, {}};
    return {nr, (otoczenie ? w.Otoczenie : w.Zadanie)[nr - 1].Nazwa};
}

double Na(const WartosciPlaszczyzn& w, int Nr) {
    return Nr == 0 ? 0 : w[Nr - 1].value_or(0);
}

// The status of a version-2 card from its room rows.
template <typename Karta>
void Status(Karta& k, int OdczytowOstatniego, bool BrakZadania, const QString& Proba,
            const QString& Wyznaczono) {
    const QString prefiks = k.Ujemne.isEmpty() ? QString() : OstrzezenieUjemnychOdczytow();
    if (OdczytowOstatniego == 0)
        k.Komunikat = prefiks + Proba + u"Stwierdzono brak szczegółowych danych pomiarowych.  "_s;
    else if (BrakZadania)
        k.Komunikat = prefiks + u"Stwierdzono brak pomiarów dla pola zadania "_s;
    else
        k.Komunikat = prefiks + Wyznaczono + u" Dane szczegółowe prawidłowe.  "_s;
}

// The value a field without readings keeps: a mean of 100000 lx, a uniformity of 10.
constexpr double kStartNatezenia = 100000.0;
constexpr double kStartRownomiernosci = 10.0;

// The walk over the room rows of a version-2 card. Ocen gives a row's worst case (whether the
// surroundings are the worst, and the value compared between rows); a row strictly below the
// best so far (start Najlepszy) becomes the card's, and Wynik makes the card row's values from
// it when it has a plane.
template <typename WynikT, typename OcenT, typename WynikF>
KartaPomieszczenV2<WynikT> ObliczV2(const QList<PomieszczenieOsw>& Pomieszczenia, bool Rownomiernosc,
                                    double Najlepszy, OcenT Ocen, WynikF Wynik, const QString& Proba,
                                    const QString& Wyznaczono) {
    KartaPomieszczenV2<WynikT> k;
    bool brakZadania = false;
    int odczytowOstatniego = 0;
    for (int i = 0; i < Pomieszczenia.size(); ++i) {
        const PomieszczenieOsw& p = Pomieszczenia.at(i);
        const WierszPomieszczenia w = CzytajPomieszczenie(p, i, Rownomiernosc, k);
        brakZadania = brakZadania || w.BrakZadania;
        odczytowOstatniego = w.LiczbaOdczytow;

        const auto [otoczenie, wartosc] = Ocen(p, w);
        if (!(wartosc < Najlepszy)) continue;
        Najlepszy = wartosc;
        k.Zadanie = w.WZadanie;
        k.Otoczenie = w.WOtoczenie;
        const auto [nr, nazwa] = PlaszczyznaWyniku(w, otoczenie);
        k.Czerwona = nr;
        if (nr != 0) k.Wyniki = Wynik(p, w, nr, nazwa);
    }
    Status(k, odczytowOstatniego, brakZadania, Proba, Wyznaczono);
    return k;
}

} // namespace

KartaPlaszczyznV1 ObliczKarteNatezeniaV1(const QList<OdczytOsw>& Odczyty) {
    return ObliczV1(Odczyty, false);
}

KartaPlaszczyznV1 ObliczKarteRownomiernosciV1(const QList<OdczytOsw>& Odczyty) {
    return ObliczV1(Odczyty, true);
}

KartaNatezeniaV2 ObliczKarteNatezeniaV2(const QList<PomieszczenieOsw>& Pomieszczenia) {
    // The task ratio is the mean over the requirement rounded to whole lx, the surroundings'
    // over the requirement derived from it. No task requirement gives the ratio 0; no
    // surroundings requirement leaves the surroundings out of the choice.
    const auto wymagania = [](const PomieszczenieOsw& p) {
        const int wymZad = static_cast<int>(core::Round(p.WartDopNat));
        return std::pair<int, double>{wymZad, DajWartDopOtoczenia(wymZad)};
    };
    const auto ocen = [&](const PomieszczenieOsw& p, const WierszPomieszczenia& w) {
        const auto [wymZad, wymOt] = wymagania(p);
        const double ez = w.NZ.Nr ? w.NZ.Wartosc : kStartNatezenia;
        const double eo = w.NO.Nr ? w.NO.Wartosc : kStartNatezenia;
        const double rz = wymZad != 0 ? ez / wymZad : 0;
        const double ro = wymOt != 0 ? eo / wymOt : 0;
        const bool otoczenie = wymOt != 0 && rz >= 1 && ro < rz;
        return std::pair<bool, double>{otoczenie, otoczenie ? ro : rz};
    };
    const auto wynik = [&](const PomieszczenieOsw& p, const WierszPomieszczenia& w, int nr,
                           const QString& nazwa) {
        return WynikNatezeniaV2{
            Na(w.WZadanie, nr), Na(w.WOtoczenie, nr), p.WartDopNat, wymagania(p).second, nr, nazwa, p.Nazwa,
            p.IdDNDSOsw1};
    };
    return ObliczV2<WynikNatezeniaV2>(Pomieszczenia, false, kStartNatezenia, ocen, wynik,
                                      u"Próba wykonania obliczenia wartości średniej natężenia. "_s,
                                      u"Wyznaczono wartość średnią natężenia."_s);
}

KartaRownomiernosciV2 ObliczKarteRownomiernosciV2(const QList<PomieszczenieOsw>& Pomieszczenia) {
    // The surroundings are the worst case when the task meets its fixed limit (0.5) and is
    // further above it than the surroundings are above theirs (0.4).
    const auto ocen = [](const PomieszczenieOsw&, const WierszPomieszczenia& w) {
        const double uz = w.NZ.Nr ? w.NZ.Wartosc : kStartRownomiernosci;
        const double uo = w.NO.Nr ? w.NO.Wartosc : kStartRownomiernosci;
        const double rz = uz / kProgRownZadania;
        const bool otoczenie = rz >= 1 && rz > uo / kProgRownOtoczenia;
        return std::pair<bool, double>{otoczenie, otoczenie ? uo : uz};
    };
    const auto wynik = [](const PomieszczenieOsw& p, const WierszPomieszczenia& w, int nr,
                          const QString& nazwa) {
        return WynikRownomiernosciV2{Na(w.WZadanie, nr), Na(w.WOtoczenie, nr), nr, nazwa, p.Nazwa};
    };
    return ObliczV2<WynikRownomiernosciV2>(Pomieszczenia, true, 10000.0, ocen, wynik,
                                           u"Próba wykonania obliczenia równomierności. "_s,
                                           u"Wyznaczono równomierność."_s);
}

} // namespace kelm::lighting
