// The lighting kinds on a database copy: new measurements by the session date, storage through
// the column maps (one row per session and factor, ID = the PCzynSes id, every value bound), the
// room types of the older norm on the workstation and in stored measurements (a type the
// dictionary lacks is reported and kept), ticking with the room-type dialog, copies of flicker.

#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/lighting/kinds.h"
#include "factors/vibration_lighting/lighting/lighting_workstation.h"
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/lighting/spec_factor.h"
#include "framework/factor_manager.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::lighting;
namespace ui = kelm::ui;

namespace {

// Exercises the five lighting kinds, types 39 to 43, through the factor manager on one workstation
// of a database copy. A test makes a session, changes the measurements it fetches by factor id,
// saves, and then drops the workstation object so that the compared values come from the tables
// and not from memory. Two dates steer the results: the session's or measurement's date picks the
// method version of a measurement, and the program state's DataStanu decides how the workstation's
// room types are handled, so tests set them before the call that depends on them. Dropping the
// workstation also ends the life of factors and measurements taken from it earlier.
class LightingKinds : public kelm::test::LightingWorkstation {
protected:
    // The manager's pointer is dereferenced without a check, so the type must belong to a
    // registered family; here 39 is illuminance, 40 glare, 41 uniformity, 42 flicker and 43 colour
    // rendering.
    static TGenCzynnik& kind(int type) { return *ZarzadcaCzynnikow().DajCzynnik(type); }
    // Binds the workstation's id as :S, so the statement passed in has to contain that
    // placeholder. Besides row counts it reads single integer columns such as IDPom.
    int wiersze(const QString& sql) { return scalar(sql, {{u"S"_s, kStan}}).toInt(); }
    // The workstation's factor of the id after reading the workstation again.
    const TOswSpecCzynnik* czynnikStanowiska(int id) {
        // Without the reset, st() would hand back the factors already in memory and a failed save
        // would go unnoticed. Pointers from an earlier call are dead after this.
        stanowisko.reset();
        for (const auto& e : st().DajCzynniki())
            if (e.Object->ID == id) return JakoOswSpec(e.Object.get());
        // Null means the workstation does not list the factor, so callers assert on the pointer
        // before using it.
        return nullptr;
    }
};

TEST_F(LightingKinds, TheFamilyIsCompleteAndItsFactorsAreOnerous) {
    QStringList braki = FamilyRegistry::current().checkCompleteness();
    // Sorting keeps the comparison and a failure's printout independent of the order in which the
    // registry reports the gaps.
    braki.sort();
    // Every lighting factor has its card editors and printouts.
    const QStringList oczekiwane;
    EXPECT_EQ(braki, oczekiwane);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // All five kinds are asked about the factor of the same first measurement, so the group has to
    // come from the kind and not from the factor matching it.
    for (int typ = 39; typ <= 43; ++typ) {
        QString grupa;
        kind(typ).DajGrupeCzynn(*s.Pomiary().at(0)->SpecCzynnik, grupa);
        EXPECT_EQ(grupa, u"Uciążliwe"_s) << typ;
    }
}

// The method changes between 8 and 9 November 2004: a session on the 8th gives version 1, one on
// the 9th version 2. Each kind is checked on both sides of that boundary.
TEST_F(LightingKinds, ANewMeasurementTakesItsVersionAndRequirementsFromTheSessionDate) {
    // The date given here does not matter to the checks, since the loop overwrites the session's
    // Data before creating measurements.
    TSesjaPom& s = nowaSesja(QDate(2024, 1, 1));
    // The workstation factors carry an older-norm room type: 11 with 500 lx and glare class 1
    // here, 21 with 300 lx and class 3 below. Version 1 takes its requirements from them.
    const TOswSpecCzynnik natz(10300, u"10300"_s, u"Oświetlenie - natężenie"_s, 11, u"Biura"_s, 500, 1,
                               nullptr, &kind(39), 50, u"POswietl"_s, 0);
    const TOswSpecCzynnik olsn(10400, u"10400"_s, u"Oświetlenie - olśnienie"_s, 21, u"Montaż"_s, 300, 3,
                               nullptr, &kind(40), 50, u"POswietl"_s, 0);
    const struct {
        QDate data;
        int wersja;
        int idPomN;
        float dopN, dopO, dopB;
        // In version 1 the illuminance measurement takes type 11 and its 500 lx, and glare takes
        // class 3 with a limit of 2200. In version 2 the same factors give type 10 with no
        // illuminance requirement, a glare limit of 500 and no class.
        int klasaO;
    } cases[] = {{QDate(2004, 11, 8), 1, 11, 500, 2200, 85, 3}, {QDate(2004, 11, 9), 2, 10, 0, 500, 0, 0}};
    for (const auto& c : cases) {
        s.Data = kelm::core::toDateTime(c.data);
        const auto n = kind(39).UtworzWynPomDlaCzynn(&s, natz);
        const auto o = kind(40).UtworzWynPomDlaCzynn(&s, olsn);
        const auto& pn = dynamic_cast<const TPomCzynnikaOswNatz&>(*n);
        const auto& po = dynamic_cast<const TPomCzynnikaOswOlsn&>(*o);
        const std::string d = c.data.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(pn.Wersja, c.wersja) << d;
        EXPECT_EQ(pn.IDPomiesz, c.idPomN) << d;
        EXPECT_EQ(pn.WartDopOswN, c.dopN) << d;
        EXPECT_EQ(pn.NrPlaszcz, 1) << d;
        EXPECT_EQ(po.Wersja, c.wersja) << d;
        EXPECT_EQ(po.WartDopOswO, c.dopO) << d;
        EXPECT_EQ(po.KlasaOlsn, c.klasaO) << d;
        // This holds for version 2 as well, where the measurement's own IDPomiesz is 10 and no
        // longer the factor's 11.
        EXPECT_EQ(pn.SpecCzynnik->DajOpisPomieszcz(), u"Biura"_s) << "the copy keeps the room type";
        // Uniformity, flicker and colour rendering carry no room type on the workstation, so the
        // factor held by the session's own measurement serves as the source.
        for (int id : {10500, 10600, 10700}) {
            const auto p = pomiar<TPomCzynnikaOsw>(s, id).DajCzynnik()->UtworzWynPomDlaCzynn(
                &s, *pomiar<TPomCzynnikaOsw>(s, id).SpecCzynnik);
            EXPECT_EQ(dynamic_cast<const TPomCzynnikaOsw&>(*p).Wersja, c.wersja) << id << " " << d;
            if (id == 10700) {
                EXPECT_EQ(dynamic_cast<const TPomCzynnikaOswBarw&>(*p).WartDopOswB, c.dopB) << d;
            }
            if (id == 10500) {
                const auto& r = dynamic_cast<const TPomCzynnikaOswRown&>(*p);
                // The uniformity requirements, 0.7 for the task and 0.5 for the surroundings, are
                // the same on both sides of the method change.
                EXPECT_EQ((std::array{r.WartDopOswR, r.WartDopOswROt}), (std::array{0.7f, 0.5f}));
                EXPECT_EQ(r.RodzPomieszR, 1);
            }
        }
    }
}

// Saves the same session twice, first with new measurements and then with one changed, and reads
// everything back. Exactly one row in each table afterwards shows that the second save updated the
// row of the first.
TEST_F(LightingKinds, SavingInsertsUnderThePCzynSesIdThenUpdatesAndEveryValueReadsBack) {
    const QLocale dotad;
    // Polish writes 410.5 as 410,5, so a number put into the statement's text in the locale's
    // format would split into two values. The previous default is put back after the second save.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& n = pomiar<TPomCzynnikaOswNatz>(s, 10300);
    n.IDPomiesz = 11;
    // The apostrophes in the names would end a quoted SQL literal early; bound values carry them
    // through unchanged.
    n.NazwaPomiesz = u"Pisanie, czytanie ('biuro')"_s;
    n.OswNatz = 410.5f;
    n.WartDopOswN = 500;
    n.OswNatzOt = 210;
    n.WartDopOswNOt = 300;
    n.NrPlaszcz = 3;
    n.NazwaPlaszcz = u"Blat O'Neila"_s;
    n.OswNatNP = 20;
    n.PozUfnosc = u"Poziom ufności 95% ('k=2')"_s;
    auto& r = pomiar<TPomCzynnikaOswRown>(s, 10500);
    r.OswRown = 0.45f;
    r.OswRownOt = 0.35f;
    r.OswRownNP = 0.05f;
    auto& o = pomiar<TPomCzynnikaOswOlsn>(s, 10400);
    o.OswOlsn = 480;
    o.OswOlsnNP = 30;
    auto& b = pomiar<TPomCzynnikaOswBarw>(s, 10700);
    b.RodzPomieszB = 13;
    b.NazwaPom = u"Rysunek 'techniczny'"_s;
    b.OswBarw = 65;
    b.WartDopOswB = 80;
    pomiar<TPomCzynnikaOswTetn>(s, 10600).RodzMaszynT = 4;
    ASSERT_TRUE(s.Zapisz(db()));
    // The second save has to carry this 398 over the 410.5 stored by the first, which is the value
    // read back below.
    n.OswNatz = 398;
    n.DataPom = kelm::core::toDateTime(QDate(2012, 5, 10));
    // The multiple is worked out again after the value changed and before saving. The task gives
    // 398/500 = 0.796 and the surroundings 210/300 = 0.7, and the lower one is what MAKS_M must
    // hold.
    n.ObliczKrotn();
    ASSERT_TRUE(s.Zapisz(db()));
    QLocale::setDefault(dotad);

    // Both queries are limited to this workstation's sessions, because the copied database can
    // hold measurements of other workstations.
    for (const QString& t : {u"POswNatz"_s, u"POswOlsn"_s, u"POswRown"_s, u"POswTetn"_s, u"POswBarw"_s}) {
        EXPECT_EQ(wiersze(u"SELECT COUNT(*) FROM "_s + t +
                          u" WHERE IDSesjaPom IN (SELECT ID FROM OSesPom WHERE IDStan = :S)"_s),
                  1)
            << t.toStdString();
        // Joining on both ID and IDCzynn makes the count drop to zero if the row was stored under
        // an id of its own or under the id of another factor's measurement.
        EXPECT_EQ(wiersze(u"SELECT COUNT(*) FROM "_s + t +
                          u" t JOIN PCzynSes p ON p.ID = t.ID AND p.IDCzynn = t.IDCzynn JOIN OSesPom s ON "
                          u"s.ID = t.IDSesjaPom WHERE s.IDStan = :S"_s),
                  1)
            << t.toStdString() << ": the row's ID is the measurement's PCzynSes ID";
    }
    auto& wn = wczytany<TPomCzynnikaOswNatz>(10300);
    EXPECT_EQ(wn.Wersja, 2);
    EXPECT_EQ(wn.OswNatz, 398.f);
    EXPECT_EQ(wn.OswNatzOt, 210.f);
    EXPECT_EQ(wn.WartDopOswNOt, 300.f);
    EXPECT_EQ(wn.NazwaPlaszcz, u"Blat O'Neila"_s);
    EXPECT_EQ(wn.NazwaPomiesz, u"Pisanie, czytanie ('biuro')"_s);
    EXPECT_EQ(wn.PozUfnosc, u"Poziom ufności 95% ('k=2')"_s);
    EXPECT_EQ(wn.NrPlaszcz, 3);
    EXPECT_EQ(wn.OswNatNP, 20.f);
    EXPECT_EQ(wn.SpecCzynnik->DajOpisPomieszcz(), u"Pisanie, czytanie ('biuro')"_s);
    EXPECT_FLOAT_EQ(wn.MAKS_M, 0.7f) << "rated by the surroundings: 210/300";
    // Each wczytany call drops the workstation and with it the measurement returned before, so the
    // checks on wn have to be finished by now.
    auto& wr = wczytany<TPomCzynnikaOswRown>(10500);
    // Exact comparison is meant: the floats have to survive the trip through the database without
    // rounding.
    EXPECT_EQ((std::array{wr.OswRown, wr.OswRownOt, wr.OswRownNP}), (std::array{0.45f, 0.35f, 0.05f}));
    EXPECT_EQ(wczytany<TPomCzynnikaOswOlsn>(10400).OswOlsnNP, 30.f);
    auto& wb = wczytany<TPomCzynnikaOswBarw>(10700);
    EXPECT_EQ(wb.NazwaPom, u"Rysunek 'techniczny'"_s);
    EXPECT_EQ((std::array{wb.OswBarw, wb.WartDopOswB}), (std::array{65.f, 80.f}));
    EXPECT_EQ(wb.RodzPomieszB, 13);
    EXPECT_EQ(wczytany<TPomCzynnikaOswTetn>(10600).RodzMaszynT, 4);
}

// Stores two version-1 measurements, one with a known room type and one with type 999, then reads
// the session once. Fields that belong to version 2 must come back empty.
TEST_F(LightingKinds, AnOldNormMeasurementReadsItsRoomTypeAndOneTheDictionaryLacksIsKeptWithAWarning) {
    kelm::core::programState().DataStanu = QDate(2004, 6, 30);
    TSesjaPom& s = nowaSesja(QDate(2004, 5, 10));
    auto& n = pomiar<TPomCzynnikaOswNatz>(s, 10300);
    // Only the id is stored with the measurement's values here; the name, the 500 lx and glare
    // class 1 checked on the factor below come from the older norm's dictionary.
    n.IDPomiesz = 11;
    n.WartDopOswN = 500;
    n.OswNatz = 398;
    n.PozUfnosc = u"ignored in version 1"_s;
    auto& o = pomiar<TPomCzynnikaOswOlsn>(s, 10400);
    o.IDPomiesz = 999;
    o.KlasaOlsn = 2;
    o.OswOlsn = 3000;
    // A glare uncertainty is not kept for version 1, so this 7 reads back as 0, while the class
    // and the measured 3000 stay.
    o.OswOlsnNP = 7;
    ASSERT_TRUE(s.Zapisz(db()));
    kelm::test::PrompterGuard prompts;
    // The script has to be ready before the read: loading the illuminance measurement loads the
    // whole session, and the warning about the glare measurement's type comes up on the way.
    prompts->expectWarning(u"999"_s);
    auto& wn = wczytany<TPomCzynnikaOswNatz>(10300);
    EXPECT_EQ(wn.Wersja, 1);
    EXPECT_EQ(wn.SpecCzynnik->DajOpisPomieszcz(), u"Biura - prace ogólne"_s);
    EXPECT_EQ(JakoOswSpec(wn.SpecCzynnik.get())->KlasaOlsn, 1);
    EXPECT_EQ(JakoOswSpec(wn.SpecCzynnik.get())->DopNatz, 500.f);
    EXPECT_EQ(wn.PozUfnosc, QString());
    // Taken from the session that is already loaded, since another wczytany would read the
    // database again and raise the warning a second time, while the script expects one.
    auto& wo = pomiar<TPomCzynnikaOswOlsn>(*st().DajSesje().object(0), 10400);
    EXPECT_EQ(wo.OswOlsn, 3000.f) << "the measurement stays in the session";
    EXPECT_EQ(wo.KlasaOlsn, 2);
    EXPECT_EQ(wo.OswOlsnNP, 0.f);
    EXPECT_EQ(wo.IDPomiesz, 999);
}

// Follows one factor through three saves: with a known room type, with one the dictionary lacks,
// and with a state date after the method change.
TEST_F(LightingKinds, TheWorkstationKeepsItsRoomTypesBeforeTheNewMethodAndNeverLosesAFactor) {
    kelm::core::programState().DataStanu = QDate(2004, 10, 1);
    // The helper returns a const pointer, but the factor must be edited in place, inside the
    // workstation's own list, because that list is what the update writes.
    auto* n = const_cast<TOswSpecCzynnik*>(czynnikStanowiska(10300));
    ASSERT_TRUE(n) << "a row without a room row is listed too";
    EXPECT_EQ(n->IDPom, 0);
    n->UstawPomieszczenie(12, u"Archiwa"_s, 200, 2);
    {
        // The block ends the transaction before the queries and the fresh read that follow.
        kelm::db::Transaction tr(db());
        kind(39).DBUpdateCzynnNaStan(&st(), tr);
        kind(40).DBUpdateCzynnNaStan(&st(), tr);
        tr.commit();
    }
    // Dodatkowe = 1 marks the factor as one that keeps a room type; the type itself goes to
    // OOswNatz.
    EXPECT_EQ(wiersze(u"SELECT Dodatkowe FROM OCzStan WHERE IDStan = :S AND IDCzynn = 10300"_s), 1);
    EXPECT_EQ(wiersze(u"SELECT IDPom FROM OOswNatz WHERE IDStan = :S AND IDCzynn = 10300"_s), 12);
    const TOswSpecCzynnik* w = czynnikStanowiska(10300);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->NazwaPom, u"Archiwa"_s);
    EXPECT_EQ(w->DopNatz, 200.f);
    EXPECT_EQ(w->KlasaOlsn, 2);

    // A type the dictionary lacks: reported, listed, and saved again.
    exec(u"UPDATE OOswNatz SET IDPom = 999"_s);
    {
        kelm::test::PrompterGuard prompts;
        prompts->expectWarning(u"999"_s);
        // This read raises the warning and the same loaded factor is then saved, so id 999 has to
        // survive both steps and the factor must not be dropped from OCzStan.
        ASSERT_TRUE(czynnikStanowiska(10300));
        kelm::db::Transaction tr(db());
        kind(39).DBUpdateCzynnNaStan(&st(), tr);
        tr.commit();
    }
    EXPECT_EQ(wiersze(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = 10300"_s), 1);
    EXPECT_EQ(wiersze(u"SELECT IDPom FROM OOswNatz WHERE IDStan = :S"_s), 999);

    // From the new method on, saving writes no room rows and leaves the older ones.
    kelm::core::programState().DataStanu = QDate(2005, 1, 10);
    // The workstation is read again under the new date before it is saved, so that both steps run
    // by the rules of the new method.
    ASSERT_TRUE(czynnikStanowiska(10300));
    kelm::db::Transaction tr(db());
    kind(39).DBUpdateCzynnNaStan(&st(), tr);
    tr.commit();
    // The one row left is the older save's: a workstation moved past the method change does not
    // lose the type it had.
    EXPECT_EQ(wiersze(u"SELECT COUNT(*) FROM OOswNatz WHERE IDStan = :S"_s), 1);
    EXPECT_EQ(wiersze(u"SELECT Dodatkowe FROM OCzStan WHERE IDStan = :S AND IDCzynn = 10300"_s), 1);
}

// Ticks the illuminance box three times: with the dialog cancelled, with type 11 confirmed, and
// with a date after the method change, when no dialog is due.
TEST_F(LightingKinds, TickingBeforeTheNewMethodAsksForTheRoomTypeAndCancellingLeavesTheBoxClear) {
    kelm::test::PrompterGuard prompts;
    // Starts from a workstation without factors, so that 10300 can get onto the list only through
    // the tick.
    exec(u"DELETE FROM OCzStan"_s);
    kelm::core::programState().DataStanu = QDate(2004, 10, 1);
    TGenCzynnik& k = kind(39);
    // This is the colour-rendering box, which the illuminance kind must refuse with an exception
    // instead of treating it as its own.
    QCheckBox obcy;
    obcy.setObjectName(u"cbOswBarwy"_s);
    EXPECT_THROW(k.UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);
    QCheckBox cb;
    cb.setObjectName(u"cbOswNatezenie"_s);
    cb.setChecked(true);
    TuffrmOswStan& d = TuffrmOswStan::Forma();
    // The call below blocks in the dialog's own event loop, so the click is queued first and fires
    // once that loop runs. The same pattern serves for the confirmed choice.
    QTimer::singleShot(0, &d, [&d] { d.bAnuluj->click(); });
    EXPECT_FALSE(k.UzupCzynnNaStan(&st(), &cb));

    QTimer::singleShot(0, &d, [&d] {
        QTreeWidgetItem* it = ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), 11);
        d.Drzewo()->setCurrentItem(it);
        d.bOk->click();
    });
    EXPECT_TRUE(k.UzupCzynnNaStan(&st(), &cb));
    EXPECT_TRUE(d.WybranoRodzaj);
    // The confirmed dialog choice reaches the workstation's list only with this call, so the
    // factor is looked up after it.
    k.UaktListeCzynnNaStan(&st());
    const TOswSpecCzynnik* c = nullptr;
    for (const auto& e : st().DajCzynniki())
        if (e.Object->ID == 10300) c = JakoOswSpec(e.Object.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->IDPom, 11);
    EXPECT_EQ(c->NazwaPom, u"Biura - prace ogólne"_s);
    EXPECT_EQ(c->DopNatz, 500.f);

    // The onerous-factor list opening again forgets the confirmed choice.
    FamilyRegistry::current().selectionListOpened(u"TfrmListaUciazliwe0"_s);
    EXPECT_FALSE(d.WybranoRodzaj);
    // From the new method on the box is simply ticked; unticking takes the factor off.
    kelm::core::programState().DataStanu = QDate(2005, 1, 10);
    // No click is queued here, so the call has to return without opening the dialog.
    EXPECT_TRUE(k.UzupCzynnNaStan(&st(), &cb));
    cb.setChecked(false);
    k.UaktListeCzynnNaStan(&st());
    for (const auto& e : st().DajCzynniki())
        EXPECT_NE(e.Object->ID, 10300);
}

// The target's own DataPom decides the version, not the session it lies in: the session is of
// 2012, yet a target without a date (0) or dated 8 November 2004 gets version 1.
TEST_F(LightingKinds, ACopiedFlickerMeasurementTakesTheVersionOfItsOwnDate) {
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& t = pomiar<TPomCzynnikaOswTetn>(s, 10600);
    t.RodzMaszynT = 3;
    TSesjaPom& cel = nowaSesja(QDate(2012, 6, 1));
    const struct {
        double dataPom;
        int wersja;
    } cases[] = {{0, 1},
                 {kelm::core::toDateTime(QDate(2004, 11, 8)), 1},
                 {kelm::core::toDateTime(QDate(2004, 11, 9)), 2}};
    for (const auto& c : cases) {
        auto& p = pomiar<TPomCzynnikaOswTetn>(cel, 10600);
        p.DataPom = c.dataPom;
        // An impossible version, so the expected one can only be there if the copy wrote it.
        p.Wersja = 7;
        kind(42).KopiujPom(t, p);
        EXPECT_EQ(p.Wersja, c.wersja) << c.dataPom;
        EXPECT_EQ(p.RodzMaszynT, 3);
    }
}

// The form is filled from the measurement first and then one version-2 field is spoilt with a
// letter l in place of the digit 1. The failed read must leave the measurement's value and version
// as they were.
TEST_F(LightingKinds, APanelTextThatIsNotANumberIsRefusedAndTakesNothing) {
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& n = pomiar<TPomCzynnikaOswNatz>(s, 10300);
    n.OswNatz = 300;
    kind(39).DajTabyDlaCzynnika(n, {});
    kind(39).OdswiezForm(n);
    TuffrmOswNatz::Forma().eWartZmOswNatz01->setText(u"4l0"_s);
    // Caught by hand and not with EXPECT_THROW, because the message text is checked too.
    try {
        kind(39).ZczytajTabyDlaCzynnika(n);
        ADD_FAILURE() << "read without a complaint";
    } catch (const kelm::core::Exception& e) {
        EXPECT_EQ(e.Message(), u"Niepoprawny format danych !!!"_s);
    }
    EXPECT_EQ(n.OswNatz, 300.f);
    EXPECT_EQ(n.Wersja, 2);
}

// Hands a kind the measurement of another factor; it must refuse with a message naming its own
// class and the foreign factor.
TEST_F(LightingKinds, AMeasurementOfAnotherFactorIsAnInternalError) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2012, 5, 10));
    auto& r = pomiar<TPomCzynnikaOswRown>(s, 10500);
    auto& n = pomiar<TPomCzynnikaOswNatz>(s, 10300);
    // Builds the expected text exactly, including the leading space and the missing Polish
    // accents.
    const auto tekst = [](const QString& k, const QString& c) -> QString {
        return u" Blad wewnetrzny! Klasa "_s + k + u" nie potrafi obsluzyc czynnika "_s + c;
    };
    const struct {
        int type;
        TGenPomCzynnika* obcy;
        QString klasa;
    } cases[] = {
        {39, &r, u"TCzynnikOswietlN"_s}, {41, &n, u"TCzynnikOswietlR"_s}, {43, &n, u"TCzynnikOswietlB"_s}};
    for (const auto& c : cases) {
        try {
            kind(c.type).DajTabyDlaCzynnika(*c.obcy, {});
            ADD_FAILURE() << c.type;
        } catch (const kelm::core::Exception& e) {
            EXPECT_EQ(e.Message(), tekst(c.klasa, c.obcy->DajNazweCzynn()));
        }
    }
    // The step after a locked form is another entry point with the same guard; here the exception
    // type alone is checked.
    EXPECT_THROW(kind(41).UstawFormPoZablok(n), kelm::core::Exception);
}

} // namespace
