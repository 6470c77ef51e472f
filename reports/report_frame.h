#pragma once
// The page frame every summary report prints beside its own bands: the firm block (logo, name,
// address, NIP and REGON) as the title band, the structure path of the chosen element with the
// report's titles as its child band, the installation's report title and the print date at the
// top of every page, the footer lines and "Strona n / m" at the bottom, and the structure-path
// band printed before the workstations of each unit.
//
// A report form derives from TRamkaRaportu, adds its own bands to Raport and its titles to
// ChildBand1, and overrides PrzedRaportem / PoRaporcie for its own resets and clean-up:
//
//   class TQRPlanPom : public TRamkaRaportu {
//   public:
//       TQRPlanPom() : TRamkaRaportu(*opisRamki(u"TQRPlanPom"_s)) {
//           report::Band* d = Raport.addBand(report::BandType::Detail, u"bStan"_s, 18);
//           DodajPasmoStruktury(Raport.addSubDetail(u"bStrukt"_s, 17, d), [this] { return idStanowiska(); });
//       }
//   };
//
// The dialog that runs the form (report_dialog.h) sets Stan, the footer line and LiczbaStron.

#include "platform/report/report.h"

#include <QList>
#include <QVariant>
#include <QString>
#include <functional>

class QWidget;

namespace kelm::reports {

// The short-date text of a date value; empty for none.
QString TekstDaty(const QVariant& Data);
// A report label's font: size in points and its styles.
void UstawCzcionke(report::Label* Etykieta, double Rozmiar, bool Pogrubiona = false, bool Kursywa = false,
                   bool Podkreslona = false);

// What differs between the reports' frames.
struct OpisRamki {
    QString Forma;       // the report form
    QString Podpis;      // caption of the preview window
    int PozSrodek = 0;   // qrlStr centred on this position (page numbers centred)...
    int PozPrawa = 0;    // ...or ending at this one (right-aligned)
    int StalaTytulu = 0; // added to the title child band's height; -1: the report sets its own
    bool Szeroki = false; // band width 737 and the print date at 584 (else 718 and 568)
};
// The frames of the summary reports, one row per report form.
const QList<OpisRamki>& opisyRamek();
// The row of a report form; nullptr for an unknown name.
const OpisRamki* opisRamki(const QString& Forma);

// The structure-path band for one workstation (UI-free). Input: the workstation's structure
// path P (one CR-ended line per level from the enterprise down to the workstation), the chosen
// element's path SciezkaWezla, the text the band printed last, the dialog's print switch and the
// label's font size. The levels above and including the chosen element are cut off; each
// remaining level but the workstation itself is one line, indented by 4 blanks per depth.
struct PasmoStruktury {
    QString Tekst;          // lSkrotNazwa's text (also the next PoprzStrukt)
    int Linie = 0;          // the lines taken, the workstation's line included
    bool Drukowane = false; // false: the band's height is 0 (nothing new, or nothing at all)
    double WysEtykiety = 0; // the label's height: (font size + 5) x (Linie - 1 when printing, Linie in preview)
    double WysPasma = 0;    // the band's height: the label's + 2; 0 when not printed
};
PasmoStruktury ObliczPasmoStruktury(const QString& P, const QString& SciezkaWezla, const QString& PoprzStrukt,
                                    bool Drukuj, double RozmiarCzcionki);

// The lines of a CR-ended structure path as the title child band prints them and its height.
struct TytulSciezki {
    QString Tekst;
    int Linie = 0;
    double WysEtykiety = 0; // Linie x (font size + 6)
};
TytulSciezki ObliczTytulSciezki(const QString& SciezkaWezla, double RozmiarCzcionki);

// What the report reads from its dialog.
struct StanRaportu {
    QString SciezkaWezla; // the chosen element's structure path
    bool Drukuj = false;  // printing (true) or previewing
    int IdPrzeds = 0;     // the enterprise of the firm block (parameter pId)
};

class TRamkaRaportu {
public:
    explicit TRamkaRaportu(const OpisRamki& Opis);
    virtual ~TRamkaRaportu();
    TRamkaRaportu(const TRamkaRaportu&) = delete;
    TRamkaRaportu& operator=(const TRamkaRaportu&) = delete;

    const OpisRamki& Opis() const { return m_opis; }
    double SzerokoscPasm() const { return m_opis.Szeroki ? 737 : 718; }

    // Adds the structure-path band bStrukt's label and hook to a band the report made (a detail
    // or sub-detail, height 17) printed before each workstation; IdStanowiska gives the
    // workstation of the current record. Returns the band.
    report::Band* DodajPasmoStruktury(report::Band* Pasmo, std::function<int()> IdStanowiska);
    // The structure path of an element as the band reads it (short names): from Sciezka when it
    // knows the element, else from the database. Throws DbError.
    virtual QString SciezkaElementu(int Id) const;
    // The paths of the elements of the structure the dialog shows (set by the dialog for a run;
    // an empty text for an element it does not know).
    std::function<QString(int Id)> Sciezka;

    report::Report Raport;
    report::Band *QRBand1 = nullptr, *ChildBand1 = nullptr, *PageHeader = nullptr, *PageFooter = nullptr,
                 *bStrukt = nullptr;
    report::Image* qrLogo = nullptr;
    report::Label *qrSkrotNazwa = nullptr, *qrAdres = nullptr, *qrTel = nullptr, *qrNip = nullptr,
                  *lTytNazw = nullptr, *qrdbTytSpraw = nullptr, *qrlDataWydr = nullptr, *qrStopka = nullptr,
                  *qrlStopkaOg = nullptr, *qrlStr = nullptr, *lSkrotNazwa = nullptr;

    StanRaportu Stan;
    // Pages of the counting pass (set by the dialog; 0 without page numbering).
    int LiczbaStron = 0;
    // The structure lines the structure-path band printed last.
    QString PoprzStrukt;
    // The structure-path band keeps PoprzStrukt only when it prints (the risk-category report).
    bool PoprzStruktTylkoDrukowane = false;
    // Parent of the messages the report shows while it is prepared (the missing logo).
    QWidget* Rodzic = nullptr;

protected:
    // The report's own resets at the start of every pass, and its clean-up at the end.
    virtual void PrzedRaportem() {}
    virtual void PoRaporcie() {}

private:
    void poczatekRaportu();
    void blokFirmy();

    OpisRamki m_opis;
};

} // namespace kelm::reports
