#pragma once
// TEdPraduForm: what the two electrical current card editors share (low voltage TEdPradNisForm,
// high voltage TEdPradWysForm). The card (PCZPRADNIS / PCZPRADWYS) lists its sources, one detail
// row each (PPRADNISP / PPRADWYSP); a double click opens the source's input window on the row
// (a new row when the grid has none or a new one is being inserted), and the card computes its
// final probability, each source's share and the date of the next test (rules/electrical_cards.h).
//
// The editor holds one transaction for its opening: the input windows' statements and the
// deletions of sources run in it and "Ok" commits them with the card's tables; any other close
// rolls them back. Sources are edited and deleted only with the full right on the factor's group.

#include "factors/electrical/rules/electrical_cards.h"
#include "framework/card_editor.h"

#include <QMap>
#include <memory>

class QLabel;
class QLineEdit;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::electrical {

// The texts and tables that make the two editors differ.
struct OpisKartyPradu {
    RodzajKartyPradu Rodzaj;
    QString Nazwa;        // objectName
    QString Tytul;        // the window's caption
    QString Tabela;       // the card table
    QString TabelaSzcz;   // the detail table
    QString KolumnaNazwy; // NAZWASTAN / NAZWAZRODL
    QString TytulNazwy;   // the grid's name column
    bool NazwaEdytowalna; // the name can be typed in the grid
    QString TytulPrawd;   // "Wsk. prawd." / "Ryzyko wyp."
    QString TytulUdzialu; // "Wkład" / "Udział [%]"
    QString TytulTabeli;  // above the grid
    QString EtykietaKonc; // the label of PRAWDKONC
    int RodzPrad;         // PPradProtPom.RodzPrad of the sources' protocols
};

class TEdPraduForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static inline const QString kPodpowiedz =
        QStringLiteral("Kliknij dwukrotnie, aby dodać lub zmodyfikować pozycję");

    TEdPraduForm(const OpisKartyPradu& Opis, QWidget* parent);
    ~TEdPraduForm() override;

    void ObliczKarte() override;
    void ObliczDaneSzcz() override;
    void PTblBeforeDelete() override;

    // The double click: the current row's source in its input window, the row updated (or a new
    // one added) when the window saved it; the card recalculated.
    void EdytujZrodlo();
    // The next test of a source of the room kind.
    QDate DajTerminBadania(int IdPomiesz, int IdZrodl);

    QTableView* DBGrid1 = nullptr;
    QLineEdit* dbePRAWDKONC = nullptr;

protected:
    // What the input window returns for the row.
    struct WynikZrodla {
        bool Zapisano = false;
        int IdZrodl = 0;
        int NrStan = 0;
        QString Nazwa;
        int IdPomiesz = 0;
        double Prawd = 0;
    };
    // Opens the input window on the row's values (IdZrodl 0: a new source).
    virtual WynikZrodla OtworzZrodlo(int IdZrodl, int NrStan, const QString& Nazwa, int IdPomiesz,
                                     double Prawd) = 0;
    virtual void UsunZrodlo(int IdZrodl) = 0;
    void FormShow() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    // The card's final probability and next test over the rows.
    double PoliczKarte();
    const OpisKartyPradu& m_opis;
    std::unique_ptr<db::DatasetModel> m_model;
    QMap<int, QString> m_pomieszczenia;
};

} // namespace kelm::electrical
