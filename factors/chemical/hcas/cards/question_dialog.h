#pragma once
// TfrmHCAsPyt "Lista pytań kontrolnych do wyznaczenia współczynnika OHR": the tree of control
// questions of the HCAs checklist card (OHCASPYT), without the questions whose rules do not fit
// the agent's hazard numbers. The user picks a question (not a group) and the card takes its
// text and the classifications of its two answers. Made on first use and kept for the run (owned
// by the family registry); the tree is built for every call and emptied after it.

#include "factors/chemical/rules/hcas_rules.h"

#include <QDialog>

class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::chemical {

// One entry of the tree.
struct THCAsPyt {
    int Id = 0;
    int IdRodz = 0;
    int NrPoz = 0;
    QString Tresc;
    qint16 Tak = 0;
    qint16 Nie = 0;
};

class TfrmHCAsPyt : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33010301;

    TfrmHCAsPyt();
    ~TfrmHCAsPyt() override;
    static TfrmHCAsPyt& Forma();

    // Shows the tree for the agent's numbers; on "Ok" Wynik gets the chosen question and true is
    // returned.
    bool WybierzPytanie(const QString& NumZwrotR, const ListaRegulOHR& Reguly, THCAsPyt& Wynik);
    // Builds the tree level by level from the top (with the progress window).
    void WczytajDrzewo(const QString& NumZwrotR, const ListaRegulOHR& Reguly);
    // The question of a node.
    static THCAsPyt Pytanie(const QTreeWidgetItem* Wezel);

    void bOkClick();
    void RozwinClick();
    void ZwinClick();

    QTreeWidget* otTrescInfor = nullptr;
    QPlainTextEdit* mTrescInfor = nullptr;
    QMenu* pmDrzewo = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr, *bZapisz = nullptr;

protected:
    // The close box and Escape ask first.
    void reject() override;
};

} // namespace kelm::chemical
