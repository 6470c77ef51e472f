// The glare, colour-rendering and flicker cards, and the field checks and messages of the
// lighting card editors.

#include "factors/vibration_lighting/rules/lighting_cards.h"

#include "core/delphi.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

namespace {

const QString kWykonano = u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s;
const QString kBrakDanych = u"Brak szczegółowych danych pomiarowych.  "_s;

} // namespace

// The maximum starts from the card's default of 0, so an empty list, or one without positive
// values, leaves 0. Readings 1.5, 4 and 2 give 4.
KartaOlsnieniaV2 ObliczKarteOlsnieniaV2(const QList<double>& Luminancje) {
    KartaOlsnieniaV2 k;
    for (double l : Luminancje)
        if (l > k.OswOlsn) k.OswOlsn = l;
    k.Komunikat = Luminancje.isEmpty() ? kBrakDanych : kWykonano;
    return k;
}

QString OcenaKartyBarwV1(int Kategoria, double Ra) {
    struct Zdania {
        QString Znaczenie, Wieksza, Mniejsza;
    };
    // Indexed by the category's Kod, so the order of the rows matters and every category
    // KategoriaBarwV1 can return needs a row here. The minima are written into the sentences while
    // the comparison uses k->Ra; change both together.
    static const Zdania zdania[] = {
        {u"zasadnicze znaczenie. Wartość wskaźnika oddawania "_s + u"barw Ra jest "_s,
         u"większa od minimalnej (Ramin=85). Ocena końcowa "_s + u"wyników pomiarów - ryzyko małe."_s,
         u"mniejsza od minimalnej (Ramin=85). Ocena końcowa "_s + u"wyników pomiarów - ryzyko średnie."_s},
        {u"średnie znaczenie. Wartość wskaźnika oddawania "_s + u"barw Ra jest "_s,
         u"większa od minimalnej (Ramin=70). Ocena końcowa "_s + u"wyników pomiarów - ryzyko małe."_s,
         u"mniejsza od minimalnej (Ramin=70). Ocena końcowa "_s + u"wyników pomiarów - ryzyko średnie."_s},
        {u"małe znaczenie lub jest bez znaczenia. Wartość "_s + u"wskaźnika oddawania barw Ra jest "_s,
         u"większa od zalecanej minimalnej (Ramin=50). Ocena "_s +
             u"końcowa wyników pomiarów - ryzyko małe."_s,
         u"mniejsza od zalecanej minimalnej (Ramin=50). Ocena "_s +
             u"końcowa wyników ponmiarów - ryzyko średnie."_s},
    };
    QString zdanie = u"Wykonane pomiary dotyczą stanowiska, dla którego rozróżnianie barw ma "_s;
    const KategoriaBarw* k = KategoriaBarwV1(Kategoria);
    // An unknown category ends with the opening words alone, before the table is indexed.
    if (!k) return zdanie;
    const Zdania& z = zdania[k->Kod];
    return zdanie + z.Znaczenie + (Ra > k->Ra ? z.Wieksza : z.Mniejsza);
}

// Looks for the greatest shortfall, the rating limit minus the source's Ra, over all pairs of room
// and source. With limits 80 and 60 and sources of 78 and 50 the shortfalls are 2 and 10, so the
// second pair gives the result although its requirement is lower.
KartaBarwV2 ObliczKarteBarwV2(const QList<PomieszczenieBarw>& Pomieszczenia) {
    KartaBarwV2 k;
    if (Pomieszczenia.isEmpty()) {
        k.Komunikat = kBrakDanych;
        k.ZastapKomunikat = true;
        // A zeroed result, unlike an empty one, makes the editor overwrite the values stored in
        // the card row.
        k.Wyniki = WynikBarwV2{};
        return k;
    }
    k.Komunikat = kWykonano;
    // Low enough that a source far above its limit, whose shortfall is negative, still becomes the
    // first candidate.
    double najgorszy = -1000;
    for (const PomieszczenieBarw& p : Pomieszczenia)
        for (double ra : p.ZrodlaRa) {
            const double margines = GranicaRa(p.WymRa) - ra;
            // The strict comparison keeps the earlier pair when two shortfalls are equal.
            if (!(margines > najgorszy)) continue;
            najgorszy = margines;
            k.Wyniki = WynikBarwV2{p.PomId, p.WymRa, p.PomNazwa, ra};
        }
    return k;
}

QString OpisEfektuTetnieniaV1(int Kod) {
    static const QString opisy[] = {
        u"Postrzegane tętnienia bez efektu stroboskopowego (wyłącznie maszyny wirujące)"_s,
        u"Występowanie efektu stroboskopowego (wyłącznie maszyny wirujące)"_s,
        u"Brak postrzegania tętnienia (wyłącznie maszyny wirujące)"_s,
        u"Postrzeganie efektu tętnienia (dotyczy innych maszyn i stanowisk pracy)"_s,
        u"Brak postrzegania tętnienia (dotyczy innych maszyn i stanowisk pracy)"_s,
    };
    // The bounds match the five entries of opisy; a new description needs the upper one raised
    // too.
    if (Kod < 0 || Kod > 4) return {};
    return opisy[Kod];
}

// ---------------------------------------------------------------------------------------

QString BladNatezenia(double OswNatz) {
    return OswNatz < 0 ? u"Natężenie oświetlenia nie może być ujemne lub zerowe."_s : QString();
}

// The upper bound follows kLiczbaPlaszczyzn but the message spells out 10. The plane computations
// skip readings whose number lies outside this range.
QString BladNumeruPlaszczyzny(int NrPlaszcz) {
    return NrPlaszcz >= 1 && NrPlaszcz <= kLiczbaPlaszczyzn
               ? QString()
               : u"Numer płaszczyzny musi się zawierać pomiędzy liczbami 1 a 10"_s;
}

// The card computations compare each reading's field with this exact text to tell task from
// surroundings, so changing it would move readings already stored as task readings to the
// surroundings.
QString MiejsceZadania() {
    return u"zadania"_s;
}

QStringList MiejscaPomiaru() {
    return {MiejsceZadania(), u"otoczenia"_s};
}

QString BladMiejscaPomiaru(const QString& MiejscePom) {
    // An empty field is accepted, and the version-2 computations then count the reading as
    // surroundings.
    if (MiejscePom.isEmpty() || MiejscaPomiaru().contains(MiejscePom)) return {};
    return u"Nieprawidłowa wartość parametru !!!"_s;
}

QString KomunikatFormatuNiepewnosciKarty() {
    return u"Niepoprawny format danych: pole Niepewność"_s;
}

QString OstrzezenieZakresuNiepewnosciKarty() {
    return u"Zakres niepewności nie powinien przekroczyć: 1.00 "_s;
}

QString OstrzezenieNiepewnosciRownomiernosciKarty(const QString& Tekst) {
    // Text that does not parse gets the format message; only a parsed number reaches the range
    // test, where 1 passes and 1.01 warns.
    const std::optional<double> u = core::TryStrToFloat(Tekst);
    if (!u) return KomunikatFormatuNiepewnosciKarty();
    return *u > 1 ? OstrzezenieZakresuNiepewnosciKarty() : QString();
}

QString KomunikatBrakuDodawania() {
    return u"UWAGA:\n\rBrak możliwości dodania nowych danych pomiarowych, gdyż wykonano uprzednio operacje "
           u"usuwania danych pomiarowych.\n\rProszę zapisać wprowadzone zmiany poprzez zamknięcie formularza "
           u"danych pomiarowych i następnie otworzyć ponownie je do edycji."_s;
}

QString KomunikatBrakuPomieszczenia() {
    return u"Nie określono:  Rodzaju wnętrza (strefy), zadania lub czynności !"_s;
}

} // namespace kelm::lighting
