// The safety and health card on a database copy: its pages (the golden dump), the parts printed,
// the rows per page of part II and its pages of three measurements, the notes, the employment
// table, the prevention bands and the REGON taken from above the workstation; and its print and
// preview from the card print dialog.

#include "cards/card_data.h"
#include "cards/card_element.h"
#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "cards/safety_card.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/options.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/cut_texts.h"
#include "support/full_length.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TGenPomCzynnika;
using kelm::framework::TSesjaPom;

namespace {

// Builds one workstation with factors, a session of measurements and a prevention record in a
// database copy, lays the safety card out from them and checks the resulting pages, band counts
// and texts. The helpers share three members: dane gathers what the card prints, u holds the
// settings and chosen parts, and karta turns both into pages. A test first fills the tables, calls
// sesja() and where needed profilaktyka(), then adjusts the objects and settings, and last calls
// przygotuj(), because the pages show the state at that call. The dialog tests at the end build on
// the same data but drive the card through its window, with scripted answers to the printer
// prompts.
class SafetyCard : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        // The row in the database and the settings below carry the same register number and
        // description, so the card shows one consistent workstation whichever of the two a field
        // is taken from.
        exec(u"UPDATE OStanow SET NumerRej = 'R/12', Opis = 'Szlifowanie detali' WHERE ID = :Id"_s,
             {{u"Id"_s, kStan}});
        u.NazwaSesji = u"Pomiary"_s;
        u.NumerRej = u"R/12"_s;
        u.Lokalizacja = u"Hala"_s;
        u.Opis = u"Szlifowanie detali"_s;
        u.IdElementu = kStan;
        // A fixed print date keeps the golden pages the same on each day the test runs; the footer
        // check for "Wydrukowano : " relies on it too.
        u.DataWydruku = QDate(2024, 7, 1);
        u.Stopka = u"Stopka karty"_s;
    }
    // Own factors of the five-step method (kinds that only the card tells apart by name).
    static void piecKrokow(int id, const QString& nazwa) {
        // The dictionary row goes in before czynnik() uses its id. The code is the id as text, so
        // factor 8200 has the code "8200".
        exec(u"INSERT INTO DCzynn VALUES (:Id, :N, :K, 'TCzynnik5Krok', 150, 'PWlasne', 0, '')"_s,
             {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"K"_s, QString::number(id)}});
        czynnik(id);
    }
    // Adds the given factors to the workstation before the session is made, so that the session
    // gets a measurement for each. Factors added earlier by the test count as well: five ids here
    // after two calls of piecKrokow() make seven measurements. An empty list gives a session
    // without measurements of its own.
    TSesjaPom& sesja(std::initializer_list<int> czynniki) {
        for (int id : czynniki)
            czynnik(id);
        TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
        dane.Sesja = &s;
        // The date is set on the measurements in memory, not in the database. It is fixed for the
        // same reason as the session's date: it must not vary between runs.
        for (const auto& p : lista(s))
            p->DataPom = kelm::core::toDateTime(QDate(2024, 3, 4));
        return s;
    }
    // Returns plain pointers to measurements that the session keeps, so they must not be deleted
    // or used after the session is gone. Changes made through them reach the card, as it prints
    // from the same session.
    static std::vector<TGenPomCzynnika*> lista(TSesjaPom& s) {
        std::vector<TGenPomCzynnika*> l;
        kelm::db::Transaction tr(db());
        for (const auto& p : s.DajListePom(tr))
            l.push_back(p.get());
        tr.commit();
        return l;
    }
    // Fetches the session's prevention record and hands its address to the settings. The test may
    // go on editing the returned reference: the card sees the edits at the next przygotuj(). Call
    // it after sesja(), which makes the session it needs.
    kelm::framework::TProfilaktyka& profilaktyka(TSesjaPom& s) {
        kelm::db::Transaction tr(db());
        kelm::framework::TProfilaktyka& p = s.DajProfilaktyke(tr);
        tr.commit();
        u.Profilaktyka = &p;
        return p;
    }
    // The workstation is set first, since its data are gathered from it, then the rows are chosen,
    // and only then are the pages laid out. Options that decide the rows must therefore be set
    // before this call. A test that changes settings calls it again, and the counts and texts then
    // describe the new pages.
    const std::vector<kelm::report::Page>& przygotuj() {
        dane.Stanowisko = &st();
        dane.ZbierzDaneStanowiska(kKartaBezp);
        dane.UstawWierszeKarty(kKartaBezp);
        return karta.Przygotuj(dane, u);
    }
    // Pages are counted from 1, unlike the vector's indices; 0 collects the texts of all pages in
    // order. A page past the end gives an empty list, so a check with contains() then fails
    // instead of reading out of range.
    QStringList teksty(int strona = 0) {
        QStringList t;
        const auto& s = karta.qrKartBezp.pages();
        for (size_t i = 0; i < s.size(); ++i)
            if (strona == 0 || int(i) + 1 == strona) t << kelm::report::pageTexts(s[i]);
        return t;
    }
    // How many times a band was printed in the latest layout. The counts do not add up over
    // repeated calls of przygotuj(), which the loop over the row options depends on.
    int wydrukowano(const QString& pasmo) { return karta.qrKartBezp.printCounts().value(pasmo); }

    TDaneKarty dane;
    UstawieniaKartyBezp u;
    TfrmQRepKartBezp karta;
};

TEST_F(SafetyCard, TheFourPartsMatchTheirReferencePages) {
    kelm::core::Opcje().NumStr = true;
    exec(u"INSERT INTO OZatrudn VALUES (:S, 2023, 3, 2, 1, 4, 6, 7)"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OZatrudn VALUES (:S, 2024, 5, 0, 0, 0, 0, 0)"_s, {{u"S"_s, kStan}});
    // Four measurements at three to a page, so that part II has to go on to a second page.
    TSesjaPom& s = sesja({272, 150, 30001, 30002});
    // The grade of 20 is what the technical part prints as "średnie" on page 5.
    s.ZnajdzPomiar(30001)->OcenaKonc = 20;
    s.ZnajdzPomiar(30001)->TermNastBad = kelm::core::kNoFurtherMeasurement;
    kelm::framework::TProfilaktyka& p = profilaktyka(s);
    p.MedOrg.BadWstep = u"Audiometria"_s;
    p.MedOrg.PosProfIdCzynn = 30001;
    p.MedOrg.PosProfIlosc = 2;
    p.MedOrg.PosProfKoszt = 12.5;
    p.MedOrg.Uwagi = u"Uwagi do profilaktyki"_s;
    // Only the recommendation for 30001 gets a deadline; the others have none and so stay out of
    // the technical part.
    for (kelm::framework::TZalecProfTech& z : p.Zalecenia)
        if (z.DajIdCzynn() == 30001) {
            z.RodzDzial = u"Obudowa szlifierki"_s;
            z.TermRealiz = kelm::core::toDateTime(QDate(2024, 9, 30));
            z.KosztPrzew = 1500;
        }
    dane.ListaPodpisow = {{9001, u"Kowal"_s, u"Jan"_s}, {9002, u"Nowak"_s, u"Anna"_s}};
    dane.KlauzulaPodpisow = u"Zapoznałem się z kartą"_s;
    const auto& strony = przygotuj();
    // The whole layout is compared with the stored dump, so a deliberate change of the card needs
    // that file renewed. The single checks below name the part that went wrong when the dump alone
    // would be hard to read.
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(strony), kelm::test::sourceDir() + u"/tests/cards/golden/safety_card.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "safety card");
    // An assertion that stops the test, because strony[0] below and the page numbers given to
    // teksty() rely on the six pages.
    ASSERT_EQ(strony.size(), 6u) << "title page, two pages of measurements, medical and organisational "
                                    "prevention, technical prevention, signatures";
    EXPECT_GT(strony[0].size.height(), strony[0].size.width()) << "portrait";
    EXPECT_TRUE(teksty(1).contains(u"KARTA BEZPIECZEŃSTWA I OCHRONY ZDROWIA NA STANOWISKU PRACY"_s));
    EXPECT_TRUE(teksty(2).contains(u"II. KARTA BADAŃ, POMIARÓW I OCENY RYZYKA"_s));
    EXPECT_TRUE(teksty(3).contains(u"Nitroetan"_s)) << "the fourth measurement on a page of its own";
    EXPECT_TRUE(teksty(4).contains(u"III. OGRANICZANIE RYZYKA ZAWODOWEGO"_s));
    // The cost of 12.5 is printed with two decimal places.
    EXPECT_TRUE(teksty(4).contains(u"12.50"_s));
    EXPECT_TRUE(teksty(4).contains(u"30001"_s)) << "the code of the factor of the meals";
    EXPECT_TRUE(teksty(5).contains(u"Profilaktyka techniczna"_s));
    EXPECT_TRUE(teksty(5).contains(u"Obudowa szlifierki"_s));
    EXPECT_TRUE(teksty(5).contains(u"średnie"_s));
    EXPECT_TRUE(teksty(6).contains(u"IV. PODPISY PRACOWNIKÓW"_s));
    EXPECT_TRUE(teksty(6).contains(u"2."_s));
    EXPECT_TRUE(teksty(6).contains(u"Nowak Anna"_s));
    EXPECT_TRUE(teksty(6).contains(u"Zapoznałem się z kartą"_s));
    EXPECT_TRUE(teksty(1).contains(u"Wydrukowano : "_s + kelm::core::DateToStr(QDate(2024, 7, 1))));
    EXPECT_TRUE(teksty(6).contains(u"6"_s)) << "the page number alone";
    // Once, although part II takes two pages: the note is not repeated on both.
    EXPECT_EQ(wydrukowano(u"bKartFootChild"_s), 1) << "the note of the next-test date";
}

// Real-length texts in all four parts: the names of the workstation, its unit and the factors, the
// measurements' texts, the prevention record's and the employees' at their fields' full length,
// the largest employment figures: every text whole, none over another or a rule.
TEST_F(SafetyCard, RealLengthTextsArePrintedWholeInEveryPart) {
    using kelm::test::fullLength;
    kelm::core::Opcje().NumStr = true;
    u.Stanow = true;
    exec(u"INSERT INTO OZatrudn VALUES (:S, 2023, 99999, 99999, 99999, 99999, 99999, 99999)"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OZatrudn VALUES (:S, 2024, 99999, 99999, 99999, 99999, 99999, 99999)"_s, {{u"S"_s, kStan}});
    // The long names are in the database before sesja() creates the measurements of these factors.
    pelneNazwyCzynnikow({272, 150, 30001, 30002});
    exec(u"UPDATE OStrukt SET SkrotNazwa = :S, Nazwa = :N, Kod = :K, NrRegon = '12345678901234' WHERE Id = :Id"_s,
         {{u"Id"_s, kStan}, {u"S"_s, fullLength(u"Szlifiernia"_s, 100)}, {u"N"_s, fullLength(u"Szlifiernia"_s, 250)},
          {u"K"_s, fullLength(u"S"_s, 50, u'-', true)}});
    u.NazwaSesji = fullLength(u"Pomiary"_s, 30);
    u.NumerRej = fullLength(u"R/12"_s, 30, u'-', true);
    u.Lokalizacja = fullLength(u"Hala"_s, 100);
    u.Opis = fullLength(u"Szlifowanie detali"_s, 400);
    u.Stopka = fullLength(u"Stopka karty"_s, 120);
    TSesjaPom& s = sesja({272, 150, 30001, 30002});
    for (TGenPomCzynnika* p : lista(s)) {
        pelneTekstyPomiaru(*p);
        p->Wypadki = fullLength(u"Brak"_s, 250);
        p->InneNast = fullLength(u"Brak"_s, 250);
        p->UmotZmOceny = fullLength(u"Nowe maszyny"_s, 250);
        p->OcenaKonc = 40;
        p->OcenaKomp = 40;
    }
    kelm::framework::TProfilaktyka& p = profilaktyka(s);
    p.MedOrg.BadWstep = fullLength(u"Audiometria"_s, 250);
    p.MedOrg.BadOkres = fullLength(u"Co dwa lata"_s, 250);
    p.MedOrg.PrzeciwWsk = fullLength(u"Brak przeciwwskazań"_s, 250);
    p.MedOrg.PosProfIdCzynn = 30001;
    p.MedOrg.PosProfIlosc = 99999;
    p.MedOrg.PosProfKoszt = 9999999.99;
    p.MedOrg.Uwagi = fullLength(u"Uwagi do profilaktyki"_s, 250);
    for (kelm::framework::TZalecProfTech& z : p.Zalecenia) {
        z.RodzDzial = fullLength(u"Obudowa szlifierki"_s, 250);
        z.ObszarDzial = fullLength(u"Hala"_s, 250);
        z.DokumZwiaz = fullLength(u"Instrukcja"_s, 250);
        z.ZesRealiz = fullLength(u"Dział techniczny"_s, 70);
        z.Odbierajacy = fullLength(u"Kierownik"_s, 70);
        z.TermRealiz = kelm::core::toDateTime(QDate(2024, 9, 30));
        z.KosztPrzew = 9999999.99;
        z.KosztRzecz = 9999999.99;
    }
    // The number in each surname keeps the twelve long entries distinct, so one missing or printed
    // twice can be told from the others.
    for (int i = 0; i < 12; ++i)
        dane.ListaPodpisow.append({9000 + i, fullLength(u"Kowalska-Nowak %1"_s.arg(i), 60), fullLength(u"Anna"_s, 40)});
    dane.KlauzulaPodpisow = fullLength(u"Zapoznałem się z kartą"_s, 512);
    const auto& strony = przygotuj();
    ASSERT_GT(strony.size(), 5u);
    expectCaleTeksty(strony, "real-length");
}

TEST_F(SafetyCard, OnlyPartThreeStartsWithItsTitleAndLeavesTheRestOut) {
    TSesjaPom& s = sesja({30001});
    profilaktyka(s).MedOrg.BadOkres = u"co 2 lata"_s;
    // The parts are on unless switched off, as the first test shows by printing all four without
    // setting them. Only CzIII is left on here.
    u.CzI = u.CzII = u.CzIV = false;
    const auto& strony = przygotuj();
    ASSERT_EQ(strony.size(), 1u);
    const QStringList t = teksty(1);
    EXPECT_TRUE(t.contains(u"III. OGRANICZANIE RYZYKA ZAWODOWEGO"_s));
    for (const QString& pasmo :
         {u"bStan"_s, u"bKod"_s, u"bZatr"_s, u"bKart"_s, u"bPracow"_s, u"bPracowHead"_s})
        EXPECT_EQ(wydrukowano(pasmo), 0) << pasmo.toStdString();
    EXPECT_EQ(wydrukowano(u"bProfilaktykaMed"_s), 1);
    EXPECT_EQ(wydrukowano(u"bProfilaktykaOrg"_s), 0) << "no counts and no remark";
    EXPECT_EQ(wydrukowano(u"bProfTechHead"_s), 0) << "no recommendation with a deadline";

    // Without Roman numerals the titles lose their "II. " and "III. " prefix. The second check
    // searches all pages, as part III now comes after the measurements instead of opening the
    // card.
    u.NumRzym = false;
    u.CzII = true;
    przygotuj();
    EXPECT_TRUE(teksty(1).contains(u"KARTA BADAŃ, POMIARÓW I OCENY RYZYKA"_s));
    EXPECT_TRUE(teksty().contains(u"OGRANICZANIE RYZYKA ZAWODOWEGO"_s));
}

TEST_F(SafetyCard, PagesOfMeasurementsHoldTheirRowsAndThreeMeasurementsEach) {
    piecKrokow(8200, u"Poślizg"_s);
    piecKrokow(8201, u"Upadek"_s);
    // With the two factors above the session has 5 + 2 = 7 measurements.
    sesja({272, 150, 1500, 30001, 30002});
    u.CzI = u.CzIII = u.CzIV = false;
    // 16 rows, 17 with the interpretation or the remarks, 18 with both.
    for (auto [interpretacja, uwagi, wiersze] :
         {std::tuple{false, false, 16}, {true, false, 17}, {false, true, 17}, {true, true, 18}}) {
        dane.Opcje.Interpretacja = interpretacja;
        dane.Opcje.Uwagi = uwagi;
        const auto& strony = przygotuj();
        ASSERT_EQ(strony.size(), 3u) << "7 measurements: 3, 3 and 1";
        // The band prints once per row on each page, not once per measurement: 16 rows on 3 pages
        // give 48, 17 give 51 and 18 give 54.
        EXPECT_EQ(wydrukowano(u"bKart"_s), 3 * wiersze);
        // Counts the row numbers on the last page. It holds a single measurement but must still
        // have the full set of rows, which the total alone would not prove.
        int naStronie = 0;
        for (const auto& t : kelm::report::texts(strony[2]))
            naStronie += t.control == u"lNr"_s ? 1 : 0;
        EXPECT_EQ(naStronie, wiersze);
    }
    EXPECT_TRUE(teksty(3).contains(u"Upadek"_s)) << "in the order of the names";
    EXPECT_EQ(karta.qrKartBezp.band(u"bKartFoot"_s)->height(), 133) << "the five-step legend";
    EXPECT_TRUE(teksty(3).contains(u"Mało prawdopodobne następstwa zagrożeń,"_s));
    EXPECT_TRUE(teksty(3).contains(u"Ciężkość następstw jest duża,"_s));
}

TEST_F(SafetyCard, WithoutAFiveStepFactorTheNotesAreShort) {
    kelm::core::Opcje().RyzykoCNP = true;
    TSesjaPom& s = sesja({30001});
    s.ZnajdzPomiar(30001)->OcenaCNP = 1;
    u.CzI = u.CzIII = u.CzIV = false;
    przygotuj();
    // 30001 is not a five-step factor, so the foot shrinks from the 133 with the legend to 25.
    EXPECT_EQ(karta.qrKartBezp.band(u"bKartFoot"_s)->height(), 25);
    const QStringList t = teksty();
    EXPECT_FALSE(t.contains(u"Mało prawdopodobne następstwa zagrożeń,"_s));
    EXPECT_TRUE(t.contains(
        u"**) Ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej niepewności pomiaru"_s));
    EXPECT_EQ(wydrukowano(u"bKartFootChild"_s), 1);
}

TEST_F(SafetyCard, TheTitlePageTakesTheEnterprisesRegonAndTheYearsWithData) {
    // Builds a chain of three levels: the enterprise 900100 with a REGON, the department 900101
    // without one, and the workstation, moved under the department with its own number cleared.
    // The card has to climb two levels to find 123456789.
    exec(
        u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw, NrRegon) VALUES "
        u"(900100, 0, 0, 0, 'Firma', 'F', '2000-01-01', '123456789')"_s);
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) VALUES "
         u"(900101, 900100, 1, 0, 'Wydział', 'W', '2000-01-01')"_s);
    exec(u"UPDATE OStrukt SET IDRodzStrukt = 900101, NrPoz = 2, NrRegon = NULL WHERE Id = :Id"_s,
         {{u"Id"_s, kStan}});
    exec(u"INSERT INTO OZatrudn VALUES (:S, 2024, 5, 0, 0, 0, 0, 0)"_s, {{u"S"_s, kStan}});
    // No factors are added, which is what leaves the bKod band unprinted below.
    sesja({});
    u.CzII = u.CzIII = u.CzIV = false;
    przygotuj();
    // Returns the n-th text, counted from 0, that the named control printed across all pages. The
    // counter moves only on a matching control, as && skips the increment otherwise. The "<brak>"
    // result tells a control that printed too few times from one that printed an empty text.
    auto tekst = [&](const QString& kontrolka, int n = 0) {
        int i = 0;
        for (const auto& t : kelm::report::texts(karta.qrKartBezp.pages()))
            if (t.control == kontrolka && i++ == n) return t.text;
        return u"<brak>"_s;
    };
    EXPECT_EQ(tekst(u"lRegon"_s), u"123456789"_s);
    EXPECT_EQ(tekst(u"lKod"_s), u"S1"_s);
    // One row for the years and six for the figures. In each column the text with index 0 is
    // therefore the year and 1 to 6 are the counts: lZatr1 gives 2024, 5, 0 and so on.
    EXPECT_EQ(wydrukowano(u"bZatr"_s), 7);
    EXPECT_EQ(tekst(u"lZatr1"_s, 0), u"2024"_s);
    EXPECT_EQ(tekst(u"lZatr1"_s, 1), u"5"_s);
    EXPECT_EQ(tekst(u"lZatr1"_s, 2), u"0"_s) << "a count of 0 prints in a year with data";
    EXPECT_EQ(tekst(u"lZatr2"_s, 1), QString()) << "a column without a year stays empty";
    EXPECT_EQ(wydrukowano(u"bKod"_s), 0) << "no factor on the workstation";

    exec(u"UPDATE OStrukt SET NrRegon = NULL WHERE Id = 900100"_s);
    kelm::db::Transaction tr(db());
    // The search starts at the department, finds nothing there or at the enterprise above it, and
    // ends with an empty string instead of an error.
    EXPECT_EQ(DajRegon(tr, 900101), QString()) << "none up to the enterprise";
    exec(u"UPDATE OStrukt SET NrRegon = '555' WHERE Id = 900101"_s);
    tr.commit();
}

TEST_F(SafetyCard, TheOrganisationalRecordPrintsWithARemarkAloneAndFollowsTheMedicalOne) {
    TSesjaPom& s = sesja({30001, 30002});
    kelm::framework::TProfilaktyka& p = profilaktyka(s);
    // Nothing may be left in the medical record, or its band would print and the organisational
    // one would not be tested alone.
    p.MedOrg.PrzeciwWsk.clear();
    p.MedOrg.Uwagi = u"Napoje w lecie"_s;
    u.CzI = u.CzII = u.CzIV = false;
    przygotuj();
    EXPECT_EQ(wydrukowano(u"bProfilaktykaMed"_s), 0) << "an empty medical record";
    EXPECT_EQ(wydrukowano(u"bProfilaktykaOrg"_s), 1) << "all counts 0 but a remark";
    EXPECT_TRUE(teksty().contains(u"Napoje w lecie"_s));

    // Technical recommendations without a deadline or with a grade of 0 are left out.
    p.MedOrg.Uwagi.clear();
    p.MedOrg.BadWstep = u"Badanie"_s;
    // With the remark cleared, this one count above 0 is what makes the organisational band print.
    p.MedOrg.NapojeIlosc = 3;
    // Both recommendations get a text and a grade, so the deadline is the only difference between
    // them: 30001 has one and prints, 30002 has 0 and does not. The text is the factor's own name,
    // which lets the check for "Hałas" tell which one was printed.
    for (kelm::framework::TZalecProfTech& z : p.Zalecenia) {
        z.RodzDzial = z.DajNazweCzynn();
        z.TermRealiz = z.DajIdCzynn() == 30001 ? kelm::core::toDateTime(QDate(2024, 9, 30)) : 0;
        z.Pomiar->OcenaKonc = 10;
    }
    const auto& strony = przygotuj();
    ASSERT_EQ(strony.size(), 2u) << "the organisational band follows the medical one on its page";
    EXPECT_EQ(wydrukowano(u"bProfTech"_s), 1);
    EXPECT_TRUE(teksty(2).contains(u"Hałas"_s));
    EXPECT_TRUE(teksty(2).contains(u"małe"_s));
    // A grade of 0 gives a single space, not an empty string.
    EXPECT_EQ(OcenaZalecenia(0), u" "_s);
    EXPECT_EQ(OcenaZalecenia(40), u"praca wzbr."_s);
}

// Adds a logged-in user and the print dialog to the card's data. The dialog has its own card and
// its own data, so these tests read dialog.KartaBezp() and dialog.Dane and not the karta and dane
// members of the base.
class SafetyCardDialog : public SafetyCard {
protected:
    void SetUp() override {
        SafetyCard::SetUp();
        // Value-initialised, so each right starts from zero; the tests run with a user who was
        // granted nothing.
        kelm::core::TPrawaDostepu::Wartosci w{};
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"test"_s, u"test"_s,
             std::make_shared<kelm::core::TPrawaDostepu>(kelm::core::TPrawaDostepu(w))});
        // A modal preview would hold up the click on bPodglad until it was closed, and the test
        // could not look at it.
        dialog.PodgladModalny = false;
    }
    void TearDown() override {
        // The logged-in user is global, so it is removed before the base clears up and does not
        // reach the next test.
        kelm::core::resetZalogowanegoUzytkownika();
        SafetyCard::TearDown();
    }
    TfrmKartBezpDruk dialog;
};

TEST_F(SafetyCardDialog, TheDialogPreviewsTheCardAndPrintsASessionDirectly) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = sesja({30001});
    dialog.Pokaz(&st(), &s);
    dialog.cbCzIV->setChecked(false);
    dialog.bPodglad->click();
    kelm::output::TfrmPodglad* podglad = nullptr;
    // The dialog does not hand out its preview, so it is looked up among the application's
    // top-level windows. Hidden ones are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(podglad->NazwaPliku, u"KartBezp"_s);
    EXPECT_EQ(podglad->IdTabeli, s.ID);
    EXPECT_FALSE(podglad->Pozioma);
    EXPECT_EQ(dialog.KartaBezp()->qrKartBezp.printCounts().value(u"bPracow"_s), 0) << "part IV unticked";
    EXPECT_EQ(dialog.KartaBezp()->qrKartBezp.printCounts().value(u"bStan"_s), 1);
    podglad->close();
    delete podglad;

    // Printer prompts are answered from a script, so the answer has to be queued before the call
    // that asks. Cancelling here still counts as success: the result is true for a session and
    // false only when there is none.
    prompts->expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Cancel);
    EXPECT_TRUE(dialog.DrukujKarteSesji(&s));
    EXPECT_FALSE(dialog.DrukujKarteSesji(nullptr));
    // The card is laid out even though the printer was refused. 17 rows are one page with one of
    // the two optional rows.
    EXPECT_EQ(dialog.KartaBezp()->qrKartBezp.printCounts().value(u"bKart"_s), 17);
}

// "&Ustawienia ..." sets up the printer the following prints use; with the employment typed by
// hand the employment dialog corrects the figures the card prints.
TEST_F(SafetyCardDialog, TheSetUpPrinterAndTheTypedEmploymentReachThePrint) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = sesja({30001});
    dialog.Pokaz(&st(), &s);
    prompts->expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Ok);
    dialog.bUstawienia->click();
    QPrinter* ustawiona = prompts->calls.back().printer;
    ASSERT_NE(ustawiona, nullptr);
    // The scripted answer changes nothing on the printer, so the choice is made on the recorded
    // object. Finding the same pointer and 3 copies at the later print shows that the set-up was
    // kept.
    ustawiona->setCopyCount(3); // what the user chose in the set-up

    kelm::core::Opcje().WydrKPNarazeni = true;
    // The employment window is modal and blocks DrukujKarteBezp(), so what to do in it is
    // registered beforehand. It types 17 into the first year's total and confirms, and the figure
    // must arrive in Zatrudnienie[0].Ogolem.
    kelm::test::whenModalShown(u"frmKrtZatrudn"_s, [](QWidget* d) {
        auto* e = kelm::test::child<QLineEdit>(d, u"eOgRok1"_s);
        // In a lambda this assertion leaves only the lambda, not the test around it.
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(kelm::test::child<QLineEdit>(d, u"eUcRok1"_s)->isVisible()) << "the safety card prints it";
        e->setText(u"17"_s);
        kelm::test::child<QPushButton>(d, u"bOK"_s)->click();
    });
    prompts->expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Cancel);
    dialog.DrukujKarteBezp(false);
    EXPECT_EQ(prompts->calls.back().printer, ustawiona);
    EXPECT_EQ(prompts->calls.back().printer->copyCount(), 3);
    EXPECT_EQ(dialog.Dane.Zatrudnienie[0].Ogolem, 17);

    // The register of 2005 prints no persons in onerous conditions: their row is hidden.
    dialog.rbRej2005->setChecked(true);
    // Starts as true so that the check below passes only if the window really opened and reported
    // the field as hidden.
    bool shown = true;
    kelm::test::whenModalShown(u"frmKrtZatrudn"_s, [&shown](QWidget* d) {
        shown = kelm::test::child<QLineEdit>(d, u"eUcRok1"_s)->isVisible();
        kelm::test::child<QPushButton>(d, u"bAnuluj"_s)->click();
    });
    // The printer prompt is scripted although the employment window is cancelled.
    prompts->expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Cancel);
    dialog.DrukujRejestr(false);
    EXPECT_FALSE(shown);
    // The options are global; left on, this one would bring up the modal employment window in
    // later prints that have nobody to close it.
    kelm::core::Opcje().WydrKPNarazeni = false;
}

TEST_F(SafetyCardDialog, ASessionPrintedBeforeTheDialogWasShownListsTheEmployeesOfToday) {
    kelm::test::PrompterGuard prompts;
    exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (9101, 'Nowak', 'Jan', 1)"_s);
    // Employed since 2020 with no end date, so the person belongs to today's staff.
    exec(u"INSERT INTO OPracow VALUES (9101, :S, '2020-01-01', NULL)"_s, {{u"S"_s, kStan}});
    TSesjaPom& s = sesja({30001});
    prompts->expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Cancel);
    // Called without Pokaz() first, so the dialog has to gather the workstation and its employees
    // from the session alone. One bPracow band means that the employee was found.
    ASSERT_TRUE(dialog.DrukujKarteSesji(&s));
    EXPECT_EQ(dialog.KartaBezp()->qrKartBezp.printCounts().value(u"bPracow"_s), 1);
}

} // namespace
