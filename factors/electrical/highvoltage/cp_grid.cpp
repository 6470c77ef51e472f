/*
 * Creates the C/P grid and its legend and moves values between a TabelaCP and the grid's cells as
 * text. UtworzSiatkeCP gives each cell an item, and PokazTabCP relies on that when it writes into
 * them. KomorkaCP is the way back, returning a cell's text for the caller to convert.
 */
#include "factors/electrical/highvoltage/cp_grid.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

QTableWidget* UtworzSiatkeCP(QWidget* Rodzic) {
    auto* t = new QTableWidget(kWierszeCP, kKolumnyCP, Rodzic);
    t->setObjectName(u"strGrTabPC"_s);
    // The five column and six row titles have to agree in number and order with kKolumnyCP and
    // kWierszeCP, since cells are addressed by index alone.
    t->setHorizontalHeaderLabels({u"P-1"_s, u"P-2a"_s, u"P-2b"_s, u"P-3"_s, u"P-4"_s});
    t->setVerticalHeaderLabels({u"C-1a"_s, u"C-1b"_s, u"C-2"_s, u"C-3"_s, u"C-4"_s, u"C-5"_s});
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c = 0; c < kWierszeCP; ++c)
        for (int p = 0; p < kKolumnyCP; ++p) {
            // The table takes ownership of the item. A cell without one would make PokazTabCP
            // dereference null.
            auto* i = new QTableWidgetItem(u"-"_s);
            i->setTextAlignment(Qt::AlignCenter);
            t->setItem(c, p, i);
        }
    t->setMinimumSize(360, 200);
    return t;
}

QWidget* UtworzLegendeCP(QWidget* Rodzic) {
    auto* w = new QWidget(Rodzic);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // Adds one titled box of wrapped lines to the legend; the boxes appear in the order of the
    // calls.
    auto grupa = [&](const QString& Tytul, const QStringList& Wiersze) {
        auto* g = new QGroupBox(Tytul, w);
        auto* gl = new QVBoxLayout(g);
        for (const QString& s : Wiersze) {
            auto* e = new QLabel(s, g);
            e->setWordWrap(true);
            gl->addWidget(e);
        }
        l->addWidget(g);
    };
    grupa(
        u"Rodzaj wykonywanych prac z uwagi na warunki jej realizacji "_s,
        {u"P-1 : prace przy całkowicie wyłaczonym napięciu (urządzenie bez napięcia, brak napięcia w pobliżu)"_s,
         u"P-2 : prace w pobliżu napięcia (urządzenie bez napięcia, napięcie na urządzeniach sąsiednich)"_s,
         u"a) : miejsce pracy przygotowane (urządzenie uziemione)"_s, u"b) : miejsce pracy bez uziemienia"_s,
         u"P-3 : przygotowanie miejsca pracy (urządzenie traktowane jako pod napięciem)"_s,
         u"P-4 : prace na urządzeniach pod napięciem wg specjalnej procedury (instrukcji)"_s});
    grupa(u"Zakres wykonywanych prac"_s,
          {u"C-1 : obsługa (przebywanie na stanowisku, nadzór, oględziny, itp.)"_s,
           u"a) : bez wykonywania czynności łączeniowych"_s, u"b) : z wykonywaniem czynności łączeniowych"_s,
           u"C-2 : konserwacje"_s, u"C-3 : naprawy"_s, u"C-4 : prace kontrolno-pomiarowe"_s,
           u"C-5 : prace montażowe"_s});
    return w;
}

// Needs a grid that has an item in each cell, as UtworzSiatkeCP makes it. Signals are blocked so
// that loading a table is not taken for the user's edits by a slot on itemChanged.
void PokazTabCP(QTableWidget* Siatka, const TabelaCP& Tab) {
    const QSignalBlocker b(Siatka);
    for (int c = 0; c < kWierszeCP; ++c)
        for (int p = 0; p < kKolumnyCP; ++p)
            Siatka->item(c, p)->setText(DajTekst(Tab[c][p]));
}

QString KomorkaCP(const QTableWidget* Siatka, int c, int p) {
    const QTableWidgetItem* i = Siatka->item(c, p);
    // A cell without an item reads as an empty string, the same as a blank one.
    return i ? i->text().trimmed() : QString();
}

} // namespace kelm::electrical
