/*
 * Runs the session window against real tables without a modal loop. SetUp resets the global state,
 * registers the factor families, opens a database copy, logs a user in and inserts one workstation
 * with one factor. A test then adds employees with pracownik, creates a session with nowaSesja and
 * shows it with otworz. The grade helpers read the result back from the window's radio buttons and
 * group colours, and ponownie drops the objects in memory to check what was really stored.
 */
#pragma once
// The measurement-session window on a database copy with the test family's noise kind (its
// entry panel and rating) and stand-ins for the other families: a workstation, its sessions and
// the window opened on one of them.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/main_data.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "framework/factor_manager.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "framework/session_employment.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/tcolor.h"
#include "support/families.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "test_family.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace kelm::test {

using namespace Qt::StringLiterals;
using namespace kelm::framework;

// Serves as the key of both the OStrukt and the OStanow row, and as the IDStan that the factor and
// employee rows refer to.
inline constexpr int kStan = 900030;
inline const QDate kDataSesji(2024, 3, 1);

class SessionWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Program state, options, families and the database are global, so each test starts by
        // replacing what an earlier one may have left.
        kelm::core::resetProgramState();
        kelm::core::resetOpcje();
        FamilyRegistry& r = kelm::test::freshFamilies();
        kelm::test::registerTestFamily(r);
        r.registerStandInKinds();
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
        // The template has no tables for the test family; they have to exist before a session
        // stores or reads its measurements.
        kelm::test::createTestFamilyTables(db());
        kelm::core::programState().ProgramFolder = kelm::test::freshDir(u"session-window"_s);
        kelm::core::programState().DataStanu = QDate(2024, 6, 30);
        login(2);
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (:Id, 0, 0, 1, 'Szlifierz', 'T1', '2000-01-01')"_s,
             {{u"Id"_s, kStan}});
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"_s,
             {{u"Id"_s, kStan}});
        czynnik(30001);
        // The cast is unchecked. It holds because registerTestFamily registers type 10 with a
        // factory that makes a TCzynnikTestowy.
        kind = static_cast<TCzynnikTestowy*>(ZarzadcaCzynnikow().DajCzynnik(10));
    }
    void TearDown() override {
        // The window goes first because it was opened on a session of the workstation, and both go
        // before the families whose kinds and panels they use.
        window.reset();
        stanowisko.reset();
        kelm::test::dropFamilies();
        kelm::core::resetZalogowanegoUzytkownika();
        kelm::core::resetOpcje();
        kelm::core::resetProgramState();
    }

    static kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    static void exec(const QString& sql, const kelm::db::Params& p = {}) { db().exec(sql, p); }
    static QVariant value(const QString& sql, const kelm::db::Params& p = {}) { return db().scalar(sql, p); }

    static void login(int right, const QString& lowered = {}, int to = 0) {
        kelm::core::TPrawaDostepu::Wartosci w;
        // Every right gets the same level first; then only PHALAS can be set apart, and another
        // name in lowered changes nothing.
        w.fill(right);
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(w);
        if (lowered == u"PHALAS"_s) prawa->PHALAS = to;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, prawa});
    }
    static void czynnik(int id) {
        exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:St, :Id, 0)"_s,
             {{u"St"_s, kStan}, {u"Id"_s, id}});
    }
    static void pracownik(int id, int plec, QDate od, QDate doDnia = {},
                          const QString& nazwisko = u"Kowalski"_s) {
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, :N, 'Jan', :P)"_s,
             {{u"Id"_s, id}, {u"N"_s, nazwisko}, {u"P"_s, plec}});
        // The employment row uses the person's id as IdPrac. Without a valid end date DataZak is
        // stored as NULL.
        exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:Id, :St, :Od, :Do)"_s,
             {{u"Id"_s, id},
              {u"St"_s, kStan},
              {u"Od"_s, od},
              {u"Do"_s, doDnia.isValid() ? QVariant(doDnia) : QVariant()}});
    }

    // Created on first use, so rows a test inserts before its first call are already in the
    // database when the object is made.
    TStanowisko& st() {
        if (!stanowisko)
            stanowisko =
                std::make_unique<TStanowisko>(kStan, u"Hala"_s, QString(), u"N"_s, 0, QString(), -1, 0);
        return *stanowisko;
    }
    TSesjaPom& nowaSesja(const QDate& data = kDataSesji, const QString& nazwa = u"Pomiary"_s) {
        kelm::db::Transaction tr(db());
        TSesjaPom& s = st().DodajSesje(nazwa, data, tr);
        // Committed at once, so that ponownie can find the session from a fresh workstation.
        tr.commit();
        return s;
    }
    // The session's window, open (not modal) on the session.
    TfrmPomiar& otworz(TSesjaPom& s) {
        window = std::make_unique<TfrmPomiar>();
        EXPECT_TRUE(window->Otworz(&s));
        window->show();
        // Lets Qt handle the events queued by show() before the test looks at the widgets.
        kelm::test::pumpEvents();
        return *window;
    }
    // Reads the session again from the database on a fresh workstation object.
    TSesjaPom& ponownie() {
        // Any reference to the old window or workstation is invalid after this. The first session
        // in the list is returned, so at least one must have been stored.
        window.reset();
        stanowisko.reset();
        return *st().DajSesje().object(0);
    }
    void wybierz(const QString& nazwa) {
        const auto found = window->lbCzynniki->findItems(nazwa, Qt::MatchExactly);
        // A failed ASSERT only leaves this helper; the calling test goes on with the selection
        // unchanged.
        ASSERT_EQ(found.size(), 1) << nazwa.toStdString();
        window->lbCzynniki->setCurrentItem(found.first());
    }
    static bool czerwony(const QGroupBox* g) {
        // A red title stands for grade 40, which has no radio button of its own.
        return g->palette().color(QPalette::WindowText) == kelm::ui::toQColor(kelm::ui::clRed);
    }
    // The grade a group of the window shows, read as the window reads it.
    static int ocena(QRadioButton* male, QRadioButton* srednie, QRadioButton* duze, QGroupBox* g) {
        // The parts are added up so that a contradictory display shows: small checked under a red
        // title gives 50, which matches no grade. Nothing checked and no red gives 0.
        return 10 * male->isChecked() + 20 * srednie->isChecked() + 30 * duze->isChecked() +
               (czerwony(g) ? 40 : 0);
    }
    int ocenaKoncowa() const {
        return ocena(window->rbOcenaKoncMale, window->rbOcenaKoncSrednie, window->rbOcenaKoncDuze,
                     window->gbOcena);
    }
    int ocenaLaczna() const {
        return ocena(window->rbOcenaKompMale, window->rbOcenaKompSrednie, window->rbOcenaKompDuze,
                     window->gbKompLaczna);
    }
    // The order is men, women, pregnant women, juveniles, the same as in the arrays of grades
    // elsewhere.
    std::array<int, 4> ocenyGrup() const {
        TfrmPomiar& w = *window;
        return {ocena(w.rbOcenaMzczMale, w.rbOcenaMzczSrednie, w.rbOcenaMzczDuze, w.gbMezczyzni),
                ocena(w.rbOcenaKbtMale, w.rbOcenaKbtSrednie, w.rbOcenaKbtDuze, w.gbKobiety),
                ocena(w.rbOcenaKbtWCMale, w.rbOcenaKbtWCSrednie, w.rbOcenaKbtWCDuze, w.gbKobCiez),
                ocena(w.rbOcenaMldcMale, w.rbOcenaMldcSrednie, w.rbOcenaMldcDuze, w.gbMlodociani)};
    }

    // Declared before window, so that even without TearDown the window is destroyed first.
    std::unique_ptr<TStanowisko> stanowisko;
    std::unique_ptr<TfrmPomiar> window;
    // Not owned: the pointer comes from the factor manager and is valid only until the families
    // are dropped.
    TCzynnikTestowy* kind = nullptr;
};

} // namespace kelm::test
