// The harmful noise kinds on a database copy: new measurements by the session date, storage
// through the column maps (one row per session and factor, every value bound), the stored
// action thresholds, the version questions, the limits of a changed date, and the workstation's
// factor rows written by the common protocol.

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/noise/kinds.h"
#include "factors/noise/noise_workstation.h"
#include "factors/noise/register.h"
#include "framework/factor_manager.h"
#include "framework/measurement_values.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::noise;

namespace {

// Puts factors 30001, 30002 and 30003 on one workstation and drives their kinds, types 10, 11 and
// 12, through the factor manager. A typical test opens a dated session with nowaSesja, takes
// measurement objects from it by factor ID, changes their fields, and then saves the session or
// calls the kind directly. To compare stored values, a test drops the workstation object and reads
// the session again, so the results come from rows and not from the objects just saved. Some tests
// also rewrite a stored row by SQL before the read.
class NoiseKinds : public kelm::test::NoiseWorkstation {
protected:
    // The base fixture goes first because czynnik needs its workstation. These three factors are
    // why a new session holds the three measurements the tests look up.
    void SetUp() override {
        NoiseWorkstation::SetUp();
        for (int id : {30001, 30002, 30003})
            czynnik(id);
    }
    // The session's measurements read again from the database.
    TSesjaPom& wczytanaSesja() {
        // Without this reset st() would go on giving the objects a test has already changed. The
        // session at index 0 is taken, so the helper suits a workstation with one session.
        stanowisko.reset();
        return *st().DajSesje().object(0);
    }
    // The cast gives null both for a missing measurement and for one of another class. The
    // exception then fails the test at once, before a null reference is used.
    template <class P> static P& pomiar(TSesjaPom& s, int id) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    // The list is filled in a transaction that ends with this call and writes nothing. The
    // reference returned belongs to the reloaded session, so the next reset of stanowisko ends its
    // use.
    template <class P> P& wczytany(int id) {
        TSesjaPom& s = wczytanaSesja();
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return pomiar<P>(s, id);
    }
    // The argument is the kind's type number, such as 10, not a factor ID such as 30001. A kind of
    // another class makes the reference cast throw std::bad_cast.
    template <class K> static K& kind(int type) {
        return dynamic_cast<K&>(*ZarzadcaCzynnikow().DajCzynnik(type));
    }
};

TEST_F(NoiseKinds, TheFamilyIsComplete) {
    // All five kinds are in the program with their card editors and printouts.
    EXPECT_EQ(FamilyRegistry::current().checkCompleteness(), QStringList());
    // Types 13 and 14 are checked as well, although this fixture gives the workstation no factor
    // of theirs.
    for (int type : {10, 11, 12, 13, 14})
        EXPECT_FALSE(FamilyRegistry::current().isStandIn(type)) << type;
}

TEST_F(NoiseKinds, ANewMeasurementTakesLimitsAndVersionFromTheSessionDate) {
    // This is the last day of noise version 3: the version test below moves to 4 for a date one
    // day later.
    TSesjaPom& s = nowaSesja(QDate(2009, 10, 14));
    auto& h = pomiar<TPomCzynnikaHalasFiz>(s, 30001);
    EXPECT_EQ(h.Wersja, 3);
    // Comparing arrays shows the seven limits together when one is wrong. Exact equality works
    // because whole numbers of this size have an exact float form.
    EXPECT_EQ((std::array{h.DopPoz, h.DopPozK, h.DopPozM, h.DopSzcz, h.DopMaks, h.DopSzczKM, h.DopMaksKM}),
              (std::array{85.f, 65.f, 80.f, 135.f, 115.f, 130.f, 110.f}));
    EXPECT_EQ(h.ProgDzPoz, 80.f);
    EXPECT_EQ(h.ProgDzSzcz, 135.f);
    EXPECT_EQ(pomiar<TPomCzynnikaHalasInfraFiz>(s, 30002).Wersja, 3);
    EXPECT_EQ(pomiar<TPomCzynnikaHalasUltraFiz>(s, 30003).Wersja, 3);
    QString grupa;
    // The group name comes back through the second argument. The ultrasound kind is asked about
    // the noise measurement's factor on purpose: the answer has to fit that factor too.
    kind<TCzynnikHalasUltraFiz>(12).DajGrupeCzynn(*h.SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
}

TEST_F(NoiseKinds, SavingTwiceKeepsOneRowAndEveryValueReadsBack) {
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& h = pomiar<TPomCzynnikaHalasFiz>(s, 30001);
    // The fractions used here, 87.5, 101.25 and 2.5, are exact in binary, so the values read back
    // can be compared without a tolerance.
    h.ZmPoz = 87.5f;
    h.ZmSzcz = 131;
    h.ZmMaks = 101.25f;
    h.OkresPom = 1;
    h.CNP = -1;
    h.ZmPozNP = 2.5f;
    // 81 differs from the 80 found in a new measurement above, so reading 81 back shows that the
    // column was stored and not filled in again.
    h.ProgDzPoz = 81;
    // The apostrophes would end a quoted SQL text early, so this value only survives if it is
    // bound as a parameter.
    h.PozUfnosc = u"Poziom ufności 95% (wg 'PN-EN ISO 9612')"_s;
    ASSERT_TRUE(s.Zapisz(db()));
    // The second save meets the row of the first and must not add another, or the counts below
    // would be 2.
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHalF WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHalF f JOIN PCzynSes p ON p.ID = f.ID WHERE f.IDSesjaPom = :S"_s,
                     {{u"S"_s, s.ID}})
                  .toInt(),
              1)
        << "the row's ID is the measurement's PCzynSes ID";
    // The other kinds store their rows too.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHalInfF WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHalUltF WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(), 1);

    auto& w = wczytany<TPomCzynnikaHalasFiz>(30001);
    EXPECT_EQ(w.ZmPoz, 87.5f);
    EXPECT_EQ(w.ZmSzcz, 131.f);
    EXPECT_EQ(w.ZmMaks, 101.25f);
    EXPECT_EQ(w.OkresPom, 1);
    // The test never sets the version: 4 follows from the session date, which lies after
    // 2009-10-14.
    EXPECT_EQ(w.Wersja, 4);
    EXPECT_EQ(w.CNP, -1.f);
    EXPECT_EQ(w.ZmPozNP, 2.5f);
    EXPECT_EQ(w.ProgDzPoz, 81.f);
    EXPECT_EQ(w.PozUfnosc, u"Poziom ufności 95% (wg 'PN-EN ISO 9612')"_s);
}

// The defaults come in only when both columns are 0. A stored 0 and 137 stays 0 and 137, since one
// value other than 0 is enough to keep the pair as it is.
TEST_F(NoiseKinds, StoredActionThresholdsOfZeroReadAs80And135OnlyInPairs) {
    const struct {
        float poz, szcz, czytanePoz, czytaneSzcz;
    } cases[] = {{0, 0, 80, 135}, {0, 137, 0, 137}, {82, 0, 82, 0}};
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    ASSERT_TRUE(s.Zapisz(db()));
    // The ID is copied because wczytany resets the workstation through which s was reached, and
    // the loop still needs the ID after that.
    const int idSesji = s.ID;
    for (const auto& c : cases) {
        exec(u"UPDATE PHalF SET ProgDzPoz = :P, ProgDzSzcz = :Sz WHERE IDSesjaPom = :S"_s,
             {{u"P"_s, c.poz}, {u"Sz"_s, c.szcz}, {u"S"_s, idSesji}});
        auto& w = wczytany<TPomCzynnikaHalasFiz>(30001);
        EXPECT_EQ(w.ProgDzPoz, c.czytanePoz) << c.poz << "/" << c.szcz;
        EXPECT_EQ(w.ProgDzSzcz, c.czytaneSzcz) << c.poz << "/" << c.szcz;
        // Reading one measurement again corrects the pair in the same way.
        kelm::db::Transaction tr(db());
        // -5 is no expected result, so a read that left ProgDzPoz alone would fail the check
        // below.
        w.ProgDzPoz = w.ProgDzSzcz = -5;
        kind<TCzynnikHalasFiz>(10).DBReadDanePom(idSesji, w, tr);
        EXPECT_EQ(w.ProgDzPoz, c.czytanePoz) << c.poz << "/" << c.szcz;
    }
}

TEST_F(NoiseKinds, UltrasoundBandsRoundTripAndTheUpperBandsShareThe40kHzLimit) {
    TSesjaPom& s = nowaSesja(QDate(2018, 1, 10));
    // Band index 0 is 10 kHz, index 6 is 40 kHz and index 10 is 100 kHz, so the values set here
    // cover both ends and the band whose limit is shared.
    auto& u = pomiar<TPomCzynnikaHalasUltraFiz>(s, 30003);
    u.Pasma[0].Leq = 77.5f;
    u.Pasma[6].LMaksNP = 1.5f;
    u.Pasma[6].DopMaksK = 123;
    u.Pasma[10].ZmPoz = 99;
    u.CzasCzyn = 240;
    ASSERT_TRUE(s.Zapisz(db()));
    auto& w = wczytany<TPomCzynnikaHalasUltraFiz>(30003);
    EXPECT_EQ(w.Pasma[0].Leq, 77.5f);
    EXPECT_EQ(w.Pasma[6].LMaksNP, 1.5f);
    EXPECT_EQ(w.Pasma[10].ZmPoz, 99.f);
    EXPECT_EQ(w.Pasma[10].Czest, 100.f);
    EXPECT_EQ(w.CzasCzyn, 240);
    // Only band 6 was given 123 before saving; bands 7 to 10 must show it after the reload too.
    for (int i = 6; i < 11; ++i)
        EXPECT_EQ(w.Pasma[i].DopMaksK, 123.f) << "band " << i;
    EXPECT_TRUE(w.DajMetodyPom().endsWith(u" Ocena wg propozycji DORW"_s));
}

// Values read from another session's row (a paste) take only the band columns of the
// measurement's own version; the rest of the row comes whole.
TEST_F(NoiseKinds, UltrasoundReadFromAnotherSessionTakesTheBandsOfItsVersion) {
    TSesjaPom& s = nowaSesja(QDate(2018, 1, 10));
    auto& u = pomiar<TPomCzynnikaHalasUltraFiz>(s, 30003);
    ASSERT_TRUE(s.Zapisz(db()));
    const int idSesji = s.ID;
    // The stored row: version-1 band values left beside the later version's levels.
    exec(u"UPDATE PHalUltF SET Wersja = 1, ZmPoz10 = 111, DopPoz10 = 110, ZmMaks100 = 120, Leq10 = 77, "
         u"LMaks40 = 99, Leq10NP = 1.5, DOPMAKS10K = 55, CzasCzyn = 240, OkresPom = 1 WHERE IDSesjaPom = :S"_s,
         {{u"S"_s, idSesji}});
    // The stored version stays 1 throughout, so the measurement's own Wersja must choose the
    // columns. Version 1 takes ZmPoz10 = 111 and ZmMaks100 = 120 and leaves the other two at 0;
    // versions 2 and 4 take Leq10 = 77 and LMaks40 = 99 instead.
    const struct {
        int wersja;
        float zmPoz10, zmMaks100, leq10, lMaks40;
    } cases[] = {{1, 111, 120, 0, 0}, {2, 0, 0, 77, 99}, {4, 0, 0, 77, 99}};
    for (const auto& c : cases) {
        TPomCzynnikaHalasUltraFiz& w = u;
        // The same object serves the three cases. Without clearing, 111 and 120 from version 1
        // would still be there when version 2 expects 0.
        for (auto& b : w.Pasma) b.ZmPoz = b.ZmMaks = b.Leq = b.LMaks = 0;
        w.Wersja = c.wersja;
        // The row holds 55 for this limit, so the value is kept before the read to show that the
        // measurement's own limit stays.
        const float dopMaksK = w.Pasma[0].DopMaksK;
        kelm::db::Transaction tr(db());
        kind<TCzynnikHalasUltraFiz>(12).DBReadDanePom(idSesji, w, tr);
        tr.commit();
        EXPECT_EQ(w.Pasma[0].ZmPoz, c.zmPoz10) << "version " << c.wersja;
        EXPECT_EQ(w.Pasma[10].ZmMaks, c.zmMaks100) << "version " << c.wersja;
        EXPECT_EQ(w.Pasma[0].Leq, c.leq10) << "version " << c.wersja;
        EXPECT_EQ(w.Pasma[6].LMaks, c.lMaks40) << "version " << c.wersja;
        EXPECT_EQ(w.Pasma[0].DopMaksK, dopMaksK) << "the limit is not read here";
        // The uncertainty is expected for version 1 too, although Leq itself is not taken there.
        EXPECT_EQ(w.Pasma[0].LeqNP, 1.5f);
        EXPECT_EQ(w.CzasCzyn, 240);
        EXPECT_EQ(w.OkresPom, 1);
    }
}

TEST_F(NoiseKinds, RemovingTheSessionsDataIgnoresTheFactorIdGiven) {
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    ASSERT_TRUE(s.Zapisz(db()));
    kelm::db::Transaction tr(db());
    // 12345 is none of the workstation's factors, yet the noise row must go: the session alone
    // decides what is removed.
    kind<TCzynnikHalasFiz>(10).DBRemovePomDlaSesji(&s, 12345, tr);
    tr.commit();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHalF WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(), 0);
    // The kind clears its own table only, so the infrasound row of the same session stays.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHalInfF WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(), 1);
}

TEST_F(NoiseKinds, AnEmptyConfidenceStatementTakesTheOptionsOneWhenUncertaintyCounts) {
    exec(u"UPDATE OPARAM SET PozUfnosc = 'Poziom ufności 95%'"_s);
    // A new session takes over the previous one's values: the case without the option comes first.
    for (bool cnp : {false, true}) {
        kelm::core::Opcje().RyzykoCNP = cnp;
        // The session saved in the first pass is the previous one for the second. It was saved
        // without a statement, so the second pass starts with none and shows the filling; in the
        // other order the copied text would spoil the case without the option.
        stanowisko.reset();
        TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
        ASSERT_TRUE(s.Zapisz(db()));
        EXPECT_EQ(pomiar<TPomCzynnikaHalasFiz>(s, 30001).PozUfnosc,
                  cnp ? u"Poziom ufności 95%"_s : QString());
    }
}

// A long read fills the statement into many measurements: one read of it per transaction, and a
// later transaction sees a changed one.
TEST_F(NoiseKinds, TheConfidenceStatementIsReadOncePerTransaction) {
    kelm::core::Opcje().RyzykoCNP = true;
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& h = pomiar<TPomCzynnikaHalasFiz>(s, 30001);
    auto& i = pomiar<TPomCzynnikaHalasInfraFiz>(s, 30002);
    int odczyty = 0;
    // The filter counts executed reads of OPARAM; the UPDATE below does not contain "FROM OPARAM".
    kelm::db::setStatementObserver([&](kelm::db::StatementEvent e, const QString& sql, const kelm::db::Params&) {
        if (e == kelm::db::StatementEvent::Executed && sql.contains(u"FROM OPARAM"_s)) ++odczyty;
    });
    // The observer refers to the local odczyty, so it must be removed before that variable is
    // gone. A destructor does this even when the test leaves early, and koniec, declared later, is
    // destroyed first.
    struct Koniec {
        ~Koniec() {
            kelm::db::setStatementObserver({});
            kelm::core::Opcje().RyzykoCNP = false;
        }
    } koniec;
    for (const QString& poz : {u"Poziom ufności 95%"_s, u"Poziom ufności 99%"_s}) {
        exec(u"UPDATE OPARAM SET PozUfnosc = :P"_s, {{u"P"_s, poz}});
        odczyty = 0;
        kelm::db::Transaction tr(db());
        // Both texts must be cleared because a measurement that has a statement keeps it, and the
        // second pass would find the 95% text still there.
        h.PozUfnosc.clear();
        i.PozUfnosc.clear();
        // The first call reads the database, the second takes the kept text for another kind, and
        // the third has nothing to fill, which makes one read in total.
        UzupelnijPozUfnosc(h, tr);
        UzupelnijPozUfnosc(i, tr);
        UzupelnijPozUfnosc(h, tr); // has one: left alone
        EXPECT_EQ(h.PozUfnosc, poz);
        EXPECT_EQ(i.PozUfnosc, poz);
        EXPECT_EQ(odczyty, 1) << poz.toStdString();
        // Ending the transaction here gives the next pass a new one, in which a statement kept
        // from this pass would show up as 95% instead of 99%.
        tr.rollback();
    }
}

TEST_F(NoiseKinds, AChangedMeasurementDateMovesTheVersionAfterTheQuestions) {
    const QString metoda =
        u"Uwaga: zmieniła się metoda badawcza.\r\nUwzględniany jest jednostronny przedział "
        u"ufności.\r\nCzy aktualizować czynnik?"_s;
    const QString ciezarne =
        u"Uwaga: zmieniły się wartości dopuszczalne dla kobiet w ciąży.\r\nCzy aktualizować "
        u"czynnik?"_s;
    TSesjaPom& s = nowaSesja(QDate(2008, 1, 10));
    auto& h = pomiar<TPomCzynnikaHalasFiz>(s, 30001);
    auto& i = pomiar<TPomCzynnikaHalasInfraFiz>(s, 30002);
    auto& u = pomiar<TPomCzynnikaHalasUltraFiz>(s, 30003);
    struct Case {
        const char* opis;
        // The action is stored and not run while the table is built, so that the prompter
        // expecting its question is in place first.
        std::function<int()> run;
        QString pytanie; // empty: none asked
        kelm::ui::Answer odpowiedz;
        int wersja;
    };
    auto noise = [&](QDate data, bool zmiana) {
        // The date and the flag are copied because they are parameters of the outer lambda and are
        // gone when the returned one runs.
        return [&, data, zmiana] {
            // The version is put back to 3 because the case answered with Yes leaves it at 4.
            h.Wersja = 3;
            h.DataPom = kelm::core::toDateTime(data);
            kind<TCzynnikHalasFiz>(10).UstalWersje(h, zmiana);
            return h.Wersja;
        };
    };
    // The first two cases differ only in the answer: No keeps version 3, Yes gives 4. A date still
    // inside version 3, an unchanged date and a move back to version 1 bring no question.
    const Case cases[] = {
        {"noise 3 -> 2009-10-15, No", noise(QDate(2009, 10, 15), true), metoda, kelm::ui::Answer::No, 3},
        {"noise 3 -> 2009-10-15, Yes", noise(QDate(2009, 10, 15), true), metoda, kelm::ui::Answer::Yes, 4},
        {"noise 3 -> 2009-10-14", noise(QDate(2009, 10, 14), true), {}, {}, 3},
        {"noise, date not changed", noise(QDate(2012, 1, 1), false), {}, {}, 3},
        {"noise 3 -> 2001-07-22", noise(QDate(2001, 7, 22), true), {}, {}, 1},
        {"infrasound 3 -> 2001-07-23, no question",
         [&] {
             i.Wersja = 3;
             i.DataPom = kelm::core::toDateTime(QDate(2001, 7, 23));
             kind<TCzynnikHalasInfraFiz>(11).UstalWersje(i, true);
             return i.Wersja;
         },
         {},
         {},
         2},
        {"ultrasound 3 -> 2017-05-01, Yes",
         [&] {
             u.Wersja = 3;
             u.DataPom = kelm::core::toDateTime(QDate(2017, 5, 1));
             kind<TCzynnikHalasUltraFiz>(12).UstalWersje(u, true);
             return u.Wersja;
         },
         ciezarne, kelm::ui::Answer::Yes, 4},
    };
    for (const Case& c : cases) {
        // A new guard for each case keeps the recorded calls apart, so calls[0] is this case's
        // question.
        kelm::test::PrompterGuard prompter;
        if (!c.pytanie.isEmpty()) prompter->expect(kelm::ui::PromptKind::YesNo, c.odpowiedz, {}, c.pytanie);
        EXPECT_EQ(c.run(), c.wersja) << c.opis;
        if (!c.pytanie.isEmpty()) {
            ASSERT_EQ(prompter->calls.size(), 1) << c.opis;
            EXPECT_EQ(prompter->calls[0].caption, u"Uwaga"_s);
        }
    }
}

TEST_F(NoiseKinds, LimitsOfAChangedDate) {
    TSesjaPom& s = nowaSesja(QDate(2008, 1, 10));
    // Infrasound is refused after 2009-07-16 and keeps its limits.
    auto& i = pomiar<TPomCzynnikaHalasInfraFiz>(s, 30002);
    // 1 serves as a marker: an accepted date must replace it with 102, a refused one must leave
    // it.
    i.DopRPozG = 1;
    {
        kelm::test::PrompterGuard prompter;
        i.DataPom = kelm::core::toDateTime(QDate(2009, 7, 16));
        EXPECT_TRUE(kind<TCzynnikHalasInfraFiz>(11).UaktWartDopPom(i));
        EXPECT_EQ(i.DopRPozG, 102.f);
        i.DopRPozG = 1;
        prompter->expectWarning(u"Czynnik powinien być usunięty z sesji pomiarowej !!!"_s);
        i.DataPom = kelm::core::toDateTime(QDate(2009, 7, 17));
        EXPECT_FALSE(kind<TCzynnikHalasInfraFiz>(11).UaktWartDopPom(i));
        EXPECT_EQ(i.DopRPozG, 1.f);
        // value(0) gives a default call when none was recorded, so a missing warning fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(prompter->calls.value(0).caption, u"Usuń czynnik z sesji !!!"_s);
    }
    // Ultrasound: the limits of pregnant women by version.
    auto& u = pomiar<TPomCzynnikaHalasUltraFiz>(s, 30003);
    const struct {
        int wersja;
        float k10, k100;
    } cases[] = {{4, 75, 105}, {3, 77, 107}};
    for (const auto& c : cases) {
        // Only the version is changed and the date stays, so the limits must follow Wersja: 75 dB
        // at 10 kHz for version 4, 77 for version 3.
        u.Wersja = c.wersja;
        EXPECT_TRUE(kind<TCzynnikHalasUltraFiz>(12).UaktWartDopPom(u));
        EXPECT_EQ(u.Pasma[0].DopPozK, c.k10) << "v" << c.wersja;
        EXPECT_EQ(u.Pasma[10].DopPozK, c.k100) << "v" << c.wersja;
    }
    // Noise puts its built-in limits back.
    auto& h = pomiar<TPomCzynnikaHalasFiz>(s, 30001);
    // 90 and 1 are wrong on purpose; the refresh must overwrite them with 85 and 110.
    h.DopPoz = 90;
    h.DopMaksKM = 1;
    EXPECT_TRUE(kind<TCzynnikHalasFiz>(10).UaktWartDopPom(h));
    EXPECT_EQ(h.DopPoz, 85.f);
    EXPECT_EQ(h.DopMaksKM, 110.f);
}

TEST_F(NoiseKinds, TheCheckBoxDecidesTheWorkstationsRowsWrittenByTheCommonProtocol) {
    auto& halas = kind<TCzynnikHalasFiz>(10);
    QCheckBox cb;
    cb.setObjectName(u"cbHalas"_s);
    QCheckBox obcy;
    // This name begins with the right one, so a check by prefix would wrongly accept the box.
    obcy.setObjectName(u"cbHalasUltra"_s);
    EXPECT_THROW(halas.UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);

    auto zapisz = [&] {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    };
    auto wiersze = [&] {
        return scalar(
                   u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = 30001 AND Dodatkowe = 0"_s,
                   {{u"S"_s, kStan}})
            .toInt();
    };
    st().DajCzynniki();
    // The box is bound before the form is initialised, because the second call ticks it from the
    // workstation's list, where 30001 already stands.
    halas.PowiazCheckBox(&cb);
    halas.IniPolaFormCzynnNaStan(&st());
    EXPECT_TRUE(cb.isChecked());

    // Unticking takes the factor off; its row goes only when the list is saved.
    cb.setChecked(false);
    // The result follows the box, and UaktListeCzynnNaStan then brings the list in memory into
    // line with it. The table is untouched until zapisz.
    EXPECT_FALSE(halas.UzupCzynnNaStan(&st(), &cb));
    halas.UaktListeCzynnNaStan(&st());
    EXPECT_EQ(st().DajCzynniki().indexOf(u"Hałas"_s), -1);
    EXPECT_EQ(wiersze(), 1);
    zapisz();
    EXPECT_EQ(wiersze(), 0);

    cb.setChecked(true);
    EXPECT_TRUE(halas.UzupCzynnNaStan(&st(), &cb));
    halas.UaktListeCzynnNaStan(&st());
    zapisz();
    zapisz();
    EXPECT_EQ(wiersze(), 1) << "saving twice leaves the same rows";
    // The rows of 30002 and 30003 must come through the saves of a list that lost and regained
    // 30001.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S"_s, {{u"S"_s, kStan}}).toInt(), 3);
}

} // namespace
