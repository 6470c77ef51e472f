// The factor hub and the selection lists on a workstation of a database copy: the boxes of the
// kinds in the program (stand-ins hidden), the boxes offered by the reference date, ticking and
// storing the whole list only when the hub closes with OK, cancelling, and the read-only right.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "framework/factor_selection.h"
#include "framework/factor_kind.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "framework/workstation_rows.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/stored_factors.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "test_family.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

constexpr int kStanWyboru = 900030;

// A kind of one factor behind one box, as most kinds of the physical list are.
class BoxKind : public TGenCzynnik {
public:
    BoxKind(const QString& name, int id) : TGenCzynnik(name), id(id) {}
    void IniPolaFormCzynnNaStan(TStanowisko* St) override { ZaznaczWgStanowiska(*this, St, id); }
    // Answers with the state the click gave the box, so the click stands: the handler sets the box
    // to this answer.
    bool UzupCzynnNaStan(TStanowisko*, QObject* c) override { return PowiazCheckBox(c)->isChecked(); }
    // Changes only the workstation's list in memory; storing it is left to DBUpdateCzynnNaStan,
    // which writes in the caller's transaction and so can be rolled back with it.
    void UaktListeCzynnNaStan(TStanowisko* St) override { UaktWgCheckBoxa(*this, St, id); }
    void DBUpdateCzynnNaStan(TStanowisko* St, kelm::db::Transaction& Tr) override {
        PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
    }
    int id;
};

TEST(FactorListDates, BoxesOfferedByTheReferenceDate) {
    // The dates are the two sides of each change. Up to 2001-07-22 the bands and both infrasound
    // boxes are offered; from 2001-07-23 only the harmful one of the three, and from 2009-07-17
    // only the nuisance one.
    struct {
        QDate date;
        bool bands, harmfulInfra, nuisanceInfra;
    } cases[] = {
        {{2001, 7, 22}, true, true, true},   {{2001, 7, 23}, false, true, false},
        {{2009, 7, 16}, false, true, false}, {{2009, 7, 17}, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasmaPolaEMWidoczne(c.date), c.bands) << c.date.toString().toStdString();
        EXPECT_EQ(InfradzwiekiSzkodliweWidoczne(c.date), c.harmfulInfra) << c.date.toString().toStdString();
        EXPECT_EQ(InfradzwiekiUciazliweWidoczne(c.date), c.nuisanceInfra) << c.date.toString().toStdString();
    }
}

class FactorSelection : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetProgramState();
        kelm::core::resetOpcje();
        auto& r = kelm::test::freshFamilies();
        kelm::test::registerTestFamily(r);
        r.registerKind(31, u"TCzynnikEMstat"_s, [] { return std::make_unique<BoxKind>(u"TCzynnikEMstat"_s, 40001); });
        r.registerKind(6, u"TCzynnikEM0_300G"_s, [] { return std::make_unique<BoxKind>(u"TCzynnikEM0_300G"_s, 40010); });
        // Comes after the real kinds and fills the remaining types, so their boxes can be told
        // apart and hidden.
        r.registerStandInKinds();
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (900030, 0, 0, 1, 'Stanowisko', 'S3', '2000-01-01')"_s);
        // The workstation has to exist before the factor row below, as OCzStan refuses a row for
        // an unknown workstation.
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, NumerRej, MaKontyn, Opis, Blokada) "
             u"VALUES (900030, 'Hala', 'R-3', 'N', '', 0)"_s);
        // A factor of a family that is not in the program stays as it is.
        exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (900030, 10100, 0)"_s);
        kelm::core::programState().DataStanu = QDate(2024, 6, 30);
        login(kelm::core::pdPelny);
        station =
            std::make_unique<TStanowisko>(kStanWyboru, QString(), QString(), u"N"_s, 0, QString(), 0, 0);
    }
    void TearDown() override {
        // The workstation's factors point to their kinds, so it goes before the families are
        // dropped.
        station.reset();
        kelm::test::dropFamilies();
        kelm::core::resetZalogowanegoUzytkownika();
        kelm::core::resetOpcje();
        kelm::core::resetProgramState();
    }
    void login(int aczynstan) {
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->ACZYNSTAN = aczynstan;
        kelm::core::ustawZalogowanegoUzytkownika({7, u"jan"_s, u"jan (Jan Nowak)"_s, prawa});
    }
    void exec(const QString& sql, const kelm::db::Params& p = {}) { kelm::core::DajBazeDanych().exec(sql, p); }
    QList<int> stored() { return kelm::test::storedFactors(kStanWyboru); }
    // Sorted by identifier, so a comparison does not depend on the order in which the workstation
    // keeps its factors.
    QList<int> inMemory() {
        QList<int> l;
        for (const auto& e : station->DajCzynniki()) l << e.Object->ID;
        std::sort(l.begin(), l.end());
        return l;
    }
    // Opens the physical list from the hub, runs `inList` in it, then presses the named button
    // of the list and of the hub.
    bool throughHub(const std::function<void(QWidget*)>& inList, const QString& listButton, const QString& hubButton) {
        // The callbacks are nested because each has to be in place before its window opens. The
        // click on bFizyczne opens the list and returns once the inner callback has closed it;
        // only then is the hub's own button pressed. The result is the hub's: true if the factors
        // were saved.
        whenModalShown([&](QWidget* hub) {
            whenModalShown([&](QWidget* list) {
                inList(list);
                child<QPushButton>(list, listButton)->click();
            });
            child<QPushButton>(hub, u"bFizyczne"_s)->click();
            child<QPushButton>(hub, hubButton)->click();
        });
        return frmCzynnikiNaStanowisku().WykonajForm(station.get());
    }
    std::unique_ptr<TStanowisko> station;
};

TEST_F(FactorSelection, TickingInAListIsStoredWhenTheHubClosesWithOk) {
    // Both start as false, the opposite of what is expected, so a callback that did not run fails
    // the test.
    bool hidden = false, drganiaHidden = false;
    const bool saved = throughHub(
        [&](QWidget* list) {
            hidden = child<QAbstractButton>(list, u"cbHalasUltra"_s)->isHidden();
            drganiaHidden = static_cast<TListaCheckBoxow*>(list)->Grupa(u"Drgania"_s)->isHidden();
            auto* box = child<QAbstractButton>(list, u"cbHalas"_s);
            EXPECT_FALSE(box->isHidden());
            EXPECT_FALSE(box->isChecked());
            // A real click, not setChecked, so that the handler asks the kind and the kind's
            // answer decides the state checked next.
            box->click();
            EXPECT_TRUE(box->isChecked());
        },
        u"bOk"_s, u"bOk"_s);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(hidden) << "ultrasound's family is not in the program: its box is hidden";
    EXPECT_TRUE(drganiaHidden) << "a group without a box of a kind in the program is hidden";
    EXPECT_EQ(stored(), (QList<int>{10100, 30001}));
    EXPECT_EQ(inMemory(), (QList<int>{10100, 30001}));

    // The next time the box shows the stored factor; unticking takes it off.
    throughHub(
        [](QWidget* list) {
            auto* box = child<QAbstractButton>(list, u"cbHalas"_s);
            EXPECT_TRUE(box->isChecked());
            box->click();
        },
        u"bOk"_s, u"bOk"_s);
    EXPECT_EQ(stored(), (QList<int>{10100}));
}

TEST_F(FactorSelection, CancellingTheHubKeepsTheStoredFactors) {
    // The list is accepted and the hub cancelled, so the tick has already reached the workstation
    // in memory and has to be taken back there as well.
    const bool saved = throughHub([](QWidget* list) { child<QAbstractButton>(list, u"cbHalas"_s)->click(); },
                                  u"bOk"_s, u"bAnuluj"_s);
    EXPECT_FALSE(saved);
    EXPECT_EQ(stored(), (QList<int>{10100}));
    EXPECT_EQ(inMemory(), (QList<int>{10100})) << "the list is read again";
}

TEST_F(FactorSelection, TheCloseBoxAsksBeforeDiscarding) {
    kelm::test::PrompterGuard prompter;
    // The answers are used in order: No for the first close, which leaves the hub open, and Yes
    // for the second, which ends WykonajForm with false.
    prompter->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Nie zapamiętane zmiany"_s);
    prompter->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Nie zapamiętane zmiany"_s);
    bool stillOpen = false;
    whenModalShown([&](QWidget* hub) {
        hub->close();
        stillOpen = hub->isVisible();
        hub->close();
    });
    EXPECT_FALSE(frmCzynnikiNaStanowisku().WykonajForm(station.get()));
    EXPECT_TRUE(stillOpen) << "No keeps the window open";
}

TEST_F(FactorSelection, FieldBandsOrTheCombinedFieldByTheReferenceDate) {
    for (const auto& [date, bandsShown] : {std::pair{QDate(2001, 7, 22), true}, std::pair{QDate(2001, 7, 23), false}}) {
        kelm::core::programState().DataStanu = date;
        bool band = false, combined = false, label = false;
        whenModalShown([&](QWidget* list) {
            band = !child<QAbstractButton>(list, u"cbEMMagnetoStat"_s)->isHidden();
            combined = !child<QAbstractButton>(list, u"cbEM0_300G"_s)->isHidden();
            // The group goes with the bands: it is hidden while the combined box is shown, so that
            // box does not keep it visible.
            label = !static_cast<TListaCheckBoxow*>(list)->Grupa(u"Pole elektromagnetyczne"_s)->isHidden();
            child<QPushButton>(list, u"bAnuluj"_s)->click();
        });
        frmListaFizyczne0().WykonajForm(station.get());
        EXPECT_EQ(band, bandsShown) << date.toString().toStdString();
        EXPECT_EQ(label, bandsShown) << date.toString().toStdString();
        EXPECT_EQ(combined, !bandsShown) << date.toString().toStdString();
    }
}

TEST_F(FactorSelection, ReadOnlyRightOpensTheListsWithoutTicking) {
    login(kelm::core::pdOdczyt);
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (900030, 30001, 0)"_s);
    // Made anew after the login and the insert, so it reads 30001 as well and keeps nothing from
    // the earlier user's rights.
    station = std::make_unique<TStanowisko>(kStanWyboru, QString(), QString(), u"N"_s, 0, QString(), 0, 0);
    bool enabled = true, checked = false;
    const bool saved = throughHub(
        [&](QWidget* list) {
            auto* box = child<QAbstractButton>(list, u"cbHalas"_s);
            enabled = box->isEnabled();
            checked = box->isChecked();
        },
        u"bOk"_s, u"bOk"_s);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(checked) << "the stored factors are shown";
    EXPECT_FALSE(saved) << "a read-only user stores nothing";
    EXPECT_EQ(stored(), (QList<int>{10100, 30001}));
}

TEST_F(FactorSelection, HubOffersOnlyTheListsOfKindsInTheProgram) {
    QStringList shown;
    auto look = [&] {
        shown.clear();
        whenModalShown([&](QWidget* hub) {
            for (auto* b : hub->findChildren<QPushButton*>())
                if (!b->isHidden() && b->objectName() != u"bOk"_s && b->objectName() != u"bAnuluj"_s)
                    shown << b->objectName();
            child<QPushButton>(hub, u"bAnuluj"_s)->click();
        });
        frmCzynnikiNaStanowisku().WykonajForm(station.get());
    };
    look();
    // The kinds registered in SetUp all have their boxes in the physical list. The framework's
    // kind 30 is there too, but without the option set below its list is not offered.
    EXPECT_EQ(shown, QStringList{u"bFizyczne"_s});
    // The customer's methods bring the list of factors without assessment (the framework's own kind).
    kelm::core::Opcje().MetodyKlienta = true;
    look();
    EXPECT_EQ(shown, (QStringList{u"bFizyczne"_s, u"bWlasne"_s}));
}

TEST_F(FactorSelection, OwnFactorsWithoutAssessment) {
    kelm::core::Opcje().MetodyKlienta = true;
    // An own factor finds its kind by NazwaKlasy, not by an identifier range, so this text has to
    // match the class name of kind 30 exactly.
    exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IDGrupy, GrupaDostep, Typ) "
         u"VALUES (990101, 'Praca przy monitorze', 'W1', 'TCzynnikBezOceny', 60, '', 0)"_s);
    // Starts as true, so the test also fails if no tab with that title is met.
    bool riskScoreTab = true;
    whenModalShown([&](QWidget* list) {
        auto& form = *static_cast<TfrmListaWlasne*>(list);
        for (int i = 0; i < form.Strony->count(); ++i)
            if (form.Strony->tabText(i) == u"Risk score"_s) riskScoreTab = form.Strony->isTabVisible(i);
        QListWidget* l = form.Lista(u"chlbCzynnBezOceny"_s);
        ASSERT_EQ(l->count(), 1);
        l->item(0)->setCheckState(Qt::Checked);
        child<QPushButton>(list, u"bOk"_s)->click();
    });
    ASSERT_TRUE(frmListaWlasne().WykonajForm(station.get()));
    EXPECT_FALSE(riskScoreTab) << "the Risk Score kind is not in the program";
    EXPECT_EQ(inMemory(), (QList<int>{10100, 990101}));
    // The list was opened without the hub, so its OK changed only memory. The test does the hub's
    // part itself: store in a transaction, then commit.
    kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
    station->ZapiszCzynniki(Tr);
    Tr.commit();
    EXPECT_EQ(stored(), (QList<int>{10100, 990101}));
}

} // namespace
