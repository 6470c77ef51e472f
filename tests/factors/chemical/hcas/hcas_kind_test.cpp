// The fire and explosion hazard of chemical agents on a database copy: the factor hub's dialog
// (the picker by the reference date, cancel, the stored numbers shown again, unticking and the
// read-only right), the workstation's OHCAs and OCzStan rows, a session's measurement stored, read
// and copied with its numbers, the numbers taken from the session's own workstation, and the entry
// panel in the measurement-session window (ratings, read-only state).

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "factors/chemical/agents/choosers/phrase_pickers.h"
#include "factors/chemical/hcas/hcas_workstation.h"
#include "factors/chemical/hcas/kinds.h"
#include "factors/chemical/hcas/list_dialog.h"
#include "factors/chemical/hcas/panels/hcas_panel.h"
#include "framework/factor_manager.h"
#include "framework/factor_selection.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <array>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using namespace kelm::framework;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

using OcenyHCAs = std::array<int, 4>;

// The fixture drives dialogs through handlers queued with whenModalShown, saves the workstation's
// factor list, and compares the stored rows and the objects in memory. The factor and measurement
// under test both carry ID 98.
class HCAsKind : public kelm::test::SessionWindowOn<kelm::test::HCAsWorkstation> {
protected:
    // The cast is to a reference, so an entry 22 of another class throws std::bad_cast instead of
    // passing a null on to the tests.
    static TCzynnikChemHCAs& hcas() {
        return dynamic_cast<TCzynnikChemHCAs&>(*ZarzadcaCzynnikow().DajCzynnik(22));
    }
    static TPomCzynnikaHCAs& pomiarHCAs(TSesjaPom& s) {
        // The pointer cast gives null both for a session without factor 98 and for a measurement
        // of another class, so one check covers both cases.
        auto* p = dynamic_cast<TPomCzynnikaHCAs*>(s.ZnajdzPomiar(98));
        if (!p) throw std::runtime_error("no HCAs measurement");
        return *p;
    }
    // The workstation's HCAs factor; nullptr when none.
    THCAsSpecCzynnik* czynnik98() {
        // The list keeps ownership and the pointer is borrowed. An entry 98 of another class also
        // comes back as nullptr, so a non-null result proves the specialised type as well as the
        // presence.
        for (const auto& e : st().DajCzynniki())
            if (e.Object->ID == 98) return dynamic_cast<THCAsSpecCzynnik*>(e.Object.get());
        return nullptr;
    }
    void zapiszCzynniki() {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    }
    // Joins each OHCAs row to its OCzStan row, e.g. "H225#/1". LIST puts a comma between rows, so
    // an exact match also proves there is only one. With no matching rows it yields NULL, which
    // becomes an empty string.
    static QString ohcas() {
        return scalar(u"SELECT LIST(h.NumZwrotR || '/' || o.Dodatkowe) FROM OHCAs h JOIN OCzStan o "
                      u"ON o.IDStan = h.IDStan AND o.IDCzynn = h.IDCzynn"_s)
            .toString();
    }
    static int wierszyOCzStan98() {
        return scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDCzynn = 98"_s).toInt();
    }
    // Picks the phrase of that code in the picker and closes it with the button.
    static void wybierz(QWidget* w, const QString& kod, const QString& przycisk) {
        // Both pickers, frmChemKatZagr and frmChemZwrotyH, are handled through this one class. A
        // failed ASSERT leaves only this helper, before the closing click.
        auto* f = dynamic_cast<TfrmWyborZwrotow*>(w);
        ASSERT_NE(f, nullptr);
        if (!kod.isEmpty()) {
            // Column 0 holds the code. The whole text must match, so R1 would not find R10, and a
            // code offered twice fails the size check below.
            const auto e = f->lvDostepne->findItems(kod, Qt::MatchExactly, 0);
            ASSERT_EQ(e.size(), 1) << kod.toStdString();
            // The row has to be current before bDodajClick, which takes no argument telling it
            // what to add.
            f->lvDostepne->setCurrentItem(e[0]);
            f->bDodajClick();
        }
        // The name is case sensitive: the picker's button is bOK, while the list dialog and the
        // hub use bOk.
        child<QPushButton>(w, przycisk)->click();
    }
    // Reads the codes in the order the picker shows them. Call it before wybierz to see the choice
    // the picker opened with.
    static QStringList wybrane(QWidget* w) {
        QStringList k;
        const QTreeWidget* l = dynamic_cast<TfrmWyborZwrotow*>(w)->lvWybrane;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            k << l->topLevelItem(i)->text(0);
        return k;
    }
    // Sends the panel's ratings to oceny, each call overwriting the last. Install it before
    // changing the combo boxes; the date passed along is expected to be 0.
    void lapOceny() {
        TfrmHCAs::Forma().PrzekazOceneHCAs = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime d) {
            oceny = {M, K, KC, Ml};
            EXPECT_EQ(d, 0);
        };
    }
    // -1 is not among the expected codes, so a callback that never fires fails the first
    // comparison.
    OcenyHCAs oceny{-1, -1, -1, -1};
};

TEST_F(HCAsKind, ThePickerFollowsTheReferenceDateAndCancelLeavesTheBoxClear) {
    kelm::test::PrompterGuard prompts;
    // Two adjacent days pin the switch: 31 December 2017 still opens the R-number picker, 1
    // January 2018 the H-statement one. The expected numbers are the chosen code followed by "#".
    const struct {
        QDate dataStanu;
        const char16_t *picker, *kod, *numery;
    } przypadki[] = {{{2017, 12, 31}, u"frmChemKatZagr", u"R10", u"R10#"},
                     {{2018, 1, 1}, u"frmChemZwrotyH", u"H226", u"H226#"}};
    for (const auto& p : przypadki) {
        // The first pass leaves R10# stored. Without these deletes and the reset of the
        // workstation object, the second pass would open with the box already ticked.
        exec(u"DELETE FROM OHCAs"_s);
        exec(u"DELETE FROM OCzStan"_s);
        stanowisko.reset();
        kelm::core::programState().DataStanu = p.dataStanu;
        const QString picker = QString::fromUtf16(p.picker);
        QStringList oferowane;
        // Both flags start opposite to the expected values, so a handler that never runs cannot
        // pass unnoticed.
        bool poAnulowaniu = true, poWyborze = false;
        // The handler has to be queued before WykonajForm, which does not return until the dialog
        // is closed.
        whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
            auto* box = child<QCheckBox>(d, u"cbHCAs"_s);
            EXPECT_FALSE(box->isChecked());
            // A phrase is really added before bAnuluj is pressed, so this checks that cancelling
            // drops a choice already made, not just an empty picker.
            whenModalShown(picker, [&](QWidget* w) { wybierz(w, QString::fromUtf16(p.kod), u"bAnuluj"_s); });
            box->click();
            poAnulowaniu = box->isChecked();
            whenModalShown(picker, [&](QWidget* w) {
                const QTreeWidget* l = dynamic_cast<TfrmWyborZwrotow*>(w)->lvDostepne;
                // The offered codes are collected before wybierz touches the lists, so adding a
                // phrase cannot change what is compared.
                for (int i = 0; i < l->topLevelItemCount(); ++i)
                    oferowane << l->topLevelItem(i)->text(0);
                wybierz(w, QString::fromUtf16(p.kod), u"bOK"_s);
            });
            box->click();
            poWyborze = box->isChecked();
            child<QPushButton>(d, u"bOk"_s)->click();
        });
        EXPECT_TRUE(TfrmListaHCAs::Forma().WykonajForm(&st()));
        EXPECT_FALSE(poAnulowaniu) << picker.toStdString();
        EXPECT_TRUE(poWyborze) << picker.toStdString();
        if (picker == u"frmChemKatZagr"_s) {
            EXPECT_EQ(oferowane, (QStringList{u"R10"_s, u"R11"_s})) << "only the numbers marked for HCAs";
        }
        ASSERT_NE(czynnik98(), nullptr);
        EXPECT_EQ(czynnik98()->NumZwrotR, QString::fromUtf16(p.numery));
        // The dialog has returned true by now, but the choice lives only in the workstation's
        // factor list until zapiszCzynniki.
        EXPECT_EQ(ohcas(), QString()) << "nothing is written before the hub stores the list";
        zapiszCzynniki();
        EXPECT_EQ(ohcas(), QString::fromUtf16(p.numery) + u"/1"_s);
    }
}

TEST_F(HCAsKind, TheFactorHubsButtonPutsTheFactorOnTheWorkstation) {
    kelm::test::PrompterGuard prompts;
    bool przyciskWidoczny = false;
    QStringList naLiscie;
    // Three modal windows are nested: hub, list dialog, picker. Each handler is queued just before
    // the click that opens its window.
    whenModalShown(u"frmCzynnikiNaStanowisku"_s, [&](QWidget* hub) {
        auto* b = child<QPushButton>(hub, u"bHCAs"_s);
        przyciskWidoczny = !b->isHidden();
        whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
            whenModalShown(u"frmChemZwrotyH"_s, [](QWidget* w) { wybierz(w, u"H225"_s, u"bOK"_s); });
            child<QCheckBox>(d, u"cbHCAs"_s)->click();
            child<QPushButton>(d, u"bOk"_s)->click();
        });
        b->click();
        // The click above returns only after the inner dialogs have closed, so the list already
        // shows the new factor while the hub is still open.
        auto* lista = child<QListWidget>(hub, u"lbWprowadzoneCzynniki"_s);
        for (int i = 0; i < lista->count(); ++i)
            naLiscie << lista->item(i)->text();
        child<QPushButton>(hub, u"bOk"_s)->click();
    });
    EXPECT_TRUE(frmCzynnikiNaStanowisku().WykonajForm(&st()));
    EXPECT_TRUE(przyciskWidoczny);
    EXPECT_EQ(naLiscie, QStringList{u"Zagrożenie wybuchem i pożarem przez czynniki chemiczne"_s});
    EXPECT_EQ(ohcas(), u"H225#/1"_s) << "stored when the hub closes with Ok";
}

TEST_F(HCAsKind, ReopeningShowsTheChosenStatementsAndUntickingRemovesTheRowsOnSave) {
    kelm::test::PrompterGuard prompts;
    czynnikHCAs(u"H225#H226#"_s);
    QStringList pokazane;
    whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
        auto* box = child<QCheckBox>(d, u"cbHCAs"_s);
        EXPECT_TRUE(box->isChecked()) << "ticked from the workstation";
        box->click(); // unticking asks nothing
        EXPECT_FALSE(box->isChecked());
        // This handler is queued only after the unticking, because ticking again is what opens the
        // picker. The choice survives the unticking: H225 and H226 are shown, and H302 is appended
        // to give H225#H226#H302#.
        whenModalShown(u"frmChemZwrotyH"_s, [&](QWidget* w) {
            pokazane = wybrane(w);
            wybierz(w, u"H302"_s, u"bOK"_s);
        });
        box->click();
        child<QPushButton>(d, u"bOk"_s)->click();
    });
    ASSERT_TRUE(TfrmListaHCAs::Forma().WykonajForm(&st()));
    EXPECT_EQ(pokazane, (QStringList{u"H225"_s, u"H226"_s}))
        << "the stored statements are the current choice";
    zapiszCzynniki();
    EXPECT_EQ(ohcas(), u"H225#H226#H302#/1"_s);

    stanowisko.reset();
    whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
        // The box opens ticked from the stored factor, so this single click unticks it.
        child<QCheckBox>(d, u"cbHCAs"_s)->click();
        child<QPushButton>(d, u"bOk"_s)->click();
    });
    ASSERT_TRUE(TfrmListaHCAs::Forma().WykonajForm(&st()));
    EXPECT_EQ(czynnik98(), nullptr);
    // The removed factor waits in UsunieteCzynniki; its OHCAs and OCzStan rows go only with the
    // save that follows.
    ASSERT_EQ(st().UsunieteCzynniki().count(), 1);
    zapiszCzynniki();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OHCAs"_s).toInt(), 0);
    EXPECT_EQ(wierszyOCzStan98(), 0);

    // "Anuluj" and the close box (after its question) change nothing.
    czynnikHCAs(u"H225#"_s);
    stanowisko.reset();
    // One answer is queued for two passes, since only the close box asks. "Anuluj" runs first and
    // must close without a question.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                    u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
    for (const bool zamkniecie : {false, true}) {
        whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
            child<QCheckBox>(d, u"cbHCAs"_s)->click();
            if (zamkniecie)
                d->close();
            else
                child<QPushButton>(d, u"bAnuluj"_s)->click();
        });
        EXPECT_FALSE(TfrmListaHCAs::Forma().WykonajForm(&st()));
        ASSERT_NE(czynnik98(), nullptr);
        EXPECT_EQ(st().UsunieteCzynniki().count(), 0);
    }
}

TEST_F(HCAsKind, AFactorStoredWithoutNumbersTakesThemInItsOwnRow) {
    kelm::test::PrompterGuard prompts;
    czynnik(98); // an OCzStan row without extra data
    whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
        auto* box = child<QCheckBox>(d, u"cbHCAs"_s);
        // The tick follows the presence of the factor, not of its numbers: it is set here although
        // there is no OHCAs row yet.
        EXPECT_TRUE(box->isChecked());
        box->click();
        whenModalShown(u"frmChemZwrotyH"_s, [&](QWidget* w) {
            EXPECT_TRUE(wybrane(w).isEmpty());
            wybierz(w, u"H225"_s, u"bOK"_s);
        });
        box->click();
        child<QPushButton>(d, u"bOk"_s)->click();
    });
    ASSERT_TRUE(TfrmListaHCAs::Forma().WykonajForm(&st()));
    ASSERT_NE(czynnik98(), nullptr);
    EXPECT_EQ(czynnik98()->NumZwrotR, u"H225#"_s);
    // Unticking and ticking again must reuse the existing factor; a second entry here would mean a
    // second OCzStan row after the save.
    EXPECT_EQ(st().DajCzynniki().count(), 1);
    zapiszCzynniki();
    EXPECT_EQ(ohcas(), u"H225#/1"_s);
    EXPECT_EQ(wierszyOCzStan98(), 1);
}

TEST_F(HCAsKind, TheReadOnlyRightDisablesTheBox) {
    kelm::test::PrompterGuard prompts;
    kelm::core::TPrawaDostepu::Wartosci w;
    // Every right gets 2 and only the entry at index 2 is lowered to 1. The ASSERT below confirms
    // that this index really is ACZYNSTAN.
    w.fill(2);
    w[2] = 1; // ACZYNSTAN
    kelm::core::ustawZalogowanegoUzytkownika(
        {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
    ASSERT_EQ(kelm::core::Prawa().ACZYNSTAN, 1);
    czynnikHCAs(u"H225#"_s);
    bool wlaczony = true, zaznaczony = false;
    whenModalShown(u"frmListaHCAs"_s, [&](QWidget* d) {
        wlaczony = child<QCheckBox>(d, u"cbHCAs"_s)->isEnabled();
        zaznaczony = child<QCheckBox>(d, u"cbHCAs"_s)->isChecked();
        child<QPushButton>(d, u"bAnuluj"_s)->click();
    });
    TfrmListaHCAs::Forma().WykonajForm(&st());
    EXPECT_FALSE(wlaczony);
    EXPECT_TRUE(zaznaczony);
}

TEST_F(HCAsKind, AMeasurementIsStoredReadAndCopiedWithItsNumbers) {
    kelm::test::PrompterGuard prompts;
    czynnikHCAs(u"H226#"_s);
    TSesjaPom& s = nowaSesja(QDate(2024, 5, 1));
    TPomCzynnikaHCAs& p = pomiarHCAs(s);
    EXPECT_EQ(p.NumZwrotR, u"H226#"_s) << "from the workstation's factor";
    // The numbers are held twice, in the measurement and in its own factor object, and both copies
    // must agree.
    EXPECT_EQ(NumeryHCAs(p.SpecCzynnik.get()), u"H226#"_s);
    p.OHR = 6;
    p.EL = 4;
    p.LC = 25;
    ASSERT_TRUE(s.Zapisz(db()));
    // The second save must update the same row. An inserted duplicate would show in the LIST as a
    // second, comma-separated entry.
    p.EL = 3;
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT LIST(h.OHR || '/' || h.EL || '/' || h.LC || '/' || h.NUMZWROTR) FROM PHCAs h "
                     u"JOIN PCzynSes c ON c.ID = h.ID AND c.IDSesjaPom = h.IDSesjaPom AND c.IDCzynn = 98"_s)
                  .toString(),
              u"6/3/25/H226#"_s);

    // The numbers of the measurement stay those of its time.
    exec(u"UPDATE OHCAs SET NumZwrotR = 'H225#'"_s);
    // Drops the loaded objects, so the workstation now supplies H225# while the stored measurement
    // must still read H226#.
    stanowisko.reset();
    TSesjaPom& w = *st().DajSesje().object(0);
    {
        kelm::db::Transaction tr(db());
        // The session's measurements have to be read in before pomiarHCAs can find one.
        w.DajListePom(tr);
        tr.commit();
    }
    const TPomCzynnikaHCAs& r = pomiarHCAs(w);
    EXPECT_EQ((std::array{r.OHR, r.EL, r.LC}), (std::array{6, 3, 25}));
    EXPECT_EQ(r.NumZwrotR, u"H226#"_s);
    EXPECT_EQ(NumeryHCAs(r.SpecCzynnik.get()), u"H226#"_s);
    // One line per scale, joined by CR LF: OHR 6 gives a), EL 3 gives b) and LC 25 gives c).
    EXPECT_EQ(r.DajWynikPom(),
              u"a) Wadliwa\r\nb) Kilka razy przez krótki okres.\r\nc) Obrażenia odwracalne."_s);
    EXPECT_EQ(r.DajWynikNDS(), u" - "_s);
    EXPECT_EQ(r.DajWynikKrotn(), u" - "_s);
    QString grupa;
    hcas().DajGrupeCzynn(*r.SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Chemiczne"_s);
    EXPECT_EQ(hcas().DajNazweTabPom(), u"PHCAs"_s);

    // A copy of the session keeps the scales and the numbers.
    {
        kelm::db::Transaction tr(db());
        // The copy is checked in memory and the transaction is not committed. It must take H226#
        // from the source session, although the workstation already has H225#.
        const auto kopia = TSesjaPom::CreateZKopii(w, &st(), kStan, {}, {}, tr);
        const TPomCzynnikaHCAs& k = pomiarHCAs(*kopia);
        EXPECT_EQ((std::array{k.OHR, k.EL, k.LC}), (std::array{6, 3, 25}));
        EXPECT_EQ(k.NumZwrotR, u"H226#"_s);
        EXPECT_EQ(NumeryHCAs(k.SpecCzynnik.get()), u"H226#"_s);
    }

    // Refreshed, the measurement takes the numbers of its own session's workstation - not those
    // of the workstation selected in the main window.
    TStanowisko inny(kStan + 1, u"Inny"_s, QString(), u"N"_s, 0, QString(), -1, 0);
    // The program state now points to a local object, so it is set back to nullptr below before
    // that object goes out of scope.
    kelm::core::programState().BiezStanowisko = &inny;
    TPomCzynnikaHCAs& rr = pomiarHCAs(w);
    EXPECT_TRUE(hcas().UaktWartDopPom(rr));
    EXPECT_EQ(rr.NumZwrotR, u"H225#"_s);
    kelm::core::programState().BiezStanowisko = nullptr;

    // Removing the session's rows.
    kelm::db::Transaction tr(db());
    hcas().DBRemovePomDlaSesji(&w, 12345, tr);
    tr.commit();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHCAs"_s).toInt(), 0);
}

TEST_F(HCAsKind, ThePanelRatesEveryGroupAndStaysPartlyOpenWhenReadOnly) {
    kelm::test::PrompterGuard prompts;
    czynnikHCAs(u"H225#H226#"_s);
    nowaSesja(QDate(2024, 5, 1));
    TfrmPomiar& w = otworz(98);
    TfrmHCAs& f = TfrmHCAs::Forma();
    EXPECT_EQ(w.LiczbaPaneli, 1);
    EXPECT_EQ(f.gbHCAs->parentWidget()->window(), &w) << "the panel is lent to the window";
    // The stored "#" after each number is shown as ";".
    EXPECT_EQ(f.lNumZwrotR->text(), u"H225;H226;"_s);
    EXPECT_EQ(f.cbOHR->currentIndex(), -1) << "OHR 0 has no entry";
    EXPECT_EQ(f.cbEL->currentIndex(), -1);
    lapOceny();
    // The first three columns are combo entries, not stored values. Rows 2,3,1 and 2,0,1 differ
    // only in the EL entry, yet the code moves from 3099 to 2099. In the last row EL has no choice
    // (-1), which still gives a rating, 1099.
    const struct {
        int ohr, el, lc; // entries
        int kod;
    } wybory[] = {{3, 3, 3, 3099}, {2, 3, 1, 3099}, {3, 1, 1, 2099},
                  {2, 0, 1, 2099}, {1, 2, 0, 1099}, {3, -1, 3, 1099}};
    for (const auto& c : wybory) {
        // Each change may send an intermediate rating; only the last one counts. Between the
        // second and third rows LC stays at 1 and emits nothing, so the final rating has to come
        // from the EL change.
        f.cbOHR->setCurrentIndex(c.ohr);
        f.cbEL->setCurrentIndex(c.el);
        f.cbLC->setCurrentIndex(c.lc);
        EXPECT_EQ(oceny, (OcenyHCAs{c.kod, c.kod, c.kod, c.kod})) << c.ohr << " " << c.el << " " << c.lc;
    }
    // The loop ended with EL unchosen, so a full set is selected before saving. Entries 2, 3 and 1
    // are stored as 6, 4 and 25.
    f.cbOHR->setCurrentIndex(2);
    f.cbEL->setCurrentIndex(3);
    f.cbLC->setCurrentIndex(1);
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(scalar(u"SELECT OHR || '/' || EL || '/' || LC || '/' || NUMZWROTR FROM PHCAs"_s).toString(),
              u"6/4/25/H225#H226#"_s);

    // Shown again (OHR 6 -> "Wadliwa"); with the card's status the panel is read only but EL
    // and LC stay selectable.
    exec(u"UPDATE PCzynSes SET Status = 2 WHERE IDCzynn = 98"_s);
    otworz(98);
    EXPECT_EQ(f.cbOHR->currentText(), u"Wadliwa"_s);
    EXPECT_EQ(f.cbEL->currentIndex(), 3);
    EXPECT_EQ(f.cbLC->currentText(), u"Obrażenia odwracalne."_s);
    EXPECT_FALSE(f.cbOHR->isEnabled());
    EXPECT_TRUE(f.cbEL->isEnabled());
    EXPECT_TRUE(f.cbLC->isEnabled());
    EXPECT_TRUE(f.lEL->isEnabled());
}

TEST_F(HCAsKind, AMeasurementOfAnotherFactorIsAnInternalError) {
    kelm::test::PrompterGuard prompts;
    // The measurement has the right class but its factor is 99, "Obcy", so it is the factor that
    // must be refused. There is no session behind it either.
    auto obcy = std::make_unique<TPomCzynnikaHCAs>(
        nullptr,
        std::make_unique<TGenSpecCzynnik>(99, u"99"_s, u"Obcy"_s, nullptr, &hcas(), 10, u"PChem"_s, 0));
    for (int op = 0; op < 3; ++op) {
        try {
            if (op == 0)
                hcas().DajTabyDlaCzynnika(*obcy, {});
            else if (op == 1)
                hcas().OdswiezForm(*obcy);
            else
                hcas().UstawFormPoZablok(*obcy);
            // Reached only when the call returns normally. An exception of an unrelated type is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << "no exception " << op;
        } catch (const kelm::core::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      u" Blad wewnetrzny! Klasa TCzynnikChemHCAs nie potrafi obsluzyc czynnika Obcy"_s);
        }
    }
    // Another check box handed to the kind.
    QCheckBox inny;
    // The dialog's own box is named cbHCAs; a box with another name must be rejected with an
    // exception, not silently ignored.
    inny.setObjectName(u"cbInny"_s);
    EXPECT_THROW(hcas().UzupCzynnNaStan(&st(), &inny), TENiewlasciwyCheckBox);
}

} // namespace
