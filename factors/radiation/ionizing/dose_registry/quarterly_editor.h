#pragma once
// TfrmOsDawProm_KP: one person's ionizing-radiation doses quarter by quarter (POsDawSzczPrmJon),
// with the circumstances of the exposure, the way of assessment and the measuring unit. The yearly
// registry opens it in two modes:
//   - kTrybEdycji ("Edycja"): the quarterly rows of one yearly row, edited in the grid and kept in
//     the grid's cache; "OK" writes them and, in the same transaction, the caller's step (the
//     year's sums and rating and the following years), "Rezygnuj" or closing drops them;
//   - kTrybPodgladu ("Podgląd"): the person's quarterly rows of a span of years, read only, with
//     "Pokaż" for another span and "&Drukuj" for the dose registry card.
// The grid's rows live on the card connection "KARTY".

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Dataset;
class DatasetModel;
class Transaction;
} // namespace kelm::db

namespace kelm::ionizing {

class TfrmQROsPromJon;

class TfrmOsDawProm_KP : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTrybEdycji = 1;
    static constexpr int kTrybPodgladu = 2;
    static constexpr int KontekstPomocyEdycji = 33031731;
    static constexpr int KontekstPomocyPodgladu = 33031732;
    // What the caller stores with the quarterly rows, in their transaction.
    using KrokZapisu = std::function<void(db::Transaction& Tr)>;

    explicit TfrmOsDawProm_KP(QWidget* parent = nullptr);
    ~TfrmOsDawProm_KP() override;

    // Shows the editor modally for the person's year (its yearly row IdOsDaw) in one of the two
    // modes; true only when the rows of kTrybEdycji were stored ("OK").
    bool WykonajForm(int Rok, int IdOsoby, const QString& Nazwa, int Tryb, int IdOsDaw,
                     KrokZapisu PoZapisie = {});

    // The grid's rows: the yearly row's quarterly rows (PTbl) or the person's span (PQry).
    db::Dataset& PTbl() const { return *m_ptbl; }
    db::Dataset& PQry() const { return *m_pqry; }
    int Tryb() const { return m_tryb; }
    // The quarter the next new row is offered (kTrybEdycji).
    int NastepnyKwartal() const { return m_kwartal; }
    // The card report, made on the first "&Drukuj".
    TfrmQROsPromJon* Karta() const { return m_karta.get(); }

    // Event handlers.
    void OKBtnClick();
    void bPokazClick();
    void bDrukClick();
    void eRokOdExit();
    void eRokDoExit();

    QLabel* lNaglowek = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableView* DBGrdPromJonSzcz = nullptr;
    QWidget* pOkres = nullptr;
    QLineEdit *eRokOd = nullptr, *eRokDo = nullptr;
    QDateEdit *dtRokOd = nullptr, *dtRokDo = nullptr;
    core::TBitBtnWithColor *bPokaz = nullptr, *bDruk = nullptr, *IgnoreBtn = nullptr, *OKBtn = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;
    void hideEvent(QHideEvent* e) override;

private:
    void definiujTabele();
    // A new grid on the mode's rows (the grid's data source is switched with the mode).
    void pokazSiatke(db::DatasetModel& Model);
    // The years of the period edits; a message and nothing when one is no year.
    bool czytajOkres(int& Od, int& Do);
    std::optional<int> rok(QLineEdit* Pole);
    void rokWyszedl(QLineEdit* Rok, QDateEdit* Data);

    std::unique_ptr<db::Dataset> m_ptbl, m_pqry;
    std::unique_ptr<db::DatasetModel> m_mtbl, m_mqry;
    std::unique_ptr<TfrmQROsPromJon> m_karta;
    KrokZapisu m_poZapisie;
    QWidget* m_stronaPomiary = nullptr;
    int m_rok = 0, m_idOsoby = 0, m_idOsDaw = 0, m_tryb = kTrybEdycji, m_kwartal = 0;
    bool m_zapisane = false;
    QString m_zgloszony; // an edit's year text already refused
};

} // namespace kelm::ionizing
