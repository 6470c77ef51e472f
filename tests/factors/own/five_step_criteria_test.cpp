// The own factors of the five-step and criteria methods on a database copy: a new measurement
// takes the factor's defaults or thresholds, is stored (once) and read back, its texts and
// multiples; the thresholds taken again when the admissible values are refreshed; removing one
// factor's or the whole session's data; copying a session; the kind check; and the data tab's
// panels driven by keys and clicks in the session window.

#include "factors/own/criteria/kinds.h"
#include "factors/own/data_tab.h"
#include "factors/own/five_step/kinds.h"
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
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;
using kelm::framework::TfrmPomiar;
using kelm::framework::TSesjaPom;

namespace kelm::test {

// Four own factors: 5910 five-step with defaults severity 2, probability 3; 5911 five-step
// without defaults; 5920 criteria with P1 0.4, P2 0.6; 5921 criteria without thresholds.
class FiveStepCriteriaWorkstation : public OwnFactorWorkstation {
protected:
    // The base part comes first, then the factors, then the rows that give them defaults or
    // thresholds. Only 5910 and 5920 get such a row, so 5911 and 5921 show what a measurement does
    // when its factor has none.
    void SetUp() override {
        OwnFactorWorkstation::SetUp();
        czynniki({{5910, u"Praca na wysokości", u"TCzynnik5Krok", 60},
                  {5911, u"Praca w nocy", u"TCzynnik5Krok", 150},
                  {5920, u"Poślizg 'mokry'", u"TCzynnikKryt", 140},
                  {5921, u"Upadek", u"TCzynnikKryt", 99}});
        exec(u"INSERT INTO D5KROKWLCZYN (IDCZYNN, CIEZKOSC, PRAWDOP) VALUES (5910, 2, 3)"_s);
        exec(u"INSERT INTO DPRWWLCZYN (IDCZYNN, PRZEDZ1PRAWD, PRZEDZ2PRAWD) VALUES (5920, 0.4, 0.6)"_s);
    }
    // Both helpers give a reference to the measurement held by the session, so a value set through
    // them is what the session later stores or copies. Without a number they take the factor that
    // has defaults or thresholds.
    static TPomCzynnik5Krok& krok(TSesjaPom& s, int Id = 5910) { return pomiar<TPomCzynnik5Krok>(s, Id); }
    static TPomCzynnikKryt& kryt(TSesjaPom& s, int Id = 5920) { return pomiar<TPomCzynnikKryt>(s, Id); }
};

} // namespace kelm::test

namespace {

using kelm::test::FiveStepCriteriaWorkstation;

TEST_F(FiveStepCriteriaWorkstation, FiveStepTakesTheDefaultsIsStoredOnceAndReadBack) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnik5Krok& p = krok(s);
    EXPECT_EQ(p.Prawdop, 3);
    EXPECT_EQ(p.Ciezkosc, 2);
    // The grades are turned into names: probability 3 is the first line, severity 2 the second.
    EXPECT_EQ(p.DajWynikPom(), u"a) wysoce prawdopodobne\r\nb) średnia"_s);
    EXPECT_EQ(p.DajNazweParamIJedn(),
              u"a) Prawdopodobieństwo zaistnienia następstw []  1)\r\nb) Ciężkość następstw []  2)\r\n"_s);
    // The title is the same text without the marks 1) and 2) that follow the units.
    EXPECT_EQ(p.DajWynikTytul(), u"a) Prawdopodobieństwo zaistnienia następstw []\r\nb) Ciężkość następstw []\r\n"_s);
    EXPECT_EQ(p.DajWynikNDS(), u" - "_s);
    EXPECT_EQ(p.DajWynikKrotn(), u" - "_s);
    // -1 stands for no multiple, since grades have no admissible value to be divided by.
    EXPECT_EQ(p.DajMaxKrotnGrup(1, 1, 1, 1), -1.f) << "no multiple";
    TPomCzynnik5Krok& bez = krok(s, 5911);
    // A missing defaults row leaves 0, which is not the same as the -1 that asks for the defaults.
    EXPECT_EQ(bez.Prawdop, 0) << "no defaults";
    EXPECT_EQ(bez.DajWynikPom(), u"a) \r\nb) "_s) << "a grade outside 1..3 has no name";

    // Both grades -1 only: the defaults again.
    bez.Prawdop = 1;
    bez.Ciezkosc = -1;
    // Here both grades are -1, so p gets 3 and 2 back. In the measurement above only the severity
    // is -1, which is not enough, and it stays as it is.
    p.Prawdop = p.Ciezkosc = -1;
    EXPECT_TRUE(rodzaj(19).UaktWartDopPom(bez));
    EXPECT_TRUE(rodzaj(19).UaktWartDopPom(p));
    EXPECT_EQ(bez.Ciezkosc, -1);
    EXPECT_EQ(p.Prawdop, 3);
    // A valid grade before saving, so that 1 and 3 can be recognised by their names after reading
    // back.
    bez.Ciezkosc = 3;

    ASSERT_TRUE(s.Zapisz(db()));
    // The second save of the same session must find its rows: two factors of this kind still mean
    // two rows.
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(wiersze(u"PCzynnWl_1"_s, s.ID), 2) << "updated, not inserted again";
    // The data row has the same number as the factor's row in PCzynSes, which ties the two
    // together.
    EXPECT_EQ(scalar(u"SELECT Id FROM PCzynnWl_1 WHERE IDCzynn = 5910"_s).toInt(),
              scalar(u"SELECT ID FROM PCzynSes WHERE IDCzynn = 5910"_s).toInt());

    TSesjaPom& w = wczytana();
    EXPECT_EQ(krok(w).Prawdop, 3);
    EXPECT_EQ(krok(w).Ciezkosc, 2);
    EXPECT_EQ(krok(w, 5911).DajWynikPom(), u"a) mało prawdopodobne\r\nb) duża"_s);
    QString grupa;
    // The group is written into the argument. 5910 and 5911 are of one kind but were set up with
    // different last numbers, 60 and 150, and so get different groups.
    rodzaj(19).DajGrupeCzynn(*krok(w).SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Uciążliwe"_s);
    rodzaj(19).DajGrupeCzynn(*krok(w, 5911).SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
}

TEST_F(FiveStepCriteriaWorkstation, CriteriaTakesTheThresholdsIsStoredAndReadBack) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikKryt& p = kryt(s);
    // A new measurement starts in the lowest class with index 0; only the two thresholds come from
    // the factor.
    EXPECT_EQ(p.CiezkNast, 1);
    EXPECT_EQ(p.PrawdNast, 0.f);
    EXPECT_EQ(p.CzasPracy, 480);
    EXPECT_FLOAT_EQ(p.Przedz1Prawd, 0.4f);
    EXPECT_FLOAT_EQ(p.Przedz2Prawd, 0.6f);
    EXPECT_EQ(p.DajNazweParamIJedn(), u"a) Wskaźnik prawdopodobieństwa []\r\nb) Ciężkość następstw []\r\n"_s);
    EXPECT_EQ(p.DajWynikTytul(), p.DajNazweParamIJedn());

    // Multiples p / P2 for every group; without a P2 no multiple.
    p.PrawdNast = 0.3f;
    // 0.3 / 0.6 = 0.5. The index does not depend on the group of workers, so all eight multiples
    // are equal.
    p.ObliczKrotn();
    for (float k : {p.MAKS_M, p.MAKS_K, p.MAKS_KC, p.MAKS_ML, p.WYB_M, p.WYB_K, p.WYB_KC, p.WYB_ML})
        EXPECT_FLOAT_EQ(k, 0.5f);
    EXPECT_FLOAT_EQ(p.DajMaxKrotnGrup(0, 0, 0, 0), 0.5f);
    TPomCzynnikKryt& bez = kryt(s, 5921);
    // The factor has no row, so P2 is 0 and cannot be a divisor; the multiples become -1 instead.
    EXPECT_EQ(bez.Przedz2Prawd, 0.f);
    bez.PrawdNast = 0.3f;
    bez.ObliczKrotn();
    EXPECT_EQ(bez.MAKS_M, -1.f);
    EXPECT_EQ(bez.DajMaxKrotnGrup(1, 0, 0, 0), -1.f);

    // Values unlike those of a new measurement, so that reading back cannot pass by leaving the
    // initial ones.
    p.CiezkNast = 3;
    p.CzasPracy = 240;
    p.W = 4;
    p.Z = 2.5f;
    p.N = 0.625f;
    EXPECT_EQ(p.DajWynikPom(), u"a) 0.3\r\nb) Ciężkie urazy"_s);
    EXPECT_EQ(p.DajWynikPomRap(), u"a)ZM.  0.3\r\n  MAX. 1\r\nb)ZM.  Ciężkie urazy"_s);
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(wiersze(u"PCzynnWl_2"_s, s.ID), 2);

    // The factor's thresholds changed: taken at the next refresh of the admissible values.
    exec(u"UPDATE DPRWWLCZYN SET PRZEDZ1PRAWD = 0.2, PRZEDZ2PRAWD = 0.5"_s);
    // Read after the factor's row was changed: the measurement must bring the thresholds it was
    // stored with, 0.4 and 0.6, not the present ones.
    TSesjaPom& w = wczytana();
    TPomCzynnikKryt& r = kryt(w);
    EXPECT_FLOAT_EQ(r.PrawdNast, 0.3f);
    EXPECT_EQ(r.CiezkNast, 3);
    EXPECT_EQ(r.CzasPracy, 240);
    EXPECT_FLOAT_EQ(r.Z, 2.5f);
    EXPECT_FLOAT_EQ(r.N, 0.625f);
    EXPECT_FLOAT_EQ(r.Przedz2Prawd, 0.6f) << "as stored";
    // Unlike the five-step kind, which takes defaults only when both grades are -1, this one
    // replaces thresholds that are already set.
    EXPECT_TRUE(rodzaj(21).UaktWartDopPom(r));
    EXPECT_FLOAT_EQ(r.Przedz1Prawd, 0.2f);
    EXPECT_FLOAT_EQ(r.Przedz2Prawd, 0.5f);
    // The text is filled beforehand to show that the call does not touch it for this factor; an
    // empty text could not tell that from being cleared.
    QString grupa = u"bez zmian"_s;
    rodzaj(21).DajGrupeCzynn(*kryt(w, 5921).SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"bez zmian"_s) << "another group leaves the text";
}

TEST_F(FiveStepCriteriaWorkstation, RemovingOneFactorOrTheWholeSession) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // A second session with the same factors, to catch a removal that forgets to limit itself to
    // one session.
    TSesjaPom& inna = nowaSesja(QDate(2024, 4, 1));
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(inna.Zapisz(db()));
    const struct {
        int Typ;
        QString Tabela;
        int Id;
    } rodzaje[] = {{19, u"PCzynnWl_1"_s, 5910}, {21, u"PCzynnWl_2"_s, 5920}};
    // Each kind has its own table, and each table holds two rows for the session, one for each
    // factor of the kind.
    for (const auto& r : rodzaje) {
        ASSERT_EQ(wiersze(r.Tabela, s.ID), 2) << r.Tabela.toStdString();
        {
            // The transaction lives in its own block and is committed before the rows are counted.
            kelm::db::Transaction tr(db());
            rodzaj(r.Typ).DBRemovePomDlaSesji(&s, r.Id, tr);
            tr.commit();
        }
        EXPECT_EQ(wiersze(r.Tabela, s.ID), 1) << "only the factor's row";
        {
            kelm::db::Transaction tr(db());
            // Factor number 0 means all factors of the session; it takes the one row left by the
            // removal above.
            rodzaj(r.Typ).DBRemovePomDlaSesji(&s, 0, tr);
            tr.commit();
        }
        EXPECT_EQ(wiersze(r.Tabela, s.ID), 0) << "the whole session";
        EXPECT_EQ(wiersze(r.Tabela, inna.ID), 2) << "another session keeps its rows";
    }
}

TEST_F(FiveStepCriteriaWorkstation, ACopiedSessionAndAnotherSessionsDataCarryEveryValue) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // 1 and 3 differ from the defaults 3 and 2, so a copy that took the defaults again would be
    // noticed.
    krok(s).Prawdop = 1;
    krok(s).Ciezkosc = 3;
    TPomCzynnikKryt& p = kryt(s);
    p.CiezkNast = 2;
    p.PrawdNast = 0.45f;
    // The thresholds also differ from the factor's 0.4 and 0.6, because a copy has to carry the
    // measurement's own.
    p.Przedz1Prawd = 0.1f;
    p.Przedz2Prawd = 0.9f;
    p.CzasPracy = 120;
    p.W = 6;
    p.Z = 3.5f;
    p.N = 0.5f;
    // The rows must be in the database, since the data is read further down by the number of this
    // session.
    ASSERT_TRUE(s.Zapisz(db()));

    kelm::db::Transaction tr(db());
    const auto kopia = TSesjaPom::CreateZKopii(s, &st(), kStan, {}, {}, tr);
    // Gathers the eight values into one list so that a single comparison covers them. They are
    // compared exactly, as neither copying nor storing may change them.
    const auto osiem = [](const TPomCzynnikKryt& k) {
        return QList<float>{float(k.CiezkNast), k.PrawdNast, k.Przedz1Prawd, k.Przedz2Prawd,
                            float(k.CzasPracy), k.W,         k.Z,            k.N};
    };
    EXPECT_EQ(krok(*kopia).Prawdop, 1);
    EXPECT_EQ(krok(*kopia).Ciezkosc, 3);
    EXPECT_EQ(krok(*kopia, 5911).Prawdop, 0) << "the source's values, not the defaults";
    EXPECT_EQ(osiem(kryt(*kopia)), osiem(p));

    // The data of the same factors under another session.
    TSesjaPom& druga = nowaSesja(QDate(2024, 4, 1));
    // The session number says whose rows are read and the measurement says where they go; here the
    // two belong to different sessions.
    rodzaj(19).DBReadDanePom(s.ID, krok(druga), tr);
    rodzaj(21).DBReadDanePom(s.ID, kryt(druga), tr);
    EXPECT_EQ(krok(druga).Ciezkosc, 3);
    EXPECT_EQ(osiem(kryt(druga)), osiem(p));
    tr.commit();
}

TEST_F(FiveStepCriteriaWorkstation, AFactorOutsideTheOwnRangeIsAnInternalError) {
    // Both measurements are given the matching kind, so it is the factor's number, 100 or 7901,
    // that gets them refused. They are built without a session.
    auto& k5 = rodzaj(19);
    auto& kk = rodzaj(21);
    TPomCzynnik5Krok obcy5(nullptr, std::make_unique<kelm::framework::TGenSpecCzynnik>(
                                        100, u"100"_s, u"Hałas"_s, nullptr, &k5, 150, QString(), 0));
    TPomCzynnikKryt obcyK(nullptr, std::make_unique<kelm::framework::TGenSpecCzynnik>(
                                       7901, u"7901"_s, u"Obcy"_s, nullptr, &kk, 150, QString(), 0));
    // Runs the call and returns the text of its exception, or an empty text when nothing was
    // thrown.
    const auto blad = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // The message names the class and the factor, and it is compared whole, with its leading
    // space.
    EXPECT_EQ(blad([&] { k5.OdswiezForm(obcy5); }),
              u" Blad wewnetrzny! Klasa TCzynnik5Krok nie potrafi obsluzyc czynnika Hałas"_s);
    EXPECT_EQ(blad([&] { kk.DajTabyDlaCzynnika(obcyK, {}); }),
              u" Blad wewnetrzny! Klasa TCzynnikKryt nie potrafi obsluzyc czynnika Obcy"_s);
    EXPECT_EQ(blad([&] { kk.OdswiezForm(obcyK); }),
              u" Blad wewnetrzny! Klasa TCzynnikKryt nie potrafi obsluzyc czynnika Obcy"_s);
    // A measurement of the other kind.
    EXPECT_FALSE(blad([&] { k5.KopiujPom(obcyK, obcy5); }).isEmpty());
}

TEST_F(FiveStepCriteriaWorkstation, APanelThatNeverShowedTheMeasurementLeavesItAsItIs) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TfrmTaby& f = TfrmTaby::Forma();
    // The panels get values unlike the measurements': index 0 would be read as probability 1, and
    // the text as 0.9. The panels have not shown these measurements, so reading them must change
    // nothing.
    f.cbPrawd->setCurrentIndex(0);
    f.ePrawdZmierz->setText(u"0.9"_s);
    rodzaj(19).ZczytajTabyDlaCzynnika(krok(s));
    rodzaj(21).ZczytajTabyDlaCzynnika(kryt(s));
    EXPECT_EQ(krok(s).Prawdop, 3);
    EXPECT_EQ(kryt(s).PrawdNast, 0.f);
}

// The same four factors, now worked through the session window and its dialogs.
class FiveStepCriteriaInSessionWindow : public kelm::test::OwnInSessionWindow<FiveStepCriteriaWorkstation> {};

TEST_F(FiveStepCriteriaInSessionWindow, TheOwnFactorListTicksAndUnticksTheFactorsOfBothKinds) {
    // Takes one factor of each kind off the workstation, so that each list opens with one ticked
    // and one unticked entry.
    exec(u"DELETE FROM OCzStan WHERE IDCzynn IN (5911, 5921)"_s);
    QStringList listy[2];
    // Has to be set before the dialog is run, because WykonajForm returns only after the dialog is
    // closed. The function works inside the open dialog and closes it with OK.
    kelm::test::whenModalShown([&](QWidget* okno) {
        auto& f = *static_cast<kelm::framework::TfrmListaWlasne*>(okno);
        int i = 0;
        for (const QString& n : {u"chlbCzynn5Krok"_s, u"chlbCzynnKryt"_s}) {
            // Notes each entry with " +" when it is ticked, before any key changes the ticks.
            QListWidget* l = f.Lista(n);
            for (int r = 0; r < l->count(); ++r)
                listy[i] << l->item(r)->text() + (l->item(r)->checkState() == Qt::Checked ? u" +"_s : u""_s);
            ++i;
        }
        // On their page, Space on the current entry ticks or unticks it.
        for (int i = 0; i < f.Strony->count(); ++i)
            if (f.Strony->widget(i)->isAncestorOf(f.Lista(u"chlbCzynn5Krok"_s))) f.Strony->setCurrentIndex(i);
        // The page has to be in front before its lists can take the focus and the keys.
        kelm::test::pumpEvents();
        // Row 0 of the first list is 5910, which loses its tick; row 1 of the second is 5921,
        // which gains one.
        for (const auto& [n, r] : {std::pair{u"chlbCzynn5Krok"_s, 0}, std::pair{u"chlbCzynnKryt"_s, 1}}) {
            QListWidget* l = f.Lista(n);
            l->setFocus();
            l->setCurrentRow(r);
            QTest::keyClick(l, Qt::Key_Space);
        }
        f.findChild<QPushButton*>(u"bOk"_s)->click();
    });
    ASSERT_TRUE(kelm::framework::frmListaWlasne().WykonajForm(&st()));
    EXPECT_EQ(listy[0].join(u'|'), u"Praca na wysokości +|Praca w nocy"_s);
    EXPECT_EQ(listy[1].join(u'|'), u"Poślizg 'mokry' +|Upadek"_s);
    QList<int> ids;
    for (const auto& e : st().DajCzynniki())
        ids << e.Object->ID;
    // Sorted, so that the check does not depend on the order in which the workstation keeps its
    // factors.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{5920, 5921})) << "5910 unticked, 5921 ticked";
    kelm::db::Transaction tr(db());
    // The dialog's choice is stored by this call, and the table is checked after the commit.
    st().ZapiszCzynniki(tr);
    tr.commit();
    EXPECT_EQ(scalar(u"SELECT LIST(IDCzynn, ',') FROM (SELECT IDCzynn FROM OCzStan WHERE IDStan = :S ORDER BY IDCzynn)"_s,
                     {{u"S"_s, kStan}})
                  .toString(),
              u"5920,5921"_s);
}

TEST_F(FiveStepCriteriaInSessionWindow, FiveStepGradesChosenByKeysRatedSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5910);
    TfrmTaby& f = TfrmTaby::Forma();
    // The panel belongs to a form of its own; its top window being the session window shows that
    // it was placed there. The keys below would be pointless otherwise, so the test stops here.
    ASSERT_EQ(f.gbPom5Krok->window(), &w) << "the panel on the window's page";
    EXPECT_EQ(f.cbPrawd->currentText(), u"wysoce prawdopodobne"_s);
    EXPECT_EQ(f.cbCiezk->currentText(), u"średnia"_s);
    EXPECT_EQ(ocena(w), 30);

    // Grades count from 1 in the order of the list. Home makes the pair 1 and 2, rated 10; the
    // next two steps make 1 and 3, rated 20, and 2 and 3, rated 30.
    wybierz(f.cbPrawd, Qt::Key_Home); // "mało prawdopodobne" with "średnia"
    EXPECT_EQ(ocena(w), 10);
    wybierz(f.cbCiezk, Qt::Key_End); // with "duża"
    EXPECT_EQ(ocena(w), 20);
    wybierz(f.cbPrawd, Qt::Key_Down); // "prawdopodobne" with "duża"
    EXPECT_EQ(ocena(w), 30);
    zatwierdz(w);
    // Probability stands before the slash and severity after it.
    EXPECT_EQ(scalar(u"SELECT Prawdop || '/' || Ciezkosc FROM PCzynnWl_1 WHERE IDCzynn = 5910"_s).toString(),
              u"2/3"_s);

    // A factor without defaults: nothing chosen, rated 10.
    TfrmPomiar& w2 = otworz(5911);
    // The panel is shared by the factors, so showing one without grades has to clear the choice
    // left by 5910.
    EXPECT_EQ(f.cbPrawd->currentIndex(), -1);
    EXPECT_EQ(f.cbCiezk->currentIndex(), -1);
    EXPECT_EQ(ocena(w2), 10);
    // The panel was emptied in between, so the grades shown now come from the measurement and not
    // from what was left in the lists.
    otworz(5910);
    EXPECT_EQ(f.cbPrawd->currentText(), u"prawdopodobne"_s);
    EXPECT_EQ(f.cbCiezk->currentText(), u"duża"_s);
}

TEST_F(FiveStepCriteriaInSessionWindow, CriteriaIndexTypedClassClickedSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5920);
    TfrmTaby& f = TfrmTaby::Forma();
    ASSERT_EQ(f.gbPomCzKryt->window(), &w);
    EXPECT_EQ(f.gbPomCzKryt->title(), u"Poślizg 'mokry'"_s);
    EXPECT_EQ(f.ePrawdZmierz->text(), u"0"_s);
    EXPECT_TRUE(f.rbMaleNast->isChecked());
    EXPECT_EQ(ocena(w), 10) << "a new measurement";
    // The highest index is shown padded with spaces on the left, and they are part of the compared
    // text.
    EXPECT_EQ(f.ePrawdMaks->text(), u"     1.0"_s);

    // P1 0.4, P2 0.6.
    const struct {
        QString p;
        QRadioButton* Klasa;
        int Kod;
    } przypadki[] = {{u"0.4"_s, f.rbMaleNast, 10},   {u"0.4"_s, f.rbSrednieNast, 20},
                     {u"0.6"_s, f.rbMaleNast, 20},   {u"0.39"_s, f.rbDuzeNast, 20},
                     {u"0.6"_s, f.rbSrednieNast, 30}};
    // The cases sit on the thresholds, and reaching one is enough to count. Minor injuries rate 10
    // at P1 and 20 at P2, medium ones 20 at P1 and 30 at P2, and serious ones already 20 just
    // below P1. The last case leaves the medium class chosen, which the saved row relies on
    // further down.
    for (const auto& c : przypadki) {
        kliknij(c.Klasa);
        wpisz(f.ePrawdZmierz, c.p);
        EXPECT_EQ(ocena(w), c.Kod) << c.p.toStdString() << " " << c.Klasa->objectName().toStdString();
    }

    // An index that is no number: the panel says so, the window's OK reports the conversion error
    // and the measurement keeps its values.
    prompts->allowAnyMessage = false;
    // For this one edit other messages are not allowed, so the panel's own text is checked
    // exactly. After it any message is accepted again, and for OK only the growing number of calls
    // is checked.
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.ePrawdZmierz, u"0,5x"_s);
    prompts->allowAnyMessage = true;
    const auto ile = prompts->calls.size();
    w.bOK->click();
    kelm::test::pumpEvents();
    EXPECT_GT(prompts->calls.size(), ile) << "the error shown";
    // The cast throws if the window holds a measurement of another kind. The values are still
    // those of a new measurement: what was typed and clicked so far lived on the panel, and the
    // failed OK did not carry over even the valid class.
    TPomCzynnikKryt& p = dynamic_cast<TPomCzynnikKryt&>(*w.BiezPomiar);
    EXPECT_EQ(p.PrawdNast, 0.f);
    EXPECT_EQ(p.CiezkNast, 1);

    wpisz(f.ePrawdZmierz, u"0.6"_s);
    // Confirms only if the window is still open after the first OK.
    if (w.isVisible()) zatwierdz(w);
    EXPECT_EQ(scalar(u"SELECT CiezkNast FROM PCzynnWl_2 WHERE IDCzynn = 5920"_s).toInt(), 2);
    // The index is kept as a float, so it is compared with a tolerance and not exactly.
    EXPECT_NEAR(scalar(u"SELECT PrawdNast FROM PCzynnWl_2 WHERE IDCzynn = 5920"_s).toDouble(), 0.6, 1e-6);

    // A factor without thresholds and another factor's panel in the same window.
    otworz(5921);
    EXPECT_EQ(f.gbPomCzKryt->title(), u"Upadek"_s);
    otworz(5920);
    // The index and class come back after the panel has shown 5921 in between.
    EXPECT_EQ(f.ePrawdZmierz->text(), u"0.6"_s);
    EXPECT_TRUE(f.rbSrednieNast->isChecked());
}

TEST_F(FiveStepCriteriaInSessionWindow, TheConsequenceClassStaysChoosableOnALockedPage) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // Saved first, because the status below is set on a row that has to exist already.
    ASSERT_TRUE(s.Zapisz(db()));
    exec(u"UPDATE PCzynSes SET Status = 2 WHERE IDCzynn = 5920"_s);
    // Opened after the change of status, so that the page is built as a locked one.
    otworz(5920);
    TfrmTaby& f = TfrmTaby::Forma();
    // The labels are checked together with the buttons, as each of them has to stay enabled.
    for (QWidget* x : std::initializer_list<QWidget*>{f.rbMaleNast, f.rbSrednieNast, f.rbDuzeNast, f.lDuzeNast,
                                                      f.lCiezkNastep})
        EXPECT_TRUE(x->isEnabled()) << x->objectName().toStdString();
}

TEST_F(FiveStepCriteriaInSessionWindow, ANewMeasurementDateTakesTheFactorsChangedThresholds) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5920);
    TfrmTaby& f = TfrmTaby::Forma();
    // The index is typed but not confirmed with OK, so at this point it is on the panel. 0.45 is
    // above P1 0.4 but below P2 0.6.
    wpisz(f.ePrawdZmierz, u"0.45"_s);
    EXPECT_EQ(ocena(w), 10) << "minor injuries below P2 0.6";
    exec(u"UPDATE DPRWWLCZYN SET PRZEDZ1PRAWD = 0.2, PRZEDZ2PRAWD = 0.4 WHERE IDCZYNN = 5920"_s);
    // The new date refreshes the admissible values, with P2 now 0.4. The panel has to be read into
    // the measurement first, or the typed 0.45 would be lost and the rating would start from the
    // old index 0.
    wpisz(w.eData, u"2024-03-04"_s);
    EXPECT_EQ(ocena(w), 20) << "0.45 is above the new P2";
    const auto& p = dynamic_cast<TPomCzynnikKryt&>(*w.BiezPomiar);
    EXPECT_FLOAT_EQ(p.PrawdNast, 0.45f) << "the panel read before the thresholds";
    EXPECT_FLOAT_EQ(p.Przedz2Prawd, 0.4f);
}

} // namespace
