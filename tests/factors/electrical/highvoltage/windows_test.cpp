// The high-voltage windows on a database copy, opened directly and driven by keys and clicks: a
// group of workstations entered with a device, its C/P region, criteria marks and persons, saved
// and reopened; the indicators of the edge cases (a new source confirmed at once, no device, a
// typed "x"); the snapshot a reopened C/P view shows; the kind-change question; the save's checks
// and its failure; the C/P table editor from the administration menu.

#include "../common/probability_workstation.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/electrical/common/protocols_window.h"
#include "factors/electrical/highvoltage/cp_editor.h"
#include "factors/electrical/highvoltage/cp_view.h"
#include "factors/electrical/highvoltage/criteria_window.h"
#include "factors/electrical/highvoltage/input_window.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::test::gridClick;
using kelm::test::gridKey;
using kelm::test::gridType;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

class HighVoltageWindows : public kelm::test::ProbabilityWorkstation {
protected:
    kelm::test::PrompterGuard prompts;
    static TfrmGlowny& gl() { return TfrmGlowny::Forma(); }

    void SetUp() override {
        ProbabilityWorkstation::SetUp();
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie) VALUES (901, 'Nowak', 'Jan')"_s);
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie) VALUES (902, 'Kowalska', 'Anna')"_s);
        gl().Pracownicy = [this] { return pracownicy; };
    }
    QList<kelm::framework::TZatrOsob> pracownicy{{901, u"Nowak"_s, u"Jan"_s},
                                                 {902, u"Kowalska"_s, u"Anna"_s}};

    // Runs fn in the modal window of that name once it shows; a window fn left open is closed.
    static void wOknie(const QString& Nazwa, std::function<void(QWidget*)> fn) {
        whenModalShown(Nazwa, [fn](QWidget* w) {
            fn(w);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(QDialog::Rejected);
        });
    }
    static void kliknij(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        kelm::test::pumpEvents();
    }
    static void wybierz(QComboBox* c, const QString& Tekst) {
        const int i = c->findText(Tekst);
        ASSERT_GE(i, 0) << Tekst.toStdString();
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int k = 0; k < i; ++k)
            QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(c->currentIndex(), i);
    }
    // Clicks the list's item of that text.
    static void klikPozycje(QListWidget* l, const QString& Tekst) {
        const QList<QListWidgetItem*> i = l->findItems(Tekst, Qt::MatchExactly);
        ASSERT_EQ(i.size(), 1) << Tekst.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(i.first()).center());
        kelm::test::pumpEvents();
    }
    static void wpisz(QLineEdit* e, const QString& Tekst) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // The C/P view after "Dane dla Pc": the region from the cell (c1, p1) to (c2, p2) marked with
    // a click and Shift with the arrows, then "Ok" (or "Anuluj").
    static void regionPc(int c1, int p1, int c2, int p2, bool Ok = true) {
        wOknie(u"frmTabPc"_s, [=](QWidget*) {
            QTableWidget* t = TfrmTabPc::Forma().strGrTabPC;
            gridClick(t, c1, p1);
            for (int c = c1; c < c2; ++c)
                gridKey(t, Qt::Key_Down, Qt::ShiftModifier);
            for (int p = p1; p < p2; ++p)
                gridKey(t, Qt::Key_Right, Qt::ShiftModifier);
            kliknij(Ok ? TfrmTabPc::Forma().bOk : TfrmTabPc::Forma().bAnuluj);
        });
        kliknij(gl().bDanePc);
    }
    // "Dane dla Or": fn in the criteria window, then "Ok".
    static void kryteria(const std::function<void(TfrmTabOr&)>& fn, bool Ok = true) {
        wOknie(u"frmTabOr"_s, [=](QWidget*) {
            fn(TfrmTabOr::Forma());
            kliknij(Ok ? TfrmTabOr::Forma().bOk : TfrmTabOr::Forma().bAnuluj);
        });
        kliknij(gl().bDaneOr);
    }
    static void ocena(QTableWidget* t, int w, int c, const QString& Tekst) {
        gridClick(t, w, c);
        gridType(t, Tekst);
        gridKey(t, Qt::Key_Tab);
    }
    // Room kind, workstation kind 1 ("Monter sieci SN") and the device "Pole 1" of group RS01.
    static void grupaZUrzadzeniem(const QString& Urzadzenie = u"Pole 1"_s) {
        TfrmGlowny& g = gl();
        wybierz(g.cbRodzPom, u"Pomieszczenie suche (przykład)"_s);
        wybierz(g.cbStanZaw, u"Monter sieci SN (przykład)"_s);
        klikPozycje(g.lbDosGrUrz, u"RS01 Rozdzielnia średniego napięcia (przykład)"_s);
        wpisz(g.eNazwUrz, Urzadzenie);
        kliknij(g.bDodaj);
    }
    // Opens the input window in a transaction of its own (committed after) and runs fn in it.
    static bool otworz(int& IdZrodl, int& NrStan, int& IdPomiesz, const std::function<void()>& fn,
                       const QString& Nazwa = QString()) {
        wOknie(u"frmGlowny"_s, [&](QWidget*) { fn(); });
        kelm::db::Transaction tr(db());
        const bool Wynik = gl().WykonajForm(tr, IdZrodl, NrStan, Nazwa, IdPomiesz);
        tr.commit();
        return Wynik;
    }
};

// The sample table of kind 1 and group 1: 27 cells with a value, sum 28 -> 1 - 28 / 54.
constexpr float kPcSample = 1.0f - 28.0f / 54.0f;

TEST_F(HighVoltageWindows, AGroupIsEnteredSavedAndReopenedWithItsIndicators) {
    int Id = 0, Stan = 0, Pom = 0;
    float PcRegionu = 0, Or = 0, Pw = 0;
    const bool Zapisano = otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        EXPECT_FALSE(g.bZapisz->isEnabled()) << "no Or yet";
        EXPECT_EQ(g.lbDosGrUrz->count(), 3) << "a new source offers every group";
        grupaZUrzadzeniem();
        EXPECT_EQ(g.eNazwStan->text(), u"Monter sieci SN (przykład)"_s) << "the kind's name";
        EXPECT_EQ(g.lbDosGrUrz->count(), 1) << "only the groups with a table for the kind";
        ASSERT_EQ(g.lbWybGrUrz->count(), 1);
        klikPozycje(g.lbWybGrUrz, u"Pole 1"_s);
        EXPECT_EQ(g.eKodUrz->text(), u"RS01"_s);
        EXPECT_EQ(g.eGrupUrz->text(), u"RS01 Rozdzielnia średniego napięcia (przykład)"_s);
        // C-2..C-3 x P-1..P-2a: 2, 2, 2, 1 -> 1 - 7 / 8.
        regionPc(2, 0, 3, 1);
        PcRegionu = g.Wybrane[0].WartPc;
        EXPECT_EQ(g.Wybrane[0].Obszar, (ObszarCP{1, 3, 2, 4}));
        EXPECT_EQ(g.ePc->text(), g.ePCUrz->text());
        // One "0" among the documentation marks: Or 1.
        kryteria([](TfrmTabOr& k) {
            ASSERT_EQ(k.Dok.Siatka->rowCount(), 1);
            ASSERT_EQ(k.Osob.Siatka->rowCount(), 2) << "the session window's employees";
            EXPECT_EQ(k.Osob.Siatka->item(1, 0)->text(), u"Kowalska Anna"_s);
            ocena(k.Dok.Siatka, 0, 2, u"0"_s);
            EXPECT_EQ(k.Dok.Siatka->item(0, 4)->text(), u"0"_s) << "the row's evaluation";
            EXPECT_EQ(k.Dok.Suma->item(0, 4)->text(), u"0"_s) << "Dk";
            ocena(k.Osob.Siatka, 1, 3, u"-"_s);
            k.mmUwagi->setFocus();
            QTest::keyClicks(k.mmUwagi, u"Awaria"_s);
        });
        Or = kelm::electrical::WartoscWskaznika(g.eOr->text());
        Pw = g.Pw;
        EXPECT_TRUE(g.bZapisz->isEnabled());
        kliknij(g.bZapisz);
    });
    ASSERT_TRUE(Zapisano);
    EXPECT_NE(Id, 0);
    EXPECT_EQ(Stan, 1);
    EXPECT_EQ(Pom, 1);
    EXPECT_FLOAT_EQ(PcRegionu, 0.125f);
    EXPECT_FLOAT_EQ(Or, 1.0f);
    // Pc and Or as the window shows them: "0.13" and "1".
    EXPECT_FLOAT_EQ(Pw, 0.565f);

    kelm::db::Transaction tr(db());
    const ZrodloPradWys z = *CzytajZrodloPradWys(tr, Id);
    tr.commit();
    EXPECT_EQ(z.Uwagi, u"Awaria"_s);
    ASSERT_EQ(z.Urzadzenia.size(), 1);
    EXPECT_EQ(z.Urzadzenia[0].WD, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(z.Urzadzenia[0].TabCP.count(u'|'), 30);
    ASSERT_EQ(z.Osoby.size(), 2);
    EXPECT_EQ(z.Osoby[1].IdOsob, 902);
    EXPECT_EQ(z.Osoby[1].WS, (std::array<int, 4>{1, 1, -1, 1})) << "the marks stay with their person";

    // Reopened: the stored values; the employees' order changed, the marks follow the persons.
    std::swap(pracownicy[0], pracownicy[1]);
    int Stan2 = Stan, Pom2 = Pom, Id2 = Id;
    otworz(
        Id2, Stan2, Pom2,
        [&] {
            TfrmGlowny& g = gl();
            EXPECT_EQ(g.cbStanZaw->currentText(), u"Monter sieci SN (przykład)"_s);
            EXPECT_EQ(g.eNazwStan->text(), u"Grupa monterów"_s);
            EXPECT_EQ(g.ePc->text(), u"0.13"_s);
            EXPECT_EQ(kelm::electrical::WartoscWskaznika(g.eOr->text()), 1.0f);
            EXPECT_TRUE(g.bZapisz->isEnabled());
            kryteria(
                [](TfrmTabOr& k) {
                    EXPECT_EQ(k.Dok.Siatka->item(0, 2)->text(), u"0"_s);
                    EXPECT_EQ(k.Osob.Siatka->item(1, 3)->text(), u"-"_s);
                    EXPECT_EQ(k.mmUwagi->toPlainText(), u"Awaria"_s);
                },
                false);
            EXPECT_EQ(kelm::electrical::WartoscWskaznika(g.eOr->text()), 1.0f)
                << "a cancel keeps a stored Or";
            kliknij(g.bZapisz);
        },
        u"Grupa monterów"_s);
    EXPECT_EQ(Id2, Id) << "saved twice: the same row";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlUrzPradWys WHERE IdZrodl = :I"_s, {{u"I"_s, Id}}), 1)
        << "children replaced";
}

TEST_F(HighVoltageWindows, OrOfANewSourceConfirmedAtOnceOfNoDeviceAndOfATypedX) {
    int Id = 0, Stan = 0, Pom = 0;
    otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        wybierz(g.cbStanZaw, u"Monter sieci SN (przykład)"_s);
        kliknij(g.bDaneOr);
        EXPECT_EQ(g.eOr->text(), u"0"_s) << "no device: 0 without the criteria window";
        grupaZUrzadzeniem();
        EXPECT_TRUE(g.eOr->text().isEmpty()) << "a new device: Or is given again";
        EXPECT_FALSE(g.bZapisz->isEnabled());
        kryteria([](TfrmTabOr& k) {
            for (const auto* s : {&k.Dok, &k.Ochr, &k.Ekspl, &k.Osob})
                EXPECT_EQ(s->Suma->item(0, s->n + 1)->text(), u"1"_s) << "every mark of a new source is 1";
        });
        EXPECT_EQ(g.eOr->text(), u"0"_s) << "confirmed at once";
        kryteria([](TfrmTabOr& k) {
            ocena(k.Ochr.Siatka, 0, 1, u"x"_s);
            EXPECT_EQ(k.Ochr.Siatka->item(0, 1)->text(), u"1"_s) << "a typed x becomes 1";
            ocena(k.Ochr.Siatka, 0, 2, u"-"_s);
            ocena(k.Ekspl.Siatka, 0, 3, u"0"_s);
        });
        EXPECT_EQ(g.eOr->text(), u"1"_s);
        EXPECT_EQ(g.Wybrane[0].WU[1], -1);
        kryteria([](TfrmTabOr&) {}, false);
        EXPECT_EQ(g.eOr->text(), u"0"_s) << "a cancelled new source's Or is 0";
        wpisz(g.eNazwUrz, u"Pole 1"_s);
        klikPozycje(g.lbDosGrUrz, u"RS01 Rozdzielnia średniego napięcia (przykład)"_s);
        wpisz(g.eNazwUrz, u"Pole 1"_s);
        kliknij(g.bDodaj);
        EXPECT_EQ(g.lbWybGrUrz->count(), 1) << "a name already chosen is not added";
        kliknij(g.bAnul);
    });
}

TEST_F(HighVoltageWindows, AReopenedCpViewShowsTheSnapshotAndAnAvailableGroupsViewStoresNothing) {
    int Id = 0, Stan = 0, Pom = 0;
    otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        grupaZUrzadzeniem();
        klikPozycje(g.lbWybGrUrz, u"Pole 1"_s);
        regionPc(0, 4, 1, 4); // C-1a..C-1b x P-4: 0, 0 -> 1
        EXPECT_FLOAT_EQ(g.Wybrane[0].WartPc, 1.0f);
        // The stored table changes meanwhile; the device keeps what it was rated from.
        exec(u"UPDATE DTabCPPradWys SET P4 = 2 WHERE IDStan = 1 AND IDGrUrz = 1"_s);
        wOknie(u"frmTabPc"_s, [](QWidget*) {
            TfrmTabPc& v = TfrmTabPc::Forma();
            EXPECT_EQ(v.strGrTabPC->item(0, 4)->text(), u"0"_s) << "the snapshot";
            EXPECT_EQ(v.Obszar, (ObszarCP{5, 1, 5, 2})) << "the stored region";
            kliknij(v.bOk);
        });
        kliknij(g.bDanePc);
        EXPECT_FLOAT_EQ(g.Wybrane[0].WartPc, 1.0f);

        // The view of an available group: the selection does not matter, nothing is stored.
        klikPozycje(g.lbDosGrUrz, u"RS01 Rozdzielnia średniego napięcia (przykład)"_s);
        const TGrupUrz Przed = g.Wybrane[0];
        regionPc(0, 4, 1, 4);
        EXPECT_EQ(g.Wybrane[0], Przed);
        EXPECT_NE(g.Dostepne[0].WartPc, 1.0f) << "the whole (changed) table counts";
        EXPECT_FLOAT_EQ(g.Dostepne[0].WartPc, 1.0f - 40.0f / 60.0f);

        // A cancelled view: the whole-table value of the device's snapshot.
        klikPozycje(g.lbWybGrUrz, u"Pole 1"_s);
        regionPc(0, 0, 0, 0, false);
        EXPECT_FLOAT_EQ(g.Wybrane[0].WartPc, kPcSample);
        kliknij(g.bAnul);
    });
}

TEST_F(HighVoltageWindows, AGroupOfTheLeftListMarksNoRegionAndTheRefusedSaveLeadsToTheDevice) {
    int Id = 0, Stan = 0, Pom = 0;
    const bool Zapisano = otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        // The device is added from its group, which stays chosen in the left list.
        grupaZUrzadzeniem();
        kryteria([](TfrmTabOr&) {});
        wOknie(u"frmTabPc"_s, [](QWidget*) {
            TfrmTabPc& v = TfrmTabPc::Forma();
            gridClick(v.strGrTabPC, 0, 4);
            gridKey(v.strGrTabPC, Qt::Key_Down, Qt::ShiftModifier);
            EXPECT_TRUE(v.strGrTabPC->selectedRanges().isEmpty()) << "no region for a group";
            EXPECT_FALSE(v.lPodpowiedz->isVisible()) << "nor the hint to mark one";
            kliknij(v.bOk);
        });
        kliknij(g.bDanePc);
        // "Zapisz" refuses and shows the device whose region is missing: "Dane dla Pc" marks it.
        prompts->expectMessage(TfrmGlowny::kBrakTablicCP);
        kliknij(g.bZapisz);
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ(g.lbWybGrUrz->currentRow(), 0);
        EXPECT_EQ(g.eNazwUrz->text(), u"Pole 1"_s);
        wOknie(u"frmTabPc"_s, [](QWidget*) {
            TfrmTabPc& v = TfrmTabPc::Forma();
            EXPECT_TRUE(v.lPodpowiedz->isVisible());
            gridClick(v.strGrTabPC, 0, 4); // C-1a..C-1b x P-4: 0, 0 -> 1
            gridKey(v.strGrTabPC, Qt::Key_Down, Qt::ShiftModifier);
            kliknij(v.bOk);
        });
        kliknij(g.bDanePc);
        EXPECT_FLOAT_EQ(g.Wybrane[0].WartPc, 1.0f);
        kliknij(g.bZapisz);
    });
    EXPECT_TRUE(Zapisano);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlUrzPradWys"_s), 1);
}

TEST_F(HighVoltageWindows, AKindChangeAnsweredNoKeepsTheKindAndTheDevices) {
    int Id = 0, Stan = 0, Pom = 0;
    otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        grupaZUrzadzeniem();
        prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Istnieją już urządzenia"_s);
        g.cbStanZaw->setFocus();
        QTest::keyClick(g.cbStanZaw, Qt::Key_Down);
        kelm::test::pumpEvents();
        EXPECT_EQ(g.cbStanZaw->currentText(), u"Monter sieci SN (przykład)"_s);
        EXPECT_EQ(g.lbWybGrUrz->count(), 1);
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Istnieją już urządzenia"_s);
        wybierz(g.cbStanZaw, u"Dyżurny stacji WN (przykład)"_s);
        EXPECT_EQ(g.lbWybGrUrz->count(), 0);
        EXPECT_EQ(g.lbDosGrUrz->count(), 0) << "kind 2 has no table";
        kliknij(g.bAnul);
    });
    EXPECT_EQ(Stan, 2);
}

// Opened by anyone (not only by the card editor, which checks the right first), the input window
// checks the right itself: a read-only user's complete source is not stored.
TEST_F(HighVoltageWindows, AReadOnlyUserStoresNoSourceWhoeverOpensTheWindow) {
    kelm::core::TPrawaDostepu::Wartosci odczyt;
    odczyt.fill(kelm::core::pdOdczyt);
    kelm::core::ustawZalogowanegoUzytkownika(
        {2, u"podglad"_s, u"podglad"_s, std::make_shared<kelm::core::TPrawaDostepu>(odczyt)});
    int Id = 0, Stan = 0, Pom = 0;
    const bool Zapisano = otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        grupaZUrzadzeniem();
        klikPozycje(g.lbWybGrUrz, u"Pole 1"_s);
        regionPc(0, 0, 0, 0);
        kryteria([](TfrmTabOr&) {});
        ASSERT_TRUE(g.bZapisz->isEnabled());
        prompts->expectMessage(u"Posiadasz prawo tylko do odczytu tych danych."_s);
        kliknij(g.bZapisz);
        EXPECT_TRUE(g.isVisible());
    });
    EXPECT_FALSE(Zapisano);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys"_s), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlUrzPradWys"_s), 0);
}

TEST_F(HighVoltageWindows, SavingChecksTheRoomKindAndTheTablesAndAFailureKeepsTheWindow) {
    int Id = 0, Stan = 0, Pom = 0;
    const bool Zapisano = otworz(Id, Stan, Pom, [&] {
        TfrmGlowny& g = gl();
        wybierz(g.cbStanZaw, u"Monter sieci SN (przykład)"_s);
        klikPozycje(g.lbDosGrUrz, u"RS01 Rozdzielnia średniego napięcia (przykład)"_s);
        wpisz(g.eNazwUrz, u"Pole 1"_s);
        kliknij(g.bDodaj);
        kryteria([](TfrmTabOr&) {});
        prompts->expectMessage(u"Nie wybrano rodzaju pomieszczenia"_s);
        kliknij(g.bZapisz);
        EXPECT_TRUE(g.isVisible()) << "no room kind: said so, the window stays";
        wybierz(g.cbRodzPom, u"Pomieszczenie wilgotne (przykład)"_s);
        prompts->expectMessage(TfrmGlowny::kBrakTablicCP);
        kliknij(g.bZapisz);
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ(g.focusWidget(), g.bDanePc);
        klikPozycje(g.lbWybGrUrz, u"Pole 1"_s);
        regionPc(0, 0, 0, 0);
        // A code longer than its column: the database refuses, nothing of the source is left.
        g.Wybrane[0].KodUrz = QString(20, u'K');
        prompts->allowAnyMessage = true;
        kliknij(g.bZapisz);
        EXPECT_TRUE(g.isVisible()) << "a failed save keeps the window";
        EXPECT_FALSE(g.Zapisano);
        EXPECT_FALSE(prompts->calls.isEmpty());
        g.Wybrane[0].KodUrz = u"RS01"_s;
        kliknij(g.bZapisz);
    });
    EXPECT_TRUE(Zapisano);
    EXPECT_EQ(Pom, 2);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys"_s), 1) << "the failed attempt left nothing";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlUrzPradWys"_s), 1);
}

} // namespace
