// The ultraviolet and infrared kinds on a database copy: a new measurement's card version from the
// session date, storage (IDCZYNN written, every value bound), the estimate mark read with a session
// and dropped with a save that has no valid estimate, the values read from another session and the
// removal of a session's rows with its estimates.

#include "core/delphi.h"
#include "factors/radiation/uv_ir/uv_ir_workstation.h"
#include "framework/session.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;

namespace {

// The fixture works against a database copy: a test creates a session, changes or saves its
// measurements, then reads everything again and checks both objects and raw SQL. The reading
// helpers first drop the workstation, so the values come from the database and not from objects
// left in memory. References taken from an earlier read must therefore not be used after the next
// one.
class UvIrKind : public kelm::test::UvIrWorkstation {
protected:
    // Picks the session by its place in the list, which is enough while the test has a single
    // session; with more of them use sesjaO. The transaction is only needed for reading and ends
    // without a commit.
    TSesjaPom& wczytana(int i = 0) {
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(i);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
    // The session of the id, read again.
    TSesjaPom& sesjaO(int Id) {
        stanowisko.reset();
        TSesjaPom* s = nullptr;
        for (int i = 0; i < st().DajSesje().count(); ++i)
            if (st().DajSesje().object(i)->ID == Id) s = st().DajSesje().object(i);
        // Throws because the function returns a reference: the ASSERT macros of GoogleTest contain
        // a plain return and work only in void functions.
        if (!s) throw std::runtime_error("no such session");
        kelm::db::Transaction tr(db());
        s->DajListePom(tr);
        return *s;
    }
    // Commits its own transaction, so the SQL checks and the next read of the session see the row.
    // When the update throws, the commit is not reached.
    void zapisz(TGenPomCzynnika& p) {
        kelm::db::Transaction tr(db());
        p.DBUpdatePom(tr);
        tr.commit();
    }
};

TEST_F(UvIrKind, ANewMeasurementTakesTheCardVersionOfTheSessionDate) {
    TSesjaPom& s = nowaSesja(QDate(2003, 6, 18));
    // Each change of version is tested by the last day before it and its first day. 2003-06-19
    // moves both kinds from 1 to 2; 2010-08-21 moves the infrared to 3 while the ultraviolet stays
    // at 2.
    const struct {
        QDate data;
        int uv, ir;
    } cases[] = {{QDate(2003, 6, 18), 1, 1},
                 {QDate(2003, 6, 19), 2, 2},
                 {QDate(2010, 8, 20), 2, 2},
                 {QDate(2010, 8, 21), 2, 3}};
    for (const auto& c : cases) {
        // The date is changed only in memory; the new measurement takes its version from the
        // session object passed to it, so no save is needed between the cases.
        s.Data = kelm::core::toDateTime(c.data);
        const auto u = uvKind().UtworzWynPomDlaCzynn(&s, *s.ZnajdzPomiar(50005)->SpecCzynnik);
        const auto& pu = dynamic_cast<const TPomCzynPromNadfiol&>(*u);
        EXPECT_EQ(pu.Wersja, c.uv) << c.data.toString().toStdString();
        EXPECT_TRUE(pu.EkspPowt);
        EXPECT_FLOAT_EQ(pu.WartDopNaprKon, 18);
        EXPECT_FLOAT_EQ(pu.WartDopNaprUVA, 10000);
        EXPECT_FLOAT_EQ(pu.CzasEksp, 1);
        const auto i = irKind().UtworzWynPomDlaCzynn(&s, *s.ZnajdzPomiar(50004)->SpecCzynnik);
        const auto& pi = dynamic_cast<const TPomCzynPromPodczerw&>(*i);
        EXPECT_EQ(pi.Wersja, c.ir) << c.data.toString().toStdString();
        EXPECT_FLOAT_EQ(pi.WartDopNapOko, 1200);
        EXPECT_FLOAT_EQ(pi.WartDopNapSk, 5600);
        EXPECT_FALSE(pi.JestSzacowanie());
    }
    for (TGenCzynnik* k : {&uvKind(), &irKind()}) {
        // Declared inside the loop, so that an answer of the first kind cannot pass for one of the
        // second.
        QString grupa;
        k->DajGrupeCzynn(*s.ZnajdzPomiar(50005)->SpecCzynnik, grupa);
        EXPECT_EQ(grupa, u"Fizyczne"_s);
    }
}

TEST_F(UvIrKind, LimitsFromTheStoredValues) {
    nowaSesja(QDate(2012, 5, 1));
    TSesjaPom& s = wczytana();
    TPomCzynPromNadfiol& u = uv(s);
    for (const auto& [powt, dop] : {std::pair{true, 18.f}, std::pair{false, 30.f}}) {
        u.EkspPowt = powt;
        // The limit is cleared before each call, so the expected 18 or 30 must have been written
        // by the recalculation and not left from the round before.
        u.WartDopNaprKon = 0;
        EXPECT_TRUE(uvKind().UaktWartDopPom(u));
        EXPECT_FLOAT_EQ(u.WartDopNaprKon, dop);
    }
    TPomCzynPromPodczerw& i = ir(s);
    // Each time feeds another limit. Eye: 1200 / sqrt(60) = 154.919. Skin with time 0: the flat
    // 700. Face at 10 s: 20000 x 10^0.25 = 35565.58; hands at 1 s: 20000 x 1. The cornea at 1000 s
    // has the flat 100.
    i.CzasEkspOko = 60;
    i.CzasEkspSkora = 0;
    i.CzasEksp_rog = 1000;
    i.CzasEksp_st = 10;
    i.CzasEksp_sr = 1;
    // Above the range in which C equals Alfa: 150 still gives C = 100, hence the retinal limit
    // 60000. The panel test with Alfa 20 uses C = 20.
    i.Alfa = 150;
    i.CzasEksp = 20;
    EXPECT_TRUE(irKind().UaktWartDopPom(i));
    EXPECT_NEAR(i.WartDopNapOko, 154.919f, 1e-3);
    EXPECT_FLOAT_EQ(i.WartDopNapSk, 700);
    EXPECT_FLOAT_EQ(i.WartDopRogowki, 100);
    EXPECT_NEAR(i.WartDopSkory, 35565.58f, 0.1);
    EXPECT_FLOAT_EQ(i.WartDopSkory_r, 20000);
    EXPECT_FLOAT_EQ(i.WartDopSiatkowki, 6e6f / 100) << "version 3, weak stimulus, C = 100: 6e6 / C above 10 s";
}

TEST_F(UvIrKind, StoredReadWithTheEstimateMarkAndSavedWithoutOne) {
    const int sesja = nowaSesja(QDate(2012, 5, 1)).ID;
    TSesjaPom& s = wczytana();
    uv(s).WartPorNaprSk_t = 6;
    uv(s).WartPorNaprUVA = 2500;
    ir(s).WartPorSkory_r = 1500;
    // Set by hand instead of calculated, to get a round multiple: 1500 / 2000 = 0.75, checked at
    // the end of the test.
    ir(s).WartDopSkory_r = 2000;
    ir(s).Bodziec = 1;
    zapisz(uv(s));
    zapisz(ir(s));
    // Joins the columns into one text, so a factor id or version that was not bound shows up at
    // once: in SQL a NULL part makes the whole text NULL.
    EXPECT_EQ(scalar(u"SELECT IDCZYNN || '/' || WERSJA FROM PPRMNADF"_s).toString(), u"50005/2"_s);
    EXPECT_EQ(scalar(u"SELECT IDCZYNN || '/' || WERSJA || '/' || BODZIEC FROM PPRMPODC"_s).toString(),
              u"50004/3/1"_s);
    EXPECT_EQ(scalar(u"SELECT EKSPPOWT FROM PPRMNADF"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTPORSKORY_R FROM PPRMPODC"_s).toDouble(), 1500);
    // The row has no key of its own: its ID is that of the session factor, which is also what ties
    // the estimate rows to the measurement.
    EXPECT_EQ(scalar(u"SELECT ID FROM PPRMNADF"_s).toInt(), idPom(sesja, 50005));
    EXPECT_EQ(scalar(u"SELECT ID FROM PPRMPODC"_s).toInt(), idPom(sesja, 50004));

    const struct {
        QString tabela;
        int idCzynn;
    } kinds[] = {{u"SZCRYZPRMNADF"_s, 50005}, {u"SZCRYZPRMPODC"_s, 50004}};
    for (const auto& k : kinds) {
        // An estimate stored by the estimator: the mark comes with the session; a copy does not
        // take it.
        szacowanie(k.tabela, idPom(sesja, k.idCzynn));
        // The mark is set while the session is read, so the estimate row inserted just before is
        // noticed only after a new read.
        TSesjaPom& s2 = wczytana();
        TGenPomCzynnika& p = *s2.ZnajdzPomiar(k.idCzynn);
        EXPECT_TRUE(p.JestSzacowanie()) << k.idCzynn;
        // The copy starts as a new measurement and then receives the values. Equal multiples show
        // that the values arrived, and the missing mark shows that the estimate stays with its
        // source.
        const auto kopia = p.DajCzynnik()->UtworzWynPomDlaCzynn(&s2, *p.SpecCzynnik);
        p.DajCzynnik()->KopiujPom(p, *kopia);
        EXPECT_FALSE(kopia->JestSzacowanie());
        EXPECT_EQ(kopia->DajWynikKrotn(), p.DajWynikKrotn());
        // Saved while marked: the estimate stays; saved without the mark: it goes.
        zapisz(p);
        EXPECT_EQ(liczbaSzacowan(k.tabela), 1);
        // The mark is a field of each concrete class and not of the base, hence the two casts; a
        // pointer cast to the other class gives null and is skipped.
        if (auto* u = dynamic_cast<TPomCzynPromNadfiol*>(&p)) u->Szacowanie = false;
        if (auto* i = dynamic_cast<TPomCzynPromPodczerw*>(&p)) i->Szacowanie = false;
        zapisz(p);
        EXPECT_EQ(liczbaSzacowan(k.tabela), 0) << k.idCzynn;
        EXPECT_FALSE(wczytana().ZnajdzPomiar(k.idCzynn)->JestSzacowanie());
    }
    const TPomCzynPromPodczerw& r = ir(wczytana());
    EXPECT_FLOAT_EQ(r.WartPorSkory_r, 1500);
    EXPECT_EQ(r.Bodziec, 1);
    EXPECT_EQ(r.DajWynikKrotn().right(6), u"- 0.75"_s);
}

TEST_F(UvIrKind, ValuesOfAnotherSessionWithoutALimitOrTimeKeepWhatTheMeasurementHolds) {
    const int stara = nowaSesja(QDate(2002, 5, 1)).ID;
    const int nowa = nowaSesja(QDate(2002, 6, 1)).ID;
    // Both sessions need stored rows first: the UPDATE statements below change existing rows and
    // would do nothing without them.
    for (int id : {stara, nowa}) {
        TSesjaPom& s = sesjaO(id);
        zapisz(uv(s));
        zapisz(ir(s));
    }
    // The conjunctival pair has the limit 0, so neither its value 9 nor its exposure flag 0 may be
    // taken over. The erythemal pair 45 of 30 has a limit and is taken, as is the time 8.
    exec(u"UPDATE PPRMNADF SET WARTZMNAPRKON = 9, EKSPPOWT = 0, WARTDOPNAPRKON = 0, WARTZMNAPRERYT = 45, "
         u"WARTDOPNAPRERYT = 30, CZASEKSP = 8 WHERE IDSESJAPOM = :S"_s,
         {{u"S"_s, stara}});
    exec(u"UPDATE PPRMPODC SET WARTZMNAPROKO = 100, WARTDOPNAPOKO = 0, CZASEKSPOKO = 5, WARTZMNAPRSKORA = 300, "
         u"WARTDOPNAPSK = 600, CZASEKSPSKORA = 0.4, ALFA = 7 WHERE IDSESJAPOM = :S"_s,
         {{u"S"_s, stara}});
    TSesjaPom& s = sesjaO(nowa);
    TPomCzynPromNadfiol& u = uv(s);
    TPomCzynPromPodczerw& i = ir(s);
    // Marker values that differ from those of the source session, so that a kept value can be told
    // from one read.
    u.WartZmNaprKon = 1;
    i.WartZmNaprOko = 2;
    i.WartZmNaprSkora = 3;
    {
        kelm::db::Transaction tr(db());
        uvKind().DBReadDanePom(stara, u, tr);
        irKind().DBReadDanePom(stara, i, tr);
    }
    EXPECT_FLOAT_EQ(u.WartZmNaprKon, 1) << "a conjunctival limit of 0 keeps the value";
    EXPECT_TRUE(u.EkspPowt);
    EXPECT_FLOAT_EQ(u.WartZmNaprEryt, 45);
    EXPECT_FLOAT_EQ(u.CzasEksp, 8);
    EXPECT_FLOAT_EQ(i.WartZmNaprOko, 2) << "the eye's limit of 0 keeps the value";
    // Value and time are judged apart for the eye: the missing limit holds back the value 100, but
    // the time 5 is still taken. For the skin the time 0.4 rounds to 0 and holds back both.
    EXPECT_FLOAT_EQ(i.CzasEkspOko, 5);
    EXPECT_FLOAT_EQ(i.WartZmNaprSkora, 3) << "a skin time rounding to 0 keeps the skin";
    EXPECT_FLOAT_EQ(i.CzasEkspSkora, 1);
    EXPECT_FLOAT_EQ(i.Alfa, 7);
}

TEST_F(UvIrKind, AfterTheEstimatorTheOwnRowIsReadBackAndTheMarkFollowsTheEstimateRows) {
    const int sesja = nowaSesja(QDate(2002, 5, 1)).ID;
    TSesjaPom& s = wczytana();
    TPomCzynPromNadfiol& u = uv(s);
    TPomCzynPromPodczerw& i = ir(s);
    ASSERT_EQ(i.Wersja, 1);
    // Without a row: nothing taken; a version-1 infrared measurement still takes its deciding time.
    exec(u"DELETE FROM PPRMNADF"_s);
    exec(u"DELETE FROM PPRMPODC"_s);
    // Nothing is measured, so both multiples are equal. The call returns false for the missing
    // row, yet must still replace the exposure time by 7.
    i.CzasEkspOko = 3;
    i.CzasEkspSkora = 7;
    EXPECT_FALSE(u.CzytajPoSzacowaniu());
    EXPECT_FALSE(i.CzytajPoSzacowaniu());
    EXPECT_FLOAT_EQ(i.CzasEksp, 7) << "equal multiples: the skin's time";
    // Puts back the deleted rows, which the UPDATE statements need.
    zapisz(u);
    zapisz(i);
    // What the estimator stored in the own rows.
    exec(u"UPDATE PPRMNADF SET WARTZMNAPRKON = 9, CZASEKSP = 7.6, WERSJA = 2 WHERE IDSESJAPOM = :S"_s,
         {{u"S"_s, sesja}});
    exec(u"UPDATE PPRMPODC SET WARTZMNAPROKO = 600, CZASEKSPOKO = 4, WARTDOPNAPOKO = 600, BODZIEC = 1, "
         u"WERSJA = 3 WHERE IDSESJAPOM = :S"_s,
         {{u"S"_s, sesja}});
    // Only the infrared gets an estimate row, so the two marks must come out different although
    // both own rows are read successfully.
    szacowanie(u"SZCRYZPRMPODC"_s, idPom(sesja, 50004));
    EXPECT_TRUE(u.CzytajPoSzacowaniu());
    EXPECT_FLOAT_EQ(u.WartZmNaprKon, 9);
    EXPECT_FLOAT_EQ(u.CzasEksp, 8) << "a whole number of seconds";
    EXPECT_EQ(u.Wersja, 1) << "the version is the measurement's";
    EXPECT_FALSE(u.JestSzacowanie()) << "no estimate rows";
    // The row and the object both hold 1 here, and 0 is expected: a version-1 measurement ends
    // without a stimulus, and the version 3 in the row does not change that.
    i.Bodziec = 1;
    EXPECT_TRUE(i.CzytajPoSzacowaniu());
    EXPECT_TRUE(i.JestSzacowanie());
    EXPECT_EQ(i.Bodziec, 0);
    EXPECT_EQ(i.Wersja, 1);
    EXPECT_FLOAT_EQ(i.CzasEksp, 4) << "the eye's multiple 1 decides";
}

TEST_F(UvIrKind, RemovingTheSessionsDataTakesItsEstimatesAlong) {
    const int sesja = nowaSesja(QDate(2012, 5, 1)).ID;
    {
        TSesjaPom& s = wczytana();
        zapisz(uv(s));
        zapisz(ir(s));
    }
    szacowanie(u"SZCRYZPRMNADF"_s, idPom(sesja, 50005));
    szacowanie(u"SZCRYZPRMPODC"_s, idPom(sesja, 50004));
    szacowanie(u"SZCRYZPRMPODC"_s, 999999); // another measurement's estimate stays
    {
        kelm::db::Transaction tr(db());
        // The session is read afresh for each kind, because the second read replaces the
        // workstation from which the first session came.
        uvKind().DBRemovePomDlaSesji(&wczytana(), 50005, tr);
        irKind().DBRemovePomDlaSesji(&wczytana(), 50004, tr);
        tr.commit();
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPRMNADF"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPRMPODC"_s).toInt(), 0);
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMNADF"_s), 0);
    // LIST joins the ids of the remaining rows into one text, so this proves both that the other
    // measurement's row is there and that no further row is.
    EXPECT_EQ(scalar(u"SELECT LIST(IDPOM) FROM SZCRYZPRMPODC"_s).toString(), u"999999"_s);
}

} // namespace
