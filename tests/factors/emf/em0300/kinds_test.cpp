// The 0 Hz - 300 GHz field's kind on a database copy: the check box of the physical-factor list,
// the 17 values stored in the card row (inserted with the measurement's ID, then updated; a
// missing row reads as zeros and is inserted by the next save), the card rows deleted and copied
// with the session, the kind checks, and the combined field taking the place of the bands after
// the method change and in the workstation copy.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "em0300_workstation.h"
#include "framework/detail_copy.h"
#include "framework/factor_selection.h"
#include "framework/method_changes.h"
#include "registry/workstation_copy.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::emf;
using kelm::test::whenModalShown;

namespace {

// Checks the field's kind without its card editor, from the check box that puts it on a
// workstation to the rows it stores, reads, copies and deletes. Tests change objects in memory,
// save them in a committed transaction, and then either count rows by SQL or load the session
// again and compare its values. Loading again drops the workstation object, so ids are noted
// beforehand and references to sessions are fetched anew.
class EM0300Kind : public kelm::test::EM0300Workstation {
protected:
    void SetUp() override {
        EM0300Workstation::SetUp();
        kelm::core::TPrawaDostepu::Wartosci w;
        // The same level is given for every right, so no test here depends on a particular one.
        w.fill(2);
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
    }
    void TearDown() override {
        // The logged-in user is global state, so it is reset before the base class tears down and
        // does not reach the next test.
        kelm::core::resetZalogowanegoUzytkownika();
        EM0300Workstation::TearDown();
    }
    // Commits in a transaction of its own, so the SQL counts that follow see the saved factor
    // list.
    void zapiszCzynniki() {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    }
    // Counts the whole table, so it is meaningful only while one session of the test has a card
    // row.
    int wierszeKarty(const QString& tabela) { return liczba(u"SELECT COUNT(*) FROM "_s + tabela); }
    // No field is left at zero or empty, so a value lost on the way shows up against DaneEM0300{}.
    // The C and K values of a pair differ, which reveals swapped columns.
    static DaneEM0300 przyklad() {
        DaneEM0300 d;
        d.TypCStref = 1;
        d.TypKStref = 2;
        d.FWCStref = u"50 Hz; 27 MHz"_s;
        d.FWKStref = u"27 MHz"_s;
        d.SymCStref = u"Z1;Z2"_s;
        d.SymKStref = u"Z2"_s;
        d.TypCEksp = 1;
        d.TypKEksp = 3;
        d.WartWCRyz = 0.45f;
        d.WartWKRyz = 1.3f;
        d.FWCRyz = u"50 Hz"_s;
        d.FWKRyz = u"27 MHz"_s;
        d.MaxWCPolRyz = u"E=120 V/m"_s;
        d.MaxWKPolRyz = u"H=0.2 A/m"_s;
        // The apostrophe checks that a text with a quote character reaches the database and comes
        // back unchanged.
        d.FEMaxImp = u"O'Brien 9 GHz"_s;
        d.CzasPStref = 1.5f;
        d.TypZrStref = 2;
        return d;
    }
};

TEST_F(EM0300Kind, TheCheckBoxAddsTheFieldOnceAndUntickingTakesItOff) {
    kelm::test::PrompterGuard g;
    TfrmListaFizyczne0& lista = frmListaFizyczne0();
    auto* box = lista.findChild<QCheckBox*>(u"cbEM0_300G"_s);
    ASSERT_NE(box, nullptr);
    // The first round ticks the box. The second finds it ticked already and only confirms, which
    // must not add the factor again.
    for (int raz = 0; raz < 2; ++raz) {
        whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
            EXPECT_EQ(box->isChecked(), raz == 1) << "ticked from the workstation";
            if (raz == 0) QTest::mouseClick(box, Qt::LeftButton);
            EXPECT_TRUE(box->isChecked());
            QTest::mouseClick(lista.bOk, Qt::LeftButton);
        });
        EXPECT_TRUE(lista.WykonajForm(&st()));
        zapiszCzynniki();
    }
    ASSERT_EQ(st().DajCzynniki().count(), 1) << "ticked twice: one factor";
    EXPECT_EQ(st().DajCzynniki().object(0)->ID, 40010);
    EXPECT_EQ(st().DajCzynniki().object(0)->Czynnik, &kind());
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDCzynn = 40010 AND Dodatkowe = 0"_s), 1);
    QString grupa;
    kind().DajGrupeCzynn(*st().DajCzynniki().object(0), grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);

    // The third opening clears the box, and the factor's row must be gone after the save.
    whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(lista.bOk, Qt::LeftButton);
    });
    EXPECT_TRUE(lista.WykonajForm(&st()));
    zapiszCzynniki();
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDCzynn = 40010"_s), 0);
    QCheckBox obcy;
    // The kind recognises its check box by object name, so a box with another name is refused with
    // an exception.
    obcy.setObjectName(u"cbHalas"_s);
    EXPECT_THROW(kind().UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);
}

TEST_F(EM0300Kind, TheValuesAreStoredInTheCardRowAndReadBack) {
    naStanowisku(40010);
    TSesjaPom& s = nowaSesja(QDate(2012, 1, 10));
    TPomCzynEM0_300G& p = pomiar(s);
    EXPECT_EQ(p.Dane(), DaneEM0300{}) << "a new measurement: zeros and empty texts";
    // Dane() gives access to the measurement's own values, so assigning to it fills the
    // measurement that s will save.
    p.Dane() = przyklad();
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PEM0300 r JOIN PCzynSes p ON p.ID = r.ID "
                     u"AND p.IDSesjaPom = r.IDSESJAPOM AND r.IDCZYNN = 40010"_s),
              1)
        << "the row carries the measurement's ID";
    EXPECT_EQ(scalar(u"SELECT FEMAXIMP FROM PEM0300"_s), QVariant(u"O'Brien 9 GHz"_s));
    // Reads through a freshly loaded session, so the comparison covers the database and not the
    // object just saved. The workstation is rebuilt here, so s and p must not be used afterwards.
    EXPECT_EQ(pomiar(wczytana()).Dane(), przyklad());

    // Saved again: updated, not inserted twice.
    TSesjaPom& s2 = wczytana();
    // Clearing a text and zeroing a number checks that an update also writes empty values and does
    // not skip them.
    pomiar(s2).FEMaxImp.clear();
    pomiar(s2).TypZrStref = 0;
    ASSERT_TRUE(s2.Zapisz(db()));
    EXPECT_EQ(wierszeKarty(u"PEM0300"_s), 1);
    DaneEM0300 oczekiwane = przyklad();
    oczekiwane.FEMaxImp.clear();
    oczekiwane.TypZrStref = 0;
    EXPECT_EQ(pomiar(wczytana()).Dane(), oczekiwane);
    EXPECT_EQ(kind().DajNazweTabPom(), u"PEM0300"_s);
    EXPECT_EQ(pomiar(wczytana()).DajKrotn(), 2.0f) << "zones 1 and 2";
}

TEST_F(EM0300Kind, AMissingCardRowReadsAsZerosAndTheNextSaveInsertsIt) {
    naStanowisku(40010);
    TSesjaPom& s = nowaSesja(QDate(2012, 1, 10));
    pomiar(s).Dane() = przyklad();
    ASSERT_TRUE(s.Zapisz(db()));
    // The ID is noted now, because loading the session again discards the object s refers to.
    const int IdSesji = s.ID;
    // Only the card row goes; the measurement's row in PCzynSes stays, so the session still lists
    // the field.
    exec(u"DELETE FROM PEM0300"_s);

    TSesjaPom& w = wczytana();
    EXPECT_EQ(pomiar(w).Dane(), DaneEM0300{}) << "the measurement stays in the session, without values";
    // Another session's values read into a filled measurement: nothing stored, all zero.
    {
        TPomCzynEM0_300G& p = pomiar(w);
        // The measurement is filled first, so the check after the read proves that a missing row
        // resets old values and does not merely leave them.
        p.Dane() = przyklad();
        kelm::db::Transaction tr(db());
        kind().DBReadDanePom(IdSesji, p, tr);
        EXPECT_EQ(p.Dane(), DaneEM0300{});
        // The values are filled in again because the read has just zeroed them, and the save below
        // needs something to insert.
        p.Dane() = przyklad();
    }
    ASSERT_TRUE(w.Zapisz(db()));
    EXPECT_EQ(wierszeKarty(u"PEM0300"_s), 1);
    EXPECT_EQ(pomiar(wczytana()).Dane(), przyklad());
}

TEST_F(EM0300Kind, TheCardRowsGoWithTheSessionAndAreCopiedWithIt) {
    naStanowisku(40010);
    TSesjaPom& z = nowaSesja(QDate(2012, 1, 10));
    ASSERT_TRUE(z.Zapisz(db()));
    const int IdZrodla = z.ID;
    // The first call finds the card row written by the save and adds component 1 with one point;
    // the second adds component 2. The copy should therefore bring two rows in each detail table.
    skladowa(IdZrodla, 1, 30, 100);
    skladowa(IdZrodla, 2, 10, 20);
    TSesjaPom& c = nowaSesja(QDate(2013, 1, 10));
    ASSERT_TRUE(c.Zapisz(db()));
    const int IdCelu = c.ID;
    {
        kelm::db::Transaction tr(db());
        EXPECT_TRUE(KopiujDaneSzcz(IdCelu, IdZrodla, 1, 40010, tr, [](const QString&) { return true; }));
        tr.commit();
    }
    const auto wiersze = [](const QString& tabela, int IdSes) {
        // The detail tables are tied to a session through the card row, so the count joins PEM0300
        // by ID to select the session.
        return liczba(u"SELECT COUNT(*) FROM "_s + tabela +
                          u" t JOIN PEM0300 k ON k.ID = t.ID "
                          u"WHERE k.IDSESJAPOM = :S"_s,
                      {{u"S"_s, IdSes}});
    };
    EXPECT_EQ(wiersze(u"PEM0300P"_s, IdCelu), 2);
    EXPECT_EQ(wiersze(u"PEM0300PP"_s, IdCelu), 2);
    // Copied again over rows of its own: the old rows go first.
    {
        kelm::db::Transaction tr(db());
        // Had the earlier copy not been removed, the same component numbers would be inserted a
        // second time under the same card.
        EXPECT_TRUE(KopiujDaneSzcz(IdCelu, IdZrodla, 1, 40010, tr, [](const QString&) { return true; }));
        tr.commit();
    }
    EXPECT_EQ(wiersze(u"PEM0300PP"_s, IdCelu), 2);

    // Deleting the source session deletes its points, components and card row, nothing else.
    stanowisko.reset();
    TSesjaPom* zr = nullptr;
    // The session is searched for by ID, because the list now holds two and their order is not
    // relied on.
    for (const auto& e : st().DajSesje())
        if (e.Object->ID == IdZrodla) zr = e.Object.get();
    ASSERT_NE(zr, nullptr);
    ASSERT_TRUE(zr->Usun(db()));
    EXPECT_EQ(wiersze(u"PEM0300PP"_s, IdZrodla) + wiersze(u"PEM0300P"_s, IdZrodla), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PEM0300 WHERE IDSESJAPOM = :S"_s, {{u"S"_s, IdZrodla}}), 0);
    // The copy must keep its two components, so the deletion has to be limited to the source's
    // card.
    EXPECT_EQ(wiersze(u"PEM0300P"_s, IdCelu), 2);
}

TEST_F(EM0300Kind, AnotherFactorsMeasurementIsAnInternalError) {
    kelm::test::PrompterGuard g;
    naStanowisku(40010);
    TSesjaPom& s = nowaSesja(QDate(2012, 1, 10));
    // A measurement of the kind on the factor of another id (a dictionary row of the kind's class).
    exec(
        u"INSERT INTO DCzynn VALUES (40011, 'Pole testowe', '40011', 'TCzynnikEM0_300G', 110, 'PElektrom', 0, '')"_s);
    // The dictionary row names the same class and the object is built with the same kind, so only
    // the id 40011 sets it apart from the field's 40010. That is the difference the kind has to
    // notice.
    auto obcySpec = TGenSpecCzynnik::Create(40011, &kind(), nullptr);
    auto obcy = kind().UtworzWynPomDlaCzynn(&s, *obcySpec);
    try {
        kind().DajTabyDlaCzynnika(*obcy, {});
        // Reached only when no exception was thrown, and turns that into a failure.
        ADD_FAILURE() << "another factor was taken";
    } catch (const kelm::core::Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"TCzynnikEM0_300G nie potrafi obsluzyc czynnika Pole testowe"_s))
            << e.Message().toStdString();
    }
    const QList<QGroupBox*> strony = kind().DajTabyDlaCzynnika(pomiar(s), {});
    // The order of the pages counts: gbCEM0_300G comes first, then gbKEM0_300G.
    ASSERT_EQ(strony.size(), 2);
    EXPECT_EQ(strony[0]->objectName(), u"gbCEM0_300G"_s);
    EXPECT_EQ(strony[1]->objectName(), u"gbKEM0_300G"_s);
    EXPECT_TRUE(kind().UaktWartDopPom(pomiar(s)));
}

TEST_F(EM0300Kind, TheCombinedFieldTakesThePlaceOfTheBands) {
    // The method change of a new session on the day of the combined field.
    naStanowisku(40003);
    {
        kelm::test::PrompterGuard g;
        g->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
        kelm::db::Transaction tr(db());
        EXPECT_TRUE(
            AktualizujCzynnikiDoDaty(st(), QDate(2001, 7, 23), WariantZmianMetod::NowaSesja, tr).Zgoda);
        tr.commit();
    }
    // The session is created after the change was committed, so its one measurement must already
    // be of factor 40010.
    TSesjaPom& s = nowaSesja(QDate(2001, 7, 23));
    ASSERT_EQ(s.Pomiary().size(), 1u);
    EXPECT_NE(dynamic_cast<TPomCzynEM0_300G*>(s.Pomiary().front().get()), nullptr)
        << "a measurement of the combined field's kind";
    EXPECT_EQ(s.Pomiary().front()->DajIdCzynn(), 40010);

    // The copy of a workstation with a band onto one without factors.
    constexpr int kCel = 900031;
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
         u"VALUES (:Id, 0, 0, 1, 'Magazyn', 'S2', '2000-01-01')"_s,
         {{u"Id"_s, kCel}});
    exec(u"INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Magazyn', 'N', 0)"_s,
         {{u"Id"_s, kCel}});
    // The source now gets one band, 40006, in place of its present factors. The reset that follows
    // is needed for st() to read the new list from the database.
    exec(u"DELETE FROM OCzStan WHERE IDStan = :S"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, 40006, 0)"_s, {{u"S"_s, kStan}});
    stanowisko.reset();
    // The target object carries the ID of the rows inserted above, so the copied factors are
    // stored under that workstation.
    TStanowisko Cel(kCel, u"Magazyn"_s, QString(), u"N"_s, 0, QString(), -1, 0);
    kelm::registry::WyborKopii w;
    w.Czynniki = true;
    // The date lies after the change tested above, so the band must arrive on the target as the
    // combined field.
    w.DataOdn = QDate(2012, 1, 1);
    {
        kelm::db::Transaction tr(db());
        EXPECT_TRUE(kelm::registry::KopiujDaneStanowiska(st(), Cel, w, tr, [](const QString&) {}));
        tr.commit();
    }
    EXPECT_EQ(
        liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = 40010"_s, {{u"S"_s, kCel}}), 1);
    // Together with the count for 40010 this shows that the band itself was not copied beside the
    // combined field.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S"_s, {{u"S"_s, kCel}}), 1)
        << "one combined field for the bands";
}

} // namespace
