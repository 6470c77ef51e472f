// The six field bands' kinds on a database copy: the check boxes of the physical-factor list, the
// band rows (one per session, updated when saved again, the fixed admissible values written), a
// session without a band row, the removal whatever factor is named, the field kind of a stored
// 0.3-300 GHz row on the panel, the internal error for another factor, and what the measurements
// compute and keep.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "bands_workstation.h"
#include "factors/emf/bands/panels/band_panel.h"
#include "framework/factor_selection.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::emf;
using kelm::test::whenModalShown;

namespace {

const QDate kDataSesji(2000, 5, 10);

// The box toggled by the space key, as a user tabbing through the list does.
void zaznacz(QCheckBox* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

class EMBandKinds : public kelm::test::BandsWorkstation {
protected:
    void SetUp() override {
        BandsWorkstation::SetUp();
        kelm::core::programState().DataStanu = QDate(2000, 6, 1); // the bands' boxes are shown
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
    }
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        BandsWorkstation::TearDown();
    }
    void zapiszCzynniki() {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    }
    // The list form shown, Klik done in it, OK.
    void lista(const std::function<void(TfrmListaFizyczne0&)>& Klik) {
        TfrmListaFizyczne0& l = frmListaFizyczne0();
        whenModalShown(u"frmListaFizyczne0"_s, [&](QWidget*) {
            Klik(l);
            QTest::mouseClick(l.bOk, Qt::LeftButton);
        });
        EXPECT_TRUE(l.WykonajForm(&st()));
        zapiszCzynniki();
    }
    TSesjaPom& sesjaPasm() { return BandsWorkstation::sesjaPasm(kDataSesji); }
    // Values of a band as its row stores them: measured i + 1.5, admissible where stored 10 i + 2.
    static WartosciPasmaEM przyklad(const OpisPasmaEM& o) {
        WartosciPasmaEM w = NowePasmoEM(o.Pasmo);
        for (const KolumnaPasmaEM& k : o.Kolumny) {
            const size_t i = size_t(k.Wielkosc);
            if (k.Co == KolumnaPasmaEM::Zmierzona) w.Zm[i] = float(i) + 1.5f;
            if (k.Co == KolumnaPasmaEM::Dopuszczalna) w.Dop[i] = 10.0f * float(i) + 2;
            if (k.Co == KolumnaPasmaEM::RodzajPola) w.TypPola = 1;
        }
        if (o.Pasmo == PasmoEM::GHz300) w.Dop[0] = 100; // a session's measurement judges P against 100
        return w;
    }
};

TEST_F(EMBandKinds, TheBoxAddsTheBandOnceAndUntickingTakesEveryCopyOff) {
    kelm::test::PrompterGuard g;
    QCheckBox* box = frmListaFizyczne0().findChild<QCheckBox*>(u"cbEM50Hz"_s);
    ASSERT_NE(box, nullptr);
    for (int raz = 0; raz < 2; ++raz)
        lista([&](TfrmListaFizyczne0&) {
            EXPECT_EQ(box->isChecked(), raz == 1) << "ticked from the workstation";
            if (raz == 0) zaznacz(box);
        });
    ASSERT_EQ(st().DajCzynniki().count(), 1) << "ticked twice: one factor";
    EXPECT_EQ(st().DajCzynniki().object(0)->ID, 40002);
    EXPECT_EQ(st().DajCzynniki().object(0)->Czynnik, &kind(40002));
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDCzynn = 40002 AND Dodatkowe = 0"_s), 1);
    QString grupa;
    kind(40002).DajGrupeCzynn(*st().DajCzynniki().object(0), grupa);
    EXPECT_EQ(grupa, u"Fizyczne"_s);

    // A second copy of the factor in the list: unticking takes both off.
    st().DajCzynniki().append(u"kopia"_s, TGenSpecCzynnik::Create(40002, &kind(40002), &st()));
    lista([&](TfrmListaFizyczne0&) { zaznacz(box); });
    EXPECT_EQ(st().DajCzynniki().count(), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM OCzStan WHERE IDCzynn = 40002"_s), 0);

    QCheckBox obcy;
    obcy.setObjectName(u"cbHalas"_s);
    EXPECT_THROW(kind(40002).UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);

    // 1-100 kHz keeps its entry in a list box while its box is ticked.
    QCheckBox* box100 = frmListaFizyczne0().findChild<QCheckBox*>(u"cbEM1_100KHz"_s);
    ASSERT_NE(box100, nullptr);
    QListWidget lb;
    box100->setChecked(true);
    EXPECT_TRUE(kind(40003).UzupCzynnStan(nullptr, box100));
    kind(40003).UaktListeCzynn(nullptr, &lb);
    kind(40003).UaktListeCzynn(nullptr, &lb);
    ASSERT_EQ(lb.count(), 1);
    EXPECT_EQ(lb.item(0)->text(), u"Pole e - m 1 do 100 kHz"_s);
    box100->setChecked(false);
    kind(40003).UaktListeCzynn(nullptr, &lb);
    EXPECT_EQ(lb.count(), 0);
}

TEST_F(EMBandKinds, EachBandKeepsOneRowPerSessionWithItsFixedAdmissibleValues) {
    TSesjaPom& s = sesjaPasm();
    for (const OpisPasmaEM& o : PasmaEM())
        pomiar(s, o.IdCzynnika).Wartosci() = przyklad(o);
    ASSERT_TRUE(s.Zapisz(db()));
    const int IdSesji = s.ID;
    for (int raz = 0; raz < 2; ++raz) {
        TSesjaPom& w = wczytana();
        for (const OpisPasmaEM& o : PasmaEM()) {
            const QString t = QString::fromUtf16(o.Tabela);
            EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM "_s + t), 1) << t.toStdString() << ": saved twice, one row";
            EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM "_s + t + u" b JOIN PCzynSes p ON p.ID = b.ID "
                                                               u"AND p.IDSesjaPom = b.IDSESJAPOM AND p.IDCzynn = b.IDCZYNN"_s),
                      1)
                << t.toStdString() << ": the row carries the measurement's ID and the band's factor";
            EXPECT_EQ(pomiar(w, o.IdCzynnika).Wartosci(), przyklad(o)) << t.toStdString();
            for (const KolumnaPasmaEM& k : o.Kolumny) {
                if (k.Co != KolumnaPasmaEM::Stala) continue;
                EXPECT_EQ(kolumna(o.IdCzynnika, QString::fromUtf16(k.Nazwa), IdSesji).toDouble(), k.Wartosc)
                    << QString::fromUtf16(k.Nazwa).toStdString();
            }
            EXPECT_EQ(kind(o.IdCzynnika).DajNazweTabPom(), t);
        }
        ASSERT_TRUE(w.Zapisz(db()));
    }
    EXPECT_EQ(kolumna(40002, u"D50KD"_s, IdSesji).toDouble(), 32000000.0);
    EXPECT_EQ(kolumna(40006, u"TYPPOLA"_s, IdSesji).toInt(), 1);
}

TEST_F(EMBandKinds, ASessionWithoutItsBandRowHasNoMeasurementAndTheRemovalTakesTheSessionsRow) {
    TSesjaPom& s = sesjaPasm();
    ASSERT_TRUE(s.Zapisz(db()));
    const int IdSesji = s.ID;
    exec(u"DELETE FROM PEM100K"_s);
    TSesjaPom& w = wczytana();
    EXPECT_EQ(w.ZnajdzPomiar(40003), nullptr) << "the factor is on the workstation, the row is gone";
    EXPECT_NE(w.ZnajdzPomiar(40004), nullptr);

    // Another session's values read without a row there: every value read is 0.
    TPomCzynPasmaEM& p = pomiar(w, 40004);
    p.Wartosci() = przyklad(opis(40004));
    {
        kelm::db::Transaction tr(db());
        kind(40004).DBReadDanePom(IdSesji + 1000, p, tr);
        kind(40004).DBRemovePomDlaSesji(&w, 4711, tr); // whatever factor is named
        tr.commit();
    }
    EXPECT_EQ(p.Zm, (std::array<float, 7>{})) << "measured values zeroed";
    EXPECT_EQ(p.Dop[2], 0.0f) << "the admissible time it reads zeroed";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PEM10M"_s), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PEM10MP"_s), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PEM300M"_s), 1) << "other bands untouched";
}

TEST_F(EMBandKinds, TheStoredFieldKindIsChosenOnThePanel) {
    kelm::test::PrompterGuard g;
    TSesjaPom& s = sesjaPasm();
    ASSERT_TRUE(s.Zapisz(db()));
    TewfrmPasmoEM& f = TewfrmPasmoEM::Forma(PasmoEM::GHz300);
    EXPECT_FALSE(f.rb_ewStac->isChecked() || f.rb_ewNiestac->isChecked()) << "neither at start";
    exec(u"UPDATE PEM300G SET TYPPOLA = 3, PZM = 2"_s);
    EXPECT_EQ(pomiar(wczytana(), 40006).TypPola, 1);
    EXPECT_TRUE(f.rb_ewNiestac->isChecked()) << "any value other than 0: non-stationary";
    EXPECT_EQ(f.EdDop[1]->text(), u"8"_s) << "the click handler recomputed the admissible time";
    exec(u"DELETE FROM PEM300G"_s);
    wczytana();
    EXPECT_TRUE(f.rb_ewStac->isChecked()) << "no row: stationary";
}

TEST_F(EMBandKinds, AnotherFactorsMeasurementIsAnInternalError) {
    TSesjaPom& s = sesjaPasm();
    try {
        kind(40001).DajTabyDlaCzynnika(pomiar(s, 40002), {});
        ADD_FAILURE() << "another factor was taken";
    } catch (const kelm::core::Exception& e) {
        EXPECT_EQ(e.Message(), u"Blad wewnetrzny!Klasa TCzynnikEMstat nie potrafi obsluzyc czynnika "_s +
                                   pomiar(s, 40002).DajNazweCzynn());
    }
    for (const OpisPasmaEM& o : PasmaEM()) {
        const QList<QGroupBox*> strony = kind(o.IdCzynnika).DajTabyDlaCzynnika(pomiar(s, o.IdCzynnika), {});
        ASSERT_EQ(strony.size(), 1);
        EXPECT_EQ(strony[0]->objectName(), QString::fromUtf16(o.GroupBox));
        EXPECT_EQ(kind(o.IdCzynnika).ClassName(), QString::fromUtf16(o.KlasaRodzaju));
    }
}

TEST_F(EMBandKinds, TheMeasurementsComputeAndKeepTheirMultiples) {
    TSesjaPom& s = sesjaPasm();
    // 10-300 MHz: no admissible E yet, then the kind's values.
    TPomCzynPasmaEM& m300 = pomiar(s, 40005);
    m300.Zm = {60, 2};
    EXPECT_EQ(m300.DajMaxKrotnGrup(1, 1, 1, 1), -1.0f);
    m300.ObliczKrotn();
    EXPECT_EQ(m300.MAKS_M, -1.0f);
    EXPECT_TRUE(kind(40005).UaktWartDopPom(m300));
    m300.ObliczKrotn();
    EXPECT_NEAR(m300.WYB_ML, 2.0 * 3600.0001 / 3200.0, 1e-5) << "T / (3200 / (E2 + 0.0001))";
    EXPECT_EQ(m300.MAKS_KC, m300.WYB_ML);

    // 50 Hz: T 10 h against Td 2 h in the texts, against 8 h in the highest multiple.
    TPomCzynPasmaEM& m50 = pomiar(s, 40002);
    m50.Zm[6] = 10;
    m50.Dop[6] = 2;
    EXPECT_TRUE(m50.DajWynikKrotn().endsWith(u", T = 5"_s)) << m50.DajWynikKrotn().toStdString();
    EXPECT_TRUE(m50.DajWynikPomRap().contains(u"g) T = 5\r\n"_s));
    EXPECT_FLOAT_EQ(m50.DajMaxKrotnGrup(1, 0, 0, 0), 1.25f);
    EXPECT_EQ(m50.DajWynikTytul(), u"Fizyczne"_s);

    // 0 Hz gives doses instead of a time.
    EXPECT_EQ(pomiar(s, 40001).DajCzasEksp(), QString());
    EXPECT_EQ(pomiar(s, 40001).DajJednCzasuEksp(), u"[-]"_s);
    EXPECT_EQ(pomiar(s, 40004).DajJednCzasuEksp(), u"[h]"_s);

    // 0.3-300 GHz: the report text turns an admissible time of 0 into 8, which is then saved.
    TPomCzynPasmaEM& g = pomiar(s, 40006);
    g.Zm = {50, 4};
    EXPECT_EQ(g.Dop[1], 0.0f);
    EXPECT_TRUE(g.DajWynikPomRap().contains(u"b) T= 8\r\n"_s));
    EXPECT_EQ(g.Dop[1], 8.0f);

    // 1-100 kHz admissible values read from the row are written back unchanged.
    pomiar(s, 40003).Dop = {150, 1500, 900, 90000};
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(kolumna(40006, u"TDOP"_s, s.ID).toDouble(), 8.0);
    ASSERT_TRUE(wczytana().Zapisz(db()));
    const int IdSesji = st().DajSesje().object(0)->ID;
    EXPECT_EQ(kolumna(40003, u"WARTHDOP"_s, IdSesji).toDouble(), 150.0);
    EXPECT_EQ(kolumna(40003, u"WARTDEDOP"_s, IdSesji).toDouble(), 90000.0);

    // A copy into another session takes the values and the multiples shown.
    TSesjaPom& w = wczytana();
    TPomCzynPasmaEM& z = pomiar(w, 40001);
    z.Zm = {9, 10, 11, 12};
    z.Krotn = {0.1f, 0.2f};
    TSesjaPom& c = nowaSesja(QDate(2000, 6, 1));
    auto spec = TGenSpecCzynnik::Create(40001, &kind(40001), nullptr);
    const size_t przed = c.Pomiary().size();
    kind(40001).KopiujPomDoSesji(&c, std::move(spec), z);
    ASSERT_EQ(c.Pomiary().size(), przed + 1);
    const auto& kopia = dynamic_cast<const TPomCzynPasmaEM&>(*c.Pomiary().back());
    EXPECT_EQ(kopia.Zm, z.Zm);
    EXPECT_EQ(kopia.Krotn, z.Krotn);
}

} // namespace
