#pragma once
// Two lists read from the prevention records of the workstations' sessions:
// - the measures reducing the risk level (TfrmZestDz, TQRZestDz): the technical measures of the
//   latest session on or before the reference date whose completion term lies in the period;
// - the benefits list (TuffrmWykSwd, TuffrmQRWykSwd): per workstation the benefits of its newest
//   prevention record (meals, drinks, allowances, leave, ...) when that record's session lies in
//   the period.
// Workstations in tree order under the chosen element; ids through the id tables, values bound.

#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <QList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace kelm::core {
class GroupedQuerySource;
class QuerySource;
} // namespace kelm::core

namespace kelm::reports {

// A measure's text holds nothing but what an emptied multi-line field holds (CR LF).
bool PustyTekstDzialania(const QString& Tekst);
// A measure is listed unless all five of its texts are empty in that sense.
bool DzialanieMaTresc(const QStringList& Teksty);

class TQRZestDz : public TRamkaRaportu {
public:
    TQRZestDz();
    ~TQRZestDz() override;

    void UstawDane(std::unique_ptr<core::QuerySource> Strukt, std::unique_ptr<core::GroupedQuerySource> Czynn,
                   const QDate& Od, const QDate& Do, const QDate& DataStanu);
    void ZwolnijDane();

    report::Band *bStanowisko = nullptr, *bCzynniki = nullptr;
    report::Label *lTytul = nullptr, *lOd = nullptr, *lDo = nullptr, *qrlKod = nullptr, *qrlNazwa = nullptr,
                  *qrlCzynnik = nullptr;
    // The framed boxes of a measure, in the order they print.
    QList<report::Label*> Pola;

protected:
    void PrzedRaportem() override { m_podany = false; }

private:
    // The workstation's line served for the current row (once per row; every pass starts afresh).
    bool m_podany = false;
    std::unique_ptr<core::QuerySource> m_strukt;
    std::unique_ptr<core::GroupedQuerySource> m_czynn;
    QDate m_od, m_do, m_data;
};

class TfrmZestDz : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53060000;
    explicit TfrmZestDz(QWidget* parent = nullptr);
    ~TfrmZestDz() override;
    TQRZestDz* Forma() const { return m_forma.get(); }

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("ZestDzialProf"); }
    void PoWydruku() override;
    bool CzytaTabStan() const override { return false; }

private:
    std::unique_ptr<TQRZestDz> m_forma;
};

// The seven benefit kinds of a prevention record: row label, column prefix, time column.
struct RodzajSwiadczenia {
    QString Etykieta;
    QString Prefiks;
    QString KolumnaCzasu; // empty: no time
};
const QList<RodzajSwiadczenia>& RodzajeSwiadczen();

class TuffrmQRWykSwd : public TRamkaRaportu {
public:
    TuffrmQRWykSwd();
    ~TuffrmQRWykSwd() override;

    void UstawDane(std::unique_ptr<core::QuerySource> Wykaz, const QDate& Od, const QDate& Do);
    void ZwolnijDane();

    report::Band* bStan = nullptr;
    report::Label *lOd = nullptr, *lDo = nullptr, *qrlStan = nullptr, *qrlData = nullptr;
    // Per kind: code, number, time, cost.
    QList<std::array<report::Label*, 4>> Komorki;

protected:
    void PrzedRaportem() override { m_podany = false; }

private:
    // The workstation's table served for the current row (once per row; every pass starts afresh).
    bool m_podany = false;
    // The positions of the columns a workstation's table prints, looked up once per statement.
    struct Kolumny {
        int Id = -1, Kod = -1, SkrotNazwa = -1, Data = -1;
        std::vector<std::array<int, 4>> Rodzaje; // per kind: factor code, number, time, cost
    };
    const Kolumny& kolumnyWykazu();

    std::unique_ptr<core::QuerySource> m_wykaz;
    std::optional<Kolumny> m_kolumny;
    QDate m_od, m_do;
};

class TuffrmWykSwd : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53040000;
    explicit TuffrmWykSwd(QWidget* parent = nullptr);
    ~TuffrmWykSwd() override;
    TuffrmQRWykSwd* Forma() const { return m_forma.get(); }

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("ZestWykSwiad"); }
    void PoWydruku() override;
    bool CzytaTabStan() const override { return false; }

private:
    std::unique_ptr<TuffrmQRWykSwd> m_forma;
};

} // namespace kelm::reports
