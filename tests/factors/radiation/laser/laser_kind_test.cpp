// The laser kind on a database copy: a new measurement's version from the session date, storage
// (one row, every value bound, the pulse-multiple marker never written), reading another
// session's row only when its first-regulation limit is not 0, copying without the class and the
// organ, the card-version re-check of a changed measurement date, and the card tables.

#include "core/access_rights.h"
#include "core/delphi.h"
#include "factors/radiation/laser/laser_workstation.h"
#include "factors/radiation/rules/laser_limits_v1.h"
#include "framework/factor_selection.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/stored_factors.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;

namespace {

// Calls the laser kind directly through kind() and checks the outcome in three places: the
// measurement object, the table by SQL, and a workstation loaded afresh.
class LaserKind : public kelm::test::LaserWorkstation {
protected:
    // Dropping the workstation first makes st() build it again, so the values come from the
    // database and not from objects still in memory. Treat references to sessions or measurements
    // taken before this call as dead. The transaction only reads, so it ends without a commit.
    TSesjaPom& wczytana(int i = 0) {
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(i);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
};

// One session is moved over the boundary day: 20 August 2010 still gives version 1, 21 August
// gives version 2. Only s.Data changes between the rounds, so the version must be worked out from
// the date at the moment of the call.
TEST_F(LaserKind, ANewMeasurementTakesTheVersionOfTheSessionDate) {
    const struct {
        QDate data;
        int wersja;
    } cases[] = {{QDate(2010, 8, 20), 1}, {QDate(2010, 8, 21), 2}};
    TSesjaPom& s = nowaSesja(QDate(2010, 8, 20));
    for (const auto& c : cases) {
        s.Data = kelm::core::toDateTime(c.data);
        // The session's existing measurement only lends its factor specification; the new
        // measurement is held by n and is gone at the end of the round.
        const auto n = kind().UtworzWynPomDlaCzynn(&s, *s.ZnajdzPomiar(50006)->SpecCzynnik);
        const auto& p = dynamic_cast<const TPomCzynPromLaser&>(*n);
        EXPECT_EQ(p.Wersja, c.wersja) << c.data.toString().toStdString();
        // Both versions start with the same limit, so this check stands outside the table of
        // cases.
        EXPECT_NEAR(p.WartDop, 71.66, 0.005);
        EXPECT_EQ(p.WartZm, 0.f);
        EXPECT_EQ(p.KlasaLas, u"II"_s);
    }
    QString grupa;
    kind().DajGrupeCzynn(*s.ZnajdzPomiar(50006)->SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
}

TEST_F(LaserKind, SavedTwiceIsOneRowAndTheMarkerIsNeverWritten) {
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 1));
    TPomCzynPromLaser& p = laser(s);
    // The apostrophe would end a quoted SQL literal if the text were pasted into the statement; it
    // survives only as a bound value.
    p.KlasaLas = u"IV'"_s; // free text, bound
    p.OkoSkora = 1;
    p.Prom = 1;
    p.CzasEksp = 20;
    p.DlFali = 532;
    // 0.25 is exact in binary, so the stored float can later be compared with the double 0.25
    // without a tolerance.
    p.CzasJedn = 0.25f;
    p.CzestPr = 50;
    p.WartZm1 = 2.5f, p.WartDop1 = 5;
    p.Jedn1 = 1, p.Jedn2 = 0, p.Jedn3 = 1;
    ASSERT_TRUE(s.Zapisz(db()));
    // Sets the marker behind the object's back. The object then holds 0 and is saved again, so a 1
    // still in the table shows that saving leaves this column alone. WartZm2 is changed as well,
    // to show that the second save did write. The statement has no WHERE and relies on this being
    // the only laser row.
    exec(u"UPDATE PPrmLas SET ImpKrotn = 1"_s);
    p.WartZm2 = 7;
    p.ImpKrotn = 0;
    ASSERT_TRUE(s.Zapisz(db()));
    // A second insert would give 2 here, and a row whose ID or session does not match its PCzynSes
    // row would give 0.
    EXPECT_EQ(
        scalar(
            u"SELECT COUNT(*) FROM PPrmLas l JOIN PCzynSes p ON p.ID = l.ID AND p.IDSesjaPom = l.IDSesjaPom "
            u"AND p.IDCzynn = 50006"_s)
            .toInt(),
        1);
    // The parts in order: class IV', organ 1, Prom 1, version 2 from the 2012 session date, marker
    // 1 from the SQL update, then the three units 1, 0 and 1 run together as 101.
    EXPECT_EQ(scalar(u"SELECT KlasaLas || '/' || OkoSkora || '/' || Prom || '/' || Wersja || '/' || ImpKrotn "
                     u"|| '/' || "
                     u"Jedn1 || Jedn2 || Jedn3 FROM PPrmLas"_s)
                  .toString(),
              u"IV'/1/1/2/1/101"_s);
    EXPECT_EQ(scalar(u"SELECT WartZm2 FROM PPrmLas"_s).toDouble(), 7.0);
    EXPECT_EQ(scalar(u"SELECT CzasJedn FROM PPrmLas"_s).toDouble(), 0.25);

    // Read again: every value and the marker come back.
    TPomCzynPromLaser& w = laser(wczytana());
    EXPECT_EQ(w.KlasaLas, u"IV'"_s);
    EXPECT_EQ(w.DlFali, 532.f);
    EXPECT_EQ(w.WartZm2, 7.f);
    // The saved object held 0, so this 1 can only have been read from the table.
    EXPECT_EQ(w.ImpKrotn, 1);
    EXPECT_EQ(w.Jedn3, 1);
    EXPECT_EQ(w.DajWersjeKarty(), 2);
}

TEST_F(LaserKind, AnotherSessionsRowIsTakenOnlyWithAFirstRegulationLimit) {
    TSesjaPom& s1 = nowaSesja(QDate(2009, 3, 1));
    TPomCzynPromLaser& z = laser(s1);
    z.WartSr = 12;
    // 7.6 tells rounding from truncation: cutting the fraction would give 7, while 8 is expected
    // below.
    z.LiczbaImp = 7.6f;
    z.OkoSkora = 1;
    ASSERT_TRUE(s1.Zapisz(db()));
    TSesjaPom& s2 = nowaSesja(QDate(2012, 3, 1));
    TPomCzynPromLaser& c = laser(s2);
    // The target gets values that differ from the stored row, so a kept value and an overwritten
    // one can be told apart. Its session is not saved, which leaves the first session's row as the
    // one the updates change.
    c.Wersja = 2;
    c.WartSr = 0;
    c.WartZm = 3;
    exec(u"UPDATE PPrmLas SET ImpKrotn = 1, WartDop = 0"_s);
    {
        kelm::db::Transaction tr(db());
        kind().DBReadDanePom(s1.ID, c, tr);
    }
    EXPECT_EQ(c.WartZm, 3.f) << "a stored WartDop of 0: the measurement keeps its values";
    EXPECT_EQ(c.Wersja, 2);

    // Nothing but the limit changes between the two reads, so it alone decides whether the row is
    // taken.
    exec(u"UPDATE PPrmLas SET WartDop = 50"_s);
    {
        kelm::db::Transaction tr(db());
        kind().DBReadDanePom(s1.ID, c, tr);
    }
    EXPECT_EQ(c.WartSr, 12.f);
    EXPECT_EQ(c.WartDop, 50.f);
    EXPECT_EQ(c.OkoSkora, 1);
    // The row was saved in a 2009 session, so its version 1 replaces the 2 set on the target.
    EXPECT_EQ(c.Wersja, 1);
    EXPECT_EQ(c.LiczbaImp, 8.f) << "the pulse count as a whole number";
    EXPECT_EQ(c.ImpKrotn, 0) << "the marker is not taken";
}

TEST_F(LaserKind, CopiesLeaveTheClassAndTheOrganOfTheTarget) {
    TSesjaPom& s = nowaSesja(QDate(2012, 3, 1));
    TPomCzynPromLaser& z = laser(s);
    z.KlasaLas = u"IIIb"_s;
    z.OkoSkora = 1;
    z.ImpKrotn = 1;
    z.DlFali = 532;
    z.WartDop2 = 9;
    z.Jedn2 = 1;
    TPomCzynPromLaser c(nullptr, nullptr);
    c.OkoSkora = 0;
    kind().KopiujPom(z, c);
    // The class II is the target's own initial value; the source holds IIIb.
    EXPECT_EQ(c.KlasaLas, u"II"_s);
    EXPECT_EQ(c.OkoSkora, 0);
    EXPECT_EQ(c.ImpKrotn, 0);
    EXPECT_EQ(c.DlFali, 532.f);
    EXPECT_EQ(c.WartDop2, 9.f);
    EXPECT_EQ(c.Jedn2, 1);
    EXPECT_EQ(c.Wersja, z.Wersja);

    // Into a new session: an empty measurement takes the copy.
    TSesjaPom& n = nowaSesja(QDate(2013, 3, 1));
    // The specification is cloned so that the source measurement keeps its own.
    kind().KopiujPomDoSesji(&n, z.SpecCzynnik->Klonuj(), z);
    const auto& kopie = n.Pomiary();
    const auto* k = dynamic_cast<const TPomCzynPromLaser*>(kopie.back().get());
    ASSERT_TRUE(k);
    // On this path the class ends up empty rather than II, but again the source's IIIb is not
    // carried over.
    EXPECT_EQ(k->KlasaLas, QString());
    EXPECT_EQ(k->DlFali, 532.f);
    EXPECT_EQ(k->Wersja, 2);
}

TEST_F(LaserKind, RemovingASessionsRowsAndTheCardTablesByVersion) {
    TSesjaPom& s = nowaSesja(QDate(2012, 3, 1));
    ASSERT_TRUE(s.Zapisz(db()));
    {
        kelm::db::Transaction tr(db());
        // 12345 is not the laser's factor number 50006, yet the rows go: the session alone selects
        // them.
        kind().DBRemovePomDlaSesji(&s, 12345, tr);
        tr.commit();
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPrmLas"_s).toInt(), 0) << "whatever factor is named";
    EXPECT_EQ(kind().DajNazweTabPom(), u"PPrmLas"_s);

    // Flattens the pairs to "card/detail" strings, so the comparisons below also fix their order.
    const auto tabele = [](int wersja) {
        QStringList t;
        for (const CardTablePair& p : FamilyRegistry::current().cardTables(50006, wersja))
            t << p.cardTable + u"/"_s + p.detailTable;
        return t;
    };
    EXPECT_EQ(tabele(0), (QStringList{u"PPRMLAS/PPRMLASP"_s}));
    EXPECT_EQ(tabele(1), (QStringList{u"PPRMLAS/PPRMLASP"_s}));
    // Version 2 has two detail levels, and the table of points comes before the table of lasers.
    EXPECT_EQ(tabele(2), (QStringList{u"PPRMLAS/PPRMLASPP_01"_s, u"PPRMLAS/PPRMLASP_01"_s}));
}

TEST_F(LaserKind, TheBoxOfThePhysicalListFromTheHub) {
    auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
    prawa->ACZYNSTAN = kelm::core::pdPelny;
    kelm::core::ustawZalogowanegoUzytkownika({7, u"jan"_s, u"jan"_s, prawa});
    const auto przezListe = [this](bool Zaznaczony) {
        using kelm::test::child;
        // Each handler must be registered before the call that opens its window, because a modal
        // window blocks that call until it closes. The inner one is therefore set inside the hub's
        // handler, ahead of the click on bFizyczne.
        kelm::test::whenModalShown([&](QWidget* hub) {
            kelm::test::whenModalShown([&](QWidget* lista) {
                auto* box = child<QAbstractButton>(lista, u"cbPromLaser"_s);
                EXPECT_FALSE(box->isHidden()) << "the laser family is in the program";
                EXPECT_EQ(box->isChecked(), Zaznaczony);
                box->click();
                child<QPushButton>(lista, u"bOk"_s)->click();
            });
            child<QPushButton>(hub, u"bFizyczne"_s)->click();
            child<QPushButton>(hub, u"bOk"_s)->click();
        });
        return frmCzynnikiNaStanowisku().WykonajForm(&st());
    };
    // The first round finds the box checked and clears it, which removes the factor; the second
    // starts from that stored state and puts 50006 back.
    EXPECT_TRUE(przezListe(true));
    EXPECT_EQ(kelm::test::storedFactors(kStan), QList<int>{});
    stanowisko.reset();
    EXPECT_TRUE(przezListe(false));
    EXPECT_EQ(kelm::test::storedFactors(kStan), QList<int>{50006});
    // The logged-in user is global state and would otherwise carry over into later tests.
    kelm::core::resetZalogowanegoUzytkownika();
}

TEST_F(LaserKind, TheListEntryTheLimitRefreshAndAForeignMeasurement) {
    kelm::test::PrompterGuard prompts;
    QCheckBox box;
    box.setObjectName(u"cbPromLaser"_s);
    box.setChecked(true);
    EXPECT_TRUE(kind().UzupCzynnStan(nullptr, &box));
    EXPECT_EQ(kind().DajLiczbeCzynn(nullptr), 1);
    QListWidget lista;
    lista.addItem(u"Promieniowanie laserowe"_s);
    lista.addItem(u"Hałas"_s);
    kind().UaktListeCzynn(nullptr, &lista);
    EXPECT_EQ(lista.findItems(u"Promieniowanie laserowe"_s, Qt::MatchExactly).size(), 1) << "listed once";
    box.setChecked(false);
    kind().UaktListeCzynn(nullptr, &lista);
    EXPECT_EQ(lista.count(), 1);
    EXPECT_EQ(lista.item(0)->text(), u"Hałas"_s);

    // The limit refresh: version 1 from the measurement's own values, version 2 left alone.
    TPomCzynPromLaser p(nullptr, nullptr);
    p.Wersja = 1;
    // In version 1 the value 1 means skin, hence the skin limit expected below; in version 2 the
    // same 1 means the eye.
    p.OkoSkora = 1;
    p.CzasEksp = 10;
    EXPECT_TRUE(kind().UaktWartDopPom(p));
    EXPECT_EQ(p.WartDop, DajMDESkory(10, 1000).Wartosc);
    p.Wersja = 2;
    p.WartDop = 5;
    // The call reports success for version 2 too, although it leaves the limit of 5 as it was.
    EXPECT_TRUE(kind().UaktWartDopPom(p));
    EXPECT_EQ(p.WartDop, 5.f);

    // A measurement of another class is an internal error.
    TGenPomCzynnika obcy(nullptr, std::make_unique<TGenSpecCzynnik>(99, u"99"_s, u"Obcy"_s, nullptr, &kind(),
                                                                    10, u"PPromien"_s, 0));
    for (int op = 0; op < 3; ++op) {
        try {
            if (op == 0) kind().DajTabyDlaCzynnika(obcy, {});
            if (op == 1) kind().UaktWartDopPom(obcy);
            if (op == 2) kind().KopiujPom(obcy, p);
            // Reached only if the call did not throw. The failure is not fatal, so the remaining
            // operations are still tried.
            ADD_FAILURE() << "no exception " << op;
        } catch (const kelm::core::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      u" Blad wewnetrzny! Klasa TCzynnikPromLaser nie potrafi obsluzyc czynnika Obcy"_s);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The card-version re-check in the measurement-session window

class LaserVersionCheck : public kelm::test::SessionWindowOn<kelm::test::LaserWorkstation> {};

TEST_F(LaserVersionCheck, ADateAcrossTheDayAsksOnceAndTheEyeStaysTheEye) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2010, 8, 1));
    otworz(50006);
    auto& p = dynamic_cast<TPomCzynPromLaser&>(*window->BiezPomiar);
    ASSERT_EQ(p.Wersja, 1);
    p.OkoSkora = 0; // eye in version 1
    p.WartZm = 10, p.WartDop = 20;

    // No date: nothing changes, no question; the multiples are computed.
    p.DataPom = 0;
    // The mark stays set for all the re-checks up to the last one, and the test does not renew it
    // between the two questions.
    window->DataZmieniona = true;
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.Wersja, 1);
    // 10 measured against a limit of 20 gives 0.5.
    EXPECT_FLOAT_EQ(p.DajMaxKrotnGrup(1, 1, 1, 1), 0.5f);

    // A fitting version: no question.
    p.DataPom = kelm::core::toDateTime(QDate(2010, 8, 20));
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_TRUE(prompts->calls.isEmpty());

    // Across the day: asked once per re-check; No keeps, Yes switches.
    p.DataPom = kelm::core::toDateTime(QDate(2010, 8, 21));
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {},
                    u"Uwaga: zmieniła się metoda oceny.\r\nCzy aktualizować czynnik?"_s);
    // The refusal is not remembered: the same date brings the question up again at the next
    // re-check.
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.Wersja, 1);
    EXPECT_EQ(p.OkoSkora, 0);
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.Wersja, 2);
    // The stored code goes from 0 to 1 while the meaning stays the eye; without recoding, the
    // measurement would turn into a skin one.
    EXPECT_EQ(p.OkoSkora, 1) << "the eye in version 2's coding";
    EXPECT_EQ(prompts->calls.size(), 2);
    EXPECT_EQ(prompts->calls.back().caption, u"Uwaga"_s);
    EXPECT_EQ(p.WartZm, 10.f) << "no values are converted";

    // Without the changed-date mark nothing changes.
    window->DataZmieniona = false;
    // A 2009 date belongs to version 1, so only the cleared mark keeps the measurement at version
    // 2 here.
    p.DataPom = kelm::core::toDateTime(QDate(2009, 1, 1));
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.Wersja, 2);
}

} // namespace
