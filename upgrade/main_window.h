#pragma once
// The upgrade tool's one window: choose a database alias, press START. START connects, makes
// sure nobody else works on the database and that it is this system's database in the right
// version, then upgrades it when its limit-value rows are missing.

#include "upgrade/upgrade_steps.h"

#include <QWidget>
#include <chrono>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kelm::db {
class Database;
}

namespace kelm::upgrade {

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // `polecenia`: the entries of the data phase (the compiled-in list unless a test gives one).
    explicit TfrmMain(QList<PozycjaAktualizacji> polecenia = PoleceniaAktualizacji(),
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Fills cmbAlias with the aliases of the alias file whose user is the system's.
    void WypelnijAliasy();
    // START: the checks and, when needed, the upgrade.
    void bbStartClick();
    // The schema changes and the entries; false after their error has been shown.
    bool Aktualizuj();
    // The end on SIGTERM, SIGINT or SIGHUP, whatever step runs: the open transaction is rolled
    // back, the database detached, and the process ends (exit code 0).
    [[noreturn]] void ZakonczNaSygnal(int Sygnal);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QComboBox* cmbAlias;
    QPushButton* bbStart;
    QProgressBar* ProgressBar;

signals:
    // After each statement of the schema changes (Etap 0) and each entry of the data phase
    // (Etap 1), Numer counting from 1.
    void postep(int Etap, int Numer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ZamknijPolaczenie();
    // Tells the step done and ends the tool there when a signal came meanwhile.
    void Krok(int Etap, int Numer);
    // The other users' attachments; -1 after an error was shown.
    int PoliczUzytkownikow();

    QList<PozycjaAktualizacji> m_polecenia;
    std::unique_ptr<db::Database> IBDB;
    bool m_pokazane = false;
};

// The text of the refusal while `inni` other users are attached.
QString komunikatPodlaczeni(int inni);

// How long the orderly end on a signal may take before the process ends all the same (a database
// server that does not answer).
inline constexpr std::chrono::milliseconds kLimitKonca{4000};

// Installs the end on SIGTERM, SIGINT and SIGHUP for the tool's window (ZakonczNaSygnal), bounded
// by kLimitKonca, and tells the database client to leave the engine running on them. Call with
// the Qt application object in place.
void ZainstalujKoniecNaSygnal(TfrmMain& Okno);

} // namespace kelm::upgrade
