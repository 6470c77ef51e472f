// Monotony: counts and bounds, the panel's rating, the measurement's texts and multiple, the card.

#include "factors/climate_load/rules/monotony.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// These values are indexes into the rows of TypyOperacjiMonotypii and also the bounds of the loops
// below, so a change in the table's order has to be made here too.
enum { tPrecyzyjna = 0, tDo10 = 1, tPonad10 = 2 };

int liczba(const LiczbyPowtorzen& l, int typ) {
    return typ == tPrecyzyjna ? l.Pow1 : typ == tDo10 ? l.Pow2 : l.Pow3;
}

// The comparison is exact, including case. An empty or unknown name gives -1, which callers must
// handle before using the result as an index.
int typOperacji(const QString& nazwa) {
    const auto typy = TypyOperacjiMonotypii();
    for (size_t i = 0; i < typy.size(); ++i)
        if (typy[i].Nazwa == nazwa) return int(i);
    return -1;
}

QString tekstLiczby(int n) {
    return core::FormatujLiczbe(n);
}

} // namespace

std::span<const TypOperacjiMonotypii> TypyOperacjiMonotypii() {
    // The rows are static, so the returned span stays valid after the call.
    static const TypOperacjiMonotypii rows[] = {
        {u"precyzyjna"_s, 150, 3000},
        {u"do 10kG"_s, 800, 1600},
        {u"ponad 10kG"_s, 300, 800},
    };
    return rows;
}

QStringList NazwyTypowOperacji() {
    QStringList nazwy;
    for (const TypOperacjiMonotypii& t : TypyOperacjiMonotypii())
        nazwy << t.Nazwa;
    return nazwy;
}

QString DomyslnyTypOperacji() {
    return TypyOperacjiMonotypii()[tDo10].Nazwa;
}

int KlasaLiczbyPowtorzen(int Typ, int Liczba) {
    // Rejects an index outside the table before it is used, which is what happens to the -1 of
    // typOperacji.
    if (Typ < tPrecyzyjna || Typ > tPonad10) return 0;
    const TypOperacjiMonotypii& t = TypyOperacjiMonotypii()[size_t(Typ)];
    // Both bounds belong to the medium class. For "do 10kG" 799 is small, 800 and 1600 are medium
    // and 1601 is large.
    if (Liczba < t.Dolna) return core::prMale;
    return Liczba <= t.Gorna ? core::prSrednie : core::prDuze;
}

int OcenaMonotypii(const LiczbyPowtorzen& Liczby) {
    int ocena = 0;
    // Counts of 100, 900 and 900 fall into classes 10, 20 and 30, so the rating is 30. Three zero
    // counts still rate 10, as zero lies below every lower bound.
    for (int t = tPrecyzyjna; t <= tPonad10; ++t)
        ocena = std::max(ocena, KlasaLiczbyPowtorzen(t, liczba(Liczby, t)));
    return ocena;
}

OcenyGrup OcenyMonotypii(const LiczbyPowtorzen& Liczby) {
    return core::OcenaDlaWszystkich(OcenaMonotypii(Liczby));
}

float KrotnoscMonotypii(const LiczbyPowtorzen& Liczby) {
    double k = 0;
    for (int t = tPrecyzyjna; t <= tPonad10; ++t) {
        // The cast forces a real quotient; two integers would cut it to a whole number. Counts of
        // 1500, 800 and 800 give 0.5, 0.5 and 1.0, so the multiple is 1.0.
        const double m = double(liczba(Liczby, t)) / TypyOperacjiMonotypii()[size_t(t)].Gorna;
        k = t == tPrecyzyjna ? m : std::max(k, m);
    }
    return float(k);
}

QString NazwaParamMonotypii() {
    return u"Liczba powtórzeń [razy/zmianę roboczą]"_s;
}

QString WynikTytulMonotypii() {
    return u"Liczba powtórzeń"_s;
}

QString WynikPomMonotypii(const LiczbyPowtorzen& Liczby) {
    return u"Praca precyzyjna : "_s + tekstLiczby(Liczby.Pow1) + u"\r\nDo 10 kg :"_s +
           tekstLiczby(Liczby.Pow2) + u"\r\nPonad 10 kg :"_s + tekstLiczby(Liczby.Pow3);
}

QString ZbWynikPomRapMonotypii(const LiczbyPowtorzen& Liczby) {
    return core::UlozBlokiWKolumny(u"Praca precyzyjna : "_s + tekstLiczby(Liczby.Pow1) +
                                   u"\r\n$Do 10 kg :"_s + tekstLiczby(Liczby.Pow2) + u"\r\n$Ponad 10 kg :"_s +
                                   tekstLiczby(Liczby.Pow3) + u"\r\n$"_s);
}

// ---------------------------------------------------------------------------------------
// Measurement card

QString UciazliwoscOperacji(const QString& KLASOPER, int LICZBAOPER) {
    const int t = typOperacji(KLASOPER);
    // An unknown type must leave here, since its class 0 would otherwise reach the default branch
    // and read as "DUŻA".
    if (t < 0) return {};
    switch (KlasaLiczbyPowtorzen(t, LICZBAOPER)) {
    case core::prMale:
        return u"MAŁA"_s;
    case core::prSrednie:
        return u"ŚREDNIA"_s;
    default:
        return u"DUŻA"_s;
    }
}

QString StatusKartyMonotypii(int Stan) {
    switch (Stan) {
    case smBrakTypu:
        return u"Wykonano obliczenia. W danych szczegółowych brak informacji dotyczącej typu operacji. "_s;
    case smBrakCzasu:
        return u"Wykonano obliczenia. Stwierdzono braki w danych dotyczących czasu trwania operacji. "_s;
    case smBrakLiczby:
        return u"Wykonano obliczenia. Stwierdzono braki w danych dotyczących liczby operacji w ciągu trwania "
               u"zmiany "
               u"roboczej. "_s;
    default:
        return u"Wykonano obliczenia. Zestaw wprowadzonych danych jest prawidłowy. "_s;
    }
}

KartaMonotypii ObliczKarteMonotypii(const QList<OperacjaMonotypii>& Operacje) {
    KartaMonotypii k;
    for (const OperacjaMonotypii& o : Operacje) {
        // A missing duration is only reported: the operation's count still enters the maximum
        // below.
        if (!(o.CZAS > 0)) k.Stan = smBrakCzasu;
        if (!(o.LICZBAOPER > 0)) {
            k.Stan = smBrakLiczby;
            // Skipping the rest keeps a row without a count out of the maxima and also keeps its
            // unknown type from replacing the finding just set.
            continue;
        }
        switch (typOperacji(o.KLASOPER)) {
        case tPrecyzyjna:
            // The largest single count is kept, not the sum: two precision operations of 500 and
            // 900 give 900.
            k.Liczby.Pow1 = std::max(k.Liczby.Pow1, o.LICZBAOPER);
            break;
        case tDo10:
            k.Liczby.Pow2 = std::max(k.Liczby.Pow2, o.LICZBAOPER);
            break;
        case tPonad10:
            k.Liczby.Pow3 = std::max(k.Liczby.Pow3, o.LICZBAOPER);
            break;
        default:
            // Overwrites a missing duration found in the same row, and any finding of earlier
            // rows. Later correct rows do not reset it.
            k.Stan = smBrakTypu;
        }
    }
    // The text is taken after the loop, from the final state. An empty list keeps zero counts and
    // the status of correct data.
    k.Status = StatusKartyMonotypii(k.Stan);
    return k;
}

} // namespace kelm::climate_load
