#pragma once
// TfrmPradProt, "Protokoły badań i pomiarów": the list of test and measurement protocols of the
// electrical source being edited. The window owns the list; the low- and high-voltage input
// windows empty it and load the source's protocols at each opening, and the save of the source
// writes it and empties it. The window itself never touches the database.

#include "factors/electrical/common/protocols.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The window, made on first use and owned by the family registry.
void registerProtocolsWindow(framework::FamilyRegistry& R);

class TfrmPradProt : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocyNis = 33031401;
    static constexpr int KontekstPomocyWys = 33031501;
    static inline const QString kBladFormatu = QStringLiteral("Niepoprawny format danych !!!");

    explicit TfrmPradProt(QWidget* parent = nullptr);
    ~TfrmPradProt() override;
    static TfrmPradProt& Forma();

    // Empties the four fields, sets the help topic of the factor (5002 high voltage, any other
    // low voltage) and shows the window modally.
    void WykonajForm(int IdCzynn);

    // The protocols listed, in list order.
    QList<TPradProt> Protokoly() const { return m_lista; }
    // Empties the list and lists the given protocols.
    void UstawProtokoly(const QList<TPradProt>& Lista);
    void Wyczysc() { UstawProtokoly({}); }

    void bDodajClick();
    void bModyfikujClick();
    void bUsunClick();
    void lbNumProtClick();

    QListWidget* lbNumProt = nullptr;
    QLineEdit* eNrProt = nullptr;
    QPlainTextEdit* mPrzedmZakr = nullptr;
    QLineEdit* eDataWyst = nullptr;
    QLineEdit* eDataWazn = nullptr;
    QToolButton* bKalDataWyst = nullptr;
    QToolButton* bKalDataWazn = nullptr;
    core::TBitBtnWithColor *bDodaj = nullptr, *bModyfikuj = nullptr, *bUsun = nullptr, *bZamknij = nullptr;
    QStatusBar* StatusBar = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void WyczyscPola();
    void OdswiezListe();
    void Kalendarz(QLineEdit* Pole, QToolButton* Przycisk);
    QList<TPradProt> m_lista;
};

} // namespace kelm::electrical
