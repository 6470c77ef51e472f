// The quarterly dose editor opened from the registry: "Edycja" keeps the year's quarterly rows
// (numbered quarters, checked codes, identifiers given when stored, everything stored in one
// transaction with the year), "Rezygnuj" drops them, and "Podgląd" shows a span of years.

#include "dose_registry_fixture.h"

#include "factors/radiation/ionizing/dose_registry/registry_card.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_model.h"
#include "platform/report/inspect.h"
#include "platform/ui/help_service.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;
using kelm::ionizing::TfrmOsDawProm_KP;
using kelm::ionizing::TfrmOsPromJon;

namespace {

class QuarterlyEditor : public kelm::test::DoseRegistryTest {
protected:
    // "Edycja" (or "Podgląd") of Nowak's year Rok in the registry, with Fn in the editor.
    void wEdytorze(int Rok, bool Edycja, const std::function<void(TfrmOsDawProm_KP&)>& Fn,
                   const std::function<void(TfrmOsPromJon&)>& Potem = {}) {
        wOknie([&](TfrmOsPromJon& f) {
            wybierz(f, u"Nowak Jan"_s);
            wpisz(f.eRok, QString::number(Rok));
            kelm::test::whenModalShown(u"frmOsDawProm_KP"_s, [&](QWidget* w) {
                auto& k = static_cast<TfrmOsDawProm_KP&>(*w);
                aktywne(w);
                Fn(k);
                if (k.isVisible())
                    QTest::mouseClick(k.IgnoreBtn->isVisible() ? k.IgnoreBtn : k.OKBtn, Qt::LeftButton);
            });
            QTest::mouseClick(Edycja ? f.bPomEdc : f.bPomPgl, Qt::LeftButton);
            if (Potem) Potem(f);
        });
    }
    static QAbstractItemModel* siatka(TfrmOsDawProm_KP& k) { return k.DBGrdPromJonSzcz->model(); }
    static int kolumna(TfrmOsDawProm_KP& k, const QString& Pole) {
        return static_cast<kelm::db::DatasetModel*>(siatka(k))->columnOf(Pole);
    }
    // A new row at the end of the grid, as the grid's keys add one.
    // A new row as a user adds it: Insert on an empty grid, else the down arrow on the last row.
    static void nowyWiersz(TfrmOsDawProm_KP& k) {
        QTableView* v = k.DBGrdPromJonSzcz;
        v->setFocus();
        if (k.PTbl().isEmpty()) {
            QTest::keyClick(v, Qt::Key_Insert);
            return;
        }
        v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, 1));
        QTest::keyClick(v, Qt::Key_Down);
    }
    // The widget of the grid's window that takes the keys typed on the grid: its open cell
    // editor, or the grid itself.
    static QWidget* cel(QTableView* v) {
        QWidget* f = v->window()->focusWidget();
        if (f && v->isAncestorOf(f)) return f;
        v->setFocus(Qt::OtherFocusReason);
        return v;
    }
    // Types a value into a cell of the grid and confirms it with Enter.
    static void wpiszKomorke(TfrmOsDawProm_KP& k, int Wiersz, const QString& Pole, const QString& Tekst) {
        QTableView* v = k.DBGrdPromJonSzcz;
        const QModelIndex i = siatka(k)->index(Wiersz, kolumna(k, Pole));
        v->scrollTo(i);
        // A click on the cell that is current already would open its editor a moment later.
        if (v->currentIndex() != i)
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
        // F2 opens the cell's editor; what it holds is replaced by the text typed.
        QTest::keyClick(cel(v), Qt::Key_F2);
        QTest::keyClick(cel(v), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : Tekst)
            QTest::sendKeyEvent(QTest::Click, cel(v), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        QTest::keyClick(cel(v), Qt::Key_Return);
        kelm::test::pumpEvents();
    }
    static QVariant komorka(TfrmOsDawProm_KP& k, int Wiersz, const QString& Pole) {
        return siatka(k)->data(siatka(k)->index(Wiersz, kolumna(k, Pole)));
    }
};

constexpr bool kEdycja = true;
constexpr bool kPodglad = false;

TEST_F(QuarterlyEditor, QuartersOfAnEmptyYearAreNumberedAndStoredWithTheYearsSums) {
    // Another person's quarterly rows: the new rows take the largest identifier + 1.
    const int Inny = rok(kZielinski, 2024, 1);
    kwartal(Inny, 2024, 1, 0.5);
    kwartal(Inny, 2024, 2, 0.5);
    wEdytorze(
        2024, kEdycja,
        [&](TfrmOsDawProm_KP& k) {
            EXPECT_EQ(k.windowTitle(), u"Kwartalne dawki promieniowania jonizującego dla : Nowak Jan"_s);
            EXPECT_EQ(k.OKBtn->text(), u"OK"_s);
            EXPECT_TRUE(k.IgnoreBtn->isVisible());
            EXPECT_FALSE(k.pOkres->isVisible());
            EXPECT_FALSE(k.bDruk->isVisible());
            EXPECT_EQ(kelm::ui::helpContext(&k), TfrmOsDawProm_KP::KontekstPomocyEdycji);
            // The year got its row before the editor opened.
            EXPECT_EQ(
                liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon WHERE IdOsoby = :O"_s, {{u"O"_s, kNowak}}), 1);
            QList<int> kwartaly;
            for (int i = 0; i < 5; ++i) {
                nowyWiersz(k);
                wpiszKomorke(k, i, u"SKUT"_s, QString::number(i + 2));
                kwartaly << komorka(k, i, u"KWARTAL"_s).toInt();
                EXPECT_EQ(komorka(k, i, u"ROK"_s).toInt(), 2024);
                EXPECT_EQ(komorka(k, i, u"OKOLICZNOSCI"_s).toInt(), 1);
                EXPECT_EQ(komorka(k, i, u"SPOSOBOCENY"_s).toInt(), 1);
            }
            EXPECT_EQ(kwartaly, (QList<int>{1, 2, 3, 4, 4}));
            // Three rows go again with Ctrl+Delete (the first question answered No); the two
            // left get their doses typed into the grid.
            QTableView* v = k.DBGrdPromJonSzcz;
            (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {},
                               u"Usunąć wskazany wiersz"_s);
            v->setCurrentIndex(v->model()->index(4, 1));
            QTest::keyClick(v, Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_EQ(siatka(k)->rowCount(), 5);
            for (int i = 4; i >= 2; --i) {
                (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                                   u"Usunąć wskazany wiersz"_s);
                v->setCurrentIndex(v->model()->index(i, 1));
                QTest::keyClick(v, Qt::Key_Delete, Qt::ControlModifier);
            }
            EXPECT_EQ(siatka(k)->rowCount(), 2);
            wpiszKomorke(k, 1, u"SKUT"_s, u"3.5"_s);
            wpiszKomorke(k, 1, u"ROWNOCZY"_s, u"70"_s);
            wpiszKomorke(k, 1, u"KODJEDNPOM"_s, u"LAB-7"_s);
            EXPECT_EQ(komorka(k, 1, u"SKUT"_s).toDouble(), 3.5);
            QTest::mouseClick(k.OKBtn, Qt::LeftButton);
            EXPECT_FALSE(k.isVisible());
        },
        [&](TfrmOsPromJon& f) {
            // The year takes the quarters' sums and their rating: eyes 70 / 150.
            EXPECT_EQ(f.ePomDawSkut->text(), u"5.5"_s);
            EXPECT_EQ(f.ePomDawRownOczy->text(), u"70"_s);
            EXPECT_FALSE(f.ePomDawSkut->isEnabled());
            EXPECT_FALSE(f.bZapisz->isEnabled());
            EXPECT_EQ(zaznaczona(f), u"Średnie"_s);
        });
    const int Rok = wartoscRoku(kNowak, 2024, u"Id"_s).toInt();
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2024, u"SkutRok"_s).toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2024, u"RownOczyRok"_s).toDouble(), 70);
    EXPECT_EQ(wartoscRoku(kNowak, 2024, u"OcenaRyz"_s).toInt(), 20);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawSzczPrmJon WHERE IdOsDaw = :Y"_s, {{u"Y"_s, Rok}}), 2);
    EXPECT_EQ(liczba(u"SELECT MIN(ID) FROM POsDawSzczPrmJon WHERE IdOsDaw = :Y"_s, {{u"Y"_s, Rok}}), 3);
    EXPECT_EQ(liczba(u"SELECT MAX(ID) FROM POsDawSzczPrmJon WHERE IdOsDaw = :Y"_s, {{u"Y"_s, Rok}}), 4);
    EXPECT_EQ(scalar(u"SELECT KODJEDNPOM FROM POsDawSzczPrmJon WHERE IdOsDaw = :Y AND KWARTAL = 2"_s,
                     {{u"Y"_s, Rok}})
                  .toString(),
              u"LAB-7"_s);
}

TEST_F(QuarterlyEditor, RezygnujChangesNothing) {
    rok(kNowak, 2024, 12);
    wEdytorze(
        2024, kEdycja,
        [&](TfrmOsDawProm_KP& k) {
            nowyWiersz(k);
            wpiszKomorke(k, 0, u"SKUT"_s, u"2"_s);
            QTest::mouseClick(k.IgnoreBtn, Qt::LeftButton);
        },
        [](TfrmOsPromJon& f) { EXPECT_EQ(f.ePomDawSkut->text(), u"12"_s); });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawSzczPrmJon"_s), 0);
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2024, u"SkutRok"_s).toDouble(), 12);
}

TEST_F(QuarterlyEditor, AfterTheBoxOfARefusedCodeEscapeUndoesTheCellThenClosesTheEditorAlone) {
    rok(kNowak, 2024, 12);
    // Escape as the keyboard sends it: to the focused widget of the active window, else to the
    // window the key lands on.
    const auto escape = [](QWidget* Okno) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && w->window() == Okno ? w : Okno, Qt::Key_Escape);
        kelm::test::pumpEvents();
    };
    bool RejestrOtwarty = false;
    wEdytorze(
        2024, kEdycja,
        [&](TfrmOsDawProm_KP& k) {
            nowyWiersz(k);
            (*prompts)->modal = true; // the box takes the focus from the editor as on screen
            (*prompts)->expectWarning(u"Nieprawidłowa wartość parametru !!!"_s);
            wpiszKomorke(k, 0, u"OKOLICZNOSCI"_s, u"5"_s);
            escape(&k);
            EXPECT_TRUE(k.isVisible()) << "the first Escape undoes the cell, the editor stays";
            for (int i = 0; i < 3 && k.isVisible(); ++i)
                escape(&k);
            EXPECT_FALSE(k.isVisible());
        },
        [&](TfrmOsPromJon& f) {
            kelm::test::pumpEvents();
            RejestrOtwarty = f.isVisible();
            EXPECT_EQ(f.ePomDawSkut->text(), u"12"_s);
        });
    EXPECT_TRUE(RejestrOtwarty) << "the registry stays open";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawSzczPrmJon"_s), 0);
}

TEST_F(QuarterlyEditor, AYearWithTwoQuartersOffersTheThirdAndTheCodesAreChecked) {
    const int Id = rok(kNowak, 2024, 3);
    kwartal(Id, 2024, 1, 1);
    kwartal(Id, 2024, 2, 2);
    wEdytorze(2024, kEdycja, [&](TfrmOsDawProm_KP& k) {
        ASSERT_EQ(siatka(k)->rowCount(), 2);
        nowyWiersz(k);
        EXPECT_EQ(komorka(k, 2, u"KWARTAL"_s).toInt(), 3);
        // 5 is none of "1" to "4": refused; 0 is taken.
        (*prompts)->expectWarning(u"Nieprawidłowa wartość parametru !!!"_s);
        wpiszKomorke(k, 2, u"OKOLICZNOSCI"_s, u"5"_s);
        EXPECT_EQ(komorka(k, 2, u"OKOLICZNOSCI"_s).toInt(), 1);
        wpiszKomorke(k, 2, u"SPOSOBOCENY"_s, u"0"_s);
        EXPECT_EQ(komorka(k, 2, u"SPOSOBOCENY"_s).toInt(), 0);
        QTest::mouseClick(k.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawSzczPrmJon WHERE KWARTAL = 3 AND SPOSOBOCENY = 0"_s), 1);
}

TEST_F(QuarterlyEditor, AFailedStoreKeepsTheRowsInTheEditorAndStoresNothing) {
    const int Id = rok(kNowak, 2024, 3);
    wEdytorze(2024, kEdycja, [&](TfrmOsDawProm_KP& k) {
        nowyWiersz(k);
        wpiszKomorke(k, 0, u"SKUT"_s, u"2"_s);
        // Another program deletes the year meanwhile: its quarterly rows are refused.
        exec(u"DELETE FROM POsDawRokPrmJon WHERE Id = :Id"_s, {{u"Id"_s, Id}});
        (*prompts)->expectWarning();
        QTest::mouseClick(k.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(k.isVisible()) << "the editor stays with what was typed";
        EXPECT_EQ(siatka(k)->rowCount(), 1);
        EXPECT_TRUE(k.PTbl().hasPendingChanges());
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawSzczPrmJon"_s), 0);
}

TEST_F(QuarterlyEditor, PodgladShowsTheYearThenASpanInOrderAndPrintsTheCard) {
    const int Y19 = rok(kNowak, 2019, 3.5);
    const int Y20 = rok(kNowak, 2020, 0.25);
    const int Y21 = rok(kNowak, 2021, 7);
    kwartal(Y21, 2021, 2, 4);
    kwartal(Y21, 2021, 1, 3);
    kwartal(Y20, 2020, 3, 0.25);
    kwartal(Y19, 2019, 2, 2);
    kwartal(Y19, 2019, 1, 1.5);
    kelm::core::programState().DataStanu = QDate(2024, 2, 29);
    wEdytorze(2021, kPodglad, [&](TfrmOsDawProm_KP& k) {
        EXPECT_EQ(k.OKBtn->text(), u"Zamknij"_s);
        EXPECT_FALSE(k.IgnoreBtn->isVisible());
        EXPECT_TRUE(k.pOkres->isVisible());
        EXPECT_EQ(k.DBGrdPromJonSzcz->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(kelm::ui::helpContext(&k), TfrmOsDawProm_KP::KontekstPomocyPodgladu);
        EXPECT_EQ(k.dtRokOd->date(), QDate(2021, 2, 28)) << "29 February in a year without it";
        const auto wiersze = [&] {
            QStringList w;
            for (int i = 0; i < siatka(k)->rowCount(); ++i)
                w << komorka(k, i, u"ROK"_s).toString() + u'/' + komorka(k, i, u"KWARTAL"_s).toString();
            return w;
        };
        EXPECT_EQ(wiersze(), (QStringList{u"2021/1"_s, u"2021/2"_s}));
        // Viewing adds no row.
        QTest::keyClick(k.DBGrdPromJonSzcz, Qt::Key_Insert);
        QTest::keyClick(k.DBGrdPromJonSzcz, Qt::Key_Down);
        QTest::keyClick(k.DBGrdPromJonSzcz, Qt::Key_Down);
        EXPECT_EQ(siatka(k)->rowCount(), 2);
        wpisz(k.eRokOd, u"2019"_s);
        QTest::mouseClick(k.bPokaz, Qt::LeftButton);
        EXPECT_EQ(wiersze(), (QStringList{u"2019/1"_s, u"2019/2"_s, u"2020/3"_s, u"2021/1"_s, u"2021/2"_s}));
        // The card of the span in the preview window.
        QStringList strona;
        kelm::test::whenModalShown(u"frmPodglad"_s, [&](QWidget* p) {
            EXPECT_EQ(p->windowTitle(), u"Raport - Karta ewidencyjna rejestru dawek"_s);
            ASSERT_TRUE(k.Karta());
            strona = kelm::report::pageTexts(k.Karta()->qrOsPromJon.pages().at(0));
            p->close();
        });
        QTest::mouseClick(k.bDruk, Qt::LeftButton);
        EXPECT_TRUE(strona.contains(u" w latach : 2019 - 2021"_s)) << strona.join(u'|').toStdString();
        QTest::mouseClick(k.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 3) << "viewing stored nothing new";
}

} // namespace
