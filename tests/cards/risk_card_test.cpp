// The occupational-risk assessment card on a database copy: its page contents (the golden dump),
// the colours of the risk codes, the footnotes, the confirmation line and list, the structure
// path, the page numbers, and its PDF as poppler reads it.

#include "cards/card_data.h"
#include "cards/cards_workstation.h"
#include "cards/risk_card.h"
#include "core/options.h"
#include "output/output_test_util.h"
#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/cut_texts.h"
#include "support/full_length.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;

namespace {

// Shared set-up for the card's tests. SetUp fills dane and u with a small complete card: one
// employee and two graded rows. A test changes what it needs and then calls przygotuj(), which has
// karta lay the card out. teksty() and wydrukowano() read the report inside karta, so they
// describe the most recent layout and have to be called after przygotuj().
class RiskCard : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        // dane keeps just the address of the base fixture's workstation, so the base set-up runs
        // before this line.
        dane.Stanowisko = &st();
        u.IdElementu = kStan;
        u.SkrotNazwa = u"Szlifiernia"_s;
        u.Opis = u"Szlifowanie detali\nna sucho"_s;
        u.DataWydruku = QDate(2024, 7, 1);
        u.NumKarty = u"KR/7"_s;
        u.KartSporz = u"Jan Kowalski"_s;
        u.KartZatw = u"Anna Nowak"_s;
        u.DokZwiaz = u"- Instrukcja stanowiskowa"_s;
        u.Stopka = u"Stopka karty"_s;
        u.Mezczyzni = true;
        // The fields are name, group, employed and selected. Group 1 is printed when Mezczyzni is
        // ticked, 2 with Kobiety, 3 with KobietyWCiazy and 4 with Mlodociani.
        u.Pracownicy = {{u"Kowal Jan"_s, 1, true, true}};
        u.NazwPrac = u"Kowal Jan"_s;
        dane.OchrIndyw = u"Rękawice; Okulary; "_s;
        // The last argument becomes TypSubst. With 0x8 the factor is printed as "Benzen **)",
        // while the noise row below leaves it at 0 and gets no mark.
        wiersz(u"Benzen"_s, u"04/03/2024"_s, u"Średnie"_s, 20, u"Duże"_s, 30, u"Hermetyzacja"_s, 0x8);
        wiersz(u"Hałas\rSzlifierka"_s, u"05/03/2024"_s, u"Małe"_s, 10, u"Małe"_s, 10, QString());
    }
    // Adds one assessment row to dane. The grades come as text and code separately, because the
    // text is what is printed and the code decides its colour.
    void wiersz(const QString& czynnik, const QString& data, const QString& bez, int kodBez, const QString& z,
                int kodZ, const QString& srodki, int typ = 0) {
        rCzynRapStan w;
        w.Czynnik = czynnik;
        w.DataPom = data;
        w.OcenaBez = bez;
        w.KodOcenyBez = kodBez;
        w.OcenaZ = z;
        w.KodOcenyZ = kodZ;
        w.Srodki = srodki;
        w.TypSubst = typ;
        dane.WierszeOceny.append(w);
        // The count is taken from the list again after each append, so a test that clears
        // WierszeOceny gets the two back in step by adding a row through this method.
        dane.LiczbaWierszy = int(dane.WierszeOceny.size());
    }
    const std::vector<kelm::report::Page>& przygotuj() { return karta.Przygotuj(dane, u); }
    // Joins the texts of the pages into one list. contains() on it compares whole entries and says
    // that a text is somewhere on the card, not on which page; tests that care about the page call
    // pageTexts() themselves.
    QStringList teksty() {
        QStringList t;
        for (const auto& s : karta.qrKartRyz.pages())
            t << kelm::report::pageTexts(s);
        return t;
    }
    // A band with no entry in the counts gives 0, so a check for 0 depends on the band's name
    // being spelt exactly as in the report.
    int wydrukowano(const QString& pasmo) { return karta.qrKartRyz.printCounts().value(pasmo); }

    TDaneKarty dane;
    UstawieniaKartyRyzyka u;
    TfrmQrpKartRyz karta;
};

TEST_F(RiskCard, TheCardMatchesItsReferencePage) {
    kelm::core::Opcje().NumStr = true;
    // This flag brings out the "***)" footnote on measurement uncertainty, expected below. The
    // colour test leaves it unset and expects the footnote to be absent.
    dane.JestCNP = true;
    const auto& strony = przygotuj();
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_GT(strony[0].size.width(), strony[0].size.height()) << "landscape";
    const QStringList t = teksty();
    EXPECT_TRUE(t.contains(u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY "_s));
    EXPECT_TRUE(t.contains(u"Strona 1 / 1"_s));
    EXPECT_TRUE(t.contains(u"Benzen **)"_s)) << "absorbed through the skin";
    // The row holds a lone \r and the description a lone \n; both come out of the report as \r\n,
    // so expected texts have to be written that way.
    EXPECT_TRUE(t.contains(u"Hałas\r\nSzlifierka"_s));
    EXPECT_TRUE(t.contains(u"Szlifowanie detali\r\nna sucho"_s));
    EXPECT_TRUE(t.contains(u"1"_s)) << "one employee employed on the workstation";
    EXPECT_EQ(wydrukowano(u"bKodFoot"_s), 1) << "one employee: the single confirmation line";
    EXPECT_EQ(wydrukowano(u"qrSbPracow"_s), 0);
    EXPECT_TRUE(t.contains(
        u"***) Ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej całkowitej niepewności pomiaru"_s));
    // The dump covers the whole layout, so an intended change to the card also needs a new golden
    // file. The separate checks above say more plainly which part has changed.
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(strony), kelm::test::sourceDir() + u"/tests/cards/golden/risk_card.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "risk card");
}

// The column heads and the footnotes are printed whole: their bands grow to their texts, and the
// heads stay inside their frames.
TEST_F(RiskCard, TheColumnHeadsAndFootnotesAreNotCut) {
    dane.JestCNP = true;
    kelm::core::Opcje().RyzykoCNP = true;
    const auto& strony = przygotuj();
    ASSERT_FALSE(strony.empty());
    // Counts the texts examined; inside this test the name hides the fixture's teksty().
    int teksty = 0;
    // The lowest edge of the frames and of the texts in the head band, found as running maxima.
    // Vertical positions grow downwards, so the larger value is the lower edge.
    double dolRamek = 0, dolTekstow = 0;
    for (const auto& item : strony[0].items) {
        if (const auto* t = std::get_if<kelm::report::TextItem>(&item)) {
            if (t->band != u"bKodHead"_s && t->band != u"bKodFoot2"_s) continue;
            ++teksty;
            EXPECT_FALSE(t->clip) << t->control.toStdString() << ": " << t->text.toStdString();
            // Footnotes are checked for clipping but left out of the maximum, since the comparison
            // below concerns the head band's frames.
            if (t->band == u"bKodHead"_s) dolTekstow = std::max(dolTekstow, t->rect.bottom());
        } else if (const auto* r = std::get_if<kelm::report::ShapeItem>(&item); r && r->band == u"bKodHead"_s) {
            dolRamek = std::max(dolRamek, r->rect.bottom());
        }
    }
    // Keeps the test from passing on nothing: if the bands were renamed, the loop would check no
    // text and both edges would stay at 0, which satisfies the next comparison.
    EXPECT_GE(teksty, 10);
    EXPECT_LE(dolTekstow, dolRamek);
    // The option lives outside the fixture, so it is put back by hand for the tests that follow.
    kelm::core::Opcje().RyzykoCNP = false;
}

// Real-length texts: every name and text at its field's full length (the factor's name and source,
// the measures with the change's reason, the dialog's texts, the employees' names), the longest
// grades, rows enough for several pages: every text whole, none over another or a rule.
TEST_F(RiskCard, RealLengthTextsArePrintedWhole) {
    using kelm::test::fullLength;
    kelm::core::Opcje().NumStr = true;
    kelm::core::Opcje().RyzykoCNP = true;
    dane.JestCNP = true;
    u.SkrotNazwa = fullLength(u"Szlifiernia"_s, 100);
    u.Opis = fullLength(u"Szlifowanie detali"_s, 400) + u"\n"_s + fullLength(u"na sucho"_s, 200);
    u.NumKarty = fullLength(u"KR/7"_s, 16, u'-', true);
    u.KartSporz = fullLength(u"Jan Kowalski"_s, 120);
    u.KartZatw = fullLength(u"Anna Nowak"_s, 120);
    u.DokZwiaz = fullLength(u"- Instrukcja stanowiskowa"_s, 250);
    u.Stopka = fullLength(u"Stopka karty"_s, 120);
    // Together with Mezczyzni from SetUp this ticks the four groups, so none of the twelve
    // employees below is dropped because of the group.
    u.Kobiety = u.KobietyWCiazy = u.Mlodociani = true;
    u.Pracownicy.clear();
    // The groups run 1, 2, 3, 4 and start again, and entries 0, 3, 6 and 9 are not employed, so
    // the list also has to fit the "*)" mark after full-length names.
    for (int i = 0; i < 12; ++i)
        u.Pracownicy.append({fullLength(u"Kowalska-Nowak %1"_s.arg(i), 60) + u" "_s + fullLength(u"Anna"_s, 40),
                             1 + i % 4, i % 3 != 0, true});
    u.NazwPrac = fullLength(u"Kowal Jan"_s, 100);
    dane.OchrIndyw.clear();
    for (int i = 0; i < 6; ++i) dane.OchrIndyw += fullLength(u"Rękawice %1"_s.arg(i), 100) + u"; "_s;
    // The workstation under three levels of full-length names, the firm's block full.
    for (const auto& [id, rodzic, poziom, nazwa] : {std::tuple{900100, 0, 0, u"Firma"_s}, {900101, 900100, 1, u"Wydział"_s},
                                                     {900102, 900101, 2, u"Oddział"_s}})
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Nazwa, Kod, Miejscow, Adres, KodPocz, "
             u"Telefon, Fax, Nip, NrRegon, DataUtw) VALUES (:Id, :R, :P, 0, :S, :N, :K, :M, :A, '11-111', "
             u"'+48123456789', '+48123456789', '1234567890123456789', '1234567890123456', '2000-01-01')"_s,
             {{u"Id"_s, id}, {u"R"_s, rodzic}, {u"P"_s, poziom}, {u"S"_s, fullLength(nazwa, 100)},
              {u"N"_s, fullLength(nazwa, 250)}, {u"K"_s, fullLength(nazwa.left(1), 50, u'-', true)},
              {u"M"_s, fullLength(u"Miasto"_s, 80)}, {u"A"_s, fullLength(u"ul. Długa 1"_s, 80)}});
    // Hangs the workstation under the deepest of the three new units, at the level after 0, 1 and
    // 2, so the structure path has the long names to print.
    exec(u"UPDATE OStrukt SET IDRodzStrukt = 900102, NrPoz = 3, SkrotNazwa = :S WHERE Id = :Id"_s,
         {{u"Id"_s, kStan}, {u"S"_s, u.SkrotNazwa}});
    u.IdPrzeds = 900100;
    kelm::core::Opcje().WydrZnakFirm = true;
    // The short rows from SetUp go first; wiersz() then sets LiczbaWierszy from the new list,
    // ending at 24.
    dane.WierszeOceny.clear();
    for (int i = 0; i < 24; ++i)
        wiersz(fullLength(u"Czynnik %1"_s.arg(i), 255) + u"\r"_s + fullLength(u"Szlifierka"_s, 160), u"04/03/2024"_s,
               u"Praca wzbroniona"_s, 40, u"Nieokreślone"_s, 0,
               fullLength(u"Hermetyzacja"_s, 250) + u"\r"_s + fullLength(u"Nowe maszyny"_s, 250), i % 2 ? 0x8 : 0);
    const auto& strony = przygotuj();
    ASSERT_GT(strony.size(), 2u);
    expectCaleTeksty(strony, "real-length");
    kelm::core::Opcje().RyzykoCNP = false;
}

TEST_F(RiskCard, RiskTextsAreColouredByTheirCodes) {
    const auto& strony = przygotuj();
    // Gives the colour of the n-th text of one control, counted from 0 over the pages. The index
    // moves on only at a text of that control, because && stops before i++ otherwise: for n = 1
    // the first match raises i to 1 and the second is returned. With too few matches the result is
    // an invalid QColor, which equals none of the expected colours.
    auto kolor = [&](const QString& kontrolka, int n) {
        int i = 0;
        for (const auto& t : kelm::report::texts(strony))
            if (t.control == kontrolka && i++ == n) return t.color;
        return QColor();
    };
    EXPECT_EQ(kolor(u"qrlOcenaZ"_s, 0), QColor(255, 0, 0)) << "code 30";
    EXPECT_EQ(kolor(u"qrlOcenaBez"_s, 0), QColor(128, 128, 0)) << "code 20";
    EXPECT_EQ(kolor(u"qrlOcenaZ"_s, 1), QColor(0, 128, 0)) << "code 10";
    EXPECT_EQ(KolorOceny(40), QColor(255, 0, 0));
    EXPECT_EQ(KolorOceny(0), QColor(Qt::black));
    // The colour belongs to exact codes and not to ranges: 25 lies between 20 and 30, yet it is
    // black like the ungraded 0.
    EXPECT_EQ(KolorOceny(25), QColor(Qt::black));
    const QStringList t = teksty();
    EXPECT_FALSE(t.contains(u"***) Ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej całkowitej "
                            u"niepewności pomiaru"_s))
        << "no measurement with too large an uncertainty";
}

TEST_F(RiskCard, SeveralEmployeesGetTheConfirmationList) {
    u.Kobiety = true;
    // One employee for each case: printed plainly, printed with the mark of a person not employed
    // here, left out because group 3 is not ticked, and left out because not selected.
    u.Pracownicy = {{u"Kowal Jan"_s, 1, true, true},
                    {u"Nowak Anna"_s, 2, false, true},
                    {u"Zięba Ewa"_s, 3, true, true},
                    {u"Lis Ola"_s, 2, true, false}};
    przygotuj();
    const QStringList t = teksty();
    EXPECT_EQ(wydrukowano(u"bKodFoot"_s), 0);
    // One printed band carries both remaining names, so this counts lines of the list, not people.
    EXPECT_EQ(wydrukowano(u"qrSbPracow"_s), 1) << "the pregnant woman's group is not ticked";
    EXPECT_TRUE(t.contains(u"Kowal Jan"_s));
    EXPECT_TRUE(t.contains(u"Nowak Anna *)"_s));
    EXPECT_TRUE(t.contains(u"*) Osoba niezatrudniona na stanowisku"_s));
    EXPECT_FALSE(t.contains(u"Zięba Ewa"_s));
    EXPECT_FALSE(t.contains(u"Lis Ola"_s)) << "not selected";
    // Kowal, Zięba and Lis make up the 3. Zięba counts although her group is not ticked, and Nowak
    // does not although she is on the list.
    EXPECT_TRUE(t.contains(u"3"_s)) << "employed entries, selected or not";
}

TEST_F(RiskCard, ExtraLinesReplaceTheEmployeeCount) {
    // The number arrives as text, as typed. Even with the one employee from SetUp, asking for
    // extra lines switches the card from the single confirmation line to the list.
    u.ListaPracow = u"3"_s;
    przygotuj();
    EXPECT_EQ(wydrukowano(u"bKodFoot"_s), 0);
    EXPECT_EQ(wydrukowano(u"qrSbPracow"_s), 1);
    EXPECT_EQ(wydrukowano(u"qrSbPracowDodatk"_s), 3);
    EXPECT_EQ(wydrukowano(u"qrPodsum"_s), 0);
    EXPECT_FALSE(teksty().contains(u"Liczba osób zatrudnionych:"_s));
    // Text that is not a number means no extra lines, and blanks around a number are ignored.
    EXPECT_EQ(LiczbaDodatkowychWierszy(u"trzy"_s), 0);
    EXPECT_EQ(LiczbaDodatkowychWierszy(u" 2 "_s), 2);
}

TEST_F(RiskCard, TheStructurePathLeavesOutTheTopLevelsAndTheWorkstation) {
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) VALUES "
         u"(900100, 0, 0, 0, 'Firma', 'F', '2000-01-01')"_s);
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) VALUES "
         u"(900101, 900100, 1, 0, 'Wydział', 'W', '2000-01-01')"_s);
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) VALUES "
         u"(900102, 900101, 2, 0, 'Oddział', 'O', '2000-01-01')"_s);
    exec(u"UPDATE OStrukt SET IDRodzStrukt = 900102, NrPoz = 3 WHERE Id = :Id"_s, {{u"Id"_s, kStan}});
    // Leaves out one level from the top, here "Firma". The levels that remain are separated by \r
    // and indented by five more blanks each: 5 before "Wydział", 10 before "Oddział".
    kelm::core::Opcje().KPOpuszczonaStrukt = 1;
    EXPECT_EQ(karta.DajStrukture(kStan), u"     Wydział\r          Oddział"_s);
}

TEST_F(RiskCard, ManyRowsGoOnOverPagesWithTheirNumbers) {
    kelm::core::Opcje().NumStr = true;
    // With the two rows from SetUp the card has 42, each two lines high because of the measures.
    // The page count of 3 rests on this number.
    for (int i = 0; i < 40; ++i)
        wiersz(u"Czynnik %1"_s.arg(i), u"01/03/2024"_s, u"Małe"_s, 10, u"Małe"_s, 10, u"Środek\rdrugi"_s);
    const auto& strony = przygotuj();
    ASSERT_EQ(strony.size(), 3u);
    EXPECT_EQ(karta.LiczbaStron, 3);
    EXPECT_TRUE(kelm::report::pageTexts(strony[1]).contains(u"Strona 2 / 3"_s));
    EXPECT_TRUE(
        kelm::report::pageTexts(strony[1]).contains(u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY "_s))
        << "the header repeats on every page";
    // The row added last is on the last page, so none is lost at the page breaks.
    EXPECT_TRUE(kelm::report::pageTexts(strony[2]).contains(u"Czynnik 39"_s));
}

TEST_F(RiskCard, ThePreviewExportsALandscapeA4Pdf) {
    // Has to exist before the export, because it answers the save dialog in place of a user.
    kelm::test::PrompterGuard prompts;
    for (int i = 0; i < 40; ++i)
        wiersz(u"Czynnik %1"_s.arg(i), u"01/03/2024"_s, u"Małe"_s, 10, u"Małe"_s, 10, u"Środek\rdrugi"_s);
    przygotuj();
    // The parameters point at the report inside karta, so the preview is closed and deleted while
    // the fixture is still alive.
    kelm::output::ParametryPodgladu p{u"KartRyz"_s, 0, true, &karta.qrKartRyz};
    kelm::output::TfrmPodglad* podglad = kelm::output::PokazPodglad(karta.qrKartRyz, p, false);
    ASSERT_NE(podglad, nullptr);
    QTemporaryDir dir;
    const QString plik = dir.path() + u"/karta.pdf"_s;
    // Replaces the opening of the finished file, so the test starts no PDF viewer.
    podglad->OtworzPlik = [](const QString&) { return true; };
    prompts->expectSaveFile(plik);
    ASSERT_TRUE(podglad->bbPDFClick());
    const auto run = kelm::test::runTool(u"pdfinfo"_s, {plik});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    // The word boundary keeps 3 from also matching a count such as 30.
    EXPECT_TRUE(run.out.contains(QRegularExpression(u"Pages:\\s+3\\b"_s))) << run.out.toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+)"_s).match(run.out);
    ASSERT_TRUE(m.hasMatch()) << run.out.toStdString();
    // pdfinfo gives points, 72 to the inch: 297 mm / 25.4 * 72 is about 841.9 and 210 mm about
    // 595.3. The tolerance of 2 absorbs rounding.
    EXPECT_NEAR(m.captured(1).toDouble(), 842, 2) << "A4 landscape";
    EXPECT_NEAR(m.captured(2).toDouble(), 595, 2);
    podglad->close();
    delete podglad;
}

} // namespace
