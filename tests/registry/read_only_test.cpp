// The demo read-only user ("podglad", every right 1) tries every way of storing data that the
// program has: laboratories, the session rename, the characteristics text, the card label texts,
// the report title, the card clause, the options, the factor codes and the risk-reduction
// methods. The windows show the data without a way to store it, and the storing steps refuse
// when they are reached all the same; the stored rows never change.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/my_ini_file.h"
#include "core/options_dialog.h"
#include "db/demo/demo_users.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/admin_dialogs.h"
#include "registry/admin_menu.h"
#include "registry/factor_codes_window.h"
#include "registry/employment_change_notice.h"
#include "registry/laboratories.h"
#include "registry/risk_reduction_window.h"
#include "registry/session_dialog.h"
#include "registry/structure_model.h"
#include "registry/workstation_copy_window.h"
#include "registry/workstation_dialogs.h"
#include "registry_test_support.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/structure_views.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// The tables a window of the program may write, dumped row by row.
QString storedData() {
    static const QStringList tables{u"OLab"_s,     u"OSesPom"_s, u"PCzynSes"_s, u"OCzStan"_s,
                                    u"OStanow"_s,  u"OCZYNETYKKP"_s, u"OPARAM"_s, u"DCzynn"_s,
                                    u"DMetPom"_s,  u"DMetCzyn"_s, u"OMetZmRyz"_s};
    QString dump;
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    for (const QString& table : tables) {
        kelm::db::Query q(tr, u"SELECT * FROM "_s + table + u" ORDER BY 1"_s);
        q.exec();
        while (q.next()) {
            dump += table;
            for (int c = 0; c < q.columnCount(); ++c)
                // The lock columns (and the change time the lock's update sets) change when a
                // window is opened under its lock.
                if (table != u"OStanow"_s ||
                    !(q.columnName(c).startsWith(u"CZAS"_s) || q.columnName(c) == u"COMPNAME"_s ||
                      q.columnName(c) == u"IDPOLACZENIA"_s || q.columnName(c) == u"DATAZMIANY"_s))
                    dump += u'|' + q.value(c).toString();
            dump += u'\n';
        }
    }
    tr.commit();
    return dump;
}

class ReadOnlyUser : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"read-only"_s);
        kelm::db::Database& db = kelm::core::DajBazeDanych();
        // One laboratory and one risk-reduction method, so that there is something to change.
        db.exec(
            u"INSERT INTO OLab (ID, SkrotNazwa, Nazwa) VALUES (NEXT VALUE FOR GenOLab, 'LAB', 'Laboratorium')"_s);
        db.exec(
            u"INSERT INTO OMetZmRyz (Id, Nazwa, Rodz) VALUES (NEXT VALUE FOR GenOMetZmRyz, 'Osłony', 1)"_s);
        loginAsDemoReader();
        main = kelm::test::openMainWindowFromRegistry();
        tokarz =
            kelm::test::nodesByText(main->tvStruktPrzeds, u"[ST-00001] Tokarz"_s)
                .value(0);
        ASSERT_TRUE(tokarz.isValid());
        main->tvStruktPrzeds->setCurrentIndex(tokarz);
        before = storedData();
        // Any message not expected below fails the test.
        prompts.emplace();
    }
    void TearDown() override {
        prompts.reset();
        EXPECT_EQ(storedData(), before) << "the read-only user changed stored data";
        kelm::test::resetDemoProgram();
    }
    // The rights of the demo database's read-only user, as the login reads them.
    static void loginAsDemoReader() {
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        const auto reader = kelm::core::CzytajUzytkownikaPoNazwie(tr, kelm::dbsetup::readerUserName());
        tr.commit();
        ASSERT_TRUE(reader.has_value());
        kelm::core::ustawZalogowanegoUzytkownika(
            {reader->Id, reader->Nazwa, kelm::core::OpisUzytkownikaZ(*reader),
             std::make_shared<kelm::core::TPrawaDostepu>(reader->Prawa)});
        ASSERT_EQ(kelm::core::Prawa().RDodLab, kelm::core::pdOdczyt);
    }
    // A storing step reached in spite of the disabled controls: refused with the read-only text.
    template <typename Fn> void refused(Fn&& step) {
        (*prompts)->expectMessage(kelm::core::komunikatTylkoOdczyt());
        step();
        EXPECT_TRUE((*prompts)->queue.empty()) << "not refused";
        (*prompts)->queue.clear();
    }
    TfrmStanowiska* main = nullptr;
    QModelIndex tokarz;
    QString before;
    std::optional<kelm::test::PrompterGuard> prompts;
};

TEST_F(ReadOnlyUser, Laboratories) {
    TfrmLab& form = *frmLab();
    form.Wczytaj(); // the laboratory has no logo: nothing is said about it
    const int laboratories = form.Laboratoria().count();
    ASSERT_GE(laboratories, 1);
    for (auto* b : {form.bDodaj, form.bModyf, form.bUsun, form.bZapisz})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(form.mNazSkr->isReadOnly());

    refused([&] { form.bDodajClick(); });
    EXPECT_EQ(form.TrybEdycjiLab, TfrmLab::Przegladanie);
    refused([&] { form.bModyfClick(); });
    // The fields changed anyway and "Zapisz" pressed in the adding mode.
    form.TrybEdycjiLab = TfrmLab::Dodawanie;
    form.mNazSkr->setPlainText(u"NOWE"_s);
    refused([&] { form.bZapiszClick(); });
    refused([&] { form.bUsunClick(); });
    EXPECT_EQ(form.Laboratoria().count(), laboratories);
}

TEST_F(ReadOnlyUser, SessionRename) {
    ASSERT_GE(main->lbSesjePom->count(), 1);
    main->lbSesjePom->setCurrentRow(0);
    EXPECT_FALSE(main->miZmienSes->isEnabled());
    main->miZmienSesClick(); // nothing opens: an unexpected window would fail below
    kelm::framework::TSesjaPom* session = main->BiezStanowisko()->DajSesje().object(0);
    const QString name = session->Nazwa;
    refused([&] { EXPECT_FALSE(frmNowaSesjaPom()->WykonajZmiane(session)); });
    EXPECT_EQ(session->Nazwa, name);
}

// New session, update, deletion and the removal of a factor from a session: the questions may be
// answered, the storing is refused. The factors of the workstation are only shown.
TEST_F(ReadOnlyUser, SessionCommandsAndTheWorkstationsFactors) {
    ASSERT_EQ(kelm::core::Prawa().PSESJA, kelm::core::pdOdczyt);
    ASSERT_EQ(kelm::core::Prawa().ACZYNSTAN, kelm::core::pdOdczyt);
    ASSERT_GE(main->lbSesjePom->count(), 1);
    main->lbSesjePom->setCurrentRow(0);
    refused([&] { main->bNowaSesjaClick(); });
    refused([&] { EXPECT_FALSE(frmNowaSesjaPom()->WykonajNowa(main->BiezStanowisko())); });
    main->lbSesjePom->setCurrentRow(0);
    refused([&] { main->bAktualSesjeClick(); });
    main->lbSesjePom->setCurrentRow(0);
    // Told before being asked anything about the deletion.
    refused([&] { main->bUsunSesjeClick(); });

    main->lbSesjePom->setCurrentRow(0);
    main->lbSesjePomClick();
    ASSERT_GE(main->lbCzynniki->count(), 1);
    main->lbCzynniki->setCurrentRow(0);
    refused([&] { main->bUsunCzynnClick(); });

    // The factor hub opens under the workstation lock; its OK stores nothing.
    whenModalShown([](QWidget* w) { child<QPushButton>(w, u"bOk"_s)->click(); });
    main->bCzynnikiClick();
}

TEST_F(ReadOnlyUser, Characteristics) {
    // Even asked for the editing mode, the window only shows the text.
    bool readOnly = false;
    whenModalShown([&](QWidget* w) {
        auto* text = child<QPlainTextEdit>(w, u"mmOpis"_s);
        readOnly = text->isReadOnly();
        text->setPlainText(u"zmieniony opis"_s);
        static_cast<QDialog*>(w)->done(kelm::core::mrOk);
    });
    frmCharStan()->Pokaz(StruktWezla(tokarz), 1);
    EXPECT_TRUE(readOnly);
}

TEST_F(ReadOnlyUser, CardLabelsTitleAndClause) {
    TfrmEtykPomKP labels;
    whenModalShown([&](QWidget* w) {
        kelm::db::Dataset* table = labels.tblEtykiety();
        EXPECT_FALSE(table->canModify());
        const QModelIndex cell = labels.dbgEtykiety->model()->index(0, 1);
        EXPECT_FALSE(labels.dbgEtykiety->model()->flags(cell) & Qt::ItemIsEditable);
        EXPECT_ANY_THROW(table->edit());
        static_cast<QDialog*>(w)->done(kelm::core::mrOk);
    });
    labels.WykonajForm();

    TfrmTytSpraw title;
    whenModalShown([&](QWidget* w) {
        EXPECT_TRUE(title.eTytSpraw->isReadOnly());
        EXPECT_FALSE(child<QPushButton>(w, u"bOK"_s)->isEnabled());
        title.eTytSpraw->setText(u"Inny tytuł"_s);
        refused([&] { QMetaObject::invokeMethod(child<QPushButton>(w, u"bOK"_s), "clicked"); });
        EXPECT_TRUE(w->isVisible());
        child<QPushButton>(w, u"bAnuluj"_s)->click();
    });
    title.WykonajForm();

    TfrmFormula clause;
    whenModalShown([&](QWidget* w) {
        EXPECT_TRUE(clause.mFormula->isReadOnly());
        EXPECT_FALSE(child<QPushButton>(w, u"bOK"_s)->isEnabled());
        clause.mFormula->setPlainText(u"Inna formuła"_s);
        refused([&] { QMetaObject::invokeMethod(child<QPushButton>(w, u"bOK"_s), "clicked"); });
        child<QPushButton>(w, u"bAnuluj"_s)->click();
    });
    clause.WykonajForm();
}

TEST_F(ReadOnlyUser, Options) {
    auto options = std::make_unique<kelm::core::TfrmSort>();
    auto configuration = [] {
        QFile f(kelm::core::IniFile().fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray ini = configuration();
    whenModalShown([&](QWidget*) {
        EXPECT_FALSE(options->pcDanePom->widget(0)->isEnabled());
        EXPECT_FALSE(options->edStopkaOg->isEnabled());
        options->edStopkaOg->setText(u"Inna stopka"_s);
        options->eTopMargin->setText(u"77"_s);
        options->bOk->click();
    });
    options->exec();
    EXPECT_EQ(configuration(), ini) << "nothing stored in the configuration file";
}

TEST_F(ReadOnlyUser, FactorCodes) {
    TfrmAdmCzynnikow& form = *frmAdmCzynnikow();
    form.Przygotuj();
    for (auto* b : {form.bUstawKod, form.bDodajMet, form.bUsunMet, form.bZmienMet})
        EXPECT_FALSE(b->isEnabled());
    ASSERT_GT(form.lbNazwCzyn->count(), 0);
    form.lbNazwCzyn->setCurrentRow(0);
    form.eKod->setText(u"ZMIANA"_s);
    refused([&] { form.bUstawKodClick(); });
    form.eMetPom->setText(u"PN-X"_s);
    refused([&] { form.bDodajMetClick(); });
    refused([&] { form.bZmienMetClick(); });
    refused([&] { form.bUsunMetClick(); });
    form.Zakoncz(true);
}

TEST_F(ReadOnlyUser, RiskReductionMethods) {
    TfrmMetZmRyz& form = *frmMetZmRyz();
    form.Wczytaj();
    ASSERT_GE(form.lbDost->count(), 1);
    form.mmNazwa->setPlainText(u"Nowa metoda"_s);
    refused([&] { form.bDodajClick(); });
    refused([&] { form.bZmienClick(); });
    refused([&] { form.bUsunClick(); });
}

// The copy of a workstation's data: the source and target can be chosen and looked at, "Kopiuj"
// stays disabled and refuses when reached all the same.
TEST_F(ReadOnlyUser, WorkstationDataCopy) {
    ASSERT_EQ(kelm::core::Prawa().RKOPDANERYZ, kelm::core::pdOdczyt);
    const int other =
        kelm::core::DajBazeDanych().scalar(u"SELECT ID FROM OStrukt WHERE Kod = 'ST-00002'"_s).toInt();
    ASSERT_GT(other, 0);
    whenModalShown(u"frmKopDanStan"_s, [&](QWidget* w) {
        auto& d = *static_cast<TfrmKopDanStan*>(w);
        ASSERT_TRUE(d.tvStruktPrzeds->UstawBiezacy(StruktWezla(tokarz)->Id));
        d.bZrodlo->click();
        ASSERT_TRUE(d.tvStruktPrzeds->UstawBiezacy(other));
        d.bCel->click();
        child<QCheckBox>(w, u"cbCzynn"_s)->click();
        child<QCheckBox>(w, u"cbPom"_s)->click();
        child<QListWidget>(w, u"lbSesje"_s)->setCurrentRow(0);
        EXPECT_FALSE(d.bKopiuj->isEnabled());
        refused([&] { d.bKopiujClick(); });
        d.bOK->click();
    });
    frmKopDanStan()->WykonajForm(main);
}

// The employment-change notice: "Tak" would recompute and store grades; for a user who may only
// read the sessions it is disabled and refuses, and the marks stay.
TEST_F(ReadOnlyUser, EmploymentChangeNotice) {
    const int id = StruktWezla(tokarz)->Id;
    kelm::core::DajBazeDanych().exec(u"UPDATE OStanow SET ZmStrZatr = 1 WHERE ID = :I"_s, {{u"I"_s, id}});
    before = storedData();
    TfrmZmStrZatr notice(main);
    notice.Stanowiska = {QString::number(id)};
    whenModalShown([&](QWidget*) {
        EXPECT_FALSE(notice.bTak->isEnabled());
        refused([&] { notice.bTakClick(); });
        (*prompts)->expect(kelm::ui::PromptKind::SaveFile, kelm::ui::Answer::Cancel);
        notice.bNie->click();
    });
    notice.Pokaz();
}

// The administration windows without a right of their own follow the menu's rights.
TEST(AdministrationRight, TheHighestOfTheMenusRights) {
    using kelm::core::TPrawaDostepu;
    TPrawaDostepu p;
    EXPECT_EQ(kelm::core::PrawoUstawienAdministracyjnych(p), 0);
    p.RDodLab = 1;
    p.ACZYN = 1;
    EXPECT_EQ(kelm::core::PrawoUstawienAdministracyjnych(p), 1) << "all read-only: read-only";
    p.APRAWDOPOD = 2;
    EXPECT_EQ(kelm::core::PrawoUstawienAdministracyjnych(p), 2);
    p = TPrawaDostepu();
    p.AZAKL = 2; // not a right of the menu
    EXPECT_EQ(kelm::core::PrawoUstawienAdministracyjnych(p), 0);

    // The list is the menu's own.
    QStringList menu;
    for (const auto& b : przyciskiAdministracji())
        if (!QStringView(b.Prawo).isEmpty()) menu << QString::fromUtf16(b.Prawo);
    EXPECT_EQ(menu, kelm::core::PrawaMenuAdministracji());
}

} // namespace
