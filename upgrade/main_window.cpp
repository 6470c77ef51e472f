#include "upgrade/main_window.h"

#include "platform/db/aliases.h"
#include "platform/db/attachments.h"
#include "platform/db/connection_error.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/embedded_engine.h"
#include "platform/db/index_statistics.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/sys/termination.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kelm::upgrade {

namespace {

// The version of the database the tool upgrades.
const QString kWersja = u"kelm89"_s;

void pokaz(const QString& tekst, QWidget* parent) {
    ui::prompter().message(tekst, parent);
}

// A refusal with the reason under it.
void pokazZPowodem(const QString& tekst, const QString& powod, QWidget* parent) {
    pokaz(tekst + u"\n\n"_s + powod, parent);
}

// A child widget with its name and place.
template <typename W> W* umiesc(W* widget, const QString& nazwa, const QRect& miejsce) {
    widget->setObjectName(nazwa);
    widget->setGeometry(miejsce);
    return widget;
}

// The text of a failure, in Polish: the engine's own (English) text goes to the error output for
// an administrator.
QString tekstBledu(const std::exception& e) {
    if (const auto* db = dynamic_cast<const db::DbError*>(&e)) {
        qWarning("kelmaktual: %s", db->what());
        return db::polishErrorText(*db);
    }
    if (const auto* alias = dynamic_cast<const db::AliasError*>(&e)) return alias->message();
    return QString::fromUtf8(e.what());
}

// Whether this attachment sees the other users' attachments (the engine lists them only to the
// database's owner, SYSDBA and the RDB$ADMIN role); the refusal to upgrade when it does not.
QString bladWidocznosci(db::Transaction& tr) {
    db::Query q(tr, u"SELECT TRIM(CURRENT_USER), TRIM(CURRENT_ROLE), TRIM(MON$OWNER) FROM MON$DATABASE"_s);
    q.exec();
    if (!q.next()) return {};
    const QString Uzytkownik = q.value(0).toString(), Rola = q.value(1).toString(),
                  Wlasciciel = q.value(2).toString();
    if (Uzytkownik.compare(Wlasciciel, Qt::CaseInsensitive) == 0 ||
        Uzytkownik.compare(u"SYSDBA"_s, Qt::CaseInsensitive) == 0 ||
        Rola.compare(u"RDB$ADMIN"_s, Qt::CaseInsensitive) == 0)
        return {};
    return u"Brak możliwości modyfikacji bazy danych\n\rUżytkownik bazy danych %1 nie jest jej właścicielem "
           u"(%2): nie można sprawdzić, czy z bazą pracują inni użytkownicy, ani zmienić jej struktury. "
           u"Aktualizację przeprowadza właściciel bazy danych lub jej administrator."_s.arg(Uzytkownik, Wlasciciel);
}

// The indexes' selectivity recomputed while the tool has the database alone: a database filled
// through the program keeps the figures of its first rows, and the engine plans by them. A
// failure is shown; the upgrade itself stands.
void odswiezStatystyki(db::Database& baza, QWidget* parent) {
    try {
        db::recomputeIndexStatistics(baza);
    } catch (const std::exception& e) {
        pokaz(tekstBledu(e), parent);
    }
}

} // namespace

QString komunikatPodlaczeni(int inni) {
    return u"Brak możliwości modyfikacji bazy danych\n\rDo bazy podłączonych jest "_s +
           QString::number(inni) + u" użytkownik(ów) !!!"_s;
}

TfrmMain::TfrmMain(QList<PozycjaAktualizacji> polecenia, QWidget* parent)
    : QWidget(parent), m_polecenia(std::move(polecenia)) {
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Aktualizacja bazy danych systemu KELM"_s);
    resize(401, 238);

    Label1 =
        umiesc(new QLabel(u"Program  należy uruchomić na komputerze z zainstalowanym systemem KELM "_s, this),
               u"Label1"_s, QRect(8, 6, 385, 40));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true); // the line is wider than the window
    Label2 = umiesc(new QLabel(u"- wybierz bazę danych:  "_s, this), u"Label2"_s, QRect(24, 56, 150, 20));
    cmbAlias = umiesc(new QComboBox(this), u"cmbAlias"_s, QRect(176, 54, 200, 24));
    cmbAlias->setEditable(false);
    Label2->setBuddy(cmbAlias);
    Label3 = umiesc(new QLabel(u"- upewnij się, że masz bazę na WYŁĄCZNOŚĆ"_s, this), u"Label3"_s,
                    QRect(24, 92, 360, 20));
    Label4 = umiesc(new QLabel(u"- naciśnij START, aby rozpocząć proces aktualizacji. "_s, this), u"Label4"_s,
                    QRect(24, 120, 360, 20));
    bbStart = umiesc(new QPushButton(u"START"_s, this), u"bbStart"_s, QRect(150, 156, 100, 30));
    ProgressBar = umiesc(new QProgressBar(this), u"ProgressBar"_s, QRect(16, 204, 369, 18));
    ProgressBar->setRange(0, std::max<int>(1, int(m_polecenia.size())));
    ProgressBar->setValue(0);
    setTabOrder(cmbAlias, bbStart);

    connect(bbStart, &QPushButton::clicked, this, [this] { bbStartClick(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMain::~TfrmMain() {
    ZamknijPolaczenie();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_pokazane) return;
    m_pokazane = true;
    WypelnijAliasy();
    cmbAlias->setFocus();
}

void TfrmMain::WypelnijAliasy() {
    cmbAlias->clear();
    QStringList nazwy;
    try {
        // Only the aliases through which the system's own database user connects.
        for (const db::AliasConfig& alias : db::listAliases())
            if (alias.user.contains(u"dorw"_s, Qt::CaseSensitive)) nazwy << alias.name;
    } catch (const db::AliasError& e) {
        pokaz(e.message(), this);
    }
    std::sort(nazwy.begin(), nazwy.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cmbAlias->addItems(nazwy);
    cmbAlias->setCurrentIndex(-1);
}

void TfrmMain::ZamknijPolaczenie() {
    if (IBDB) IBDB->close();
    IBDB.reset();
}

int TfrmMain::PoliczUzytkownikow() {
    try {
        db::Transaction tr(*IBDB);
        // A count this login cannot see is no count: the upgrade is refused, not started.
        if (const QString Blad = bladWidocznosci(tr); !Blad.isEmpty()) {
            tr.rollback();
            pokaz(Blad, this);
            return -1;
        }
        const int inni = db::otherUserPrograms(tr);
        tr.commit();
        return inni;
    } catch (const db::DbError& e) {
        pokaz(tekstBledu(e), this);
        return -1;
    }
}

void TfrmMain::Krok(int Etap, int Numer) {
    emit postep(Etap, Numer);
    // A signal that came during the step ends the tool here, between two statements.
    sys::handlePendingTermination();
}

void TfrmMain::ZakonczNaSygnal(int Sygnal) {
    static bool konczy = false;
    if (!konczy) {
        konczy = true;
        qInfo("kelmaktual: signal %d, ending the program", Sygnal);
        // The open transaction of the upgrade is rolled back, nothing of it stays half-done.
        if (IBDB) {
            IBDB->rollbackAll();
            IBDB->close();
        }
        db::shutdownEngine();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Straight out: no step of the upgrade or message box on the stack runs on.
    ::_exit(0);
}

void ZainstalujKoniecNaSygnal(TfrmMain& Okno) {
    db::keepEngineOnSignals();
    QPointer<TfrmMain> o(&Okno);
    sys::onTerminationSignal(
        [o](int Sygnal) {
            if (o) o->ZakonczNaSygnal(Sygnal);
            db::shutdownEngine();
            ::_exit(0);
        },
        kLimitKonca);
}

void TfrmMain::bbStartClick() {
    ProgressBar->setValue(0);
    if (cmbAlias->currentIndex() < 0) {
        pokaz(u"Wybierz bazę danych."_s, this);
        return;
    }

    ZamknijPolaczenie();
    try {
        // User and password come from the alias and its password file, none from the tool.
        IBDB = db::Database::open(db::readAlias(cmbAlias->currentText()));
        // The client library puts its own signal actions in place when it is first used.
        sys::reinstallTerminationSignals();
    } catch (const db::AliasError& e) {
        pokazZPowodem(u"Brak połączenia z bazą danych"_s, e.message(), this);
        return;
    } catch (const db::DbError& e) {
        qWarning("kelmaktual: %s", e.what());
        pokazZPowodem(u"Brak połączenia z bazą danych"_s, db::connectionErrorSentence(e), this);
        return;
    }

    const int inni = PoliczUzytkownikow();
    if (inni != 0) {
        if (inni > 0) pokaz(komunikatPodlaczeni(inni), this);
        ZamknijPolaczenie();
        return;
    }

    QString wersja;
    try {
        db::Transaction tr(*IBDB);
        db::Query q(tr, u"SELECT Wersja, Blokada FROM ADOSTEP"_s);
        q.exec();
        if (q.next()) wersja = q.value(0).toString(); // Blokada is read and not used
        tr.commit();
    } catch (const db::DbError& e) {
        pokazZPowodem(u"Niewłaściwa baza danych"_s, tekstBledu(e), this);
        ZamknijPolaczenie();
        return;
    }
    if (wersja != kWersja) {
        pokaz(u"Nieodpowiednia wersja bazy danych"_s, this);
        return;
    }

    bool aktualna = false;
    try {
        db::Transaction tr(*IBDB);
        db::Query q(tr, u"SELECT Id FROM DNDSCHEM WHERE Id > 3053 AND Id < 3188 ROWS 1"_s);
        q.exec();
        aktualna = q.next();
        tr.commit();
    } catch (const db::DbError& e) {
        pokaz(tekstBledu(e), this);
        ZamknijPolaczenie();
        return;
    }
    if (aktualna) {
        odswiezStatystyki(*IBDB, this);
        pokaz(u"Baza nie wymaga modyfikacji.\n\r"_s, this);
    } else if (Aktualizuj()) {
        odswiezStatystyki(*IBDB, this);
        pokaz(u"Modyfikacja bazy danych: zakończyła się sukcesem."_s, this);
    } else {
        pokaz(
            u"Modyfikacja bazy danych w części NDS NIE powiodła się.\n\rSkontaktuj się z dostawcą oprogramowania"_s,
            this);
        ZamknijPolaczenie();
        return;
    }
    ZamknijPolaczenie();
    ProgressBar->setValue(0);
}

bool TfrmMain::Aktualizuj() {
    try {
        WykonajZmianySchematu(*IBDB, [this](int Numer) { Krok(0, Numer); });
    } catch (const std::exception& e) {
        pokaz(tekstBledu(e), this);
        return false;
    }
    // Somebody may have attached since the check: the entries are written only while nobody is.
    const int inni = PoliczUzytkownikow();
    if (inni != 0) {
        if (inni > 0) pokaz(komunikatPodlaczeni(inni), this);
        return false;
    }
    try {
        db::Transaction tr(*IBDB);
        WykonajPolecenia(tr, m_polecenia, [this] {
            ProgressBar->setValue(ProgressBar->value() + 1);
            ProgressBar->repaint();
            Krok(1, ProgressBar->value());
        });
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        // The transaction has been rolled back: none of the entries stays.
        pokaz(tekstBledu(e), this);
        return false;
    }
}

} // namespace kelm::upgrade
