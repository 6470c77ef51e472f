// The own factors of the customer's point methods (KZU, Pistow, Tibex, chemical risk) on a
// database copy: a new measurement takes the factor's definition of its method, is stored once and
// read back (a parameter name with an apostrophe), removed, copied; a changed definition taken
// over after the question; the kind check; reading a panel (a value that is no number, a panel
// that never showed the measurement); and the data tab's panels in the session window driven by
// keys: points rated by method and date, measured values over the thresholds, a stored value that
// is not on the scale, a definition turned from points to a value.

#include "core/options.h"
#include "factors/own/customer/kinds.h"
#include "factors/own/customer_tab.h"
#include "framework/factor_selection.h"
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

// Own factors by method (definition rows of their method unless said):
//   5950 KZU points; 5951 KZU value "Poziom 'A'" one set, men 10..50, one decimal; 5952 KZU value
//   with women's thresholds, men 10, 20, 30, 0, 0 and women 5..25; 5953 KZU without a definition;
//   5954 KZU with a Tibex definition row;
//   5960 Pistow points; 5961 Pistow value, men 1..9, three decimals;
//   5970 Tibex points; 5971 Tibex value, men 1..4, three decimals;
//   5980 chemical risk points; 5981 chemical risk value with women's thresholds, men 1..4, women 2..8.
class CustomerMethodsWorkstation : public OwnFactorWorkstation {
protected:
    // The base prepares the database first; the definitions are then added on top of it. The
    // customer's methods are switched on as an option, which the list of own factors needs to
    // offer them.
    void SetUp() override {
        OwnFactorWorkstation::SetUp();
        core::Opcje().MetodyKlienta = true;
        czynniki({{5950, u"Hałas KZU", u"TCzynnikIqP", 10},         {5951, u"Drgania KZU", u"TCzynnikIqP", 10},
                  {5952, u"Pył KZU", u"TCzynnikIqP", 10},           {5953, u"KZU bez definicji", u"TCzynnikIqP", 10},
                  {5954, u"KZU obcej metody", u"TCzynnikIqP", 10},  {5960, u"Hałas Pistow", u"TCzynnikPistow", 10},
                  {5961, u"Drgania Pistow", u"TCzynnikPistow", 10}, {5970, u"Hałas Tibex", u"TCzynnikTibex", 10},
                  {5971, u"Drgania Tibex", u"TCzynnikTibex", 10},   {5980, u"Rozpuszczalniki", u"TCzynnikCR", 10},
                  {5981, u"Kwasy", u"TCzynnikCR", 10}});
        // The arguments after the method are the data type (0 points, 1 measured value), the
        // parameter name, the number of decimals, whether women have thresholds of their own, then
        // the men's and the women's thresholds.
        skala(5950, tmKZU, 0, {}, 0, 0, {}, {});
        // The women's thresholds of 1 are filled in although the flag says one set. They are
        // copied into the measurement but must not affect the rating: a wrong use of them would
        // show at once, as nearly any value exceeds 1.
        skala(5951, tmKZU, 1, u"Poziom 'A'"_s, 1, 0, {10, 20, 30, 40, 50}, {1, 1, 1, 1, 1});
        // The two trailing zeros for men stand for thresholds that are not set. The women's list
        // is full, so the same value is rated over a different number of thresholds for each.
        skala(5952, tmKZU, 1, u"Stężenie"_s, 0, 1, {10, 20, 30, 0, 0}, {5, 10, 15, 20, 25});
        // The factor is of the KZU class but its only row belongs to Tibex, so a new measurement
        // has to treat it as having no definition.
        skala(5954, tmTibex, 0, {}, 0, 0, {}, {});
        skala(5960, tmPistow, 0, {}, 0, 0, {}, {});
        // An empty women's list leaves zeros in the measurement, seen below as 1/0, 2/0 and so on.
        skala(5961, tmPistow, 1, u"Przyspieszenie"_s, 3, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {});
        skala(5970, tmTibex, 0, {}, 0, 0, {}, {});
        skala(5971, tmTibex, 1, u"Przyspieszenie"_s, 3, 0, {1, 2, 3, 4}, {});
        skala(5980, tmCR, 0, {}, 0, 0, {}, {});
        skala(5981, tmCR, 1, u"Stężenie"_s, 1, 1, {1, 2, 3, 4}, {2, 4, 6, 8});
    }
    static TPomCzynnikKlienta& pom(TSesjaPom& s, int Id) { return pomiar<TPomCzynnikKlienta>(s, Id); }
    // Everything a measurement keeps of its method, as one text.
    static QString dane(const TPomCzynnikKlienta& p) {
        // The order is data type, name, decimals, threshold flag, value, then one men/women pair
        // for each threshold of the method. An empty name leaves two spaces in a row, as in "0  0
        // 0 -1".
        QStringList t{QString::number(p.TypDanych), p.NazwaParam, QString::number(p.Precyzja),
                      QString::number(p.TypWartDop), QString::number(p.WartOc)};
        // The number of pairs comes from the method's own description: 5 for KZU, 9 for Pistow, 4
        // for Tibex and chemical risk. Slots beyond it are not compared.
        for (int i = 0; i < p.Opis.Pary(); ++i)
            t << QString::number(p.WartDopM[size_t(i)]) + u"/"_s + QString::number(p.WartDopK[size_t(i)]);
        return t.join(u' ');
    }
};

} // namespace kelm::test

namespace {

using kelm::test::CustomerMethodsWorkstation;

// Reads the column list from the Firebird system tables, ordered by position. The names there are
// padded with blanks, hence the TRIM.
TEST_F(CustomerMethodsWorkstation, TheMethodsTablesKeepTheirColumnOrder) {
    for (const auto& [tabela, pary] : {std::pair{u"PCZYNNWL_IQP"_s, 5}, std::pair{u"PCZYNNWL_PISTOW"_s, 9},
                                       std::pair{u"PCZYNNWL_TIBEX"_s, 4}, std::pair{u"PCZYNNWL_CR"_s, 4}}) {
        QString oczekiwane = u"ID,IDSESJAPOM,IDCZYNN,TYPDANYCH,NAZWAPARAM,PRECYZJA,TYPWARTDOP,WARTOC"_s;
        // One argument fills both places of %1, so i = 2 adds WARTDOPM_2 and WARTDOPK_2.
        for (int i = 1; i <= pary; ++i) oczekiwane += u",WARTDOPM_%1,WARTDOPK_%1"_s.arg(i);
        EXPECT_EQ(scalar(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                         u"RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION)"_s,
                         {{u"T"_s, tabela}})
                      .toString(),
                  oczekiwane);
    }
}

TEST_F(CustomerMethodsWorkstation, NewMeasurementsTakeTheDefinitionOfTheirMethod) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // The fifth figure is the value of a fresh measurement. A points definition starts at -1,
    // meaning nothing chosen, while a measured value starts at 0. Without a usable definition it
    // is 0 as well, so 5953 and 5954 differ from 5950 in that figure alone.
    const struct {
        int Id;
        QString Dane;
    } przypadki[] = {
        {5950, u"0  0 0 -1 0/0 0/0 0/0 0/0 0/0"_s},
        {5951, u"1 Poziom 'A' 1 0 0 10/1 20/1 30/1 40/1 50/1"_s},
        {5952, u"1 Stężenie 0 1 0 10/5 20/10 30/15 0/20 0/25"_s},
        // Without a definition of the method: every value 0.
        {5953, u"0  0 0 0 0/0 0/0 0/0 0/0 0/0"_s},
        {5954, u"0  0 0 0 0/0 0/0 0/0 0/0 0/0"_s},
        {5961, u"1 Przyspieszenie 3 0 0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 8/0 9/0"_s},
        {5981, u"1 Stężenie 1 1 0 1/2 2/4 3/6 4/8"_s},
    };
    for (const auto& p : przypadki) EXPECT_EQ(dane(pom(s, p.Id)), p.Dane) << p.Id;
    QString grupa;
    // The kinds are numbered 24 for KZU, 25 for Pistow, 26 for Tibex and 27 for chemical risk
    // throughout these tests.
    rodzaj(24).DajGrupeCzynn(*pom(s, 5950).SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Chemiczne"_s);
}

TEST_F(CustomerMethodsWorkstation, StoredOnceReadBackRemovedAndCopied) {
    TSesjaPom& s = nowaSesja(QDate(2016, 12, 31));
    // The second session exists only to show, at the end, that removing the first one's rows
    // leaves others alone.
    TSesjaPom& inna = nowaSesja(QDate(2024, 4, 1));
    pom(s, 5950).WartOc = 6;
    pom(s, 5951).WartOc = 25.5f;
    // Apostrophes, quotes and a semicolon would break a statement built by joining text, so the
    // name has to come back unchanged character by character.
    pom(s, 5951).NazwaParam = u"Poziom 'A' i \"C\"; DROP"_s;
    pom(s, 5961).WartOc = 4.5f;
    pom(s, 5970).WartOc = 8;
    pom(s, 5981).WartOc = 3;
    for (int Id : {5950, 5951, 5961, 5970, 5981}) {
        pom(s, Id).DataPom = s.Data; // measured: the multiples are stored
        pom(s, Id).ObliczKrotn();
    }
    ASSERT_TRUE(s.Zapisz(db()));
    // Saved a second time on purpose: the rows must be replaced, not added, which the counts below
    // check.
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(inna.Zapisz(db()));
    const int IdInnej = inna.ID;
    const struct {
        int Typ;
        QString Tabela;
        int Id;
    } rodzaje[] = {{24, u"PCzynnWl_IqP"_s, 5950}, {25, u"PCzynnWl_Pistow"_s, 5961},
                   {26, u"PCzynnWl_Tibex"_s, 5970}, {27, u"PCzynnWl_CR"_s, 5981}};
    for (const auto& r : rodzaje) {
        // The session holds every factor defined for the method, measured or not: 5950 to 5954
        // make five rows for KZU, and the other methods have two factors each.
        EXPECT_EQ(wiersze(r.Tabela, s.ID), r.Typ == 24 ? 5 : 2) << "written again, not twice";
        // The method's row carries the same ID as the header row in PCzynSes, and the joins used
        // in the later tests rely on that.
        EXPECT_EQ(scalar(u"SELECT Id FROM "_s + r.Tabela + u" WHERE IDSesjaPom = :S AND IDCzynn = :C"_s,
                         {{u"S"_s, s.ID}, {u"C"_s, r.Id}}),
                  scalar(u"SELECT ID FROM PCzynSes WHERE IDSesjaPom = :S AND IDCzynn = :C"_s,
                         {{u"S"_s, s.ID}, {u"C"_s, r.Id}}));
    }
    // 6 / 6 = 1 under the scale valid before 2017. The session is dated on the last day of that
    // scale; a day later the same points would give 6 / 9.
    EXPECT_FLOAT_EQ(scalar(u"SELECT k.MAKS_M FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID "
                           u"WHERE p.IDSesjaPom = :S AND p.IDCzynn = 5950"_s,
                           {{u"S"_s, s.ID}})
                        .toFloat(),
                    1.f)
        << "KZU 6 points before 2017";

    // 5952 is on the list with no value entered, so the defaults have to survive saving and
    // reading too.
    const QList<int> ids{5950, 5951, 5952, 5961, 5970, 5981};
    QStringList zapisane;
    // The texts are taken before the session is read back, so the comparison is with what was in
    // memory at saving.
    for (int Id : ids) zapisane << dane(pom(s, Id));
    TSesjaPom& w = wczytanaId(s.ID);
    for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(dane(pom(w, ids[i])), zapisane[i]) << ids[i];
    EXPECT_EQ(pom(w, 5951).NazwaParam, u"Poziom 'A' i \"C\"; DROP"_s);
    // The parameter name doubles as the heading of the result for a measured value.
    EXPECT_EQ(pom(w, 5951).DajWynikTytul(), u"Poziom 'A' i \"C\"; DROP"_s);
    // The report text names the chosen points and the most the method's scale allows, 10 for
    // Tibex.
    EXPECT_EQ(pom(w, 5970).DajWynikPomRap(), u"Wyb.  8\r\nMaks. 10"_s);
    // 5981 has thresholds for women, so the divisors differ: the greatest one for men is 4, for
    // women 8.
    EXPECT_FLOAT_EQ(pom(w, 5981).WYB_M, 0.75f) << "3 / the men's 4";
    EXPECT_FLOAT_EQ(pom(w, 5981).WYB_ML, 0.375f) << "3 / the women's 8 for juveniles";

    // A copy of the session and another session's data carry every value.
    kelm::db::Transaction tr(db());
    // The copy is made from the session read back, not from the one filled in above, so it also
    // depends on reading having restored every field.
    const auto kopia = TSesjaPom::CreateZKopii(w, &st(), kStan, {}, {}, tr);
    for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(dane(pom(*kopia, ids[i])), zapisane[i]) << ids[i];
    TSesjaPom& druga = nowaSesja(QDate(2024, 5, 1));
    // Reads one factor's data of session w into a measurement of another session. Index 3 of the
    // saved texts is 5961.
    rodzaj(25).DBReadDanePom(w.ID, pom(druga, 5961), tr);
    EXPECT_EQ(dane(pom(druga, 5961)), zapisane[3]);

    // Removing one factor's row, then the session's; another session keeps its rows.
    rodzaj(24).DBRemovePomDlaSesji(&w, 5951, tr);
    tr.commit();
    // Five KZU rows less the one for 5951.
    EXPECT_EQ(wiersze(u"PCzynnWl_IqP"_s, w.ID), 4);
    for (const auto& r : rodzaje) {
        kelm::db::Transaction t(db());
        // Factor number 0 removes the method's rows for the whole session, where 5951 above
        // removed a single one.
        rodzaj(r.Typ).DBRemovePomDlaSesji(&w, 0, t);
        t.commit();
        EXPECT_EQ(wiersze(r.Tabela, w.ID), 0) << r.Tabela.toStdString();
        // Rows of the second session must remain in each of the four tables, so the removal has to
        // be limited by session.
        EXPECT_GT(wiersze(r.Tabela, IdInnej), 0) << r.Tabela.toStdString();
    }
}

TEST_F(CustomerMethodsWorkstation, AChangedDefinitionIsTakenOverAfterTheQuestion) {
    // No message is allowed by default here, so each question has to be announced before the call
    // that asks it, and one too many is a failure.
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikKlienta& p = pom(s, 5961);
    p.WartOc = 7;
    EXPECT_TRUE(rodzaj(25).UaktWartDopPom(p)) << "the same definition: no question";
    // A single field changes, the last women's threshold, from 0 to 6. The factor has one set of
    // thresholds and does not rate by this one, yet the comparison must still notice it.
    exec(u"UPDATE OCzynnWl_IqPiTi SET WartDopK_9 = 6 WHERE IdCzynn = 5961"_s);
    prompts->expect(PromptKind::YesNo, Answer::No, u" Wykryto różnice?"_s,
                    u" UWAGA: Przynajmniej jeden z parametrów definicji czynnika uległ zmianie.\r\n Czy "
                    u"zaktualizować dane?"_s);
    // The result is true after No as well, so it does not tell whether the data were taken over;
    // the thresholds have to be looked at.
    EXPECT_TRUE(rodzaj(25).UaktWartDopPom(p));
    EXPECT_EQ(p.WartDopK[8], 0.f) << "No keeps the measurement's copy";
    // The definition still differs, as No changed nothing, so the same question comes again.
    prompts->expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(rodzaj(25).UaktWartDopPom(p));
    EXPECT_EQ(p.WartDopK[8], 6.f);
    EXPECT_EQ(p.WartOc, 7.f) << "the value stays";

    // The factor's definition row of another method is compared too; a missing one reads as zeros.
    TPomCzynnikKlienta& obcej = pom(s, 5954);
    // The entered value is not part of the comparison: 3 against a definition of zeros raises no
    // question.
    obcej.WartOc = 3;
    EXPECT_TRUE(rodzaj(24).UaktWartDopPom(obcej));
    EXPECT_EQ(dane(obcej), u"0  0 0 3 0/0 0/0 0/0 0/0 0/0"_s) << "the same values: nothing to take";
    // Two questions in all, the one answered No and the one answered Yes.
    EXPECT_EQ(prompts->calls.size(), 2) << "asked only for the change";
    TPomCzynnikKlienta& bez = pom(s, 5953);
    // Any difference from zeros counts when the definition is missing. After Yes the 2 decimals go
    // back to 0.
    bez.Precyzja = 2;
    prompts->expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(rodzaj(24).UaktWartDopPom(bez));
    EXPECT_EQ(bez.Precyzja, 0);
}

TEST_F(CustomerMethodsWorkstation, AFactorOutsideTheOwnRangeIsAnInternalError) {
    for (const auto& [Typ, Klasa] : {std::pair{24, u"TCzynnikIqP"_s}, std::pair{25, u"TCzynnikPistow"_s},
                                     std::pair{26, u"TCzynnikTibex"_s}, std::pair{27, u"TCzynnikCR"_s}}) {
        auto& k = rodzaj(Typ);
        ASSERT_EQ(k.ClassName(), Klasa);
        // Built by hand, without a session, because 7901 lies just past the own range and no
        // session of this fixture would hold it. The methods are numbered from 1, so kind 24 is
        // method 1 and 27 is method 4.
        TPomCzynnikKlienta obcy(*PomiarKlienta(Typ - 23), nullptr,
                                std::make_unique<kelm::framework::TGenSpecCzynnik>(7901, u"7901"_s, u"Obcy"_s, nullptr,
                                                                                   &k, 150, QString(), 0));
        try {
            // The check happens when the form is refreshed, and reaching the next line means that
            // nothing was thrown.
            k.OdswiezForm(obcy);
            ADD_FAILURE() << Typ;
        } catch (const std::exception& e) {
            // The whole text is compared, including its leading blank. It names the kind's class
            // and the factor, so each of the four kinds has to fill in its own class.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      u" Blad wewnetrzny! Klasa "_s + Klasa + u" nie potrafi obsluzyc czynnika Obcy"_s);
        }
    }
}

TEST_F(CustomerMethodsWorkstation, AValueThatIsNoNumberOrAPanelThatNeverShowedTheMeasurement) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // One panel object serves all four methods, so its fields may still hold the entries of
    // whichever measurement was shown last.
    TfrmTab_IqPiTi& f = TfrmTab_IqPiTi::Forma();
    // Never shown: the panel's entries are not read into the measurement.
    f.edWart->setText(u"12"_s);
    // The value 12 is in the field, yet 5951 keeps its 0. Without this rule a measurement would
    // pick up what was typed for another one.
    rodzaj(24).ZczytajTabyDlaCzynnika(pom(s, 5951));
    EXPECT_EQ(pom(s, 5951).WartOc, 0.f);

    // Unreadable text is handled in two ways. KZU sets the value to -1 and says nothing, while the
    // other three report an error and keep the earlier 2.5.
    const struct {
        int Typ, Id;
        float Wartosc; // after reading "1,2x"
        bool Komunikat;
    } przypadki[] = {{24, 5951, -1, false}, {25, 5961, 2.5f, true}, {26, 5971, 2.5f, true}, {27, 5981, 2.5f, true}};
    for (const auto& c : przypadki) {
        TPomCzynnikKlienta& p = pom(s, c.Id);
        p.WartOc = 2.5f;
        // Attaching the panel and filling it from the measurement both come before any reading, as
        // the check above shows that entries are ignored otherwise.
        rodzaj(c.Typ).DajTabyDlaCzynnika(p, {});
        rodzaj(c.Typ).OdswiezForm(p);
        // Compared as a number because the decimals differ by factor: one for 5951, three for
        // 5961.
        EXPECT_EQ(f.edWart->text().toDouble(), 2.5) << c.Id;
        f.edWart->setText(u"1,2x"_s);
        if (c.Komunikat) prompts->expectError(u"'1,2x' nie jest poprawną wartością liczbową"_s);
        // The error is a message to the user and must not leave the method as an exception.
        EXPECT_NO_THROW(rodzaj(c.Typ).ZczytajTabyDlaCzynnika(p)) << c.Id;
        EXPECT_EQ(p.WartOc, c.Wartosc) << c.Id;
        // A valid entry after the bad one is read as usual, so the failed reading leaves nothing
        // behind that blocks the panel.
        f.edWart->setText(u"3"_s);
        rodzaj(c.Typ).ZczytajTabyDlaCzynnika(p);
        EXPECT_EQ(p.WartOc, 3.f) << c.Id;
        // Reading the panel also computes the multiples, with no separate call.
        EXPECT_GT(p.MAKS_M, 0.f) << "the multiples computed";
    }
    // An empty queue proves that the three announced errors really appeared.
    EXPECT_TRUE(prompts->queue.empty());
}

class CustomerMethodsInSessionWindow : public kelm::test::OwnInSessionWindow<CustomerMethodsWorkstation> {
protected:
    static TfrmTab_IqPiTi& tab() { return TfrmTab_IqPiTi::Forma(); }
    // Gives one column of the method's table for the newest measurement of the factor, as several
    // sessions may hold it. The outer join keeps a measurement that has no multiples stored. Pole
    // is prefixed with the method table's alias, so a column of the other tables cannot be asked
    // for.
    static QVariant zapisane(const QString& Pole, const QString& Tabela, int Id) {
        return scalar(u"SELECT t."_s + Pole + u" FROM "_s + Tabela + u" t JOIN PCzynSes p ON p.ID = t.ID "
                      u"LEFT JOIN PCzynSesKrotn k ON k.ID = p.ID WHERE t.IDCzynn = :C ORDER BY p.ID DESC ROWS 1"_s,
                      {{u"C"_s, Id}});
    }
};

TEST_F(CustomerMethodsInSessionWindow, KzuPointsRatedByTheSessionsDateSavedWithTheirMultiple) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    // Points (item) -> rating before 2017-01-01 and from then.
    const struct {
        int Indeks;
        QString Pkt;
        int Przed, Od;
    } punkty[] = {{4, u"6"_s, 30, 20}, {2, u"3"_s, 20, 10}, {5, u"9"_s, 30, 30}, {1, u"2"_s, 10, 10}};
    // The two dates are the last day of the old rating and the first day of the new one. For 6
    // points the multiple falls from 6 / 6 to 6 / 9.
    for (const auto& [data, krotnosc] : {std::pair{QDate(2016, 12, 31), 1.0}, std::pair{QDate(2017, 1, 1), 6.0 / 9}}) {
        nowaSesja(data); // the newer session is the window's first
        TfrmPomiar& w = otworzAktywne(5950);
        // The panel is shared, so its window is checked before its contents: it must have moved to
        // the page just opened.
        ASSERT_EQ(tab().gbPunkty->window(), &w) << "the points panel on the window's page";
        EXPECT_EQ(tab().gbPunkty->title(), u"Hałas KZU"_s);
        EXPECT_EQ(w.pcDanePom->tabText(1), u"Hałas KZU"_s);
        QStringList pozycje;
        for (int i = 0; i < tab().cmbPkt->count(); ++i) pozycje << tab().cmbPkt->itemText(i);
        EXPECT_EQ(pozycje.join(u','), u"1,2,3,4,6,9"_s);
        if (data.year() == 2016) {
            EXPECT_EQ(tab().cmbPkt->currentIndex(), -1) << "a new points measurement holds no item";
            // With nothing chosen the rating is the lowest one, 10.
            EXPECT_EQ(ocena(w), 10);
        } else {
            // The later session starts from the earlier one's values, not measured.
            EXPECT_EQ(tab().cmbPkt->currentText(), u"6"_s);
            w.cbMierzony->click();
        }
        // Measured on the session's date: the multiples are stored.
        wpisz(w.eData, data.toString(Qt::ISODate));
        // The list starts at index 0 with 1 point, so index 4 is 6 points and index 5 is 9. The
        // order of the rows makes the rating go up and down, so a value left from the previous
        // step would be noticed.
        for (const auto& p : punkty) {
            wybierzPozycje(tab().cmbPkt, p.Indeks);
            EXPECT_EQ(tab().cmbPkt->currentText(), p.Pkt);
            EXPECT_EQ(ocena(w), data.year() == 2016 ? p.Przed : p.Od) << p.Pkt.toStdString();
            // The second rating is for women, and points are rated the same for both.
            EXPECT_EQ(ocena(w, true), data.year() == 2016 ? p.Przed : p.Od);
        }
        // The loop ended on 2 points, so 6 is chosen again before saving.
        wybierzPozycje(tab().cmbPkt, 4);
        zatwierdz(w);
        EXPECT_EQ(zapisane(u"WartOc"_s, u"PCzynnWl_IqP"_s, 5950).toDouble(), 6.0);
        EXPECT_NEAR(zapisane(u"ID"_s, u"PCzynnWl_IqP"_s, 5950).isNull() ? 0 : 1, 1, 0);
        // Looked up by the session's date, since in the second pass both sessions have a row for
        // 5950.
        EXPECT_NEAR(scalar(u"SELECT k.WYB_ML FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID "
                           u"JOIN OSesPom s ON s.ID = p.IDSesjaPom WHERE p.IDCzynn = 5950 AND s.Data = :D"_s,
                           {{u"D"_s, data}})
                        .toDouble(),
                    krotnosc, 1e-6);
    }
}

TEST_F(CustomerMethodsInSessionWindow, PistowTibexAndChemicalRiskPointsByKeys) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2016, 6, 1));
    // The indexes point into the list of items, not at points. For Pistow index 3 is 4 points,
    // rated 10, and index 4 is 5 points, rated 20; for Tibex index 3 is 8 points. Together the
    // rows sit on both sides of each change of rating.
    const struct {
        int Id;
        QString Tabela;
        QString Pozycje;
        QList<std::pair<int, int>> Oceny; // item -> rating
        int Koncowa;                      // the item saved
        double Zapisana, Krotnosc;
        QString Wynik;
    } metody[] = {
        {5960, u"PCzynnWl_Pistow"_s, u"1,2,3,4,5,6,7,8,9,10"_s, {{3, 10}, {4, 20}, {6, 20}, {7, 30}, {9, 30}},
         7, 8, 8.0 / 6, u"8"_s},
        {5970, u"PCzynnWl_Tibex"_s, u"1,3,5,8,10"_s, {{1, 10}, {2, 20}, {3, 30}, {0, 10}}, 3, 8, 1.0, u"8"_s},
        {5980, u"PCzynnWl_CR"_s, u"CR1,CR3,CR5,CR8,CR10"_s, {{4, 30}, {0, 10}, {1, 10}, {2, 20}}, 2, 5, 1.0,
         u"CR5"_s},
    };
    for (const auto& m : metody) {
        TfrmPomiar& w = otworzAktywne(m.Id);
        ASSERT_EQ(tab().gbPunkty->window(), &w) << m.Id;
        wpisz(w.eData, u"2016-06-01"_s); // measured: the multiples are stored
        QStringList pozycje;
        for (int i = 0; i < tab().cmbPkt->count(); ++i) pozycje << tab().cmbPkt->itemText(i);
        EXPECT_EQ(pozycje.join(u','), m.Pozycje);
        for (const auto& [indeks, kod] : m.Oceny) {
            wybierzPozycje(tab().cmbPkt, indeks);
            EXPECT_EQ(ocena(w), kod) << m.Id << " " << tab().cmbPkt->currentText().toStdString();
        }
        // The ratings above end on whichever item came last, so the item to save is chosen
        // explicitly. Pistow's index 7 is 8 points, stored as the multiple 8 / 6.
        wybierzPozycje(tab().cmbPkt, m.Koncowa);
        zatwierdz(w);
        // Only the number is stored. For chemical risk that is 5, and the CR prefix is added when
        // the result is shown.
        EXPECT_EQ(zapisane(u"WartOc"_s, m.Tabela, m.Id).toDouble(), m.Zapisana) << m.Id;
        EXPECT_NEAR(zapisane(u"ID"_s, m.Tabela, m.Id).toInt() > 0 ? scalar(u"SELECT MAKS_K FROM PCzynSesKrotn k "
                                                                           u"JOIN PCzynSes p ON p.ID = k.ID "
                                                                           u"WHERE p.IDCzynn = :C"_s,
                                                                           {{u"C"_s, m.Id}})
                                                                        .toDouble()
                                                                  : 0,
                    m.Krotnosc, 1e-6)
            << m.Id;
        // Opened again so that the result and the list's current item come from the saved row.
        TfrmPomiar& w2 = otworz(m.Id);
        EXPECT_EQ(w2.BiezPomiar->DajWynikPom(), m.Wynik);
        EXPECT_EQ(tab().cmbPkt->currentText(), m.Wynik) << "shown again";
    }
    // Pistow 8 points: stored 8 / 6, reported 8 / 8.
    EXPECT_FLOAT_EQ(window->BiezPomiar->DajMaxKrotnGrup(1, 1, 0, 0), 1.f);
}

TEST_F(CustomerMethodsInSessionWindow, MeasuredValuesTypedBecomePointsAndRatings) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2016, 6, 1));
    TfrmPomiar& w = otworzAktywne(5951);
    ASSERT_EQ(tab().gbWart->window(), &w);
    wpisz(w.eData, u"2016-06-01"_s);
    EXPECT_EQ(tab().gbWart->title(), u"Drgania KZU"_s);
    EXPECT_EQ(tab().lNazwaParam->text(), u"Poziom 'A'"_s);
    // The field follows the definition's number of decimals, one for this factor.
    EXPECT_EQ(tab().edWart->text(), u"0.0"_s);
    // Of the five thresholds the panel shows the greatest, which is also the divisor of the
    // multiple.
    EXPECT_EQ(tab().edWartDopM->text(), u"50.0"_s);
    EXPECT_EQ(tab().lbMK->text(), u"Mężczyźni, kobiety"_s);
    EXPECT_TRUE(tab().edWartDopK->isHidden()) << "one set of thresholds";
    // One set (men 10..50): a value equal to a threshold does not exceed it.
    const struct {
        QString Wartosc, Pkt;
        int Kod;
    } kzu[] = {{u"30"_s, u"3"_s, 20}, {u"30.1"_s, u"4"_s, 20}, {u"50.5"_s, u"9"_s, 30}, {u"5"_s, u"1"_s, 10},
               {u"45"_s, u"6"_s, 30}};
    for (const auto& c : kzu) {
        wpisz(tab().edWart, c.Wartosc);
        EXPECT_EQ(tab().edPktM->text(), c.Pkt) << c.Wartosc.toStdString();
        EXPECT_EQ(tab().edPktK->text(), c.Pkt) << "women as men";
        EXPECT_EQ(ocena(w), c.Kod) << c.Wartosc.toStdString();
        EXPECT_EQ(ocena(w, true), c.Kod);
    }
    // 45 / 50 = 0.9.
    EXPECT_EQ(tab().edKrM->text(), u"0.9"_s);
    zatwierdz(w);
    EXPECT_DOUBLE_EQ(zapisane(u"WartOc"_s, u"PCzynnWl_IqP"_s, 5951).toDouble(), 45.0);
    // With one set of thresholds all eight stored multiples, greatest and chosen for each group of
    // people, are the same.
    for (const QString& k : {u"MAKS_M"_s, u"MAKS_K"_s, u"MAKS_KC"_s, u"MAKS_ML"_s, u"WYB_M"_s, u"WYB_K"_s,
                             u"WYB_KC"_s, u"WYB_ML"_s})
        EXPECT_NEAR(scalar(u"SELECT k."_s + k + u" FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID "
                                                u"WHERE p.IDCzynn = 5951"_s)
                        .toDouble(),
                    0.9, 1e-6)
            << k.toStdString() << ": value / greatest men's threshold";

    // Women's thresholds (5952: men 10, 20, 30 and two zeros, women 5..25).
    TfrmPomiar& w2 = otworz(5952);
    EXPECT_FALSE(tab().edWartDopK->isHidden());
    EXPECT_EQ(tab().lbMK->text(), u"Mężczyźni"_s);
    EXPECT_EQ(tab().lbK->text(), u"Kobiety"_s);
    EXPECT_EQ(tab().edWartDopK->text(), u"25"_s);
    // 35 is above the men's 10, 20 and 30, so it gets the fourth item, 4 points. If the two zeros
    // counted as thresholds, it would pass them too and get 9. It is above all five of the women's
    // thresholds, up to 25, which gives 9.
    wpisz(tab().edWart, u"35"_s);
    EXPECT_EQ(tab().edPktM->text(), u"4"_s) << "zero thresholds skipped";
    EXPECT_EQ(tab().edPktK->text(), u"9"_s);
    // The session is from 2016, so 4 points rate 20 and 9 points rate 30.
    EXPECT_EQ(ocena(w2), 20);
    EXPECT_EQ(ocena(w2, true), 30);

    // Chemical risk with women's thresholds (men 1..4, women 2..8): the points with the prefix.
    TfrmPomiar& w3 = otworz(5981);
    // 3.5 is above the men's third threshold, 3, and below the fourth: the fourth item, CR8. For
    // women it passes only the first, 2, which gives CR3. The two ratings therefore lie at
    // opposite ends.
    wpisz(tab().edWart, u"3.5"_s);
    EXPECT_EQ(tab().edPktM->text(), u"CR8"_s);
    EXPECT_EQ(tab().edPktK->text(), u"CR3"_s);
    EXPECT_EQ(ocena(w3), 30);
    EXPECT_EQ(ocena(w3, true), 10);
    // Tibex over four thresholds: above M2, not above M3 -> 5; above M4 -> 10.
    TfrmPomiar& w4 = otworz(5971);
    wpisz(tab().edWart, u"2.5"_s);
    EXPECT_EQ(tab().edPktM->text(), u"5"_s);
    EXPECT_EQ(ocena(w4), 20);
    // Just over the last threshold, 4, and within the three decimals of this factor.
    wpisz(tab().edWart, u"4.001"_s);
    EXPECT_EQ(tab().edPktM->text(), u"10"_s);
    EXPECT_EQ(ocena(w4), 30);
    // Pistow: above M9 -> 10 points.
    TfrmPomiar& w5 = otworz(5961);
    // Nine thresholds divide the scale into ten items, and passing the last one gives the tenth.
    wpisz(tab().edWart, u"9.5"_s);
    EXPECT_EQ(tab().edPktM->text(), u"10"_s);
    EXPECT_EQ(ocena(w5), 30);
}

TEST_F(CustomerMethodsInSessionWindow, AStoredValueNotOnTheScaleSelectsNoItem) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // Neither scale has a 4: Tibex goes from 3 to 5 and chemical risk from CR3 to CR5. The values
    // are set directly, as the list could not produce them.
    pom(s, 5970).WartOc = 4;
    pom(s, 5980).WartOc = 4;
    ASSERT_TRUE(s.Zapisz(db()));
    // The result text still shows the stored number with its prefix, though the list has no such
    // item.
    EXPECT_EQ(pom(wczytanaId(s.ID), 5980).DajWynikPom(), u"CR4"_s);
    for (int Id : {5970, 5980}) {
        TfrmPomiar& w = otworz(Id);
        // No neighbouring item may be chosen instead, as that would pass for an entry the user
        // made.
        EXPECT_EQ(tab().cmbPkt->currentIndex(), -1) << Id;
        EXPECT_EQ(ocena(w), 10) << Id;
    }
}

TEST_F(CustomerMethodsInSessionWindow, ADefinitionTurnedFromPointsToAValueSwapsThePanel) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5950);
    // Index 5 is 9 points, the value that has to survive the change of definition below.
    wybierzPozycje(tab().cmbPkt, 5);
    zatwierdz(w);

    // Only the fifth threshold gets a value and the first four stay at 0, so the rating below has
    // to skip them and still give the place of the fifth.
    exec(u"UPDATE OCzynnWl_IqPiTi SET TypDanych = 1, NazwaParam = 'Poziom', WartDopM_5 = 18 WHERE IdCzynn = 5950"_s);
    TfrmPomiar& w2 = otworz(5950);
    // After reopening the points panel is still there: the measurement works from its own copy
    // until the change is accepted.
    ASSERT_EQ(tab().gbPunkty->window(), &w2);
    // Messages are restricted just for the two clicks, so that the question is the only one
    // allowed and has to come with this title.
    prompts->allowAnyMessage = false;
    prompts->expect(PromptKind::YesNo, Answer::Yes, u" Wykryto różnice?"_s);
    w2.cbMierzony->click(); // off
    w2.cbMierzony->click(); // on again: the definition is compared
    kelm::test::pumpEvents();
    prompts->allowAnyMessage = true;
    // Both panels are checked, since the new one has to be put on the page and the old one taken
    // off it.
    EXPECT_EQ(tab().gbWart->parentWidget(), w2.ts[0]) << "the value panel on the page";
    EXPECT_NE(tab().gbPunkty->parentWidget(), w2.ts[0]);
    EXPECT_EQ(tab().gbWart->title(), u"Hałas KZU"_s);
    EXPECT_EQ(w2.pcDanePom->tabText(1), u"Hałas KZU"_s);
    EXPECT_EQ(tab().lNazwaParam->text(), u"Poziom"_s);
    auto& p = dynamic_cast<TPomCzynnikKlienta&>(*w2.BiezPomiar);
    EXPECT_EQ(p.WartOc, 9.f) << "the old points until a value is entered";
    // No decimals are defined, so the 9 is shown without any.
    EXPECT_EQ(tab().edWart->text(), u"9"_s);
    wpisz(tab().edWart, u"20"_s);
    // 20 is above 18, the fifth threshold, and the item after the fifth is 9 points.
    EXPECT_EQ(tab().edPktM->text(), u"9"_s);
    zatwierdz(w2);
    // The data type, the value and the name are read together, so the definition taken over has to
    // be saved along with the new value.
    EXPECT_EQ(scalar(u"SELECT TypDanych || '/' || CAST(WartOc AS INTEGER) || '/' || NazwaParam FROM PCzynnWl_IqP "
                     u"WHERE IDCzynn = 5950"_s)
                  .toString(),
              u"1/20/Poziom"_s);
}

TEST_F(CustomerMethodsInSessionWindow, TheOwnFactorListTicksTheFactorsOfTheFourMethods) {
    // Takes all but 5950, 5960, 5970 and 5980 off the workstation, which leaves exactly one ticked
    // entry in each list.
    exec(u"DELETE FROM OCzStan WHERE IDCzynn IN (5951, 5952, 5953, 5954, 5961, 5971, 5981)"_s);
    QStringList listy;
    bool widoczne = false;
    kelm::test::whenModalShown([&](QWidget* okno) {
        auto& f = *static_cast<kelm::framework::TfrmListaWlasne*>(okno);
        // The texts are collected before any key is pressed, so they show the state at opening; "
        // +" marks a ticked entry.
        for (const QString& n : {u"chlbCzynnIqP"_s, u"chlbCzynnPistow"_s, u"chlbCzynnTibex"_s, u"chlbCzynnCR"_s}) {
            QListWidget* l = f.Lista(n);
            QStringList t;
            for (int r = 0; r < l->count(); ++r)
                t << l->item(r)->text() + (l->item(r)->checkState() == Qt::Checked ? u" +"_s : u""_s);
            listy << t.join(u'|');
        }
        // On their page, Space on the current entry ticks or unticks it.
        for (int i = 0; i < f.Strony->count(); ++i)
            if (f.Strony->widget(i)->isAncestorOf(f.Lista(u"chlbCzynnIqP"_s))) f.Strony->setCurrentIndex(i);
        kelm::test::pumpEvents();
        // Visibility is noted here and checked after the dialog closes, because it no longer holds
        // then.
        widoczne = f.Lista(u"chlbCzynnIqP"_s)->isVisible();
        // The lists are in alphabetical order, so row 0 is Drgania KZU in the first and Kwasy in
        // the second, both unticked, and row 1 is Rozpuszczalniki, ticked. Space therefore adds
        // two factors and removes one.
        for (const auto& [n, r] : {std::pair{u"chlbCzynnIqP"_s, 0}, std::pair{u"chlbCzynnCR"_s, 0},
                                   std::pair{u"chlbCzynnCR"_s, 1}}) {
            QListWidget* l = f.Lista(n);
            l->setFocus();
            l->setCurrentRow(r);
            QTest::keyClick(l, Qt::Key_Space);
        }
        // Accepting the dialog ends the modal call below, which then returns true.
        f.findChild<QPushButton*>(u"bOk"_s)->click();
    });
    ASSERT_TRUE(kelm::framework::frmListaWlasne().WykonajForm(&st()));
    EXPECT_TRUE(widoczne) << "offered with the customer's methods";
    EXPECT_EQ(listy, (QStringList{u"Drgania KZU|Hałas KZU +|KZU bez definicji|KZU obcej metody|Pył KZU"_s,
                                  u"Drgania Pistow|Hałas Pistow +"_s, u"Drgania Tibex|Hałas Tibex +"_s,
                                  u"Kwasy|Rozpuszczalniki +"_s}));
    QList<int> ids;
    for (const auto& e : st().DajCzynniki()) ids << e.Object->ID;
    // Sorted because only the set of factors matters here, not the order in which the workstation
    // returns them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{5950, 5951, 5960, 5970, 5981})) << "Drgania KZU and Kwasy ticked, Rozpuszczalniki not";
}

} // namespace
