/*
 * Turns a measurement date and a noise kind into a card version, and a kind and version into the
 * rules that apply to it. Fixed tables hold the periods, questions, per-kind rules and rounding
 * ranges, and small functions search them in row order, taking the first match. A caller normally
 * gets its version from WersjaKarty or WersjaPoOdczycie and passes it on to the uncertainty,
 * threshold and rounding checks. Nothing is stored between calls except the tables, which are
 * built on first use and never changed.
 */
#include "factors/noise/rules/versions.h"

#include <cmath>

namespace kelm::noise {

namespace {

using R = RodzajHalasu;

QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// A null bound counts as open, and both bounds belong to the period. The date itself is not
// checked here, so WersjaKarty turns away an empty one first.
bool wOkresie(const QDate& data, const QDate& od, const QDate& do_) {
    return (!od.isValid() || data >= od) && (!do_.isValid() || data <= do_);
}

const QString kPytanieMetoda = QStringLiteral(
    "Uwaga: zmieniła się metoda badawcza.\r\nUwzględniany jest jednostronny przedział ufności.\r\n"
    "Czy aktualizować czynnik?");

} // namespace

// Within a kind each period starts the day after the previous one ends, so a valid date matches
// exactly one row. Keep it so when adding a period: a gap would give version 0, and in an overlap
// the earlier row would win.
const QList<OkresRegulacji>& OkresyRegulacji() {
    static const QList<OkresRegulacji> rows = {
        {R::HalasFiz, {}, d(2001, 7, 22), 1},
        {R::HalasFiz, d(2001, 7, 23), d(2005, 3, 29), 2},
        {R::HalasFiz, d(2005, 3, 30), d(2009, 10, 14), 3},
        {R::HalasFiz, d(2009, 10, 15), {}, 4},
        {R::HalasInfraFiz, {}, d(2001, 7, 22), 1},
        {R::HalasInfraFiz, d(2001, 7, 23), d(2005, 3, 29), 2},
        {R::HalasInfraFiz, d(2005, 3, 30), {}, 3},
        {R::HalasUltraFiz, {}, d(2001, 7, 22), 1},
        {R::HalasUltraFiz, d(2001, 7, 23), d(2005, 3, 29), 2},
        {R::HalasUltraFiz, d(2005, 3, 30), d(2017, 4, 30), 3},
        {R::HalasUltraFiz, d(2017, 5, 1), {}, 4},
        {R::HalasUc, {}, d(2005, 3, 29), 1},
        {R::HalasUc, d(2005, 3, 30), d(2009, 10, 14), 2},
        {R::HalasUc, d(2009, 10, 15), {}, 3},
        {R::HalasInfraUc, {}, d(2001, 7, 22), 1},
        {R::HalasInfraUc, d(2001, 7, 23), d(2009, 7, 16), 0},
        {R::HalasInfraUc, d(2009, 7, 17), {}, 2},
    };
    return rows;
}

int WersjaKarty(RodzajHalasu Rodzaj, const QDate& Data) {
    if (!Data.isValid()) return 0;
    for (const OkresRegulacji& row : OkresyRegulacji())
        if (row.Rodzaj == Rodzaj && wOkresie(Data, row.Od, row.Do)) return row.Wersja;
    // The listed kinds cover every valid date, so their 0 comes from an empty date or from the
    // onerous infrasound row that holds 0.
    return 0;
}

// WersjaPoOdczycie compares these versions for equality, so a new last period in OkresyRegulacji
// needs its number changed here too.
const QList<PytanieOWersje>& PytaniaOWersje() {
    static const QList<PytanieOWersje> rows = {
        {R::HalasFiz, 4, kPytanieMetoda},
        {R::HalasUc, 3, kPytanieMetoda},
        {R::HalasUltraFiz, 4,
         QStringLiteral(
             "Uwaga: zmieniły się wartości dopuszczalne dla kobiet w ciąży.\r\nCzy aktualizować czynnik?")},
    };
    return rows;
}

NowaWersja WersjaPoOdczycie(RodzajHalasu Rodzaj, int Zapisana, const QDate& DataPom, bool ZmianaDaty) {
    const int nowa = WersjaKarty(Rodzaj, DataPom);
    // An unchanged date keeps the stored version even when the table now gives another.
    if (!ZmianaDaty || nowa == Zapisana) return {Zapisana, {}};
    // Only entering a listed version asks. Harmful noise stored as 3 and moved to 2009-10-15
    // returns 4 with the question; stored as 4 and moved to 2009-10-14 it returns 3 without one. A
    // cleared date gives 0, also without a question.
    for (const PytanieOWersje& row : PytaniaOWersje())
        if (row.Rodzaj == Rodzaj && row.Wersja == nowa) return {nowa, row.Tekst};
    return {nowa, {}};
}

// ---------------------------------------------------------------------------------------

QDate DataProgowDzialania() {
    return d(2005, 8, 27);
}
QDate DataOkresowBadan() {
    return d(2005, 5, 6);
}
QDate DataProguPoprzPomiaru() {
    return d(2011, 3, 3);
}
QDate DataZmianyOceny() {
    return d(2011, 4, 16);
}
// Several infrasound rules below share this day, but OkresyRegulacji spells out 2009-07-16 and
// 2009-07-17 itself, so the two must change together.
QDate DataKoncaInfraFiz() {
    return d(2009, 7, 16);
}

bool ProgiDzialaniaWidoczne(int Wersja, const QDate& DataPom) {
    // The version alone is not enough: harmful noise of 2005-06-01 is already version 3 but
    // precedes the threshold date.
    return Wersja > 2 && DataPom.isValid() && DataPom >= DataProgowDzialania();
}

bool InfraFizDataDozwolona(const QDate& DataPom) {
    return !DataPom.isValid() || DataPom <= DataKoncaInfraFiz();
}

QString KomunikatUsunInfraFiz() {
    return QStringLiteral("Czynnik powinien być usunięty z sesji pomiarowej !!!\rze względu na jego brak w "
                          "aktualnym wykazie czynników szkodliwych\robowiązujących w odniesieniu do "
                          "wprowadzonej daty pomiaru.");
}

QString TytulUsunInfraFiz() {
    return QStringLiteral("Usuń czynnik z sesji !!!");
}

bool InfraFizNaLiscie(const QDate& DataStanu) {
    return DataStanu <= DataKoncaInfraFiz();
}

bool InfraUcNaLiscie(const QDate& DataStanu) {
    // The days left out are exactly those for which OkresyRegulacji gives onerous infrasound
    // version 0.
    return DataStanu < d(2001, 7, 23) || DataStanu > DataKoncaInfraFiz();
}

bool InfraUcZRodzajemPomieszczenia(const QDate& DataStanu) {
    return DataStanu <= DataKoncaInfraFiz();
}

// ---------------------------------------------------------------------------------------

const QList<RegulyRodzaju>& TabelaRegulRodzajow() {
    // Columns follow RegulyRodzaju: first version with uncertainty, first one-sided version, date
    // for the 0.5 rule, date for periods. Ultrasound has a null 0.5 date, and onerous noise gets
    // periods only from 2011-03-03, unlike the other kinds.
    static const QList<RegulyRodzaju> rows = {
        {R::HalasFiz, 3, 4, DataZmianyOceny(), DataOkresowBadan()},
        {R::HalasInfraFiz, 3, 0, DataZmianyOceny(), DataOkresowBadan()},
        {R::HalasUltraFiz, 3, 0, {}, DataOkresowBadan()},
        {R::HalasUc, 2, 3, DataZmianyOceny(), DataProguPoprzPomiaru()},
        {R::HalasInfraUc, 2, 0, DataZmianyOceny(), DataOkresowBadan()},
    };
    return rows;
}

// The reference points into the static table, so it stays valid after the call.
const RegulyRodzaju& RegulyDla(RodzajHalasu Rodzaj) {
    for (const RegulyRodzaju& row : TabelaRegulRodzajow())
        if (row.Rodzaj == Rodzaj) return row;
    return TabelaRegulRodzajow().front(); // every kind has its row (checked by the tests)
}

bool NiepewnoscWidoczna(RodzajHalasu Rodzaj, int Wersja, bool RyzykoCNP) {
    return RyzykoCNP && Wersja >= RegulyDla(Rodzaj).NiepewnoscOdWersji;
}

bool PrzedzialJednostronny(RodzajHalasu Rodzaj, int Wersja) {
    const int od = RegulyDla(Rodzaj).JednostronnaOdWersji;
    // Without the test for 0, kinds marked "never" would pass for every version, since any version
    // is at least 0.
    return od > 0 && Wersja >= od;
}

QString ZnakNiepewnosci(RodzajHalasu Rodzaj, int Wersja) {
    return PrzedzialJednostronny(Rodzaj, Wersja) ? QStringLiteral(" + ") : QStringLiteral(" ± ");
}

// ---------------------------------------------------------------------------------------

const QList<ZaokraglenieWGore>& TabelaZaokraglen() {
    using M = MiejsceZaokraglenia;
    // Both version limits are included, and a kind and place without a row is never rounded up.
    // Rows starting at 0 also cover a measurement without a date: harmful noise of version 0 is
    // rounded on the card but not in the panel.
    static const QList<ZaokraglenieWGore> rows = {
        {R::HalasFiz, M::Panel, 1, 2},
        {R::HalasFiz, M::Karta, 0, 2},
        {R::HalasUc, M::Panel, 1, 1},
        {R::HalasUc, M::Karta, 1, 1},
        // Octave bands (version 1) and the G-weighted level of version 2; version 3 keeps decimals.
        // (The octave-band card editors store whole decibels in every version.)
        {R::HalasInfraFiz, M::Panel, 0, 2},
        {R::HalasInfraFiz, M::Karta, 1, 2},
        // Octave bands only; the G-weighted levels of version 2 keep their decimals.
        {R::HalasInfraUc, M::Panel, 0, 1},
    };
    return rows;
}

bool ZaokraglajWGore(RodzajHalasu Rodzaj, MiejsceZaokraglenia Miejsce, int Wersja) {
    for (const ZaokraglenieWGore& row : TabelaZaokraglen())
        if (row.Rodzaj == Rodzaj && row.Miejsce == Miejsce && Wersja >= row.OdWersji &&
            Wersja <= row.DoWersji)
            return true;
    return false;
}

double WGore(double Value) {
    // Any excess over a whole number counts, so 85.001 becomes 86.
    return std::ceil(Value);
}

} // namespace kelm::noise
