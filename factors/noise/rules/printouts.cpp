/*
 * Supplies the calculated numbers and conditional texts of the printouts as functions of their
 * arguments. The uncertainty texts, footnote and heading star all look up the printout's row in
 * one constant table, and a printout without a row gets no uncertainty marks. The multiples, the
 * threshold warning and the concentration texts do not use that table.
 */
#include "factors/noise/rules/printouts.h"

#include "factors/noise/rules/versions.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <cmath>

namespace kelm::noise {

double KrotnoscWydruku(RegulaKrotnosci Regula, std::optional<double> L, std::optional<double> Ldop) {
    if (!Ldop || *Ldop <= 0) return 0;
    // An empty measured level counts as 0 dB, which gives a tiny multiple and not 0. With 88
    // against 85, Energia gives about 2.0 and Cisnienie about 1.41.
    const double l = L.value_or(0);
    switch (Regula) {
    case RegulaKrotnosci::Energia:
        return std::pow(10.0, 0.1 * l) / std::pow(10.0, 0.1 * *Ldop);
    case RegulaKrotnosci::Cisnienie:
        return std::pow(10.0, 0.05 * l) / std::pow(10.0, 0.05 * *Ldop);
    // Equal to Cisnienie in mathematics, but it takes one power instead of dividing two, so the
    // last digits may differ.
    case RegulaKrotnosci::Roznica:
        return std::pow(10.0, (l - *Ldop) / 20.0);
    }
    return 0;
}

double KrotnoscInfraUR2(std::optional<double> L, std::optional<double> Ldop) {
    // Unlike in KrotnoscWydruku, an empty measured level gives exactly 0 here.
    if (!L || *L <= 0 || !Ldop || *Ldop <= 0) return 0;
    return core::KrotnoscEnerg(static_cast<float>(*L), static_cast<float>(*Ldop));
}

bool ZnacznikPrzekroczenia(double Krotnosc) {
    return Krotnosc > 1;
}

// ---------------------------------------------------------------------------------------

const QList<NiepewnoscWydruku>& TabelaNiepewnosciWydrukow() {
    // The values are positional, in the order of the struct's fields. TEdNoiseR3Form, for
    // instance, prints from version 3 without an upper limit and turns one-sided at version 4.
    static const QList<NiepewnoscWydruku> rows = {
        {QStringLiteral("TEdNoiseR3Form"), 3, 0, 4, false, true},
        {QStringLiteral("TEdNoiseUR2Form"), 2, 0, 3, true, true},
        {QStringLiteral("TEdInfra3R1Form"), 3, 0, 0, false, true},
        {QStringLiteral("TEdInfraUR2Form"), 0, 0, 0, false, true},
        {QStringLiteral("TEdUltra3R1Form"), 3, 3, 0, true, false},
        {QStringLiteral("TEdUltra4R1Form"), 3, 0, 0, true, false},
    };
    return rows;
}

const NiepewnoscWydruku* NiepewnoscDlaWydruku(const QString& Wydruk) {
    // The match is exact and case-sensitive. The pointer leads into the static table, so it stays
    // valid and must not be deleted.
    for (const NiepewnoscWydruku& row : TabelaNiepewnosciWydrukow())
        if (row.Wydruk == Wydruk) return &row;
    return nullptr;
}

QString TekstNiepewnosci(const QString& Wydruk, int Wersja, bool RyzykoCNP, std::optional<double> Wartosc) {
    const NiepewnoscWydruku* row = NiepewnoscDlaWydruku(Wydruk);
    if (!row || Wersja < row->OdWersji || (row->DoWersji > 0 && Wersja > row->DoWersji)) return {};
    if (!RyzykoCNP || !Wartosc || *Wartosc == 0) return {};
    // For TEdNoiseR3Form, version 3 gives " ± " and version 4 gives " + "; a 0 in the table keeps
    // " ± " for every version.
    const bool jednostronny = row->JednostronnaOdWersji > 0 && Wersja >= row->JednostronnaOdWersji;
    return (jednostronny ? QStringLiteral(" + ") : QStringLiteral(" ± ")) +
           core::FormatujLiczbeSingle(static_cast<float>(*Wartosc));
}

bool StopkaWidoczna(const QString& Wydruk, bool RyzykoCNP, std::optional<double> CNP) {
    const NiepewnoscWydruku* row = NiepewnoscDlaWydruku(Wydruk);
    if (!row || !RyzykoCNP) return false;
    // An empty CNP counts as 0 and therefore does not hide the footnote.
    return !row->StopkaGdyCNP || CNP.value_or(0) != -1;
}

QString NaglowekWartosciZmierzonej(const QString& Wydruk, const QString& TekstProjektu, bool RyzykoCNP) {
    const NiepewnoscWydruku* row = NiepewnoscDlaWydruku(Wydruk);
    return row && row->GwiazdkaNaglowka && RyzykoCNP ? TekstProjektu + QStringLiteral("*") : TekstProjektu;
}

QString UwagaONiepewnosciRyzyka() {
    return QStringLiteral(
        "(ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej niepewności pomiaru)");
}

// ---------------------------------------------------------------------------------------

std::optional<QString> OstrzezenieProguDzialania(const QDate& DataPom, double ZmPoz, double ProgDzPoz,
                                                 double DopPoz) {
    if (!DataPom.isValid() || DataPom <= DataProgowDzialania()) return std::nullopt;
    // With a threshold of 80 and a limit of 85, levels of 82 and 85 give the warning, while 80 and
    // 85.5 give none.
    if (!(ZmPoz > ProgDzPoz && ZmPoz <= DopPoz)) return std::nullopt;
    return QStringLiteral("Przekroczona wartość progu działania") +
           QStringLiteral(" poziomu ekspozycji na hałas (") + core::FormatujLiczbe(ProgDzPoz) +
           QStringLiteral(" dB) ");
}

QString TekstPracyKoncentracji(std::optional<int> PracaKonc) {
    return PracaKonc.value_or(0) == 0 ? QStringLiteral("Nie") : QStringLiteral("Tak");
}

bool TabelaZKoncentracja(std::optional<int> PracaKonc) {
    // Stricter than TekstPracyKoncentracji: a value of 2 prints "Tak" there but does not select
    // this table.
    return PracaKonc.value_or(0) == 1;
}

} // namespace kelm::noise
