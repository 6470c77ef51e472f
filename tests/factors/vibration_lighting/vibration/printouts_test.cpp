// The vibration card printouts on a database copy: the pages of small cards (texts with their
// places, compared with checked-in dumps), the version-1 value hidden for several crest-factor
// classes and the card's own dominant direction, the labels by exposure time and date, the
// uncertainty and the warning band, the version-3 summary over one or two preparations, the
// dispatcher's choice and an export to PDF.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "factors/vibration_lighting/rules/vibration_card_v1.h"
#include "factors/vibration_lighting/vibration/printouts/vibration_printouts.h"
#include "factors/vibration_lighting/vibration/vibration_workstation.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "support/card_session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace wyd = kelm::test::wydruki;
using namespace kelm::vibration;

namespace {

constexpr int kVpSes = 900071;
constexpr int kVpPom = 900072;

class VibrationPrintouts : public kelm::test::CardSession<kelm::test::VibrationWorkstation> {
protected:
    VibrationPrintouts()
        : CardSession(kVpSes, u"Drgania"_s, u"2005-08-27"_s, {&kelm::core::TPrawaDostepu::PDRGAN}) {}
    void SetUp() override {
        CardSession::SetUp();
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
        kelm::core::Opcje().RyzykoCNP = false;
    }
    // The session factor (status 3) with its card row of the given version.
    static void karta(int idCzynn, int wersja, const QString& dataPom, int czasEksp) {
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kVpPom}});
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 3, :T, 0, :D)"_s,
             {{u"Id"_s, kVpPom},
              {u"S"_s, kVpSes},
              {u"C"_s, idCzynn},
              {u"T"_s, czasEksp},
              {u"D"_s, QDate::fromString(dataPom, Qt::ISODate)}});
        exec(QString(idCzynn == 10200 ? u"PDrgOgln"_s : u"PDrgKonc"_s).prepend(u"INSERT INTO "_s) +
                 u" (ID, IDSesjaPom, IDCzynn, Wersja) VALUES (:Id, :S, :C, :W)"_s,
             {{u"Id"_s, kVpPom}, {u"S"_s, kVpSes}, {u"C"_s, idCzynn}, {u"W"_s, QString::number(wersja)}});
    }
    static void wykonaj(const QString& sql) { exec(sql, {{u"Id"_s, kVpPom}}); }
    // An activity of a later version with its effective accelerations and time.
    static void czynnosc(const QString& tabela, int nr, double x, double y, double z, int t) {
        exec(
            u"INSERT INTO "_s + tabela +
                u" (ID, POMIARID, CZYNNOSC, AWRMSX, AWRMSY, AWRMSZ, T) VALUES (:Id, :N, 'Jazda', :X, :Y, :Z, :T)"_s,
            {{u"Id"_s, kVpPom}, {u"N"_s, nr}, {u"X"_s, x}, {u"Y"_s, y}, {u"Z"_s, z}, {u"T"_s, t}});
    }
    // A version-1 activity: the same peak factor on every axis.
    static void czynnoscV1(const QString& tabela, int nr, double x, double y, double z, double k, int t) {
        exec(u"INSERT INTO "_s + tabela +
                 u" (ID, POMIARID, CZYNNOSC, AWRMSX, AWRMSY, AWRMSZ, AWPEAKX, AWPEAKY, AWPEAKZ, T) "
                 u"VALUES (:Id, :N, 'Szlifowanie', :X, :Y, :Z, :PX, :PY, :PZ, :T)"_s,
             {{u"Id"_s, kVpPom},
              {u"N"_s, nr},
              {u"X"_s, x},
              {u"Y"_s, y},
              {u"Z"_s, z},
              {u"PX"_s, x * k},
              {u"PY"_s, y * k},
              {u"PZ"_s, z * k},
              {u"T"_s, t}});
    }
    template <class F> static std::vector<kelm::report::Page> vpStrony(F& w) {
        w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
        return w.PrzygotujKarte(true, kVpPom);
    }
};

// A version-1 card whose activities fell into several crest-factor classes: the value, the
// admissible values and their heads are hidden, the multiples print as positive numbers.
TEST_F(VibrationPrintouts, Version1NegativeValuePrintsTheDirectionAndTheMultiplesOnly) {
    karta(10200, 1, u"2004-03-10"_s, 90);
    wykonaj(u"UPDATE PDrgOgln SET PrzyspDrgO = -0.6, WartDopOK = 0.4, WartDopOM = 0.8, AWEQX = 0.9, "
            u"AWEQY = 0.1, AWEQZ = 0.1 WHERE ID = :Id"_s);
    // Y dominates by the limit-relative exposure of the rows (K 2 and K 4 on Y), although the
    // stored AWEQX is the largest.
    czynnoscV1(u"PDRGOP"_s, 1, 0.1, 0.5, 0.2, 2, 60);
    czynnoscV1(u"PDRGOP"_s, 2, 0.1, 0.9, 0.2, 4, 30);
    ASSERT_EQ(TblNowa(Drgania::Ogolne,
                      {{1, {0.1, 0.5, 0.2}, {0.2, 1.0, 0.4}, 60}, {2, {0.1, 0.9, 0.2}, {0.4, 3.6, 0.8}, 30}})
                  .OsDominujaca,
              2);
    TEdVibOR1Form w;
    const auto strony = vpStrony(w);
    const QStringList t = wyd::Teksty(strony);
    EXPECT_TRUE(t.contains(u" Kierunek  dominujący  drgań -Y"_s));
    EXPECT_FALSE(t.contains(u"Równoważne ważone przyspieszenie"_s));
    EXPECT_FALSE(t.contains(u"obliczona [m/s2]"_s));
    EXPECT_FALSE(wyd::Tekst(strony, u"PRZYSPDRGO"_s));
    EXPECT_TRUE(t.contains(u"1.5"_s)) << "0.6 / 0.4";
    EXPECT_TRUE(t.contains(u"0.75"_s)) << "0.6 / 0.8";
    wyd::PorownajZWzorcem(strony, u"print_v1_negative.txt"_s);
}

// The direction of a version-1 card: the class analysis of its own rows, or its stored daily
// values when it has none; another card computed before changes nothing.
TEST_F(VibrationPrintouts, Version1DirectionIsTheCardsOwn) {
    const struct {
        double x, y, z;
        bool wiersze;
        const char16_t* tekst;
    } przypadki[] = {
        {0.5, 0.5, 0.5, false, u" drgań w kierunku dominującym X"},
        {0.2, 0.5, 0.5, false, u" drgań w kierunku dominującym Y"},
        {0.9, 0.1, 0.1, true, u" drgań w kierunku dominującym Z"},
    };
    for (const auto& p : przypadki) {
        exec(u"DELETE FROM PDrgKonc"_s);
        exec(u"DELETE FROM PDRGKP"_s);
        karta(10100, 1, u"2000-03-10"_s, 480);
        exec(u"UPDATE PDrgKonc SET PrzyspDrgK = 0.5, WartDopKK = 0.8, WartDopKM = 0.8, AWEQX = :X, AWEQY = "
             u":Y, "
             u"AWEQZ = :Z WHERE ID = :Id"_s,
             {{u"X"_s, p.x}, {u"Y"_s, p.y}, {u"Z"_s, p.z}, {u"Id"_s, kVpPom}});
        if (p.wiersze) czynnoscV1(u"PDRGKP"_s, 1, 0.1, 0.2, 0.7, 2, 480);
        // A card computed elsewhere with X dominant.
        ASSERT_EQ(ObliczKarteV1(Drgania::Miejscowe, {{1, {0.9, 0.1, 0.1}, {1.8, 0.2, 0.2}, 480}})
                      .Analiza.OsDominujaca,
                  1);
        TEdVibKR1Form w;
        const QStringList t = wyd::Teksty(vpStrony(w));
        EXPECT_TRUE(t.contains(QString::fromUtf16(p.tekst))) << p.y;
        EXPECT_TRUE(t.contains(u"zmierzona"_s)) << "the hand-transmitted heads are the base's";
    }
}

// Hand-transmitted version 2 measured on 2005-08-27 with more than 30 minutes: the daily-exposure
// label, but neither the uncertainty nor the warning (both need a later date); a day later both.
TEST_F(VibrationPrintouts, HandVersion2UncertaintyAndWarningAfterTheThresholdDate) {
    kelm::core::Opcje().RyzykoCNP = true;
    const struct {
        QString data;
        bool pozniej;
    } przypadki[] = {{u"2005-08-27"_s, false}, {u"2005-08-28"_s, true}};
    for (const auto& p : przypadki) {
        exec(u"DELETE FROM PDRGKP01"_s);
        exec(u"DELETE FROM PDrgKonc"_s);
        karta(10100, 2, p.data, 300);
        wykonaj(u"UPDATE PDrgKonc SET PrzyspDrgK01 = 2.6, WartDopKK01 = 1.0, WartDopKM01 = 2.8, "
                u"RownPrzyspDrgK = 2.6, ProgDz = 2.5, CNP = 0.3, PozUfnosc = 'Poziom ufności 95 %' "
                u"WHERE ID = :Id"_s);
        czynnosc(u"PDRGKP01"_s, 1, 1.5, 1.5, 1.5, 200);
        czynnosc(u"PDRGKP01"_s, 2, 1.0, 1.0, 1.0, 100);
        TEdVibKR1Form01 w;
        const auto strony = vpStrony(w);
        const QStringList t = wyd::Teksty(strony);
        SCOPED_TRACE(p.data.toStdString());
        EXPECT_TRUE(t.contains(u"Dzienna ekspozycja na drgania"_s));
        EXPECT_TRUE(t.contains(u"Sumaryczny czas ekspozycji"_s));
        EXPECT_FALSE(wyd::Tekst(strony, u"lLp3"_s)) << "no line 3 above 30 minutes";
        EXPECT_TRUE(t.contains(u"wyznaczona*"_s));
        EXPECT_TRUE(t.contains(u"*) - Poziom ufności 95 %"_s));
        EXPECT_EQ(t.contains(u" ± 0.3"_s), p.pozniej);
        EXPECT_EQ(t.contains(u"Uwaga !"_s), p.pozniej);
        EXPECT_TRUE(t.contains(u"1.73"_s)) << "the vector sum of the second row";
        if (!p.pozniej) wyd::PorownajZWzorcem(strony, u"print_v2_hand.txt"_s);
    }
}

// Whole-body version 2: the 8-hour label above 30 minutes, a red bar under a multiple above 1.
TEST_F(VibrationPrintouts, WholeBodyVersion2LabelsAndRedBars) {
    const struct {
        int czas;
        double wynik;
        const char16_t* etykieta;
        bool pasekK, pasekM;
    } przypadki[] = {
        {480, 0.9, u"Równoważna dla 8 godz. wartość sumy wektorowej", true, true},
        {30, 0.9, u"Maksymalna suma wektorowa", false, false},
        {31, 0.5, u"Równoważna dla 8 godz. wartość sumy wektorowej", true, false},
    };
    for (const auto& p : przypadki) {
        exec(u"DELETE FROM PDrgOgln"_s);
        karta(10200, 2, u"2004-03-10"_s, p.czas);
        const bool krotki = p.czas <= 30;
        exec(u"UPDATE PDrgOgln SET PrzyspDrgO01 = :W, WartDopOK01 = :K, WartDopOM01 = :M WHERE ID = :Id"_s,
             {{u"W"_s, p.wynik},
              {u"K"_s, krotki ? 1.0 : 0.25},
              {u"M"_s, krotki ? 3.2 : 0.8},
              {u"Id"_s, kVpPom}});
        TEdVibOR1Form01 w;
        const auto strony = vpStrony(w);
        const QStringList t = wyd::Teksty(strony);
        EXPECT_TRUE(t.contains(QString::fromUtf16(p.etykieta))) << p.czas;
        EXPECT_TRUE(t.contains(u"przyspieszeń drgań"_s));
        EXPECT_TRUE(t.contains(u"dopuszczalna [m/s2]"_s));
        EXPECT_EQ(w.KrKShape->isVisible(), p.pasekK) << p.czas;
        EXPECT_EQ(w.KrMShape->isVisible(), p.pasekM) << p.czas;
    }
}

// Whole-body version 3: one row prints no summary; two rows print it, also when prepared twice
// (page numbering); only rows over 30 minutes give "-"; X30 = 0 with Y30 set prints all three;
// exactly 30 minutes is short (line "3", "Czas"); the warning band by the threshold.
TEST_F(VibrationPrintouts, WholeBodyVersion3RowsSummaryAndWarning) {
    karta(10200, 3, u"2006-01-10"_s, 480);
    wykonaj(u"UPDATE PDrgOgln SET PrzyspDrgO01 = 0.6, WartDopOK01 = 0.19, WartDopOM01 = 0.8, "
            u"RownPrzyspDrgO = 0.6, ProgDz = 0.5 WHERE ID = :Id"_s);
    czynnosc(u"PDRGOP01"_s, 1, 0.4, 0.3, 0.2, 240);
    {
        TEdVibOR1Form02 w;
        const auto strony = vpStrony(w);
        EXPECT_FALSE(wyd::Tekst(strony, u"lPodsum1"_s)) << "one row: no summary";
        const QStringList t = wyd::Teksty(strony);
        EXPECT_TRUE(t.contains(u"Dzienna ekspozycja na drgania"_s));
        EXPECT_TRUE(t.contains(u"Czas ekspozycji"_s));
        EXPECT_TRUE(t.contains(u"Uwaga !"_s)) << "0.6 above 0.5, 0.75 below 1";
        EXPECT_TRUE(t.contains(u"-"_s));
        EXPECT_FALSE(t.contains(u"wyznaczona*"_s));
        wyd::PorownajZWzorcem(strony, u"print_v3_one_row.txt"_s);
    }
    czynnosc(u"PDRGOP01"_s, 2, 0.4, 0.3, 0.2, 240);
    {
        kelm::core::Opcje().NumStr = true; // a counting pass before the pages
        TEdVibOR1Form02 w;
        const auto strony = vpStrony(w);
        const auto s1 = wyd::Tekst(strony, u"lPodsum1"_s), s4 = wyd::Tekst(strony, u"lPodsum4"_s);
        ASSERT_TRUE(s1 && s4);
        EXPECT_EQ(s1->text, u"0.56"_s) << "1.4 * 0.4: the sums start from zero in each pass";
        EXPECT_EQ(s4->text, u"-"_s);
        wyd::PorownajZWzorcem(strony, u"print_v3_two_rows.txt"_s);
        kelm::core::Opcje().NumStr = false;
    }
    // A short row with X = 0: the three maxima print; 30 minutes in all is short.
    exec(u"DELETE FROM PDRGOP01"_s);
    czynnosc(u"PDRGOP01"_s, 1, 0.0, 1.0, 0.5, 20);
    czynnosc(u"PDRGOP01"_s, 2, 0.0, 0.5, 0.5, 10);
    exec(u"UPDATE PCzynSes SET CzasEksp = 30 WHERE ID = :Id"_s, {{u"Id"_s, kVpPom}});
    wykonaj(u"UPDATE PDrgOgln SET PrzyspDrgO01 = 1.4, WartDopOK01 = 0.76, WartDopOM01 = 3.2, "
            u"RownPrzyspDrgO = 0.4 WHERE ID = :Id"_s);
    {
        TEdVibOR1Form02 w;
        const auto strony = vpStrony(w);
        const QStringList t = wyd::Teksty(strony);
        EXPECT_TRUE(t.contains(
            u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min "_s));
        EXPECT_TRUE(t.contains(u"Czas"_s));
        EXPECT_TRUE(wyd::Tekst(strony, u"lLp3"_s)) << "line 3 for a short exposure";
        EXPECT_FALSE(t.contains(u"Uwaga !"_s)) << "0.4 below the threshold";
        const auto x30 = wyd::Tekst(strony, u"lPodsum4"_s), y30 = wyd::Tekst(strony, u"lPodsum5"_s);
        ASSERT_TRUE(x30 && y30);
        EXPECT_EQ(x30->text, u"0"_s);
        EXPECT_EQ(y30->text, u"1.4"_s);
    }
}

TEST_F(VibrationPrintouts, DispatcherChoosesByVersionAndOneCardExportsToPdf) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    const struct {
        int id, wersja;
        const char16_t* klasa;
    } trasy[] = {{10200, 0, u"TEdVibOR1Form"},   {10200, 1, u"TEdVibOR1Form"},
                 {10200, 2, u"TEdVibOR1Form01"}, {10200, 3, u"TEdVibOR1Form02"},
                 {10100, 1, u"TEdVibKR1Form"},   {10100, 2, u"TEdVibKR1Form01"}};
    for (const auto& k : trasy) {
        const auto* t = r.cardPrintout(k.id, k.wersja);
        ASSERT_NE(t, nullptr) << k.id << " v" << k.wersja;
        EXPECT_EQ(t->printoutClass, QString::fromUtf16(k.klasa)) << k.id << " v" << k.wersja;
        EXPECT_TRUE(t->usesDetail);
    }
    EXPECT_EQ(r.cardPrintout(10100, 3), nullptr);

    kelm::test::PrompterGuard prompts;
    karta(10200, 2, u"2004-03-10"_s, 480);
    wykonaj(
        u"UPDATE PDrgOgln SET PrzyspDrgO01 = 0.9, WartDopOK01 = 0.25, WartDopOM01 = 0.8 WHERE ID = :Id"_s);
    czynnosc(u"PDRGOP01"_s, 1, 0.4, 0.3, 0.2, 480);
    ASSERT_TRUE(kelm::framework::DrukujKarteCzynnika(nullptr, kVpPom, 10200, true, 2));
    kelm::output::TfrmPodglad* podglad = wyd::OtwartyPodglad();
    ASSERT_NE(podglad, nullptr);
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"Suma wektorowa przyspieszeń drgań"_s));
    wyd::EksportujDoPdf(podglad, *prompts);
}

} // namespace
