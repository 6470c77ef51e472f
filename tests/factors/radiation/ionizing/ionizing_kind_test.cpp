// The ionizing kind on a database copy: a new measurement, the dose flag from the registry of the
// employees on the session date, storing and reading (the flag recomputed), copying without the
// flag, the panels offered by the flag, and the card's sources copied with the measurement.

#include "factors/radiation/ionizing/ionizing_workstation.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "framework/detail_copy.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <QGroupBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::ionizing;

namespace {

// Checks how the ionizing kind fills, stores, reads, copies and shows a measurement, working on a
// database copy. The tests take a session from nowaSesja, reach its measurement through jonizujace
// and compare fields, SQL results or panels. Employees added with pracownik drive the dose flag,
// so they must be in the registry before the step that computes it: creating a measurement,
// calling flaga or reading a session back through wczytana. The copy and panel tests set the flag
// by hand and need no employee.
class IonizingKind : public kelm::test::IonizingWorkstation {
protected:
    // Drops the workstation held by the fixture before asking st() again, so the session comes
    // from the database and not from the objects the test has just filled. References obtained
    // before the call should not be used after it.
    TSesjaPom& wczytana(int i = 0) {
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(i);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
    // The session is built in memory for kStan and the given date and is not stored, so one test
    // can ask about several dates without leaving sessions behind.
    qint16 flaga(const QDate& data) {
        TSesjaPom s(nullptr, kStan, u"x"_s, kelm::core::toDateTime(data), {});
        kelm::db::Transaction tr(db());
        return TPomCzynPromJon::JestPrzekroczenieDawki(&s, tr);
    }
};

TEST_F(IonizingKind, ANewMeasurementDescribesNothingAndIsRatedAtTheLowestLevel) {
    TSesjaPom& s = nowaSesja(QDate(2024, 6, 30));
    TPomCzynPromJon& p = jonizujace(s);
    EXPECT_EQ(p.PrzekrDawka, 0) << "nobody employed on the session date";
    EXPECT_TRUE(p.NazwaUrz.isEmpty());
    EXPECT_EQ(p.WartRyzykaUrz, 0);
    // -1 marks a choice not made yet and keeps it apart from 0, the index of a list's first item.
    EXPECT_EQ(p.EmaxUrz, -1);
    EXPECT_EQ(p.Grupa, -1);
    EXPECT_EQ(p.AktywPrzedz, -1);
    EXPECT_EQ(p.MaxZasiegPrmBeta, -1);
    EXPECT_EQ(p.Aktyw, 0.f);
    EXPECT_EQ(p.DajWersjeKarty(), 0);
    EXPECT_EQ(p.DajJednCzasuEksp(), u"[s]"_s);
    EXPECT_EQ(p.DajWynikPom(), u"a) NIE\r\n"_s);
    EXPECT_EQ(kind().DajNazweTabPom(), u"PPrmJon"_s);
    QString grupa;
    kind().DajGrupeCzynn(*p.SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
    EXPECT_TRUE(kind().UaktWartDopPom(p)) << "any measurement date is accepted";
}

TEST_F(IonizingKind, TheDoseFlagComesFromTheEmployeesOnTheSessionDate) {
    pracownik(901, 12);                 // below the limit
    pracownik(902, 60, u"2024-06-30"_s); // above it, employed until the session date
    pracownik(903, 70, u"2024-06-29"_s); // above it, gone the day before
    const struct {
        QDate data;
        int flaga;
        const char* dlaczego;
    } cases[] = {
        {QDate(2024, 6, 30), 1, "an employment ending on the session date counts"},
        {QDate(2024, 7, 1), 0, "the one above the limit is gone, 903 too"},
        {QDate(2009, 12, 31), 0, "nobody employed yet"},
    };
    // On 2024-06-30 employee 902 still counts and 60 lies above 50, which gives 1. A day later 901
    // alone is left with 12, which gives 0. On 2009-12-31 no employment has begun, because
    // pracownik starts them on 2010-01-01.
    for (const auto& c : cases)
        EXPECT_EQ(flaga(c.data), c.flaga) << c.dlaczego;
    EXPECT_EQ(jonizujace(nowaSesja(QDate(2024, 6, 30))).PrzekrDawka, 1) << "a new measurement takes it";
}

TEST_F(IonizingKind, StoredAsOneRowAndReadWithTheFlagOfTheRegistryNow) {
    TSesjaPom& s = nowaSesja(QDate(2024, 6, 30));
    TPomCzynPromJon& p = jonizujace(s);
    p.NazwaUrz = u"Aparat RTG 'Pol'"_s; // free text, bound
    p.WartRyzykaUrz = 5;
    p.EmaxUrz = 2, p.Imax = 2, p.Blokada = 1;
    p.NazwaSubst = u"Co-60"_s;
    p.WartRyzykaSubst = 12;
    p.Grupa = 1;
    p.Aktyw = 2.5f;
    p.AktywPrzedz = 1;
    p.TypCzynnosci = 3;
    p.MaxZasiegPrmBeta = 0;
    p.ObliczKrotn();
    EXPECT_EQ(p.MAKS_M, 12.f) << "the multiples are the larger points";
    EXPECT_EQ(p.WYB_ML, 12.f);
    ASSERT_TRUE(s.Zapisz(db()));
    // A changed value between the two saves shows that the second one updates the existing row:
    // the count stays 1 and the row holds 13.
    p.WartRyzykaSubst = 13;
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPrmJon"_s).toInt(), 1);
    // In SQL a NULL operand makes the whole || chain NULL, so a column left unset fails this
    // comparison too. RodzPrm was not chosen and has to be stored as -1.
    EXPECT_EQ(scalar(u"SELECT NazwaUrz || '/' || WartRyzykaSubst || '/' || Imax || '/' || RodzPrm || '/' || "
                     u"PrzekrDawka FROM PPrmJon"_s)
                  .toString(),
              u"Aparat RTG 'Pol'/13/2/-1/0"_s);

    // Somebody exceeded the limit since: read again, the measurement shows it.
    pracownik(904, 60);
    // The stored flag is still 0, as 904 was added after the last save, so a 1 here proves that
    // reading recomputes it.
    TPomCzynPromJon& w = jonizujace(wczytana());
    EXPECT_EQ(w.PrzekrDawka, 1);
    EXPECT_EQ(w.NazwaUrz, u"Aparat RTG 'Pol'"_s);
    EXPECT_EQ(w.Aktyw, 2.5f);
    EXPECT_EQ(w.TypCzynnosci, 3);
    EXPECT_EQ(w.RodzPrm, -1);
    // 13 and not the earlier 12: the multiples follow the points that were read, max(5, 13).
    EXPECT_EQ(w.DajMaxKrotnGrup(1, 0, 0, 0), 13.f);
    EXPECT_EQ(w.DajMaxKrotnGrup(0, 1, 1, 1), 13.f) << "the worker groups are not used";
}

TEST_F(IonizingKind, ACopyTakesEveryValueButTheDoseFlag) {
    TSesjaPom& s = nowaSesja(QDate(2024, 6, 30));
    TPomCzynPromJon& z = jonizujace(s);
    z.NazwaSubst = u"Cs-137"_s;
    z.WartRyzykaSubst = 16;
    z.Grupa = 2;
    // Source and target start with opposite flags, otherwise a copied flag would go unnoticed.
    z.PrzekrDawka = 1;
    TPomCzynPromJon c(nullptr, nullptr);
    c.PrzekrDawka = 0;
    kind().KopiujPom(z, c);
    EXPECT_EQ(c.NazwaSubst, u"Cs-137"_s);
    EXPECT_EQ(c.WartRyzykaSubst, 16);
    EXPECT_EQ(c.Grupa, 2);
    EXPECT_EQ(c.PrzekrDawka, 0) << "the target keeps its flag";
}

TEST_F(IonizingKind, TheNoteOfAnExceededDoseIsAThirdPanel) {
    TSesjaPom& s = nowaSesja(QDate(2024, 6, 30));
    TPomCzynPromJon& p = jonizujace(s);
    for (const int flaga : {0, 1}) {
        p.PrzekrDawka = qint16(flaga);
        const QList<QGroupBox*> panele = kind().DajTabyDlaCzynnika(p, {});
        // Stops the test on a wrong count, before the list is indexed below.
        ASSERT_EQ(panele.size(), 2 + flaga);
        EXPECT_EQ(panele[0]->objectName(), u"gbPromJonUrz"_s);
        EXPECT_EQ(panele[1]->objectName(), u"gbPromJonSubst"_s);
        if (flaga) { EXPECT_EQ(panele[2]->title(), u"Informacja dodatkowa"_s); }
    }
}

TEST_F(IonizingKind, TheCardsSourcesAreCopiedWithTheMeasurement) {
    TSesjaPom& z = nowaSesja(QDate(2024, 6, 30));
    ASSERT_TRUE(z.Zapisz(db()));
    TSesjaPom& c = nowaSesja(QDate(2024, 7, 30));
    ASSERT_TRUE(c.Zapisz(db()));
    // Detail rows are tied to a measurement by its Id, so both sessions are saved before the Ids
    // are used.
    const int idZ = jonizujace(z).Id;
    exec(u"INSERT INTO PPRMJONP (ID, POMIARID, TYP, NAZWA, WARTRYZYKA, GRUPA, AKTYW, AKTYWPRZEDZ) "
         u"VALUES (:Id, 1, 2, 'Co-60', 12, 0, 0.5, 1)"_s,
         {{u"Id"_s, idZ}});
    {
        kelm::db::Transaction tr(db());
        // The target session comes first and the source second; the callback answers yes to
        // whatever it is asked.
        EXPECT_TRUE(KopiujDaneSzcz(c.ID, z.ID, 1, 50010, tr, [](const QString&) { return true; }));
        // The check below runs outside this transaction, so the copied rows have to be committed
        // first.
        tr.commit();
    }
    EXPECT_EQ(scalar(u"SELECT NAZWA || '/' || WARTRYZYKA FROM PPRMJONP WHERE ID = :Id"_s,
                     {{u"Id"_s, jonizujace(c).Id}})
                  .toString(),
              u"Co-60/12"_s);
}

} // namespace
