#pragma once
// The dose registry's tests: the workstation "Hala" with ionizing radiation, three employees
// (Nowak Jan 1, Kowalska Anna 3, Zieliński Piotr 4), the card connection "KARTY", a user with the
// right PPROMIEN at a chosen level, the reference date 2024-06-30 and a scripted prompter.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "factors/radiation/ionizing/dose_registry/quarterly_editor.h"
#include "factors/radiation/ionizing/dose_registry/registry_window.h"
#include "factors/radiation/ionizing/register.h"
#include "support/family_workstation.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <optional>

namespace kelm::test {

class DoseRegistryTest : public FamilyWorkstation {
protected:
    static constexpr int kNowak = 9101;     // Plec 1
    static constexpr int kKowalska = 9102;  // Plec 3, pregnant
    static constexpr int kZielinski = 9103; // Plec 4, juvenile

    void registerFamily(framework::FamilyRegistry& r) override { ionizing::registerIonizing(r); }

    void SetUp() override {
        FamilyWorkstation::SetUp();
        core::setMainData(std::make_unique<core::TMainData>(openTestDatabase(db().connectionString())));
        zaloguj(core::pdPelny);
        czynnik(50010);
        osoba(kNowak, QStringLiteral("Nowak"), QStringLiteral("Jan"), 1);
        osoba(kKowalska, QStringLiteral("Kowalska"), QStringLiteral("Anna"), 3);
        osoba(kZielinski, QStringLiteral("Zieliński"), QStringLiteral("Piotr"), 4);
        prompts.emplace();
    }
    void TearDown() override {
        prompts.reset();
        core::setMainData(nullptr);
        core::resetZalogowanegoUzytkownika();
        FamilyWorkstation::TearDown();
    }

    static void zaloguj(int Poziom) {
        auto prawa = std::make_shared<core::TPrawaDostepu>();
        prawa->PPROMIEN = Poziom;
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("test"), QStringLiteral("test (Jan Test)"), prawa});
    }
    static void osoba(int Id, const QString& Nazwisko, const QString& Imie, int Plec) {
        exec(QStringLiteral(
                 "INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec, DataUr, MiejsceUr, ImOjca, Pesel) "
                 "VALUES (:Id, :N, :I, :P, '1980-05-17', 'Gliwice', 'Adam', '80051712345')"),
             {{QStringLiteral("Id"), Id},
              {QStringLiteral("N"), Nazwisko},
              {QStringLiteral("I"), Imie},
              {QStringLiteral("P"), Plec}});
        exec(QStringLiteral("INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (:Id, :St, '2010-01-01')"),
             {{QStringLiteral("Id"), Id}, {QStringLiteral("St"), kStan}});
    }
    // A stored year of a person: its id.
    static int rok(int Osoba, int Rok, double SkutRok, double Skut4Lata = 0, int Ocena = 10) {
        const int Id = scalar(QStringLiteral("SELECT COALESCE(MAX(Id), 0) + 1 FROM POsDawRokPrmJon")).toInt();
        exec(QStringLiteral(
                 "INSERT INTO POsDawRokPrmJon (Id, IdOsoby, Rok, SkutRok, SkutObciazRok, DopSkutRok, "
                 "DopSkutRokMl, DopSkutRokWar, Skut4Lata, DopSkut5Lat, RownOczyRok, DopRownOczyRok, "
                 "DopRownOczyRokMl, RownSkoraRok, DopRownSkoraRok, DopRownSkoraRokMl, RownInneRok, "
                 "DopRownInneRok, DopRownInneRokMl, OcenaRyz) VALUES (:Id, :O, :R, :S, 0, 20, 6, 50, "
                 ":S4, 100, 0, 150, 50, 0, 500, 150, 0, 500, 150, :Oc)"),
             {{QStringLiteral("Id"), Id},
              {QStringLiteral("O"), Osoba},
              {QStringLiteral("R"), Rok},
              {QStringLiteral("S"), SkutRok},
              {QStringLiteral("S4"), Skut4Lata},
              {QStringLiteral("Oc"), Ocena}});
        return Id;
    }
    // A quarterly row of a stored year.
    static void kwartal(int IdOsDaw, int Rok, int Kwartal, double Skut, double Oczy = 0) {
        exec(QStringLiteral(
                 "INSERT INTO POsDawSzczPrmJon (ID, IDOSDAW, ROK, KWARTAL, SKUT, SKUTOBCIAZ, ROWNOCZY, "
                 "ROWNSKORA, ROWNINNE, OKOLICZNOSCI, SPOSOBOCENY, KODJEDNPOM) "
                 "VALUES (0, :Y, :R, :K, :S, 0, :O, 0, 0, 1, 2, 'LAB-1')"),
             {{QStringLiteral("Y"), IdOsDaw},
              {QStringLiteral("R"), Rok},
              {QStringLiteral("K"), Kwartal},
              {QStringLiteral("S"), Skut},
              {QStringLiteral("O"), Oczy}});
    }
    static QVariant wartoscRoku(int Osoba, int Rok, const QString& Kolumna) {
        // Kolumna is a constant of the test.
        return scalar(QStringLiteral("SELECT ") + Kolumna +
                          QStringLiteral(" FROM POsDawRokPrmJon WHERE IdOsoby = :O AND Rok = :R"),
                      {{QStringLiteral("O"), Osoba}, {QStringLiteral("R"), Rok}});
    }
    static int liczba(const QString& Sql, const db::Params& p = {}) { return scalar(Sql, p).toInt(); }

    static ionizing::TfrmOsPromJon& okno() { return ionizing::TfrmOsPromJon::Forma(); }
    // Opens the registry of the workstation and runs Fn in it; the window is closed afterwards.
    static void wOknie(const std::function<void(ionizing::TfrmOsPromJon&)>& Fn) {
        whenModalShown([Fn](QWidget* w) {
            auto& f = static_cast<ionizing::TfrmOsPromJon&>(*w);
            aktywne(w);
            Fn(f);
            if (f.isVisible()) QTest::mouseClick(f.bZamknij, Qt::LeftButton);
        });
        okno().WykonajForm(kStan);
    }
    // The window as the user's active window: focus moves and leaving a field happen as on screen.
    static void aktywne(QWidget* w) {
        makeActive(w);
    }
    // Picks the employee on the list with the mouse.
    static void wybierz(ionizing::TfrmOsPromJon& f, const QString& Tekst) {
        const auto e = f.lbPracow->findItems(Tekst, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << Tekst.toStdString();
        QTest::mouseClick(f.lbPracow->viewport(), Qt::LeftButton, {},
                          f.lbPracow->visualItemRect(e[0]).center());
    }
    // Clicks into an edit, replaces its text by typing and leaves it with Tab.
    static void wpisz(QLineEdit* e, const QString& Tekst) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, Tekst);
    }
    static QString zaznaczona(const ionizing::TfrmOsPromJon& f) {
        QString t;
        for (const QRadioButton* r : {f.rbOcenaMale, f.rbOcenaSrednie, f.rbOcenaDuze})
            if (r->isChecked()) t += r->text();
        return t;
    }

    std::optional<PrompterGuard> prompts;
};

} // namespace kelm::test
