// The Z-10 data form on the test enterprise: an element without a row for the year gets the
// proposal at once (the persons employed on 31 December, the assessment of section 3, the
// prevention benefits of section 4, the accident benefits of section 5 in thousands), "Ok"
// stores it and a stored row is shown as stored with its status; "&Przelicz" keeps only the
// e-mail address; a failed store keeps the form; a read-only user stores nothing.

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "framework/factor_kind_catalog.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/stand_in_kind.h"
#include "framework/workstation_factor.h"
#include "report_fixture.h"
#include "reports/reports_menu.h"
#include "reports/z10_form.h"
#include "reports/z10_print.h"
#include "support/families.h"
#include "support/method_change_rows.h"
#include "support/screen_layout.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// A noise measurement whose highest multiple is the stored one of the groups employed.
class PomiarZKrotnoscia : public framework::TGenPomCzynnika {
public:
    using TGenPomCzynnika::TGenPomCzynnika;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override {
        float w = -1.0f;
        for (const auto& [ile, krotn] : {std::pair{M, MAKS_M}, std::pair{K, MAKS_K}, std::pair{KC, MAKS_KC},
                                         std::pair{Ml, MAKS_ML}})
            if (ile > 0) w = std::max(w, krotn);
        return w;
    }
};

// The noise kind of this test: the stand-in with such measurements.
class RodzajZKrotnoscia : public framework::TCzynnikZastepczy {
public:
    RodzajZKrotnoscia() : TCzynnikZastepczy(u"TCzynnikHalasFiz"_s) {}
    void DBReadPomDlaSesji(framework::TSesjaPom* Sesja, db::Transaction& Tr) override {
        QList<std::pair<int, QString>> Czynniki;
        {
            db::Query q(Tr, u"SELECT d.ID, d.Nazwa FROM PCzynSes p JOIN DCzynn d ON d.ID = p.IDCzynn "
                            u"WHERE p.IDSesjaPom = :S AND d.NazwaKlasy = 'TCzynnikHalasFiz'"_s);
            q.bind(u"S"_s, Sesja->ID).exec();
            while (q.next()) Czynniki << std::pair{q.value(0).toInt(), q.value(1).toString()};
        }
        for (const auto& [id, nazwa] : Czynniki) {
            auto Pom = std::make_unique<PomiarZKrotnoscia>(
                Sesja, std::make_unique<framework::TGenSpecCzynnik>(id, QString(), nazwa, nullptr, this, 0, QString(), 0));
            Pom->DBReadPom(Tr);
            Sesja->DodajPomiar(std::move(Pom));
        }
    }
};

class Z10Form : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        core::programState().DataStanu = QDate(2026, 3, 10);
        auto& b = core::DajBazeDanych();
        b.exec(u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani) VALUES (:S, 2025, 3, 2, 0)"_s,
               {{u"S"_s, S1}});
        // A session of 2025 with an assessed noise measurement and its prevention record.
        sesja(71, S1, u"2025-03-10"_s, {30001});
        b.exec(u"UPDATE PCzynSes SET OcenaKomp = 20, DataPom = '2025-03-11' WHERE ID = 7101"_s);
        b.exec(u"INSERT INTO OProfOrg (Id, IdSesja, IdStan, PosProfIlosc, NapojeIlosc) VALUES (9001, 71, :S, 3, 2)"_s,
               {{u"S"_s, S1}});
        // The yearly accident figures of both workstations of the element and of one outside it.
        b.exec(u"INSERT INTO OZ10 (Id, IdStan, Rok, WLiczOdszWyp, CLiczOdszWyp, WKoszOdszWyp, CKoszOdszWyp, "
               u"WKoszSwiadWyr, WKoszPozSwiad) VALUES (1, :S, 2025, 1, 2, 1500, 500, 1000, 7000)"_s,
               {{u"S"_s, S1}});
        b.exec(u"INSERT INTO OZ10 (Id, IdStan, Rok, WLiczOdszWyp, WKoszOdszWyp) VALUES (2, :S, 2025, 1, 250)"_s,
               {{u"S"_s, S2}});
        b.exec(u"INSERT INTO OZ10 (Id, IdStan, Rok, WLiczOdszWyp, WKoszOdszWyp) VALUES (3, :S, 2025, 5, 99999)"_s,
               {{u"S"_s, S4}});
        // Employed on 31 December 2025: person 1 (on two workstations), person 3 (until 1 January);
        // person 2 left on 31 December, person 4 works outside the element.
        struct Zatr {
            int osoba, stan;
            QString od;
            QVariant koniec;
        };
        for (int o = 1; o <= 4; ++o)
            b.exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Plec) VALUES (:I, 'Osoba', 1)"_s, {{u"I"_s, 90000 + o}});
        for (const Zatr& z : {Zatr{1, S1, u"2020-01-01"_s, {}}, Zatr{1, S2, u"2021-01-01"_s, {}},
                              Zatr{2, S2, u"2020-01-01"_s, u"2025-12-31"_s}, Zatr{3, S3, u"2020-01-01"_s, u"2026-01-01"_s},
                              Zatr{4, S4, u"2020-01-01"_s, {}}})
            b.exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:P, :S, :O, :K)"_s,
                   {{u"P"_s, 90000 + z.osoba}, {u"S"_s, z.stan}, {u"O"_s, z.od}, {u"K"_s, z.koniec}});
        glowne = registry::frmStanowiska();
    }
    // Opens the form on the element's node of the main tree for the year; fn drives it.
    int otworz(const QString& wezel, int rok, const std::function<void(TfrmZ10&)>& fn) {
        const QModelIndex i = kelm::test::nodeByText(glowne->tvStruktPrzeds, wezel);
        EXPECT_TRUE(i.isValid()) << wezel.toStdString();
        kelm::test::whenModalShown([&](QWidget* w) {
            auto* f = qobject_cast<TfrmZ10*>(w);
            if (!f) {
                ADD_FAILURE() << "another window";
                w->close();
                return;
            }
            fn(*f);
            if (f->isVisible()) {
                ADD_FAILURE() << "the form stayed open";
                f->done(core::mrIgnore);
            }
        });
        return frmZ10()->WykonajForm(i, rok);
    }
    static QString pole(TfrmZ10& f, const QString& n) {
        QLineEdit* e = f.Pole(n);
        EXPECT_TRUE(e) << n.toStdString();
        return e ? e->text() : QString();
    }
    static QVariant wartosc(const QString& sql) { return core::DajBazeDanych().scalar(sql); }

    // The program again with the noise kind of these tests, and on [S02] Frezer (in 2025 six
    // persons, two of them women; in 2024 four) two sessions with a noise measurement each, the
    // men's multiple falling from 2.5 to 1.8 while only men work there (the women's 5 does not
    // count).
    void zKrotnosciamiHalasu() {
        core::windowRegistry().clear();
        framework::FamilyRegistry& rodziny = kelm::test::freshFamilies();
        for (const framework::FactorKindInfo& k : framework::factorKindCatalog())
            if (k.classNameString() == u"TCzynnikHalasFiz"_s)
                rodziny.registerKind(k.type, k.classNameString(), [] { return std::make_unique<RodzajZKrotnoscia>(); });
        rodziny.registerStandInKinds();
        kelm::test::registerMethodChangeRows(rodziny);
        glowne = kelm::test::openMainWindowFromRegistry();

        auto& b = core::DajBazeDanych();
        b.exec(u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani) VALUES (:S, 2025, 4, 2, 0)"_s,
               {{u"S"_s, S2}});
        b.exec(u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani) VALUES (:S, 2024, 4, 0, 0)"_s,
               {{u"S"_s, S2}});
        sesja(81, S2, u"2024-05-01"_s, {30001});
        sesja(82, S2, u"2025-06-01"_s, {30001});
        krotnosci(8101, 2.5, -1.0);
        krotnosci(8201, 1.8, 5.0);
    }
    static void krotnosci(int id, double m, double k) {
        core::DajBazeDanych().exec(
            u"INSERT INTO PCzynSesKrotn (Id, MAKS_M, MAKS_K, MAKS_KC, MAKS_ML, WYB_M, WYB_K, WYB_KC, WYB_ML, "
            u"GrZatr, MaxMinKrotn) VALUES (:I, :M, :K, -1, -1, -1, -1, -1, -1, 0, 0)"_s,
            {{u"I"_s, id}, {u"M"_s, m}, {u"K"_s, k}});
    }

    registry::TfrmStanowiska* glowne = nullptr;
};

TEST_F(Z10Form, MissingRowIsProposedAndOkStoresIt) {
    PrompterGuard prompts;
    const int wynik = otworz(u"[U1] Wydział A"_s, 2025, [&](TfrmZ10& f) {
        EXPECT_EQ(f.windowTitle(), u"Dane do sprawozdania o warunkach pracy Z10"_s);
        EXPECT_EQ(f.eRok->text(), u"2025"_s);
        EXPECT_EQ(f.mStrukt->toPlainText(), u"Firma Testowa\n   Wydział A"_s);
        EXPECT_EQ(f.pcZ10->count(), 5);
        EXPECT_EQ(f.pcZ10->tabText(1), u"Dział 2. Pracownicy "_s);
        EXPECT_EQ(pole(f, u"Zatr31XII"_s), u"2"_s);
        EXPECT_EQ(pole(f, u"Dzial3_1_1"_s), u"1"_s);
        EXPECT_EQ(pole(f, u"Dzial3_1_2"_s), u"5"_s);
        EXPECT_EQ(pole(f, u"Dzial3_2_1"_s), u"0"_s);
        // July and December are the same session.
        EXPECT_EQ(pole(f, u"Dzial4_1_1"_s), u"3"_s);
        EXPECT_EQ(pole(f, u"Dzial4_2_2"_s), u"2"_s);
        EXPECT_EQ(pole(f, u"Dzial4_3_1"_s), u"0"_s);
        // Section 5: both workstations of the element, costs in thousands.
        EXPECT_EQ(pole(f, u"Dzial5_2_1"_s), u"4"_s);
        EXPECT_EQ(pole(f, u"Dzial5_2_2"_s), u"2.3"_s);
        EXPECT_EQ(pole(f, u"Dzial5_3_1"_s), u"2"_s);
        EXPECT_EQ(pole(f, u"Dzial5_3_2"_s), u"1.8"_s);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f.ComboBox1->count(), 8);
        // The user's own entries.
        f.Pole(u"CZASPRZYGOT"_s)->setText(u"30"_s);
        f.Pole(u"EMAIL"_s)->setText(u"bhp@firma.pl"_s);
        f.ComboBox1->setCurrentIndex(4);
        f.Pole(u"Dzial1_07_5"_s)->setText(u"12"_s);
        EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM WZ10"_s).toInt(), 0);
        QTest::mouseClick(f.bOk, Qt::LeftButton);
    });
    EXPECT_EQ(wynik, core::mrOk);
    const QString w = u" FROM WZ10 WHERE IDStrukt = "_s + QString::number(U1) + u" AND Rok = 2025"_s;
    EXPECT_EQ(wartosc(u"SELECT COUNT(*)"_s + w).toInt(), 1);
    EXPECT_EQ(wartosc(u"SELECT ID"_s + w).toInt(), 0);
    EXPECT_EQ(wartosc(u"SELECT AKTPRAW"_s + w).toInt(), 4);
    EXPECT_EQ(wartosc(u"SELECT CZASPRZYGOT"_s + w).toInt(), 30);
    EXPECT_EQ(wartosc(u"SELECT Dzial1_07_5"_s + w).toInt(), 12);
    EXPECT_EQ(wartosc(u"SELECT EMAIL"_s + w).toString(), u"bhp@firma.pl"_s);
    // Row 1 is rows 2, 4, 5 and 6 (not the other benefits of row 7).
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT Dzial5_2_2"_s + w).toDouble(), 2.25);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT Dzial5_1_2"_s + w).toDouble(), 3.25);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT Dzial5_7_2"_s + w).toDouble(), 7.0);

    // Shown again as stored, with the stored status; "&Przelicz" keeps only the e-mail.
    otworz(u"[U1] Wydział A"_s, 2025, [&](TfrmZ10& f) {
        EXPECT_EQ(pole(f, u"Dzial1_07_5"_s), u"12"_s);
        EXPECT_EQ(pole(f, u"CZASPRZYGOT"_s), u"30"_s);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 4);
        QTest::mouseClick(f.bPrzel, Qt::LeftButton);
        EXPECT_EQ(pole(f, u"Dzial1_07_5"_s), u"0"_s);
        EXPECT_EQ(pole(f, u"CZASPRZYGOT"_s), u"0"_s);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(pole(f, u"Zatr31XII"_s), u"2"_s);
        EXPECT_EQ(pole(f, u"EMAIL"_s), u"bhp@firma.pl"_s);
        // "Anuluj" stores nothing.
        QTest::mouseClick(f.bAnuluj, Qt::LeftButton);
    });
    EXPECT_EQ(wartosc(u"SELECT Dzial1_07_5"_s + w).toInt(), 12);
}

TEST_F(Z10Form, EveryPageShowsItsColumnTitlesAndRowsWhole) {
    PrompterGuard prompts;
    otworz(u"[U1] Wydział A"_s, 2025, [&](TfrmZ10& f) {
        for (int i = 0; i < f.pcZ10->count(); ++i) {
            f.pcZ10->setCurrentIndex(i);
            kelm::test::pumpEvents();
            EXPECT_EQ(kelm::test::cutLabels(f.pcZ10->widget(i)), QStringList{})
                << f.pcZ10->tabText(i).toStdString();
        }
        QTest::mouseClick(f.bAnuluj, Qt::LeftButton);
    });
}

TEST_F(Z10Form, FailedStoreKeepsTheFormAndReadOnlyStoresNothing) {
    PrompterGuard prompts;
    // Another computer holds the element's row.
    core::DajBazeDanych().exec(u"INSERT INTO WZ10 (IDStrukt, Rok, EMAIL) VALUES (:S, 2025, 'a@b.pl')"_s,
                               {{u"S"_s, S1}});
    auto inna = core::openSecondConnection();
    db::Transaction obca(*inna);
    db::Query(obca, u"UPDATE WZ10 SET CZASWYPELN = 5"_s).exec();
    otworz(u"[S01] Tokarz"_s, 2025, [&](TfrmZ10& f) {
        EXPECT_EQ(pole(f, u"EMAIL"_s), u"a@b.pl"_s);
        f.Pole(u"CZASWYPELN"_s)->setText(u"9"_s);
        prompts->expectMessage(u"Server bazy danych zajęty!"_s);
        QTest::mouseClick(f.bOk, Qt::LeftButton);
        EXPECT_TRUE(prompts->queue.empty());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(pole(f, u"CZASWYPELN"_s), u"9"_s);
        obca.rollback();
        // A figure that is no number is refused; then the close box asks.
        f.Pole(u"Dzial2_1_1"_s)->setText(u"x"_s);
        prompts->expectWarning(u"'x'"_s);
        QTest::mouseClick(f.bOk, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        prompts->expect(ui::PromptKind::YesNo, ui::Answer::No, {}, u"Nie zapamiętane zmiany"_s);
        static_cast<QDialog&>(f).reject();
        EXPECT_TRUE(f.isVisible());
        f.Pole(u"Dzial2_1_1"_s)->setText(u"1"_s);
        QTest::mouseClick(f.bOk, Qt::LeftButton);
    });
    EXPECT_EQ(wartosc(u"SELECT CZASWYPELN FROM WZ10"_s).toInt(), 9);

    // The WZ10 right read-only: the figures are shown, nothing can be changed or stored.
    kelm::test::loginWithEveryRight(1);
    const int wynik = otworz(u"[S02] Frezer"_s, 2025, [&](TfrmZ10& f) {
        EXPECT_TRUE(f.Pole(u"Dzial1_07_5"_s)->isReadOnly());
        EXPECT_TRUE(f.Pole(u"EMAIL"_s)->isReadOnly());
        EXPECT_FALSE(f.bPrzel->isEnabled());
        EXPECT_FALSE(f.ComboBox1->isEnabled());
        QTest::mouseClick(f.bOk, Qt::LeftButton);
    });
    EXPECT_EQ(wynik, core::mrOk);
    EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM WZ10"_s).toInt(), 1);
}

TEST_F(Z10Form, ThePrintDialogAsksForTheFiguresBeforeThePreview) {
    PrompterGuard prompts;
    registerReports();
    TfrmZ10Druk d;
    d.PodgladModalny = false;
    d.show();
    kelm::test::pumpEvents();
    d.maskRok->setText(u"2025"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    const QModelIndex i = kelm::test::nodeByText(d.tvStrukt, u"[U1] Wydział A"_s);
    ASSERT_TRUE(i.isValid());
    d.tvStrukt->setCurrentIndex(i);
    bool pokazana = false;
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* f = qobject_cast<TfrmZ10*>(w);
        if (!f) {
            ADD_FAILURE() << "another window";
            w->close();
            return;
        }
        pokazana = true;
        EXPECT_EQ(f->IdStrukt, U1);
        EXPECT_EQ(pole(*f, u"Zatr31XII"_s), u"2"_s);
        f->Pole(u"EMAIL"_s)->setText(u"z10@firma.pl"_s);
        QTest::mouseClick(f->bOk, Qt::LeftButton);
    });
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_TRUE(pokazana);
    EXPECT_TRUE(d.Podglad);
    EXPECT_EQ(wartosc(u"SELECT EMAIL FROM WZ10 WHERE IDStrukt = "_s + QString::number(U1)).toString(),
              u"z10@firma.pl"_s);
    if (d.Podglad) d.Podglad->close();
    UstawFormeDanychZ10({});
    registerReportDialog(u"bKartZ10"_s, {});
    registry::UstawPolecenieWydrukow({});
    registry::UstawPolecenieSwiadczen({});
}

TEST_F(Z10Form, ExceedancesOfTheSessionsByThePersonsEmployedOnTheirDates) {
    PrompterGuard prompts;
    zKrotnosciamiHalasu();
    otworz(u"[S02] Frezer"_s, 2025, [&](TfrmZ10& f) {
        // Reduced (column 3) with every person, revealed (column 4) for the two more than last
        // year, and the state at the end of the year.
        const QStringList wiersz7{pole(f, u"Dzial1_07_1"_s), pole(f, u"Dzial1_07_2"_s), pole(f, u"Dzial1_07_3"_s),
                                  pole(f, u"Dzial1_07_4"_s), pole(f, u"Dzial1_07_5"_s)};
        EXPECT_EQ(wiersz7, (QStringList{u"6"_s, u"0"_s, u"6"_s, u"2"_s, u"6"_s}));
        EXPECT_EQ(pole(f, u"Dzial1_01_5"_s), u"6"_s);
        EXPECT_EQ(pole(f, u"Dzial2_1_1"_s), u"6"_s);
        EXPECT_EQ(pole(f, u"Dzial2_1_2"_s), u"2"_s);
        EXPECT_EQ(pole(f, u"Dzial2_1_3"_s), u"6"_s);
        QTest::mouseClick(f.bAnuluj, Qt::LeftButton);
    });
}

TEST_F(Z10Form, TheWorkstationsOfTheElementAddUpWithAndWithoutFigures) {
    PrompterGuard prompts;
    zKrotnosciamiHalasu();
    auto& b = core::DajBazeDanych();
    // [S02]: the combined grade fell from 30 to 20 (the 2025 measurement taken in 2025); the 2024
    // session's record has a technical recommendation for the noise and benefits, and the 2025
    // session, without a record of its own, takes that one.
    b.exec(u"UPDATE PCzynSes SET OcenaKomp = 30, DataPom = '2024-05-02' WHERE ID = 8101"_s);
    b.exec(u"UPDATE PCzynSes SET OcenaKomp = 20, DataPom = '2025-06-02' WHERE ID = 8201"_s);
    b.exec(u"INSERT INTO OProfOrg (Id, IdSesja, IdStan, PosProfIlosc, DodIlosc) VALUES (9002, 81, :S, 4, 1)"_s,
           {{u"S"_s, S2}});
    b.exec(u"INSERT INTO OProfTch (IdProf, IdCzynn, RodzDzial) VALUES (9002, 30001, 'Obudowa maszyny')"_s);
    // The 2024 noise measurement lists ear muffs of the old catalogue and an item of the new one
    // no longer in it; the 2025 one an item of the new catalogue (not the one compared).
    b.exec(u"INSERT INTO DOchrOs (Id, Nazwa) VALUES (880001, 'Nauszniki')"_s);
    b.exec(u"INSERT INTO DNewOchrOs (Id, NazwaTyp) VALUES (880002, 'Wkładki')"_s);
    b.exec(u"INSERT INTO OOchSesO (IdSesji, IdCzynn, IdOchrOsob, Wersja) VALUES (81, 30001, 880001, 0)"_s);
    b.exec(u"INSERT INTO OOchSesO (IdSesji, IdCzynn, IdOchrOsob, Wersja) VALUES (81, 30001, 880099, 1)"_s);
    b.exec(u"INSERT INTO OOchSesO (IdSesji, IdCzynn, IdOchrOsob, Wersja) VALUES (82, 30001, 880002, 1)"_s);
    // [S03] has neither sessions nor employment figures; [S04], outside the element, has an
    // exceedance of its own that must not count.
    b.exec(u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani) VALUES (:S, 2025, 10, 0, 0)"_s,
           {{u"S"_s, S4}});
    sesja(91, S4, u"2025-02-01"_s, {30001});
    krotnosci(9101, 3.0, 3.0);
    b.exec(u"UPDATE PCzynSes SET OcenaKomp = 30, DataPom = '2025-02-01' WHERE ID = 9101"_s);
    b.exec(u"INSERT INTO OProfOrg (Id, IdSesja, IdStan, PosProfIlosc) VALUES (9003, 91, :S, 50)"_s, {{u"S"_s, S4}});

    otworz(u"[U1] Wydział A"_s, 2025, [&](TfrmZ10& f) {
        const auto wiersz = [&](const QString& przedrostek, int kolumn) {
            QStringList l;
            for (int k = 1; k <= kolumn; ++k) l << pole(f, przedrostek + QString::number(k));
            return l;
        };
        // The noise of [S02] alone ([S01]'s measurement has no multiple).
        EXPECT_EQ(wiersz(u"Dzial1_07_"_s, 5), (QStringList{u"6"_s, u"0"_s, u"6"_s, u"2"_s, u"6"_s}));
        EXPECT_EQ(wiersz(u"Dzial1_01_"_s, 5), (QStringList{u"6"_s, u"0"_s, u"6"_s, u"2"_s, u"6"_s}));
        EXPECT_EQ(wiersz(u"Dzial2_1_"_s, 4), (QStringList{u"6"_s, u"2"_s, u"6"_s, u"2"_s}));
        // Assessed in 2025: [S01] (5 persons) and [S02] (6); reduced on [S02] by a technical and
        // an organisational measure and personal protection.
        EXPECT_EQ(wiersz(u"Dzial3_1_"_s, 2), (QStringList{u"2"_s, u"11"_s}));
        EXPECT_EQ(wiersz(u"Dzial3_2_"_s, 2), (QStringList{u"1"_s, u"6"_s}));
        EXPECT_EQ(wiersz(u"Dzial3_3_"_s, 2), (QStringList{u"1"_s, u"6"_s}));
        EXPECT_EQ(wiersz(u"Dzial3_4_"_s, 2), (QStringList{u"1"_s, u"6"_s}));
        EXPECT_EQ(wiersz(u"Dzial3_5_"_s, 2), (QStringList{u"1"_s, u"6"_s}));
        // Benefits: [S01]'s own record and the record [S02]'s session takes over.
        EXPECT_EQ(wiersz(u"Dzial4_1_"_s, 2), (QStringList{u"7"_s, u"7"_s}));
        EXPECT_EQ(wiersz(u"Dzial4_2_"_s, 2), (QStringList{u"2"_s, u"2"_s}));
        EXPECT_EQ(wiersz(u"Dzial4_4_"_s, 2), (QStringList{u"1"_s, u"1"_s}));
        QTest::mouseClick(f.bAnuluj, Qt::LeftButton);
    });
    // The whole enterprise takes [S04] too.
    otworz(u"[AA] Firma Testowa"_s, 2025, [&](TfrmZ10& f) {
        EXPECT_EQ(pole(f, u"Dzial1_07_5"_s), u"16"_s);
        EXPECT_EQ(pole(f, u"Dzial4_1_1"_s), u"57"_s);
        QTest::mouseClick(f.bAnuluj, Qt::LeftButton);
    });
}

} // namespace
