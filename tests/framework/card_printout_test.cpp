// The measurement-card printout: its texts from data and options (without a report), and the
// test family's card printed from the database - the bands the options choose, the page
// numbering, the footnote of a card without a next-measurement date, the short printout, the
// preview and its PDF - compared with a checked-in page dump.

#include "card_fixture.h"

#include "../output/output_test_util.h"
#include "core/delphi.h"
#include "core/options.h"
#include "framework/card_dispatch.h"
#include "framework/card_printout.h"
#include "output/preview_window.h"
#include "platform/db/transaction.h"
#include "platform/report/inspect.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::CardFixture;
using kelm::test::TEdTestR1Form;

namespace {

// The document name is chosen by an option number. 0, 1 and 2 have a wording each, and 7, which
// has none, gives the same four texts as 0. The noun is inflected differently from text to text,
// so complete strings are compared.
TEST(CardPrintoutTexts, TitlesAndNumbersFollowTheChosenDocumentName) {
    const struct {
        int etykieta;
        QString tytul, ident, numer, podpis;
    } cases[] = {
        {0, u"Karta pomiarowa"_s, u"Identyfikator karty: A1"_s, u"Numer karty: 55"_s,
         u"Data i podpis osoby odpowiedzialnej za opracowanie karty pomiarowej"_s},
        {1, u"Raport z badań"_s, u"Identyfikator raportu: A1"_s, u"Numer raportu: 55"_s,
         u"Data i podpis osoby odpowiedzialnej za opracowanie raportu z badań"_s},
        {2, u"Sprawozdanie z badań"_s, u"Identyfikator sprawozdania: A1"_s, u"Numer sprawozdania: 55"_s,
         u"Data i podpis osoby odpowiedzialnej za opracowanie sprawozdania z badań"_s},
        {7, u"Karta pomiarowa"_s, u"Identyfikator karty: A1"_s, u"Numer karty: 55"_s,
         u"Data i podpis osoby odpowiedzialnej za opracowanie karty pomiarowej"_s},
    };
    for (const auto& c : cases) {
        // 55 is the card's own number and 9 the id to fall back on, so the expected text ends in
        // 55. The fallback is used once the own number is 0, as with 0 and 912 after the loop.
        const TytulKarty t = UstawTytulKarty(c.etykieta, u"A1"_s, 55, 9);
        EXPECT_EQ(t.Tytul, c.tytul) << c.etykieta;
        EXPECT_EQ(t.Ident, c.ident) << c.etykieta;
        EXPECT_EQ(t.NumerKarty, c.numer) << c.etykieta;
        EXPECT_EQ(t.Podpis, c.podpis) << c.etykieta;
    }
    // A card without a number of its own prints the session factor's id.
    EXPECT_EQ(UstawTytulKarty(0, {}, 0, 912).NumerKarty, u"Numer karty: 912"_s);
    // PodpisOdp is a second signature line, about responsibility for the content and not for the
    // preparation. It follows the same option, here 2.
    EXPECT_EQ(UstawTytulKarty(2, {}, 0, 1).PodpisOdp,
              u"Data i podpis osoby odpowiedzialnej za merytoryczną treść sprawozdania z badań"_s);
}

TEST(CardPrintoutTexts, RiskLineFromTheGradesAndTheExposedPersons) {
    // -1 prints nothing, while 0 prints a word of its own. A code without a wording, such as 5,
    // gets the highest one, so an unexpected grade is not shown as a low risk.
    const struct {
        int kod;
        QString tekst;
    } teksty[] = {{-1, u""_s},     {0, u"nieokreślone"_s}, {10, u"małe"_s}, {20, u"średnie"_s},
                  {30, u"duże"_s}, {40, u"duże"_s},        {5, u"duże"_s}};
    for (const auto& t : teksty)
        EXPECT_EQ(TekstRyzyka(t.kod), t.tekst) << t.kod;

    // The grades follow the order of the groups in LiczbyNarazonych, with the combined one last:
    // men 10, women 30, pregnant women 40, juveniles 20, combined 20.
    const OcenyRyzyka oceny{10, 30, 40, 20, 20};
    // In the third row men, women and juveniles are exposed, so the code is the greatest of 10, 30
    // and 20. The 40 stays out because no pregnant woman is counted. In the last row every group
    // has someone, yet the flag false gives the combined 20 and not 40.
    const struct {
        LiczbyNarazonych narazeni;
        bool wgNarazonych;
        int kod;
    } kody[] = {
        {{}, true, 0},            // nobody exposed: "nieokreślone"
        {{2, 0, 0, 0}, true, 10}, // men only
        {{2, 1, 0, 1}, true, 30}, // the greatest of the groups with someone exposed
        {{0, 0, 1, 0}, true, 40},
        {{2, 1, 1, 1}, false, 20}, // the combined grade
    };
    for (const auto& k : kody)
        EXPECT_EQ(KodRyzyka(oceny, k.narazeni, k.wgNarazonych), k.kod);

    // One code per person goes in and repeated codes add up. The four totals make 7 for nine
    // codes, so some of the codes count towards no group.
    const LiczbyNarazonych L = PoliczNarazonych({1, 2, 2, 3, 4, 5, 6, 0, 1});
    EXPECT_EQ(L, (LiczbyNarazonych{2, 2, 1, 2}));
    EXPECT_EQ(LiniaNarazonych(L),
              u"mężczyźni : 2      kobiety : 2      kobiety w ciąży : 1      młodociani : 2      "_s);
    // A group with nobody in it is left out together with its label, so four zeros give an empty
    // line and not a row of zeros.
    EXPECT_EQ(LiniaNarazonych({0, 3, 0, 0}), u"kobiety : 3      "_s);
    EXPECT_EQ(LiniaNarazonych({}), u""_s);
}

TEST(CardPrintoutTexts, ListsDatesAndTheStructureBlock) {
    // The separator is written after each entry, the last one included, and the printed list of
    // methods relies on the same form.
    EXPECT_EQ(ListaZSrednikami({u"PN-EN 1"_s, u"PN-EN 2"_s}), u"PN-EN 1; PN-EN 2; "_s);
    EXPECT_EQ(ListaZSrednikami({}), u""_s);

    // The first day of 9999 means that there is no next date. The text passed in is then printed
    // with an asterisk, and Gwiazdka tells the caller that the footnote explaining it is needed.
    const TerminNastepny bez = TekstTerminuNastepnego(QDate(9999, 1, 1), u"bez terminu"_s);
    EXPECT_EQ(bez.Tekst, u"bez terminu*"_s);
    EXPECT_TRUE(bez.Gwiazdka);
    const TerminNastepny zwykly = TekstTerminuNastepnego(QDate(2025, 3, 1), u"bez terminu"_s);
    // The expected text comes from the same DateToStr, so the check does not depend on one date
    // format.
    EXPECT_EQ(zwykly.Tekst, kelm::core::DateToStr(QDate(2025, 3, 1)));
    EXPECT_FALSE(zwykly.Gwiazdka);
    // An invalid date is a different case from 9999: it prints nothing, not even the replacement
    // text.
    EXPECT_EQ(TekstTerminuNastepnego(QDate(), u"x"_s).Tekst, u""_s);

    // Wraps at a number of characters; records the widths asked for.
    QList<double> szerokosci;
    const Zawijanie zawin = [&szerokosci](const QString& t, double w) {
        szerokosci << w;
        QStringList l;
        // Cutting at four characters regardless of the width makes the result countable without
        // fonts: "Firma" becomes "Firm" and "a", "Zakład" becomes "Zakł" and "ad".
        for (int i = 0; i < t.size(); i += 4)
            l << t.mid(i, 4);
        return l;
    };
    // The path closes each element with a carriage return. Its last element, "Stan", does not
    // appear in any of the blocks below, though it still counts when the width is worked out.
    const QString sciezka = u"Firma\rZakład\rWydział\rStan\r"_s;
    EXPECT_EQ(BlokStruktury(sciezka, 0, 100, zawin),
              u"     Firm\r     a\r          Zakł\r          ad\r               Wydz\r               iał"_s);
    // Four path elements take 4 * 12 = 48 from 100, which leaves 52. The three printed levels all
    // get this width, although their indents grow from 5 to 15 blanks.
    EXPECT_EQ(szerokosci, (QList<double>{52, 52, 52})) << "the width less 12 per path line";
    // Leaving out two levels also restarts the indent: "Wydział" moves from 15 blanks to 5.
    EXPECT_EQ(BlokStruktury(sciezka, 2, 100, zawin), u"     Wydz\r     iał"_s);
    // Leaving out as many levels as the path has (or more) leaves an empty block.
    EXPECT_EQ(BlokStruktury(sciezka, 3, 100, zawin), u""_s);
    EXPECT_EQ(BlokStruktury(sciezka, 4, 100, zawin), u""_s);
    EXPECT_EQ(BlokStruktury(sciezka, 9, 100, zawin), u""_s);
    // At most 16 wrapped lines per element.
    EXPECT_EQ(BlokStruktury(QString(80, u'x') + u"\rStan\r"_s, 0, 100, zawin).count(u'\r'), 15);
}

// Fills the bare measurement of the base fixture with the data a printed card shows, so that a
// test only has to choose options and look at the result.
class CardPrintout : public CardFixture {
protected:
    // The base must run first, because it opens the database and inserts the PCzynSes row updated
    // here. The options are reset as well, so each test starts from the same ones.
    void SetUp() override {
        CardFixture::SetUp();
        kelm::core::resetOpcje();
        kelm::core::programState().DataWydruku = QDate(2024, 7, 1);
        // Several values pick a special case: the date in 9999 brings the footnote, OCENAKOMP 40
        // prints as "duże", and NRKARTYPOM 0 makes the card show its id as the number.
        exec(u"UPDATE PCzynSes SET MIEJSCEPOM = 'Hala 2', APARATURA = 'Miernik SV', IDENT = 'K-7', "
             u"TERMNASTBAD = '9999-01-01', ZMTERM = 0, OCENAKOMP = 40, NRKARTYPOM = 0, "
             u"DATAPOM = '2024-03-01', STOPKAKARTPOM = 'Stopka karty' WHERE ID = :Id"_s,
             {{u"Id"_s, kPom}});
        exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN, WYNIK) VALUES (:Id, :S, 30001, 5.5)"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}});
        // These two rows are what the Detail band prints, so a card has exactly two of them.
        for (int r = 1; r <= 2; ++r)
            exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, :R, :W)"_s,
                 {{u"Id"_s, kPom}, {u"R"_s, r}, {u"W"_s, r == 1 ? 5.5 : 0.125}});
        exec(u"INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (900001, 'PN-N-01307', 'Hałas')"_s);
        exec(u"INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (900002, 'PN-EN ISO 9612', 'Hałas')"_s);
        // The links are crossed on purpose: link 900001 leads to method 900002 and link 900002 to
        // method 900001. A list sorted by the id of the method would therefore come out in the
        // wrong order.
        exec(u"INSERT INTO OMetPSes (ID, IdSesjaPom, IdCzynn, IdMet) VALUES (900001, :S, 30001, 900002)"_s,
             {{u"S"_s, kSes}});
        exec(u"INSERT INTO OMetPSes (ID, IdSesjaPom, IdCzynn, IdMet) VALUES (900002, :S, 30001, 900001)"_s,
             {{u"S"_s, kSes}});
        exec(u"INSERT INTO PInterPom (IdCzynSes, Opis) VALUES (:Id, 'Wynik w granicach normy.')"_s,
             {{u"Id"_s, kPom}});
        // This statement works whether or not the template database already has a label for the
        // class.
        exec(
            u"UPDATE OR INSERT INTO OCZYNETYKKP (NAZWAKLASY, ETYKKARTPOM) VALUES ('TCzynnikHalasFiz', 'Poziom')"_s);
    }
    // The options are shared by the whole program, so changes made by a test would otherwise reach
    // the next one.
    void TearDown() override {
        kelm::core::resetOpcje();
        CardFixture::TearDown();
    }
    // Prepares the test card; counts the passes of preparing.
    const std::vector<kelm::report::Page>& przygotuj(TEdTestR1Form& w, bool pelny = true) {
        // A fixed print time keeps the page dump the same on whatever day the tests run.
        w.QuickReport.setPrintDate(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
        w.QuickReport.onBeforePrint = [this](kelm::report::Report&) { ++przebiegi; };
        // Switching the Primary band off is what turns the full card into the short printout.
        w.Primary->setEnabled(pelny);
        return w.PrzygotujKarte(true, kPom);
    }
    // Puts the texts of all pages into one list. The tests search it with contains, which compares
    // whole elements, so a part of a printed text is not found.
    QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    // Grows with each pass and is not reset by przygotuj. GoogleTest builds a new fixture object
    // per test, so it starts at 0.
    int przebiegi = 0;
};

TEST_F(CardPrintout, FullCardMatchesItsPageDump) {
    // This is a reference to the program's options, and they have to be set before the card is
    // prepared.
    kelm::core::ProgramOptions& o = kelm::core::Opcje();
    o.WydrKPOcena = true;
    o.WydrKPInterpretacja = true;
    o.WydrOpracKP = true;
    o.NumStr = true;
    TEdTestR1Form w;
    const auto& strony = przygotuj(w);
    // "Strona 1 / 1" needs the total before the first page is printed, so with NumStr on the
    // report runs twice.
    EXPECT_EQ(przebiegi, 2) << "a counting pass for the page count";
    EXPECT_EQ(w.LiczbaStron, int(strony.size()));
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"Strona 1 / 1"_s)) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"duże"_s)) << "risk 40";
    EXPECT_TRUE(t.contains(u"PN-EN ISO 9612; PN-N-01307; "_s)) << "methods in their order, each with \"; \"";
    EXPECT_TRUE(t.contains(u"Numer karty: "_s + QString::number(kPom))) << "no card number: the id";
    EXPECT_TRUE(t.contains(u"Poziom"_s)) << "the value label of the factor class";
    EXPECT_TRUE(t.contains(kelm::core::DajTxtTermin(0) + u"*"_s)) << "no next-measurement date";
    // The report ran twice but the band is counted once, so the counts describe a single pass.
    EXPECT_EQ(w.QuickReport.printCounts().value(u"PrimaryChild"_s), 1) << "the footnote";
    EXPECT_TRUE(t.contains(u"Interpretacja wyników pomiarów"_s));
    // The dump comes last, so that the named checks above have already told which text is wrong.
    // It covers the whole card, so a change to the fixture's data can require a new golden file.
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/framework/golden/card_printout_full.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The value label of the class: a written one replaces the caption; none, an empty one and "-"
// leave the printout's own.
TEST_F(CardPrintout, TheValueLabelOfTheClassReplacesTheCaptionOnlyWhenWritten) {
    const struct {
        QVariant etykieta;
        const char16_t* podpis;
    } cases[] = {{u"Poziom"_s, u"Poziom"}, {QVariant(), u"Wartość"}, {u" "_s, u"Wartość"}, {u"-"_s, u"Wartość"}};
    for (const auto& c : cases) {
        // This updates the row written in SetUp, and the empty QVariant stores NULL.
        exec(u"UPDATE OCZYNETYKKP SET ETYKKARTPOM = :E WHERE NAZWAKLASY = 'TCzynnikHalasFiz'"_s,
             {{u"E"_s, c.etykieta}});
        // A new form for each case is needed, because the first one changes the caption to
        // "Poziom" and the later ones expect the form's own "Wartość".
        TEdTestR1Form w;
        przygotuj(w);
        EXPECT_EQ(w.QRLabel23->caption(), QString::fromUtf16(c.podpis)) << c.etykieta.toString().toStdString();
    }
}

TEST_F(CardPrintout, OptionsChooseTheBandsAndNumberingOffHasNoCountingPass) {
    kelm::core::ProgramOptions& o = kelm::core::Opcje();
    o.NumStr = false;
    o.WydrZatrOc = true;
    o.WydrKPOcena = true;
    o.WydrKPNarazeni = true;
    o.KPOpuszczonaStrukt = 5;
    TEdTestR1Form w;
    int pytania = 0;
    // Takes the place of asking the user for the numbers of exposed persons, which would stop the
    // test at a dialog. Returning true lets the printout go on.
    w.EdytujNarazonych = [&pytania](LiczbyNarazonych& L, QWidget*) {
        ++pytania;
        EXPECT_EQ(L, LiczbyNarazonych{}) << "nobody employed on the session date";
        return true;
    };
    const auto& strony = przygotuj(w, false);
    EXPECT_EQ(przebiegi, 1);
    EXPECT_EQ(w.LiczbaStron, 0);
    EXPECT_EQ(w.qrlStr->caption(), u""_s);
    EXPECT_EQ(pytania, 1);
    const QStringList t = teksty(strony);
    // The stored combined grade is 40, which would print as "duże". With the exposed persons taken
    // into account and all four counts at 0, the code is 0 instead.
    EXPECT_TRUE(t.contains(u"nieokreślone"_s)) << "nobody exposed";
    EXPECT_EQ(w.lSkrotNazwa->caption(), u""_s) << "all path levels left out";
    // value() also returns 0 for a name that is not in the map, so the checks for 0 depend on the
    // exact band names.
    const QMap<QString, int> n = w.QuickReport.printCounts();
    EXPECT_EQ(n.value(u"Primary"_s), 0) << "short printout";
    EXPECT_EQ(n.value(u"PrimaryChild"_s), 0) << "the footnote goes with the full data";
    EXPECT_EQ(n.value(u"chTitle"_s), 1);
    EXPECT_EQ(n.value(u"DetailFooter"_s), 0);
    EXPECT_EQ(n.value(u"ChildBand2"_s), 1);
    EXPECT_EQ(n.value(u"Detail"_s), 2) << "the card's rows";
    EXPECT_FALSE(t.contains(u"Miejsce pomiaru"_s));
}

// Through the dispatcher: the short printout in the preview, exported to a PDF that poppler reads.
TEST_F(CardPrintout, DispatcherPreviewsTheCardAndItsPdfOpens) {
    kelm::test::PrompterGuard prompts;
    EXPECT_FALSE(DrukujKarteCzynnika(nullptr, kPom, 30002, true, 1)) << "no route";
    ASSERT_TRUE(DrukujKarteCzynnika(nullptr, kPom, 30001, false, 0)) << "version 0 counts as 1";
    kelm::output::TfrmPodglad* podglad = nullptr;
    // The dispatcher returns only a bool, so the preview has to be looked up among the open
    // windows. Hidden ones are skipped.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(podglad->NazwaPliku, u"KartPom"_s);
    ASSERT_GE(podglad->qrPodglad->pageCount(), 1);
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"Karta pomiarowa"_s));
    EXPECT_FALSE(t.contains(u"Miejsce pomiaru"_s)) << "the short printout leaves Primary out";

    QTemporaryDir dir;
    const QString plik = dir.path() + u"/karta.pdf"_s;
    // Replaces the opening of the finished file, so no PDF viewer is started.
    podglad->OtworzPlik = [](const QString&) { return true; };
    // The answer to the file dialog must be ready before the button is pressed, since bbPDFClick
    // asks for the name while it runs.
    prompts->expectSaveFile(plik);
    ASSERT_TRUE(podglad->bbPDFClick());
    // pdfinfo belongs to poppler and has to be installed where the tests run.
    const auto run = kelm::test::runTool(u"pdfinfo"_s, {plik});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(
        QRegularExpression(u"Pages:\\s+"_s + QString::number(podglad->qrPodglad->pageCount()))))
        << run.out.toStdString();
    podglad->close();
    // The test disposes of the window itself. A visible preview left behind could be picked up by
    // a later search of the top-level windows.
    delete podglad;
}

// Deleting a session's detail data takes the card rows and sub-rows of that session only.
TEST_F(CardPrintout, SessionDeletionRemovesItsCardRowsAndNothingElse) {
    exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (:Id, 1, 1, 2)"_s, {{u"Id"_s, kPom}});
    // The second session gets a row in each of the same tables, so a deletion that ignored the
    // session would show up in the counts.
    exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (900041, :St, 'Inna', '2024-04-01')"_s,
         {{u"St"_s, kStan}});
    exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN) VALUES (900042, 900041, 30001)"_s);
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN) VALUES (900042, 900041, 30001)"_s);
    exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (900042, 1, 1)"_s);
    exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (900042, 1, 1, 1)"_s);
    {
        // The deletion works inside the caller's transaction and the commit is made here. The
        // counts are read after the block, when the transaction object is gone.
        kelm::db::Transaction tr(db());
        UsunDaneSzczSesji(kSes, 0, tr);
        tr.commit();
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP WHERE ID = :Id"_s, {{u"Id"_s, kPom}}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE ID = :Id"_s, {{u"Id"_s, kPom}}), 0);
    // One row belongs to kPom and one to 900042: only the rows below the card are deleted, not the
    // card itself.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTA"_s), 2) << "the card rows stay";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP WHERE ID = 900042"_s), 1) << "another session";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE ID = 900042"_s), 1);
}

} // namespace

namespace {

// A wrong number is reported both when the field is checked and when the dialog is confirmed, so
// the same message is expected twice.
TEST(NarazeniKP, OnlyWholeNumbersAreTakenBack) {
    kelm::test::PrompterGuard prompts;
    TfrmNarazeniKP d;
    EXPECT_EQ(d.windowTitle(), u"Liczba narażonych"_s);
    d.eIlKob->setText(u"2,5"_s);
    prompts->expectMessage(u"Zły format danych!"_s);
    EXPECT_FALSE(d.SprawdzLiczbe(d.eIlKob));
    prompts->expectMessage(u"Zły format danych!"_s);
    // The button runs the check again, and its refusal has to keep the dialog from being accepted.
    d.findChild<QPushButton*>(u"bbOk"_s)->click();
    EXPECT_NE(d.result(), QDialog::Accepted) << "refused while a number is wrong";
    // Blanks around the number are tolerated, unlike the decimal part above.
    d.eIlKob->setText(u" 4 "_s);
    EXPECT_TRUE(d.SprawdzLiczbe(d.eIlKob));
}

} // namespace
