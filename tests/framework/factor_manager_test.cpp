// The factor manager: registration of the families' kinds, look-up by type number and by class
// name, the walk in type order, the framework's own kind TCzynnikBezOceny, and the click handler
// of the selection lists' check boxes.

#include "framework/factor_check_boxes.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"
#include "framework/factor_selection.h"
#include "framework/measurement.h"
#include "framework/workstation_factor.h"
#include "framework/factor_without_rating.h"
#include "framework/own_factor_list.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::PrompterGuard;

namespace {

// Registers small kinds in a fresh registry, lets the first call of ZarzadcaCzynnikow() build
// them, and then checks look-up, walk order and click handling on the result. That first call
// splits a manager test in two: registrations have to come before it, since a later one throws
// std::logic_error. Factories run at the build, not at the registration, so what they capture has
// to live that long. The FactorKindCatalog tests at the end read the fixed table and need neither
// the fixture nor a manager.
class StubKind : public TGenCzynnik {
public:
    explicit StubKind(const QString& className, const QString& boxName = {}) : TGenCzynnik(className) {
        UstawNazweCheckBoxa(boxName);
    }
};

// A kind whose check box click answers what the test says (e.g. a dialog cancelled -> false).
class AnsweringKind : public TGenCzynnik {
public:
    AnsweringKind(const QString& className, const QString& boxName, bool* answer)
        : TGenCzynnik(className), m_answer(answer) {
        UstawNazweCheckBoxa(boxName);
    }
    // Binding comes first, so a box whose name is not the kind's raises TENiewlasciwyCheckBox here
    // and the answer is not read. The value returned is what the click handler then gives the box
    // as its state.
    bool UzupCzynnNaStan(TStanowisko*, QObject* Kontrolka) override {
        PowiazCheckBox(Kontrolka);
        return *m_answer;
    }

private:
    // Not owned. It points to a local of the test, so the test can change the answer after the
    // manager has built the kind, and the local has to outlive the last click.
    bool* m_answer;
};

QString className(int type) {
    return factorKindInfo(type)->classNameString();
}

// Takes the class name from the catalogue, so number and name agree and the registration is not
// refused for a mismatch. The factory copies name, type and pointer because it runs only when the
// manager is built; a vector passed in has to be alive then and receives the order of creation.
void registerStub(int type, std::vector<int>* creations = nullptr) {
    const QString name = className(type);
    registerFactorKind(type, name, [name, type, creations] {
        if (creations) creations->push_back(type);
        return std::make_unique<StubKind>(name);
    });
}

// Leaves out 30, which the framework registers itself: registering a taken type throws. With 51
// catalogue entries that makes 50 stubs.
void registerEveryFamilyKind(std::vector<int>* creations = nullptr) {
    for (const FactorKindInfo& k : factorKindCatalog())
        if (k.type != 30) registerStub(k.type, creations);
}

class FactorManager : public ::testing::Test {
protected:
    void SetUp() override { kelm::test::freshFamilies(); }
    void TearDown() override {
        kelm::test::dropFamilies();
        // The provider a test installed may refer to its local FakeOwnList, which is gone by now,
        // so an empty one takes its place before the next test.
        setOwnFactorListProvider({});
    }
};

// Only the no-such-kind exception is turned into its text; an exception of another type passes
// through and fails the test. If the kind is found after all, the marker text comes back, which
// equals no expected message.
QString noSuchKind(int type) {
    try {
        ZarzadcaCzynnikow().DajCzynnik(type);
    } catch (const TENiewlasciwyTypCzynnika& e) {
        return e.Message();
    }
    return u"(no exception)"_s;
}

TEST_F(FactorManager, ATypeItDoesNotHoldRaisesTheNoSuchKindMessage) {
    registerEveryFamilyKind();
    EXPECT_EQ(
        noSuchKind(51),
        u"\r\n*** Zarządca nie posiada informacji o czynniku\r\no podanym (51) identyfikatorze typu ***\r\n"_s);
    EXPECT_EQ(
        noSuchKind(255),
        u"\r\n*** Zarządca nie posiada informacji o czynniku\r\no podanym (255) identyfikatorze typu ***\r\n"_s);
}

// Without registerStandInKinds() a catalogue type whose family is absent stays empty. The look-ups
// report that differently: DajCzynnik throws, MaCzynnik gives false and DajCzynnikKlasy gives
// null.
TEST_F(FactorManager, AFamilyNotRegisteredYetHasNoKindsNotEvenStandIns) {
    registerStub(10);
    registerStub(13);
    TZarzadcaCzynnikow& m = ZarzadcaCzynnikow();
    EXPECT_EQ(m.DajCzynnik(10)->ClassName(), u"TCzynnikHalasFiz"_s);
    EXPECT_EQ(
        noSuchKind(2),
        u"\r\n*** Zarządca nie posiada informacji o czynniku\r\no podanym (2) identyfikatorze typu ***\r\n"_s);
    EXPECT_FALSE(m.MaCzynnik(2));
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikChem"_s), nullptr);

    QStringList walked;
    // The walk steps over empty types instead of stopping at them: from 10 to 13, and from there
    // to 30, the framework's own kind, which this test did not register.
    for (TGenCzynnik* k = m.DajPierwszy(); k; k = m.DajNastepny(k))
        walked << k->ClassName();
    EXPECT_EQ(walked, (QStringList{u"TCzynnikHalasFiz"_s, u"TCzynnikHalasUc"_s, u"TCzynnikBezOceny"_s}));
}

TEST_F(FactorManager, KindsOfFamiliesMissingFromTheProgramComeAsSilentStandIns) {
    registerStub(10);
    FamilyRegistry::current().registerStandInKinds();
    TZarzadcaCzynnikow& m = ZarzadcaCzynnikow();
    int kinds = 0;
    for (TGenCzynnik* k = m.DajPierwszy(); k; k = m.DajNastepny(k)) ++kinds;
    EXPECT_EQ(kinds, kLiczbaTypowCzynnikow);
    EXPECT_NE(dynamic_cast<StubKind*>(m.DajCzynnik(10)), nullptr) << "a registered family keeps its kind";
    EXPECT_NE(dynamic_cast<TCzynnikBezOceny*>(m.DajCzynnik(30)), nullptr);
    TGenCzynnik* plain = m.DajCzynnikKlasy(className(0));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(FamilyRegistry::current().isStandIn(plain));
    EXPECT_FALSE(FamilyRegistry::current().isStandIn(m.DajCzynnik(10)));
    PrompterGuard g; // a user never meets a message of a kind that is not there
    EXPECT_EQ(plain->DajLiczbeCzynn(nullptr), 0);
    EXPECT_TRUE(plain->DajTabyDlaCzynnika(*plain->UtworzWynPomDlaCzynn(nullptr, TGenSpecCzynnik(25010, u"K"_s,
                                                                                               u"Pył"_s, nullptr,
                                                                                               plain, 0, {}, 0)),
                                          {})
                    .isEmpty());
}

TEST_F(FactorManager, TheWalkVisitsAll51KindsInTypeOrderThenNil) {
    registerEveryFamilyKind();
    TZarzadcaCzynnikow& m = ZarzadcaCzynnikow();
    std::vector<int> types;
    TGenCzynnik* last = nullptr;
    for (TGenCzynnik* k = m.DajPierwszy(); k; k = m.DajNastepny(k)) {
        types.push_back(factorTypeForClassName(k->ClassName()));
        EXPECT_EQ(m.DajCzynnik(types.back()), k);
        last = k;
    }
    ASSERT_EQ(types.size(), 51u);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(types[i], i);
    EXPECT_EQ(m.DajNastepny(last), nullptr);
    EXPECT_EQ(m.DajNastepny(nullptr), nullptr);
    // Same class name as the registered type 10 but another object: the walk goes on only from a
    // kind the manager itself holds.
    StubKind stranger(u"TCzynnikHalasFiz"_s);
    EXPECT_EQ(m.DajNastepny(&stranger), nullptr);
}

TEST_F(FactorManager, KindsAreCreatedInTheFixedOrder) {
    std::vector<int> creations;
    registerEveryFamilyKind(&creations);
    ZarzadcaCzynnikow();
    // 0 to 5, 9 to 16, 37 to 43, 46 to 48, 44, 45, 49, 50, 31 to 36, 6 to 8, 17 to 30 (30 is ours).
    const std::vector<int> expected{0,  1,  2,  3,  4,  5,  9,  10, 11, 12, 13, 14, 15, 16, 37, 38, 39,
                                    40, 41, 42, 43, 46, 47, 48, 44, 45, 49, 50, 31, 32, 33, 34, 35, 36,
                                    6,  7,  8,  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    // Fifty entries, not 51: kind 30 is not made by registerStub and leaves no mark. The order is
    // not the numeric one; 16 is followed by 37, and 36 by 6.
    EXPECT_EQ(creations, expected);
}

TEST_F(FactorManager, AClassNameFindsItsKindExactlyAndCaseSensitively) {
    registerEveryFamilyKind();
    TZarzadcaCzynnikow& m = ZarzadcaCzynnikow();
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikHalasFiz"_s), m.DajCzynnik(10));
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikBezOceny"_s), m.DajCzynnik(30));
    // A name that is off in case, by a trailing space or by one letter finds nothing, as it is
    // neither folded nor trimmed. A miss gives null here, not an exception.
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikHalasfiz"_s), nullptr);
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikHalasFiz "_s), nullptr);
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikHalsFiz"_s), nullptr);
    EXPECT_EQ(m.DajCzynnikKlasy(QString()), nullptr);
}

TEST_F(FactorManager, WrongRegistrationsAreRefused) {
    auto factory = [] { return std::make_unique<StubKind>(u"TCzynnikHalasFiz"_s); };
    EXPECT_THROW(registerFactorKind(51, u"TCzynnikHalasFiz"_s, factory), std::logic_error);
    EXPECT_THROW(registerFactorKind(-1, u"TCzynnikHalasFiz"_s, factory), std::logic_error);
    EXPECT_THROW(registerFactorKind(13, u"TCzynnikHalasFiz"_s, factory),
                 std::logic_error); // 13 is TCzynnikHalasUc
    EXPECT_THROW(registerFactorKind(30, u"TCzynnikBezOceny"_s, factory),
                 std::logic_error); // already the framework's
    // An empty factory is turned down at registration, not when the manager would call it. The
    // refusal leaves type 10 free, so the registration that follows succeeds.
    EXPECT_THROW(registerFactorKind(10, u"TCzynnikHalasFiz"_s, {}), std::logic_error);
    registerFactorKind(10, u"TCzynnikHalasFiz"_s, factory);
    EXPECT_TRUE(isFactorKindRegistered(10));
    EXPECT_THROW(registerFactorKind(10, u"TCzynnikHalasFiz"_s, factory), std::logic_error);
    ZarzadcaCzynnikow();
    EXPECT_THROW(registerStub(11), std::logic_error); // nothing is added once the manager exists
    EXPECT_FALSE(ZarzadcaCzynnikow().MaCzynnik(11));
}

TEST_F(FactorManager, AFactoryMakingAnotherClassIsRefused) {
    // Number and name agree, so the registration is accepted; the wrong class shows only when the
    // factory runs at the build. The exception then leaves no manager behind.
    registerFactorKind(11, u"TCzynnikHalasInfraFiz"_s,
                       [] { return std::make_unique<StubKind>(u"TCzynnikHalasFiz"_s); });
    EXPECT_THROW(ZarzadcaCzynnikow(), std::logic_error);
    EXPECT_FALSE(hasZarzadcaCzynnikow());
}

// ---- TCzynnikBezOceny

class FakeOwnList : public OwnFactorListService {
public:
    void UaktListeCzynnWlNaStan(const QString& list, TGenCzynnik& kind, TStanowisko* st) override {
        calls << u"Uakt "_s + list + u' ' + kind.ClassName();
        workstation = st;
    }
    void DBUpdateCzynnWlNaStan(TGenCzynnik& kind, TStanowisko* st, kelm::db::Transaction&) override {
        calls << u"DBUpdate "_s + kind.ClassName();
        workstation = st;
    }
    QStringList calls;
    TStanowisko* workstation = nullptr;
};

TEST_F(FactorManager, TheNoAssessmentKindIsAlwaysTypeThirtyAndUsesTheOwnFactorList) {
    TZarzadcaCzynnikow& m = ZarzadcaCzynnikow();
    TGenCzynnik* kind = m.DajCzynnik(30);
    ASSERT_NE(dynamic_cast<TCzynnikBezOceny*>(kind), nullptr);
    EXPECT_EQ(m.DajPierwszy(), kind);
    EXPECT_EQ(m.DajCzynnikKlasy(u"TCzynnikBezOceny"_s), kind);

    // The registry installs the own-factor form as the list the own-factor kinds use.
    EXPECT_NE(dynamic_cast<TfrmListaWlasne*>(&OwnFactorList()), nullptr);

    FakeOwnList list;
    // The return type has to be written out: without it the lambda would return a copy, not the
    // object whose calls are compared below.
    setOwnFactorListProvider([&]() -> OwnFactorListService& { return list; });
    int standIn = 0;
    // Only an address to recognise is needed, not a workstation; the fake list keeps the pointer
    // and does not read through it.
    auto* st = reinterpret_cast<TStanowisko*>(&standIn);
    kind->UaktListeCzynnNaStan(st);
    auto db = kelm::db::Database::create(kelm::test::freshDir(u"bez_oceny"_s) + u"/t.fdb"_s, u"dorw"_s);
    kelm::db::Transaction tr(*db);
    kind->DBUpdateCzynnNaStan(st, tr);
    EXPECT_EQ(list.calls,
              (QStringList{u"Uakt chlbCzynnBezOceny TCzynnikBezOceny"_s, u"DBUpdate TCzynnikBezOceny"_s}));
    EXPECT_EQ(list.workstation, st);

    // Everything else is the base behaviour.
    PrompterGuard g;
    // Announced before the call, because a message the guard does not expect fails the test.
    g->expectWarning(u" Nie zaimplementowana funkcja: IniPolaFormCzynnNaStan! Klasa: TCzynnikBezOceny"_s);
    kind->IniPolaFormCzynnNaStan(st);
    EXPECT_EQ(g->calls.value(0).text,
              u" Nie zaimplementowana funkcja: IniPolaFormCzynnNaStan! Klasa: TCzynnikBezOceny"_s);
}

// ---- check boxes of the selection lists

TEST_F(FactorManager, AClickLetsTheKindOfTheTagDecideTheBoxSilently) {
    bool answer = false;
    registerFactorKind(13, u"TCzynnikHalasUc"_s, [&] {
        return std::make_unique<AnsweringKind>(u"TCzynnikHalasUc"_s, u"cbHalas"_s, &answer);
    });
    QWidget form;
    auto* cbHalas = new QCheckBox(&form);
    cbHalas->setObjectName(u"cbHalas"_s);
    auto* cbOswBarwy = new QCheckBox(&form);
    cbOswBarwy->setObjectName(u"cbOswBarwy"_s);
    EXPECT_EQ(UstawTypyKontrolek(&form, u"TfrmListaUciazliwe0"_s), 2);
    EXPECT_EQ(DajTypCzynnika(cbHalas), 13);
    EXPECT_EQ(DajTypCzynnika(cbOswBarwy), 43);

    PowiazCheckBoxy(&form); // binds cbHalas; kind 43 is not registered and is left alone
    EXPECT_EQ(ZarzadcaCzynnikow().DajCzynnik(13)->CheckBox(), cbHalas);

    int toggles = 0;
    cbHalas->setChecked(true); // the click ticked it; the kind answers False (dialog cancelled)
    // Connected after the box was ticked, so the count covers only what the click handler does. It
    // stays 0 while the state changes: the handler sets the box without sending toggled, so
    // listeners do not take the correction for another click.
    QObject::connect(cbHalas, &QCheckBox::toggled, [&toggles] { ++toggles; });
    EXPECT_FALSE(KliknietoCheckBoxCzynnika(nullptr, cbHalas));
    EXPECT_FALSE(cbHalas->isChecked());
    EXPECT_EQ(toggles, 0);
    // The kind reads this through its pointer. The box is unticked at this point, so the tick that
    // follows comes from the answer alone.
    answer = true;
    EXPECT_TRUE(KliknietoCheckBoxCzynnika(nullptr, cbHalas));
    EXPECT_TRUE(cbHalas->isChecked());
    EXPECT_EQ(toggles, 0);

    cbOswBarwy->setChecked(true);
    // Type 43 is in the catalogue but has no kind here, so the look-up throws before the box is
    // changed.
    EXPECT_THROW(KliknietoCheckBoxCzynnika(nullptr, cbOswBarwy), TENiewlasciwyTypCzynnika);
    EXPECT_TRUE(cbOswBarwy->isChecked()); // keeps the state the click gave it
}

TEST_F(FactorManager, ABoxWiredToTheWrongKindIsFoundAtItsFirstClick) {
    bool answer = true;
    registerFactorKind(13, u"TCzynnikHalasUc"_s, [&] {
        return std::make_unique<AnsweringKind>(u"TCzynnikHalasUc"_s, u"cbHalas"_s, &answer);
    });
    QCheckBox cbHalasInfra;
    cbHalasInfra.setObjectName(u"cbHalasInfra"_s);
    // Type 13 leads to the kind that expects a box named cbHalas, while this one is named
    // cbHalasInfra. The mismatch surfaces when UzupCzynnNaStan binds the box, so the answer true
    // is not reached.
    UstawTypCzynnika(&cbHalasInfra, 13); // wrong Tag
    cbHalasInfra.setChecked(true);
    try {
        KliknietoCheckBoxCzynnika(nullptr, &cbHalasInfra);
        ADD_FAILURE() << "no exception";
    } catch (const TENiewlasciwyCheckBox& e) {
        EXPECT_EQ(e.Message(), u"\r\n*** Ten CheckBox został powiązany z niewłaściwym czynnikiem ***\r\n"_s);
    }
    EXPECT_TRUE(cbHalasInfra.isChecked());
}

// ---- the table of kinds

TEST(FactorKindCatalog, IdentifiersSelectTheirKinds) {
    // type is the expected kind, or -1 for an identifier that selects none. Many cases stand at
    // the edges: 98 is type 22, 99 none and 100 type 2; 25440 is still type 0 and 25441 none. A
    // kind's identifiers need not be contiguous: 1999 and 8000 are both type 2, with 2000
    // belonging to type 3.
    struct Case {
        int id, type;
    };
    // Identifier ranges of the kinds; own factors (5900-7900) go by class name, not by range.
    const Case cases[] = {{25010, 0},  {25440, 0},  {25441, -1}, {20001, 1},  {100, 2},    {1999, 2},
                          {8000, 2},   {9999, 2},   {2000, 3},   {2999, 3},   {3000, 4},   {3998, 4},
                          {3999, -1},  {4000, 5},   {40010, 6},  {5001, 7},   {5002, 8},   {5100, 9},
                          {5500, 9},   {30001, 10}, {30005, 14}, {30006, 16}, {30007, 15}, {50008, 17},
                          {98, 22},    {50010, 23}, {40001, 31}, {40006, 36}, {10100, 37}, {10700, 43},
                          {50001, 44}, {50002, 45}, {50003, 49}, {50004, 46}, {50006, 48}, {50007, 50},
                          {6000, -1},  {99, -1},    {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(factorTypeForId(c.id), c.type) << c.id;
}

TEST(FactorKindCatalog, SelectionListBoxesMapToTheirTypes) {
    // The form is part of the key because box names repeat: cbHalasInfra is type 11 in the
    // physical list and 14 in the onerous one.
    struct Case {
        const char16_t* form;
        const char16_t* box;
        int type;
    };
    // The check boxes of the physical and onerous factor lists.
    const Case cases[] = {
        {u"TfrmListaFizyczne0", u"cbHalas", 10},
        {u"TfrmListaFizyczne0", u"cbHalasInfra", 11},
        {u"TfrmListaFizyczne0", u"cbHalasUltra", 12},
        {u"TfrmListaFizyczne0", u"cbDrgKoncz", 37},
        {u"TfrmListaFizyczne0", u"cbDrgOgolne", 38},
        {u"TfrmListaFizyczne0", u"cbPromNadfiol", 47},
        {u"TfrmListaFizyczne0", u"cbPromPodczerw", 46},
        {u"TfrmListaFizyczne0", u"cbPromLaser", 48},
        {u"TfrmListaFizyczne0", u"cbPromWidz", 17},
        {u"TfrmListaFizyczne0", u"cbPromJon", 23},
        {u"TfrmListaFizyczne0", u"cbMKLimGrc", 44},
        {u"TfrmListaFizyczne0", u"cbMKlimZimny", 45},
        {u"TfrmListaFizyczne0", u"cbWybuch", 5},
        {u"TfrmListaFizyczne0", u"cbEMMagnetoStat", 31},
        {u"TfrmListaFizyczne0", u"cbEM50Hz", 32},
        {u"TfrmListaFizyczne0", u"cbEM1_100KHz", 33},
        {u"TfrmListaFizyczne0", u"cbEM01_10MHz", 34},
        {u"TfrmListaFizyczne0", u"cbEM10_300Mhz", 35},
        {u"TfrmListaFizyczne0", u"cbEM03_300GHz", 36},
        {u"TfrmListaFizyczne0", u"cbEM0_300G", 6},
        {u"TfrmListaFizyczne0", u"cbPradNis", 7},
        {u"TfrmListaFizyczne0", u"cbPradWys", 8},
        {u"TfrmListaUciazliwe0", u"cbPsychPsychospol", 1},
        {u"TfrmListaUciazliwe0", u"cbHalas", 13},
        {u"TfrmListaUciazliwe0", u"cbHalasInfra", 14},
        {u"TfrmListaUciazliwe0", u"cbStatyczne", 16},
        {u"TfrmListaUciazliwe0", u"cbMonotypia", 15},
        {u"TfrmListaUciazliwe0", u"cbWyslFiz", 49},
        {u"TfrmListaUciazliwe0", u"cbMKlimUmiar", 50},
        {u"TfrmListaUciazliwe0", u"cbOswNatezenie", 39},
        {u"TfrmListaUciazliwe0", u"cbOswOlsnienie", 40},
        {u"TfrmListaUciazliwe0", u"cbOswRownomiernosc", 41},
        {u"TfrmListaUciazliwe0", u"cbOswTetnienie", 42},
        {u"TfrmListaUciazliwe0", u"cbOswBarwy", 43},
        {u"TfrmListaWlasne", u"chlbCzynnBezOceny", 30},
        {u"TfrmListaFizyczne0", u"chlbMech", 3},
    };
    for (const Case& c : cases) {
        const QString form = QString::fromUtf16(c.form), box = QString::fromUtf16(c.box);
        EXPECT_EQ(factorTypeForControl(form, box), c.type) << form.toStdString() << " " << box.toStdString();
    }
    // This box is mapped to 12 in the physical list only; under the other form's name it must not
    // fall back to that match.
    EXPECT_EQ(factorTypeForControl(u"TfrmListaUciazliwe0"_s, u"cbHalasUltra"_s), -1);
}

TEST(FactorKindCatalog, ClassNamesAreUniqueAndFindTheirType) {
    QSet<QString> names;
    for (const FactorKindInfo& k : factorKindCatalog()) {
        names.insert(k.classNameString());
        EXPECT_EQ(factorTypeForClassName(k.classNameString()), k.type);
    }
    EXPECT_EQ(names.size(), 51);
    EXPECT_EQ(factorTypeForClassName(u"TCzynnikHalasFiz"_s), 10);
    EXPECT_EQ(factorTypeForClassName(u"tczynnikhalasfiz"_s), -1);
}

} // namespace
