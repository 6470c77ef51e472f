/*
 * Turns lighting measurements and their stored codes into what the cards print: multiples,
 * coloured marks, texts, band heights and per-plane summaries. The free functions keep no data of
 * their own between calls, apart from constant text tables, so each printout field can be worked
 * out alone. PodsumowaniePlaszczyzn does carry state: Zacznij clears it and sets the expected
 * number of readings, DodajOdczyt gathers them in print order, and Zamknij turns a finished plane
 * into one entry in each of three parallel lists. Those lists are complete only once the announced
 * number of readings has been added.
 */
#include "factors/vibration_lighting/rules/lighting_printouts.h"

#include "core/number_format.h"
#include "factors/vibration_lighting/rules/lighting_cards.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

double KrotnoscWydruku(double Wartosc, double Dzielnik) {
    return Dzielnik > 0 ? Wartosc / Dzielnik : 0;
}

Znacznik ZnacznikNatezeniaV1(double Krotnosc) {
    return Krotnosc >= 1 ? Znacznik::Zielony : Znacznik::Zolty;
}

namespace {

// Green from the limit and for exactly 0, yellow from 0.2, red above 0 and below 0.2.
Znacznik ZnacznikDoProgu(double x, double Prog) {
    // The test for 0 has to come before the last line, which would otherwise make it red.
    // KrotnoscWydruku also returns 0 when there is no usable divisor.
    if (x >= Prog || x == 0) return Znacznik::Zielony;
    if (x >= 0.2) return Znacznik::Zolty;
    return Znacznik::Czerwony;
}

template <std::size_t N> QString Tekst(const std::array<QString, N>& Teksty, int Kod, int Pierwszy = 0) {
    // Pierwszy is the code of the first text, so with Pierwszy 1 code 1 reads index 0 and code 0
    // gives -1. The range check then yields an empty string instead of reading outside the array.
    const int i = Kod - Pierwszy;
    return i >= 0 && i < static_cast<int>(N) ? Teksty[i] : QString();
}

} // namespace

Znacznik ZnacznikNatezeniaV2(double Krotnosc) {
    return ZnacznikDoProgu(Krotnosc, 0.8);
}

Znacznik ZnacznikRownomiernosciV2(double Rownomiernosc, double Prog) {
    return ZnacznikDoProgu(Rownomiernosc, Prog);
}

Znacznik ZnacznikOlsnieniaV2(double Krotnosc) {
    if (Krotnosc < 0.1) return Znacznik::Zielony;
    if (Krotnosc < 1) return Znacznik::Zolty;
    return Znacznik::Czerwony;
}

Znacznik ZnacznikBarwV2(double Ra, double WartDop) {
    // Tested before the division, so a missing requirement leaves the field without a mark rather
    // than yellow.
    if (WartDop == 0) return Znacznik::Brak;
    return Ra / GranicaRa(WartDop) > 1 ? Znacznik::Zielony : Znacznik::Zolty;
}

// ---------------------------------------------------------------------------------------

QString TekstKataOprawy(int KatOpr) {
    static const std::array<QString, 4> t{u"85 stopni"_s, u"75 stopni"_s, u"65 stopni"_s, u"55 stopni"_s};
    return Tekst(t, KatOpr);
}

QString TekstPlaszczyznyOprawy(int PlaOpr) {
    static const std::array<QString, 2> t{u"Kierunek C90"_s, u"Kierunek C0"_s};
    return Tekst(t, PlaOpr);
}

QString TekstKlasyOlsnienia(int KlasaOlsn) {
    static const std::array<QString, 3> t{u"I  - pomieszczenia do prac dokładnych i specjalnych"_s,
                                          u"II - pomieszczenia do prac zwykłych"_s,
                                          u"III- pomieszczenia do prac prostych"_s};
    return Tekst(t, KlasaOlsn, 1);
}

QString TekstTypuOprawy(int TypOpr) {
    static const std::array<QString, 2> t{u"A (jasne boki)"_s, u"B (ciemne boki)"_s};
    return Tekst(t, TypOpr);
}

QString OpisKategoriiBarw(int RodzPomieszB) {
    const KategoriaBarw* k = KategoriaBarwV1(RodzPomieszB);
    return k ? k->Opis : QString();
}

QDate DataOpisuTetnienia(const QDate& DataPom, const QDate& DataSesji) {
    return DataPom.isValid() ? DataPom : DataSesji;
}

QString OpisEfektuTetnieniaWydruku(int RodzMaszynT, const QDate& Data) {
    // An invalid date takes the older wording, while the day DataWersji2 returns already takes the
    // newer one.
    if (!Data.isValid() || Data < DataWersji2()) return OpisEfektuTetnieniaV1(RodzMaszynT);
    static const std::array<QString, 5> t{
        u"Postrzeganie migotania bez efektu stroboskopowego (maszyna z ruchem obrotowym lub postępowo-zwrotnym)"_s,
        u"Występowanie efektu stroboskopowego (maszyna z ruchem obrotowym lub postępowo-zwrotnym)"_s,
        u"Brak postrzegania migotania bez efektu stroboskopowego(maszyna z ruchem obrotowym lub "
        u"postępowo-zwrotnym)"_s,
        u"Postrzeganie migotania (dotyczy maszyny innej niż maszyna z ruchem obrotowym lub postępowo-zwrotnym)"_s,
        u"Brak postrzegania migotania (dotyczy maszyny innej niż maszyna z ruchem obrotowym lub "
        u"postępowo-zwrotnym)"_s,
    };
    return Tekst(t, RodzMaszynT);
}

// ---------------------------------------------------------------------------------------

QString TekstWartosciZmierzonej(double Wartosc, double Niepewnosc, bool RyzykoCNP) {
    QString s = core::FormatujLiczbe(Wartosc);
    if (RyzykoCNP && Niepewnosc != 0 && Wartosc != 0) s += u" ± "_s + core::FormatujLiczbe(Niepewnosc);
    return s;
}

QString TekstNiepewnosciOlsnienia(double Niepewnosc, bool RyzykoCNP) {
    if (!RyzykoCNP || Niepewnosc == 0) return {};
    return u" ± "_s + core::FormatujLiczbe(Niepewnosc);
}

QString PodpisWartosciZmierzonej(const QString& Podpis, bool RyzykoCNP) {
    // Any asterisk already in the caption stops the addition, which is what makes repeated calls
    // harmless.
    if (!RyzykoCNP || Podpis.contains(u'*')) return Podpis;
    return Podpis + u'*';
}

UkladPasmaWynikow UkladPasmaNatezeniaV2(int LiczbaPomieszczen, bool RyzykoCNP) {
    if (LiczbaPomieszczen < 2) return {RyzykoCNP ? 160 : 131, false, 0, 0};
    return RyzykoCNP ? UkladPasmaWynikow{189, true, 159, 175} : UkladPasmaWynikow{169, true, 131, 153};
}

UkladPasmaWynikow UkladPasmaBarwV2(int LiczbaPomieszczen) {
    return LiczbaPomieszczen < 2 ? UkladPasmaWynikow{82, false, 0, 0} : UkladPasmaWynikow{113, true, 0, 0};
}

// ---------------------------------------------------------------------------------------

void PodsumowaniePlaszczyzn::Zacznij(int LiczbaOdczytow) {
    // DodajOdczyt recognises the row's last reading by this count alone. If fewer readings follow,
    // the last plane stays open and is not listed.
    m_odczytow = LiczbaOdczytow;
    m_wydrukowanych = 0;
    m_plaszczyzna.reset();
    m_zadanie = m_otoczenie = {};
    m_plaszczyzny.clear();
    m_zadania.clear();
    m_otoczenia.clear();
}

void PodsumowaniePlaszczyzn::DodajOdczyt(int NrPlaszcz, const QString& MiejscePom, double OswNatz) {
    ++m_wydrukowanych;
    // An empty optional differs from every number, so the first reading opens a plane without
    // closing one. Only neighbouring readings are grouped: planes 1, 1, 2, 1 make three groups,
    // and plane 1 can be listed twice.
    if (m_plaszczyzna != NrPlaszcz) {
        if (m_plaszczyzna) Zamknij();
        m_plaszczyzna = NrPlaszcz;
        m_zadanie = m_otoczenie = {};
    }
    Pole& p = MiejscePom == MiejsceZadania() ? m_zadanie : m_otoczenie;
    p.Suma += OswNatz;
    ++p.Liczba;
    // Min starts at 0, which here means not set yet, so the first reading replaces it.
    if (OswNatz < p.Min || p.Min == 0) p.Min = OswNatz;
    if (m_wydrukowanych == m_odczytow) Zamknij();
}

QString PodsumowaniePlaszczyzn::Linia(const Pole& p) const {
    // A field without readings also has sum 0, so this return keeps the mean from being divided by
    // a count of 0. Readings 300 and 500 give the mean 400, or 300 / 400 = 0.75 for uniformity.
    if (p.Suma == 0) return {};
    const double srednia = p.Suma / p.Liczba;
    return core::FormatujLiczbe(m_rownomiernosc ? p.Min / srednia : srednia);
}

void PodsumowaniePlaszczyzn::Zamknij() {
    // A plane is listed with its two lines together, so that the three columns stay aligned.
    if (m_zadanie.Suma != 0 || m_otoczenie.Suma != 0) {
        // Both callers make sure a plane is set before closing it, which this dereference relies
        // on.
        m_plaszczyzny.append(QString::number(*m_plaszczyzna));
        m_zadania.append(Linia(m_zadanie));
        m_otoczenia.append(Linia(m_otoczenie));
    }
    // Leaves no plane open, so a later reading starts with fresh sums instead of adding to a plane
    // already listed.
    m_plaszczyzna.reset();
}

bool PodsumowaniePlaszczyzn::PokazOtoczenie() const {
    return std::any_of(m_otoczenia.begin(), m_otoczenia.end(), [](const QString& s) { return !s.isEmpty(); });
}

bool DrukujUwagi(bool PelnyWydruk, const QString& Uwagi, std::optional<int> DopNatzNormy, double WartDopNat) {
    // The optional is tested before it is dereferenced. A norm value of 0 counts as no norm, so
    // the remarks are not printed then.
    return !PelnyWydruk && !Uwagi.isEmpty() && DopNatzNormy && *DopNatzNormy != 0 &&
           static_cast<double>(*DopNatzNormy) != WartDopNat;
}

} // namespace kelm::lighting
