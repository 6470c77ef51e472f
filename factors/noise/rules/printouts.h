#pragma once
// Numbers and texts of the noise-family card printouts: the multiples of the calculated fields
// (energy, pressure and difference rules) with their exceedance marks, the uncertainty cell
// texts, the footnote and heading star, the risk remark, the action-threshold warning and the
// concentration column.
//
// Called by the printouts' TblCalcFields, NPGetText, MasterMeasBeforePrint,
// QuickReportBeforePrint and column text handlers (TEdNoiseR1Form ... TEdUltra4R1Form), and by
// the printout dispatcher (ultrasound version 1: DajPasmoPrzekrMaks of multiples.h on the
// printed measurement chooses TEdUltraR2Form).

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kelm::noise {

// ---------------------------------------------------------------------------------------
// Multiples

// Energy: 10^(0.1 L) / 10^(0.1 Ldop); pressure: 10^(0.05 L) / 10^(0.05 Ldop); difference:
// 10^((L - Ldop) / 20). Each is 0 when the admissible level is empty (nullopt), 0 or negative.
enum class RegulaKrotnosci { Energia, Cisnienie, Roznica };
double KrotnoscWydruku(RegulaKrotnosci Regula, std::optional<double> L, std::optional<double> Ldop);
// TEdInfraUR2Form: the energy ratio in single precision (core::KrotnoscEnerg); 0 when the
// measured or the admissible level is empty, 0 or negative.
double KrotnoscInfraUR2(std::optional<double> L, std::optional<double> Ldop);
// The mark under a multiple cell: shown above 1 (exactly 1 shows none).
bool ZnacznikPrzekroczenia(double Krotnosc);

// ---------------------------------------------------------------------------------------
// Measurement uncertainty on the printouts

struct NiepewnoscWydruku {
    QString Wydruk;           // the printout class
    int OdWersji;             // first card version whose uncertainty cells print
    int DoWersji;             // last such version; 0 = no limit
    int JednostronnaOdWersji; // from this version the prefix is " + "; 0 = always " ± "
    bool StopkaGdyCNP;        // the footnote also needs CNP other than -1
    bool GwiazdkaNaglowka;    // the measured-value heading gets "*" (otherwise the rows' stars
                              // follow the footnote)
};
const QList<NiepewnoscWydruku>& TabelaNiepewnosciWydrukow();
// The row of a printout; nullptr for a printout without uncertainty.
const NiepewnoscWydruku* NiepewnoscDlaWydruku(const QString& Wydruk);

// The text of an uncertainty cell (NPGetText): empty below the printout's versions, with the
// option "Ryzyko_CNP" off, or for an empty or 0 value; otherwise the prefix and the value in
// single precision as FormatujLiczbeSingle writes it.
QString TekstNiepewnosci(const QString& Wydruk, int Wersja, bool RyzykoCNP, std::optional<double> Wartosc);
// The footnote lOpCNP (and the stars of the ultrasound rows) shows; its text is
// core::TekstStopkiNiepewnosci.
bool StopkaWidoczna(const QString& Wydruk, bool RyzykoCNP, std::optional<double> CNP);
// The measured-value heading: its design text, followed by one "*" when the printout stars it
// and the option is on (the same text however often the report is prepared).
QString NaglowekWartosciZmierzonej(const QString& Wydruk, const QString& TekstProjektu, bool RyzykoCNP);
// The risk remark of the printouts with uncertainty.
QString UwagaONiepewnosciRyzyka();

// ---------------------------------------------------------------------------------------
// Harmful noise, card versions 3 and 4

// The action-threshold warning under the measurement table: for a measurement dated after
// 2005-08-27 whose exposure level exceeds the stored threshold without exceeding the limit;
// nullopt when the warning band does not print. The text names the stored threshold.
std::optional<QString> OstrzezenieProguDzialania(const QDate& DataPom, double ZmPoz, double ProgDzPoz,
                                                 double DopPoz);

// ---------------------------------------------------------------------------------------
// Onerous infrasound, G-weighted

// The detail column PRACAKONC: "Nie" for 0 or empty, "Tak" otherwise.
QString TekstPracyKoncentracji(std::optional<int> PracaKonc);
// The table with the concentration level prints when PRACAKONC is 1, the other one otherwise.
bool TabelaZKoncentracja(std::optional<int> PracaKonc);

} // namespace kelm::noise
