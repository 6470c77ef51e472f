// The onerous noise kinds on a database copy: the room type chosen in the room-type dialog when
// the factor is ticked, its room table, the limits it gives a measurement, storage of the
// measurements and the onerous infrasound of the years without a method of its own.

#include "core/access_rights.h"
#include "core/modal_result.h"
#include "factors/noise/kinds.h"
#include "factors/noise/noise_workstation.h"
#include "factors/noise/room_type_dialogs.h"
#include "framework/factor_manager.h"
#include "framework/factor_selection.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::noise;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

class NuisanceKinds : public kelm::test::NoiseWorkstation {
protected:
    void SetUp() override {
        NoiseWorkstation::SetUp();
        cbHalas.setObjectName(u"cbHalas"_s);
        cbHalasInfra.setObjectName(u"cbHalasInfra"_s);
    }
    TCzynnikHalasUc& halas() { return dynamic_cast<TCzynnikHalasUc&>(*ZarzadcaCzynnikow().DajCzynnik(13)); }
    TCzynnikHalasInfraUc& infra() {
        return dynamic_cast<TCzynnikHalasInfraUc&>(*ZarzadcaCzynnikow().DajCzynnik(14));
    }
    // Ticks the kind's box as a click on the nuisance list does; the dialog (if shown) gets the room
    // type and the button named.
    bool zaznacz(TGenCzynnik& kind, QCheckBox& box, int typ, const QString& przycisk,
                 bool* pokazany = nullptr) {
        st().DajCzynniki();
        kind.PowiazCheckBox(&box);
        kind.IniPolaFormCzynnNaStan(&st());
        box.setChecked(true);
        // The state outlives the call: a hook whose dialog never shows stays until the process ends
        // (it waits for its own dialog only).
        auto shown = std::make_shared<bool>(false);
        const QString dialog =
            &kind == ZarzadcaCzynnikow().DajCzynnik(13) ? u"frmRodzPomH"_s : u"frmRodzPomHInfra"_s;
        whenModalShown(dialog, [shown, typ, przycisk](QWidget* w) {
            *shown = true;
            if (auto* d = dynamic_cast<TfrmRodzajPomieszczenia*>(w)) d->UstawTypPomWprost(typ);
            child<QPushButton>(w, przycisk)->click();
        });
        const bool wynik = kind.UzupCzynnNaStan(&st(), &box);
        box.setChecked(wynik);
        kind.UaktListeCzynnNaStan(&st());
        if (pokazany) *pokazany = *shown;
        return wynik;
    }
    void zapisz() {
        kelm::db::Transaction tr(db());
        st().ZapiszCzynniki(tr);
        tr.commit();
    }
    int typNaStanowisku(int id) {
        for (const auto& e : st().DajCzynniki())
            if (e.Object->ID == id) return TypPomieszczenia(e.Object.get());
        return -1;
    }
    template <class P> static P& pomiar(TSesjaPom& s, int id) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    QCheckBox cbHalas, cbHalasInfra;
};

TEST_F(NuisanceKinds, TheRoomTypeChosenGivesTheLimitAndIsStoredWithTheWorkstation) {
    kelm::core::programState().DataStanu = QDate(2009, 7, 1);
    // "Usuń czynnik" leaves the factor off.
    EXPECT_FALSE(zaznacz(halas(), cbHalas, 1, u"bUsunCzynnik"_s));
    EXPECT_EQ(typNaStanowisku(30004), -1);
    // "Ok" with room types of both kinds.
    EXPECT_TRUE(zaznacz(halas(), cbHalas, 2, u"bOk"_s));
    EXPECT_TRUE(zaznacz(infra(), cbHalasInfra, 1, u"bOk"_s));
    zapisz();
    EXPECT_EQ(scalar(u"SELECT TypPom FROM OHalU WHERE IDStan = :S AND IDCzynn = 30004"_s, {{u"S"_s, kStan}})
                  .toInt(),
              2);
    EXPECT_EQ(
        scalar(u"SELECT TypPom FROM OHalInfU WHERE IDStan = :S AND IDCzynn = 30005"_s, {{u"S"_s, kStan}})
            .toInt(),
        1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND Dodatkowe = 1"_s, {{u"S"_s, kStan}})
                  .toInt(),
              2);

    // Read again, each factor keeps its own room type through the list opened and closed with OK.
    stanowisko.reset();
    EXPECT_EQ(typNaStanowisku(30004), 2);
    EXPECT_EQ(typNaStanowisku(30005), 1);
    for (auto [kind, box] :
         {std::pair<TGenCzynnik*, QCheckBox*>{&halas(), &cbHalas}, {&infra(), &cbHalasInfra}}) {
        kind->PowiazCheckBox(box);
        kind->IniPolaFormCzynnNaStan(&st());
        EXPECT_TRUE(box->isChecked());
        kind->UaktListeCzynnNaStan(&st());
    }
    EXPECT_EQ(typNaStanowisku(30004), 2);
    EXPECT_EQ(typNaStanowisku(30005), 1);

    // A new measurement: limit of room type 2, 70 dB gives 10^1.5.
    TSesjaPom& s = nowaSesja(QDate(2008, 1, 10));
    auto& h = pomiar<TPomCzynnikaHalasUc>(s, 30004);
    EXPECT_EQ(h.DopPoz, 55.f);
    EXPECT_EQ(h.TypPom, 2);
    EXPECT_EQ(h.Wersja, 2);
    EXPECT_EQ(h.SpecCzynnik->DajOpisPomieszcz(), OpisPomieszczeniaHalasUc(2));
    h.ZmPoz = 70;
    h.ObliczKrotn();
    EXPECT_NEAR(h.DajMaxKrotnGrup(1, 0, 0, 0), 31.62f, 0.01f);
    auto& i = pomiar<TPomCzynnikaHalasInfraUc>(s, 30005);
    EXPECT_EQ(i.Wersja, 0) << "onerous infrasound dated 2001-07-23 to 2009-07-16 has no method";
    EXPECT_EQ(i.RodzPomieszcz, 1);
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT RodzPomieszcz FROM PHalU WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(),
              2);
    EXPECT_EQ(scalar(u"SELECT ZmPoz FROM PHalU WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toFloat(), 70.f);
    EXPECT_EQ(scalar(u"SELECT RodzPomieszcz FROM PHalInfU WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toInt(),
              1);

    // Read back: the measurement's factor copy has the stored room type.
    stanowisko.reset();
    TSesjaPom& w = *st().DajSesje().object(0);
    {
        kelm::db::Transaction tr(db());
        w.DajListePom(tr);
    }
    auto& hw = pomiar<TPomCzynnikaHalasUc>(w, 30004);
    EXPECT_EQ(TypPomieszczenia(hw.SpecCzynnik.get()), 2);
    EXPECT_EQ(hw.ZmPoz, 70.f);
    EXPECT_EQ(hw.DajWynikNDS(), u"a) 55\r\nb) 135\r\nKc/Mł: 130\r\nc) 115\r\nKc/Mł: 110"_s);

    // The room type chosen last on the workstation wins when the limits are refreshed.
    for (const auto& e : st().DajCzynniki())
        if (auto* f = dynamic_cast<THalasSpecCzynnik*>(e.Object.get()); f && f->ID == 30004) f->TypPom = 0;
    EXPECT_TRUE(halas().UaktWartDopPom(hw));
    EXPECT_EQ(hw.DopPoz, 75.f);
    EXPECT_EQ(hw.TypPom, 0);
}

TEST_F(NuisanceKinds, TheDialogsCloseBoxAsksAndTheFactorStaysOff) {
    kelm::test::PrompterGuard prompter;
    prompter->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Nie zapamiętane zmiany"_s);
    prompter->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Nie zapamiętane zmiany"_s);
    st().DajCzynniki();
    halas().PowiazCheckBox(&cbHalas);
    cbHalas.setChecked(true);
    bool otwarty = false;
    whenModalShown([&](QWidget* w) {
        w->close();
        otwarty = w->isVisible(); // "No" keeps it open
        w->close();
    });
    EXPECT_FALSE(halas().UzupCzynnNaStan(&st(), &cbHalas));
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(prompter->calls.size(), 2);
}

TEST_F(NuisanceKinds, AfterTheHarmfulYearsOnerousInfrasoundAsksNoRoomType) {
    kelm::core::programState().DataStanu = QDate(2009, 7, 17);
    bool pokazany = true;
    EXPECT_TRUE(zaznacz(infra(), cbHalasInfra, 1, u"bOk"_s, &pokazany));
    EXPECT_FALSE(pokazany);
    EXPECT_EQ(typNaStanowisku(30005), 0);
    zapisz();
    TSesjaPom& s = nowaSesja(QDate(2009, 7, 17));
    auto& i = pomiar<TPomCzynnikaHalasInfraUc>(s, 30005);
    EXPECT_EQ(i.Wersja, 2);
    EXPECT_EQ((std::array{i.DopRPozG8h, i.DopRPozG8hKM, i.DopRPozGTe}), (std::array{102.f, 86.f, 86.f}));
    QString grupa;
    infra().DajGrupeCzynn(*i.SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Uciążliwe"_s);
}

TEST_F(NuisanceKinds, AMeasurementOfTheYearsWithoutAMethodIsNotRatedAndTheUserIsTold) {
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, 30005, 1)"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OHalInfU (IDStan, IDCzynn, TypPom) VALUES (:S, 30005, 0)"_s, {{u"S"_s, kStan}});
    // A row of OCzStan with extra data but no room row gives no factor.
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, 30004, 1)"_s, {{u"S"_s, kStan}});
    EXPECT_EQ(typNaStanowisku(30004), -1);
    TSesjaPom& s = nowaSesja(QDate(2005, 1, 1));
    auto& i = pomiar<TPomCzynnikaHalasInfraUc>(s, 30005);
    EXPECT_EQ(i.Wersja, 0);
    for (auto& p : i.Pasma)
        EXPECT_EQ(p.DopPoz, 0.f);
    i.Pasma[0].ZmPoz = 80;
    i.ObliczKrotn();
    EXPECT_EQ(i.MAKS_M, 0.f) << "no 10^(L/20) multiples against a limit of 0";
    EXPECT_TRUE(infra().DajTabyDlaCzynnika(i, {}).isEmpty());
    kelm::test::PrompterGuard prompter;
    prompter->expectWarning(u"nie jest oceniany"_s);
    infra().OdswiezForm(i);
    EXPECT_EQ(prompter->calls.size(), 1);
}

TEST_F(NuisanceKinds, TheNuisanceListAsksForTheRoomTypeWhenTheBoxIsTicked) {
    auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
    prawa->ACZYNSTAN = kelm::core::pdPelny;
    kelm::core::ustawZalogowanegoUzytkownika({7, u"jan"_s, u"jan"_s, prawa});
    kelm::core::programState().DataStanu = QDate(2009, 7, 16);
    bool infraUkryte = false, pierwszy = true, poUsunieciu = true;
    whenModalShown([&](QWidget* lista) {
        auto* cb = child<QAbstractButton>(lista, u"cbHalas"_s);
        infraUkryte = child<QAbstractButton>(lista, u"cbHalasInfra"_s)->isHidden();
        // "Usuń czynnik" unticks the box again; "Ok" with room type 1 keeps it.
        whenModalShown(u"frmRodzPomH"_s, [&](QWidget* d) {
            child<QPushButton>(d, u"bUsunCzynnik"_s)->click();
            pierwszy = false;
        });
        cb->click();
        poUsunieciu = cb->isChecked();
        whenModalShown(u"frmRodzPomH"_s, [](QWidget* d) {
            dynamic_cast<TfrmRodzajPomieszczenia*>(d)->UstawTypPomWprost(1);
            child<QPushButton>(d, u"bOk"_s)->click();
        });
        cb->click();
        child<QPushButton>(lista, u"bOk"_s)->click();
    });
    st().DajCzynniki();
    EXPECT_TRUE(frmListaUciazliwe0().WykonajForm(&st()));
    EXPECT_FALSE(pierwszy);
    EXPECT_FALSE(poUsunieciu);
    EXPECT_TRUE(infraUkryte) << "up to 2009-07-16 infrasound is a harmful factor";
    EXPECT_EQ(typNaStanowisku(30004), 1);
    kelm::core::resetZalogowanegoUzytkownika();
}

} // namespace
