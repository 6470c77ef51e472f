// The lighting card printouts on a database copy: the pages of small cards (texts with their
// places, compared with checked-in dumps), the version-2 results band by the number of room rows
// and the uncertainty option, the per-plane summary, the flicker wording by date, the remarks,
// the dispatcher's choice and an export to PDF.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/lighting/lighting_workstation.h"
#include "factors/vibration_lighting/lighting/printouts/lighting_printouts.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "support/card_session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace wyd = kelm::test::wydruki;
using namespace kelm::lighting;

namespace {

// Both ids are fixed, and kLpPom is the ID of the PCzynSes row, the factor's card row and its
// detail rows alike. One :Id therefore reaches the whole card, but a test that wants a second card
// must first delete the rows of the one before it.
constexpr int kLpSes = 900061;
constexpr int kLpPom = 900062;

// The tests write card rows with plain SQL, then hand kLpPom to a form's PrzygotujKarte and read
// the texts off the pages it returns. The forms take their data from the tables, so a row changed
// between two calls shows up in the next preparation.
class LightingPrintouts : public kelm::test::CardSession<kelm::test::LightingWorkstation> {
protected:
    LightingPrintouts()
        : CardSession(kLpSes, u"Oświetlenie"_s, u"2016-03-10"_s, {&kelm::core::TPrawaDostepu::POSWIETL}) {}
    // The print date and the options are global state, so they are set after the base set-up and
    // before each test body. RyzykoCNP starts switched off, and a test that wants the uncertainty
    // printed turns it on itself.
    void SetUp() override {
        CardSession::SetUp();
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
        kelm::core::Opcje().RyzykoCNP = false;
    }
    // Options changed by a test would otherwise reach the next one: NumStr, for example, is
    // switched on in one test and SetUp does not touch it.
    void TearDown() override {
        kelm::core::resetOpcje();
        CardSession::TearDown();
    }
    // The session factor with its card row of the table (status 3, measured on the date).
    static void karta(int idCzynn, const QString& tabela, int wersja,
                      const QVariant& dataPom = u"2016-03-10"_s) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 3, 480, 0, :D)"_s,
             {{u"Id"_s, kLpPom}, {u"S"_s, kLpSes}, {u"C"_s, idCzynn}, {u"D"_s, dataPom}});
        exec(u"INSERT INTO "_s + tabela + u" (ID, IDSesjaPom, IDCzynn, Wersja) VALUES (:Id, :S, :C, :W)"_s,
             {{u"Id"_s, kLpPom}, {u"S"_s, kLpSes}, {u"C"_s, idCzynn}, {u"W"_s, wersja}});
    }
    // Binds only :Id, so the statement has to use that placeholder and write its other values as
    // literals.
    static void wykonaj(const QString& sql) { exec(sql, {{u"Id"_s, kLpPom}}); }
    // An illuminance card of version 2 with the room rows (name, requirement) and their readings
    // (room row, plane, field, lx).
    struct LpOdczyt {
        // pom is the 1-based position of the room in the list given to natezenieV2, matching the
        // IDPOM written there; pole is "zadania" for the task area or "otoczenia" for its
        // surroundings.
        int pom, plaszcz;
        const char16_t* pole;
        double lx;
    };
    static void natezenieV2(const QStringList& pomieszczenia, std::initializer_list<LpOdczyt> odczyty) {
        karta(10300, u"POswNatz"_s, 2);
        // The card's own results are stored here as given, not computed from the readings: 450 and
        // 250 with the single uncertainty 12 give "450 ± 12" and "250 ± 12". The spaces around
        // 'Biuro' are deliberate, as a test expects the printed name without them.
        wykonaj(
            u"UPDATE POswNatz SET OswNatz = 450, OswNatzOt = 250, WartDopOswN = 500, WartDopOswNOt = 300, "
            u"NrPlaszcz = 2, NazwaPlaszcz = 'biurko', NazwaPomiesz = '  Biuro  ', OswNatNP = 12, "
            u"PozUfnosc = 'Poziom ufności 95 %' WHERE ID = :Id"_s);
        for (int i = 0; i < pomieszczenia.size(); ++i)
            exec(
                u"INSERT INTO POSWNP_01 (ID, IDPOM, IDDNDSOSW1, NAZWA, WARTDOPNAT) VALUES (:Id, :P, 11, :N, 500)"_s,
                {{u"Id"_s, kLpPom}, {u"P"_s, i + 1}, {u"N"_s, pomieszczenia[i]}});
        // The reading number runs on through all rooms and planes and does not restart, so each
        // reading of the card has its own POMIARID.
        int nr = 0;
        for (const LpOdczyt& o : odczyty)
            exec(u"INSERT INTO POSWNPP_01 (ID, IDPOM, POMIARID, CZYNNOSC, NRPLASZCZ, MIEJSCEPOM, OSWNATZ) "
                 u"VALUES (:Id, :P, :Nr, 'Pisanie', :Pl, :Pole, :Lx)"_s,
                 {{u"Id"_s, kLpPom},
                  {u"P"_s, o.pom},
                  {u"Nr"_s, ++nr},
                  {u"Pl"_s, o.plaszcz},
                  {u"Pole"_s, QString::fromUtf16(o.pole)},
                  {u"Lx"_s, o.lx}});
    }
};

TEST_F(LightingPrintouts, IlluminanceVersion2WithTwoRoomRowsMatchesItsPageDump) {
    // The second room row's last plane has only surroundings readings.
    natezenieV2({u"Biuro"_s, u"Korytarz"_s}, {{1, 1, u"zadania", 400},
                                              {1, 1, u"zadania", 500},
                                              {1, 2, u"otoczenia", 250},
                                              {2, 1, u"zadania", 100},
                                              {2, 3, u"otoczenia", 80}});
    TEdLighNR1Form_01 w;
    // The report's print date is fixed down to the hour, so the page dump compared at the end does
    // not depend on when the test runs.
    w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, kLpPom);
    const QStringList t = wyd::Teksty(strony);
    EXPECT_TRUE(t.contains(u"Biuro"_s)) << "the worst type, trimmed";
    EXPECT_TRUE(t.contains(u"Korytarz"_s));
    EXPECT_FALSE(t.contains(u"Śr. natęż.*"_s)) << "no star without the option";
    EXPECT_EQ(t.count(u"Śr. natęż."_s), 2);
    EXPECT_FALSE(t.contains(u"450 ± 12"_s));
    const auto rodzaj = wyd::Tekst(strony, u"lRodzaj"_s), pom = wyd::Tekst(strony, u"lPom"_s);
    // Both lines must exist before their places are read, since the next check dereferences the
    // two optionals.
    ASSERT_TRUE(rodzaj && pom);
    // The worst-case room type and the room line have to stay 153 - 131 = 22 units apart, within
    // half a unit.
    EXPECT_NEAR(pom->rect.top() - rodzaj->rect.top(), 153 - 131, 0.5);
    // Plane 1 of the first row: 450 in the task area and none around; plane 2 only around.
    EXPECT_TRUE(t.contains(u"450"_s));
    // One such line for each plane with surroundings readings: plane 2 of the first room and plane
    // 3 of the second.
    EXPECT_EQ(t.count(u"w polu bezpośredniego otoczenia:"_s), 2);
    wyd::PorownajZWzorcem(strony, u"lighting_illuminance_v2.txt"_s);
}

TEST_F(LightingPrintouts, IlluminanceVersion2OneRoomRowAndTheUncertaintyOption) {
    // A single room row with task-area readings only, so neither the worst-case line nor a
    // surroundings line has anything to show.
    natezenieV2({u"Biuro"_s}, {{1, 1, u"zadania", 400}, {1, 1, u"zadania", 500}});
    kelm::core::Opcje().RyzykoCNP = true;
    kelm::core::Opcje().NumStr = true; // a counting pass before the pages
    TEdLighNR1Form_01 w;
    const auto& strony = w.PrzygotujKarte(true, kLpPom);
    QStringList t = wyd::Teksty(strony);
    EXPECT_FALSE(wyd::Tekst(strony, u"lRodzaj"_s)) << "one room row: no worst-case line";
    // The counting pass prepares the report once before the real pages, so a star appended on
    // every pass would give "**" and this count would drop to 0.
    EXPECT_EQ(t.count(u"Śr. natęż.*"_s), 2) << "starred once";
    EXPECT_TRUE(t.contains(u"450 ± 12"_s));
    EXPECT_TRUE(t.contains(u"250 ± 12"_s));
    EXPECT_TRUE(t.contains(u"*) - Poziom ufności 95 %"_s));
    EXPECT_EQ(t.count(u"w polu bezpośredniego otoczenia:"_s), 0) << "no surroundings line";
    // Prepared again: still one star.
    t = wyd::Teksty(w.PrzygotujKarte(true, kLpPom));
    EXPECT_EQ(t.count(u"Śr. natęż.*"_s), 2);
    EXPECT_FALSE(t.contains(u"Śr. natęż.**"_s));

    // Data of version 1 print no uncertainty even with the option.
    wykonaj(u"UPDATE POswNatz SET Wersja = 1 WHERE ID = :Id"_s);
    t = wyd::Teksty(w.PrzygotujKarte(true, kLpPom));
    EXPECT_TRUE(t.contains(u"450"_s));
    EXPECT_FALSE(t.contains(u"450 ± 12"_s));
}

TEST_F(LightingPrintouts, RemarksOnlyOnAShortPrintoutWhenTheRequirementDiffersFromTheNorm) {
    natezenieV2({u"Biuro"_s}, {{1, 1, u"zadania", 400}});
    wykonaj(u"UPDATE PCzynSes SET Uwagi = 'Wymaganie obniżone' WHERE ID = :Id"_s);
    // Each of the last two cases changes one condition of the first: a full printout instead of a
    // short one, then a requirement of 500 that equals the norm. Either change is enough to drop
    // the remarks band.
    const struct {
        bool pelny;
        double wymagane; // the room row's requirement; the norm's type 11 requires 500
        bool uwagi;
    } przypadki[] = {{false, 400, true}, {true, 400, false}, {false, 500, false}};
    for (const auto& p : przypadki) {
        exec(u"UPDATE POSWNP_01 SET WartDopNat = :W WHERE ID = :Id"_s,
             {{u"W"_s, p.wymagane}, {u"Id"_s, kLpPom}});
        TEdLighNR1Form_01 w;
        // Disabling the Primary band is what makes the printout a short one; it has to be done
        // before the pages are prepared.
        w.Primary->setEnabled(p.pelny);
        const auto& strony = w.PrzygotujKarte(true, kLpPom);
        // The full printout shows the remarks with the general data; the band is its own.
        EXPECT_EQ(wyd::Tekst(strony, u"lUwagi"_s).has_value(), p.uwagi) << p.pelny << " " << p.wymagane;
        if (p.uwagi) {
            EXPECT_TRUE(wyd::Teksty(strony).contains(u"Wymaganie obniżone"_s));
        }
    }
}

TEST_F(LightingPrintouts, FlickerWordingFollowsTheMeasurementDate) {
    const struct {
        QVariant dataPom;
        const char16_t* sesja;
        const char16_t* tekst;
    } przypadki[] = {
        {u"2004-11-08"_s, u"2016-03-10",
         u"Brak postrzegania tętnienia (dotyczy innych maszyn i stanowisk pracy)"},
        {u"2004-11-09"_s, u"2001-01-01",
         u"Brak postrzegania migotania (dotyczy maszyny innej niż maszyna z ruchem obrotowym lub "
         u"postępowo-zwrotnym)"},
        {QVariant(), u"2004-11-08", u"Brak postrzegania tętnienia (dotyczy innych maszyn i stanowisk pracy)"},
    };
    for (const auto& p : przypadki) {
        // The card is inserted anew under the same ID on each pass, so the rows of the previous
        // pass have to go first.
        exec(u"DELETE FROM POswTetn"_s);
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kLpPom}});
        exec(u"UPDATE OSesPom SET Data = :D WHERE ID = :Id"_s,
             {{u"D"_s, QString::fromUtf16(p.sesja)}, {u"Id"_s, kLpSes}});
        karta(10600, u"POswTetn"_s, 2, p.dataPom);
        // The machine type stays 4 in all cases, so a difference in wording can come only from the
        // date.
        wykonaj(u"UPDATE POswTetn SET RodzMaszynT = 4, TypOprawy = 'OPR-1', OprZasil = 'T', OprStrob = 'N' "
                u"WHERE ID = :Id"_s);
        TEdLighTR1Form w;
        const QStringList t = wyd::Teksty(w.PrzygotujKarte(false, kLpPom));
        EXPECT_TRUE(t.contains(QString::fromUtf16(p.tekst))) << p.dataPom.toString().toStdString();
        EXPECT_TRUE(t.contains(u"OPR-1"_s));
    }
}

TEST_F(LightingPrintouts, GlareVersion1TextsForEveryCode) {
    karta(10400, u"POswOlsn"_s, 1);
    const struct {
        int kat, pla, klasa, typ;
        QStringList teksty;
    } przypadki[] = {
        {0,
         0,
         1,
         0,
         {u"85 stopni"_s, u"Kierunek C90"_s, u"I  - pomieszczenia do prac dokładnych i specjalnych"_s,
          u"A (jasne boki)"_s}},
        {3,
         1,
         3,
         1,
         {u"55 stopni"_s, u"Kierunek C0"_s, u"III- pomieszczenia do prac prostych"_s, u"B (ciemne boki)"_s}},
        {2, 1, 2, 0, {u"65 stopni"_s, u"II - pomieszczenia do prac zwykłych"_s}},
        {1, 0, 1, 0, {u"75 stopni"_s}},
    };
    for (const auto& p : przypadki) {
        exec(u"UPDATE POswOlsn SET KatOpr = :K, PlaOpr = :P, KlasaOlsn = :Kl, TypOpr = :T, OswOlsn = 2, "
             u"WartDopOswO = 4 WHERE ID = :Id"_s,
             {{u"K"_s, p.kat}, {u"P"_s, p.pla}, {u"Kl"_s, p.klasa}, {u"T"_s, p.typ}, {u"Id"_s, kLpPom}});
        TEdLighOR1Form w;
        const auto& strony = w.PrzygotujKarte(false, kLpPom);
        const QStringList t = wyd::Teksty(strony);
        for (const QString& s : p.teksty)
            EXPECT_TRUE(t.contains(s)) << s.toStdString();
        // OswOlsn / WartDopOswO = 2 / 4, printed with three decimals.
        EXPECT_TRUE(t.contains(u"0.500"_s)) << "the multiple";
    }
    // Codes outside the lists leave their lines empty.
    wykonaj(u"UPDATE POswOlsn SET KatOpr = 7, PlaOpr = 5, KlasaOlsn = 0, TypOpr = 9 WHERE ID = :Id"_s);
    TEdLighOR1Form w;
    const auto& strony = w.PrzygotujKarte(false, kLpPom);
    for (const QString& k : {u"KatOprS"_s, u"PlaOprS"_s, u"KlasaOlsnS"_s, u"TypOprS"_s}) {
        const auto tekst = wyd::Tekst(strony, k);
        // A line may be missing from the page or present with no text; both count as empty.
        EXPECT_TRUE(!tekst || tekst->text.isEmpty()) << k.toStdString();
    }
    wyd::PorownajZWzorcem(strony, u"lighting_glare_v1.txt"_s);
}

TEST_F(LightingPrintouts, EveryCardPrintsAndTheDispatcherChoosesByVersion) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    const struct {
        int id, wersja;
        const char16_t* klasa;
        // Illuminance versions 0 and 1 share one form and version 2 has its own, while flicker
        // uses the same form for versions 0 and 2. szczegoly is the expected usesDetail flag.
        bool szczegoly;
    } trasy[] = {{10300, 0, u"TEdLighNR1Form", true},    {10300, 1, u"TEdLighNR1Form", true},
                 {10300, 2, u"TEdLighNR1Form_01", true}, {10400, 1, u"TEdLighOR1Form", false},
                 {10400, 2, u"TEdLighOR2Form", true},    {10500, 1, u"TEdLighRR1Form", true},
                 {10500, 2, u"TEdLighRR2Form", true},    {10600, 0, u"TEdLighTR1Form", false},
                 {10600, 2, u"TEdLighTR1Form", false},   {10700, 1, u"TEdLighBR1Form", false},
                 {10700, 2, u"TEdLighBR2Form", true}};
    for (const auto& k : trasy) {
        const auto* t = r.cardPrintout(k.id, k.wersja);
        ASSERT_NE(t, nullptr) << k.id << " v" << k.wersja;
        EXPECT_EQ(t->printoutClass, QString::fromUtf16(k.klasa)) << k.id << " v" << k.wersja;
        EXPECT_EQ(t->usesDetail, k.szczegoly) << k.id << " v" << k.wersja;
    }

    // The detail tables of each card version, deleted and copied with the card.
    const struct {
        int id, wersja;
        QStringList tabele;
    } tabele[] = {{10300, 2, {u"POSWNPP_01"_s, u"POSWNP_01"_s}},
                  {10400, 1, {}},
                  {10400, 2, {u"POSWOP_01"_s}},
                  {10600, 2, {}},
                  {10700, 1, {}},
                  {10700, 2, {u"POSWBPP_01"_s, u"POSWBP_01"_s}}};
    for (const auto& k : tabele) {
        QStringList szczegoly;
        for (const auto& p : r.cardTables(k.id, k.wersja))
            szczegoly << p.detailTable;
        // The lists are compared in order, so the readings table must come before the table of
        // rooms it refers to.
        EXPECT_EQ(szczegoly, k.tabele) << k.id << " v" << k.wersja;
    }

    // Uniformity version 2: the readings and the per-plane uniformity.
    karta(10500, u"POswRown"_s, 2);
    // The limits and results go into the card row first; the room row and its two readings of
    // plane 1 follow.
    wykonaj(u"UPDATE POswRown SET OswRown = 0.8, OswRownOt = 0.3, WartDopOswR = 0.5, WartDopOswROt = 0.4 "
            u"WHERE ID = :Id"_s);
    wykonaj(
        u"INSERT INTO POSWRP_01 (ID, IDPOM, IDDNDSOSW1, NAZWA, WARTDOPNAT) VALUES (:Id, 1, 11, 'Biuro', 500)"_s);
    wykonaj(u"INSERT INTO POSWRPP_01 (ID, IDPOM, POMIARID, NRPLASZCZ, MIEJSCEPOM, OSWNATZ) "
            u"VALUES (:Id, 1, 1, 1, 'zadania', 200)"_s);
    wykonaj(u"INSERT INTO POSWRPP_01 (ID, IDPOM, POMIARID, NRPLASZCZ, MIEJSCEPOM, OSWNATZ) "
            u"VALUES (:Id, 1, 2, 1, 'zadania', 300)"_s);
    {
        TEdLighRR2Form w;
        const QStringList t = wyd::Teksty(w.PrzygotujKarte(true, kLpPom));
        EXPECT_TRUE(t.contains(u"Równomierność oświetlenia dla płaszczyzn(y):"_s));
        // The lowest reading over the mean: 200 / ((200 + 300) / 2) = 0.8.
        EXPECT_TRUE(t.contains(u"0.8"_s)) << "200 / 250";
        EXPECT_TRUE(t.contains(u"Nr strefy"_s));
    }

    // Colour rendering version 2 through the dispatcher, exported to PDF.
    kelm::test::PrompterGuard prompts;
    // Clears the uniformity card, from its readings up to its PCzynSes row, so that the colour
    // rendering card can take the same ID.
    for (const QString& t : {u"POSWRPP_01"_s, u"POSWRP_01"_s, u"POSWROWN"_s, u"PCzynSes"_s})
        wykonaj(u"DELETE FROM "_s + t + u" WHERE ID = :Id"_s);
    karta(10700, u"POswBarw"_s, 2);
    wykonaj(u"UPDATE POswBarw SET OswBarw = 65, WartDopOswB = 80, NazwaPom = 'Biuro' WHERE ID = :Id"_s);
    wykonaj(
        u"INSERT INTO POSWBP_01 (ID, POMIARID, POMID, POMNAZWA, WYMRA) VALUES (:Id, 1, 11, 'Biuro', 80)"_s);
    wykonaj(u"INSERT INTO POSWBPP_01 (ID, POMIARID, NRPOM, CZYNNOSC, NAZWAZRODLA, WYZRA) "
            u"VALUES (:Id, 1, 1, 'Pisanie', 'Świetlówka', 65)"_s);
    // Goes through the dispatcher instead of building a form, with factor 10700 and version 2, the
    // pair mapped to TEdLighBR2Form in the table above. The result appears in a preview window,
    // which the next line looks up.
    ASSERT_TRUE(kelm::framework::DrukujKarteCzynnika(nullptr, kLpPom, 10700, true, 2));
    kelm::output::TfrmPodglad* podglad = wyd::OtwartyPodglad();
    ASSERT_NE(podglad, nullptr);
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"Świetlówka"_s));
    // 65 / 80 = 0.8125, printed with two decimals.
    EXPECT_TRUE(t.contains(u"0.81"_s)) << "65 / 80";
    wyd::EksportujDoPdf(podglad, *prompts);
}

} // namespace
