// "Rejestr dawek" of the main window on the demo enterprise: shown for a workstation with ionizing
// radiation, enabled by the family's command and the right PPROMIEN, opening the registry of the
// selected workstation's employees.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "factors/radiation/ionizing/dose_registry/registry_window.h"
#include "factors/radiation/ionizing/register.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/registry_test_support.h"
#include "registry/structure_model.h"
#include "support/families.h"
#include "support/method_change_rows.h"
#include "support/scripted_prompter.h"
#include "support/structure_views.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::test::whenModalShown;

namespace {

// Drives the dose registry button of the main window on the demo enterprise. SetUp gives the
// workstation ST-00001 ionizing radiation; otworz then sets the user's right, registers the
// families if asked, opens the window and selects that workstation in the tree. The tests look at
// two separate states: visibility, which follows the selected workstation's factors, and
// enablement, which needs both the right and the registered family.
class DoseRegistryButton : public ::testing::Test {
protected:
    // The demo program must exist first, because the new main data takes its connection string
    // from the current database. Both the lookup of the workstation and the insert then go through
    // the replaced main data.
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"dose-registry-button"_s);
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
        tokarz = db().scalar(u"SELECT Id FROM OStrukt WHERE Kod = 'ST-00001'"_s).toInt();
        db().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, 50010, 0)"_s,
                  {{u"S"_s, tokarz}});
    }
    // The main data, which holds a connection to the demo database, is released before the demo
    // program is reset.
    void TearDown() override {
        kelm::core::setMainData(nullptr);
        kelm::test::resetDemoProgram();
    }
    // Looked up anew on each call, since SetUp replaces the main data and a kept reference would
    // outlive its database.
    static kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    // The main window with the given right on ionizing radiation (every other right full).
    kelm::registry::TfrmStanowiska* otworz(int Prawo, bool Zarejestrowany = true) {
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(kelm::core::pdPelny);
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(w);
        // Lowered or kept after the fill, so a disabled button can be blamed on this one right.
        prawa->PPROMIEN = Prawo;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, prawa});
        if (Zarejestrowany) {
            // The family's kind comes before the stand-ins of the families not registered.
            kelm::framework::FamilyRegistry& f = kelm::test::freshFamilies();
            kelm::ionizing::registerIonizing(f);
            f.registerStandInKinds();
            kelm::test::registerMethodChangeRows(f);
        }
        auto* m = kelm::test::openMainWindowFromRegistry();
        wybierz(m, u"[ST-00001] Tokarz"_s);
        return m;
    }
    static void wybierz(kelm::registry::TfrmStanowiska* m, const QString& Tekst) {
        const QModelIndex w = kelm::test::nodeByText(m->tvStruktPrzeds, Tekst);
        ASSERT_TRUE(w.isValid()) << Tekst.toStdString();
        // The click is aimed at viewport coordinates, so the node has to be scrolled into view
        // before its rectangle is taken.
        m->tvStruktPrzeds->scrollTo(w);
        QTest::mouseClick(m->tvStruktPrzeds->viewport(), Qt::LeftButton, {},
                          m->tvStruktPrzeds->visualRect(w).center());
    }
    int tokarz = 0;
};

TEST_F(DoseRegistryButton, OpensTheRegistryOfTheSelectedWorkstation) {
    auto* m = otworz(kelm::core::pdPelny);
    ASSERT_TRUE(m->bbOsPromJon->isVisible());
    ASSERT_TRUE(m->bbOsPromJon->isEnabled());
    // Counts employments that cover today, both end days included and an open end allowed, to
    // compare with the list in the window.
    const int pracownicy =
        db().scalar(u"SELECT COUNT(*) FROM OPracow WHERE IdStan = :S AND DataZatr <= CURRENT_DATE "
                    u"AND (DataZak IS NULL OR DataZak >= CURRENT_DATE)"_s,
                    {{u"S"_s, tokarz}})
            .toInt();
    // -1 cannot equal a row count, so the test fails if the window never opens.
    int naLiscie = -1;
    // Registered before the click, because a modal window holds the click until it is closed; the
    // handler therefore also has to close it.
    whenModalShown(u"frmOsPromJon"_s, [&](QWidget* w) {
        auto& f = static_cast<kelm::ionizing::TfrmOsPromJon&>(*w);
        naLiscie = f.lbPracow->count();
        EXPECT_EQ(f.windowTitle(), u"Roczne podsumowanie otrzymanych dawek promieniowania jonizującego"_s);
        QTest::mouseClick(f.bZamknij, Qt::LeftButton);
    });
    QTest::mouseClick(m->bbOsPromJon, Qt::LeftButton);
    EXPECT_EQ(naLiscie, pracownicy);
    EXPECT_GT(naLiscie, 0) << "the demo workstation has employees";

    // Another workstation, without ionizing radiation, hides the button.
    kelm::db::Transaction tr(db());
    kelm::db::Query q(tr, u"SELECT Kod, SkrotNazwa FROM OStrukt WHERE TypStrukt = 1 AND Kod = 'ST-00002'"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    // Rebuilds the node's label, code in brackets and then the short name, because wybierz finds
    // nodes by text.
    const QString inny = u"["_s + q.value(0).toString() + u"] "_s + q.value(1).toString();
    tr.commit();
    wybierz(m, inny);
    EXPECT_FALSE(m->bbOsPromJon->isVisible());
}

// The workstation still has the factor, so the missing right disables the button without hiding
// it.
TEST_F(DoseRegistryButton, DisabledWithoutTheRight) {
    auto* m = otworz(kelm::core::pdBrak);
    EXPECT_TRUE(m->bbOsPromJon->isVisible());
    EXPECT_FALSE(m->bbOsPromJon->isEnabled());
}

TEST_F(DoseRegistryButton, DisabledWhileNoFamilyRegisteredTheWindow) {
    // The right is pdOdczyt and not pdBrak, which leaves the skipped registration as the reason
    // for the disabled button.
    auto* m = otworz(kelm::core::pdOdczyt, false);
    EXPECT_TRUE(m->bbOsPromJon->isVisible());
    EXPECT_FALSE(m->bbOsPromJon->isEnabled());
}

} // namespace
