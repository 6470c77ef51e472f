/*
 * Answers lighting questions from small constant tables, which lookups scan in order, with a
 * defined result when no row fits. Dates turn into method versions in WersjaWDniu alone; the
 * functions built on it decide what a missing date means. The tables are built on first use and
 * then only read, so no call order is needed.
 */
#include "factors/vibration_lighting/rules/lighting_limits.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

const QList<WersjaMetody>& TabelaWersjiMetody() {
    static const QList<WersjaMetody> rows{{QDate(), 1}, {QDate(2004, 11, 9), 2}};
    return rows;
}

QDate DataWersji2() {
    return TabelaWersjiMetody().at(1).Od;
}

namespace {

// The last row whose first day has been reached wins, so rows must stay in ascending date order.
// 2004-11-08 or a null date gives 1, 2004-11-09 gives 2.
int WersjaWDniu(const QDate& Data) {
    int wersja = TabelaWersjiMetody().front().Wersja;
    for (const WersjaMetody& w : TabelaWersjiMetody())
        if (!w.Od.isValid() || (Data.isValid() && Data >= w.Od)) wersja = w.Wersja;
    return wersja;
}

} // namespace

int WersjaNowegoPomiaru(const QDate& DataSesji) {
    return WersjaWDniu(DataSesji);
}

int WersjaZDatyPomiaru(const QDate& DataPom) {
    // Unlike WersjaNowegoPomiaru, a missing date gives 0, which differs from both versions in the
    // table.
    return DataPom.isValid() ? WersjaWDniu(DataPom) : 0;
}

bool PanelWersji2(int IdCzynn, int Wersja) {
    return IdCzynn == idNatezenie ? Wersja == 2 : Wersja > 1;
}

bool PytajOZmianeMetody(int Wersja, const QDate& DataPom, bool DataZmieniona) {
    // A cleared date implies 0, so it also leads to the question for a stored version 1 or 2.
    return DataZmieniona && WersjaZDatyPomiaru(DataPom) != Wersja;
}

QString PytanieOZmianeMetody() {
    return u" Uwaga! Nastąpiła zmiana metod pomiaru i oceny ryzyka zawodowego!\n\r Czy dokonać zmian w "
           u"danych pomiarowych tego czynnika?\n\r (Zmiana spowoduje usunięcie wprowadzonych dotychczas "
           u"danych pomiarowych!)"_s;
}

OdczytPanelu WersjaPoOdczycie(int Wersja, const QDate& DataPom, std::optional<bool> Odpowiedz) {
    const int wynikajaca = WersjaZDatyPomiaru(DataPom);
    // "Yes" with stored version 1 and a 2005 date returns {2, true}; with stored version 2 and a
    // 2003 date it returns {1, false}.
    if (Odpowiedz.value_or(false) && wynikajaca != Wersja) return {wynikajaca, wynikajaca == 2};
    return {Wersja, false};
}

int WersjaTetnienia(int Wersja, const QDate& DataPom) {
    return DataPom.isValid() ? WersjaWDniu(DataPom) : Wersja;
}

int WersjaKopiiTetnienia(const QDate& DataPomCelu) {
    return WersjaWDniu(DataPomCelu);
}

// ---------------------------------------------------------------------------------------

const QList<WymaganieOtoczenia>& TabelaWymaganOtoczenia() {
    static const QList<WymaganieOtoczenia> rows{
        {750, std::numeric_limits<int>::max(), 500}, {500, 749, 300}, {300, 499, 200}, {201, 299, 0}};
    return rows;
}

float DajWartDopOtoczenia(int WymaganeNatezenie) {
    for (const WymaganieOtoczenia& w : TabelaWymaganOtoczenia())
        if (WymaganeNatezenie >= w.Od && WymaganeNatezenie <= w.Do) return w.Otoczenie;
    // 600 lx falls in 500 to 749 and gives 300; 200 lx matches no row and comes back unchanged.
    return static_cast<float>(WymaganeNatezenie);
}

const QList<WymaganaRownomiernosc>& TabelaRownomiernosciV1() {
    static const QList<WymaganaRownomiernosc> rows{{0, u"praca dorywcza, strefy komunikacyjne, itp."_s, 0.4f},
                                                   {1, u"praca ciągła"_s, 0.65f}};
    return rows;
}

float DajWartDopRown(int Rodzaj) {
    for (const WymaganaRownomiernosc& w : TabelaRownomiernosciV1())
        if (w.Rodzaj == Rodzaj) return w.Wartosc;
    // An unknown activity takes index 1, so the row for activity 1 must stay second.
    return TabelaRownomiernosciV1().at(1).Wartosc;
}

const QList<LuminancjaDop>& TabelaLuminancjiDop() {
    static const QList<LuminancjaDop> rows{
        {1, 0, 1, 2200, 1600, 1200, 1100},     {1, 2, 2, 3800, 2300, 1900, 1500},
        {1, 3, 3, 6800, 3400, 3100, 2000},     {2, 0, 1, 3300, 2200, 1500, 1200},
        {2, 2, 2, 7200, 3800, 2800, 1900},     {2, 3, 3, 16000, 6800, 5200, 3100},
        {3, 0, 1, 9400, 5300, 2400, 1900},     {3, 2, 2, 38000, 15000, 7100, 4300},
        {3, 3, 3, 45000, 45000, 20000, 10000},
    };
    return rows;
}

float DajLuminancjeDop(int KlasaOlsn, double SrNatz, int PlaOpr, int TypOpr, int KatOpr) {
    // Plane and type are no table keys, so they are checked here; an unknown class or angle
    // matches no row and reaches the same default.
    if (PlaOpr < 0 || PlaOpr > 1 || TypOpr < 0 || TypOpr > 1) return kLuminancjaDomyslna;
    const bool pasmo500 = SrNatz <= kGranicaPasma500;
    const bool jasneC0 = PlaOpr == 1 && TypOpr == 0;
    for (const LuminancjaDop& l : TabelaLuminancjiDop()) {
        if (l.Klasa != KlasaOlsn || KatOpr < l.KatOd || KatOpr > l.KatDo) continue;
        // Class 2, plane 1, type 0 and angle 1 give 1500 at 600 lx and 1200 at 700 lx; with type 1
        // they give 3300 and 2200.
        if (jasneC0) return pasmo500 ? l.JasneC0_500 : l.JasneC0_750;
        return pasmo500 ? l.Ogolna500 : l.Ogolna750;
    }
    return kLuminancjaDomyslna;
}

const QList<KategoriaBarw>& TabelaKategoriiBarw() {
    static const QList<KategoriaBarw> rows{
        {0, u"Stanowiska na których rozróżnianie barw ma zasadnicze znaczenie."_s, 85},
        {1, u"Stanowiska na których rozróżnianie barw ma średnie znaczenie."_s, 70},
        {2, u"Stanowiska na których rozróżnianie barw ma małe znaczenie lub jest bez znaczenia."_s, 50},
    };
    return rows;
}

// The pointer refers into the static table: it stays valid after the call and must not be deleted.
const KategoriaBarw* KategoriaBarwV1(int Kod) {
    for (const KategoriaBarw& k : TabelaKategoriiBarw())
        if (k.Kod == Kod) return &k;
    return nullptr;
}

float DajWartDopRa(int Kod) {
    const KategoriaBarw* k = KategoriaBarwV1(Kod);
    return k ? k->Ra : TabelaKategoriiBarw().front().Ra;
}

double GranicaRa(double WymaganeRa) {
    // The comparison is exact: 90 stays 90, while 80 gives 60.
    if (WymaganeRa == 90 || WymaganeRa == 20) return WymaganeRa;
    return WymaganeRa - 20;
}

} // namespace kelm::lighting
