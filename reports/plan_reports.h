#pragma once
// Two lists of the workstations under the chosen element:
// - the measurement plan (TfrmPlanPom): the factors of each workstation's latest session as of the
//   reference date whose next measurement date lies in a period (optionally with the overdue ones),
//   or that were never measured, grouped by factor (TQRPlanPom) or by workstation (TQRPlanPomStan);
// - the change-of-assessment list (TfrmZmianaOceny, TQRZmianaOceny): the sessions of a period in
//   which the approved assessment of a measured factor differs from the proposed one, with the
//   justification.
// Workstations in tree order through the id tables; values bound.

#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace kelm::core {
class QuerySource;
}

namespace kelm::reports {

class ZapytanieWykazu;

// The measurement condition of the plan: never measured, due up to the period's end (overdue
// included) or due within the period.
QString WarunekPlanu(bool Niemierzone, bool Zalegle);
// The plan's title.
QString TytulPlanu(bool Niemierzone, bool Zalegle, const QDate& Od, const QDate& Do);
// The next-date text: the date, or for 9999-01-01 (no further measurement) the configured text
// of the date's flag followed by "*" (Gwiazdka set).
QString TekstTerminu(const QVariant& Termin, int ZmTerm, bool& Gwiazdka);
// The change list's assessment names: 10 "małe", 20 "średnie", 30 "duże", 40 "praca wzbr.", else
// empty.
QString NazwaOcenyZmiany(int Kod);

// What both plan forms share: the title with its grey heading box, the next-date cell and the
// footnote of the dates without a further measurement.
class TQRPlan : public TRamkaRaportu {
public:
    TQRPlan(const QString& Forma, const QString& NaglowekKolumny);
    ~TQRPlan() override;

    void UstawTytul(const QString& Tytul, bool Niemierzone);
    // The data of a run: the three linked queries, outer to inner.
    void UstawDane(std::unique_ptr<ZapytanieWykazu> Q1, std::unique_ptr<ZapytanieWykazu> Q2,
                   std::unique_ptr<ZapytanieWykazu> Q3, const db::Params& P);
    void ZwolnijDane();

    report::Label *QRSysData2 = nullptr, *QRLabel12 = nullptr, *QRLabel13 = nullptr, *qrLBadOstNast = nullptr,
                  *qrlBrakTerminuUzasad = nullptr;
    report::Shape* QRShape9 = nullptr;
    report::Band* qrbBrakTerminu = nullptr;
    bool Niemierzone = false;

protected:
    void PrzedRaportem() override;
    // Fills the cells of a row: the measurement date and the next date.
    void Terminy(report::Label* DataPom, report::Label* Termin, const report::DataSource& Wiersz);

    std::unique_ptr<ZapytanieWykazu> m_1, m_2, m_3;
    db::Params m_p;
};

class TQRPlanPom : public TQRPlan {
public:
    TQRPlanPom();
    report::Band *QRBand5 = nullptr, *bStanow = nullptr;
    report::Label *qrlCzynnik = nullptr, *qrlStanow = nullptr, *qrlDataPom = nullptr, *tTermin = nullptr;
};

class TQRPlanPomStan : public TQRPlan {
public:
    TQRPlanPomStan();
    report::Band *bStanow = nullptr, *bCzynnik = nullptr;
    report::Label *qrlStanow = nullptr, *qrlCzynnik = nullptr, *qrlDataPom = nullptr, *tTermin = nullptr;
};

class TfrmPlanPom : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53020000;
    explicit TfrmPlanPom(QWidget* parent = nullptr);
    ~TfrmPlanPom() override;

    QGroupBox *rgMierz = nullptr, *rgUklad = nullptr;
    QRadioButton *rbMierzone = nullptr, *rbNiemierzone = nullptr, *rbCzynnikow = nullptr, *rbStanowisk = nullptr;
    QCheckBox* cbPrzypPom = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    bool Niemierzone() const;
    bool WgStanowisk() const;
    void rgMierzClick();
    TQRPlan* Forma() const;

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("PlanPom"); }
    void PoWydruku() override;
    QString TabeleListyCzynnikow() const override;
    QString WarunkiListyCzynnikow() const override;
    db::Params ParametryListyCzynnikow() const override;

private:
    db::Params parametry() const;
    std::unique_ptr<TQRPlanPom> m_wgCzynn;
    std::unique_ptr<TQRPlanPomStan> m_wgStan;
};

class TQRZmianaOceny : public TRamkaRaportu {
public:
    TQRZmianaOceny();
    ~TQRZmianaOceny() override;

    void UstawDane(std::unique_ptr<ZapytanieWykazu> Strukt, std::unique_ptr<ZapytanieWykazu> Stan,
                   std::unique_ptr<ZapytanieWykazu> Ses, std::unique_ptr<ZapytanieWykazu> Czynn, const db::Params& P,
                   const QString& Tytul);
    void ZwolnijDane();

    report::Band *ChildBand3 = nullptr, *bStan = nullptr, *bSesja = nullptr, *bCzynnik = nullptr,
                 *ChildBand2 = nullptr;
    report::Label *lTytul = nullptr, *lStanowisko = nullptr, *lNazwaDataSes = nullptr, *lCzynnik = nullptr,
                  *lOcenaP = nullptr, *lOcenaZ = nullptr, *lUzasadnienie = nullptr;

private:
    std::unique_ptr<ZapytanieWykazu> m_strukt, m_stan, m_ses, m_czynn;
    db::Params m_p;
};

class TfrmZmianaOceny : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53090000;
    explicit TfrmZmianaOceny(QWidget* parent = nullptr);
    ~TfrmZmianaOceny() override;
    TQRZmianaOceny* Forma() const { return m_forma.get(); }

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("ZestZmianOcen"); }
    void PoWydruku() override;

private:
    std::unique_ptr<TQRZmianaOceny> m_forma;
};

} // namespace kelm::reports
