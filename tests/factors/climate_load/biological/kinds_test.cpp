// The biological kind on a database copy: the agents 3000-3019 rated by their identifier without
// a panel, a new measurement taking the group valid at the session date, storage (inserted once
// with the measurement's ID, then updated in place), reading a session whose agent has two
// validity rows or none, reading another session's values, removing, copying, and a measurement
// of another factor refused.

#include "factors/climate_load/biological/biological_workstation.h"
#include "factors/climate_load/biological/kinds.h"
#include "factors/climate_load/biological/panels/biol_panel.h"
#include "framework/factor_manager.h"
#include "platform/db/query.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::climate_load;

namespace {

class BiologicalKind : public kelm::test::BiologicalWorkstation {
protected:
    static TGenCzynnik& biol() { return *ZarzadcaCzynnikow().DajCzynnik(4); }
    static TPomCzynnikaBiol& pomiarBiol(TSesjaPom& s, int id) {
        auto* p = dynamic_cast<TPomCzynnikaBiol*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    // A measurement of the agent on its own factor copy, without a session.
    static std::unique_ptr<TPomCzynnikaBiol> luzny(int id, const QString& nazwa = u"Agent"_s) {
        return std::make_unique<TPomCzynnikaBiol>(
            nullptr, std::make_unique<TGenSpecCzynnik>(id, QString::number(id), nazwa, nullptr, &biol(), 30,
                                                       u"PBiol"_s, 0));
    }
    // The first session read again from the database.
    TSesjaPom& wczytana() {
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(0);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
    QString wiersz(int id) {
        return scalar(
                   u"SELECT GrZagr || '/' || OgrZagr || '/' || PrWzbrKcMl FROM PCzBiol WHERE IDCzynn = :C"_s,
                   {{u"C"_s, id}})
            .toString();
    }
};

TEST_F(BiologicalKind, TheFirstTwentyAgentsAreRatedByTheirIdentifierWithoutAPanel) {
    std::array<int, 4> oceny{};
    int wywolan = 0;
    auto zapisz = [&](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
        oceny = {M, K, KC, Ml};
        ++wywolan;
        EXPECT_EQ(Data, 0);
    };
    for (const OcenaStalaBiol& o : TabelaOcenStalychBiol()) {
        auto p = luzny(o.IdCzynn);
        p->GrZagr = 4; // the stored group does not count
        EXPECT_TRUE(biol().DajTabyDlaCzynnika(*p, zapisz).isEmpty()) << o.IdCzynn;
        biol().OdswiezForm(*p);
        EXPECT_EQ(oceny, (std::array{o.Oceny.M, o.Oceny.K, o.Oceny.KC, o.Oceny.Ml})) << o.IdCzynn;
        EXPECT_EQ(p->DajWynikPom(), QString());
        EXPECT_EQ(p->DajNazweParamIJedn(), QString());
    }
    EXPECT_EQ(wywolan, 20);
    // e.g. 3005: men and women 30, pregnant women 30, juveniles 40.
    auto p3005 = luzny(3005);
    biol().DajTabyDlaCzynnika(*p3005, zapisz);
    biol().OdswiezForm(*p3005);
    EXPECT_EQ(oceny, (std::array{30, 30, 30, 40}));

    // From 3020 the panel, captioned with the first 50 characters of the name, the lowering box
    // only for an agent that allows it.
    const QString nazwa = QString(30, u'a') + QString(30, u'b');
    auto p = luzny(3900, nazwa);
    p->UszczGrZagr = 1;
    const QList<QGroupBox*> panele = biol().DajTabyDlaCzynnika(*p, zapisz);
    ASSERT_EQ(panele.size(), 1);
    EXPECT_EQ(panele[0]->objectName(), u"gbBiol"_s);
    EXPECT_EQ(panele[0]->title(), nazwa.left(50));
    EXPECT_FALSE(TfrmBiol::Forma().cbUszczGrZagr->isHidden());
    p->UszczGrZagr = 0;
    biol().DajTabyDlaCzynnika(*p, zapisz);
    EXPECT_TRUE(TfrmBiol::Forma().cbUszczGrZagr->isHidden());
    QString grupa;
    biol().DajGrupeCzynn(*p->SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Biologiczne"_s);
    EXPECT_EQ(biol().DajNazweTabPom(), u"PCzBiol"_s);
}

TEST_F(BiologicalKind, AMeasurementOfAnotherFactorIsAnInternalError) {
    kelm::test::PrompterGuard prompts;
    auto obcy = luzny(3999, u"Obcy"_s);
    for (int op = 0; op < 2; ++op) {
        try {
            if (op == 0)
                biol().DajTabyDlaCzynnika(*obcy, {});
            else
                biol().OdswiezForm(*obcy);
            ADD_FAILURE() << "no exception";
        } catch (const kelm::core::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      u" Blad wewnetrzny! Klasa TCzynnikBiol nie potrafi obsluzyc czynnika Obcy"_s);
        }
    }
}

TEST_F(BiologicalKind, ANewMeasurementTakesTheGroupValidAtTheSessionDate) {
    for (int id : {3900, 3902, 3903})
        czynnik(id);
    // The second session takes over the groups of the first, but not its lowering marks.
    const struct {
        QDate data;
        int grupa3902, uszcz3902;
    } przypadki[] = {{{2010, 1, 1}, 4, 1}, {{2009, 12, 31}, 4, 0}};
    for (const auto& p : przypadki) {
        TSesjaPom& s = nowaSesja(p.data);
        EXPECT_EQ(pomiarBiol(s, 3902).GrZagr, p.grupa3902) << p.data.toString().toStdString();
        EXPECT_EQ(pomiarBiol(s, 3902).UszczGrZagr, p.uszcz3902);
        EXPECT_EQ(pomiarBiol(s, 3900).GrZagr, 3);
        EXPECT_EQ(pomiarBiol(s, 3900).UszczGrZagr, 1);
        // No parameters: group 0, no lowering.
        EXPECT_EQ(pomiarBiol(s, 3903).GrZagr, 0);
        EXPECT_EQ(pomiarBiol(s, 3903).UszczGrZagr, 0);
        EXPECT_EQ(pomiarBiol(s, 3903).OgrZagr, 0);
        EXPECT_EQ(pomiarBiol(s, 3903).PrWzbrKcMl, 0);
    }
}

TEST_F(BiologicalKind, StoredOnceThenUpdatedAndReadWithTheSessionDatesRow) {
    for (int id : {3902, 3903})
        czynnik(id);
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 1));
    TPomCzynnikaBiol& p = pomiarBiol(s, 3902);
    p.GrZagr = 3;
    p.OgrZagr = 1;
    p.PrWzbrKcMl = 2;
    pomiarBiol(s, 3903).PrWzbrKcMl = 1;
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM PCzBiol t JOIN PCzynSes p ON p.ID = t.ID AND p.IDCzynn = t.IDCzynn "
               u"AND p.IDSesjaPom = t.IDSesjaPom"_s)
            .toInt(),
        2);
    EXPECT_EQ(wiersz(3902), u"3/1/2"_s);
    p.PrWzbrKcMl = 1;
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PCzBiol"_s).toInt(), 2);
    EXPECT_EQ(wiersz(3902), u"3/1/1"_s);

    // The agent with two validity rows is read once, with the lowering mark of the session
    // date's row; the agent without parameters is kept.
    TSesjaPom& w = wczytana();
    ASSERT_EQ(w.Pomiary().size(), 2u);
    const TPomCzynnikaBiol& r = pomiarBiol(w, 3902);
    EXPECT_EQ(r.Dane(), (PomiarBiol{3902, 3, 1, 1, 1}));
    EXPECT_EQ(r.DajWynikPom(), u"a) 3\r\nb) Tak\r\nc) Nie"_s);
    EXPECT_EQ(pomiarBiol(w, 3903).Dane(), (PomiarBiol{3903, 0, 0, 0, 1}));

    // Another session's values: its row, or nothing changed without one.
    auto obcy = luzny(3902);
    obcy->GrZagr = 9;
    {
        kelm::db::Transaction tr(db());
        biol().DBReadDanePom(w.ID + 1000, *obcy, tr);
        EXPECT_EQ(obcy->GrZagr, 9);
        biol().DBReadDanePom(w.ID, *obcy, tr);
        EXPECT_EQ(obcy->Dane(), (PomiarBiol{3902, 3, 0, 1, 1})) << "the lowering mark is not stored";

        // Removing one agent, then the whole session.
        auto wierszy = [&tr] {
            kelm::db::Query q(tr, u"SELECT COUNT(*) FROM PCzBiol"_s);
            q.exec();
            return q.next() ? q.value(0).toInt() : -1;
        };
        biol().DBRemovePomDlaSesji(&w, 3903, tr);
        EXPECT_EQ(wierszy(), 1);
        biol().DBRemovePomDlaSesji(&w, 0, tr);
        EXPECT_EQ(wierszy(), 0);
    }
}

// Sessions read ahead take their measurements' lowering marks (the parameters valid at each
// session's date) from one statement per block of sessions: the marks a session read alone finds,
// whether its agent has one validity row, two, or none, and whether the kind's row was stored.
TEST_F(BiologicalKind, SessionsReadAheadTakeTheLoweringMarksOfOneStatement) {
    for (int id : {3900, 3902, 3903})
        czynnik(id);
    QList<int> sesje;
    for (const QDate& d : {QDate(2009, 12, 31), QDate(2010, 1, 1), QDate(2012, 5, 1)}) {
        TSesjaPom& s = nowaSesja(d);
        if (d.year() != 2012) { // the last keeps no rows of the kind
            ASSERT_TRUE(s.Zapisz(db()));
        }
        sesje << s.ID;
    }

    sprawdzOdczytZWyprzedzeniem(sesje, u"DParBiol"_s, 9,
                                {u"3903=0 3900=1 3902=0"_s, u"3903=0 3900=1 3902=1"_s, u"3903=0 3900=1 3902=1"_s},
                                [](TSesjaPom& S) {
                                    QStringList o;
                                    for (const auto& P : S.Pomiary())
                                        o << QString::number(P->DajIdCzynn()) + u'=' +
                                                 QString::number(
                                                     dynamic_cast<const TPomCzynnikaBiol&>(*P).UszczGrZagr);
                                    return o.join(u' ');
                                });
}

TEST_F(BiologicalKind, ACopiedMeasurementCarriesTheStoredValuesOnly) {
    czynnik(3900);
    TSesjaPom& s = nowaSesja(QDate(2015, 4, 1));
    TPomCzynnikaBiol& p = pomiarBiol(s, 3900);
    p.GrZagr = 2;
    p.OgrZagr = 1;
    p.PrWzbrKcMl = 2;
    kelm::db::Transaction tr(db());
    const auto kopia = TSesjaPom::CreateZKopii(s, &st(), kStan, {}, {}, tr);
    const TPomCzynnikaBiol& k = pomiarBiol(*kopia, 3900);
    EXPECT_NE(&k, &p);
    EXPECT_EQ(k.Dane(), (PomiarBiol{3900, 2, 0, 1, 2}))
        << "the lowering mark comes back with the next reading";
}

} // namespace
