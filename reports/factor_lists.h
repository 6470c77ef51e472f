#pragma once
// The factor lists (TfrmWykCzynn): on the page " Czynniki w sesji " the factors of the latest
// measurement session of each workstation under the chosen element, all groups with the
// carcinogens marked or the carcinogens alone, per structure element or per workstation with the
// multiple of the limit value (four report forms of one family); on the page " Czynniki na
// stanowisku " the factors put on the workstations, by factor or by workstation (TQRWykCzynStan).
//
// Without structure elements the session lists cover the workstations of the whole tree the
// user sees (the hidden elements are not in it). Ids reach the queries only through the id
// tables; every value is bound.

#include "core/report_data.h"
#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <QDate>
#include <QHash>
#include <QPersistentModelIndex>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QTabWidget;

namespace kelm::report {
class TableDataSource;
}

namespace kelm::reports {

enum class KategoriaRak;

// A report query that takes, of the values given, those its text names. Grouped (a key parameter
// named): the rows of every value of that parameter come from one statement whose text selects
// the value as the column KLUCZ instead of taking it as :<key>, and each Ustaw serves the rows of
// the value given; the statement runs once for each combination of the other values.
class ZapytanieWykazu : public report::DataSource {
public:
    ZapytanieWykazu(db::Transaction& Tr, const QString& Sql, const db::Params& P);
    ZapytanieWykazu(db::Transaction& Tr, const QString& Sql, const db::Params& P, const QString& Klucz);
    ~ZapytanieWykazu() override;
    void Ustaw(const db::Params& P);
    // The values of P whose names the text holds as parameters.
    static db::Params Nazwane(const QString& Sql, const db::Params& P);
    // The key of a pair of ids, for a statement grouped by both: the first id in the high half.
    // KluczPary(a, b) as a value; KluczPary(column, column) as the statement's expression.
    static qint64 KluczPary(qint64 Pierwszy, qint64 Drugi) { return Pierwszy * 4294967296LL + Drugi; }
    static QString KluczPary(const QString& Pierwszy, const QString& Drugi);

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString& Field) const override;

private:
    QStringList m_nazwy; // the parameters the text names
    QString m_klucz;
    std::unique_ptr<core::QuerySource> m_zapytanie;
    std::unique_ptr<core::GroupedQuerySource> m_grupy;
};

// Which of the session lists a form prints.
enum class RodzajWykazu {
    Grupy,      // TQRWykCzynn: groups, per structure element
    Rak,        // TQRWykCzynnKO: carcinogens, per structure element
    GrupyKrotn, // TQRWykCzynnGrStKr: groups, per workstation with multiples
    RakKrotn,   // TQRWykCzynnStKr: carcinogens, per workstation with multiples
};

// What a session list reads from its dialog for one run.
struct StanWykazu {
    bool Elementy = true;              // cbStrukt
    bool WezelJestStanowiskiem = false;
    QDate DataStanu;
    QHash<int, int> PozycjeStanowisk;  // the listed workstations' positions in the tree
};

// The session lists: one form per kind, the bands of the kind on the shared page frame.
class TQRWykazSesji : public TRamkaRaportu {
public:
    explicit TQRWykazSesji(RodzajWykazu Rodzaj);
    ~TQRWykazSesji() override;
    RodzajWykazu Rodzaj() const { return m_rodzaj; }
    bool Grupowany() const { return m_rodzaj == RodzajWykazu::Grupy || m_rodzaj == RodzajWykazu::GrupyKrotn; }
    bool ZKrotnoscia() const { return m_rodzaj == RodzajWykazu::GrupyKrotn || m_rodzaj == RodzajWykazu::RakKrotn; }

    // The data of a run: the element (or workstation) query, the workstation query (per
    // workstation only) and the factor query; the parameters of the linked ones are set from
    // their master's row.
    void UstawDane(db::Transaction& Tr, const StanWykazu& S, std::unique_ptr<ZapytanieWykazu> Strukt,
                   std::unique_ptr<ZapytanieWykazu> Stan, std::unique_ptr<ZapytanieWykazu> Czynn);
    void ZwolnijDane();

    report::Band *bGrupa = nullptr, *bStanow = nullptr, *bHeader = nullptr, *bCzynniki = nullptr, *bFooter = nullptr;
    report::Label *QRSysData1 = nullptr, *lGrupa = nullptr, *qrlStanow = nullptr, *lTyp = nullptr,
                  *qrKrotn = nullptr, *qrlOpisRak1 = nullptr, *qrlOpisRak2 = nullptr;
    bool MaRakotworcze = false;

protected:
    void PrzedRaportem() override;
    void PoRaporcie() override;

private:
    // The mark of a factor by the chemical or the dust rule within a scope: one workstation,
    // the workstations an element holds directly, or (Id 0) all listed workstations; nullopt
    // when the mark query finds no row.
    enum class Zakres { Stanowisko, Element, Wszystkie };
    std::optional<KategoriaRak> Znak(bool Chemiczny, int IdCzynn, Zakres Z, int Id) const;
    // Tests the factor with the chemical rule, and without a chemical row with the dust rule.
    std::optional<KategoriaRak> ZnakRak(int IdCzynn, Zakres Z, int Id) const;
    void pokazZnak(KategoriaRak K);
    QString wzor() const;
    int idStrukt() const;
    db::Params parametry(std::initializer_list<std::pair<QString, QVariant>> Dodatkowe) const;
    bool pasmoStruktury(report::Band& b);
    bool elementMaZnak(Zakres Z, int Id);

    RodzajWykazu m_rodzaj;
    db::Transaction* m_tr = nullptr;
    StanWykazu m_stan;
    std::unique_ptr<report::TableDataSource> m_grupy, m_jedenWiersz;
    std::unique_ptr<ZapytanieWykazu> m_strukt, m_stanow, m_czynn;
    // The run's look-ups, each one statement for all elements: which have a factor of the group,
    // their carcinogen factors, the marks of a factor (by chemical or dust rule and scope).
    std::unique_ptr<core::GroupedQuerySource> m_maGrupe;
    std::unique_ptr<core::GroupedQuerySource> m_czynnikiRak[3];
    mutable std::map<std::pair<bool, int>, std::unique_ptr<core::GroupedQuerySource>> m_znaki;
};

class TQRWykCzynn : public TQRWykazSesji {
public:
    TQRWykCzynn() : TQRWykazSesji(RodzajWykazu::Grupy) {}
};
class TQRWykCzynnKO : public TQRWykazSesji {
public:
    TQRWykCzynnKO() : TQRWykazSesji(RodzajWykazu::Rak) {}
};
class TQRWykCzynnGrStKr : public TQRWykazSesji {
public:
    TQRWykCzynnGrStKr() : TQRWykazSesji(RodzajWykazu::GrupyKrotn) {}
};
class TQRWykCzynnStKr : public TQRWykazSesji {
public:
    TQRWykCzynnStKr() : TQRWykazSesji(RodzajWykazu::RakKrotn) {}
};

// The factors put on the workstations, by factor ("czynników") or by workstation ("stanowisk").
class TQRWykCzynStan : public TRamkaRaportu {
public:
    TQRWykCzynStan();
    ~TQRWykCzynStan() override;
    void UstawUklad(bool WgStanowisk);
    bool WgStanowisk() const { return m_wgStanowisk; }
    void UstawDane(std::unique_ptr<ZapytanieWykazu> Glowne, std::unique_ptr<ZapytanieWykazu> Drugie,
                   std::unique_ptr<ZapytanieWykazu> Trzecie, const QDate& DataStanu);
    void ZwolnijDane();

    report::Band *Title = nullptr, *bCzynnik = nullptr, *bStanow = nullptr, *b2Strukt = nullptr, *b2Stan = nullptr,
                 *b2Czynn = nullptr;
    report::Label *QRSysData2 = nullptr, *qrlUklad = nullptr, *qrlStanow = nullptr, *qrl2Stanow = nullptr,
                  *l2SkrotNazwa = nullptr;
    report::Shape* QRShape9 = nullptr;

protected:
    void PrzedRaportem() override;

private:
    bool linieStruktury(report::Band& b, report::Label& l, int IdRodzStrukt);
    bool m_wgStanowisk = false;
    QDate m_data;
    std::unique_ptr<ZapytanieWykazu> m_1, m_2, m_3;
};

class TfrmWykCzynn : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53070000;
    explicit TfrmWykCzynn(QWidget* parent = nullptr);
    ~TfrmWykCzynn() override;

    QTabWidget* pcWykazCzynn = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *pCzynn = nullptr;
    QGroupBox *rgGrupy = nullptr, *rgUklad = nullptr;
    QRadioButton *rbGrupy = nullptr, *rbRakotworcze = nullptr, *rbCzynnikow = nullptr, *rbStanowisk = nullptr;
    QCheckBox *cbStrukt = nullptr, *cbKrotn = nullptr;
    QWidget* pStrukt2 = nullptr;
    registry::TWidokStruktury* tvStrukt2 = nullptr;

    QPersistentModelIndex Wezel2;
    bool WezelJestStanowiskiem = false;

    void cbStruktClick();
    void tvStruktClick() override;
    void tvStrukt2Click();
    void pcWykazCzynnChange();
    bool DrukujWykazSesji();
    bool DrukujWykazStan();
    void bPodgladClick() override;
    void bDrukujClick() override;
    void OdbudujListeCzynnikow() override;
    void WybierzWezelPonownie() override;

    RodzajWykazu Wybrany() const;
    TQRWykazSesji* FormaSesji(RodzajWykazu R) const;
    TQRWykCzynStan* FormaStan() const { return m_stan.get(); }
    bool DrugaStrona() const;

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override;
    void PoWydruku() override;
    QString TabeleListyCzynnikow() const override;
    QString WarunkiListyCzynnikow() const override;
    void showEvent(QShowEvent* e) override;

private:
    void PrzygotujZapSesji(db::Transaction& Tr, RodzajWykazu R);
    void PrzygotujZapStan(db::Transaction& Tr);
    std::unique_ptr<TQRWykazSesji> m_formy[4];
    std::unique_ptr<TQRWykCzynStan> m_stan;
    bool m_wykazStan = false; // the run of the second page
};

} // namespace kelm::reports
