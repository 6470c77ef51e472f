// The registry of harmful factors and the card of examinations and measurements on a database
// copy, in both layouts: their pages (golden dumps), the parts chosen, the groups of three
// measurements per kind, the employment years, the registry date and REGON, and the preview from
// the card print dialog.

#include "cards/card_data.h"
#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "cards/registry_card.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/options.h"
#include "framework/measurement.h"
#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include "support/cut_texts.h"
#include "support/full_length.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TSesjaPom;

namespace {

// Builds the registry and the measurement card from a prepared workstation and checks the printed
// pages by text, control name and band count. sesja creates the session with its measurements;
// przygotuj gathers the workstation data, arranges the card rows and lets the given card lay out
// its pages from dane and the settings in u. The helpers teksty, tekst and wydrukowano then read
// those pages back from the card. Tests that change the gathered data step in between gathering
// and Przygotuj.
class RegistryCard : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        exec(u"UPDATE OStrukt SET DataUtw = '2004-07-03' WHERE Id = :Id"_s, {{u"Id"_s, kStan}});
        // The 2011 test uses this factor as its fourth chemical measurement, the one that no
        // longer fits a group of three and starts a second group.
        exec(u"INSERT INTO DCzynn VALUES (9000, 'Toluen', '9000', 'TCzynnikChem', 10, 'PChem', 0, '')"_s);
        u.NazwaSesji = u"Pomiary"_s;
        u.NumerRej = u"R/12"_s;
        u.Lokalizacja = u"Hala"_s;
        u.Opis = u"Szlifowanie detali"_s;
        u.IdElementu = kStan;
        // A fixed print date keeps the golden dumps the same on whatever day the test runs.
        u.DataWydruku = QDate(2024, 7, 1);
        u.Stopka = u"Stopka rejestru"_s;
    }
    TSesjaPom& sesja(std::initializer_list<int> czynniki) {
        for (int id : czynniki)
            czynnik(id);
        TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
        dane.Sesja = &s;
        kelm::db::Transaction tr(db());
        // The measurements are dated three days after the session, 4 March against 1 March, so the
        // two dates can be told apart on the pages.
        for (const auto& p : s.DajListePom(tr))
            p->DataPom = kelm::core::toDateTime(QDate(2024, 3, 4));
        tr.commit();
        return s;
    }
    // Order matters: the workstation must be set before its data are gathered, and the card rows
    // are arranged before the layout. The result is a reference, so karta must outlive its use.
    const std::vector<kelm::report::Page>& przygotuj(TfrmQRejestrKarta& karta, int rodzaj) {
        dane.Stanowisko = &st();
        dane.KodStanowiska = u"S1"_s;
        dane.SkrotNazwaStanowiska = u"Szlifiernia"_s;
        dane.ZbierzDaneStanowiska(rodzaj);
        dane.UstawWierszeKarty(rodzaj);
        return karta.Przygotuj(dane, u);
    }
    static QStringList teksty(const TfrmQRejestrKarta& karta, int strona) {
        // strona counts from 1 and must exist; page 1 is element 0.
        return kelm::report::pageTexts(karta.qrRejestrKarta.pages()[size_t(strona - 1)]);
    }
    // Returns the n-th text, from 0, that the control printed over all pages, so a control
    // repeated per row is indexed by row. The result <brak> tells a control with no such text from
    // one that printed an empty text.
    static QString tekst(const TfrmQRejestrKarta& karta, const QString& kontrolka, int n = 0) {
        int i = 0;
        for (const auto& t : kelm::report::texts(karta.qrRejestrKarta.pages()))
            if (t.control == kontrolka && i++ == n) return t.text;
        return u"<brak>"_s;
    }
    static int wydrukowano(const TfrmQRejestrKarta& karta, const QString& pasmo) {
        return karta.qrRejestrKarta.printCounts().value(pasmo);
    }

    TDaneKarty dane;
    UstawieniaRejestru u;
};

TEST_F(RegistryCard, The2011LayoutMatchesItsReferencePages) {
    // 2022 is left out: the years with data take adjoining columns, 2021 the first and 2023 the
    // second.
    for (auto [rok, m] : {std::pair{2021, 4}, {2023, 6}})
        exec(u"INSERT INTO OZatrudn VALUES (:S, :R, :M, 2, 1, 0, 3, 0)"_s,
             {{u"S"_s, kStan}, {u"R"_s, rok}, {u"M"_s, m}});
    sesja({272, 150, 1500, 9000, 30001});
    TfrmQRejestrKarta2011 karta;
    const auto& strony = przygotuj(karta, kRejestr2011);
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/cards/golden/registry_card_2011.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "2011");
    ASSERT_EQ(strony.size(), 4u) << "the registry, two chemical groups, one physical";
    EXPECT_TRUE(teksty(karta, 1).contains(
        u"REJESTR CZYNNIKÓW SZKODLIWYCH DLA ZDROWIA WYSTĘPUJĄCYCH NA STANOWISKU PRACY"_s));
    EXPECT_EQ(tekst(karta, u"lDatZal"_s), u"3/7/2004"_s);
    EXPECT_EQ(tekst(karta, u"mNazwa"_s), u"S1 Szlifiernia"_s);
    // Four chemical measurements: two groups of eight rows, the second with one measurement.
    EXPECT_EQ(wydrukowano(karta, u"bKartChem"_s), 16);
    // No dust measurement prints no rows at all, while the single physical one below still prints
    // a whole group of eight.
    EXPECT_EQ(wydrukowano(karta, u"bKartPyl"_s), 0);
    EXPECT_EQ(wydrukowano(karta, u"bKartFiz"_s), 8);
    for (int s : {2, 3}) {
        EXPECT_TRUE(teksty(karta, s).contains(u"KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH"_s)) << s;
        EXPECT_TRUE(teksty(karta, s).contains(u"CZYNNIK CHEMICZNY"_s)) << s;
    }
    EXPECT_TRUE(teksty(karta, 3).contains(u"Toluen"_s));
    // Index 8 is the first row of the second group, as 0 to 7 belong to the first. The only
    // measurement there fills column one, and column two holds a space.
    EXPECT_EQ(tekst(karta, u"mP2Chem"_s, 8), u" "_s) << "the second group's second column is blank";
    EXPECT_TRUE(teksty(karta, 4).contains(u"CZYNNIK FIZYCZNY"_s));
    // The years 2021 and 2023: two columns with counts, two empty ones.
    EXPECT_EQ(tekst(karta, u"lZatr1"_s, 0), u"2021"_s);
    // Index 0 is the heading row with the year; the figures start at index 1.
    EXPECT_EQ(tekst(karta, u"lZatr2"_s, 0), u"2023"_s);
    EXPECT_EQ(tekst(karta, u"lZatr2"_s, 1), u"9"_s);
    EXPECT_EQ(tekst(karta, u"lZatr2"_s, 4), u"0"_s) << "a count of 0 in a year with data";
    // A column without a year stays empty, unlike the 0 above.
    EXPECT_EQ(tekst(karta, u"lZatr3"_s, 1), QString());
    EXPECT_EQ(wydrukowano(karta, u"bZatr"_s), 6);
    EXPECT_TRUE(teksty(karta, 1).contains(u"pracujących w porze nocnej "_s));
    // An empty text, not <brak>: the control is on the page but shows no number.
    EXPECT_EQ(tekst(karta, u"qrsdStr"_s), QString()) << "page numbering is off";
}

// Both layouts with real-length texts: the names of the workstation and the factors, the
// measurements' texts and the dialog's at their fields' full length, the largest employment
// figures: every text whole, none over another or a rule.
TEST_F(RegistryCard, RealLengthTextsArePrintedWholeInBothLayouts) {
    using kelm::test::fullLength;
    for (int rok : {2021, 2022, 2023, 2024})
        exec(u"INSERT INTO OZatrudn VALUES (:S, :R, 99999, 99999, 99999, 99999, 99999, 99999)"_s,
             {{u"S"_s, kStan}, {u"R"_s, rok}});
    pelneNazwyCzynnikow({272, 150, 1500, 9000, 30001, 30002});
    u.NazwaSesji = fullLength(u"Pomiary"_s, 30);
    u.NumerRej = fullLength(u"R/12"_s, 30, u'-', true);
    u.Lokalizacja = fullLength(u"Hala"_s, 100);
    u.Opis = fullLength(u"Szlifowanie detali"_s, 400);
    u.Stopka = fullLength(u"Stopka rejestru"_s, 120);
    TSesjaPom& s = sesja({272, 150, 1500, 9000, 30001, 30002});
    {
        kelm::db::Transaction tr(db());
        for (const auto& p : s.DajListePom(tr))
            pelneTekstyPomiaru(*p);
        tr.commit();
    }
    for (int rodzaj : {kRejestr2011, kRejestr2005}) {
        // A fresh card for each layout; the 2011 card derives from the 2005 one, so the base
        // pointer serves both.
        std::unique_ptr<TfrmQRejestrKarta> karta;
        if (rodzaj == kRejestr2011)
            karta = std::make_unique<TfrmQRejestrKarta2011>();
        else
            karta = std::make_unique<TfrmQRejestrKarta>();
        // The steps of przygotuj are repeated here, as that helper would put the short code and
        // name back.
        dane.KodStanowiska = fullLength(u"S1"_s, 50, u'-', true);
        dane.SkrotNazwaStanowiska = fullLength(u"Szlifiernia"_s, 100);
        dane.Stanowisko = &st();
        dane.ZbierzDaneStanowiska(rodzaj);
        dane.UstawWierszeKarty(rodzaj);
        // Set after gathering, in each round anew, because the families registered here supply no
        // biological name. Element 0 exists only when the list is not empty.
        if (!dane.CzynNaStan.isEmpty()) dane.CzynNaStan[0].NazwaBiol = fullLength(u"Bakterie"_s, 255);
        const auto& strony = karta->Przygotuj(dane, u);
        ASSERT_GT(strony.size(), 2u) << rodzaj;
        expectCaleTeksty(strony, "real-length " + std::to_string(rodzaj));
    }
}

TEST_F(RegistryCard, The2005LayoutListsBiologicalFactorsAndAlwaysNumbersItsPages) {
    exec(u"INSERT INTO OZatrudn VALUES (:S, 2024, 5, 0, 0, 0, 0, 0)"_s, {{u"S"_s, kStan}});
    sesja({1500, 30001});
    TfrmQRejestrKarta karta;
    EXPECT_FALSE(karta.Uklad2011());
    // This run serves to gather the data; the pages checked come from the second run below, with
    // the biological name added.
    przygotuj(karta, kRejestr2005);
    // A biological agent (its family is not registered here) in the gathered list.
    dane.CzynNaStan[0].NazwaBiol = u"Bakterie"_s;
    const auto& strony = karta.Przygotuj(dane, u);
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/cards/golden/registry_card_2005.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "2005");
    EXPECT_EQ(karta.lKomorki.size(), 4u);
    const QStringList t = teksty(karta, 1);
    EXPECT_TRUE(t.contains(u"Biologiczne"_s));
    EXPECT_TRUE(t.contains(u"Bakterie"_s));
    EXPECT_TRUE(t.contains(u"pracujących na nocnej zmianie"_s));
    EXPECT_TRUE(t.contains(u"Pracujących ogółem na stanowisku pracy"_s));
    // The page numbering setting is untouched, as in the 2011 test where this control stays empty,
    // yet this layout prints the number.
    EXPECT_EQ(tekst(karta, u"qrsdStr"_s), u"1"_s);
}

TEST_F(RegistryCard, OnlyTheCardLeavesTheRegistryOutAndEmptyRowsEndTheFactorList) {
    sesja({150, 30001});
    // The session has one chemical and one physical measurement; with the registry and the
    // physical part off, only the chemical group's single page is left.
    u.Rejestr = false;
    u.PomFiz = false;
    TfrmQRejestrKarta2011 karta;
    const auto& strony = przygotuj(karta, kRejestr2011);
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_TRUE(teksty(karta, 1).contains(u"KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH"_s));
    EXPECT_EQ(karta.qrRejestrKarta.title(), u"KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH"_s);
    for (const QString& pasmo : {u"bStan"_s, u"bCharStan"_s, u"bKod"_s, u"bZatr"_s, u"bKartFiz"_s})
        EXPECT_EQ(wydrukowano(karta, pasmo), 0) << pasmo.toStdString();
    EXPECT_EQ(wydrukowano(karta, u"bKartChem"_s), 8);

    // A row with a dust name beside a blank chemical cell prints; the first all-blank row ends
    // the list.
    u.Rejestr = true;
    u.KartaBadan = false;
    // No przygotuj here: the list has to be altered between gathering and layout, and with the
    // card off its rows need no arranging.
    dane.Stanowisko = &st();
    dane.ZbierzDaneStanowiska(kRejestr2011);
    // The row count claims 4 rows, while only row 0 (gathered) and row 1 (the dust name) hold a
    // text. Row 2 is blank, so bKod prints twice.
    dane.CzynNaStan[0].IleWierszy = 4;
    dane.CzynNaStan.append(rCzynNaStan{});
    dane.CzynNaStan.append(rCzynNaStan{});
    dane.CzynNaStan[1].NazwaPyl = u"Pył drewna"_s;
    karta.Przygotuj(dane, u);
    EXPECT_EQ(wydrukowano(karta, u"bKod"_s), 2);
    // The same card printed 8 of these bands before, so the counts start anew with each Przygotuj.
    EXPECT_EQ(wydrukowano(karta, u"bKartChem"_s), 0);
    EXPECT_EQ(karta.qrRejestrKarta.title(),
              u"REJESTR CZYNNIKÓW SZKODLIWYCH DLA ZDROWIA WYSTĘPUJĄCYCH NA STANOWISKU PRACY"_s);
}

TEST_F(RegistryCard, TheDialogPreviewsTheLayoutChosen) {
    // All rights are 0, and the preview is still expected to open.
    kelm::core::TPrawaDostepu::Wartosci w{};
    kelm::core::ustawZalogowanegoUzytkownika(
        {1, u"test"_s, u"test"_s, std::make_shared<kelm::core::TPrawaDostepu>(kelm::core::TPrawaDostepu(w))});
    TSesjaPom& s = sesja({150});
    TfrmKartBezpDruk dialog;
    dialog.PodgladModalny = false;
    dialog.Pokaz(&st(), &s);
    dialog.eStopkaRejestrKarta->setText(u"Stopka z okna"_s);
    for (bool u2005 : {false, true}) {
        (u2005 ? dialog.rbRej2005 : dialog.rbRej2011)->setChecked(true);
        dialog.bPodRejKrt->click();
        kelm::output::TfrmPodglad* podglad = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
        ASSERT_NE(podglad, nullptr);
        EXPECT_EQ(podglad->NazwaPliku, u"RejKarta"_s);
        EXPECT_FALSE(podglad->Pozioma);
        const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
        EXPECT_TRUE(t.contains(u"Stopka z okna"_s));
        // The biological heading belongs to the 2005 layout alone, so its presence shows which
        // layout the radio button chose.
        EXPECT_EQ(t.contains(u"Biologiczne"_s), u2005);
        // Removed before the next round, or the search over top-level windows could find this one
        // again.
        podglad->close();
        delete podglad;
    }
    // This fixture has no TearDown of its own that would log the user out.
    kelm::core::resetZalogowanegoUzytkownika();
}

} // namespace
