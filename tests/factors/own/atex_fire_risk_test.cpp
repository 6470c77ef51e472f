// The own factors of the ATEX and fire-risk methods on a database copy: a new measurement takes the
// factor's definition or defaults, is stored once and read back with its multiples and texts; a
// changed ATEX definition taken over after the question; the fire-risk defaults taken again only
// for -1 values; removing, copying, the kind check; the own-factor list's ATEX and fire-risk lists;
// and the customer methods' data tab in the session window: points chosen by keys and rated by the
// session's date, a measured value typed, the panel exchanged when the definition's kind of data
// changed, the fire-risk lists.

#include "core/options.h"
#include "factors/own/customer/kinds.h"
#include "factors/own/customer_tab.h"
#include "factors/own/fire_risk/kinds.h"
#include "framework/own_factor_list.h"
#include "framework/workstation_factor.h"
#include "own_factor_fixture.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;
using kelm::framework::TfrmPomiar;
using kelm::framework::TSesjaPom;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace kelm::test {

// Own factors: 5930 ATEX by points; 5931 ATEX by a value with separate women's thresholds (men
// 2..10, women 1..5, one decimal); 5932 ATEX by a value whose thresholds are all 0; 5940 fire risk
// with defaults weight 3, probability 5; 5941 fire risk without defaults.
class AtexFrWorkstation : public OwnFactorWorkstation {
protected:
    // The factors are entered first, then the definitions and defaults that refer to their
    // numbers.
    void SetUp() override {
        OwnFactorWorkstation::SetUp();
        czynniki({{5930, u"Strefa Ex", u"TCzynnikATEX", 140},
                  {5931, u"Gaz 'palny'", u"TCzynnikATEX", 140},
                  {5932, u"Pył bez progów", u"TCzynnikATEX", 140},
                  {5940, u"Pożar magazynu", u"TCzynnikFR", 140},
                  {5941, u"Pożar biura", u"TCzynnikFR", 140}});
        // The third argument is the kind of data, 0 for points and 1 for a value. The two lists
        // are the men's and the women's thresholds, lowest first; a points factor has none.
        skala(5930, tmATEX, 0, QString(), 1, 0, {}, {});
        skala(5931, tmATEX, 1, u"Stężenie 'gazu'"_s, 1, 1, {2, 4, 6, 8, 10}, {1, 2, 3, 4, 5});
        skala(5932, tmATEX, 1, u"Stężenie"_s, 1, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        // 5941 gets no row here, which is why a new measurement of it starts with 0 for both
        // weight and probability.
        exec(u"INSERT INTO D5KROKWLCZYN (IDCZYNN, CIEZKOSC, PRAWDOP) VALUES (5940, 3, 5)"_s);
    }
    // Returns the session's own measurement by reference, so values a test sets on it are the ones
    // s.Zapisz stores.
    static TPomCzynnikKlienta& atex(TSesjaPom& s, int Id) { return pomiar<TPomCzynnikKlienta>(s, Id); }
    // Highest threshold in the measurement's own copy, not in the definition table: 10 for men and
    // 5 for women in 5931.
    static float maxM(const TPomCzynnikKlienta& p) { return MaxProgu(p.Opis, p.WartDopM); }
    static float maxK(const TPomCzynnikKlienta& p) { return MaxProgu(p.Opis, p.WartDopK); }
    static TPomCzynnikFR& fr(TSesjaPom& s, int Id) { return pomiar<TPomCzynnikFR>(s, Id); }
};

} // namespace kelm::test

namespace {

using kelm::test::AtexFrWorkstation;

// The inner select sorts by position before LIST joins the names, so a column added, moved or
// renamed changes the string. TRIM is needed because the system table pads its names with spaces.
TEST_F(AtexFrWorkstation, AtexTableKeepsItsColumnOrder) {
    EXPECT_EQ(
        scalar(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
               u"WHERE RDB$RELATION_NAME = 'PCZYNNWL_ATEX' ORDER BY RDB$FIELD_POSITION)"_s)
            .toString(),
        u"ID,IDSESJAPOM,IDCZYNN,TYPDANYCH,NAZWAPARAM,PRECYZJA,TYPWARTDOP,WARTOC,WARTDOPM_1,WARTDOPK_1,"
        u"WARTDOPM_2,WARTDOPK_2,WARTDOPM_3,WARTDOPK_3,WARTDOPM_4,WARTDOPK_4,WARTDOPM_5,WARTDOPK_5"_s);
}

// Follows three measurements from creation through calculation and two saves to reading back. The
// multiple is the value divided by the highest threshold, so one value can give men and women
// different results.
TEST_F(AtexFrWorkstation, AtexMeasurementsTakeTheDefinitionAreStoredOnceAndReadBack) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikKlienta& pkt = atex(s, 5930);
    EXPECT_EQ(pkt.TypDanych, 0);
    // -1 tells "nothing chosen" apart from a real choice; a measurement by value starts at 0
    // instead.
    EXPECT_EQ(pkt.WartOc, -1.f) << "no points chosen";
    TPomCzynnikKlienta& wart = atex(s, 5931);
    EXPECT_EQ(wart.TypDanych, 1);
    EXPECT_EQ(wart.WartOc, 0.f);
    EXPECT_EQ(wart.NazwaParam, u"Stężenie 'gazu'"_s);
    EXPECT_EQ(maxM(wart), 10.f);
    EXPECT_EQ(maxK(wart), 5.f);

    // 6 points give 1.2, that is 6 / 5, for men and juveniles alike, as points have no separate
    // thresholds.
    pkt.WartOc = 6;
    pkt.ObliczKrotn();
    EXPECT_FLOAT_EQ(pkt.MAKS_M, 1.2f);
    EXPECT_FLOAT_EQ(pkt.WYB_ML, 1.2f);
    // 6 against the men's 10 gives 0.6, against the women's 5 gives 1.2.
    wart.WartOc = 6;
    wart.ObliczKrotn();
    EXPECT_FLOAT_EQ(wart.MAKS_M, 0.6f);
    for (float k : {wart.MAKS_K, wart.MAKS_KC, wart.MAKS_ML, wart.WYB_K, wart.WYB_KC, wart.WYB_ML})
        EXPECT_FLOAT_EQ(k, 1.2f) << "pregnant women and juveniles as women";
    // The flags leave women out but keep the last two groups, whose multiple is 1.2. The result is
    // still the men's 0.6.
    EXPECT_FLOAT_EQ(wart.DajMaxKrotnGrup(1, 0, 1, 1), 0.6f) << "only the men's and women's flags count";
    // With all thresholds at 0 there is nothing to divide by, so the multiple is -1, while the
    // printed result still shows the value and the limit 0.0.
    TPomCzynnikKlienta& zero = atex(s, 5932);
    zero.WartOc = 3;
    zero.ObliczKrotn();
    EXPECT_EQ(zero.MAKS_M, -1.f);
    EXPECT_EQ(zero.MAKS_ML, -1.f);
    EXPECT_EQ(zero.DajWynikPomRap(), u" ZM.     3.0\r\n Dop.    0.0\r\n"_s);

    // The first save inserts and the second must find the same rows again: three measurements,
    // three rows.
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(wiersze(u"PCzynnWl_ATEX"_s, s.ID), 3) << "written again, not twice";
    // The ATEX row carries the same ID as the measurement's row in PCzynSes.
    EXPECT_EQ(scalar(u"SELECT Id FROM PCzynnWl_ATEX WHERE IDCzynn = 5931"_s),
              scalar(u"SELECT ID FROM PCzynSes WHERE IDCzynn = 5931"_s));

    TSesjaPom& w = wczytana();
    EXPECT_EQ(atex(w, 5930).WartOc, 6.f);
    EXPECT_EQ(atex(w, 5930).DajWynikPomRap(), u"Wyb.  6\r\nMaks. 6"_s);
    EXPECT_EQ(atex(w, 5930).DajWynikNDS(), u"6"_s);
    // Index 4 is the fifth threshold, column WARTDOPK_5. The quotes in the parameter name show
    // that the text survives being written and read.
    const TPomCzynnikKlienta& r = atex(w, 5931);
    EXPECT_EQ(r.NazwaParam, u"Stężenie 'gazu'"_s);
    EXPECT_EQ(r.WartDopK[4], 5.f);
    // The table has no column for multiples, so 0.6 and 1.2 are worked out again from the stored
    // value and thresholds.
    EXPECT_EQ(r.DajWynikKrotn(), u"Mężczyźni: 0.6\r\nKobiety:   1.2\r\n"_s);
    QString grupa;
    rodzaj(28).DajGrupeCzynn(*r.SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
}

TEST_F(AtexFrWorkstation, AChangedAtexDefinitionIsTakenOverAfterTheQuestion) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikKlienta& p = atex(s, 5931);
    p.WartOc = 7;
    rodzaj(28).UaktWartDopPom(p); // nothing changed: no question
    // Changes only the definition. The measurement keeps its own copy of the thresholds, and one
    // differing threshold is enough to raise the question.
    exec(u"UPDATE OCzynnWl_IqPiTi SET WartDopK_5 = 6 WHERE IdCzynn = 5931"_s);
    prompts->expect(PromptKind::YesNo, Answer::No, u" Wykryto różnice?"_s,
                    u" UWAGA: Przynajmniej jeden z parametrów definicji czynnika uległ zmianie.\r\n Czy "
                    u"zaktualizować dane?"_s);
    // True comes back after No as well, so the result does not tell whether the measurement was
    // changed.
    EXPECT_TRUE(rodzaj(28).UaktWartDopPom(p));
    EXPECT_EQ(maxK(p), 5.f) << "No keeps the measurement's copy";
    // No left the difference in place, so the next call asks again.
    prompts->expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(rodzaj(28).UaktWartDopPom(p));
    EXPECT_EQ(maxK(p), 6.f);
    EXPECT_EQ(p.WartOc, 7.f) << "the value stays";
}

TEST_F(AtexFrWorkstation, FireRiskTakesTheDefaultsIsStoredCopiedAndRemoved) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikFR& f = fr(s, 5940);
    EXPECT_EQ(f.WAGA, 3);
    EXPECT_EQ(f.PRAWD, 5);
    // Probability 5 prints as "bardzo częste" and weight 3 as "wysoka".
    EXPECT_EQ(f.DajWynikPom(), u"a) bardzo częste\r\nb) wysoka"_s) << "the probability first";
    EXPECT_EQ(f.DajNazweParamIJedn(), u"a) Prawdopodobieństwo  []\r\nb) Waga []\r\n"_s);
    EXPECT_EQ(f.DajWynikKrotn(), u" - "_s);
    EXPECT_EQ(f.DajMaxKrotnGrup(1, 1, 1, 1), -1.f) << "no multiple";
    TPomCzynnikFR& bez = fr(s, 5941);
    EXPECT_EQ(bez.WAGA, 0) << "no defaults";
    EXPECT_EQ(bez.PRAWD, 0);
    EXPECT_EQ(bez.DajWynikPomRap(), u"a) \r\nb) "_s) << "a stored 0 prints an empty item text";

    // The defaults are taken again only for a measurement whose two values are -1.
    bez.WAGA = -1;
    rodzaj(29).UaktWartDopPom(bez);
    EXPECT_EQ(bez.WAGA, -1);
    f.WAGA = f.PRAWD = -1;
    rodzaj(29).UaktWartDopPom(f);
    EXPECT_EQ(f.WAGA, 3);
    // These values differ from the defaults 3 and 5, so the checks after saving can tell stored
    // values from defaults taken again.
    f.WAGA = 4;
    f.PRAWD = 2;
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(wiersze(u"PCZYNNWL_FR"_s, s.ID), 2);
    EXPECT_EQ(fr(wczytana(), 5940).DajWynikPom(), u"a) ekstremalne rzadkie\r\nb) bardzo wysoka"_s);

    // A copy of the session keeps both values; another session's data is read.
    TSesjaPom& zrodlo = *st().DajSesje().object(0);
    // Copying, reading and removing share this transaction, and the rows are counted only after
    // its commit.
    kelm::db::Transaction tr(db());
    const auto kopia = TSesjaPom::CreateZKopii(zrodlo, &st(), kStan, {}, {}, tr);
    EXPECT_EQ(fr(*kopia, 5940).WAGA, 4);
    EXPECT_EQ(fr(*kopia, 5940).PRAWD, 2);
    EXPECT_EQ(atex(*kopia, 5931).NazwaParam, u"Stężenie 'gazu'"_s);
    TSesjaPom& druga = nowaSesja(QDate(2024, 4, 1));
    // The rows are chosen by the session ID passed in, not by the session that owns the
    // measurement: the data of zrodlo is read into the object of druga.
    rodzaj(29).DBReadDanePom(zrodlo.ID, fr(druga, 5940), tr);
    EXPECT_EQ(fr(druga, 5940).PRAWD, 2);
    // Removing one factor's row, then the session's.
    rodzaj(29).DBRemovePomDlaSesji(&zrodlo, 5940, tr);
    // A factor number removes that factor's row, 0 removes all rows of the kind for the session.
    // Fire risk therefore keeps one row, for 5941, and ATEX keeps none.
    rodzaj(28).DBRemovePomDlaSesji(&zrodlo, 0, tr);
    tr.commit();
    EXPECT_EQ(wiersze(u"PCZYNNWL_FR"_s, zrodlo.ID), 1);
    EXPECT_EQ(wiersze(u"PCzynnWl_ATEX"_s, zrodlo.ID), 0);
}

TEST_F(AtexFrWorkstation, AFactorOutsideTheOwnRangeIsAnInternalError) {
    auto& ka = rodzaj(28);
    auto& kf = rodzaj(29);
    // Both measurements are built by hand, without a session, and each names the matching kind.
    // Only the factor numbers, 100 and 7901, are foreign.
    TPomCzynnikKlienta obcyA(*PomiarKlienta(tmATEX), nullptr,
                             std::make_unique<kelm::framework::TGenSpecCzynnik>(
                                 100, u"100"_s, u"Hałas"_s, nullptr, &ka, 150, QString(), 0));
    TPomCzynnikFR obcyF(nullptr, std::make_unique<kelm::framework::TGenSpecCzynnik>(
                                     7901, u"7901"_s, u"Obcy"_s, nullptr, &kf, 150, QString(), 0));
    // Runs the call and returns the text of the exception it throws. The text is read as UTF-8,
    // which the ł in the factor's name needs.
    const auto blad = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        // Empty means that nothing was thrown, which is what the last check of this test must not
        // see.
        return QString();
    };
    EXPECT_EQ(blad([&] { ka.OdswiezForm(obcyA); }),
              u" Blad wewnetrzny! Klasa TCzynnikATEX nie potrafi obsluzyc czynnika Hałas"_s);
    EXPECT_EQ(blad([&] { kf.OdswiezForm(obcyF); }),
              u" Blad wewnetrzny! Klasa TCzynnikFR nie potrafi obsluzyc czynnika Obcy"_s);
    EXPECT_FALSE(blad([&] { ka.KopiujPom(obcyF, obcyA); }).isEmpty()) << "a measurement of another kind";
}

class AtexFrInSessionWindow : public kelm::test::OwnInSessionWindow<AtexFrWorkstation> {
protected:
    // The form whose panels the session window borrows. Tests reach the controls here whichever
    // window shows them, and check window() to see where a panel is now.
    static TfrmTab_IqPiTi& tab() { return TfrmTab_IqPiTi::Forma(); }
};

TEST_F(AtexFrInSessionWindow, TheOwnFactorListTicksAndUnticksTheFactorsOfBothKinds) {
    kelm::core::Opcje().MetodyKlienta = true; // the customer's methods are offered
    // Takes one factor of each kind off the workstation, so that both lists open with ticked and
    // unticked entries.
    exec(u"DELETE FROM OCzStan WHERE IDCzynn IN (5932, 5941)"_s);
    QStringList listy[2];
    const QString nazwy[2] = {u"chlbCzynnATEX"_s, u"chlbCzynnFR"_s};
    // Must be registered before WykonajForm, which does not return until the dialog is closed. The
    // entries are recorded before a key is pressed, with " +" marking a ticked one.
    kelm::test::whenModalShown([&](QWidget* okno) {
        auto& f = *static_cast<kelm::framework::TfrmListaWlasne*>(okno);
        for (int i = 0; i < 2; ++i) {
            QListWidget* l = f.Lista(nazwy[i]);
            for (int r = 0; r < l->count(); ++r)
                listy[i] << l->item(r)->text() + (l->item(r)->checkState() == Qt::Checked ? u" +"_s : u""_s);
        }
        // On their page, Space on an entry ticks or unticks it.
        for (int i = 0; i < 2; ++i) {
            // A list on a hidden page cannot take the keyboard focus, so its page is brought to
            // the front and the events are processed first.
            QListWidget* l = f.Lista(nazwy[i]);
            for (int p = 0; p < f.Strony->count(); ++p)
                if (f.Strony->widget(p)->isAncestorOf(l)) f.Strony->setCurrentIndex(p);
            kelm::test::pumpEvents();
            l->setFocus();
            // The lists are in name order, so row 0 is 5931, which was ticked, and 5941, which was
            // not.
            l->setCurrentRow(0);
            QTest::keyClick(l, Qt::Key_Space);
        }
        f.findChild<QPushButton*>(u"bOk"_s)->click();
    });
    ASSERT_TRUE(kelm::framework::frmListaWlasne().WykonajForm(&st()));
    EXPECT_EQ(listy[0].join(u'|'), u"Gaz 'palny' +|Pył bez progów|Strefa Ex +"_s);
    EXPECT_EQ(listy[1].join(u'|'), u"Pożar biura|Pożar magazynu +"_s);
    kelm::db::Transaction tr(db());
    st().ZapiszCzynniki(tr);
    tr.commit();
    // Of the five factors, 5931 has gone, 5941 has come back and 5932 was never ticked.
    EXPECT_EQ(
        scalar(u"SELECT LIST(IDCzynn, ',') FROM (SELECT IDCzynn FROM OCzStan WHERE IDStan = :S ORDER BY "
               u"IDCzynn)"_s,
               {{u"S"_s, kStan}})
            .toString(),
        u"5930,5940,5941"_s)
        << "the first ATEX entry unticked, the first fire-risk entry ticked";
}

TEST_F(AtexFrInSessionWindow, AtexPointsRatedByTheSessionsDateSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    // The same choice of 2 points rates 10 on the last day of 2016 and 20 on the next day. The
    // earlier date goes first because the later session takes over its values, and only the first
    // one can show an empty choice.
    for (const auto& [data, ocenaDwoch] :
         {std::pair{QDate(2016, 12, 31), 10}, std::pair{QDate(2017, 1, 1), 20}}) {
        // The newer session is the window's first.
        nowaSesja(data);
        TfrmPomiar& w = otworzAktywne(5930);
        ASSERT_EQ(tab().gbPunkty->window(), &w) << "the points panel on the window's page";
        EXPECT_EQ(tab().gbPunkty->title(), u"Strefa Ex"_s);
        EXPECT_EQ(w.pcDanePom->tabText(1), u"Strefa Ex"_s);
        EXPECT_EQ(tab().cmbPkt->count(), 6);
        if (data.year() == 2016) {
            // (The later session starts from this one's values.)
            EXPECT_EQ(tab().cmbPkt->currentIndex(), -1) << "a new points measurement holds no item";
            EXPECT_EQ(ocena(w), 10);
        }
        // Home selects the first item, "1", and Down moves to "2", whatever was selected before.
        wybierz(tab().cmbPkt, Qt::Key_Home);
        wybierz(tab().cmbPkt, Qt::Key_Down);
        EXPECT_EQ(tab().cmbPkt->currentText(), u"2"_s);
        EXPECT_EQ(ocena(w), ocenaDwoch) << data.toString(Qt::ISODate).toStdString();
        zatwierdz(w);
        // Both sessions may hold a row for 5930, so the session's date picks the right one.
        EXPECT_EQ(scalar(u"SELECT WartOc FROM PCzynnWl_ATEX p JOIN OSesPom s ON s.ID = p.IDSesjaPom "
                         u"WHERE p.IDCzynn = 5930 AND s.Data = :D"_s,
                         {{u"D"_s, data}})
                      .toDouble(),
                  2.0);
    }
}

TEST_F(AtexFrInSessionWindow, AtexValueTypedRatedAndAKindChangedToPointsExchangesThePanel) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5931);
    ASSERT_EQ(tab().gbWart->window(), &w);
    EXPECT_EQ(tab().lNazwaParam->text(), u"Stężenie 'gazu'"_s);
    EXPECT_EQ(tab().edWartDopM->text(), u"10.0"_s);
    EXPECT_EQ(tab().edWartDopK->text(), u"5.0"_s);
    EXPECT_EQ(tab().lbMK->text(), u"Mężczyźni"_s);
    // For men 4.5 / 10 = 0.45, and 4.5 lies between the thresholds 4 and 6, which gives 3 points.
    // For women it lies between 4 and 5, which gives 5 points.
    wpisz(tab().edWart, u"4.5"_s);
    EXPECT_EQ(tab().edKrM->text(), u"0.45"_s);
    EXPECT_EQ(tab().edPktM->text(), u"3"_s);
    EXPECT_EQ(tab().edPktK->text(), u"5"_s);
    // 3 points rate 20 and 5 points rate 30, so the two ratings of one value differ.
    EXPECT_EQ(ocena(w), 20);
    EXPECT_EQ(ocena(w, true), 30);
    zatwierdz(w);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WartOc FROM PCzynnWl_ATEX WHERE IDCzynn = 5931"_s).toDouble(), 4.5);

    // The definition turns to points: after Yes the points panel takes the value panel's place.
    exec(u"UPDATE OCzynnWl_IqPiTi SET TypDanych = 0 WHERE IdCzynn = 5931"_s);
    // Opening alone does not compare definitions: the measurement still holds its copy by value,
    // so the value panel is shown.
    TfrmPomiar& w2 = otworz(5931);
    ASSERT_EQ(tab().gbWart->window(), &w2);
    // From here only the expected question may appear; until now any message was accepted.
    prompts->allowAnyMessage = false;
    prompts->expect(PromptKind::YesNo, Answer::Yes, u" Wykryto różnice?"_s);
    w2.cbMierzony->click(); // off
    w2.cbMierzony->click(); // on again: the definition is compared
    kelm::test::pumpEvents();
    EXPECT_EQ(tab().gbPunkty->parentWidget(), w2.ts[0]) << "the points panel on the page";
    // The value panel must leave the page, or both panels would share it.
    EXPECT_NE(tab().gbWart->parentWidget(), w2.ts[0]);
    EXPECT_EQ(tab().gbPunkty->title(), u"Gaz 'palny'"_s);
    EXPECT_EQ(w2.pcDanePom->tabText(1), u"Gaz 'palny'"_s);
    EXPECT_EQ(tab().cmbPkt->count(), 6);
    prompts->allowAnyMessage = true;
    wybierz(tab().cmbPkt, Qt::Key_End);
    EXPECT_EQ(ocena(w2), 30);
    zatwierdz(w2);
    // Kind and value are stored together: 0 replaces the kind 1, and the 6 points replace the
    // typed 4.5.
    EXPECT_EQ(
        scalar(
            u"SELECT TypDanych || '/' || CAST(WartOc AS INTEGER) FROM PCzynnWl_ATEX WHERE IDCzynn = 5931"_s)
            .toString(),
        u"0/6"_s);
    // Closed and opened again, the window lends the points panel of its own accord.
    TfrmPomiar& w3 = otworz(5931);
    EXPECT_EQ(tab().gbPunkty->window(), &w3);
    EXPECT_EQ(tab().cmbPkt->currentText(), u"6"_s);
}

TEST_F(AtexFrInSessionWindow, FireRiskChosenByKeysSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5940);
    ASSERT_EQ(tab().gbFR->window(), &w);
    EXPECT_EQ(tab().gbFR->title(), u"Pożar magazynu"_s);
    EXPECT_EQ(tab().cbFRWaga->currentText(), u"wysoka"_s);
    EXPECT_EQ(tab().cbFRPrawd->currentText(), u"bardzo częste"_s);
    // The rating comes from weight and probability together: weight 3 falls from 30 to 10 when the
    // probability drops from 5 to 1, while weight 5 gives 30 even at probability 1.
    EXPECT_EQ(ocena(w), 30) << "W3/P5";
    wybierz(tab().cbFRPrawd, Qt::Key_Home);
    EXPECT_EQ(ocena(w), 10) << "W3/P1";
    wybierz(tab().cbFRWaga, Qt::Key_End);
    EXPECT_EQ(ocena(w), 30) << "W5/P1";
    zatwierdz(w);
    EXPECT_EQ(scalar(u"SELECT WAGA || '/' || PRAWD FROM PCZYNNWL_FR WHERE IDCzynn = 5940"_s).toString(),
              u"5/1"_s);

    TfrmPomiar& w2 = otworz(5941);
    // The stored 0 matches no item, so the boxes must be cleared of what 5940 showed in them.
    EXPECT_EQ(tab().cbFRWaga->currentIndex(), -1) << "no defaults: no choice";
    EXPECT_EQ(ocena(w2), 10);
    // 5941 used the same two boxes in between, so these texts show that they are filled again from
    // the values saved for 5940.
    otworz(5940);
    EXPECT_EQ(tab().cbFRWaga->currentText(), u"katastrofalna"_s);
    EXPECT_EQ(tab().cbFRPrawd->currentText(), u"mało prawdopodobne"_s);
}

} // namespace
