#pragma once
// The exceedance lists (TfrmPrzekroczenia): for the workstations under the chosen element, one of
// four lists by the dialog's mode: by the multiple of the limit value (multiplicity_report.h), by
// the risk category of the worker groups without or with the numbers of exposed persons
// (TQRPrzekroczeniaBezNar, TQRPrzekroczeniaZNar), or the noise and vibration results above the
// action threshold (TfrmPrzekrProgDz).

#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <QList>
#include <memory>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace kelm::core {
class QuerySource;
class GroupedQuerySource;
}
namespace kelm::report {
class TableDataSource;
}

namespace kelm::reports {

class TQRPrzekrNDSBezNar;

// One risk level of the category lists: its band text and level.
struct PoziomPrzekroczenia {
    QString Tekst;
    int Ocena = 0;
};
// The levels of the category boxes, highest first: "DUŻE" gives " Praca wzbroniona" (40) and
// " Ryzyko duże " (30), "ŚREDNIE" " Ryzyko średnie " (20), "MAŁE" " Ryzyko małe " (10).
QList<PoziomPrzekroczenia> PoziomyPrzekroczen(bool Duze, bool Srednie, bool Male);

// The action-threshold list's mark: the limit value itself exceeded too (noise: the daily exposure
// or the peak level above its limit; vibration: the exposure above its limit). Missing values
// count as 0.
struct WartosciProgu {
    double Zmierzona = 0, Dopuszczalna = 0;   // noise: ZmPoz, DopPoz; vibration: the exposure and its limit
    double Zmierzona2 = 0, Dopuszczalna2 = 0; // noise: ZmSzcz, DopSzcz
};
bool PrzekroczonaWartoscDopuszczalna(int IdCzynn, const WartosciProgu& W);

// The date from which the action threshold is measured.
QDate DataProguDzialania();

// The category lists: level band, factor band, structure band, workstation band; with the numbers
// of exposed persons when Liczby.
class TQRPrzekroczenia : public TRamkaRaportu {
public:
    explicit TQRPrzekroczenia(bool Liczby);
    ~TQRPrzekroczenia() override;

    struct Dane {
        QList<PoziomPrzekroczenia> Poziomy;
        QString WarunekStrukt, FiltrCzynn; // texts with no values: the id tables' conditions
        QDate DataStanu;
    };
    void UstawDane(db::Transaction& Tr, const Dane& D);
    void ZwolnijDane();

    const bool Liczby;
    report::Band *bPrzekr = nullptr, *bCzynn = nullptr, *bStan = nullptr;
    report::Label *lPrzekroczenie = nullptr, *qrlStan = nullptr;
    report::Label *lStanowiska = nullptr, *lMezczyzni = nullptr, *lKobiety = nullptr, *lMlodociani = nullptr;
    report::Label *lCzynM = nullptr, *lCzynK = nullptr, *lCzynMl = nullptr;
    report::Label *lStanM = nullptr, *lStanK = nullptr, *lStanMl = nullptr;

private:
    int ocena() const;
    int czynnik() const;
    QString suma(const QString& Sql, const db::Params& P) const;
    void liczbyPoziomu();
    bool liczbyCzynnika();
    void liczbyStanowiska();

    db::Transaction* m_tr = nullptr;
    Dane m_dane;
    std::unique_ptr<report::TableDataSource> m_poziomy;
    std::unique_ptr<core::QuerySource> m_czyn;
    // Of every factor its elements, of every workstation its line and its employees at the level:
    // each one statement per level (and factor), not one per row.
    std::unique_ptr<core::GroupedQuerySource> m_struktCzyn, m_stanCzyn, m_liczbyStan;
};

// The action-threshold list: factor band, structure band, workstation band with the mark " *",
// and the note under the list when any workstation was marked.
class TfrmPrzekrProgDz : public TRamkaRaportu {
public:
    TfrmPrzekrProgDz();
    ~TfrmPrzekrProgDz() override;

    struct Dane {
        bool Duze = false; // "DUŻE": the workstations where an employed group has large risk
        QString WarunekStrukt, FiltrCzynn;
        QDate DataStanu;
    };
    void UstawDane(db::Transaction& Tr, const Dane& D);
    void ZwolnijDane();
    // The threshold condition (no values in it) with the employment join.
    static QString WarunekProgu(bool Duze);

    report::Band *bCzynnik = nullptr, *bStan = nullptr, *bPodsum = nullptr;
    report::Label *qrlStan = nullptr, *qrlPrzekrNDN = nullptr;

protected:
    void PrzedRaportem() override;

private:
    bool oznaczony(int IdCzynn, int IdSesji) const;
    db::Transaction* m_tr = nullptr;
    std::unique_ptr<core::QuerySource> m_czyn, m_struktCzyn, m_stanCzyn;
};

class TfrmPrzekroczenia : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53030000;
    enum class Tryb { Krotnosc, ProgDzialania, KategorieBezLiczb, KategorieZLiczbami };

    explicit TfrmPrzekroczenia(QWidget* parent = nullptr);
    ~TfrmPrzekroczenia() override;

    QGroupBox* gbMain = nullptr;
    QCheckBox *cbMale = nullptr, *cbSrednie = nullptr, *cbDuze = nullptr;
    QGroupBox* rgLNar = nullptr;
    QRadioButton *rbTak = nullptr, *rbNie = nullptr;
    QCheckBox *cbPrzekrWart = nullptr, *cbProg = nullptr;

    Tryb TrybRaportu() const;
    void cbPrzekrWartClick();
    void cbProgClick();
    void rgLNarClick();

    // The report forms once made.
    TQRPrzekrNDSBezNar* FormaKrotnosci() const { return m_krotn.get(); }
    TQRPrzekroczenia* FormaKategorii(bool Liczby) const { return (Liczby ? m_zNar : m_bezNar).get(); }
    TfrmPrzekrProgDz* FormaProgu() const { return m_prog.get(); }
    // The form of the current mode (made on first use).
    TRamkaRaportu& Forma() { return FormaRaportu(); }

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override;
    void PoWydruku() override;
    QString WarunkiListyCzynnikow() const override;
    db::Params ParametryListyCzynnikow() const override;

private:
    std::unique_ptr<TQRPrzekrNDSBezNar> m_krotn;
    std::unique_ptr<TQRPrzekroczenia> m_bezNar, m_zNar;
    std::unique_ptr<TfrmPrzekrProgDz> m_prog;
};

} // namespace kelm::reports
