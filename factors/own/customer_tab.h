#pragma once
// TfrmTab_IqPiTi: the data tab of the customer's own-factor methods, never shown itself. Its group
// boxes are entry panels lent to the measurement-session window: points chosen on the method's
// scale (gbPunkty), a measured value that the method's thresholds turn into points (gbWart), and
// the fire-risk weight and probability (gbFR). The method type is kept in the Tag of lbPkt and of
// edWart (1 KZU, 2 Pistow, 3 Tibex, 4 chemical risk, 5 ATEX). What is entered becomes the risk
// codes of the worker groups (rules/customer_methods.h), handed to the window through one rating
// callback. One form for the run, owned by the family registry.

#include "factors/own/rules/customer_methods.h"
#include "framework/factor_kind.h"

#include <QDate>
#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::own {

class TfrmTab_IqPiTi : public QWidget {
    Q_OBJECT
public:
    TfrmTab_IqPiTi();
    // The program's form (made on first use by the family registry).
    static TfrmTab_IqPiTi& Forma();

    // The rating of the chosen scale item (the method in lbPkt's Tag).
    void DajOcenePkt();
    // The points and rating of the measured value (the method in edWart's Tag) over the thresholds
    // of the measurement shown; a text that is not a number rates nothing.
    void DajOceneWart();
    // The fire-risk rating of the two lists.
    void DajOceneFR();
    static int OcenPkt(int TypMetody, int Punkty, const QDate& DataPomiaru);
    // The date of the measurement rated: the session window's date edit, else its session's date.
    static QDate DataPomiaru();

    // The method type kept in a component's Tag.
    static int Tag(const QWidget* W);
    static void UstawTag(QWidget* W, int Typ);

    // The points panel of a method: its scale items (no item chosen) and its type.
    void UstawSkalePunktow(int TypMetody, const QStringList& Pozycje);
    // Chooses the item of the rounded points (none when the scale has no such item) and rates it.
    void PokazPunkty(int TypMetody, float Punkty);
    // The value panel filled from a measurement's scale (admissible values maxM, maxK), then rated.
    void PokazWartosc(int TypMetody, const TDaneSkali& Skala, float MaxM, float MaxK);
    // Chooses weight and probability (1..5, 0 none) and rates them.
    void PokazFR(int Waga, int Prawd);
    // The chosen points (-1 without a choice).
    int WybranePunkty() const;
    // The measured value typed; nothing when the text is not a number.
    std::optional<float> WartoscZmierzona() const;
    // The panel of a kind of data (0 points, 1 measured value).
    QGroupBox* PanelDanych(int TypDanych) const;
    // The panel of a kind of data onto the session window's page that holds the other kind's panel
    // (captions = the factor's name); nothing when no page holds it.
    void ZamienPanelNaStronie(int TypDanych, const QString& NazwaCzynnika);

    framework::TUstawOcenyGrup PrzekazOceneIqPiTi;
    // The thresholds of the measurement whose value is rated.
    TDaneSkali Skala;
    // The measurement last shown on a panel: a kind reads the panels back only into it.
    const void* Pokazany = nullptr;

    QGroupBox *gbPomIqPiTi = nullptr, *gbPunkty = nullptr, *gbWart = nullptr, *gbFR = nullptr;
    QLabel *lbPkt = nullptr, *lNazwaParam = nullptr, *lbMK = nullptr, *lbK = nullptr;
    QComboBox *cmbPkt = nullptr, *cbFRWaga = nullptr, *cbFRPrawd = nullptr;
    QLineEdit *edWart = nullptr, *edWartDopM = nullptr, *edWartDopK = nullptr, *edKrM = nullptr,
              *edKrK = nullptr, *edPktM = nullptr, *edPktK = nullptr;

private:
    void zbudujPunkty();
    void zbudujWartosc();
    void zbudujFR();
    void przekaz(int M, int K);
    // Leaving the value: a number is taken; a text that is not a number is refused with the
    // conversion message and the value taken before comes back with its rating.
    void edWartExit();
    QString m_przyjetaWartosc;
    bool m_wypelnianie = false;
};

} // namespace kelm::own
