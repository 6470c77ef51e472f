// The abstract factor kind: fallback warnings and neutral results of the 23 operations, the plain
// measurement of UtworzWynPomDlaCzynn, the check-box binding and the binding to a panel form.

#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/panel_binding.h"
#include "framework/workstation_factor.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::PrompterGuard;

namespace core = kelm::core;

namespace {

// A kind that overrides nothing.
class TCzynnikTestowy : public TGenCzynnik {
public:
    // The name given here is the one the warnings print after "Klasa:", so it must match the
    // expected texts below.
    TCzynnikTestowy() : TGenCzynnik(u"TCzynnikTestowy"_s) {}
};

// A kind bound to the check box "cbHalas", as the noise kinds are.
class TCzynnikZCheckBoxem : public TGenCzynnik {
public:
    // The class name goes into the kind's error messages, and the box name decides which controls
    // PowiazCheckBox accepts.
    TCzynnikZCheckBoxem() : TGenCzynnik(u"TCzynnikHalasFiz"_s) { UstawNazweCheckBoxa(u"cbHalas"_s); }
    // PowiazCheckBox throws for a control that does not fit, so the state is read only from a box
    // that has been accepted and is now bound.
    bool UzupCzynnNaStan(TStanowisko*, QObject* Kontrolka) override {
        return PowiazCheckBox(Kontrolka)->isChecked();
    }
    // Returns the error without throwing it, so that a test can compare its text.
    core::Exception obcy(const QString& nazwa) const { return BladObcegoCzynnika(nazwa); }
};

// Builds a new factor on each call, because a measurement takes ownership of the one it gets. The
// kind is passed as a plain pointer and has to outlive the factor.
std::unique_ptr<TGenSpecCzynnik> halas(TGenCzynnik* kind) {
    return std::make_unique<TGenSpecCzynnik>(30001, u"30001"_s, u"Hałas"_s, nullptr, kind, 70, u"PHalas"_s,
                                             1);
}

// One database for the operations that take a transaction.
class FactorKindFallbacks : public ::testing::Test {
protected:
    // Creating a database file is done once for the suite and not per test. The raw pointer taken
    // by release() is freed in TearDownTestSuite.
    static void SetUpTestSuite() {
        const QString path = kelm::test::freshDir(u"factor_kind_fallbacks"_s) + u"/t.fdb"_s;
        db = kelm::db::Database::create(path, u"dorw"_s).release();
    }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
    static kelm::db::Database* db;
};
kelm::db::Database* FactorKindFallbacks::db = nullptr;

// One row of the table: the operation's label, the warning it must give, and a call that also
// checks the result.
struct FallbackCase {
    const char* operation;
    QString warning; // empty: the operation must not prompt
    // Every call gets the same three arguments, used or not, so that operations with different
    // signatures fit into one table.
    std::function<void(TGenCzynnik&, TGenPomCzynnika&, kelm::db::Transaction&)> callAndCheckResult;
};

// Runs each operation on a kind that overrides nothing. Most rows expect a warning naming the
// operation and the class; the rows with an empty text must stay silent. The spacing around the
// colon and the exclamation mark differs between the texts and is part of the check.
TEST_F(FactorKindFallbacks, EveryOperationWarnsWithItsExactTextAndReturnsTheNeutralResult) {
    ASSERT_NE(db, nullptr);
    // Declared before the measurements, which point to it through their factors: locals are
    // destroyed in reverse order, so the kind goes last.
    TCzynnikTestowy kind;
    TGenPomCzynnika pom(nullptr, halas(&kind));
    TGenPomCzynnika other(nullptr, halas(&kind));
    using T = kelm::db::Transaction;
    // Texts as the program shows them, blanks included.
    const std::vector<FallbackCase> cases = {
        {"1 DajGrupeCzynn",
         {},
         [&](TGenCzynnik& k, TGenPomCzynnika&, T&) {
             // The starting text differs from the expected one, which proves that the operation
             // writes to its argument.
             QString g = u"x"_s;
             k.DajGrupeCzynn(*pom.SpecCzynnik, g);
             EXPECT_EQ(g, u"Nieokreślone"_s);
         }},
        {"2 UaktWartDopPom",
         {},
         [](TGenCzynnik& k, TGenPomCzynnika& p, T&) { EXPECT_TRUE(k.UaktWartDopPom(p)); }},
        {"3 DajTabyDlaCzynnika",
         u" Nie zaimplementowana funkcja: DajTabyDlaCzynnika! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika& p, T&) {
             // Shows that the fallback does not use the rating callback it is given, besides
             // returning no pages.
             bool called = false;
             EXPECT_TRUE(
                 k.DajTabyDlaCzynnika(p, [&](int, int, int, int, double) { called = true; }).isEmpty());
             EXPECT_FALSE(called);
         }},
        {"4 ZczytajTabyDlaCzynnika",
         u" Nie zaimplementowana funkcja: ZczytajTabyDlaCzynnika! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika& p, T&) { k.ZczytajTabyDlaCzynnika(p); }},
        {"5 OdswiezForm", u" Nie zaimplementowana procedura: OdswiezForm! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika& p, T&) { k.OdswiezForm(p); }},
        {"6 UstawFormPoZablok", {}, [](TGenCzynnik& k, TGenPomCzynnika& p, T&) { k.UstawFormPoZablok(p); }},
        {"7 UstawFormPoOdblok", {}, [](TGenCzynnik& k, TGenPomCzynnika& p, T&) { k.UstawFormPoOdblok(p); }},
        {"8 IniPolaFormCzynnNaStan",
         u" Nie zaimplementowana funkcja: IniPolaFormCzynnNaStan! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) { k.IniPolaFormCzynnNaStan(nullptr); }},
        // No blank after the colon, one blank before the exclamation mark.
        {"9 UaktListeCzynnNaStan",
         u" Nie zaimplementowana funkcja:UaktListeCzynnNaStan ! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) { k.UaktListeCzynnNaStan(nullptr); }},
        {"10 UzupCzynnNaStan", u" Nie zaimplementowana funkcja: UzupCzynnNaStan! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) {
             // The box is checked, so a false result cannot have been read from it.
             QCheckBox box;
             box.setChecked(true);
             EXPECT_FALSE(k.UzupCzynnNaStan(nullptr, &box));
         }},
        {"11 UtworzWynPomDlaCzynn",
         u" Nie zaimplementowana funkcja: UtworzWynPomDlaCzynn ! Klasa: TCzynnikTestowy"_s,
         [&](TGenCzynnik& k, TGenPomCzynnika&, T&) {
             // Only the existence of the measurement is checked here; its contents have a test of
             // their own below.
             EXPECT_NE(k.UtworzWynPomDlaCzynn(nullptr, *pom.SpecCzynnik), nullptr);
         }},
        {"12 UzupCzynnStan", u" Nie zaimplementowana funkcja: UzupCzynnStan! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) {
             QCheckBox box;
             box.setChecked(true);
             EXPECT_FALSE(k.UzupCzynnStan(nullptr, &box));
         }},
        {"13 DajLiczbeCzynn", u" Nie zaimplementowana funkcja: DajLiczbeCzynn! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) { EXPECT_EQ(k.DajLiczbeCzynn(nullptr), 0); }},
        {"14 UaktListeCzynn", u" Nie zaimplementowana funkcja: UaktListeCzynn! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) { k.UaktListeCzynn(nullptr, nullptr); }},
        {"15 KopiujPom", u" Nie zaimplementowana funkcja: KopiujPom ! Klasa: TCzynnikTestowy"_s,
         [&](TGenCzynnik& k, TGenPomCzynnika& p, T&) { k.KopiujPom(other, p); }},
        {"16 DBUpdateCzynnNaStan",
         u" Nie zaimplementowana funkcja: DBUpdateCzynnNaStan! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T& tr) { k.DBUpdateCzynnNaStan(nullptr, tr); }},
        {"17 DBReadCzynnNaStan",
         u" Nie zaimplementowana funkcja:DBReadCzynnNaStan ! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T& tr) { k.DBReadCzynnNaStan(nullptr, tr); }},
        {"18 DBReadPomDlaSesji",
         {},
         [](TGenCzynnik& k, TGenPomCzynnika&, T& tr) { k.DBReadPomDlaSesji(nullptr, tr); }},
        {"19 DBReadDanePom", u" Nie zaimplementowana funkcja:DBReadDanePom ! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika& p, T& tr) { k.DBReadDanePom(7, p, tr); }},
        {"20 DBUpdatePomDlaSesji",
         u" Nie zaimplementowana funkcja:DBUpdatePomDlaSesji ! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika& p, T& tr) { k.DBUpdatePomDlaSesji(p, tr); }},
        {"21 DBRemovePomDlaSesji",
         u" Nie zaimplementowana funkcja:DBRemovePomDlaSesji ! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T& tr) { k.DBRemovePomDlaSesji(nullptr, 0, tr); }},
        {"22 DajNazweTabPom", u" Nie zaimplementowana funkcja! Klasa: TCzynnikTestowy"_s,
         [](TGenCzynnik& k, TGenPomCzynnika&, T&) { EXPECT_TRUE(k.DajNazweTabPom().isEmpty()); }},
        {"23 KopiujPomDoSesji", u" Nie zaimplementowana funkcja! Klasa: TCzynnikTestowy"_s,
         [&](TGenCzynnik& k, TGenPomCzynnika&, T&) { k.KopiujPomDoSesji(nullptr, halas(&k), other); }},
    };
    // Stops the test if a row is dropped or added without changing the number, because a missing
    // operation would otherwise go unnoticed.
    ASSERT_EQ(cases.size(), 23u);

    for (const FallbackCase& c : cases) {
        // Adds the label to each failure message, as all rows fail on the same lines.
        SCOPED_TRACE(c.operation);
        // A new guard per row means that the calls counted below come from this operation alone.
        PrompterGuard g;
        // Each row has its own transaction, which is never committed, so no row builds on the work
        // of another.
        kelm::db::Transaction tr(*db);
        // The warning has to be announced before the operation runs, since it is answered during
        // the call.
        if (!c.warning.isEmpty()) g->expectWarning(c.warning);
        c.callAndCheckResult(kind, pom, tr);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(g->calls.isEmpty());
        } else {
            // ASSERT and not EXPECT, because the next lines read the first element and must not
            // run on an empty list.
            ASSERT_EQ(g->calls.size(), 1);
            EXPECT_EQ(g->calls[0].text, c.warning); // the whole text, not only a part of it
            EXPECT_EQ(g->calls[0].caption, u"Ostrzeżenie"_s);
        }
    }
}

TEST(FactorKind, UtworzWynPomDlaCzynnFallbackStillYieldsAPlainMeasurementOnACopyOfTheFactor) {
    TCzynnikTestowy kind;
    int workstationStandIn = 0; // only its address matters: the copy must not keep it
    // The factor lives on the stack, so the measurement cannot take it over and has to make its
    // own copy. The cast address must only be stored and compared, never followed.
    TGenSpecCzynnik factor(30001, u"30001"_s, u"Hałas"_s, reinterpret_cast<TStanowisko*>(&workstationStandIn),
                           &kind, 70, u"PHalas"_s, 1);
    // The same address is used again as the session, because here too only the pointer's value is
    // compared.
    auto* session = reinterpret_cast<TSesjaPom*>(&workstationStandIn);

    PrompterGuard g;
    g->expectWarning(u" Nie zaimplementowana funkcja: UtworzWynPomDlaCzynn ! Klasa: TCzynnikTestowy"_s);
    std::unique_ptr<TGenPomCzynnika> pom = kind.UtworzWynPomDlaCzynn(session, factor);

    ASSERT_NE(pom, nullptr);
    // typeid compares the exact class, so a class derived from TGenPomCzynnika would fail.
    EXPECT_EQ(typeid(*pom), typeid(TGenPomCzynnika));
    EXPECT_EQ(pom->Sesja, session);
    ASSERT_NE(pom->SpecCzynnik, nullptr);
    // The copy is a separate object, while the kind inside it, checked below, is still the same
    // shared one.
    EXPECT_NE(pom->SpecCzynnik.get(), &factor);
    EXPECT_EQ(typeid(*pom->SpecCzynnik), typeid(TGenSpecCzynnik));
    EXPECT_EQ(pom->DajIdCzynn(), 30001);
    EXPECT_EQ(pom->DajNazweCzynn(), u"Hałas"_s);
    EXPECT_EQ(pom->DajCzynnik(), &kind);
    EXPECT_EQ(pom->SpecCzynnik->Kod, u"30001"_s);
    EXPECT_EQ(pom->SpecCzynnik->IdGrupy, 70);
    EXPECT_EQ(pom->SpecCzynnik->GrupaDostep, u"PHalas"_s);
    EXPECT_EQ(pom->SpecCzynnik->Typ, 1);
    // The workstation is the one field checked here that is not carried over: the source had a
    // non-null pointer and the copy has none.
    EXPECT_EQ(pom->SpecCzynnik->Stanowisko, nullptr);
}

// A control is refused for a wrong name, for not being a button although the name fits, and for
// being null. All three cases give the same message.
TEST(FactorKind, ACheckBoxOfAnotherNameRaisesTheWrongCheckBoxMessage) {
    TCzynnikZCheckBoxem kind;
    QCheckBox wrong;
    wrong.setObjectName(u"cbHalasInfra"_s);
    QPushButton notABox;
    notABox.setObjectName(u"cbHalas"_s);
    QWidget notAButton;
    notAButton.setObjectName(u"cbHalas"_s);
    const QString expected = u"\r\n*** Ten CheckBox został powiązany z niewłaściwym czynnikiem ***\r\n"_s;

    // The list type is written out because the elements are pointers to different classes, which
    // could not be deduced as one type.
    for (QObject* control : std::initializer_list<QObject*>{&wrong, &notAButton, nullptr}) {
        try {
            kind.UzupCzynnNaStan(nullptr, control);
            // Reached only when the call did not throw. Without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const TENiewlasciwyCheckBox& e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
    // A refused control must not stay behind as the bound box.
    EXPECT_EQ(kind.CheckBox(), nullptr);
    // Any button carrying the kind's box name is accepted.
    EXPECT_FALSE(kind.UzupCzynnNaStan(nullptr, &notABox));
}

// The same box is passed again after its state changes, so the result has to be read anew on each
// call and not remembered from the first binding.
TEST(FactorKind, ItsOwnCheckBoxIsKeptAndGivesTheResult) {
    TCzynnikZCheckBoxem kind;
    auto box = std::make_unique<QCheckBox>();
    box->setObjectName(u"cbHalas"_s);
    box->setChecked(true);
    EXPECT_TRUE(kind.UzupCzynnNaStan(nullptr, box.get()));
    EXPECT_EQ(kind.CheckBox(), box.get());
    box->setChecked(false);
    EXPECT_FALSE(kind.UzupCzynnNaStan(nullptr, box.get()));
    box.reset();
    EXPECT_EQ(kind.CheckBox(), nullptr); // a destroyed box is forgotten
}

// Both the kind's box name and the object name of the box are empty, so comparing the names alone
// would find them equal. A kind without a box name has to refuse in any case.
TEST(FactorKind, AKindWithoutABoxNameAcceptsNoBox) {
    TCzynnikTestowy kind;
    QCheckBox box;
    EXPECT_THROW(kind.PowiazCheckBox(&box), TENiewlasciwyCheckBox); // the empty name of box included
}

// The message joins the class name given to the constructor with the factor name passed in.
TEST(FactorKind, TheForeignMeasurementErrorNamesTheClassAndTheFactor) {
    TCzynnikZCheckBoxem kind;
    EXPECT_EQ(
        kind.obcy(u"Hałas ultradźwiękowy"_s).Message(),
        u" Blad wewnetrzny! Klasa TCzynnikHalasFiz nie potrafi obsluzyc czynnika Hałas ultradźwiękowy"_s);
}

// 140 and 150 share one text. Ids such as 40, 0 and 70 are not an error: they leave the caller's
// text as it was.
TEST(FactorKind, OwnFactorsTakeTheirGroupTextFromIdGrupy) {
    const std::pair<int, QString> cases[] = {
        {10, u"Chemiczne"_s},   {20, u"Pyły"_s},       {30, u"Biologiczne"_s},
        {60, u"Uciążliwe"_s},   {140, u"Fizyczne"_s},  {150, u"Fizyczne"_s},
        {40, u"(bez zmian)"_s}, {0, u"(bez zmian)"_s}, {70, u"(bez zmian)"_s}};
    for (const auto& [idGrupy, expected] : cases) {
        // Set again for every id, so that an untouched text can be told from a written one and
        // from the result of the previous row.
        QString grupa = u"(bez zmian)"_s;
        DajGrupeCzynnWlasnego(idGrupy, grupa);
        EXPECT_EQ(grupa, expected) << idGrupy;
    }
}

// A measurement with a card version (1 or 2) and a level, and one of another class.
class TPomPanelu : public TGenPomCzynnika {
public:
    using TGenPomCzynnika::TGenPomCzynnika;
    // Decides both which form shows the measurement and which of the form's boxes is lent.
    int Wersja = 1;
    float Poziom = 0;
};

// A form lending one box per version, with an edit for the level and a rating callback.
class TfrmPanelu : public QWidget {
public:
    // The boxes are children of the form and are deleted with it. The edit sits in gb1, but it is
    // read and written for both versions.
    TfrmPanelu() {
        gb1 = new QGroupBox(this);
        gb2 = new QGroupBox(this);
        gbWsp = new QGroupBox(this);
        ePoziom = new QLineEdit(gb1);
    }
    QGroupBox *gb1, *gb2, *gbWsp;
    QLineEdit* ePoziom;
    // Empty until DajTabyDlaCzynnika stores the caller's callback here, through the member pointer
    // given to PowiazPanel.
    TUstawOcenyGrup PrzekazOcene;
    // Counts the runs of the step after locking, so that a test can see which form it reached.
    int zablokowania = 0;
};

// A kind on TGenCzynnik itself, bound to two forms: the measurements of version 2 and later are
// shown by the second.
class TCzynnikZPanelem : public TGenCzynnik {
public:
    // The forms belong to the kind, and the binding below captures this, so the kind must stay at
    // its address while it is in use.
    TfrmPanelu stary, nowy;
    TCzynnikZPanelem() : TGenCzynnik(u"TCzynnikHalasFiz"_s) {
        // The binding collects the steps as functions: choosing the form, its pages, showing,
        // reading and what follows locking. No step is given for unlocking.
        PowiazPanel<TfrmPanelu, TPomPanelu>(&TfrmPanelu::PrzekazOcene)
            .Forma([this](TPomPanelu& p) -> TfrmPanelu& { return p.Wersja >= 2 ? nowy : stary; })
            .Strony([](TfrmPanelu& f, TPomPanelu& p) {
                // The box of the version comes first and the common gbWsp second, and the test
                // expects them in that order.
                return QList<QGroupBox*>{p.Wersja >= 2 ? f.gb2 : f.gb1, f.gbWsp};
            })
            .Pokaz([](TfrmPanelu& f, const TPomPanelu& p) { f.ePoziom->setText(QString::number(p.Poziom)); })
            .Czytaj([](TfrmPanelu& f, TPomPanelu& p) { p.Poziom = f.ePoziom->text().toFloat(); })
            .PoZablokowaniu([](TfrmPanelu& f, TPomPanelu&) { ++f.zablokowania; });
    }
};

TEST(FactorKindPanel, TheBoundFormOfTheMeasurementLendsItsPagesKeepsTheCallbackAndShowsAndReadsTheValues) {
    TCzynnikZPanelem kind;
    // v1 keeps the default version 1 and so belongs to stary, while v2 is moved to version 2 and
    // belongs to nowy. Both share one kind.
    TPomPanelu v1(nullptr, halas(&kind)), v2(nullptr, halas(&kind));
    v2.Wersja = 2;
    v1.Poziom = 81.5f;
    int oceny = 0;

    // Asking for the pages also hands the callback to the form, and the following lines call it
    // from there.
    EXPECT_EQ(kind.DajTabyDlaCzynnika(v1, [&](int M, int, int, int, double) { oceny = M; }),
              (QList<QGroupBox*>{kind.stary.gb1, kind.stary.gbWsp}));
    // ASSERT, because the next line calls the stored callback.
    ASSERT_TRUE(kind.stary.PrzekazOcene);
    kind.stary.PrzekazOcene(1024, 0, 0, 0, 0);
    EXPECT_EQ(oceny, 1024);
    // Only the form chosen for v1 received the callback; the other one has not been asked for yet.
    EXPECT_FALSE(kind.nowy.PrzekazOcene);
    EXPECT_EQ(kind.DajTabyDlaCzynnika(v2, {}), (QList<QGroupBox*>{kind.nowy.gb2, kind.nowy.gbWsp}));

    // Showing v1 writes 81.5 into the edit of stary, and the edit of nowy must stay empty.
    kind.OdswiezForm(v1);
    EXPECT_EQ(kind.stary.ePoziom->text(), u"81.5"_s);
    EXPECT_TRUE(kind.nowy.ePoziom->text().isEmpty());
    kind.nowy.ePoziom->setText(u"90"_s);
    // Reading goes the other way, from the form into the measurement: the 90 typed into nowy
    // reaches v2, and v1 keeps its 81.5. Both numbers are exact in a float, so they can be
    // compared with EXPECT_EQ.
    kind.ZczytajTabyDlaCzynnika(v2);
    EXPECT_EQ(v2.Poziom, 90.0f);
    EXPECT_EQ(v1.Poziom, 81.5f);

    // Only the step the kind gave runs; nothing is prompted.
    PrompterGuard g;
    // Locking runs the given step on the form of v2 alone. Unlocking has no step and must pass
    // silently, without a fallback warning.
    kind.UstawFormPoZablok(v2);
    kind.UstawFormPoOdblok(v2);
    EXPECT_EQ(kind.nowy.zablokowania, 1);
    EXPECT_EQ(kind.stary.zablokowania, 0);
    EXPECT_TRUE(g->calls.isEmpty());
}

// Each bound operation first has to make sure that the measurement is of the bound class, since
// the steps work with TPomPanelu and its fields.
TEST(FactorKindPanel, AMeasurementOfAnotherClassIsTheKindsInternalErrorInEveryBoundOperation) {
    TCzynnikZPanelem kind;
    // A plain base-class measurement has the right kind and factor but neither Wersja nor Poziom,
    // so none of the steps could handle it.
    TGenPomCzynnika obcy(nullptr, halas(&kind));
    const QString expected =
        u" Blad wewnetrzny! Klasa TCzynnikHalasFiz nie potrafi obsluzyc czynnika Hałas"_s;
    // Unlocking is not in the list, as the kind binds no step to it.
    const std::function<void()> operations[] = {
        [&] { kind.DajTabyDlaCzynnika(obcy, {}); }, [&] { kind.OdswiezForm(obcy); },
        [&] { kind.ZczytajTabyDlaCzynnika(obcy); }, [&] { kind.UstawFormPoZablok(obcy); }};
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
    EXPECT_FALSE(kind.stary.PrzekazOcene);
}

} // namespace
