// Every card editor the program registers, driven as a user drives it: a new measurement of the
// editor's factor in a new session, the editor opened, a row added with Insert in its first
// grid, a digit typed into each editable cell, OK. The row is stored, or a refusal was shown in
// Polish and nothing of the card was written; a stored card prints in full to a PDF. Families
// that register later are walked too.

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "framework/card_dispatch.h"
#include "framework/card_editor.h"
#include "framework/family_registry.h"
#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/measurement_session_window.h"
#include "factors/chemical/agents/substances.h"
#include "factors/chemical/rules/chemical_measurement.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "output/preview_window.h"
#include "platform/db/dataset_model.h"
#include "platform/db/query.h"
#include "platform/report/inspect.h"
#include "platform/ui/prompter.h"
#include "support/family_workstation.h"
#include "support/grid_typing.h"
#include "support/cut_texts.h"
#include "support/full_length_rows.h"
#include "support/printers.h"
#include "support/page_pdf.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using kelm::framework::FamilyRegistry;
using kelm::framework::TBaseForm;

namespace kelm::test {
namespace {

// Answers every question as a user who goes on would (Yes, OK) and keeps what was asked.
class WalkPrompter : public ui::Prompter {
public:
    explicit WalkPrompter(QStringList* asked) : m_asked(asked) {}
    QString saveAs; // the file a save dialog is answered with
    ui::Reply ask(const ui::Prompt& p) override {
        ui::Reply r;
        if (p.kind == ui::PromptKind::SaveFile) { // the file of an export, not a message
            r.answer = saveAs.isEmpty() ? ui::Answer::Cancel : ui::Answer::Ok;
            r.value = saveAs;
            return r;
        }
        *m_asked << p.text;
        switch (p.kind) {
        case ui::PromptKind::YesNo:
        case ui::PromptKind::YesNoCancel:
            r.answer = ui::Answer::Yes;
            break;
        case ui::PromptKind::OpenFile:
        case ui::PromptKind::Folder:
        case ui::PromptKind::Print:
        case ui::PromptKind::InputLine:
            r.answer = ui::Answer::Cancel;
            break;
        default:
            r.answer = ui::Answer::Ok;
        }
        return r;
    }

private:
    QStringList* m_asked;
};

// Rows of a card printed by the walk: enough to break a page.
constexpr int kWierszeDoKarty = 30;

class CardWalk : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& r) override { app::registerProgramParts(r); }
    // the demo's measurements are walked with their cards
    bool zKartamiDemo() const override { return true; }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        core::programState().DataWydruku = QDate(2024, 7, 1); // the golden pages' print date
        core::setMainData(std::make_unique<core::TMainData>(openTestDatabase(db().connectionString())));
        core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<core::TPrawaDostepu>(w)});
        auto p = std::make_unique<WalkPrompter>(&asked);
        prompter = p.get();
        ui::setPrompter(std::move(p));
    }
    void TearDown() override {
        ui::setPrompter(nullptr);
        core::setMainData(nullptr);
        core::resetZalogowanegoUzytkownika();
        FamilyWorkstation::TearDown();
    }

    // A workstation of its own with the factor and a new session holding its new measurement.
    struct Pomiar {
        int IdSesji = 0, IdPom = 0, Wersja = 0;
    };
    // The SQL (with :Stan for the workstation's Id) runs before the session is made.
    Pomiar nowyPomiar(int idCzynn, int n, const QStringList& przedSesja = {}) {
        const int idStan = 910000 + n;
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (:Id, 0, :N, 1, 'Hala', 'H', '2000-01-01')"_s,
             {{u"Id"_s, idStan}, {u"N"_s, n + 1}});
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"_s,
             {{u"Id"_s, idStan}});
        exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, :C, 0)"_s,
             {{u"Id"_s, idStan}, {u"C"_s, idCzynn}});
        for (const QString& sql : przedSesja)
            exec(sql, sql.contains(u":Stan"_s) ? db::Params{{u"Stan"_s, idStan}} : db::Params{});
        framework::TStanowisko st(idStan, u"Hala"_s, QString(), u"N"_s, 0, QString(), -1, 0);
        db::Transaction tr(db());
        framework::TSesjaPom& s = st.DodajSesje(u"Pomiary"_s, QDate(2024, 6, 30), tr);
        tr.commit();
        Pomiar p;
        p.IdSesji = s.ID;
        if (framework::TGenPomCzynnika* m = s.ZnajdzPomiar(idCzynn)) {
            p.IdPom = m->Id;
            p.Wersja = m->DajWersjeKarty();
        }
        return p;
    }

    // The first grid of the editor's current page that a user can add rows to.
    static QTableView* pierwszaSiatka(TBaseForm& e) {
        QWidget* strona = e.PageControl1 ? e.PageControl1->currentWidget() : &e;
        for (QTableView* v : strona->findChildren<QTableView*>()) {
            auto* m = qobject_cast<db::DatasetModel*>(v->model());
            if (!m || !v->isVisibleTo(&e) || !v->isEnabled() || m->isReadOnly()) continue;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->isColumnEditable(c) && !v->isColumnHidden(c)) return v;
        }
        return nullptr;
    }

    // The full printout of the card (what "Wy&druk Karty Pełny" prints) exported to a PDF; its
    // page count as pdfinfo reads it (0 when nothing was printed).
    int drukujDoPdf(int IdPom, int idCzynn, int wersja) {
        return drukujDoPdf(
            [&] { return framework::DrukujKarteCzynnika(nullptr, IdPom, idCzynn, true, wersja); });
    }
    int drukujDoPdf(const std::function<bool()>& drukuj) {
        if (!drukuj()) return 0;
        output::TfrmPodglad* podglad = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
        if (!podglad) return 0;
        uciete = cutTexts(podglad->qrPodglad->pages()) + crowdedTexts(podglad->qrPodglad->pages());
        pagePdf(podglad->qrPodglad->pages(), nazwaPdf);
        pierwszaStrona = podglad->qrPodglad->pages().empty() ? QString()
                                                             : report::dumpPage(podglad->qrPodglad->pages().front());
        QTemporaryDir dir;
        prompter->saveAs = dir.path() + u"/karta.pdf"_s;
        podglad->OtworzPlik = [](const QString&) { return true; };
        const bool zapisany = podglad->bbPDFClick();
        prompter->saveAs.clear();
        podglad->close();
        delete podglad;
        if (!zapisany) return 0;
        QProcess info;
        info.start(u"pdfinfo"_s, {dir.path() + u"/karta.pdf"_s});
        if (!info.waitForFinished(30000) || info.exitCode() != 0) return 0;
        const QString wynik = QString::fromUtf8(info.readAllStandardOutput());
        const qsizetype i = wynik.indexOf(u"Pages:"_s);
        return i < 0 ? 0 : wynik.mid(i + 6).section(u'\n', 0, 0).trimmed().toInt();
    }

    // Runs otworz, which shows a card editor modally, and krok on the editor once it is the active
    // window; true when the editor came.
    static bool wEdytorze(const std::function<void()>& otworz, const std::function<void(TBaseForm*)>& krok) {
        bool otwarty = false;
        QTimer edytor;
        edytor.setInterval(5);
        QObject::connect(&edytor, &QTimer::timeout, [&] {
            auto* e = qobject_cast<TBaseForm*>(QApplication::activeModalWidget());
            if (!e || otwarty) return;
            otwarty = true;
            edytor.stop();
            e->activateWindow();
            pumpEvents();
            krok(e);
        });
        edytor.start();
        otworz();
        edytor.stop();
        return otwarty;
    }

    QStringList asked;
    QStringList uciete; // the texts the last printout printed cut, crowded or over a rule
    QString pierwszaStrona; // the dump of the last printout's first page
    QString nazwaPdf = QStringLiteral("karta");
    WalkPrompter* prompter = nullptr;
};

TEST_F(CardWalk, EveryCardEditorTakesARowTypedByKeys) {
    const auto& routes = FamilyRegistry::current().cardEditors();
    ASSERT_FALSE(routes.empty());
    // The own factors' card has no factor in a new database: one own factor assessed by criteria.
    exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
         u"VALUES (5900, 'Praca na wysokości', '5900', 'TCzynnikKryt', 150, 'PWlasny', 0, '')"_s);
    // Dialogs the editors open on the way (the box asking about data with errors): accepted.
    QTimer okienka;
    okienka.setInterval(5);
    // Any other dialog would stop the walk: noted and closed.
    QStringList inneOkna;
    QObject::connect(&okienka, &QTimer::timeout, [&inneOkna] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* info = qobject_cast<framework::TInfoForm*>(w)) {
            info->AcceptBtn->click();
        } else if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<TBaseForm*>(d)) {
            inneOkna << QString::fromLatin1(d->metaObject()->className());
            d->reject();
        }
    });
    okienka.start();

    int n = 0, wiersze = 0;
    QStringList wydrukowane; // the printouts (class and version) printed
    for (const auto& route : routes) {
        // the first factor of the route's identifiers that the dictionary holds
        int idCzynn = 0;
        for (const auto& z : route.ids.ranges)
            if (idCzynn == 0)
                idCzynn = scalar(u"SELECT MIN(ID) FROM DCzynn WHERE ID BETWEEN :Od AND :Do"_s,
                                 {{u"Od"_s, z.from}, {u"Do"_s, z.to}})
                              .toInt();
        if (idCzynn == 0) {
            ADD_FAILURE() << route.editorClass.toStdString() << ": no factor of its identifiers";
            continue;
        }
        SCOPED_TRACE(QString(route.editorClass + u" for factor "_s + QString::number(idCzynn)).toStdString());
        asked.clear();
        const Pomiar p = nowyPomiar(idCzynn, ++n);
        ASSERT_GT(p.IdPom, 0) << "no measurement made";
        const int wersja = route.versions.holds(p.Wersja)                           ? p.Wersja
                           : route.versions.from != std::numeric_limits<int>::min() ? route.versions.from
                                                                                    : route.versions.to;
        bool zapisany = false, odmowa = false;
        QString uwagi;
        const bool otwarty = wEdytorze(
            [&] { zapisany = framework::EdytujKarteCzynnika(nullptr, p.IdPom, p.IdSesji, idCzynn, wersja); },
            [&](TBaseForm* e) {
            if (QTableView* v = pierwszaSiatka(*e)) {
                v->setFocus();
                gridKey(v, Qt::Key_Insert);
                auto* m = static_cast<db::DatasetModel*>(v->model());
                // refused (e.g. a card that needs its room chosen first): a message says why
                odmowa = m->rowCount() == 0;
                if (odmowa && asked.isEmpty()) uwagi = u"Insert added no row and said nothing"_s;
                const int r = std::max(0, v->currentIndex().row());
                for (int c = 0; c < m->columnCount() && e->isVisible(); ++c) {
                    if (!m->isColumnEditable(c) || v->isColumnHidden(c) || r >= m->rowCount()) continue;
                    gridClick(v, r, c);
                    gridType(v, u"1"_s);
                    gridKey(v, Qt::Key_Return);
                }
            } else if (route.usesDetail) {
                uwagi = u"no grid to add a row to"_s;
            }
            if (e->isVisible()) QTest::mouseClick(e->OKBtn, Qt::LeftButton);
            pumpEvents();
            if (e->isVisible()) QTest::mouseClick(e->IgnoreBtn, Qt::LeftButton);
            pumpEvents();
            if (e->isVisible()) e->done(QDialog::Rejected);
        });
        ASSERT_TRUE(otwarty) << "the editor did not open: " << asked.join(u" | "_s).toStdString();
        EXPECT_TRUE(uwagi.isEmpty()) << uwagi.toStdString();
        for (const QString& t : std::as_const(asked))
            EXPECT_FALSE(t.trimmed().isEmpty()) << "an empty message";

        // What is stored: the rows of the card's detail tables.
        int zapisane = 0;
        for (const auto& pair : FamilyRegistry::current().cardTables(idCzynn, wersja))
            if (!pair.detailTable.isEmpty())
                zapisane += scalar(u"SELECT COUNT(*) FROM "_s + pair.detailTable + u" WHERE ID = :Id"_s,
                                   {{u"Id"_s, p.IdPom}})
                                .toInt();
        if (odmowa) {
            EXPECT_EQ(zapisane, 0) << "rows written after a refusal";
        } else if (zapisany && !route.usesDetail) {
            ++wiersze;
        } else if (zapisany) {
            EXPECT_GT(zapisane, 0) << "saved without its row; asked: " << asked.join(u" | "_s).toStdString();
            ++wiersze;
        } else {
            EXPECT_EQ(zapisane, 0) << "half-written";
            EXPECT_FALSE(asked.isEmpty()) << "not saved and nothing said";
        }
        // printed in full from the program, with its texts of full length in enough rows to break a
        // page: every text whole, none over another or over a rule; its first page as its golden
        // dump holds it. So is every other version's printout of the factor that reads the same tables.
        if (zapisany) {
            const auto tabele = [](int id, int w) {
                QStringList t;
                for (const auto& pair : FamilyRegistry::current().cardTables(id, w))
                    t << pair.cardTable.toUpper() + u'/' + pair.detailTable.toUpper();
                return t;
            };
            for (const auto& pair : FamilyRegistry::current().cardTables(idCzynn, wersja)) {
                fillToFullLength(db(), pair.cardTable, p.IdPom, 1);
                if (!pair.detailTable.isEmpty()) fillToFullLength(db(), pair.detailTable, p.IdPom, kWierszeDoKarty);
            }
            QList<int> wersje{wersja};
            for (const auto& w : FamilyRegistry::current().cardPrintouts()) {
                const int v = w.versions.holds(wersja)                               ? wersja
                              : w.versions.to != std::numeric_limits<int>::max() ? std::max(1, w.versions.to)
                                                                                 : w.versions.from;
                if (w.ids.holds(idCzynn) && !wersje.contains(v) && tabele(idCzynn, v) == tabele(idCzynn, wersja))
                    wersje << v;
            }
            for (const int v : std::as_const(wersje)) {
                const auto* wydruk = FamilyRegistry::current().cardPrintout({p.IdPom, idCzynn, v});
                if (!wydruk || wydrukowane.contains(wydruk->printoutClass + QString::number(v))) continue;
                wydrukowane << wydruk->printoutClass + QString::number(v);
                SCOPED_TRACE(QString(wydruk->printoutClass + u" v"_s + QString::number(v)).toStdString());
                uciete.clear();
                pierwszaStrona.clear();
                nazwaPdf = wydruk->printoutClass + u"_v"_s + QString::number(v);
                EXPECT_GE(drukujDoPdf(p.IdPom, idCzynn, v), 1) << "the full printout";
                EXPECT_TRUE(uciete.isEmpty())
                    << "texts printed cut or crowded: " << uciete.join(u", "_s).toStdString();
                if (!uciete.isEmpty())
                    std::cout << "CUT " << wydruk->printoutClass.toStdString() << " " << idCzynn << " v" << v
                              << ": " << uciete.join(u", "_s).toStdString() << std::endl;
                const auto g = report::compareWithGolden(
                    pierwszaStrona, sourceDir() + u"/tests/apps/kelmryz/golden/"_s + wydruk->printoutClass + u"_v"_s +
                                        QString::number(v) + u".txt"_s);
                EXPECT_TRUE(g.ok) << g.message.toStdString();
            }
        }
        std::cout << route.editorClass.toStdString() << " " << idCzynn << " v" << wersja
                  << (zapisany ? " saved" : " not saved") << " | " << asked.join(u" | "_s).toStdString()
                  << std::endl;
    }
    EXPECT_GT(wiersze, 0);
    std::cout << wydrukowane.size() << " of " << FamilyRegistry::current().cardPrintouts().size()
              << " printout routes printed: " << wydrukowane.join(u", "_s).toStdString() << std::endl;
    EXPECT_TRUE(inneOkna.isEmpty()) << inneOkna.join(u", "_s).toStdString();
}

// The demo database's measurements are complete as the program makes them: every chemical
// measurement has its card row with the limit values the program takes for the session's date,
// every lighting card of the room method has a room type of the dictionary, so its readings grid
// takes a reading typed by keys at once, and the newest sessions' noise cards are filled.
TEST_F(CardWalk, TheDemoMeasurementsAreCompleteAsTheProgramMakesThem) {
    struct Pomiar {
        int id, ses, czynnik;
        QDate data;
    };
    const auto pomiary = [&](const QString& warunek) {
        QList<Pomiar> l;
        db::Transaction tr(db());
        db::Query q(tr, u"SELECT p.ID, p.IDSesjaPom, p.IDCzynn, s.Data FROM PCzynSes p "_s
                        u"JOIN OSesPom s ON s.ID = p.IDSesjaPom JOIN DCzynn d ON d.ID = p.IDCzynn WHERE "_s +
                        warunek + u" ORDER BY p.ID"_s);
        q.exec();
        while (q.next())
            l.append(Pomiar{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDate()});
        return l;
    };
    const QList<Pomiar> chemiczne = pomiary(u"d.NazwaKlasy = 'TCzynnikChem'"_s);
    ASSERT_GT(chemiczne.size(), 10);
    for (const Pomiar& p : chemiczne) {
        SCOPED_TRACE(p.id);
        db::Transaction tr(db());
        const chemical::DaneCzChem nowy = chemical::NowyPomiarChem(p.data, chemical::CzytajNDSChem(tr, p.czynnik, p.data));
        tr.commit();
        const QString karta = u" FROM PCzChem WHERE ID = :Id AND IDSesjaPom = :S AND IDCzynn = :C"_s;
        const db::Params klucz{{u"Id"_s, p.id}, {u"S"_s, p.ses}, {u"C"_s, p.czynnik}};
        ASSERT_EQ(scalar(u"SELECT COUNT(*)"_s + karta, klucz).toInt(), 1);
        EXPECT_NE(nowy.NDSWz, 0) << "the limit value (or -1 for none) of the dictionary";
        EXPECT_FLOAT_EQ(scalar(u"SELECT NDSWz"_s + karta, klucz).toFloat(), float(nowy.NDSWz));
        EXPECT_FLOAT_EQ(scalar(u"SELECT NDSChWz"_s + karta, klucz).toFloat(), float(nowy.NDSChWz));
        EXPECT_EQ(scalar(u"SELECT Wersja"_s + karta, klucz).toInt(), nowy.Wersja);
        EXPECT_EQ(scalar(u"SELECT TypCzyn"_s + karta, klucz).toInt(), nowy.TypCzyn);
    }

    const QList<Pomiar> oswietlenie = pomiary(u"p.IDCzynn IN (10300, 10500)"_s);
    ASSERT_GT(oswietlenie.size(), 10);
    for (const Pomiar& p : oswietlenie) {
        SCOPED_TRACE(p.id);
        const bool natezenie = p.czynnik == 10300;
        const QString karta = natezenie ? u"POswNatz"_s : u"POswRown"_s;
        const QString pokoje = natezenie ? u"POSWNP_01"_s : u"POSWRP_01"_s;
        ASSERT_EQ(scalar(u"SELECT Wersja FROM "_s + karta + u" WHERE ID = :Id"_s, {{u"Id"_s, p.id}}).toInt(), 2);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + pokoje + u" r JOIN DNDSOsw1 d ON d.ID = r.IDDNDSOSW1 "_s
                         u"WHERE r.ID = :Id AND r.IDPOM = 1 AND r.NAZWA = d.NazwaPom AND r.WARTDOPNAT = d.DopNatz"_s,
                         {{u"Id"_s, p.id}})
                      .toInt(),
                  1);
    }

    // The noise measurements of the newest sessions have a filled card, computed by the program's
    // editor, that prints.
    const QList<Pomiar> halas = pomiary(u"p.IDCzynn = 30001 AND s.moznaKas = 'T'"_s);
    ASSERT_GT(halas.size(), 5);
    for (const Pomiar& h : halas) {
        SCOPED_TRACE(h.id);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHALFP WHERE ID = :Id"_s, {{u"Id"_s, h.id}}).toInt(), 1);
        EXPECT_EQ(scalar(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, h.id}}).toInt(), 3);
        const double poziom = scalar(u"SELECT ZmPoz FROM PHalF WHERE ID = :Id"_s, {{u"Id"_s, h.id}}).toDouble();
        EXPECT_TRUE(poziom == 80 || poziom == 83 || poziom == 88) << poziom;
    }
    EXPECT_GE(drukujDoPdf(halas.first().id, 30001,
                          scalar(u"SELECT Wersja FROM PHalF WHERE ID = :Id"_s, {{u"Id"_s, halas.first().id}}).toInt()),
              1);

    // A reading typed into the first demo illuminance card.
    const Pomiar& p = *std::find_if(oswietlenie.begin(), oswietlenie.end(), [](const Pomiar& o) { return o.czynnik == 10300; });
    bool zapisany = false;
    const bool otwarty = wEdytorze([&] { zapisany = framework::EdytujKarteCzynnika(nullptr, p.id, p.ses, 10300, 2); },
                                   [&](TBaseForm* e) {
        auto* odczyty = e->findChild<QTableView*>(u"DBGrid2"_s);
        if (!odczyty) return e->done(QDialog::Rejected);
        odczyty->setFocus();
        gridKey(odczyty, Qt::Key_Insert);
        gridEnter(odczyty, 0, static_cast<db::DatasetModel*>(odczyty->model())->columnOf(u"OSWNATZ"_s), u"350"_s);
        QTest::mouseClick(e->OKBtn, Qt::LeftButton);
        pumpEvents();
        if (e->isVisible()) e->done(QDialog::Rejected);
    });
    ASSERT_TRUE(otwarty);
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(scalar(u"SELECT OSWNATZ FROM POSWNPP_01 WHERE ID = :Id AND IDPOM = 1"_s, {{u"Id"_s, p.id}}).toDouble(), 350);
    EXPECT_EQ(scalar(u"SELECT OSWNATZ FROM POswNatz WHERE ID = :Id"_s, {{u"Id"_s, p.id}}).toDouble(), 350);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u" | "_s).toStdString();
}

// Every measurement of the demo database as the session window knows it: its session's date and
// the card version its card opens in.
struct DemoPomiar {
    int id, ses, czynnik, wersja, status;
    QDate data;
    bool najnowsza;
};
// The workstations of the demo with sessions (and their short names), each with its sessions and
// their measurements read, as the main window shows them to a user who opens the demo today (every
// session in view).
struct StanowiskoDemo {
    QString nazwa;
    std::unique_ptr<framework::TStanowisko> st;
};
std::vector<StanowiskoDemo> stanowiskaDemo(db::Database& baza) {
    core::programState().DataStanu = QDate::currentDate();
    std::vector<StanowiskoDemo> l;
    db::Transaction tr(baza);
    db::Query q(tr, u"SELECT DISTINCT s.IDStan, o.SkrotNazwa FROM OSesPom s JOIN OStrukt o ON o.Id = s.IDStan "_s
                    u"ORDER BY 1"_s);
    q.exec();
    while (q.next())
        l.push_back({q.value(1).toString(), std::make_unique<framework::TStanowisko>(
                                                q.value(0).toInt(), QString(), QString(), u"N"_s, 0, QString(), -1, 0)});
    for (const StanowiskoDemo& s : l)
        for (const auto& e : s.st->DajSesje(tr))
            e.Object->DajListePom(tr);
    tr.commit();
    return l;
}
QList<DemoPomiar> pomiaryDemo(db::Database& baza) {
    QList<DemoPomiar> l;
    for (const StanowiskoDemo& s : stanowiskaDemo(baza))
        for (const auto& e : s.st->DajSesje())
            for (const auto& p : e.Object->Pomiary())
                l.append(DemoPomiar{p->Id, e.Object->ID, p->DajIdCzynn(), p->DajWersjeKarty(), p->Status,
                                    core::toQDate(e.Object->Data), e.Object->MoznaKas});
    return l;
}

// Every card of the demo opens in its editor without a word and prints; each family the demo
// measures has, in the workstations' newest sessions, cards filled by the program's editor
// (activities, readings, samples, criteria typed in; computed, status 3) that open with their rows.
TEST_F(CardWalk, EveryDemoCardOpensAndPrintsAndTheNewestAreFilled) {
    const QList<DemoPomiar> pomiary = pomiaryDemo(db());
    ASSERT_GT(pomiary.size(), 100);
    QSet<int> zKarta, wypelnione;
    QStringList bez;
    for (const DemoPomiar& p : pomiary) {
        SCOPED_TRACE(QString(u"measurement "_s + QString::number(p.id) + u" of factor "_s + QString::number(p.czynnik))
                         .toStdString());
        if (!FamilyRegistry::current().cardEditor(p.czynnik, p.wersja)) continue;
        zKarta << p.czynnik;
        asked.clear();
        bool bezWierszy = false;
        const bool otwarty = wEdytorze(
            [&] { framework::EdytujKarteCzynnika(nullptr, p.id, p.ses, p.czynnik, p.wersja); },
            [&](TBaseForm* e) {
                // a filled card shows its rows in the version the window opens it in
                bezWierszy = e->PTbl.isOpen() && e->PTbl.isEmpty();
                QTest::mouseClick(e->IgnoreBtn, Qt::LeftButton);
                pumpEvents();
                if (e->isVisible()) e->done(QDialog::Rejected);
            });
        EXPECT_TRUE(otwarty) << asked.join(u" | "_s).toStdString();
        EXPECT_TRUE(asked.isEmpty()) << asked.join(u" | "_s).toStdString();
        output::TfrmPodglad* podglad = nullptr;
        ASSERT_TRUE(framework::DrukujKarteCzynnika(nullptr, p.id, p.czynnik, true, p.wersja));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<output::TfrmPodglad*>(w); o && o->isVisible()) podglad = o;
        ASSERT_NE(podglad, nullptr) << "nothing printed";
        EXPECT_GE(podglad->qrPodglad->pages().size(), 1u);
        podglad->close();
        delete podglad;
        if (p.najnowsza) {
            EXPECT_EQ(p.status, 3) << "the newest session's card is filled and computed";
            EXPECT_FALSE(bezWierszy) << "the filled card opens without its rows";
            if (p.status == 3) wypelnione << p.czynnik;
        }
        if (p.najnowsza && p.status != 3) bez << QString::number(p.czynnik);
    }
    EXPECT_EQ(wypelnione, zKarta) << "every factor with a card has filled ones; not: " << bez.join(u", "_s).toStdString();
    // the families beyond harmful noise are there
    for (int f : {272, 10100, 10300, 25360})
        EXPECT_TRUE(wypelnione.contains(f)) << f;
}

// No demo factor lacks its limit values on its session's date: the check each kind makes when a
// measurement date changes takes the session's date without the message that the factor should
// leave the session (the chemical agents' and dusts' records, the lighting room types...).
TEST_F(CardWalk, NoDemoFactorLacksItsLimitOnItsSessionsDate) {
    int sprawdzone = 0;
    for (const StanowiskoDemo& st : stanowiskaDemo(db())) {
        for (const auto& e : st.st->DajSesje()) {
            framework::TSesjaPom& s = *e.Object;
            for (const auto& p : s.Pomiary()) {
                SCOPED_TRACE(QString(st.nazwa + u", "_s + core::DateToStr(core::toQDate(s.Data)) + u", "_s +
                                     p->DajNazweCzynn())
                                 .toStdString());
                framework::TGenCzynnik* rodzaj = p->DajCzynnik();
                ASSERT_NE(rodzaj, nullptr);
                asked.clear();
                p->DataPom = s.Data;
                EXPECT_TRUE(rodzaj->UaktWartDopPom(*p));
                for (const QString& t : std::as_const(asked))
                    EXPECT_FALSE(t.contains(u"powinien być usunięty"_s)) << t.toStdString();
                ++sprawdzone;
            }
        }
    }
    EXPECT_GT(sprawdzone, 100);
}

// The walk of a user through the session window for a new measurement of a factor: the
// measurement's date typed on "Dane ogólne" (it must stay when the field is left), "Dane &Pomiarowe",
// one activity typed into the card's grids by keys and clicks (the card computes), OK, the
// measurement read back, "Wy&druk Karty Pełny" exported to a PDF, no message on the way.
struct Wpis {
    QString pole = {};    // the column; empty: Insert pressed in the grid
    QString tekst = {};   // typed into the cell; kWielokropek: the cell's "..." button pressed;
                     // kZatwierdz: the cell confirmed with Enter as it is
    QString siatka = {};  // the grid's objectName; empty: the first grid a row can be added to
};
const QString kWielokropek = u"..."_s;
const QString kZatwierdz = u"\n"_s;

struct SesjaKarty {
    int idCzynn;
    std::vector<Wpis> wpisy; // after Insert in the first grid
    QString tabela, kolumna; // the card's value read back
    double wartosc;
    QString status = u"Wykonano obliczenia"_s; // how the card's status text begins
    // What the workstation needs first (SQL with :Stan for its Id).
    QStringList stanowisko = {};
    // What a user does in the editor before typing (e.g. a choice in a dialog).
    std::function<void(TBaseForm&)> przed = {};
};

void PrintTo(const SesjaKarty& c, std::ostream* os) {
    *os << "factor " << c.idCzynn;
}

class SessionCardWalk : public CardWalk, public ::testing::WithParamInterface<SesjaKarty> {};

TEST_P(SessionCardWalk, ACardIsTypedInFromTheSessionWindowAndPrinted) {
    const SesjaKarty& c = GetParam();
    const Pomiar p = nowyPomiar(c.idCzynn, 1, c.stanowisko);
    core::programState().ProgramFolder = freshDir(u"card-walk"_s);
    framework::TStanowisko st(910001, u"Hala"_s, QString(), u"N"_s, 0, QString(), -1, 0);
    framework::TfrmPomiar w;
    ASSERT_TRUE(w.Otworz(st.DajSesje().object(0)));
    w.show();
    pumpEvents();
    for (int i = 0; i < w.lbCzynniki->count(); ++i) {
        w.lbCzynniki->setCurrentRow(i);
        w.lbCzynnikiClick();
        if (w.BiezPomiar && w.BiezPomiar->DajIdCzynn() == c.idCzynn) break;
    }
    ASSERT_TRUE(w.BiezPomiar && w.BiezPomiar->DajIdCzynn() == c.idCzynn);

    QString status;
    const auto wpisz = [&](TBaseForm* e) {
        if (c.przed) c.przed(*e);
        QTableView* pierwsza = pierwszaSiatka(*e);
        if (!pierwsza) return e->done(QDialog::Rejected);
        pierwsza->setFocus();
        gridKey(pierwsza, Qt::Key_Insert);
        for (const Wpis& w : c.wpisy) {
            QTableView* v = w.siatka.isEmpty() ? pierwsza : e->findChild<QTableView*>(w.siatka);
            if (!v) return e->done(QDialog::Rejected);
            auto* m = static_cast<db::DatasetModel*>(v->model());
            if (w.pole.isEmpty()) {
                v->setFocus();
                gridKey(v, Qt::Key_Insert);
                continue;
            }
            const int wiersz = std::max(0, v->currentIndex().row());
            if (w.tekst == kZatwierdz) {
                gridClick(v, wiersz, m->columnOf(w.pole));
                gridKey(v, Qt::Key_Return);
                continue;
            }
            if (w.tekst != kWielokropek) {
                gridEnter(v, wiersz, m->columnOf(w.pole), w.tekst);
                continue;
            }
            gridClick(v, wiersz, m->columnOf(w.pole));
            gridKey(v, Qt::Key_F2);
            auto* przycisk = v->findChild<QAbstractButton*>(u"ellipsisButton"_s);
            if (!przycisk) return e->done(QDialog::Rejected);
            QTest::mouseClick(przycisk, Qt::LeftButton);
            pumpEvents();
        }
        status = e->DescrData->toPlainText();
        QTest::mouseClick(e->OKBtn, Qt::LeftButton);
        pumpEvents();
        if (e->isVisible()) e->done(QDialog::Rejected);
    };
    // the measurement's date first, as the window asks for it; leaving the field keeps it
    w.eData->setFocus();
    QTest::keyClicks(w.eData, u"2024-06-30"_s);
    w.bDanePom->setFocus();
    pumpEvents();
    EXPECT_EQ(w.eData->text(), u"2024-06-30"_s) << "the date typed is kept when the field is left";
    const bool otwarty = wEdytorze(
        [&] {
            QTest::mouseClick(w.bDanePom, Qt::LeftButton);
            pumpEvents();
        },
        wpisz);
    ASSERT_TRUE(otwarty) << asked.join(u" | "_s).toStdString();
    EXPECT_TRUE(status.startsWith(c.status)) << status.toStdString();
    EXPECT_NEAR(
        scalar(u"SELECT "_s + c.kolumna + u" FROM "_s + c.tabela + u" WHERE ID = :Id"_s, {{u"Id"_s, p.IdPom}})
            .toDouble(),
        c.wartosc, 1e-3);
    EXPECT_EQ(scalar(u"SELECT Status FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, p.IdPom}}).toInt(), 3);
    EXPECT_EQ(core::DateToStr(
                  scalar(u"SELECT DataPom FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, p.IdPom}}).toDate()),
              u"2024-06-30"_s);
    ASSERT_TRUE(w.BiezPomiar && w.BiezPomiar->DajIdCzynn() == c.idCzynn) << "the measurement read back";

    EXPECT_GE(drukujDoPdf([&] {
                  QTest::mouseClick(w.bWydrPPom, Qt::LeftButton);
                  pumpEvents();
                  return true;
              }),
              1);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u" | "_s).toStdString();
}

// Ultrasound of the later versions: every band at Leq 90 dB and Lmax 100 dB.
std::vector<Wpis> pasmaUltra() {
    std::vector<Wpis> w;
    for (const char16_t* f : {u"10", u"12", u"16", u"20", u"25", u"31", u"40"}) {
        w.push_back({u"LEQT"_s + QString::fromUtf16(f), u"90"_s, u"DBGrid2"_s});
        w.push_back({u"LMAX"_s + QString::fromUtf16(f), u"100"_s, u"DBGrid2"_s});
    }
    return w;
}

// The lighting room cards of version 2 take readings only for a room (zone, task) type: a
// double click on the empty room grid opens the type dialog, where the type of "Pisanie,
// czytanie, przetwarzanie danych" (500 lx) is clicked and confirmed.
void rodzajWnetrza(TBaseForm& e) {
    auto* pokoje = e.findChild<QTableView*>(u"DBGrid1"_s);
    if (!pokoje) return;
    whenModalShown(u"frmOswStan"_s, [](QWidget* w) {
        auto& d = *static_cast<lighting::TfrmOswStan*>(w);
        QTreeWidgetItem* it = lighting::ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), 11);
        if (!it) return static_cast<QDialog&>(d).reject();
        lighting::PokazWezel(d.Drzewo(), it);
        d.Drzewo()->scrollToItem(it);
        QTest::mouseClick(d.Drzewo()->viewport(), Qt::LeftButton, {}, d.Drzewo()->visualItemRect(it).center());
        pumpEvents();
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    });
    QTest::mouseDClick(pokoje->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    pumpEvents();
    e.activateWindow(); // back from the dialog
    pumpEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Families, SessionCardWalk,
    ::testing::Values(
        // harmful noise: an activity of 85 dB for the whole shift
        SesjaKarty{30001,
                   {{u"CZYNNOSC"_s, u"Szlifowanie"_s},
                    {u"L"_s, u"85"_s},
                    {u"M"_s, u"90"_s},
                    {u"C"_s, u"100"_s},
                    {u"T"_s, u"480"_s},
                    {u"DZIEN"_s, u"1"_s}},
                   u"PHalF"_s,
                   u"ZmPoz"_s,
                   85},
        // monotony: an operation of the default type (up to 10 kg) repeated 500 times a shift
        SesjaKarty{30007,
                   {{u"CZYNNOSC"_s, u"Pakowanie"_s}, {u"CZAS"_s, u"4"_s}, {u"LICZBAOPER"_s, u"500"_s}},
                   u"PMonot"_s,
                   u"LiczbaPow2"_s,
                   500},
        // general vibration: 0.5, 0.5 and 1.0 m/s2 on the axes for the whole shift, A(8) = max(1.4 ax, 1.4
        // ay, az)
        SesjaKarty{10200,
                   {{u"CZYNNOSC"_s, u"Jazda wózkiem"_s},
                    {u"AWRMSX"_s, u"0.5"_s},
                    {u"AWRMSY"_s, u"0.5"_s},
                    {u"AWRMSZ"_s, u"1"_s},
                    {u"T"_s, u"480"_s}},
                   u"PDrgOgln"_s,
                   u"PrzyspDrgO01"_s,
                   1.0},
        // hot microclimate: Tg 30, Tnw 20, Ta 25 degrees, WBGT 23 (0.7 Tnw + 0.3 Tg) for the whole shift
        SesjaKarty{50001,
                   {{u"CZYNNOSC"_s, u"Obsługa pieca"_s},
                    {u"TG"_s, u"30"_s},
                    {u"TNW"_s, u"20"_s},
                    {u"TA"_s, u"25"_s},
                    {u"WBGT"_s, u"23"_s},
                    {u"M"_s, u"200"_s},
                    {u"TPOM"_s, u"480"_s}},
                   u"PMKlmGrc"_s,
                   u"WartZm"_s,
                   23,
                   u"Wprowadzone dane odpowiadają środowisku jednorodnemu"_s},
        // infrasound: 90 dB G for the whole shift
        SesjaKarty{30005,
                   {{u"CZYNNOSC"_s, u"Obsługa sprężarki"_s},
                    {u"POZG"_s, u"90"_s},
                    {u"T"_s, u"480"_s},
                    {u"DZIEN"_s, u"1"_s}},
                   u"PHalInfU"_s,
                   u"RPozG8h"_s,
                   90},
        // static load: 600 s of forced posture (back 2, arms 1, legs 4) with 12 kg
        SesjaKarty{30006,
                   {{u"KODPLECY"_s, u"2"_s},
                    {u"KODRAMIONA"_s, u"1"_s},
                    {u"KODNOGI"_s, u"4"_s},
                    {u"CZYNNOSC"_s, u"Montaż"_s, u"DBGrid1"_s},
                    {u"CZAS"_s, u"600"_s, u"DBGrid1"_s},
                    {u"OBCZEWN"_s, u"12"_s, u"DBGrid1"_s},
                    {u"POZYCJA"_s, u"wymuszona"_s, u"DBGrid1"_s}},
                   u"PObcStat"_s,
                   u"CZASW3M"_s,
                   93.75},
        // ultrasound: 90 dB in every band for the whole shift
        SesjaKarty{30003,
                   [] {
                       std::vector<Wpis> w{{u"CZYNNOSC"_s, u"Czyszczenie"_s},
                                           {u"T"_s, u"480"_s},
                                           {u"DZIEN"_s, u"2"_s}};
                       for (const Wpis& p : pasmaUltra()) w.push_back(p);
                       return w;
                   }(),
                   u"PHalUltF"_s,
                   u"LEQ10"_s,
                   90,
                   QString()}, // a card without errors states nothing
        // hand-arm vibration: 1 m/s2 on each axis for the whole shift, A(8) = sqrt(3)
        SesjaKarty{10100,
                   {{u"AWRMSX"_s, u"1"_s},
                    {u"AWRMSY"_s, u"1"_s},
                    {u"AWRMSZ"_s, u"1"_s},
                    {u"CZYNNOSC"_s, u"Szlifowanie"_s, u"DBGrid1"_s},
                    {u"T"_s, u"480"_s, u"DBGrid1"_s}},
                   u"PDrgKonc"_s,
                   u"PRZYSPDRGK01"_s,
                   1.7320508},
        // moderate microclimate: 1 met, 1 clo, 22 degrees, 0.1 m/s, 1400 Pa; PMV -0.33 by "..."
        SesjaKarty{50007,
                   {{u"CZYNNOSC"_s, u"Praca biurowa"_s},
                    {u"M"_s, u"58.15"_s},
                    {u"W"_s, u"0"_s},
                    {u"ICL"_s, u"0.155"_s},
                    {u"TA"_s, u"22"_s},
                    {u"TR"_s, u"22"_s},
                    {u"VAR"_s, u"0.1"_s},
                    {u"PA"_s, u"1400"_s},
                    {u"WARTZMPMV"_s, kWielokropek},
                    {u"WARTZMPPD"_s, kZatwierdz}},
                   u"PMKlmUmiar"_s,
                   u"WARTZMPMV"_s,
                   -0.3284},
        // illuminance, version 2: a reading of 450 lx on the task area of the chosen room type
        SesjaKarty{10300,
                   {{u"OSWNATZ"_s, u"450"_s, u"DBGrid2"_s}},
                   u"POswNatz"_s,
                   u"OSWNATZ"_s,
                   450,
                   u"Wyznaczono wartość średnią natężenia"_s,
                   {},
                   rodzajWnetrza},
        // physical effort of a man: 10 kJ a minute for the whole shift, 4800 kJ
        SesjaKarty{50003,
                   {{u"CZYNNOSC"_s, u"Przenoszenie"_s}, {u"T"_s, u"480"_s}, {u"WEMIN"_s, u"10"_s}},
                   u"PWysFiz"_s,
                   u"WARTZMNAZMROB"_s,
                   4800,
                   u"Zestaw wprowadzonych szczegółowych danych pomiarowych jest poprawny"_s,
                   {u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (9101, 'Nowak', 'Jan', 1)"_s,
                    u"INSERT INTO OPracow VALUES (9101, :Stan, '2020-01-01', NULL)"_s}},
        // EM field: a 1 MHz E+H component, a point of 150 V/m and 0.2 A/m from source Z1
        SesjaKarty{40010,
                   {{u"WARTFZM"_s, u"1"_s},
                    {u"FZMJEDN"_s, u"MHz"_s},
                    {u"WARTWIELK"_s, u"E+H"_s},
                    {u"WART1JEDN"_s, u"[V/m]"_s},
                    {u"WART2JEDN"_s, u"[A/m]"_s},
                    {{}, {}, u"dbgrPomCzyn"_s},
                    {u"SYMBPNT"_s, u"A"_s, u"dbgrPomCzyn"_s},
                    {u"SYMBZR"_s, u"Z1"_s, u"dbgrPomCzyn"_s},
                    {u"WARTEZM"_s, u"150"_s, u"dbgrPomCzyn"_s},
                    {u"WARTHZM"_s, u"0.2"_s, u"dbgrPomCzyn"_s}},
                   u"PEM0300"_s,
                   u"TYPCSTREF"_s,
                   1},
        // laser: a continuous 650 nm laser, a point on the skin of 50 W/m2
        SesjaKarty{50006,
                   {{u"DLFALI"_s, u"650"_s},
                    {{}, {}, u"DBGrid2"_s},
                    {u"CZYNNOSC"_s, u"Justowanie"_s, u"DBGrid2"_s},
                    {u"TJEDN"_s, u"0.25"_s, u"DBGrid2"_s},
                    {u"TCALK"_s, u"100"_s, u"DBGrid2"_s},
                    {u"WARTZM"_s, u"50"_s, u"DBGrid2"_s}},
                   u"PPRMLAS"_s,
                   u"WARTZM"_s,
                   50},
        // infrared, version 3: a point on the face of 100 W/m2 for 5 s, 500 J/m2 on the skin
        SesjaKarty{50004,
                   {{u"CZYNNOSC"_s, u"Obsługa pieca"_s},
                    {u"TYPNARAZENIA"_s, u"twarz"_s},
                    {u"T"_s, u"5"_s},
                    {u"WARTOSCZM"_s, u"100"_s, u"DBGrid2"_s}},
                   u"PPRMPODC"_s,
                   u"WARTPORSKORY"_s,
                   500},
        // ultraviolet, version 2: an effective irradiance of the eyes of 3 W/m2 for 10 s
        SesjaKarty{50005,
                   {{u"CZYNNOSC"_s, u"Spawanie"_s}, {u"T"_s, u"10"_s}, {u"WARTOSC"_s, u"3"_s}},
                   u"PPRMNADF"_s,
                   u"WARTPORNAPRSK"_s,
                   30},
        // a mechanical factor: an own criterion of weight 2 at value 0, so p = 1 - 0 * 1.3^-t
        SesjaKarty{2001, {{u"KRYTERIUM"_s, u"Osłony"_s}, {u"WAGA"_s, u"2"_s}}, u"PCzMech"_s, u"PrawdNast"_s, 1},
        // explosion and fire: a row of 2 hours (its activity not yet picked), the total time 2
        SesjaKarty{4000, {{u"CZASPRAC"_s, u"2"_s}}, u"PCzWybuch"_s, u"SumCzasPrac"_s, 2, QString()}),
    [](const ::testing::TestParamInfo<SesjaKarty>& i) { return "Factor" + std::to_string(i.param.idCzynn); });

} // namespace
} // namespace kelm::test

