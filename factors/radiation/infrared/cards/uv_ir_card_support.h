#pragma once
// What the ultraviolet and infrared card editors share: grid columns, the group of the points'
// grid, the card row's values shown read-only, the page "Szczegóły" with its bound edits and
// choices, the non-negative check of a point's value, the points read as rows of the rules and
// the steps of a calculation and of an opening.

#include "framework/card_editor.h"
#include "platform/db/dataset_model.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QTableView;

namespace kelm::radiation {

struct PunktIR;
struct PunktIRv1;
struct WartosciPunktuIR;

inline bool MaWiersz(const db::Dataset& D) {
    return D.isOpen() && !D.isEmpty();
}

inline db::GridColumn KolumnaKarty(const QString& Pole, const QString& Tytul, int Szerokosc, bool Odczyt = false,
                                   QStringList Lista = {}) {
    return db::gridColumn(Pole, Tytul, Szerokosc, Odczyt, std::move(Lista));
}
// A grid on the dataset with the columns; its model is kept in Modele.
QTableView* SiatkaKarty(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds, const QList<db::GridColumn>& Kolumny,
                        std::vector<std::unique_ptr<db::DatasetModel>>& Modele);
// The point's number: yellow, headed "Pkt." over "pom.", not typed.
db::GridColumn KolumnaNumeru();

// The group "Szczegółowe dane pomiarowe" (pGora) with the points' grid DBGrid1 on PTbl (its model
// kept in Modele) stretched in a column, or in a row when WWierszu (the caller adds beside it).
QGroupBox* PanelPunktow(db::Dataset& PTbl, QTableView*& Siatka, const QList<db::GridColumn>& Kolumny,
                        std::vector<std::unique_ptr<db::DatasetModel>>& Modele, bool WWierszu = false);

// A value of the card row shown read-only: its text, the edit dbe<kolumna> and its unit from the
// row w and column k of the panel.
struct WartoscKarty {
    const char16_t *opis, *kolumna, *jedn;
    int w, k;
};
// A panel (Nazwa) of the card row's values for the page "Pomiary"; returns its grid.
QGridLayout* PanelWartosci(framework::TBaseForm& F, const QString& Nazwa, std::initializer_list<WartoscKarty> Wartosci);

// The page "Szczegóły" (TabSheet2): the current point's edits and choices, one a row, and beside
// them the report memo, which Zakoncz places (after the rows) before the page joins PageControl1.
class StronaSzczegolow {
public:
    explicit StronaSzczegolow(framework::TBaseForm& F);
    // An edit bound to the current point's column (read-only when Odczyt).
    void Edycja(const QString& Opis, const QString& Kolumna, bool Odczyt = false);
    // A choice that stores its item in the current point's column.
    QComboBox* Wybor(const QString& Opis, const QString& Nazwa, const QStringList& Pozycje, const QString& Kolumna);
    void Zakoncz();

    framework::TBaseForm& F;
    QWidget* Strona;
    QGridLayout* Pola;
    int Wiersz = 0;
};

// The choice shows the current point's value.
void PokazWybor(QComboBox* Cb, const db::Dataset& Ds, const QString& Kolumna);
// The points' table of a card: its name, the point's number, activity and description, keyed
// and ordered by card and number under the card row.
void PolaPunktow(framework::TBaseForm& F, const QString& Tabela);
// A negative value of the column is refused with the message.
void NieUjemne(db::Field& F, const QString& Komunikat);
// An infrared point of card version 2 or 3 (of version 1) from the current row of the points' dataset.
PunktIR PunktIRZWiersza(const db::Dataset& P);
PunktIRv1 PunktIRv1ZWiersza(const db::Dataset& P);
// The per-point values in the point's calculated columns, the multiple where the dataset has one.
void WpiszWartosciPunktuIR(db::Dataset& P, const WartosciPunktuIR& W);
// The source's angular size as shown and printed: empty, "nie dotyczy" for -1, else the number.
QString TekstAlfy(bool Pusta, double Alfa);


// Every point of the dataset read by Czytaj.
template <class P> QList<P> PunktyKarty(const db::Dataset& D, P (*Czytaj)(const db::Dataset&)) {
    QList<P> l;
    if (D.isOpen())
        for (int r = 0; r < D.recordCount(); ++r)
            D.withRow(r, [&] { l << Czytaj(D); });
    return l;
}

// The editor window named Nazwa with the caption Tytul: Przygotuj declares its tables and builds its
// controls, then the window takes its saved size.
void PrzygotujOkno(framework::TBaseForm& F, const QString& Nazwa, const QString& Tytul,
                   const std::function<void()>& Przygotuj);
// The card row put in edit for the calculation's values; false (nothing to write) without a
// card row or under a read-only right.
bool EdytujKarte(framework::TBaseForm& F);
// The card row's columns given their values.
void WpiszDoKarty(framework::TBaseForm& F, std::initializer_list<std::pair<const char16_t*, double>> Wartosci);
// The outcome of a calculation: the data error, the report, the interpretation text, status 3.
void PokazWynik(framework::TBaseForm& F, bool Blad, const QStringList& Raport, const QString& Opis);
// A card computed before is computed again on opening and says that nothing was changed yet.
void PrzeliczPoOtwarciu(framework::TBaseForm& F);
// The card row's columns set to zero on opening (true), unless there is no card row or the right
// is read-only (false).
bool ZerujKarte(framework::TBaseForm& F, const QStringList& Kolumny);

} // namespace kelm::radiation
