#pragma once
// The room, zone, task and activity types of the two lighting norm dictionaries (DNDSOsw before
// 2004-11-09, DNDSOsw1 from that day): the tree they are shown in, built level by level as the
// rows are read, and the rules of the two type dialogs (which choices OK refuses, the help
// context and the editable illuminance of each mode of TfrmOswStan).

#include <QList>
#include <QString>

namespace kelm::lighting {

// One dictionary row (node data of the tree). DNDSOsw rows carry the glare class, DNDSOsw1 rows
// the colour rendering index; headings carry 0.
struct RodzajPomieszczenia {
    int ID = 0;
    QString NazwaPom;
    double DopNatz = 0;
    int KlasaOlsn = 0;
    int WskOdBarw = 0;
    int IdRodz = 0; // the parent type (ignored on level 0)
};

// The outline of a dictionary. Rows are added one level at a time (level 0 first) in the order
// they were read; a row goes under the first node, in outline order, whose ID is its IdRodz, or
// to the top level when no such node is in the tree yet.
class DrzewoRodzajow {
public:
    struct Wezel {
        RodzajPomieszczenia Rodzaj;
        int Rodzic = -1; // index of the parent node; -1 on the top level
        QList<int> Dzieci;
    };

    // Adds the rows of the next level; false when there were none (the loading ends).
    bool DodajPoziom(const QList<RodzajPomieszczenia>& Wiersze);

    const QList<Wezel>& Wezly() const { return m_wezly; }
    const QList<int>& Korzenie() const { return m_korzenie; }
    // Node indices in outline order (depth first, children in the order added).
    QList<int> WKolejnosci() const;
    // The first node in outline order with this ID; -1 when none.
    int Znajdz(int ID) const;
    // The node texts from the top down to the node, joined by "\".
    QString Sciezka(int Indeks) const;

private:
    int m_poziom = 0;
    QList<Wezel> m_wezly;
    QList<int> m_korzenie;
};

// ---------------------------------------------------------------------------------------
// TfrmOswStan: modes 1 illuminance, 2 uniformity, 3 colour rendering

int KontekstPomocyTrybu(int Tryb);
// Only in mode 1 the required illuminance is typed over.
bool NatezenieEdytowalne(int Tryb);
// Why OK is refused for the selected type (nullptr: no type selected, refused like a heading);
// empty when accepted. Modes 1 and 2 need the type's illuminance, mode 3 its Ra; the typed
// illuminance does not count.
QString OdmowaWyboruRodzaju(int Tryb, const RodzajPomieszczenia* Wybrany);
// The typed illuminance must be a whole number ("" counts as 0).
QString KomunikatNatezeniaCalkowitego();

// TuffrmOswStan (the workstation's room type of the older norm), by the factors ticked on the
// list: illuminance needs the type's illuminance, glare its glare class, both need both.
QString OdmowaRodzajuStanowiska(const RodzajPomieszczenia* Wybrany, bool Natezenie, bool Olsnienie);

} // namespace kelm::lighting
