// The vibration kinds on a database copy: new measurements by the session date, storage through
// the column maps (one row per session and factor, ID = the PCzynSes id, every value bound, the
// version kept as one character), the default action threshold of a stored 0, the workstation's
// factor rows from the check boxes, and the measurement of a foreign factor.

#include "factors/vibration_lighting/vibration/kinds.h"
#include "factors/vibration_lighting/vibration/vibration_workstation.h"
#include "framework/factor_manager.h"
#include "framework/workstation_factor.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::vibration;

namespace {

// Exercises the two vibration factor kinds through the path the program takes: a session is made
// for a date, its measurements are fetched by factor id, changed and saved, and the result is
// checked both by direct SQL and by loading the measurement again. Two numbering schemes meet
// here: kind 37 goes with factor 10100 (hand-transmitted) and kind 38 with factor 10200
// (whole-body). The kind objects come from the shared factor manager, while sessions, workstation
// and database belong to the base fixture, so the tests change those rather than the kinds.
class VibrationKinds : public kelm::test::VibrationWorkstation {
protected:
    template <class K> static K& kind(int type) {
        return dynamic_cast<K&>(*ZarzadcaCzynnikow().DajCzynnik(type));
    }
};

TEST_F(VibrationKinds, TheFamilyIsComplete) {
    EXPECT_EQ(FamilyRegistry::current().checkCompleteness(), QStringList());
    QString grupa;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    kind<TCzynnikDrganiaK>(37).DajGrupeCzynn(*pomiar<TPomCzynnikaDrgKonc>(s, 10100).SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);
}

TEST_F(VibrationKinds, ANewMeasurementTakesItsVersionAndLimitsFromTheSessionDate) {
    // The dates stand in pairs on either side of a change. On 2001-07-23 both kinds pass to
    // version 2; on 2005-11-12 the whole-body kind alone passes to version 3, and its juveniles'
    // limit drops from 0.8 to 0.19.
    const struct {
        QDate data;
        int wersjaK, wersjaO;
        float dopOK01; // whole-body juveniles
    } cases[] = {{QDate(2001, 7, 22), 1, 1, 0.8f},
                 {QDate(2001, 7, 23), 2, 2, 0.8f},
                 {QDate(2005, 11, 11), 2, 2, 0.8f},
                 {QDate(2005, 11, 12), 2, 3, 0.19f}};
    TSesjaPom& s = nowaSesja(QDate(2024, 1, 1));
    for (const auto& c : cases) {
        // A new measurement of a session of the date (a new session would take over the previous
        // session's values).
        s.Data = kelm::core::toDateTime(c.data);
        const auto nowyK = ZarzadcaCzynnikow().DajCzynnik(37)->UtworzWynPomDlaCzynn(
            &s, *pomiar<TPomCzynnikaDrgKonc>(s, 10100).SpecCzynnik);
        const auto nowyO = ZarzadcaCzynnikow().DajCzynnik(38)->UtworzWynPomDlaCzynn(
            &s, *pomiar<TPomCzynnikaDrgOgln>(s, 10200).SpecCzynnik);
        const auto& k = dynamic_cast<const TPomCzynnikaDrgKonc&>(*nowyK);
        const auto& o = dynamic_cast<const TPomCzynnikaDrgOgln&>(*nowyO);
        const QString d = c.data.toString(Qt::ISODate);
        EXPECT_EQ(k.Wersja, c.wersjaK) << d.toStdString();
        EXPECT_EQ(o.Wersja, c.wersjaO) << d.toStdString();
        EXPECT_EQ(o.WartDopK01, c.dopOK01) << d.toStdString();
        // The hand limits are expected to be the same in each case, so a limit that begins to
        // depend on the version fails here. The whole-body list below leaves out WartDopK01, which
        // does vary and is compared above.
        EXPECT_EQ((std::array{k.WspSzcz, k.WartDopK, k.WartDopM, k.WartDopK01, k.WartDopM01, k.ProgDz}),
                  (std::array{2.f, 0.26f, 0.8f, 1.f, 2.8f, 2.5f}));
        EXPECT_EQ((std::array{o.WspSzcz, o.WartDopK, o.WartDopM, o.WartDopM01, o.ProgDz}),
                  (std::array{2.f, 0.1f, 0.315f, 0.8f, 0.5f}));
    }
}

TEST_F(VibrationKinds, SavingInsertsUnderThePCzynSesIdThenUpdatesAndEveryValueReadsBack) {
    // Values go to the database bound, whatever the locale and whatever the text holds.
    const QLocale dotad;
    // Polish writes the decimal point as a comma, so a number formatted by the locale into the SQL
    // text would become "2,5" and break the statement or its value.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    kelm::core::Opcje().RyzykoCNP = true;
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& o = pomiar<TPomCzynnikaDrgOgln>(s, 10200);
    o.Plaszcz = 1;
    o.WspSzcz = 2.5f;
    o.Przysp = -0.25f;
    o.Przysp01 = 0.62f;
    o.WartDopK01 = 0.19f;
    o.ProgDz = 0.55f;
    o.RownPrzysp = 0.41f;
    o.CNP = -1;
    // The apostrophes would end an SQL string literal early if the text were pasted into the
    // statement, and the Polish letters check that the encoding survives.
    o.PozUfnosc = u"Poziom ufności 95% (wg 'PN-EN 14253')"_s;
    auto& k = pomiar<TPomCzynnikaDrgKonc>(s, 10100);
    k.Przysp01 = 3.3f;
    ASSERT_TRUE(s.Zapisz(db()));
    // The second save must find the row of the first: the counts below stay at 1 and 0.64, not
    // 0.62, is read back.
    o.Przysp01 = 0.64f;
    ASSERT_TRUE(s.Zapisz(db()));
    QLocale::setDefault(dotad);
    for (const QString& t : {u"PDrgOgln"_s, u"PDrgKonc"_s}) {
        EXPECT_EQ(
            scalar(u"SELECT COUNT(*) FROM "_s + t + u" WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(),
            1);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + t +
                             u" t JOIN PCzynSes p ON p.ID = t.ID AND "
                             u"p.IDCzynn = t.IDCzynn WHERE t.IDSesjaPom = :S"_s,
                         {{u"S"_s, s.ID}})
                      .toInt(),
                  1)
            << t.toStdString() << ": the row's ID is the measurement's PCzynSes ID";
    }
    // The session of 2012-05-10 lies after 2005-11-12, so the whole-body row carries version 3;
    // comparing as text checks the one-character form.
    EXPECT_EQ(scalar(u"SELECT Wersja FROM PDrgOgln"_s).toString(), u"3"_s);

    auto& w = wczytany<TPomCzynnikaDrgOgln>(10200);
    EXPECT_EQ(w.Plaszcz, 1);
    EXPECT_EQ(w.WspSzcz, 2.5f);
    EXPECT_EQ(w.Przysp, -0.25f);
    EXPECT_EQ(w.Przysp01, 0.64f);
    EXPECT_EQ(w.WartDopK01, 0.19f);
    // This limit was not set by the test: 0.8 came with the new measurement and has to be stored
    // as well.
    EXPECT_EQ(w.WartDopM01, 0.8f);
    EXPECT_EQ(w.Wersja, 3);
    EXPECT_EQ(w.ProgDz, 0.55f);
    EXPECT_EQ(w.RownPrzysp, 0.41f);
    EXPECT_EQ(w.CNP, -1.f);
    EXPECT_EQ(w.PozUfnosc, u"Poziom ufności 95% (wg 'PN-EN 14253')"_s);
    EXPECT_EQ(wczytany<TPomCzynnikaDrgKonc>(10100).Przysp01, 3.3f);
}

TEST_F(VibrationKinds, AStoredThresholdOf0ReadsAsTheDefault) {
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    ASSERT_TRUE(s.Zapisz(db()));
    const int idSesji = s.ID;
    // The zero is written by SQL directly, past the save code, so that the correction can only
    // come from reading.
    for (const QString& t : {u"PDrgOgln"_s, u"PDrgKonc"_s})
        exec(u"UPDATE "_s + t + u" SET ProgDz = 0"_s);
    EXPECT_EQ(wczytany<TPomCzynnikaDrgOgln>(10200).ProgDz, 0.5f);
    auto& k = wczytany<TPomCzynnikaDrgKonc>(10100);
    EXPECT_EQ(k.ProgDz, 2.5f);
    // Reading one measurement again corrects it in the same way.
    k.ProgDz = -5;
    kelm::db::Transaction tr(db());
    // The table still holds 0 and the field holds -5, so 2.5 proves that this read replaced the
    // value and applied the default. The transaction is not committed because nothing is written.
    kind<TCzynnikDrganiaK>(37).DBReadDanePom(idSesji, k, tr);
    EXPECT_EQ(k.ProgDz, 2.5f);
}

TEST_F(VibrationKinds, CheckBoxesPutTheFactorsOnTheWorkstation) {
    // With the table emptied first, a row found below must have been written by this test.
    exec(u"DELETE FROM OCzStan"_s);
    const struct {
        int type, id;
        const char16_t* box;
    } cases[] = {{37, 10100, u"cbDrgKoncz"}, {38, 10200, u"cbDrgOgolne"}};
    for (const auto& c : cases) {
        TGenCzynnik& k = *ZarzadcaCzynnikow().DajCzynnik(c.type);
        // A check box is recognised by its object name; one that belongs to another factor must
        // raise an exception instead of being ignored.
        QCheckBox obcy;
        obcy.setObjectName(u"cbHalas"_s);
        EXPECT_THROW(k.UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);
        QCheckBox cb;
        cb.setObjectName(QString::fromUtf16(c.box));
        cb.setChecked(true);
        EXPECT_TRUE(k.UzupCzynnNaStan(&st(), &cb));
        // The order matters: the ticked box is taken over first, then the workstation's list is
        // brought up to date, and only then is it written to the database.
        k.UaktListeCzynnNaStan(&st());
        kelm::db::Transaction tr(db());
        k.DBUpdateCzynnNaStan(&st(), tr);
        tr.commit();
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = :C"_s,
                         {{u"S"_s, kStan}, {u"C"_s, c.id}})
                      .toInt(),
                  1)
            << c.id;
    }
}

TEST_F(VibrationKinds, AMeasurementOfAnotherFactorIsAnInternalError) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& o = pomiar<TPomCzynnikaDrgOgln>(s, 10200);
    auto& k = pomiar<TPomCzynnikaDrgKonc>(s, 10100);
    // Each kind is handed the other kind's measurement. The texts are compared letter by letter,
    // including the leading space and the differing spelling, and end with the factor name of the
    // foreign measurement.
    const struct {
        int type;
        TGenPomCzynnika* obcy;
        const char16_t* tekst;
    } cases[] = {
        {37, &o, u" Blad wewnetrzny! Klasa TCzynnikDrganiaK nie potrafi obsluzyc czynnika Drgania ogólne"},
        {38, &k,
         u"Blad wewewnetrzny! Klasa TCzynnikDrganiaO nie potrafi obsluzyc czynnika Drgania miejscowe"}};
    for (const auto& c : cases) {
        try {
            ZarzadcaCzynnikow().DajCzynnik(c.type)->DajTabyDlaCzynnika(*c.obcy, {});
            // Reached only when no exception was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.type;
        } catch (const kelm::core::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.tekst));
        }
    }
}

} // namespace
