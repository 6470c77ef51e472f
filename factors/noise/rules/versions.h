#pragma once
// Regulation periods of the noise family: which card version a date gives, which dates and
// versions switch a rule on, and what each noise kind does with measurement uncertainty.
//
// Called by the kinds (card version of a new measurement and after a date change, the question
// before entering the last period, the infrasound refusal, the list check boxes, the room
// dialog), by the entry panels (pages, uncertainty panel, rounding up, the uncertainty sign) and
// by the card editors and printouts (rounding up of the card results).

#include <QDate>
#include <QList>
#include <QString>

namespace kelm::noise {

// The five noise factors, by their factor ids.
enum class RodzajHalasu : int {
    HalasFiz = 30001,      // noise, harmful
    HalasInfraFiz = 30002, // infrasound, harmful
    HalasUltraFiz = 30003, // ultrasound
    HalasUc = 30004,       // noise, onerous
    HalasInfraUc = 30005,  // infrasound, onerous
};

// ---------------------------------------------------------------------------------------
// Card versions by date

// One regulation period: measurement dates from Od to Do (both included; a null date leaves that
// end open) give the card version Wersja.
struct OkresRegulacji {
    RodzajHalasu Rodzaj;
    QDate Od;
    QDate Do;
    int Wersja;
};
const QList<OkresRegulacji>& OkresyRegulacji();

// The card version (WersjaKarty) of a measurement dated Data; 0 for an empty date. Onerous
// infrasound dated 2001-07-23 to 2009-07-16 has version 0 (no method of its own then).
int WersjaKarty(RodzajHalasu Rodzaj, const QDate& Data);

// The question asked before a date change moves a measurement into the kind's last period
// (caption "Uwaga", Yes/No); empty for a kind that asks nothing.
struct PytanieOWersje {
    RodzajHalasu Rodzaj;
    int Wersja; // the last period, entered from another version
    QString Tekst;
};
const QList<PytanieOWersje>& PytaniaOWersje();

// The version of a measurement whose panel is read back: the period of the measurement date
// when the user has changed that date (ZmianaDaty), else the stored one. Pytanie is not empty
// when the new version must be confirmed first; "No" keeps Zapisana.
struct NowaWersja {
    int Wersja;
    QString Pytanie;
};
NowaWersja WersjaPoOdczycie(RodzajHalasu Rodzaj, int Zapisana, const QDate& DataPom, bool ZmianaDaty);

// ---------------------------------------------------------------------------------------
// Dates that switch rules on

// From this day harmful noise has action thresholds (their page, the threshold remark and
// label); the printout warns only for measurements after it.
QDate DataProgowDzialania(); // 2005-08-27
// From this day a grade carries the period until the next measurement.
QDate DataOkresowBadan(); // 2005-05-06
// From this day "no further measurement" needs a multiple of at most 0.2 (before: 0.1).
QDate DataProguPoprzPomiaru(); // 2011-03-03
// From this day a multiple of exactly 0.5 rates as small, and harmful noise above its action
// threshold rates at least medium.
QDate DataZmianyOceny(); // 2011-04-16
// The last day on which infrasound is a harmful factor (and onerous infrasound has room types).
QDate DataKoncaInfraFiz(); // 2009-07-16

// The action-threshold page of harmful noise (and reading its thresholds): versions 3 and 4
// with a measurement date on or after 2005-08-27.
bool ProgiDzialaniaWidoczne(int Wersja, const QDate& DataPom);
// Harmful infrasound accepts a measurement date up to 2009-07-16 (an empty date included).
bool InfraFizDataDozwolona(const QDate& DataPom);
// The refusal of a later date, in a message box captioned TytulUsunInfraFiz().
QString KomunikatUsunInfraFiz();
QString TytulUsunInfraFiz();
// The infrasound check box of the physical-factor list: shown up to 2009-07-16.
bool InfraFizNaLiscie(const QDate& DataStanu);
// The infrasound check box of the nuisance-factor list: shown before 2001-07-23 and after
// 2009-07-16.
bool InfraUcNaLiscie(const QDate& DataStanu);
// Onerous infrasound asks for a room type only up to 2009-07-16.
bool InfraUcZRodzajemPomieszczenia(const QDate& DataStanu);

// ---------------------------------------------------------------------------------------
// Measurement uncertainty and rating dates, per kind

struct RegulyRodzaju {
    RodzajHalasu Rodzaj;
    // First version that takes measurement uncertainty (panel, uncertainty check, card
    // editor, printout).
    int NiepewnoscOdWersji;
    // First version with a one-sided confidence interval (value + uncertainty); 0 = never.
    int JednostronnaOdWersji;
    // From this measurement date a multiple of exactly 0.5 rates 10; null = never.
    QDate PolowaMalaOd;
    // From this measurement date a grade carries a period.
    QDate OkresyOd;
};
const QList<RegulyRodzaju>& TabelaRegulRodzajow();
const RegulyRodzaju& RegulyDla(RodzajHalasu Rodzaj);

// The uncertainty edits are shown and checked: from the kind's first uncertainty version, with
// the option "Ryzyko_CNP" on.
bool NiepewnoscWidoczna(RodzajHalasu Rodzaj, int Wersja, bool RyzykoCNP);
// The confidence interval of a value is one-sided (lower end = the value itself).
bool PrzedzialJednostronny(RodzajHalasu Rodzaj, int Wersja);
// " + " for a one-sided interval, otherwise " ± " (DajZnakNiepewnosci).
QString ZnakNiepewnosci(RodzajHalasu Rodzaj, int Wersja);

// ---------------------------------------------------------------------------------------
// Rounding up to whole decibels

// Where a measured or computed level is rounded up in the versions listed.
enum class MiejsceZaokraglenia { Panel, Karta };
struct ZaokraglenieWGore {
    RodzajHalasu Rodzaj;
    MiejsceZaokraglenia Miejsce;
    int OdWersji;
    int DoWersji;
};
const QList<ZaokraglenieWGore>& TabelaZaokraglen();
// Panel: the measured values of the entry panel; Karta: the results the card editor stores.
bool ZaokraglajWGore(RodzajHalasu Rodzaj, MiejsceZaokraglenia Miejsce, int Wersja);
// The smallest whole number not below Value (87.1 -> 88, 85 -> 85).
double WGore(double Value);

} // namespace kelm::noise
