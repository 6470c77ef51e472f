#pragma once
// What the noise-family card editors share on top of TBaseForm: the bound edits of the card row
// and of the current activity (uncertainties checked as typed), the activities grid, the
// numbering of new activities, and the calculation report MeasInfo with its recalculation on a
// double click and its full window.

#include "framework/card_editor.h"

#include <functional>
#include <memory>

class QFrame;
class QGridLayout;
class QLineEdit;
class QMenu;
class QTableView;

namespace kelm::db {
class DatasetModel;
struct GridColumn;
} // namespace kelm::db

namespace kelm::noise {

class TEdKartaHalasu : public framework::TBaseForm {
    Q_OBJECT
public:
    ~TEdKartaHalasu() override;

    // The activities of a band card: number, duration and per band the average (Srednie) and
    // maximum (Maks) level, in the table's order. Wiersz has PomiarId, T, Spl[] and SplMax[].
    template <class Wiersz>
    static QList<Wiersz> wierszePasm(const db::Dataset& P, const QStringList& Srednie,
                                     const QStringList& Maks) {
        QList<Wiersz> w;
        const int id = P.fieldByName(QStringLiteral("POMIARID")).index(),
                  t = P.fieldByName(QStringLiteral("T")).index();
        QList<int> sr, mx;
        for (int i = 0; i < Srednie.size(); ++i) {
            sr << P.fieldByName(Srednie[i]).index();
            mx << P.fieldByName(Maks[i]).index();
        }
        for (int r = 0; r < P.recordCount(); ++r) {
            Wiersz x;
            x.PomiarId = P.valueAt(r, id).toInt();
            x.T = P.valueAt(r, t).toInt();
            for (int i = 0; i < sr.size(); ++i) {
                x.Spl[i] = P.valueAt(r, sr[i]).toDouble();
                x.SplMax[i] = P.valueAt(r, mx[i]).toDouble();
            }
            w << x;
        }
        return w;
    }

protected:
    explicit TEdKartaHalasu(QWidget* parent);

    // A bound edit of one column of the current row of Ds; niepewnosc: a measurement uncertainty,
    // checked as typed before it is stored.
    QLineEdit* poleKarty(const QString& nazwa, db::Dataset& Ds, const QString& kolumna, bool niepewnosc);
    // The activities grid on the page "Pomiary", under its heading and (when given) the titles.
    QTableView* siatkaCzynnosci(const QList<db::GridColumn>& Kolumny, QWidget* Tytuly = nullptr);
    static db::GridColumn kolumna(const QString& pole, const QString& tytul, int szerokosc);
    // The weekday column DZIEN with its pick list 1 to 7.
    static db::GridColumn kolumnaDnia(const QString& tytul, int szerokosc);
    // A refused detail value raises the rule's text (an empty text accepts the value).
    static void odmow(const QString& Blad);
    // The uncertainty columns of the card row refuse a value outside 0 to 9.9 dB, whoever sets it.
    void odrzucajNiepewnosc(const QStringList& Kolumny);
    // The card version of the card row (0 without a row).
    int Wersja() const;
    // The activities table: its name, the number POMIARID, CZYNNOSC and OPIS, the key and the
    // link to the card row.
    void tabelaCzynnosci(const QString& Tabela);
    // The duration T and the weekday DZIEN of an activity, refused outside their ranges.
    void czasIDzienCzynnosci();
    // The frame of the card's results on the page "Pomiary".
    static QFrame* panelWynikow();
    // A read-only edit of the card row's column Kolumna ("dbe" + Kolumna), put on Rodzic at
    // (Wiersz, Pozycja) of Siatka.
    QLineEdit* poleWyniku(const QString& Kolumna, QWidget* Rodzic, QGridLayout* Siatka, int Wiersz,
                          int Pozycja);
    // The card row's results per band: ZMPOZ and ZMMAKS followed by each of Sufiksy in turn.
    void kolumnyWynikowPasm(const QStringList& Sufiksy);
    // The band results on the frame Wyniki: the band names Opisy over the columns, the titles
    // TytulSrednich and TytulMaks before the rows of ZMPOZ and ZMMAKS, whose edits go to Poz and Maks.
    void wynikiPasm(QWidget* Wyniki, QGridLayout* Siatka, const QStringList& Opisy,
                    const QStringList& Sufiksy, const QString& TytulSrednich, const QString& TytulMaks,
                    QLineEdit** Poz, QLineEdit** Maks);
    // Writes the computed band results into the card row.
    void zapiszWynikiPasm(const QStringList& Sufiksy, const double* Poz, const double* Maks);
    // The read-only edit eCzasEksp of the summed exposure time, on the frame of the results.
    static QLineEdit* poleCzasuEkspozycji(QWidget* Wyniki);
    // The activities of a band card: per band the average (Srednie) then the maximum (Maks)
    // level, each refused by BladPoziomu(level, band, maximum), and the duration T refused by
    // BladCzasu; a new activity is numbered and starts at zero.
    void czynnosciPasm(const QStringList& Srednie, const QStringList& Maks,
                       std::function<QString(double, int, bool)> BladPoziomu, QString (*BladCzasu)(int));

    struct OpisPola {
        QString opis, kolumna, jednostka;
        QLineEdit** edycja;
    };
    // The page "Szczegóły": the current activity's edits and the report MeasInfo.
    void stronaSzczegolow(const QList<OpisPola>& Pola);
    // Shows a computed report and takes its status text (a card without activities says only it).
    void przyjmijRaport(const QStringList& Raport, const QString& Komunikat, bool BrakWierszy, bool Blad,
                        int Czas);

private:
    std::unique_ptr<db::DatasetModel> m_model;
};

} // namespace kelm::noise
