// The lighting entry forms and room-type dialogs offscreen, and the forms in the
// measurement-session window on a database copy: the multiples as shown and the risk codes of
// both method versions, the uncertainty edits, texts that are not numbers, the refusals of the
// two dialogs, and the method question of a changed measurement date.

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "factors/vibration_lighting/lighting/kinds.h"
#include "factors/vibration_lighting/lighting/lighting_workstation.h"
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/lighting/spec_factor.h"
#include "framework/factor_manager.h"
#include "framework/factor_selection.h"
#include "framework/measurement_session_window.h"
#include "platform/ui/help_service.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::lighting;
using namespace kelm::framework;
namespace ui = kelm::ui;

namespace {

// The forms alone: no session window.
class LightingForms : public ::testing::Test {
protected:
    // Options go back to their defaults and the family registry is built anew for each test;
    // TearDown drops it, so no registration passes from one test to the next.
    void SetUp() override {
        kelm::core::resetOpcje();
        registerLighting(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    // The code the form hands on (the same for the four groups); -1 when none.
    int kod = -1;
    // Puts a listener on the panel that stands where the session window would. It resets kod to
    // -1, so a code left by another panel cannot pass for this one's. The listener writes into the
    // fixture and must not be called after the test has ended.
    void sluchaj(TPanelOsw& f) {
        kod = -1;
        f.PrzekazOcene = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            EXPECT_TRUE(M == K && K == KC && KC == Ml);
            kod = M;
        };
    }
};

// The code follows the rounded multiple in the edit, not the raw quotient: 398/500 = 0.796 is
// shown as 0.8 and rates 10, while 397/500 = 0.794 is shown as 0.79 and rates 20.
TEST_F(LightingForms, IlluminanceRatesTheMultipleAsShown) {
    kelm::test::PrompterGuard prompts;
    TuffrmOswNatz& f = TuffrmOswNatz::Forma();
    sluchaj(f);
    // Version 1 against 500 lx.
    f.eWartDopOswNatz->setText(u"500"_s);
    for (const auto& [zm, krotn, k] : {std::tuple{u"398"_s, u"0.8"_s, 10}, {u"397"_s, u"0.79"_s, 20}}) {
        f.eWartZmOswNatz->setText(zm);
        // Setting a text does not leave the field, so the exit handler that calculates and rates
        // is called by hand. The other tests of the forms do the same.
        f.OnExiteWartZmOswNatz();
        EXPECT_EQ(f.eKrotnOswNatz->text(), krotn) << zm.toStdString();
        EXPECT_EQ(kod, k) << zm.toStdString();
    }
    // Version 2: task and surroundings.
    const struct {
        QString zm, dop, zmOt, dopOt;
        QString krT, krO;
        int kod;
    } cases[] = {{u"500"_s, u"500"_s, u"200"_s, u"300"_s, u"1"_s, u"0.67"_s, 20},
                 {u"0"_s, u"500"_s, u"270"_s, u"300"_s, u"0"_s, u"0.9"_s, 10},
                 {u"0"_s, u"500"_s, u"0"_s, u"300"_s, u"0"_s, u"0"_s, 10},
                 {u"60"_s, u"250"_s, u"10"_s, u"0"_s, u"0.24"_s, u"0"_s, 20},
                 {u"40"_s, u"500"_s, u"250"_s, u"300"_s, u"0.08"_s, u"0.83"_s, 30}};
    // The worse of the two multiples decides: 500/500 = 1 with 200/300 = 0.67 rates 20, and 40/500
    // = 0.08 rates 30 although the surroundings reach 0.83. A measured 0 counts as not measured,
    // so 0 with 270/300 = 0.9 rates 10. A requirement of 0 gives a multiple of 0 without a
    // division, and 60/250 = 0.24 alone decides the 20.
    for (const auto& c : cases) {
        f.eWartZmOswNatz01->setText(c.zm);
        f.eWartDopOswNatz01->setText(c.dop);
        f.eWartZmOswNatzOt01->setText(c.zmOt);
        f.eWartDopOswNatzOt01->setText(c.dopOt);
        // One exit is enough after all four texts are set, since it works out both multiples and
        // hands on a single code.
        f.eWartZmOswNatz01Exit(f.eWartZmOswNatz01);
        EXPECT_EQ(f.eKrotnOswNatz01->text(), c.krT) << c.zm.toStdString();
        EXPECT_EQ(f.eKrotnOswNatzOt01->text(), c.krO) << c.zm.toStdString();
        EXPECT_EQ(kod, c.kod) << c.zm.toStdString() << " / " << c.zmOt.toStdString();
    }
    // The surroundings' requirement follows the task's.
    const std::pair<int, QString> otoczenie[] = {
        {1000, u"500"_s}, {750, u"500"_s}, {749, u"300"_s}, {500, u"300"_s}, {499, u"200"_s}, {300, u"200"_s},
        {299, u"0"_s},    {250, u"0"_s},   {201, u"0"_s},   {200, u"200"_s}, {150, u"150"_s}};
    // The steps are 750 and more to 500, from 500 to 300, and from 300 to 200. Between 201 and 299
    // there is no requirement for the surroundings (0), and at 200 or below they need as much as
    // the task, so 150 gives 150.
    for (const auto& [zadanie, ot] : otoczenie) {
        f.eWartDopOswNatz01->setText(QString::number(zadanie));
        f.eWartDopOswNatz01Exit();
        EXPECT_EQ(f.eWartDopOswNatzOt01->text(), ot) << zadanie;
    }
    // A text that is not a number: a message, nothing thrown, the focus back.
    prompts->expectMessage(u"Niepoprawny format danych !!!"_s);
    f.eWartZmOswNatz->setText(u"abc"_s);
    f.OnExiteWartZmOswNatz();
}

// Illuminance and glare uncertainties are whole numbers rounded up, so 12.2 becomes 13 where
// ordinary rounding would give 12. Uniformity takes a fraction of at most 1.
TEST_F(LightingForms, UncertaintyEditsRoundUpOrWarn) {
    kelm::test::PrompterGuard prompts;
    TuffrmOswNatz& n = TuffrmOswNatz::Forma();
    TuffrmOswOlsn& o = TuffrmOswOlsn::Forma();
    TuffrmOswRown& r = TuffrmOswRown::Forma();
    n.edOswNatNP->setText(u"12.2"_s);
    n.edOswNatNPExit();
    EXPECT_EQ(n.edOswNatNP->text(), u"13"_s);
    o.eOswOlsnNP->setText(u"12.2"_s);
    o.eOswOlsnNPExit();
    EXPECT_EQ(o.eOswOlsnNP->text(), u"13"_s);
    // A message has to be scripted before the handler that raises it runs; the uniformity check
    // below keeps the same order.
    prompts->expectMessage(u"Wymagana liczba całkowita"_s);
    o.eOswOlsnNP->setText(u"x"_s);
    o.eOswOlsnNPExit();
    prompts->expectMessage(u" Zakres niepewności nie powinien przekroczyć: 1.00"_s);
    r.eOswRownNP->setText(u"1.5"_s);
    r.eOswRownNPExit();
    EXPECT_EQ(r.eOswRownNP->text(), u"1.5"_s) << "the value stays";
}

// Covers both method versions of the uniformity panel, first the two fields of version 2 and then
// the work-type choice of version 1.
TEST_F(LightingForms, UniformityRatesAgainstItsLimits) {
    kelm::test::PrompterGuard prompts;
    TuffrmOswRown& f = TuffrmOswRown::Forma();
    sluchaj(f);
    const struct {
        QString pz, po;
        int kod;
    } cases[] = {
        {u"0.45"_s, u"0"_s, 20}, {u"0.6"_s, u"0.35"_s, 20}, {u"0.15"_s, u"0"_s, 30}, {u"0.5"_s, u"0"_s, 10}};
    // With the task's 0.7, 0.5 gives 0.71 and rates 10, 0.45 gives 0.64 and rates 20, and 0.15
    // gives 0.21 and rates 30. In the second case the task is fine at 0.86, but 0.35 against the
    // surroundings' 0.5 is 0.7 and brings the code to 20. A 0 for the surroundings leaves them
    // out.
    for (const auto& c : cases) {
        f.eRowPZ->setText(c.pz);
        f.eRowPO->setText(c.po);
        f.eRowExit(f.eRowPZ);
        EXPECT_EQ(kod, c.kod) << c.pz.toStdString() << " / " << c.po.toStdString();
    }
    // Relies on the order of the table: the last case leaves 0.5/0.7 = 0.714 in the panel.
    EXPECT_EQ(f.eKrotnRowPZ->text(), u"0.71"_s) << "shown against the required 0.7";
    // Version 1: occasional work requires 0.4 and only a multiple above 1 rates 10.
    f.eWartZmOswRown->setText(u"0.4"_s);
    // The click both sets the requirement for the chosen kind of work and rates the 0.4 typed
    // before it, so no exit handler is needed. 0.4/0.4 is exactly 1 and therefore still rates 20.
    f.rgOswRownGrupa->button(0)->click();
    EXPECT_EQ(f.eWartDopOswRown->text(), u"0.4"_s);
    EXPECT_EQ(f.eKrotnOswRown->text(), u"1"_s);
    EXPECT_EQ(kod, 20);
    // The getter must give the limit chosen by the button as a number, matching the text in the
    // edit.
    EXPECT_FLOAT_EQ(f.DajWartDopRown(), 0.4f);
}

// In version 1 the limit is looked up from the glare class, the luminaire settings and the
// illuminance, so the test fills a measurement and lets the panel show it. In version 2 the limit
// is typed in.
TEST_F(LightingForms, GlareTakesItsLimitFromThePanelState) {
    kelm::test::PrompterGuard prompts;
    TuffrmOswOlsn& f = TuffrmOswOlsn::Forma();
    sluchaj(f);
    // Neither a session nor a factor stands behind this measurement; the panel gets by with the
    // fields set in the loop.
    TPomCzynnikaOswOlsn p(nullptr, nullptr);
    const struct {
        int klasa, pla, typ, kat;
        float natz;
        QString limit;
    } cases[] = {{2, 1, 0, 2, 600, u"2800"_s}, {2, 1, 0, 2, 626, u"1900"_s},  {1, 0, 0, 3, 700, u"3400"_s},
                 {1, 0, 1, 3, 700, u"3400"_s}, {3, 0, 1, 3, 500, u"45000"_s}, {3, 0, 1, 3, 900, u"45000"_s},
                 {3, 0, 1, -1, 900, u"2200"_s}};
    // Moving from 600 to 626 lx lowers the class 2 limit from 2800 to 1900, while the class 3
    // limit of 45000 is the same at 500 and 900 lx. With no angle category (-1) class 3 falls to
    // 2200, the limit a new class 3 measurement also starts with.
    for (const auto& c : cases) {
        p.KlasaOlsn = c.klasa;
        p.PlaOpr = c.pla;
        p.TypOpr = c.typ;
        p.KatOpr = c.kat;
        p.OswNatz = c.natz;
        // The luminance is the same in all cases because this loop compares the limit alone;
        // ratings follow below.
        p.OswOlsn = 1000;
        f.PokazPom(p);
        EXPECT_EQ(f.eWartDopOswOlsn->text(), c.limit) << c.klasa << " " << c.kat << " " << c.natz;
    }
    // Version 1 never rates 30: class 1, bright sides in C 0, 55 degrees, above 625 lx: 2000.
    p.KlasaOlsn = 1;
    p.PlaOpr = 1;
    p.TypOpr = 0;
    p.KatOpr = 3;
    p.OswNatz = 700;
    // Here a higher multiple is worse, the reverse of illuminance. 3000/2000 = 1.5 still rates 10,
    // 3100/2000 = 1.55 rates 20, and even 4.5 stays at 20.
    for (const auto& [l, krotn, k] :
         {std::tuple{3000.f, u"1.5"_s, 10}, {3100.f, u"1.55"_s, 20}, {9000.f, u"4.5"_s, 20}}) {
        p.OswOlsn = l;
        f.PokazPom(p);
        EXPECT_EQ(f.eKrotnOswOlsn->text(), krotn);
        EXPECT_EQ(kod, k) << l;
    }
    // Version 2 against 500 kcd/m2.
    f.eWartDopLum->setText(u"500"_s);
    // Both limits of version 2 are inclusive: 500/500 = 1 already rates 30 and 50/500 = 0.1
    // already rates 20. 49/500 is shown as 0.098, since two decimals would make it look like 0.1.
    for (const auto& [l, krotn, k] :
         {std::tuple{u"500"_s, u"1"_s, 30}, {u"50"_s, u"0.1"_s, 20}, {u"49"_s, u"0.098"_s, 10}}) {
        f.eWartZmLum->setText(l);
        f.eWartZmLumExit(f.eWartZmLum);
        EXPECT_EQ(f.eKrotnLum->text(), krotn) << l.toStdString();
        EXPECT_EQ(kod, k) << l.toStdString();
    }
}

// Runs through the panels for colour rendering and flicker, which share the listener; sluchaj is
// called again when the test moves from one panel to the other.
TEST_F(LightingForms, ColourRenderingAndFlicker) {
    kelm::test::PrompterGuard prompts;
    TuffrmOswBarw& b = TuffrmOswBarw::Forma();
    sluchaj(b);
    // Choosing the second category fills in the required Ra of 70 used by the version-1 cases.
    b.rgOswBarwGrupa->button(1)->click();
    EXPECT_EQ(b.eWartDopOswBarw->text(), u"70"_s);
    // Meeting the requirement exactly is not enough in version 1: 70/70 = 1 rates 20, and 71/70 =
    // 1.01 is the first to rate 10.
    for (const auto& [ra, krotn, k] : {std::tuple{u"70"_s, u"1"_s, 20}, {u"71"_s, u"1.01"_s, 10}}) {
        b.eWartZmOswBarw->setText(ra);
        b.OnExiteWartZmOswBarw();
        EXPECT_EQ(b.eKrotnOswBarw->text(), krotn);
        EXPECT_EQ(kod, k) << ra.toStdString();
    }
    const struct {
        QString wym, ra;
        QString krotn;
        int kod;
    } cases[] = {{u"80"_s, u"65"_s, u"0.81"_s, 10}, {u"80"_s, u"55"_s, u"0.69"_s, 20},
                 {u"90"_s, u"89"_s, u"0.99"_s, 20}, {u"90"_s, u"90"_s, u"1"_s, 10},
                 {u"20"_s, u"20"_s, u"1"_s, 10},    {u"20"_s, u"19"_s, u"0.95"_s, 20}};
    // How far Ra may fall below the requirement depends on the requirement itself. For 80, a
    // measured 65 (0.81) still rates 10 and 55 (0.69) rates 20; for 90 and for 20 the full value
    // is needed, so 89 and 19 rate 20 despite multiples of 0.99 and 0.95.
    for (const auto& c : cases) {
        b.eWymRa->setText(c.wym);
        b.eWyznRa->setText(c.ra);
        b.eWyznRaExit();
        EXPECT_EQ(b.eKrRa->text(), c.krotn) << c.wym.toStdString() << " " << c.ra.toStdString();
        EXPECT_EQ(kod, c.kod) << c.wym.toStdString() << " " << c.ra.toStdString();
    }
    // Cleared so that a code left by the last case cannot hide that the listener was not called.
    kod = -1;
    b.eWymRa->setText(u"0"_s);
    b.eWyznRaExit();
    EXPECT_EQ(kod, -1) << "nothing is rated without a required Ra";

    TuffrmOswTetn& t = TuffrmOswTetn::Forma();
    sluchaj(t);
    TPomCzynnikaOswTetn p(nullptr, nullptr);
    p.Wersja = 2;
    // A measurement with nothing chosen shows the first machine kind and its first effect, and
    // that pair rates 20.
    t.PokazPom(p);
    EXPECT_EQ(t.rgRodzMGrupa->checkedId(), 0);
    EXPECT_EQ(t.rgEfekt0Grupa->checkedId(), 0);
    EXPECT_EQ(kod, 20);
    // Each machine kind has its own group of effects. Switching the kind hides the first group and
    // starts the second at its first effect, so the code stays 20 until another effect is clicked.
    t.rgRodzMGrupa->button(1)->click();
    // The form is not shown on screen, so isVisible would be false for either group; isVisibleTo
    // asks whether the group would appear inside its box.
    EXPECT_FALSE(t.rgEfekt0->isVisibleTo(t.gbOswTetnNew));
    EXPECT_EQ(t.rgEfekt1Grupa->checkedId(), 0) << "\"Postrzeganie migotania\"";
    EXPECT_EQ(kod, 20);
    t.rgEfekt1Grupa->button(1)->click();
    EXPECT_EQ(kod, 10);
    // Machine kind and effect are stored together in the single number RodzMaszynT; the second
    // kind with its second effect reads back as 4.
    t.CzytajPom(p);
    EXPECT_EQ(p.RodzMaszynT, 4);
    // The same stored 4 is then shown on the version-1 page, which gives a risk in words instead
    // of a multiple and rates it 10.
    p.Wersja = 1;
    t.PokazPom(p);
    EXPECT_EQ(t.eKrotnOswTetn->text(), u"Ryzyko małe"_s);
    EXPECT_EQ(kod, 10);
}

// ---------------------------------------------------------------------------------------
// The room-type dialogs

class LightingDialogs : public kelm::test::LightingWorkstation {
protected:
    // The base class comes first, as it provides the database copy these rows go into. The rows
    // must be in place before a test has the dialogs read their dictionaries.
    void SetUp() override {
        LightingWorkstation::SetUp();
        // A type whose parent is in no level read, a type without Ra, types of the older norm
        // with only an illuminance or only a glare class.
        exec(u"INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES "
             u"(99, 'Sierota', 555, 1, 300, 60)"_s);
        // Its 300 lx makes the type acceptable where an illuminance is asked for, while the 0 for
        // Ra makes the mode that needs Ra refuse it.
        exec(u"INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES "
             u"(14, 'Bez Ra', 1, 1, 300, 0)"_s);
        // The older norm's types live in DNDSOsw, the newer ones in DNDSOsw1. This one has 300 lx
        // and class 0, the next one no illuminance and class 2.
        exec(u"INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES "
             u"(31, 'Tylko natężenie', 300, 0, 2, 1)"_s);
        exec(u"INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES "
             u"(32, 'Tylko klasa', 0, 2, 2, 1)"_s);
    }
    // Selects a type as a click in the tree would. The id has to be among the types the dialog has
    // loaded, so Przygotuj or UstawBiezacy comes first.
    static void wybierz(TDialogRodzajuOsw& d, int ID) {
        d.Drzewo()->setCurrentItem(ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), ID));
    }
    // OK pressed: whether the dialog accepted.
    static bool ok(TDialogRodzajuOsw& d) {
        // The dialog object is used again and again, and a refused OK leaves its result untouched.
        // Without the reset an acceptance from an earlier call would count for this one.
        d.setResult(0);
        d.bOk->click();
        return d.result() == QDialog::Accepted;
    }
};

// Opens the dialog on a known type, changes its illuminance, and then goes through the three modes
// with types that have or lack the value each mode needs.
TEST_F(LightingDialogs, TheTaskDialogShowsTheTypeTakesTheTypedIlluminanceAndRefusesHeadings) {
    kelm::test::PrompterGuard prompts;
    TfrmOswStan& d = TfrmOswStan::Forma();
    // Mode 1 lets the illuminance be typed. The 480 handed in must show instead of the
    // dictionary's own value for type 11.
    d.Przygotuj(1, 11, 480);
    QTreeWidgetItem* sierota = ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), 99);
    // The orphan has to be found before its parent can be asked for; a type missing from the tree
    // would give a null item.
    ASSERT_TRUE(sierota);
    EXPECT_EQ(sierota->parent(), nullptr) << "a type whose parent is not loaded goes to the top";
    ASSERT_TRUE(d.Wybrany());
    EXPECT_EQ(d.Wybrany()->ID, 11);
    EXPECT_EQ(d.eRDopNatz->text(), u"480"_s);
    EXPECT_FALSE(d.eRDopNatz->isReadOnly());
    EXPECT_EQ(ui::helpContext(&d), 33050701);
    EXPECT_GE(d.minimumWidth(), 600);
    EXPECT_GE(d.minimumHeight(), 550);
    d.eRDopNatz->setText(u"520"_s);
    EXPECT_TRUE(ok(d));
    // The result mixes two sources: the illuminance is the typed 520, while Ra 80 and the name
    // still come from the dictionary.
    EXPECT_EQ(d.DajWynik().DopNatz, 520);
    EXPECT_EQ(d.DajWynik().WskOdBarw, 80);
    EXPECT_EQ(d.DajWynik().NazwaPom, u"Pisanie, czytanie, przetwarzanie danych"_s);

    const struct {
        int tryb, id;
        const char16_t* odmowa; // nullptr: accepted
    } cases[] = {{1, 1, u" Proszę uszczegółowić. Brak wartości natężenia!"},
                 {2, 1, u" Proszę uszczegółowić. Brak wartości natężenia!"},
                 {3, 14, u" Proszę uszczegółowić. Brak wartości wskaźnika oddawania barw!"},
                 {1, 14, nullptr},
                 {3, 0, u" Proszę uszczegółowić. Brak wartości wskaźnika oddawania barw!"}};
    // Type 1 is a heading without an illuminance, so modes 1 and 2 refuse it. Type 14 has 300 lx
    // but no Ra, so mode 3 refuses it while mode 1 accepts it. Id 0 leaves nothing selected, which
    // is refused with the same text as a missing value.
    for (const auto& c : cases) {
        d.Przygotuj(c.tryb, 0, 0);
        EXPECT_EQ(d.eRDopNatz->isReadOnly(), c.tryb != 1);
        if (c.id) wybierz(d, c.id);
        // The warning is scripted only for cases that refuse, and before the OK that raises it.
        if (c.odmowa) prompts->expectWarning(QString::fromUtf16(c.odmowa));
        EXPECT_EQ(ok(d), c.odmowa == nullptr) << c.tryb << " " << c.id;
    }
    // An empty dictionary opens an empty tree.
    exec(u"DELETE FROM DNDSOsw1"_s);
    // The flag makes the next Przygotuj read the dictionary again; otherwise the tree would still
    // hold the rows just deleted.
    d.DrzewoNiewczytane = true;
    d.Przygotuj(1, 0, 0);
    EXPECT_EQ(d.Drzewo()->topLevelItemCount(), 0);
    prompts->expectWarning(u"Brak wartości natężenia"_s);
    EXPECT_FALSE(ok(d));
}

// What the dialog demands depends on the boxes ticked in the onerous-factor list, so the test
// takes that list from the registry and sets its boxes directly. The second half checks how long a
// confirmed choice lasts.
TEST_F(LightingDialogs, TheWorkstationDialogRefusesByTheTickedFactorsAndKeepsAConfirmedChoice) {
    kelm::test::PrompterGuard prompts;
    auto& lista = FamilyRegistry::current().panelForm<TListaCheckBoxow>(u"TfrmListaUciazliwe0"_s);
    QAbstractButton* natz = lista.Box(u"cbOswNatezenie"_s);
    QAbstractButton* olsn = lista.Box(u"cbOswOlsnienie"_s);
    ASSERT_TRUE(natz && olsn);
    TuffrmOswStan& d = TuffrmOswStan::Forma();
    d.UstawBiezacy();
    const struct {
        bool natz, olsn;
        int id;
        const char16_t* odmowa;
    } cases[] = {{true, true, 31, u" Proszę uszczegółowić. Brak natężenia i/lub klasy olśnienia!"},
                 {true, false, 31, nullptr},
                 {true, true, 32, u" Proszę uszczegółowić. Brak natężenia i/lub klasy olśnienia!"},
                 {false, true, 31, u" Proszę uszczegółowić. Brak klasy olśnienia!"},
                 {true, false, 32, u" Proszę uszczegółowić. Brak natężenia!"},
                 {true, true, 11, nullptr}};
    // Type 31 has only an illuminance and type 32 only a glare class. With both boxes ticked each
    // is refused; with one box ticked, a type passes if it has that one value, so 31 passes for
    // illuminance and fails for glare. Type 11 has both and, being last, is the choice the rest of
    // the test builds on.
    for (const auto& c : cases) {
        natz->setChecked(c.natz);
        olsn->setChecked(c.olsn);
        wybierz(d, c.id);
        if (c.odmowa) prompts->expectWarning(QString::fromUtf16(c.odmowa));
        EXPECT_EQ(ok(d), c.odmowa == nullptr) << c.natz << c.olsn << " " << c.id;
    }
    // A confirmed choice stays when the dialog opens again for a factor of another type.
    EXPECT_TRUE(d.WybranoRodzaj);
    // A factor with a type other than the confirmed 11, so the id shown tells which of the two the
    // dialog went by.
    const TOswSpecCzynnik archiwa(10300, u"10300"_s, u"Oświetlenie - natężenie"_s, 12, u"Archiwa"_s, 200, 2,
                                  nullptr, nullptr, 50, u"POswietl"_s, 0);
    int pokazany = 0;
    // WykonajForm blocks until the dialog closes, so the type on show is noted from inside its
    // event loop, just before the button is pressed.
    QTimer::singleShot(0, &d, [&] {
        pokazany = d.Wybrany() ? d.Wybrany()->ID : 0;
        d.bOk->click();
    });
    EXPECT_TRUE(d.WykonajForm(&archiwa));
    EXPECT_EQ(pokazany, 11);
    // The list opening again forgets it: the factor's own type is shown.
    FamilyRegistry::current().selectionListOpened(u"TfrmListaUciazliwe0"_s);
    QTimer::singleShot(0, &d, [&] {
        pokazany = d.Wybrany() ? d.Wybrany()->ID : 0;
        d.bAnuluj->click();
    });
    // Cancelling returns false and leaves no choice behind, although the dialog was showing type
    // 12.
    EXPECT_FALSE(d.WykonajForm(&archiwa));
    EXPECT_EQ(pokazany, 12);
    EXPECT_FALSE(d.DajWybor());
}

// ---------------------------------------------------------------------------------------
// In the measurement-session window

class LightingInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::LightingWorkstation> {};

// Crosses the method change in both directions from the session window and answers the question
// that follows. "No" keeps the version with its 65 and 80; "Yes" switches the version and takes
// the values from the other version's page.
TEST_F(LightingInSessionWindow, AChangedDateAsksForTheOtherMethodAndOnlyYesClearsTheValues) {
    const struct {
        QDate sesja;
        int wersja;
        QString nowaData;
        ui::Answer odp;
        int wynik;
        float ra, wym;
    } cases[] = {// Sessions in date order: the window opens the newest.
                 {QDate(2004, 10, 1), 1, u"2005-01-10"_s, ui::Answer::Yes, 2, 0, 0},
                 {QDate(2005, 1, 10), 2, u"2004-10-01"_s, ui::Answer::No, 2, 65, 80},
                 // "Yes" to version 1 reads the version-1 page (72 typed there); the required Ra
                 // comes from the (unchosen) category.
                 {QDate(2005, 1, 10), 2, u"2004-10-01"_s, ui::Answer::Yes, 1, 72, 85}};
    for (const auto& c : cases) {
        TSesjaPom& s = nowaSesja(c.sesja);
        auto& b = pomiar<TPomCzynnikaOswBarw>(s, 10700);
        b.DataPom = kelm::core::toDateTime(c.sesja);
        b.Wersja = c.wersja;
        b.OswBarw = 65;
        // The stored requirement is set to suit the version, and both differ from the 0 expected
        // after the first switch, so values left over from the old method would show.
        b.WartDopOswB = c.wersja == 1 ? 85 : 80;
        b.RodzPomieszB = 0;
        ASSERT_TRUE(s.Zapisz(db()));
        kelm::test::PrompterGuard prompts;
        TfrmPomiar& w = otworz(10700);
        // The question comes up while the date field is being left, so the answer is scripted
        // before eDataExit.
        prompts->expect(ui::PromptKind::YesNo, c.odp, {}, u"Nastąpiła zmiana metod pomiaru"_s);
        // Typed into the version-1 field in all three rounds. It may reach the measurement only
        // where version 1 is the result, so the other two rounds also show that this page was not
        // read.
        TuffrmOswBarw::Forma().eWartZmOswBarw->setText(u"72"_s);
        w.eData->setText(c.nowaData);
        w.eDataExit();
        // The window works on its current measurement, BiezPomiar, so the outcome is read there
        // and not from b.
        auto& m = dynamic_cast<TPomCzynnikaOswBarw&>(*w.BiezPomiar);
        EXPECT_EQ(m.Wersja, c.wynik) << c.nowaData.toStdString();
        EXPECT_EQ(m.OswBarw, c.ra) << c.nowaData.toStdString();
        EXPECT_EQ(m.WartDopOswB, c.wym) << c.nowaData.toStdString();
        // The window is closed before its rows are deleted, and the next round opens a new one on
        // the session it adds, without colour-rendering rows from this round.
        window.reset();
        exec(u"DELETE FROM POswBarw"_s);
    }
}

// Flicker has the same choice in both versions, so crossing the method change needs no question:
// no prompt is scripted, the version drops from 2 to 1 and the chosen kind stays.
TEST_F(LightingInSessionWindow, FlickerFollowsTheDateSilently) {
    TSesjaPom& s = nowaSesja(QDate(2005, 1, 10));
    auto& t = pomiar<TPomCzynnikaOswTetn>(s, 10600);
    t.DataPom = kelm::core::toDateTime(QDate(2005, 1, 10));
    t.RodzMaszynT = 1;
    ASSERT_TRUE(s.Zapisz(db()));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz(10600);
    EXPECT_EQ(w.LiczbaPaneli, 1);
    w.eData->setText(u"2004-10-01"_s);
    w.eDataExit();
    auto& m = dynamic_cast<TPomCzynnikaOswTetn&>(*w.BiezPomiar);
    EXPECT_EQ(m.Wersja, 1);
    EXPECT_EQ(m.RodzMaszynT, 1);
    // The version-1 page must pick up the kind kept from version 2: kind 1 selects button 1 and
    // reads as high risk.
    EXPECT_EQ(TuffrmOswTetn::Forma().rgOswTetnGrupa->checkedId(), 1);
    EXPECT_EQ(TuffrmOswTetn::Forma().eKrotnOswTetn->text(), u"Ryzyko duże"_s);
}

} // namespace

namespace {

// Takes one illuminance measurement the whole way: date, room type, measured value, OK, stored
// row, and the window opened again.
TEST_F(LightingInSessionWindow, IlluminanceWithItsTaskTypeIsRatedSavedAndShownAgain) {
    nowaSesja(QDate(2012, 5, 10));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz(10300);
    TuffrmOswNatz& f = TuffrmOswNatz::Forma();
    // Moves the date by one day within the same method, so no question about changing methods is
    // scripted.
    w.eData->setText(u"2012-05-11"_s);
    w.eDataExit();
    EXPECT_EQ(dynamic_cast<TPomCzynnikaOswNatz&>(*w.BiezPomiar).Wersja, 2)
        << "version 2 from the session date";
    TfrmOswStan& d = TfrmOswStan::Forma();
    // The button below opens the room-type dialog and waits for it, so the choice of type 11 is
    // queued beforehand.
    QTimer::singleShot(0, &d, [&d] {
        d.Drzewo()->setCurrentItem(ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), 11));
        d.bOk->click();
    });
    f.bPom->click();
    EXPECT_EQ(f.mNazwaPom->toPlainText(), u"Pisanie, czytanie, przetwarzanie danych"_s);
    EXPECT_EQ(f.eWartDopOswNatz01->text(), u"500"_s);
    // Not part of the dictionary's type: the 300 follows from the task's 500 by the steps for the
    // surroundings.
    EXPECT_EQ(f.eWartDopOswNatzOt01->text(), u"300"_s);
    f.eWartZmOswNatz01->setText(u"410"_s);
    f.eWartZmOswNatz01Exit(f.eWartZmOswNatz01);
    // 410/500 = 0.82. The surroundings were not measured and are left out, so the task alone gives
    // the low rating checked next.
    EXPECT_EQ(f.eKrotnOswNatz01->text(), u"0.82"_s);
    EXPECT_TRUE(w.rbOcenaMzczMale->isChecked());
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    // The table is queried only after the window has finished with its OK result.
    w.Zakoncz(w.result());
    // The card of this workstation's session (the demo's workstations have their own).
    const QString karta = u" FROM POswNatz WHERE IDSesjaPom IN (SELECT ID FROM OSesPom WHERE IDStan = "_s +
                          QString::number(kStan) + u")"_s;
    EXPECT_EQ(scalar(u"SELECT IDPomiesz"_s + karta).toInt(), 11);
    EXPECT_FLOAT_EQ(scalar(u"SELECT OswNatz"_s + karta).toFloat(), 410.f);
    EXPECT_FLOAT_EQ(scalar(u"SELECT WartDopOswNOt"_s + karta).toFloat(), 300.f);
    EXPECT_EQ(scalar(u"SELECT NazwaPomiesz"_s + karta).toString(),
              u"Pisanie, czytanie, przetwarzanie danych"_s);

    // Opening the window again must restore the type's name and id and work out the multiple from
    // the saved 410 and 500.
    otworz(10300);
    EXPECT_EQ(f.mNazwaPom->toPlainText(), u"Pisanie, czytanie, przetwarzanie danych"_s);
    EXPECT_EQ(f.eKrotnOswNatz01->text(), u"0.82"_s);
    EXPECT_EQ(f.IdPom, 11);
}

} // namespace
