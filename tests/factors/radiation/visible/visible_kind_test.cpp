// The visible radiation kind on a database copy: a new measurement's variant from the session
// date, storage (IDCZYNN written, every value bound), the estimate mark read with a session and
// dropped with a save that has no valid estimate, and the removal of a session's rows with its
// estimates.

#include "core/delphi.h"
#include "factors/radiation/visible/visible_workstation.h"
#include "framework/session.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;

namespace {

class VisibleKind : public kelm::test::VisibleWorkstation {
protected:
    TSesjaPom& wczytana(int i = 0) {
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(i);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
    void zapisz(TGenPomCzynnika& p) {
        kelm::db::Transaction tr(db());
        p.DBUpdatePom(tr);
        tr.commit();
    }
};

TEST_F(VisibleKind, ANewMeasurementTakesTheVariantOfTheSessionDate) {
    TSesjaPom& s = nowaSesja(QDate(2010, 8, 20));
    const struct {
        QDate data;
        int wersja;
    } cases[] = {{QDate(2010, 8, 20), 1}, {QDate(2010, 8, 21), 2}};
    for (const auto& c : cases) {
        s.Data = kelm::core::toDateTime(c.data);
        const auto n = kind().UtworzWynPomDlaCzynn(&s, *s.ZnajdzPomiar(50008)->SpecCzynnik);
        const auto& p = dynamic_cast<const TPomCzynPromWidz&>(*n);
        EXPECT_EQ(p.Wersja, c.wersja) << c.data.toString().toStdString();
        EXPECT_EQ(p.WartZm, 0.f);
        EXPECT_FALSE(p.JestSzacowanie());
    }
    QString grupa;
    kind().DajGrupeCzynn(*s.ZnajdzPomiar(50008)->SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
}

TEST_F(VisibleKind, StoredReadWithItsEstimateMarkAndSavedWithoutOne) {
    const int sesja = nowaSesja(QDate(2012, 5, 1)).ID;
    TPomCzynPromWidz& p = widz(wczytana());
    p.T = 100;
    p.WymiarZrF = 5;
    p.WartZm = 0.5f;
    p.Ti = 2;
    p.WymiarZrT = 10;
    p.WartZmLs = 1000;
    kind().UaktWartDopPom(p);
    EXPECT_FLOAT_EQ(p.WartZmDop, 1) << "Eb = 100 / t";
    EXPECT_FLOAT_EQ(p.WartDopLs, float(50000000 / (10 * std::pow(2.0, 0.25))));
    zapisz(p);
    EXPECT_EQ(scalar(u"SELECT IDCZYNN || '/' || WERSJA FROM PPRMWIDZ"_s).toString(), u"50008/2"_s);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT T FROM PPRMWIDZ"_s).toDouble(), 100);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTZM FROM PPRMWIDZ"_s).toDouble(), 0.5);
    const int id = idPom(sesja);
    EXPECT_EQ(scalar(u"SELECT ID FROM PPRMWIDZ"_s).toInt(), id);

    // An estimate stored by the estimator: the mark comes with the session; the copy of the
    // measurement does not take it.
    szacowanie(id);
    TPomCzynPromWidz& q = widz(wczytana());
    EXPECT_TRUE(q.JestSzacowanie());
    EXPECT_FLOAT_EQ(q.WartZmLs, 1000);
    TPomCzynPromWidz kopia(nullptr, nullptr);
    kind().KopiujPom(q, kopia);
    EXPECT_FALSE(kopia.JestSzacowanie());
    EXPECT_FLOAT_EQ(kopia.WartZm, 0.5f);
    EXPECT_EQ(kopia.Wersja, 2);

    // Saved while marked: the estimate stays; saved without the mark: it goes.
    zapisz(q);
    EXPECT_EQ(liczbaSzacowan(), 1);
    q.Szacowanie = false;
    zapisz(q);
    EXPECT_EQ(liczbaSzacowan(), 0);
    EXPECT_FALSE(widz(wczytana()).JestSzacowanie());
}

TEST_F(VisibleKind, RemovingTheSessionsDataTakesItsEstimatesAlong) {
    const int sesja = nowaSesja(QDate(2012, 5, 1)).ID;
    zapisz(widz(wczytana()));
    szacowanie(idPom(sesja));
    szacowanie(999999); // another measurement's estimate stays
    {
        kelm::db::Transaction tr(db());
        kind().DBRemovePomDlaSesji(&wczytana(), 12345, tr);
        tr.commit();
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPRMWIDZ"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT LIST(IDPOM) FROM SZCRYZPRMWIDZ"_s).toString(), u"999999"_s);
}

// Sessions read ahead take their measurements' estimate marks from one statement per block of
// sessions: the marks a session read alone finds, with or without the kind's row.
TEST_F(VisibleKind, SessionsReadAheadTakeTheEstimateMarksOfOneStatement) {
    QList<int> sesje;
    for (int d = 1; d <= 4; ++d)
        sesje << nowaSesja(QDate(2012, 5, d)).ID;
    for (int i = 0; i < 3; ++i) {
        stanowisko.reset();
        kelm::db::Transaction tr(db());
        TSesjaPom* s = nullptr;
        for (int k = 0; k < st().DajSesje().count(); ++k)
            if (st().DajSesje().object(k)->ID == sesje[i]) s = st().DajSesje().object(k);
        ASSERT_NE(s, nullptr);
        s->DajListePom(tr);
        tr.commit();
        zapisz(widz(*s)); // the last session keeps no row of the kind
    }
    szacowanie(idPom(sesje[0]));
    szacowanie(idPom(sesje[3]));
    szacowanie(999999);

    sprawdzOdczytZWyprzedzeniem(sesje, u"SZCRYZPRMWIDZ"_s, 4, {u"1"_s, u"0"_s, u"0"_s, u"1"_s},
                                [](TSesjaPom& S) { return QString::number(widz(S).JestSzacowanie()); });
}

} // namespace
