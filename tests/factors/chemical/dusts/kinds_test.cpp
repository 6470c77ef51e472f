// The dust kind on a database copy: the dust dialog by the reference date, new measurements by
// the session date and the 2018 records, the round trip through PPyly, the silica range lists,
// the limit check of a changed measurement date and the workstation's rows.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/chemical/dusts/dust_dialog.h"
#include "factors/chemical/dusts/dust_limits.h"
#include "factors/chemical/dusts/dust_workstation.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::chemical;

namespace {

// Drives the dust kind as the workstation and session windows would, and checks the outcome both
// in the objects and in the tables. Factors put on the workstation by czynnik become measurements
// when nowaSesja builds a session; pomiar hands out references to these, so a test changes them in
// place before saving or checking. Lists changed through the dialog stay in memory until
// ZapiszCzynniki and a commit. The reference date, the logged-in user and the previous values
// remembered by kind() are shared state, so a test sets them before the call that reads them.
class DustKind : public kelm::test::DustWorkstation {
protected:
    // A NULL converts to 0 here, so this suits counts; where NULL itself matters the tests call
    // scalar() and isNull().
    static int ile(const QString& sql, const kelm::db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // The dialog confirmed (or not) at the reference date with the boxes ticked by Ustaw.
    void dialog(const QDate& Data, bool Ok, std::function<void(TfrmPylyDefCzynnika&)> Ustaw = {}) {
        // The reference date is program-wide and has to be in place before the kind prepares its
        // form. The helper does not put the former date back.
        kelm::core::programState().DataStanu = Data;
        kind().IniPolaFormCzynnNaStan(&st());
        // The handler is registered before the call that opens the dialog, because a modal dialog
        // does not return until it is closed. Ok and Ustaw are captured by value for that later
        // run.
        kelm::test::whenModalShown([Ok, Ustaw](QWidget* w) {
            auto& d = dynamic_cast<TfrmPylyDefCzynnika&>(*w);
            if (Ustaw) Ustaw(d);
            (Ok ? d.bOk : d.bAnuluj)->click();
        });
        // The workstation's list is updated on a confirmed dialog only, which is why Cancel can
        // leave it as it was.
        if (kind().UzupCzynnNaStan(&st(), nullptr)) kind().UaktListeCzynnNaStan(&st());
    }
    // Sorted, so that the comparisons do not depend on the order in which the workstation lists
    // its factors.
    QList<int> naStanowisku() {
        QList<int> ids;
        for (const auto& e : st().DajCzynniki())
            ids << e.Object->ID;
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(DustKind, DialogShowsTheGenerationOfTheReferenceDate) {
    czynnik(25060);
    TfrmPylyDefCzynnika& d = kind().Dialog();
    // The Tag property ties a box to its factor id; the dialog helper's results rest on this link.
    EXPECT_EQ(25060, d.findChild<QCheckBox*>(u"cbWloknaSzt"_s)->property("Tag").toInt());
    EXPECT_EQ(25200, d.findChild<QCheckBox*>(u"cbWlokSztCer"_s)->property("Tag").toInt());
    EXPECT_EQ(25420, d.findChild<QCheckBox*>(u"cbPYL_Wegiel"_s)->property("Tag").toInt());
    bool widocznyWlokSztCer = false, ukrytyWloknaSzt = false, zaznaczony = false;
    // The states are copied out while the dialog is open and checked afterwards. isHidden() reads
    // the widget's own hidden flag.
    dialog(QDate(2004, 1, 1), true, [&](TfrmPylyDefCzynnika& f) {
        widocznyWlokSztCer = !f.findChild<QCheckBox*>(u"cbWlokSztCer"_s)->isHidden();
        ukrytyWloknaSzt = f.findChild<QCheckBox*>(u"cbWloknaSzt"_s)->isHidden();
        zaznaczony = f.findChild<QCheckBox*>(u"cbWloknaSzt"_s)->isChecked();
    });
    EXPECT_TRUE(widocznyWlokSztCer);
    EXPECT_TRUE(ukrytyWloknaSzt);
    EXPECT_TRUE(zaznaczony) << "the hidden box still carries the workstation's factor";
    // Hiding the box of the ended fibre kind does not drop it: on 2004-01-01 the box of 25060 is
    // hidden yet ticked, so OK leaves 25060 on the workstation. The switch to the 2018 list
    // behaves differently, as the next test shows.
    EXPECT_EQ(QList<int>{25060}, naStanowisku());
}

TEST_F(DustKind, ConfirmingTheDialogKeepsOnlyTheGenerationInForce) {
    // The two days on either side of the switch: on 2018-08-21 the 2018 coal 25420 stays and 25020
    // goes, one day earlier it is the other way round.
    const struct {
        QDate data;
        QList<int> zostaja;
    } cases[] = {{QDate(2018, 8, 21), {25420}}, {QDate(2018, 8, 20), {25020}}};
    for (const auto& c : cases) {
        // Both generations are put back for each case, since the dialog run removes one of them.
        exec(u"DELETE FROM OCzStan"_s);
        czynnik(25020);
        czynnik(25420);
        // Drops the loaded workstation, so that st() builds it again from the rows just written.
        stanowisko.reset();
        dialog(c.data, true);
        EXPECT_EQ(c.zostaja, naStanowisku()) << c.data.toString().toStdString();
    }
    // Cancel changes nothing; a ticked box adds its kind.
    stanowisko.reset();
    // The rows in OCzStan still hold both coals, because the loop above changed only the list in
    // memory; the reload before this line brings both back.
    dialog(QDate(2010, 1, 1), false,
           [](TfrmPylyDefCzynnika& f) { f.findChild<QCheckBox*>(u"cbSadze"_s)->setChecked(true); });
    EXPECT_EQ((QList<int>{25020, 25420}), naStanowisku());
    dialog(QDate(2010, 1, 1), true,
           [](TfrmPylyDefCzynnika& f) { f.findChild<QCheckBox*>(u"cbSadze"_s)->setChecked(true); });
    // In 2010 the 2018 coal 25420 is dropped on OK, and the ticked soot box adds 25030.
    EXPECT_EQ((QList<int>{25020, 25030}), naStanowisku());
    {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    }
    // The two rows are 25020 and 25030; the id range keeps other factors of the workstation out of
    // the count.
    EXPECT_EQ(2, ile(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn BETWEEN 25010 AND 25440"_s,
                     {{u"S"_s, kStan}}));
}

TEST_F(DustKind, ReadOnlyRightDisablesTheBoxes) {
    kelm::core::TPrawaDostepu::Wartosci w;
    w.fill(2);
    auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(w);
    // One right is lowered after all the others got the same value, so the disabled box can be put
    // down to this right.
    prawa->ACZYNSTAN = kelm::core::pdOdczyt;
    kelm::core::ustawZalogowanegoUzytkownika({1, u"u"_s, u"u"_s, prawa});
    bool wylaczone = false;
    dialog(QDate(2010, 1, 1), false,
           [&](TfrmPylyDefCzynnika& f) { wylaczone = !f.findChild<QCheckBox*>(u"cbSadze"_s)->isEnabled(); });
    EXPECT_TRUE(wylaczone);
    // The logged-in user is global. The check above is an EXPECT, so this reset is reached even
    // when it fails and later tests do not inherit the read-only right.
    kelm::core::resetZalogowanegoUzytkownika();
}

TEST_F(DustKind, NewMeasurementsTakeVersionAndTheRecordInForce) {
    // Has to come before nowaSesja, which fills the limits of new measurements from these records.
    exec(u"DELETE FROM DNDSPylK WHERE IdCzynn = 25420"_s);
    czynnik(25230);
    czynnik(25110);
    czynnik(25420);
    TSesjaPom& s = nowaSesja(QDate(2017, 5, 1));
    const TPomCzynnikaPylyGen& cement = pomiar(s, 25230);
    // The session date lies before the 2018 list, yet a kind of that list gets version 4 and the
    // limits of its 2018 record. The version here follows the kind, not just the date.
    EXPECT_EQ(4, cement.Wersja);
    EXPECT_FLOAT_EQ(6, cement.NDSCalk);
    EXPECT_FLOAT_EQ(2, cement.NDSResp);
    EXPECT_EQ(4, cement.TypCzynnika);
    EXPECT_EQ(1, cement.Oznaczenie);
    EXPECT_EQ(u"[mg/m3]"_s, cement.JednCalk);
    EXPECT_EQ(u"T"_s, cement.CzySum);
    // a 2018 kind without a record (coal's removed above): limits 0, no units, not summed
    const TPomCzynnikaPylyGen& wegiel = pomiar(s, 25420);
    EXPECT_FLOAT_EQ(0, wegiel.NDSCalk);
    EXPECT_TRUE(wegiel.JednCalk.isEmpty());
    EXPECT_EQ(u"N"_s, wegiel.CzySum);
    const TPomCzynnikaPylyGen& krzem = pomiar(s, 25110);
    EXPECT_EQ(3, krzem.Wersja);
    // A new measurement starts with -1 for values not yet entered, which keeps them apart from a
    // measured 0.
    EXPECT_FLOAT_EQ(-1, krzem.PomCalk);
    EXPECT_FLOAT_EQ(-1, krzem.ZawKrzem);
    // The silica kind creates a derived class; pomiar() casts to the common base and so serves
    // both.
    EXPECT_NE(nullptr, dynamic_cast<const TPomCzynnikaPylyKrzem*>(&krzem));

    TSesjaPom& s2 = nowaSesja(QDate(2019, 1, 1));
    // The counterpart of the cement case: a kind of the older list keeps version 3 even in a
    // session after the 2018 switch.
    EXPECT_EQ(3, pomiar(s2, 25110).Wersja);
    QString grupa;
    kind().DajGrupeCzynn(*krzem.SpecCzynnik, grupa);
    EXPECT_EQ(u"Pyły"_s, grupa);
}

TEST_F(DustKind, AMeasurementIsStoredOnceAndReadsBackWhole) {
    czynnik(25020);
    czynnik(25070);
    czynnik(25030);
    TSesjaPom& s = nowaSesja(QDate(2010, 5, 4));
    TPomCzynnikaPylyGen& w = pomiar(s, 25020);
    w.PomCalk = 3;
    w.NDSCalk = 4;
    w.PomResp = 0.5f;
    w.NDSResp = 1;
    w.IDAtryb = 2;
    w.NazwaAtryb = u"Od 10% do 50%"_s;
    w.TypCzynnika = 8;
    w.ZawKrzem = 12.5f;
    w.NDSLaczKrot = 0.75f;
    w.PomCalkNP = 0.2f;
    w.PozUfnosc = u"95%"_s;
    pomiar(s, 25070).NazwaAtryb = u"rbTlkZWloknami"_s;
    const kelm::db::Params ses{{u"S"_s, s.ID}};
    // Without their rows the first Zapisz has to insert. The second then has to find them again:
    // three dusts must give three rows, not six.
    exec(u"DELETE FROM PPyly WHERE IDSesjaPom = :S"_s, ses);
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(s.Zapisz(db()));
    // The join also proves that a PPyly row shares its ID with the PCzynSes row of the same
    // measurement.
    EXPECT_EQ(3, ile(u"SELECT COUNT(*) FROM PPyly y JOIN PCzynSes p ON p.ID = y.ID WHERE y.IDSesjaPom = :S"_s,
                     ses));
    // A dust without a numbered choice must store NULL, not 0. For 25070 the choice is kept by
    // name in NazwaAtryb instead, and that name has to survive the reload.
    EXPECT_TRUE(
        scalar(u"SELECT IDAtryb FROM PPyly WHERE IDSesjaPom = :S AND IDCzynn = 25030"_s, ses).isNull());
    EXPECT_TRUE(
        scalar(u"SELECT IDAtryb FROM PPyly WHERE IDSesjaPom = :S AND IDCzynn = 25070"_s, ses).isNull());

    TSesjaPom& r = wczytanaSesja();
    const TPomCzynnikaPylyGen& c = pomiar(r, 25020);
    EXPECT_FLOAT_EQ(3, c.PomCalk);
    EXPECT_FLOAT_EQ(0.5f, c.PomResp);
    EXPECT_EQ(2, c.IDAtryb);
    EXPECT_EQ(u"Od 10% do 50%"_s, c.NazwaAtryb);
    EXPECT_EQ(8, c.TypCzynnika);
    EXPECT_FLOAT_EQ(12.5f, c.ZawKrzem);
    EXPECT_FLOAT_EQ(0.75f, c.NDSLaczKrot);
    EXPECT_FLOAT_EQ(0.2f, c.PomCalkNP);
    EXPECT_EQ(u"95%"_s, c.PozUfnosc);
    EXPECT_EQ(3, c.Wersja);
    EXPECT_EQ(u"rbTlkZWloknami"_s, pomiar(r, 25070).NazwaAtryb);

    // a reload without a row leaves the measurement as it is
    TPomCzynnikaPylyGen& t = pomiar(r, 25070);
    t.PomCalk = 7;
    {
        kelm::db::Transaction tr(db());
        // No row exists under the raised session id, so the 7 set just before must remain and not
        // be reset to a default.
        kind().DBReadDanePom(r.ID + 1000, t, tr);
        tr.commit();
    }
    EXPECT_FLOAT_EQ(7, t.PomCalk);

    {
        kelm::db::Transaction tr(db());
        // With 0 as the second argument the rows of all three dusts go, not those of a single one.
        kind().DBRemovePomDlaSesji(&r, 0, tr);
        tr.commit();
    }
    EXPECT_EQ(0, ile(u"SELECT COUNT(*) FROM PPyly WHERE IDSesjaPom = :S"_s, ses));
}

TEST_F(DustKind, SilicaRangesFromTheRecords) {
    kelm::db::Transaction tr(db());
    // A date after the older list has ended is taken back to its last day, so 2020 still finds the
    // four ranges. A date before the first record, such as 1980 below, is not moved and gives an
    // empty list.
    const QList<TPylKrzemNDS> w2020 = DajListeNDSKrzem(tr, 25020, QDate(2020, 1, 1));
    ASSERT_EQ(4, w2020.size()) << "read as of 2018-08-20";
    EXPECT_EQ(u"Poniżej 2%"_s, w2020.first().Nazwa);
    EXPECT_EQ(u"Powyżej 50%"_s, w2020.last().Nazwa);
    EXPECT_FLOAT_EQ(0.3f, w2020.last().NDSResp);
    EXPECT_EQ(2, DajListeNDSKrzem(tr, 25110, QDate(2010, 1, 1)).size());
    EXPECT_TRUE(DajListeNDSKrzem(tr, 25020, QDate(1980, 1, 1)).isEmpty());
    tr.commit();
}

TEST_F(DustKind, LimitCheckOfAChangedDate) {
    czynnik(25030);
    czynnik(25060);
    TSesjaPom& s = nowaSesja(QDate(2010, 5, 4));
    kelm::test::PrompterGuard pr;
    // a plain kind whose record equals its values: no question
    TPomCzynnikaPylyGen& sadza = pomiar(s, 25030);
    sadza.NDSCalk = 4;
    sadza.NDSResp = -1;
    sadza.DataPom = kelm::core::toDateTime(QDate(2012, 1, 1));
    // The remembered flags are made equal to the current ones, so that the limits alone decide
    // whether the question comes up.
    kind().PoprzTypCzynnika = sadza.TypCzynnika;
    EXPECT_TRUE(kind().UaktWartDopPom(sadza));
    // other values: taken on Yes
    sadza.NDSCalk = 3;
    // The answer is queued before the call. The record gives 4 against the 3 set above, and Yes
    // writes the 4 back.
    pr->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Uaktualnić wartości dopuszczalne"_s);
    EXPECT_TRUE(kind().UaktWartDopPom(sadza));
    EXPECT_FLOAT_EQ(4, sadza.NDSCalk);
    // no record in force (the separate fibres ended in 2003): refused, version and flags restored
    TPomCzynnikaPylyGen& wl = pomiar(s, 25060);
    wl.DataPom = kelm::core::toDateTime(QDate(2010, 1, 1));
    // as read back from its panel before the check
    kind().ZapamietajPoprzednie(wl);
    // Values that differ from those of the measurement make the restoring visible: after the
    // refusal 2 and 26 must stand in wl.
    kind().PoprzWersja = 2;
    kind().PoprzTypCzynnika = 26;
    pr->expectWarning(u"Czynnik powinien być usunięty z sesji pomiarowej"_s);
    EXPECT_FALSE(kind().UaktWartDopPom(wl));
    EXPECT_EQ(2, wl.Wersja);
    EXPECT_EQ(26, wl.TypCzynnika);
    // checked without a read-back of its own ("Mierzony" ticked after another dust's panel was
    // read back): what the kind remembers of the other one is not put on it
    TPomCzynnikaPylyGen& inny = pomiar(s, 25030);
    // Now the kind remembers soot with 1 and 34, while the fibres are checked. Their 3 and 0 must
    // stay, so the restoring has to depend on which measurement was remembered, not merely on
    // something being remembered.
    kind().ZapamietajPoprzednie(inny);
    kind().PoprzWersja = 1;
    kind().PoprzTypCzynnika = 34;
    wl.Wersja = 3;
    wl.TypCzynnika = 0;
    pr->expectWarning(u"Czynnik powinien być usunięty z sesji pomiarowej"_s);
    EXPECT_FALSE(kind().UaktWartDopPom(wl));
    EXPECT_EQ(3, wl.Wersja);
    EXPECT_EQ(0, wl.TypCzynnika);
}

} // namespace
