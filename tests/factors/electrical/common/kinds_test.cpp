// The five probability-index kinds on a database copy: the factor lists putting their factors on a
// workstation (the mechanical check list and the three check boxes of the physical-factor list,
// the special-factor list with its details), storage (inserted once with the measurement's ID,
// then updated), removal, reading another session, copying a session, multiples and the kind
// check.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/electrical/explosion/kinds.h"
#include "factors/electrical/highvoltage/kinds.h"
#include "factors/electrical/lowvoltage/kinds.h"
#include "factors/electrical/mechanical/kinds.h"
#include "factors/electrical/special/kinds.h"
#include "framework/factor_selection.h"
#include "probability_workstation.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::electrical;
using kelm::test::whenModalShown;

namespace {

// Drives the kinds the way the program does, against the workstation prepared by the base fixture
// and with a logged-in user whose rights are all set to 2. A test changes the factor set through a
// modal dialog or through direct inserts, writes it with zapiszCzynniki, and then checks both the
// workstation object from st() and the rows in the tables. Each dialog handler is registered
// before WykonajForm and ends by clicking bOk. ProbabilityMeasurements builds on this fixture for
// tests that fill, store, read and copy measurement sessions.
class ProbabilityKinds : public kelm::test::ProbabilityWorkstation {
protected:
    void SetUp() override {
        ProbabilityWorkstation::SetUp();
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
    }
    void TearDown() override {
        // The user set in SetUp is held outside the fixture, so without this reset a later test in
        // the same process would still see it.
        kelm::core::resetZalogowanegoUzytkownika();
        ProbabilityWorkstation::TearDown();
    }
    // Factor names in the order the workstation holds them. This is the state in memory; what was
    // stored is checked with wiersze or liczba.
    QStringList czynniki() { return st().DajCzynniki().keys(); }
    // With id 0 it counts all rows of the workstation. Any other id adds the condition and its :C
    // parameter together, so placeholders and parameters stay in step. The table name is pasted
    // into the SQL, so it must have an IDStan column, and IDCzynn too when an id is given.
    int wiersze(const QString& tabela, int id = 0) {
        kelm::db::Params p{{u"S"_s, kStan}};
        if (id) p.append({u"C"_s, id});
        return liczba(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE IDStan = :S"_s +
                          (id ? u" AND IDCzynn = :C"_s : QString()),
                      p);
    }
    // ZapiszCzynniki works inside the caller's transaction, so the commit belongs here. The dialog
    // tests call this after WykonajForm, before they count rows.
    void zapiszCzynniki() {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    }
    // Row of the check list with the factor id.
    static int wiersz(QListWidget* l, int id) {
        // The factor id is stored in the item's user data, not in its text or position. The first
        // match wins, and -1 means the factor is not in the list.
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == id) return i;
        return -1;
    }
    // The space bar on the row ticks or unticks it, as a user does.
    static void przelacz(QListWidget* l, int id) {
        // The key acts on the current row of the focused list, so both are set first. The call
        // flips the state: a second call for the same id undoes the first.
        l->setFocus();
        l->setCurrentRow(wiersz(l, id));
        QTest::keyClick(l, Qt::Key_Space);
    }
    // The factor must be in the list, since the item is used without a null check. A partly
    // checked item counts as not ticked.
    static bool zaznaczony(QListWidget* l, int id) {
        return l->item(wiersz(l, id))->checkState() == Qt::Checked;
    }
};

TEST_F(ProbabilityKinds, TheMechanicalCheckListTakesAnUntickedFactorOffAndAddsATickedOne) {
    naStanowisku(2001);
    naStanowisku(2105);
    TfrmListaFizyczne0& lista = frmListaFizyczne0();
    // Registered before WykonajForm because the checks and clicks have to run while the modal
    // dialog is open.
    whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
        QListWidget* l = lista.chlbMech;
        EXPECT_FALSE(l->isHidden()) << "the mechanical kind is built";
        EXPECT_TRUE(zaznaczony(l, 2001));
        EXPECT_TRUE(zaznaczony(l, 2105));
        EXPECT_FALSE(zaznaczony(l, 2002));
        // Only 2001 is unticked, so after OK the workstation should keep 2105 alone.
        przelacz(l, 2001);
        EXPECT_FALSE(zaznaczony(l, 2001));
        QTest::mouseClick(lista.bOk, Qt::LeftButton);
    });
    EXPECT_TRUE(lista.WykonajForm(&st()));
    EXPECT_EQ(czynniki(), QStringList{u"Spadające przedmioty"_s});
    zapiszCzynniki();
    EXPECT_EQ(wiersze(u"OCzStan"_s), 1);
    // Packs two columns into one number: 2105 * 10 + 0 = 21050. With Dodatkowe 1 it would be
    // 21051, so one comparison checks both the factor and the flag.
    EXPECT_EQ(liczba(u"SELECT IDCzynn * 10 + Dodatkowe FROM OCzStan WHERE IDStan = :S"_s, {{u"S"_s, kStan}}),
              21050);

    // Ticked again with a new one: both come, the list stays sorted as the workstation keeps it.
    whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
        // 2105 is still ticked from the workstation, so ticking 2001 and 2002 should give three
        // rows.
        przelacz(lista.chlbMech, 2001);
        przelacz(lista.chlbMech, 2002);
        QTest::mouseClick(lista.bOk, Qt::LeftButton);
    });
    EXPECT_TRUE(lista.WykonajForm(&st()));
    zapiszCzynniki();
    EXPECT_EQ(wiersze(u"OCzStan"_s), 3);
    // Drops the workstation object that the dialog changed, so the checks below do not rest on its
    // state in memory.
    stanowisko.reset();
    EXPECT_EQ(czynniki().size(), 3);
    // Compares addresses: the factor must point to the very kind object registered under type 3,
    // not to an equal one.
    EXPECT_EQ(st().DajCzynniki().object(0)->Czynnik, &kind(3));
}

TEST_F(ProbabilityKinds, EachCheckBoxAddsItsFactorOnceAndUntickingDeletesItsRow) {
    kelm::test::PrompterGuard g;
    // Each case ties a check box to its kind and factor. The first field is the Qt object name
    // that findChild looks for, so it must match the dialog's name exactly.
    const struct {
        const char16_t* box;
        int type, id;
    } cases[] = {{u"cbWybuch", 5, 4000}, {u"cbPradNis", 7, 5001}, {u"cbPradWys", 8, 5002}};
    TfrmListaFizyczne0& lista = frmListaFizyczne0();
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.box).toStdString());
        auto* box = lista.findChild<QCheckBox*>(QString::fromUtf16(c.box));
        ASSERT_NE(box, nullptr);
        // The first pass ticks the box and accepts. The second opens the dialog again with the box
        // already ticked and only accepts, which must not add the factor a second time.
        for (int raz = 0; raz < 2; ++raz) {
            whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
                EXPECT_FALSE(box->isHidden());
                EXPECT_EQ(box->isChecked(), raz == 1) << "ticked from the workstation";
                // A click in the second pass would untick the box, so it is made only in the
                // first.
                if (raz == 0) QTest::mouseClick(box, Qt::LeftButton);
                EXPECT_TRUE(box->isChecked());
                QTest::mouseClick(lista.bOk, Qt::LeftButton);
            });
            EXPECT_TRUE(lista.WykonajForm(&st()));
            zapiszCzynniki();
        }
        // Counts by factor ID over the whole list, so a duplicate shows up as 2 and a lost factor
        // as 0.
        int ile = 0;
        for (const auto& e : st().DajCzynniki())
            ile += e.Object->ID == c.id;
        EXPECT_EQ(ile, 1) << "ticking it twice adds it once";
        // Looks at the last entry, because a newly added factor is expected at the end of the
        // list.
        EXPECT_EQ(st().DajCzynniki().object(st().DajCzynniki().count() - 1)->Czynnik, &kind(c.type));
        EXPECT_EQ(wiersze(u"OCzStan"_s, c.id), 1);

        // Third opening in the same case: the box is ticked, so a single click clears it and OK
        // must take the factor's row out of OCzStan. The next case then starts without this
        // factor.
        whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::mouseClick(lista.bOk, Qt::LeftButton);
        });
        EXPECT_TRUE(lista.WykonajForm(&st()));
        zapiszCzynniki();
        EXPECT_EQ(wiersze(u"OCzStan"_s, c.id), 0);
        // A box of another kind is refused.
        QCheckBox obcy;
        // The kind recognises its box by object name. This name belongs to none of the three
        // cases, so each kind must throw instead of adding its factor.
        obcy.setObjectName(u"cbHalas"_s);
        EXPECT_THROW(kind(c.type).UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);
    }
    // Given a check list, kind 3 reports false and does not throw, unlike the box kinds above when
    // they get a foreign box.
    EXPECT_FALSE(kind(3).UzupCzynnNaStan(&st(), lista.chlbMech)) << "the check-list kind binds no box";
}

TEST_F(ProbabilityKinds, SpecialFactorsKeepTheirDescriptionsOnTheWorkstationAndInTheirMeasurements) {
    // The comma separates details: 'a, b' appears in the dialog as two detail rows. Factor 5200
    // below has an empty description and so covers a factor without details.
    exec(u"INSERT INTO OOper (IDStan, IDCzynn, OpisCzyn) VALUES (:S, 5101, 'a, b')"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OOper (IDStan, IDCzynn, OpisCzyn) VALUES (:S, 5200, '')"_s, {{u"S"_s, kStan}});
    naStanowisku(5101, 1);
    naStanowisku(5200, 1);
    // Two rows with Dodatkowe 1, however often the kind reads them: two entries.
    EXPECT_EQ(czynniki(), (QStringList{u"Praca w nocy"_s, u"Praca z bronią"_s}));
    {
        kelm::db::Transaction tr(db());
        kind(9).DBReadCzynnNaStan(&st(), tr);
        kind(9).DBReadCzynnNaStan(&st(), tr);
    }
    ASSERT_EQ(czynniki().size(), 2);
    // Finds the description by factor ID. The text for a missing factor differs from an empty
    // string, so a lost factor is not mistaken for one without a description.
    const auto opis = [this](int id) {
        for (const auto& e : st().DajCzynniki())
            if (e.Object->ID == id) return OpisCzynnika(e.Object.get());
        return u"(brak)"_s;
    };
    EXPECT_EQ(opis(5101), u"a, b"_s);

    // A session measures the factor with the workstation's description.
    nowaSesja(QDate(2024, 3, 1));
    {
        TSesjaPom& s = *st().DajSesje().object(0);
        auto& p = pomiar<TPomCzynnikaPolicja>(s, 5101);
        EXPECT_EQ(p.OpisCzyn, u"a, b"_s);
        // The displayed name is the factor's name, a CR LF line break and the description in
        // brackets.
        EXPECT_EQ(p.DajNazweWyswCzynn(), u"Praca z bronią\r\n(a, b)"_s);
        p.PrawdNast = 0.4f;
        ASSERT_TRUE(s.Zapisz(db()));
    }
    // The list shows the details ticked; "b" unticked with the keys, OK.
    TfrmListaPolicja& lista = frmListaPolicja();
    whenModalShown(u"frmListaPolicja"_s, [&](QWidget*) {
        QListWidget* l = lista.chlbPolicja;
        EXPECT_TRUE(zaznaczony(l, 5101));
        EXPECT_TRUE(zaznaczony(l, 5200));
        l->setFocus();
        // The detail list follows the current row, so 5101 is made current before its two details
        // are counted.
        l->setCurrentRow(wiersz(l, 5101));
        ASSERT_EQ(lista.clbUszCzynnPolicja->count(), 2);
        EXPECT_EQ(lista.clbUszCzynnPolicja->item(1)->checkState(), Qt::Checked);
        lista.clbUszCzynnPolicja->setFocus();
        // Row 1 is the second detail, "b". Unticking it should turn the description "a, b" into
        // "a".
        lista.clbUszCzynnPolicja->setCurrentRow(1);
        QTest::keyClick(lista.clbUszCzynnPolicja, Qt::Key_Space);
        EXPECT_EQ(lista.clbUszCzynnPolicja->item(1)->checkState(), Qt::Unchecked);
        QTest::mouseClick(lista.bOk, Qt::LeftButton);
    });
    EXPECT_TRUE(lista.WykonajForm(&st()));
    EXPECT_EQ(opis(5101), u"a"_s);
    zapiszCzynniki();
    EXPECT_EQ(scalar(u"SELECT OpisCzyn FROM OOper WHERE IDStan = :S AND IDCzynn = 5101"_s, {{u"S"_s, kStan}}),
              QVariant(u"a"_s));
    // Changing details must leave the factors themselves alone, so both special rows are still
    // there.
    EXPECT_EQ(
        liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND Dodatkowe = 1"_s, {{u"S"_s, kStan}}), 2);

    // The stored measurement keeps its description; a new session takes the new one.
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(wczytana(), 5101).OpisCzyn, u"a, b"_s);
    {
        TSesjaPom& s = wczytana();
        auto& p = pomiar<TPomCzynnikaPolicja>(s, 5101);
        // The refresh takes the text from the measurement's own factor and not from the
        // workstation, where the description is already "a".
        kind(9).UaktWartDopPom(p);
        EXPECT_EQ(p.OpisCzyn, u"a, b"_s) << "a stored measurement's factor carries the stored text";
    }
    {
        TGenSpecCzynnik* c = st().DajCzynniki().object(st().DajCzynniki().indexOf(u"Praca z bronią"_s));
        const auto nowy = kind(9).UtworzWynPomDlaCzynn(nullptr, *c);
        // The cast to a reference throws if the object is of another class, so this line checks
        // the type created as well as the text.
        EXPECT_EQ(dynamic_cast<TPomCzynnikaPolicja&>(*nowy).OpisCzyn, u"a"_s);
        // A new session first takes over the previous session's values; its factor, the new text.
        auto& p = pomiar<TPomCzynnikaPolicja>(nowaSesja(QDate(2024, 5, 1)), 5101);
        // The refresh replaces the description taken over from the earlier session, "a, b", with
        // the one on the session's factor, "a".
        kind(9).UaktWartDopPom(p);
        EXPECT_EQ(p.OpisCzyn, u"a"_s);
    }

    // Everything unticked: no OOper row, no special OCzStan row.
    whenModalShown(u"frmListaPolicja"_s, [&](QWidget*) {
        // Both factors are still ticked here, so one key press each clears the list.
        przelacz(lista.chlbPolicja, 5101);
        przelacz(lista.chlbPolicja, 5200);
        QTest::mouseClick(lista.bOk, Qt::LeftButton);
    });
    EXPECT_TRUE(lista.WykonajForm(&st()));
    zapiszCzynniki();
    EXPECT_EQ(wiersze(u"OOper"_s), 0);
    // The bounds are inclusive and take in both 5101 and 5200, so a leftover of either would be
    // counted.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn BETWEEN 5100 AND 5500"_s,
                     {{u"S"_s, kStan}}),
              0);
}

// ---- measurements ---------------------------------------------------------------------------------

class ProbabilityMeasurements : public ProbabilityKinds {
protected:
    // The workstation with one factor of every kind (5101 with a description).
    void wszystkie() {
        // The doubled quote is SQL escaping; the stored text is O'Brien, b. The apostrophe makes
        // later saves and reads fail if the text is put into SQL without proper quoting or
        // binding.
        exec(u"INSERT INTO OOper (IDStan, IDCzynn, OpisCzyn) VALUES (:S, 5101, 'O''Brien, b')"_s,
             {{u"S"_s, kStan}});
        naStanowisku(5101, 1);
        // 2001 and 2002 share the mechanical kind, which is why the tests expect two rows in
        // PCzMech and one in each other measurement table.
        for (int id : {2001, 2002, 4000, 5001, 5002})
            naStanowisku(id);
    }
    // zmiana is added to the probabilities only. A second fill with another value therefore shows
    // whether a save replaced the old numbers, while the other fields must come back unchanged.
    static void wypelnij(TSesjaPom& s, float zmiana) {
        // Sets the date on every measurement, including 2002, which otherwise keeps its defaults
        // because nothing below fills it.
        for (auto& p : s.Pomiary())
            p->DataPom = s.Data;
        auto& m = pomiar<TPomCzynnikaMech>(s, 2001);
        m.CiezkNast = 2;
        m.PrawdNast = 0.45f + zmiana;
        m.CzasPracy = 420;
        m.W = 5;
        m.Z = 3.5f;
        m.N = 0.7f;
        // Must follow the probability, since the multiple is worked out from it and kept in the
        // measurement: with no change, 0.45 / 0.6 = 0.75.
        m.ObliczKrotn();
        auto& o = pomiar<TPomCzynnikaPolicja>(s, 5101);
        o.CiezkNast = 3;
        o.PrawdNast = 0.2f + zmiana;
        o.ObliczKrotn();
        auto& w = pomiar<TPomCzynnikaWybuch>(s, 4000);
        w.PrawdKonc = 0.5f + zmiana;
        w.SumCzasPrac = 2.5f;
        w.ObliczKrotn();
        auto& n = pomiar<TPomCzynnPradNis>(s, 5001);
        n.PrawdKonc = 0.0001f + zmiana;
        // Only 5001 gets a next test date. 5002 keeps 0, meaning no date, which is stored as NULL.
        n.TermNastBadPradu = kelm::core::toDateTime(QDate(2025, 3, 1));
        auto& h = pomiar<TPomCzynnPradWys>(s, 5002);
        h.PrawdKonc = 0.7f + zmiana;
    }
};

TEST_F(ProbabilityMeasurements, NewMeasurementsTakeTheDefaultsAndTheThresholdsOfTheirHazard) {
    wszystkie();
    // The threshold tables are changed before the session is created, because new measurements
    // take their thresholds at that moment. The mechanical table is left alone, so 2001 still gets
    // 0.3 and 0.6.
    exec(u"UPDATE DPrwWybuch SET WchP1 = 0.25, WchP2 = 0.5"_s);
    exec(u"DELETE FROM DPrwPradWys"_s);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    const auto& m = pomiar<TPomCzynnikaMech>(s, 2001);
    EXPECT_EQ(m.CiezkNast, 1);
    EXPECT_EQ(m.PrawdNast, 0.0f);
    EXPECT_EQ(m.CzasPracy, 480);
    EXPECT_EQ(m.W + m.Z + m.N, 0.0f);
    EXPECT_EQ(m.Przedz1Prawd, 0.3f);
    EXPECT_EQ(m.Przedz2Prawd, 0.6f);
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(s, 5101).OpisCzyn, u"O'Brien, b"_s);
    EXPECT_EQ(pomiar<TPomCzynnikaWybuch>(s, 4000).Przedz2Prawd, 0.5f);
    const auto& h = pomiar<TPomCzynnPradWys>(s, 5002);
    EXPECT_EQ(h.Przedz1Prawd, 0.0f) << "an empty table gives 0";
    EXPECT_EQ(h.Przedz2Prawd, 0.0f);
    EXPECT_EQ(h.TermNastBadPradu, 0);

    // Texts and multiples of each class.
    const struct {
        int id;
        const char16_t *param, *czas;
    } texts[] = {
        {2001, u"a) Wskaźnik prawdopodobieństwa []\r\nb) Ciężkość następstw []\r\n", u"480"},
        {4000, u"a) Wskaźnik końcowy prawdopodobieństwa []\r\n", u"480"},
        {5001,
         u"a) Ryzyko wypadków śmiertelnych wyrażone prawdopodobieństwem zaistnienia takich zdarzeń [1/a]\r\n",
         u""},
        {5002, u"a) Wskaźnik końcowy prawdopodobieństwa []\r\n", u""},
    };
    // Runs before wypelnij: measurements that have not been filled in must show a dash for both
    // the limit and the multiple.
    for (const auto& t : texts) {
        const TGenPomCzynnika& p = *s.ZnajdzPomiar(t.id);
        EXPECT_EQ(p.DajNazweParamIJedn(), QString::fromUtf16(t.param)) << t.id;
        EXPECT_EQ(p.DajWynikTytul(), p.DajNazweParamIJedn());
        EXPECT_EQ(p.DajCzasEksp(), QString::fromUtf16(t.czas)) << t.id;
        EXPECT_EQ(p.DajWynikNDS(), u" - "_s);
        EXPECT_EQ(p.DajWynikKrotn(), u" - "_s);
    }
    wypelnij(s, 0.0f);
    EXPECT_FLOAT_EQ(pomiar<TPomCzynnikaMech>(s, 2001).WYB_ML, 0.75f) << "0.45 / 0.6";
    EXPECT_FLOAT_EQ(pomiar<TPomCzynnikaMech>(s, 2001).DajMaxKrotnGrup(1, 0, 0, 0), 0.75f);
    // -1 stands for "no multiple". It must remain -1 here even though wypelnij called ObliczKrotn
    // for this measurement.
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(s, 5101).MAKS_M, -1.0f) << "a special measurement has no multiple";
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(s, 5101).DajMaxKrotnGrup(1, 1, 1, 1), -1.0f);
    // The probability 0.5 divided by the upper threshold set above, 0.5, gives exactly 1.
    EXPECT_FLOAT_EQ(pomiar<TPomCzynnikaWybuch>(s, 4000).MAKS_K, 1.0f);
    // The emptied table left the upper threshold at 0, so the result must be -1 and not a division
    // by zero.
    EXPECT_EQ(pomiar<TPomCzynnPradWys>(s, 5002).DajMaxKrotnGrup(1, 1, 1, 1), -1.0f) << "no P2, no multiple";
}

TEST_F(ProbabilityMeasurements, StoredOnceWithTheMeasurementsIdThenUpdatedInPlace) {
    wszystkie();
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    wypelnij(s, 0.0f);
    ASSERT_TRUE(s.Zapisz(db()));
    const char16_t* tabele[] = {u"PCzMech", u"PCzOper", u"PCzWybuch", u"PCzPradNis", u"PCzPradWys"};
    // Every row is its measurement's: ID, session and factor of its PCzynSes row.
    const auto sprawdzWiersze = [&] {
        for (const char16_t* t : tabele) {
            const QString T = QString::fromUtf16(t);
            // The join counts only rows whose ID, factor and session all match the parent row. The
            // plain count after it must give the same number, which rules out extra rows without a
            // matching parent.
            EXPECT_EQ(
                liczba(u"SELECT COUNT(*) FROM "_s + T +
                       u" t JOIN PCzynSes p ON p.ID = t.ID AND p.IDCzynn = t.IDCzynn AND p.IDSesjaPom = "
                       u"t.IDSesjaPom"_s),
                T == u"PCzMech"_s ? 2 : 1)
                << T.toStdString();
            EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM "_s + T), T == u"PCzMech"_s ? 2 : 1) << "2001 and 2002";
        }
    };
    sprawdzWiersze();
    // Reads one multiple of one factor in session s. The column name is pasted in because SQL
    // parameters cannot stand for names. s.ID is read at the time of the call, after the session
    // was saved.
    const auto krotnosc = [&](const QString& kolumna, int id) {
        return scalar(u"SELECT k."_s + kolumna +
                          u" FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID WHERE p.IDCzynn = :C AND "
                          u"p.IDSesjaPom = :S"_s,
                      {{u"C"_s, id}, {u"S"_s, s.ID}})
            .toFloat();
    };
    EXPECT_FLOAT_EQ(krotnosc(u"MAKS_M"_s, 2001), 0.75f);
    EXPECT_EQ(krotnosc(u"WYB_KC"_s, 5101), -1.0f);
    EXPECT_TRUE(scalar(u"SELECT TermNastBad FROM PCzPradWys"_s).isNull()) << "no date is NULL";

    // Saved again with other values: the same rows change.
    TSesjaPom& w = wczytana();
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(w, 5101).OpisCzyn, u"O'Brien, b"_s);
    // Moves the probabilities by 0.01, for example 0.45 to 0.46, so old and new values can be told
    // apart after the second save.
    wypelnij(w, 0.01f);
    ASSERT_TRUE(w.Zapisz(db()));
    // The counts must be the same as after the first save. Inserting again would give four
    // mechanical rows and two in each other table.
    sprawdzWiersze();
    TSesjaPom& z = wczytana();
    const auto& m = pomiar<TPomCzynnikaMech>(z, 2001);
    EXPECT_EQ(m.CiezkNast, 2);
    // Compared with a tolerance, because 0.45f + 0.01f need not be the same float as 0.46f. Fields
    // that were not shifted are compared exactly.
    EXPECT_FLOAT_EQ(m.PrawdNast, 0.46f);
    EXPECT_EQ(m.Przedz1Prawd, 0.3f);
    EXPECT_EQ(m.CzasPracy, 420);
    EXPECT_EQ(m.W, 5.0f);
    EXPECT_EQ(m.Z, 3.5f);
    EXPECT_EQ(m.N, 0.7f);
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(z, 5101).CiezkNast, 3);
    EXPECT_EQ(pomiar<TPomCzynnikaWybuch>(z, 4000).SumCzasPrac, 2.5f);
    EXPECT_FLOAT_EQ(pomiar<TPomCzynnikaWybuch>(z, 4000).PrawdKonc, 0.51f);
    EXPECT_EQ(kelm::core::toQDate(pomiar<TPomCzynnPradNis>(z, 5001).TermNastBadPradu), QDate(2025, 3, 1));
    EXPECT_FLOAT_EQ(pomiar<TPomCzynnPradWys>(z, 5002).PrawdKonc, 0.71f);
}

TEST_F(ProbabilityMeasurements, RemovingDeletesOneFactorsRowOrTheWholeSessions) {
    wszystkie();
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // Saved with default values, since this test looks only at which rows exist.
    ASSERT_TRUE(s.Zapisz(db()));
    // The type picks the kind, and so the table; the id names the factor, with 0 standing for all
    // of the kind's factors in the session.
    const auto usun = [&](int type, int id) {
        kelm::db::Transaction tr(db());
        kind(type).DBRemovePomDlaSesji(&s, id, tr);
        tr.commit();
    };
    usun(3, 2001);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PCzMech"_s), 1);
    // One row is left at this point, so reading its factor id shows that the right one was
    // deleted.
    EXPECT_EQ(liczba(u"SELECT IDCzynn FROM PCzMech"_s), 2002);
    usun(3, 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PCzMech"_s), 0);
    // 9999 is not a factor of this session, yet the row of 5001 must go: a kind with a single
    // factor ignores the id.
    usun(7, 9999);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PCzPradNis"_s), 0) << "the kind's one factor, whatever is named";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PCzPradWys"_s), 1);
    // The special kind does filter by id. 5200 is not measured here, so the row of 5101 has to
    // survive.
    usun(9, 5200);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PCzOper"_s), 1) << "another special factor's row stays";
}

TEST_F(ProbabilityMeasurements, ReadingASessionWithoutTheFactorsRowGivesZerosAndWithOneItsValues) {
    wszystkie();
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    wypelnij(s, 0.0f);
    ASSERT_TRUE(s.Zapisz(db()));
    // Kept as a plain number after the save, so the reads below can name the source session
    // without using s again.
    const int IdZrodla = s.ID;
    TSesjaPom& d = nowaSesja(QDate(2024, 4, 1));
    kelm::db::Transaction tr(db());
    for (int id : {2001, 5101, 4000, 5001, 5002}) {
        TGenPomCzynnika& p = *d.ZnajdzPomiar(id);
        // The source session is given by ID and the target by reference, so the values of the
        // stored March session land in the unsaved April one.
        p.DajCzynnik()->DBReadDanePom(IdZrodla, p, tr);
    }
    EXPECT_EQ(pomiar<TPomCzynnikaMech>(d, 2001).CzasPracy, 420);
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(d, 5101).OpisCzyn, u"O'Brien, b"_s);
    EXPECT_EQ(kelm::core::toQDate(pomiar<TPomCzynnPradNis>(d, 5001).TermNastBadPradu), QDate(2025, 3, 1));
    for (int id : {2001, 5101, 4000, 5001, 5002}) {
        TGenPomCzynnika& p = *d.ZnajdzPomiar(id);
        // No session with this ID was created here, so the read finds no row. The measurements
        // were filled by the loop above, which makes it visible that a missing row clears the old
        // values.
        p.DajCzynnik()->DBReadDanePom(IdZrodla + 1000, p, tr);
    }
    const auto& m = pomiar<TPomCzynnikaMech>(d, 2001);
    EXPECT_EQ(m.CiezkNast, 0);
    EXPECT_EQ(m.CzasPracy, 0);
    // The thresholds are cleared as well, although the measurement got 0.3 and 0.6 when it was
    // created.
    EXPECT_EQ(m.PrawdNast + m.Przedz1Prawd + m.Przedz2Prawd + m.W + m.Z + m.N, 0.0f);
    EXPECT_EQ(pomiar<TPomCzynnikaPolicja>(d, 5101).OpisCzyn, QString());
    EXPECT_EQ(pomiar<TPomCzynnikaWybuch>(d, 4000).SumCzasPrac, 0.0f);
    EXPECT_EQ(pomiar<TPomCzynnPradNis>(d, 5001).TermNastBadPradu, 0);
    EXPECT_EQ(pomiar<TPomCzynnPradWys>(d, 5002).PrawdKonc, 0.0f);
}

TEST_F(ProbabilityMeasurements, ACopiedSessionCarriesEveryValueOfEachKind) {
    wszystkie();
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    wypelnij(s, 0.0f);
    // Set apart from the usual 0.3, so the copy passes only if it carries the measurement's own
    // threshold and does not take the default afresh.
    pomiar<TPomCzynnikaMech>(s, 2001).Przedz1Prawd = 0.2f;
    kelm::db::Transaction tr(db());
    // s was not saved in this test, so its values have to be copied from the objects in memory,
    // not from the measurement tables.
    const auto kopia = TSesjaPom::CreateZKopii(s, &st(), kStan, {}, {}, tr);
    const auto& m = pomiar<TPomCzynnikaMech>(*kopia, 2001);
    // The addresses must differ: the copy owns its measurements and does not share them with the
    // source.
    EXPECT_NE(&m, &pomiar<TPomCzynnikaMech>(s, 2001));
    EXPECT_EQ(m.CiezkNast, 2);
    // Exact comparison works because wypelnij added 0 and copying does not change a float.
    EXPECT_EQ(m.PrawdNast, 0.45f);
    EXPECT_EQ(m.Przedz1Prawd, 0.2f);
    EXPECT_EQ(m.Przedz2Prawd, 0.6f);
    EXPECT_EQ(m.CzasPracy, 420);
    EXPECT_EQ(m.W, 5.0f);
    EXPECT_EQ(m.Z, 3.5f);
    EXPECT_EQ(m.N, 0.7f);
    const auto& o = pomiar<TPomCzynnikaPolicja>(*kopia, 5101);
    EXPECT_EQ(o.CiezkNast, 3);
    EXPECT_EQ(o.OpisCzyn, u"O'Brien, b"_s);
    EXPECT_EQ(OpisCzynnika(o.SpecCzynnik.get()), u"O'Brien, b"_s)
        << "the factor is cloned with its description";
    const auto& w = pomiar<TPomCzynnikaWybuch>(*kopia, 4000);
    EXPECT_EQ(w.PrawdKonc, 0.5f);
    EXPECT_EQ(w.SumCzasPrac, 2.5f);
    EXPECT_EQ(w.Przedz1Prawd, 0.3f);
    EXPECT_EQ(kelm::core::toQDate(pomiar<TPomCzynnPradNis>(*kopia, 5001).TermNastBadPradu),
              QDate(2025, 3, 1));
    EXPECT_EQ(pomiar<TPomCzynnPradWys>(*kopia, 5002).PrawdKonc, 0.7f);
}

TEST_F(ProbabilityMeasurements, AMeasurementOfAnotherFactorIsAnInternalError) {
    kelm::test::PrompterGuard g;
    // The class and the kind pointer both belong to kind 3 and only the factor, 4000, is foreign.
    // The refusal must therefore come from looking at the factor.
    TPomCzynnikaMech obcy(
        nullptr, std::make_unique<TGenSpecCzynnik>(4000, u"4000"_s, u"Zagrożenie wybuchem i pożarem"_s,
                                                   nullptr, &kind(3), 140, u"PWybPoz"_s, 0));
    // One call per pass, each of which must throw. ADD_FAILURE is reached only when the call
    // returns normally, and op tells which one did.
    for (int op = 0; op < 3; ++op) {
        try {
            if (op == 0) kind(3).DajTabyDlaCzynnika(obcy, {});
            if (op == 1) kind(3).OdswiezForm(obcy);
            if (op == 2) kind(3).UstawFormPoZablok(obcy);
            ADD_FAILURE() << "accepted " << op;
        } catch (const kelm::core::Exception& e) {
            // The whole text is compared, including its leading space, the class name and the
            // foreign factor's name.
            EXPECT_EQ(
                e.Message(),
                u" Blad wewnetrzny! Klasa TCzynnikMech nie potrafi obsluzyc czynnika Zagrożenie wybuchem i pożarem"_s);
        }
    }
    QString grupa;
    for (int type : {3, 5, 7, 8, 9}) {
        // Unlike the three calls above, this one accepts a factor of another kind: all five kinds
        // are asked about factor 4000 and give the same group.
        kind(type).DajGrupeCzynn(*obcy.SpecCzynnik, grupa);
        EXPECT_EQ(grupa, u"Fizyczne"_s);
        EXPECT_FALSE(FamilyRegistry::current().isStandIn(type));
    }
}

} // namespace
