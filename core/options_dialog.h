#pragma once
// The options dialog TfrmSort ("Dodatkowe czynności administracyjne"), opened from the
// administration menu. Its controls change the program options (Opcje(), core/options.h) at
// once; OK stores them in the configuration file and the OPARAM values in the database. A user
// without one of the administration menu's rights in full sees them read-only.

#include <QDialog>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace kelm::core {

class TBitBtnWithColor;
enum class PoleLiczbowe;
enum class StanPola;

// A group box of radio buttons with one item chosen (ItemIndex, -1 for none).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& Name, const QString& Caption, const QStringList& Items, QWidget* parent = nullptr);
    int ItemIndex() const;
    // Selects the item without running the click handler; an index out of range selects none.
    void SetItemIndex(int Index);
    int count() const;
    QRadioButton* button(int Index) const;
    // Replaces the items (none selected afterwards).
    void SetItems(const QStringList& Items);

signals:
    // The user chose an item.
    void clicked(int Index);

private:
    QButtonGroup* m_group;
};

class TfrmSort : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and reads OPARAM into its controls (FormCreate).
    explicit TfrmSort(QWidget* parent = nullptr);
    ~TfrmSort() override;

    // Reads the first OPARAM row into the OPARAM controls; shows the first tab.
    void FormCreate();
    // Sets every control from its option field.
    void FormShow();
    // Stores the settings and the OPARAM values and closes. Refuses (message, focus) and
    // stores nothing while a number field holds a text that is not a number.
    void bOkClick();

    // Leaving eTopMargin, eBottomMargin or lOpuszczonaStrukt: takes over all three when they are
    // numbers in their ranges, else "Zły format danych!" (with the field's name and range for a
    // number outside it) and the focus goes back. True when taken over.
    bool eTopMarginExit(QLineEdit* Sender);
    // Leaving eLogoWys: LogoWys from its text, or the refusal and the focus back.
    bool eLogoWysExit();
    void cbLogoWysClick();
    void rgWzorDozymClick();

    QTabWidget* pcDanePom = nullptr;
    // "Pomiary "
    RadioGroup* rgMetPom = nullptr;
    RadioGroup* rgCNP = nullptr;
    QPlainTextEdit* mPozUfnosc = nullptr;
    QCheckBox* cbKopiujSrodkiOchr = nullptr;
    QCheckBox* cbKopiujMetodyPom = nullptr;
    QCheckBox* cbKopiujWypadkiChZaw = nullptr;
    QCheckBox* cbKopiujDodInfo = nullptr;
    RadioGroup* rgWzorDozym = nullptr;
    // "Wydruki - ogólne "
    RadioGroup* rgNumStr = nullptr;
    RadioGroup* rgLogo = nullptr;
    QLineEdit* eTopMargin = nullptr;
    QLineEdit* eBottomMargin = nullptr;
    RadioGroup* rgKPNarazeni = nullptr;
    RadioGroup* rgNrStrJust = nullptr;
    QLineEdit* edStopkaOg = nullptr;
    QLineEdit* lOpuszczonaStrukt = nullptr;
    // "Wydruki - karta pomiarowa"
    QComboBox* cmbKPetykieta = nullptr;
    RadioGroup* rgLogoLab = nullptr;
    RadioGroup* rgPCA = nullptr;
    QCheckBox* cbLogoWys = nullptr;
    QLabel* lLogoWys = nullptr;
    QLineEdit* eLogoWys = nullptr;
    QLabel* lLogoWysMm = nullptr;
    RadioGroup* rgZatrOc = nullptr;
    RadioGroup* rgOcena = nullptr;
    RadioGroup* rgKPdane = nullptr;
    RadioGroup* rgOpracKP = nullptr;
    RadioGroup* rgOdpKP = nullptr;
    RadioGroup* rgKPInterpretacja = nullptr;
    RadioGroup* rgKPLaczNaraz = nullptr;
    RadioGroup* rgKPPelnaNazwa = nullptr;
    RadioGroup* rgKPIdent = nullptr;
    // "Wydruki "
    QLineEdit* edTxtTerminAuto = nullptr;
    QLineEdit* edTxtTerminWlasny = nullptr;
    QGroupBox* gbRiskScore = nullptr;
    QCheckBox* cbRiskScoreSkutki = nullptr;
    QLineEdit* edRiskScoreInfo = nullptr;

    TBitBtnWithColor* bOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPomiary(QWidget* page);
    void buildWydrukiOgolne(QWidget* page);
    void buildWydrukiKarta(QWidget* page);
    void buildWydruki(QWidget* page);
    RadioGroup* yesNoGroup(const QString& Setting, const QString& Caption, QWidget* parent);
    void bindYesNo(RadioGroup* Group, const QString& Setting, int TrueIndex);
    void setLogoWysEnabled(bool On);
    // The number field whose text is not a number in its range, or nullptr.
    QLineEdit* invalidNumberField() const;
    PoleLiczbowe poleLiczbowe(const QLineEdit* Field) const;
    StanPola stanPola(const QLineEdit* Field) const;
    // "Zły format danych!" (with the field's name and range for a number outside it), the
    // field's tab shown and the focus on the field.
    void refuse(QLineEdit* Field);

    struct YesNoBinding {
        RadioGroup* group;
        QString setting;
        int trueIndex;
    };
    QList<YesNoBinding> m_yesNo;
    bool m_oparamLoaded = false;
    QLineEdit* m_refused = nullptr; // the field whose text was just refused on leaving it
    bool m_checking = false;
    bool m_tylkoOdczyt = false; // the user may not change the options: OK only closes
};

// The dialog created at start-up; nullptr before.
TfrmSort* frmSort();
// Registers TfrmSort with the start-up window registry.
void registerFrmSort();

} // namespace kelm::core
