#pragma once
// TfrmRapCzynPom: the dialog of the summary measurement protocols ("Zbiorcze zestawienie wyników
// pomiarów"). The user picks one predefined factor kind (41 boxes acting as one group) or an
// own-factor method with one or all of its factors, a structure element and a period; the dialog
// runs one protocol per regulation period the chosen period touches (and for Risk Score one per
// method version found), each over its part of the period - the period pickers are never changed.

#include "reports/report_dialog.h"
#include "reports/summary_protocol.h"

#include <QList>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace kelm::reports {

// The own-factor methods of the dialog: item, class name, tag and the title used with "wszystkie ".
struct MetodaWlasna {
    QString Pozycja, NazwaKlasy;
    int Tag = 0;
    QString Tytul;
};
// The methods offered: the four of the program, with the customer's six when they are offered.
QList<MetodaWlasna> MetodyWlasne(bool MetodyKlienta);

class TfrmRapCzynPom : public TDialogRaportu {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 53100000;
    explicit TfrmRapCzynPom(QWidget* parent = nullptr);
    ~TfrmRapCzynPom() override;

    // The handlers of the factor choice.
    void cbAnyCheckBoxClick(QCheckBox* Pole);
    void cbTypChange();
    void rgZakresClick();
    void chlbCzynnClick();
    void UstawRodzajWl();
    // The dispatch of a tag: the runs by period (or by Risk Score version), each previewed or
    // printed; false when nothing ran.
    bool WykonajZestawienieCzynn(int Tag, const QString& Tytul);
    // The Risk Score versions measured in the period under the chosen element (ascending).
    QList<int> DajWersjeRS();

    QTabWidget* pcCzynniki = nullptr;
    QWidget *tsCzynnPredef = nullptr, *tsCzynnWlasne = nullptr;
    QList<QCheckBox*> Pola; // the boxes, in the order of the dispatch rows
    QComboBox* cbTyp = nullptr;
    QRadioButton *rbPojedynczy = nullptr, *rbWszystkie = nullptr;
    QListWidget* chlbCzynn = nullptr;

    // The form of the last run (nullptr before any).
    TRepZbPom* Forma() const { return m_forma.get(); }

    int TrybWydruku = 0;
    QString NazwaKlasy;
    int TagTypu = 0; // cbTyp.Tag
    int IdCzynnWl = 0;
    // The runs done by the last dispatch (member class and part-period), for the record.
    QList<PrzebiegProtokolu> Wykonane;
    QStringList WykonaneKlasy;

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("ZestDanePom"); }
    void PoWydruku() override;
    bool CzytaTabStan() const override { return false; }
    void bPodgladClick() override { Zestawienie(false); }
    void bDrukujClick() override { Zestawienie(true); }

private:
    void Zestawienie(bool Drukowanie);
    bool Uruchom(const QString& Klasa, const PrzebiegProtokolu& P);

    std::unique_ptr<TRepZbPom> m_forma;
    PrzebiegProtokolu m_przebieg;
};

} // namespace kelm::reports
