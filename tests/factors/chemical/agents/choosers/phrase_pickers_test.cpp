// The H-statement and hazard-category pickers on a database copy: the chosen list read from the
// input, the results of OK and of the cancel, the highest category, the offer of mode 0, sorting
// by a column and the colour of the column headers.

#include "factors/chemical/agents/chemical_workstation.h"
#include "factors/chemical/agents/choosers/phrase_pickers.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// Each test hooks a callback to the modal window before it calls WykonajForm; the callback fills
// the list and presses a button by its object name, and the call then returns the text and the
// category to check. The lists have to be copied inside the callback, because the picker empties
// its list once the call is over.
class PhrasePickers : public kelm::test::ChemicalWorkstation {
protected:
    // The captions of a list in the order shown.
    static QStringList kody(const QTreeWidget* l) {
        QStringList k;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            k << l->topLevelItem(i)->text(0);
        return k;
    }
    // Selects the available phrase of that code and presses ">>".
    static void dodaj(TfrmWyborZwrotow* f, const QString& kod) {
        // The phrase has to stay in lvDostepne after it was added, since one case below adds the
        // same code twice. A failed ASSERT leaves only this helper, so the callback still presses
        // its closing button and the modal call returns.
        const auto e = f->lvDostepne->findItems(kod, Qt::MatchExactly, 0);
        ASSERT_EQ(e.size(), 1) << kod.toStdString();
        f->lvDostepne->setCurrentItem(e[0]);
        child<QPushButton>(f, u"bDodaj"_s)->click();
    }
    static void zamknij(QWidget* w, const QString& przycisk) { child<QPushButton>(w, przycisk)->click(); }
};

TEST_F(PhrasePickers, TheChosenListTakesOnlyKnownCodesAndOkGivesThemBack) {
    QStringList wybrane;
    // The category starts at "A", so the "E" expected after OK can only come from the accepted
    // phrase H350.
    QString wynik, kategoria = u"A"_s;
    whenModalShown([&](QWidget* w) {
        wybrane = kody(dynamic_cast<TfrmWyborZwrotow*>(w)->lvWybrane);
        zamknij(w, u"bOK"_s);
    });
    EXPECT_TRUE(frmChemZwrotyH().WykonajForm(u"H350,H999,H225"_s, wynik, kategoria));
    EXPECT_EQ(wybrane, QStringList{u"H350"_s}) << "unknown code dropped, the last one without \",\" lost";
    EXPECT_EQ(wynik, u"H350,"_s);
    EXPECT_EQ(kategoria, u"E"_s);
    EXPECT_EQ(frmChemZwrotyH().lvDostepne->topLevelItemCount(), 0) << "emptied after the call";
}

TEST_F(PhrasePickers, CancelLeavesTheInputAndTheCategoryPickerGivesNoCategory) {
    // The "x" shows that a cancelled call still writes its output: wynik comes back as the input
    // "H225,", not as "x" and not with H340 added.
    QString wynik = u"x"_s, kategoria = u"B"_s;
    whenModalShown([&](QWidget* w) {
        dodaj(dynamic_cast<TfrmWyborZwrotow*>(w), u"H340"_s);
        zamknij(w, u"bAnuluj"_s);
    });
    EXPECT_FALSE(frmChemZwrotyH().WykonajForm(u"H225,"_s, wynik, kategoria));
    EXPECT_EQ(wynik, u"H225,"_s);
    EXPECT_EQ(kategoria, u"B"_s);

    // This picker has one list argument for input and output, with "#" after each number. After
    // the cancel the list is as before, but the category "C" comes back empty, whereas the
    // H-statement picker left its "B" alone.
    QString lista = u"R10#R45#"_s;
    kategoria = u"C"_s;
    whenModalShown([&](QWidget* w) {
        dodaj(dynamic_cast<TfrmWyborZwrotow*>(w), u"R20"_s);
        zamknij(w, u"bAnuluj"_s);
    });
    EXPECT_FALSE(frmChemKatZagr().WykonajForm(lista, 1, kategoria));
    EXPECT_EQ(lista, u"R10#R45#"_s);
    EXPECT_EQ(kategoria, QString());
}

TEST_F(PhrasePickers, TheHighestCategoryOfTheChosenPhrases) {
    // Both dictionaries get a phrase of category D, so that D can win over the lower letters of
    // the phrases picked with it.
    exec(
        u"INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (7, 'H361', 'Podejrzewa się', 'D')"_s);
    exec(
        u"INSERT INTO DChemKatZagr (Id, NrZwrotR, NazwaZwrotR, KatZagr, HCA) VALUES (6, 'R60', 'Płodność', 'D', 1)"_s);
    // A later letter is the higher category, and the incoming one takes part in the comparison.
    // H302 (B) with H361 (D) gives D; H302 alone gives B from an empty start, but leaves an
    // incoming E as it is.
    const struct {
        const char* opis;
        QString poczatkowa;
        QStringList wybierane;
        QString wynik, kategoria;
    } cases[] = {
        {"B + D", QString(), {u"H302"_s, u"H361"_s}, u"H302,H361,"_s, u"D"_s},
        {"none chosen keeps the incoming one", u"C"_s, {}, QString(), u"C"_s},
        {"a greater incoming one stays", u"E"_s, {u"H302"_s}, u"H302,"_s, u"E"_s},
        {"a code chosen twice is listed once", QString(), {u"H302"_s, u"H302"_s}, u"H302,"_s, u"B"_s},
    };
    for (const auto& c : cases) {
        // The category goes in and comes out through the same variable, so each case needs a fresh
        // copy of its starting value.
        QString wynik, kategoria = c.poczatkowa;
        whenModalShown([&](QWidget* w) {
            for (const QString& k : c.wybierane)
                dodaj(dynamic_cast<TfrmWyborZwrotow*>(w), k);
            zamknij(w, u"bOK"_s);
        });
        EXPECT_TRUE(frmChemZwrotyH().WykonajForm(QString(), wynik, kategoria)) << c.opis;
        EXPECT_EQ(wynik, c.wynik) << c.opis;
        EXPECT_EQ(kategoria, c.kategoria) << c.opis;
    }
    // The same incoming "E" that survived in the H-statement picker has to disappear here: R10 (A)
    // and R60 (D) give D.
    QString lista, kategoria = u"E"_s;
    whenModalShown([&](QWidget* w) {
        dodaj(dynamic_cast<TfrmWyborZwrotow*>(w), u"R10"_s);
        dodaj(dynamic_cast<TfrmWyborZwrotow*>(w), u"R60"_s);
        zamknij(w, u"bOK"_s);
    });
    EXPECT_TRUE(frmChemKatZagr().WykonajForm(lista, 0, kategoria));
    EXPECT_EQ(lista, u"R10#R60#"_s);
    EXPECT_EQ(kategoria, u"D"_s) << "the category picker starts from no category";
}

TEST_F(PhrasePickers, ModeZeroOffersOnlyTheNumbersForHazardousAgents) {
    for (const auto& [tryb, oczekiwane] :
         {std::pair{0, QStringList{u"R10"_s, u"R11"_s}},
          std::pair{2, QStringList{u"R10"_s, u"R11"_s, u"R20"_s, u"R45"_s, u"R46"_s}}}) {
        QStringList dostepne, wybrane;
        // Set up anew for each mode, because WykonajForm may rewrite the list. R45 stands before
        // R10 so that a sorted result would be noticed.
        QString lista = u"R45#R10#"_s, kategoria;
        whenModalShown([&](QWidget* w) {
            dostepne = kody(dynamic_cast<TfrmWyborZwrotow*>(w)->lvDostepne);
            wybrane = kody(dynamic_cast<TfrmWyborZwrotow*>(w)->lvWybrane);
            zamknij(w, u"bOK"_s);
        });
        ASSERT_TRUE(frmChemKatZagr().WykonajForm(lista, tryb, kategoria));
        EXPECT_EQ(dostepne, oczekiwane) << tryb;
        // Mode 0 does not offer R45, so it also drops out of the incoming choice and R10 alone
        // gives category A. Mode 2 keeps both in the order of the input, and the category rises to
        // E.
        EXPECT_EQ(wybrane, tryb == 0 ? QStringList{u"R10"_s} : (QStringList{u"R45"_s, u"R10"_s})) << tryb;
        EXPECT_EQ(kategoria, tryb == 0 ? u"A"_s : u"E"_s) << tryb;
    }
}

TEST_F(PhrasePickers, AHeaderClickSortsAndTheHeadersKeepTheirColour) {
    QStringList poKodzie, poOpisie, wynikKolejnosc;
    QColor przed, poZmianie;
    QString wynik, kategoria;
    whenModalShown([&](QWidget* w) {
        auto* f = dynamic_cast<TfrmWyborZwrotow*>(w);
        // The order of adding matches neither expected order, so each of the two sorts has to move
        // rows to pass.
        for (const QString& k : {u"H302"_s, u"H225"_s, u"H350"_s})
            dodaj(f, k);
        QHeaderView* h = f->lvWybrane->header();
        // Renders the header and reads one pixel, so the check covers what is really painted and
        // not just a palette setting. The image starts white, so a header that paints nothing
        // there fails the comparison.
        const auto kolor = [h] {
            QImage obraz(h->size(), QImage::Format_RGB32);
            obraz.fill(Qt::white);
            h->render(&obraz);
            return obraz.pixelColor(h->sectionPosition(1) + 60, h->height() - 2);
        };
        przed = kolor();
        // Resizing column 1 does not move its left edge, so the second sample is taken at the same
        // place in the column.
        h->resizeSection(1, 300);
        poZmianie = kolor();
        // The signal is emitted directly, without a mouse event. The order is read right after it,
        // so the sort has to be finished when the emit returns.
        emit h->sectionClicked(0);
        poKodzie = kody(f->lvWybrane);
        emit h->sectionClicked(1);
        poOpisie = kody(f->lvWybrane);
        zamknij(w, u"bOK"_s);
    });
    ASSERT_TRUE(frmChemZwrotyH().WykonajForm(QString(), wynik, kategoria));
    // 189 * 65536 + 217 * 256 + 189 = 12442045. Red and blue are equal, so the byte order makes no
    // difference for this colour.
    const QColor kolor(189, 217, 189); // 12442045 as BGR
    EXPECT_EQ(przed, kolor);
    EXPECT_EQ(poZmianie, kolor) << "still drawn after a column was resized";
    EXPECT_EQ(poKodzie, (QStringList{u"H225"_s, u"H302"_s, u"H350"_s}));
    // "Działa…" < "Może…" < "Wysoce…"
    EXPECT_EQ(poOpisie, (QStringList{u"H302"_s, u"H350"_s, u"H225"_s}));
    // The sort by description came last, so its order is the one OK returns, not the order in
    // which the phrases were added.
    EXPECT_EQ(wynik, u"H302,H350,H225,"_s) << "in the order shown";
}

} // namespace
