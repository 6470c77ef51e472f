#pragma once
// The ultraviolet and infrared families on a database copy with a user of full rights on radiation
// and one session: the base of the card editor and printout tests of both families.

#include "core/access_rights.h"
#include "factors/radiation/uv_ir/uv_ir_workstation.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_model.h"
#include "support/card_session.h"
#include "support/cut_texts.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QTableView>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>

namespace kelm::test {

class UvIrCards : public CardSession<UvIrWorkstation> {
protected:
    static constexpr int kSes = 900761;
    static constexpr int kPom = 900762;
    UvIrCards() : CardSession(kSes, QStringLiteral("Promieniowanie"), QStringLiteral("2012-05-10"),
                              {&core::TPrawaDostepu::PPROMIEN}) {}
    // The session factor of the card with its status.
    static void czynnikSesji(int IdCzynn, int Status) {
        exec(QStringLiteral("INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
                            "VALUES (:Id, :S, :C, :St, 8, 0, '2012-05-10')"),
             {{QStringLiteral("Id"), kPom}, {QStringLiteral("S"), kSes}, {QStringLiteral("C"), IdCzynn},
              {QStringLiteral("St"), Status}});
    }
    // Runs the SQL with :Id for the session factor's id.
    static void wykonaj(const QString& Sql) { exec(Sql, {{QStringLiteral("Id"), kPom}}); }
    static QVariant wartosc(const QString& Sql) { return scalar(Sql, {{QStringLiteral("Id"), kPom}}); }

    // Opens the editor of the class E (window Okno) for the factor; Test runs while it is shown.
    template <class E> static bool otworz(const QString& Okno, int IdCzynn, const std::function<void(E&)>& Test) {
        bool otwarty = false;
        whenModalShown(Okno, [&](QWidget* w) {
            otwarty = true;
            Test(*static_cast<E*>(w));
        });
        E e;
        const bool zapisany = e.WykonajForm(true, false, kPom, kSes, IdCzynn, E::KontekstPomocy);
        EXPECT_TRUE(otwarty);
        return zapisany;
    }
    static db::DatasetModel* model(QTableView* v) { return static_cast<db::DatasetModel*>(v->model()); }
    // Types into the cell of the current row (the first without one) and confirms it with Enter.
    static void wpisz(QTableView* v, const QString& Pole, const QString& Tekst) {
        gridEnter(v, std::max(0, v->currentIndex().row()), model(v)->columnOf(Pole), Tekst);
    }
    static QString tekst(QTableView* v, const QString& Pole) {
        return v->model()->index(std::max(0, v->currentIndex().row()), model(v)->columnOf(Pole)).data().toString();
    }
    // A new row as a user adds it: Insert on an empty grid, else the down arrow on the last row.
    static void nowyWiersz(QTableView* v) {
        v->setFocus();
        if (v->model()->rowCount() == 0) {
            gridKey(v, Qt::Key_Insert);
            return;
        }
        v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, 1));
        QTest::keyClick(v, Qt::Key_Down);
        pumpEvents();
    }

    // ---- printouts: the pages of the card, compared with a dump, their texts and red marks
    template <class F> static std::vector<report::Page> strony(F& w) {
        w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
        return w.PrzygotujKarte(true, kPom);
    }
    // Every text of the card printed whole and the pages as in the dump.
    static void porownaj(const std::vector<report::Page>& Strony, const QString& Plik) {
        const QStringList uciete = cutTexts(Strony);
        EXPECT_TRUE(uciete.isEmpty()) << Plik.toStdString() << ": " << uciete.join(u' ').toStdString();
        const auto g = report::compareWithGolden(report::dumpPages(Strony),
                                                 sourceDir() + QStringLiteral("/tests/factors/radiation/golden/") + Plik);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
    static QString tekst(const std::vector<report::Page>& Strony, const QString& Kontrolka) {
        const auto t = wydruki::Tekst(Strony, Kontrolka);
        return t ? t->text : QStringLiteral("<none>");
    }
    static int znaczniki(const std::vector<report::Page>& Strony) {
        return int(report::dumpPages(Strony).count(QStringLiteral("rect")));
    }

    // ---- routes: the editor, help context, printout and points' table of a card version
    struct Trasa {
        int wersja;
        const char16_t *edytor, *wydruk;
        int kontekst;
        const char16_t* punkty;
    };
    // Every version given opens its editor and printout; the version Brak opens neither.
    static void sprawdzTrasy(int Czynnik, std::initializer_list<Trasa> Trasy, int Brak) {
        const auto& r = framework::FamilyRegistry::current();
        for (const Trasa& k : Trasy) {
            const auto* e = r.cardEditor(Czynnik, k.wersja);
            ASSERT_NE(e, nullptr) << k.wersja;
            EXPECT_EQ(e->editorClass, QString::fromUtf16(k.edytor));
            EXPECT_EQ(e->helpContext, k.kontekst);
            EXPECT_FALSE(e->usesSubDetail);
            const auto* p = r.cardPrintout(Czynnik, k.wersja);
            ASSERT_NE(p, nullptr) << k.wersja;
            EXPECT_EQ(p->printoutClass, QString::fromUtf16(k.wydruk));
            EXPECT_EQ(r.cardTables(Czynnik, k.wersja).value(0).detailTable, QString::fromUtf16(k.punkty));
        }
        EXPECT_EQ(r.cardEditor(Czynnik, Brak), nullptr);
        EXPECT_EQ(r.cardPrintout(Czynnik, Brak), nullptr);
    }
    // The stored card printed from the session factor: its preview's first page shows the text,
    // then the preview exports a PDF.
    static void drukujDoPdf(int Czynnik, int Wersja, const QString& Tekst) {
        PrompterGuard prompts;
        ASSERT_TRUE(framework::DrukujKarteCzynnika(nullptr, kPom, Czynnik, true, Wersja));
        output::TfrmPodglad* podglad = wydruki::OtwartyPodglad();
        ASSERT_NE(podglad, nullptr);
        EXPECT_TRUE(report::pageTexts(podglad->qrPodglad->pages().front()).contains(Tekst));
        wydruki::EksportujDoPdf(podglad, *prompts);
    }
};

} // namespace kelm::test
