#pragma once
// The measurement-card editors of glare (TEdLighOForm, TEdLighO1Form: card POSWOLSN, version 2
// with the luminances of the glare sources in POSWOP_01), colour rendering (TEdLighBForm,
// TEdLighBForm1: card POSWBARW, version 2 with the room/task types in POSWBP_01 and their light
// sources in POSWBPP_01) and flicker (TEdLighTForm, TEdLighTForm1: card POSWTETN). Glare
// version 2 stores the greatest luminance, colour rendering the category's sentence (version 1)
// or the worst pair of type and source (version 2); the others store what was entered.

#include "framework/card_editor.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace kelm::lighting {

class PolaKartyOsw;
class WierszePomieszczenOsw;

// Glare version 1: the entered values with the room type's name and glare class.
class TEdLighOForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdLighOForm(QWidget* parent = nullptr);
    void ObliczKarte() override;
    void FormShow() override;

    QLineEdit* eTypPom = nullptr; // the room type's name (DNDSOSW)
    QLineEdit *dbeOSWNATZ = nullptr, *dbeOSWOLSN = nullptr;
    QGroupBox *rgPLAOPR = nullptr, *rgTYPOPR = nullptr, *rgKATOPR = nullptr, *rgKLASAOLSN = nullptr;

private:
    PolaKartyOsw* m_pola = nullptr;
};

// Glare version 2: the luminance of every glare source; the card keeps the greatest.
class TEdLighO1Form : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050801;
    explicit TEdLighO1Form(QWidget* parent = nullptr);
    ~TEdLighO1Form() override;
    void ObliczKarte() override;
    void FormShow() override;

    QTableView* DBGrid1 = nullptr;
    QLineEdit* dbeOSWOLSN = nullptr;
    QWidget* pCNP = nullptr;
    QLineEdit* dbeOSWOLSNNP = nullptr;

private:
    int m_nastepny = 1;
    PolaKartyOsw* m_pola = nullptr;
};

// Colour rendering version 1: the Ra and the workstation's category (0..2), which sets the
// required Ra; the assessment sentence is the card's status text.
class TEdLighBForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdLighBForm(QWidget* parent = nullptr);
    void ObliczKarte() override;
    void FormShow() override;
    // The category setter: the category's description and required Ra (once the form is shown).
    void DBRodzPomChange();

    QLineEdit* DBEdit1 = nullptr; // Ra
    QGroupBox* DBRodzPom = nullptr;
    QLabel* lOpis = nullptr;

private:
    bool m_ustawiaj = false;
    PolaKartyOsw* m_pola = nullptr;
};

// Colour rendering version 2: room/task types with their required Ra and their light sources;
// the card keeps the pair falling furthest below the limit.
class TEdLighBForm1 : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050901;
    explicit TEdLighBForm1(QWidget* parent = nullptr);
    ~TEdLighBForm1() override;
    void ObliczKarte() override;
    void ObliczDaneSzcz() override;
    void FormShow() override;
    void PTblAfterDelete() override;
    // The room-type dialog (mode 3) for the current room row (a new row when there is none).
    void DBGrid1DblClick();

    QWidget* pGora = nullptr;
    QTableView* DBGrid1 = nullptr;
    QTableView* DBGrid2 = nullptr;
    QLineEdit *dbeWARTDOPOSWB = nullptr, *dbeOSWBARW = nullptr, *dbeNAZWAPOM = nullptr;

private:
    void oblicz();
    int m_nastepneZrodlo = 1;
    PolaKartyOsw* m_pola = nullptr;
    WierszePomieszczenOsw* m_wiersze = nullptr;
};

// Flicker: the luminaire's type and parameters and the observed effect (RODZMASZYNT 0..4);
// version 1 chooses the effect in one group, version 2 by the kind of machine and its effects.
class TEdLighTetnienie : public framework::TBaseForm {
    Q_OBJECT
public:
    void ObliczKarte() override;
    void FormShow() override;

    QLineEdit* dbeTYPOPRAWY = nullptr;
    QCheckBox *cbOPRSEL = nullptr, *cbOPRZASIL = nullptr, *cbOPRSTROB = nullptr, *cbOPRZAPLON = nullptr;

protected:
    explicit TEdLighTetnienie(QWidget* parent);
    PolaKartyOsw* m_pola = nullptr;
    QWidget* m_efekt = nullptr; // where the effect groups go
};

class TEdLighTForm : public TEdLighTetnienie {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdLighTForm(QWidget* parent = nullptr);

    QGroupBox* RodzMaszynT = nullptr;
    QLineEdit* eOpisEfektu = nullptr; // the description of the chosen effect
};

class TEdLighTForm1 : public TEdLighTetnienie {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33051101;
    explicit TEdLighTForm1(QWidget* parent = nullptr);
    void FormShow() override;
    // Shows the effects of the chosen machine kind and, when none of them is selected, selects
    // its first on screen (the code is written when the user clicks an effect).
    void rgRodzMClick();

    QGroupBox* rgRodzM = nullptr;
    QButtonGroup* rgRodzMPrzyciski = nullptr;
    QGroupBox *rgEfekt0 = nullptr, *rgEfekt1 = nullptr;
};

} // namespace kelm::lighting
