// The demo read-only user ("podglad", every right 1) walks the whole program: every enabled
// command of the main window (its buttons and pop-up menus), and from there the administration
// menu, the factor hub, the session window on a session holding a measurement of every card the
// program registers ("Dane &Pomiarowe" of each included), the card print dialog, prevention and
// the copy of a workstation's data. Every question is answered Yes or OK, every dialog reached
// gets each of its enabled buttons pressed and its OK last. The contents of every table are the
// same before and after. A window the program adds joins the walk by being reachable from these.

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/main_data.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "db/demo/demo_users.h"
#include "factors/electrical/highvoltage/cp_editor.h"
#include "factors/electrical/highvoltage/input_window.h"
#include "factors/electrical/highvoltage/sources.h"
#include "factors/electrical/lowvoltage/input_window.h"
#include "factors/electrical/lowvoltage/sources.h"
#include "framework/card_editor.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/workstation_copy_window.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>

using namespace Qt::StringLiterals;

namespace kelm::test {
namespace {

// Answers every question as a user who goes on (Yes, OK); files are written into a folder of the
// test's own, nothing is printed on a printer and nothing is opened from disk.
class YesPrompter : public ui::Prompter {
public:
    YesPrompter(QString folder, QStringList* asked) : m_folder(std::move(folder)), m_asked(asked) {}
    ui::Reply ask(const ui::Prompt& p) override {
        *m_asked << ui::promptKindName(p.kind) + u": "_s + p.text;
        ui::Reply r;
        switch (p.kind) {
        case ui::PromptKind::YesNo:
        case ui::PromptKind::YesNoCancel: r.answer = ui::Answer::Yes; break;
        case ui::PromptKind::SaveFile:
            r.value = m_folder + u"/plik"_s + QString::number(++m_files) + u'_' +
                      QFileInfo(p.value).fileName().replace(u'/', u'_');
            break;
        case ui::PromptKind::InputLine: r.value = p.value; break;
        case ui::PromptKind::OpenFile:
        case ui::PromptKind::Folder:
        case ui::PromptKind::Print: r.answer = ui::Answer::Cancel; break;
        default: break;
        }
        return r;
    }

private:
    QString m_folder;
    QStringList* m_asked;
    int m_files = 0;
};

// Every row of every table of the database, in key order; the lock columns of the workstations
// (set while a window is open under the lock, and the change time the lock's update sets) left out.
QString everyTable() {
    QString dump;
    db::Transaction tr(core::DajBazeDanych());
    QStringList tables;
    {
        db::Query q(tr, u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                        u"AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1"_s);
        q.exec();
        while (q.next()) tables << q.value(0).toString();
    }
    for (const QString& table : tables) {
        db::Query q(tr, u"SELECT * FROM "_s + table + u" ORDER BY 1"_s);
        q.exec();
        QStringList rows;
        while (q.next()) {
            QString row = table;
            for (int c = 0; c < q.columnCount(); ++c) {
                const QString column = q.columnName(c);
                if (table == u"OSTANOW"_s && (column.startsWith(u"CZAS"_s) || column == u"COMPNAME"_s ||
                                               column == u"IDPOLACZENIA"_s || column == u"DATAZMIANY"_s))
                    continue;
                row += u'|' + column + u'=' + q.value(c).toString();
            }
            rows << row;
        }
        // rows of equal first columns come in no fixed order
        rows.sort();
        dump += rows.join(u'\n') + u'\n';
    }
    tr.commit();
    return dump;
}

// The lines of the second dump that the first does not have, and the other way round.
QString difference(const QString& before, const QString& after) {
    const QStringList b = before.split(u'\n'), a = after.split(u'\n');
    const QSet<QString> bs(b.cbegin(), b.cend()), as(a.cbegin(), a.cend());
    QStringList out;
    for (const QString& l : b)
        if (!as.contains(l)) out << u"- "_s + l.left(300);
    for (const QString& l : a)
        if (!bs.contains(l)) out << u"+ "_s + l.left(300);
    return out.mid(0, 40).join(u'\n');
}

QString plainText(const QString& text) {
    return QString(text).remove(u'&').trimmed();
}

// The buttons that end a dialog: pressed last (OK) or never (the window is closed instead).
bool endsTheDialog(const QAbstractButton* b) {
    static const QStringList names{u"bOK"_s, u"bOk"_s, u"OKBtn"_s, u"bAnuluj"_s, u"CancelBtn"_s, u"bCancel"_s,
                                   u"bZamknij"_s, u"bKoniec"_s, u"bNie"_s, u"IgnoreBtn"_s, u"AcceptBtn"_s,
                                   u"bTak"_s, u"bZapisz"_s, u"bWyjscie"_s};
    static const QStringList texts{u"OK"_s, u"Ok"_s, u"Anuluj"_s, u"Zamknij"_s, u"Koniec"_s, u"Cancel"_s,
                                   u"Nie"_s, u"Tak"_s, u"Wyjście"_s, u"Zapisz"_s, u"Zatwierdź"_s};
    return names.contains(b->objectName()) || texts.contains(plainText(b->text()));
}
bool isOk(const QAbstractButton* b) {
    static const QStringList names{u"bOK"_s, u"bOk"_s, u"OKBtn"_s, u"AcceptBtn"_s, u"bTak"_s, u"bZapisz"_s};
    static const QStringList texts{u"OK"_s, u"Ok"_s, u"Tak"_s, u"Zapisz"_s, u"Zatwierdź"_s};
    return names.contains(b->objectName()) || texts.contains(plainText(b->text()));
}

class Walker {
public:
    static constexpr int kMaxDepth = 5;
    QStringList walked; // the windows reached, as "class objectName"
    int commands = 0;
    int cards = 0;                   // card editors reached
    QWidget* mainWindow = nullptr;   // never closed by the walk

    // Runs a command of the window; a modal window it opens is walked and closed, and other
    // windows it opens (previews, help) are closed once it returns.
    void command(QWidget* owner, const QString& what, const std::function<void()>& trigger, int depth) {
        ++commands;
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        QPointer<QTimer> watch = new QTimer;
        watch->setInterval(5);
        QObject::connect(watch, &QTimer::timeout, watch, [this, owner, watch, depth, what] {
            // A pop-up (a calendar, a menu) is closed as a user who chose nothing would.
            if (QWidget* p = QApplication::activePopupWidget()) {
                p->close();
                return;
            }
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == owner || m_walking.contains(w)) return;
            watch->stop();
            walkDialog(w, depth + 1, what);
        });
        watch->start();
        trigger();
        delete watch;
        pumpEvents(1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && !m_walking.contains(w) && w != mainWindow) {
                walked << u"(window) "_s + QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
    }

    // Every enabled button of the dialog pressed, its OK last; then it is closed.
    void walkDialog(QWidget* w, int depth, const QString& from) {
        QPointer<QWidget> dialog(w);
        m_walking.insert(w);
        const QString name = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        walked << QString(depth * 2, u' ') + name + u" <- "_s + from;
        if (qobject_cast<framework::TBaseForm*>(w)) ++cards;
        w->activateWindow();
        pumpEvents(1);
        if (depth <= kMaxDepth && !m_seen.contains(name)) {
            m_seen.insert(name);
            if (auto* session = qobject_cast<framework::TfrmPomiar*>(w)) everyMeasurement(*session, depth);
            if (auto* copy = qobject_cast<registry::TfrmKopDanStan*>(w)) chooseCopy(*copy);
            pressButtons(dialog, depth, false);
            if (dialog && dialog->isVisible()) pressButtons(dialog, depth, true);
        }
        if (dialog && dialog->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(dialog.data())) d->reject();
            else dialog->close();
            pumpEvents(1);
        }
        if (dialog && dialog->isVisible())
            if (auto* d = qobject_cast<QDialog*>(dialog.data())) d->done(QDialog::Rejected);
        m_walking.remove(w);
    }

    // The buttons of the window that a user can press, in the window's order.
    static QList<QAbstractButton*> buttons(QWidget* w) {
        QList<QAbstractButton*> l;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->isVisibleTo(w) &&
                b->isEnabled() && b->window() == w)
                l << b;
        return l;
    }

    void pressButtons(QPointer<QWidget> w, int depth, bool okOnly) {
        for (QPointer<QAbstractButton> b : buttons(w)) {
            if (!w || !w->isVisible()) return;
            if (!b || !b->isEnabled() || !b->isVisibleTo(w) || m_skip.contains(b)) continue;
            if (okOnly ? !isOk(b) : endsTheDialog(b)) continue;
            const QString what = b->objectName() + u" \""_s + plainText(b->text()) + u'"';
            command(w, what, [b] { if (b) b->click(); }, depth);
        }
    }

    // In the session window: every measurement shown and its card opened ("Dane &Pomiarowe").
    void everyMeasurement(framework::TfrmPomiar& w, int depth) {
        QPointer<framework::TfrmPomiar> window(&w);
        const int n = w.lbCzynniki->count();
        for (int i = 0; i < n && window && window->isVisible(); ++i) {
            w.lbCzynniki->setCurrentRow(i);
            w.lbCzynnikiClick();
            pumpEvents(1);
            if (w.bDanePom->isEnabled() && w.bDanePom->isVisibleTo(&w))
                command(&w, u"bDanePom for "_s + w.lbCzynniki->item(i)->text(), [&w] { w.bDanePom->click(); },
                        depth);
        }
    }

    // In the copy of a workstation's data: the session's workstation as the source, another one
    // as the target, factors and the newest session ticked, so that "Kopiuj" has something to copy.
    int copySource = 0, copyTarget = 0;
    void chooseCopy(registry::TfrmKopDanStan& w) {
        if (!w.tvStruktPrzeds->UstawBiezacy(copySource)) return;
        pumpEvents(1);
        w.bZrodlo->click();
        if (!w.tvStruktPrzeds->UstawBiezacy(copyTarget)) return;
        pumpEvents(1);
        w.bCel->click();
        for (const char16_t* box : {u"cbCzynn", u"cbPom"})
            if (auto* c = w.findChild<QCheckBox*>(QString::fromUtf16(box)); c && !c->isChecked()) c->click();
        if (auto* l = w.findChild<QListWidget*>(u"lbSesje"_s); l && l->count() > 0) l->setCurrentRow(0);
        pumpEvents(1);
        // chosen: pressed again they would make the target the source too
        m_skip << w.bZrodlo << w.bCel;
    }

private:
    QSet<QAbstractButton*> m_skip;
    QSet<QWidget*> m_walking;
    QSet<QString> m_seen;
};

class ReadOnlyWalk : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetProgramState();
        core::resetOpcje();
        core::windowRegistry().clear();
        framework::FamilyRegistry& families = freshFamilies();
        app::registerProgramParts(families);
        families.registerStandInKinds();
        core::setDatabaseForTests(openTestDatabase(templateDatabaseCopy()));
        folder = freshDir(u"read-only-walk"_s);
        core::programState().IniFile = std::make_unique<core::TMyIniFile>(folder + u"/dorw.ini"_s);
        core::programState().ProgramFolder = folder;
        core::programState().NazwaKomputera = u"TU"_s;
        core::programState().WersjaBazy = u"8.9"_s;
        auto p = std::make_unique<YesPrompter>(freshDir(u"read-only-walk-files"_s), &asked);
        ui::setPrompter(std::move(p));
    }
    void TearDown() override {
        ui::setPrompter(nullptr);
        core::windowRegistry().clear();
        core::resetZalogowanegoUzytkownika();
        dropFamilies();
        core::resetOpcje();
        core::resetProgramState();
    }

    // The lathe operator gets every factor that has a card and a session of today measuring them
    // all, stored as a user with every right would.
    int sessionOfEveryCard() {
        db::Database& db = core::DajBazeDanych();
        const int station = db.scalar(u"SELECT ID FROM OStrukt WHERE Kod = 'ST-00001'"_s).toInt();
        // The demo has no own factors: one assessed by criteria (the own factors' card) and, with
        // no card, one by the five steps, one by ATEX (a measured value), one by fire risk, one by
        // KZU (points) and one by chemical risk (a measured value), each with its definition.
        db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                u"VALUES (5900, 'Poślizg', '5900', 'TCzynnikKryt', 150, 'PWlasny', 0, '')"_s);
        db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                u"VALUES (5901, 'Praca na wysokości', '5901', 'TCzynnik5Krok', 60, 'PWlasny', 0, '')"_s);
        db.exec(u"INSERT INTO DPRWWLCZYN (IDCZYNN, PRZEDZ1PRAWD, PRZEDZ2PRAWD) VALUES (5900, 0.4, 0.6)"_s);
        db.exec(u"INSERT INTO D5KROKWLCZYN (IDCZYNN, CIEZKOSC, PRAWDOP) VALUES (5901, 2, 3)"_s);
        db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                u"VALUES (5902, 'Strefa Ex', '5902', 'TCzynnikATEX', 140, 'PWlasny', 0, '')"_s);
        db.exec(u"INSERT INTO OCzynnWl_IqPiTi (Id, IdCzynn, TypMetody, TypDanych, NazwaParam, Precyzja, TypWartDop, "
                u"WartDopM_1, WartDopK_1, WartDopM_2, WartDopK_2) VALUES (0, 5902, 5, 1, 'Stężenie', 1, 0, 5, 5, 10, "
                u"10)"_s);
        db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                u"VALUES (5903, 'Pożar', '5903', 'TCzynnikFR', 140, 'PWlasny', 0, '')"_s);
        db.exec(u"INSERT INTO D5KROKWLCZYN (IDCZYNN, CIEZKOSC, PRAWDOP) VALUES (5903, 4, 2)"_s);
        db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                u"VALUES (5904, 'Hałas KZU', '5904', 'TCzynnikIqP', 140, 'PWlasny', 0, '')"_s);
        db.exec(u"INSERT INTO OCzynnWl_IqPiTi (Id, IdCzynn, TypMetody, TypDanych, Precyzja, TypWartDop) "
                u"VALUES (0, 5904, 1, 0, 0, 0)"_s);
        db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                u"VALUES (5905, 'Rozpuszczalniki', '5905', 'TCzynnikCR', 10, 'PWlasny', 0, '')"_s);
        db.exec(u"INSERT INTO OCzynnWl_IqPiTi (Id, IdCzynn, TypMetody, TypDanych, NazwaParam, Precyzja, TypWartDop, "
                u"WartDopM_1, WartDopK_1, WartDopM_2, WartDopK_2) VALUES (0, 5905, 4, 1, 'Stężenie', 1, 1, 1, 2, 3, "
                u"4)"_s);
        QList<int> factors{5901, 5902, 5903, 5904, 5905};
        for (const auto& route : framework::FamilyRegistry::current().cardEditors())
            for (const auto& z : route.ids.ranges) {
                const int id = db.scalar(u"SELECT MIN(ID) FROM DCzynn WHERE ID BETWEEN :Od AND :Do"_s,
                                         {{u"Od"_s, z.from}, {u"Do"_s, z.to}})
                                   .toInt();
                if (id > 0 && !factors.contains(id)) factors << id;
                break;
            }
        for (int id : std::as_const(factors))
            db.exec(u"UPDATE OR INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, :C, 0) "
                    u"MATCHING (IDStan, IDCzynn)"_s,
                    {{u"S"_s, station}, {u"C"_s, id}});
        core::TPrawaDostepu::Wartosci all;
        all.fill(core::pdPelny);
        core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, std::make_shared<core::TPrawaDostepu>(all)});
        framework::TStanowisko st(station, u"Tokarz"_s, QString(), u"N"_s, 0, QString(), -1, 0);
        db::Transaction tr(db);
        framework::TSesjaPom& s = st.DodajSesje(u"Wszystkie karty"_s, QDate::currentDate(), tr);
        tr.commit();
        EXPECT_GE(int(s.Pomiary().size()), factors.size() / 2) << "measurements made";
        for (const QString& t : {u"PCzynnWl_IqP"_s, u"PCzynnWl_CR"_s})
            EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM "_s + t + u" WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(), 1)
                << t.toStdString() << ": the window shows the measurement";
        // measured on the session's day, so that their cards open
        db.exec(u"UPDATE PCzynSes SET DataPom = CURRENT_DATE WHERE IdSesjaPom = :S"_s, {{u"S"_s, s.ID}});
        // and the employment there changed: the notice comes at the start
        db.exec(u"UPDATE OStanow SET ZmStrZatr = 1 WHERE ID = :S"_s, {{u"S"_s, station}});
        core::resetZalogowanegoUzytkownika();
        return station;
    }

    static void loginAsDemoReader() {
        db::Transaction tr(core::DajBazeDanych());
        const auto reader = core::CzytajUzytkownikaPoNazwie(tr, dbsetup::readerUserName());
        tr.commit();
        ASSERT_TRUE(reader.has_value());
        core::ustawZalogowanegoUzytkownika({reader->Id, reader->Nazwa, core::OpisUzytkownikaZ(*reader),
                                            std::make_shared<core::TPrawaDostepu>(reader->Prawa)});
        ASSERT_EQ(core::Prawa().PSESJA, core::pdOdczyt);
    }

    QString folder;
    QStringList asked;
};

TEST_F(ReadOnlyWalk, EveryWindowReachedStoresNothing) {
    const int station = sessionOfEveryCard();
    loginAsDemoReader();
    core::windowRegistry().createAll();
    registry::TfrmStanowiska* main = registry::frmStanowiska();
    ASSERT_TRUE(main);
    const QString before = everyTable();

    Walker walker;
    walker.mainWindow = main;
    walker.copySource = station;
    walker.copyTarget = core::DajBazeDanych().scalar(u"SELECT ID FROM OStrukt WHERE Kod = 'ST-00002'"_s).toInt();
    // The start: the notice of the changed employment among the windows it shows.
    walker.command(nullptr, u"start"_s, [main] { main->show(); pumpEvents(); }, 0);
    ASSERT_TRUE(main->isVisible());
    ASSERT_TRUE(main->tvStruktPrzeds->UstawBiezacy(station));
    pumpEvents();
    ASSERT_GE(main->lbSesjePom->count(), 1);
    // The session of every card first, its first factor chosen.
    auto choose = [&] {
        main->tvStruktPrzeds->UstawBiezacy(station);
        pumpEvents(1);
        for (int i = 0; i < main->lbSesjePom->count(); ++i)
            if (main->lbSesjePom->item(i)->text().contains(u"Wszystkie karty"_s)) main->lbSesjePom->setCurrentRow(i);
        main->lbSesjePomClick();
        if (main->lbCzynniki->count() > 0) main->lbCzynniki->setCurrentRow(0);
        pumpEvents(1);
    };
    choose();
    // Not walked: the end of the program and the start of the administration program.
    const QSet<QAbstractButton*> skipped{static_cast<QAbstractButton*>(main->bKoniec), main->bAdmin};
    for (QPointer<QAbstractButton> b : Walker::buttons(main)) {
        if (!b || skipped.contains(b) || !b->isEnabled()) continue;
        choose();
        walker.command(main, b->objectName(), [b] { if (b) b->click(); }, 0);
    }
    for (QMenu* menu : {main->pmSesje, main->StruktPopupMenu, main->WydrukiPopupMenu})
        for (QAction* a : menu->actions()) {
            choose();
            if (a->isEnabled() && a->isVisible() && !a->isSeparator())
                walker.command(main, plainText(a->text()), [a] { a->trigger(); }, 0);
        }
    pumpEvents();
    std::cout << walker.walked.join(u'\n').toStdString() << std::endl;
    std::cout << walker.commands << " commands; asked:\n" << asked.join(u'\n').left(4000).toStdString() << std::endl;

    for (const QString& needed : {u"TfrmPomiar"_s, u"TfrmAdministracja"_s, u"TfrmKopDanStan"_s, u"TfrmZmStrZatr"_s,
                                  u"TfrmCzynnikiNaStanowisku"_s, u"TfrmKartBezpDruk"_s, u"TfrmProfilaktyka"_s,
                                  u"TfrmZ10Info"_s, u"TfrmZ10 frmZ10"_s})
        EXPECT_TRUE(walker.walked.join(u'\n').contains(needed)) << needed.toStdString() << " not reached";
    EXPECT_GE(walker.cards, 10) << "the cards of the session's measurements were not opened";
    const QString after = everyTable();
    EXPECT_TRUE(before == after) << "the read-only user changed stored data:\n"
                                 << difference(before, after).toStdString();
    main->close();
}

// The windows that store an electrical source or table, opened directly by the read-only user
// (not through the card editor or the menu that check the right before them) and walked the same
// way, each on what a full user stored, so that its "Zapisz" would store again: nothing is stored.
TEST_F(ReadOnlyWalk, TheElectricalWindowsOpenedDirectlyStoreNothing) {
    using namespace electrical;
    int niskie = 0, wysokie = 0;
    {
        // A kind of work at low voltage with its answer, a high-voltage group with one device, and
        // a C/P table made in the program.
        db::Transaction tr(core::DajBazeDanych());
        ZrodloPradNis n;
        n.TypPrac = 2;
        n.NapZmian = 230;
        n.WarRaz = 1;
        n.RodzPrac = 1;
        niskie = ZapiszZrodlo(tr, n);
        OdpKryteriumPradNis o;
        o.IDKryterium = 1;
        o.WPar[0] = 12;
        ZapiszOdpowiedzi(tr, niskie, 0, {o});
        ZrodloPradWys w;
        w.WartPw = 0.5f;
        w.WartPc = 0.5f;
        w.WartOr = 0.5f;
        TGrupUrz u;
        u.NrUrz = 1;
        u.KodUrz = u"RS01"_s;
        u.NazwaUrz = u"Pole 1"_s;
        u.WartPc = 0.5f;
        u.TabCP = TabCPNaTekst(PustaTabelaCP());
        w.Urzadzenia = {u};
        wysokie = ZapiszZrodloPradWys(tr, w);
        ZapiszTabCP(tr, 1, 3, PustaTabelaCP());
        tr.commit();
    }
    loginAsDemoReader();
    const QString before = everyTable();
    Walker walker;
    walker.command(nullptr, u"TfrmParWejsc"_s, [niskie] {
        int id = niskie, pomieszczenie = 1;
        TfrmParWejsc::Forma().WykonajForm(id, pomieszczenie, 0.5f, u"Spawanie"_s);
    }, 0);
    walker.command(nullptr, u"TfrmGlowny"_s, [wysokie] {
        // In a transaction of the caller's, committed afterwards as the card editor does.
        db::Transaction tr(core::DajBazeDanych());
        int id = wysokie, stan = 1, pomieszczenie = 1;
        TfrmGlowny::Forma().WykonajForm(tr, id, stan, u"Monter"_s, pomieszczenie);
        tr.commit();
    }, 0);
    walker.command(nullptr, u"TfrmTworzTabCP"_s, [] {
        TfrmTworzTabCP& e = TfrmTworzTabCP::Forma();
        e.NrStan = 1;
        e.IdGrUrz = 3;
        e.WykonajForm();
    }, 0);
    const QString walked = walker.walked.join(u'\n');
    std::cout << walked.toStdString() << std::endl;
    for (const QString& needed : {u"TfrmParWejsc"_s, u"TfrmKryt"_s, u"TfrmGlowny"_s, u"TfrmTworzTabCP"_s})
        EXPECT_TRUE(walked.contains(needed)) << needed.toStdString() << " not reached";
    EXPECT_TRUE(asked.join(u'\n').contains(u"Posiadasz prawo tylko do odczytu"_s)) << "no save was refused";
    const QString after = everyTable();
    EXPECT_TRUE(before == after) << "the read-only user changed stored data:\n"
                                 << difference(before, after).toStdString();
}

} // namespace
} // namespace kelm::test
