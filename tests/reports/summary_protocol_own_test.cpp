// The own-factor summary protocols: the texts and numbers of the methods (NDS/NDN parameter
// blocks and line heights, the customer methods' limits, women's limit and points, the Risk Score
// scale and version label, the list items), and the protocols printed from the dialog in both
// layouts - one factor without its name in the second line band, all factors of the method with
// the name above the values (golden dumps).

#include "reports/summary_protocol.h"
#include "reports/summary_protocol_dialog.h"
#include "factors/own/rules/customer_methods.h"
#include "reports/summary_protocol_own.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include "report_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace kelm::reports;

namespace {

// Arguments follow the printed order: measured value, then the limits for M, K, Kc and Mł. Four
// floats in a row compile in any order, so a swapped pair shows up just as a wrong text.
kelm::own::TParametr parametr(const QString& nazwa, const QString& jedn, int prec, float zm, float m, float k,
                              float kc, float ml) {
    kelm::own::TParametr p;
    p.Nazwa = nazwa;
    p.Jednostka = jedn;
    p.Precyzja = qint16(prec);
    p.WartZm = zm;
    p.WartDopM3 = m;
    p.WartDopK3 = k;
    p.WartDopKc3 = kc;
    p.WartDopMl3 = ml;
    return p;
}

// Checks the text of one parameter as letter, name, unit, then value/M (K,Kc,Mł), each number
// printed with the parameter's own Precyzja. The letter comes from the position in the list, and
// CRLF stands between parameters but not after the last.
TEST(SummaryProtocolOwnRules, NdsParameterBlocksAndLineHeights) {
    // 80.25 is exact in binary, so with Precyzja 1 it is a true tie. The expected 80.3 shows that
    // values round ties upwards here, unlike the points further down, which go to the even
    // neighbour.
    const QList<kelm::own::TParametr> trzy{parametr(u"Stężenie"_s, u"mg/m3"_s, 2, 1.5f, 2, 1, 0.5f, 0.75f),
                                           parametr(u"Czas"_s, u"h"_s, 0, 3, 8, 6, 4, 4),
                                           parametr(u"Hałas"_s, u"dB"_s, 1, 80.25f, 85, 80, 65, 80)};
    EXPECT_EQ(TekstParametrowNDS(trzy), u"a) Stężenie [mg/m3]\r\n   1.50/2.00 (1.00,0.50,0.75)\r\n"
                                        u"b) Czas [h]\r\n   3/8 (6,4,4)\r\n"
                                        u"c) Hałas [dB]\r\n   80.3/85.0 (80.0,65.0,80.0)"_s);
    // Both heights fit 30 per parameter plus 3: 3 * 30 + 3 = 93 and 1 * 30 + 3 = 33. The protocol
    // tests below expect the same numbers on the printed lines.
    EXPECT_EQ(WysokoscLiniiNDS(3), 93);
    EXPECT_EQ(WysokoscLiniiNDS(1), 33);
    // A null and an empty QString compare equal in Qt, so this accepts either one for a list
    // without parameters.
    EXPECT_EQ(TekstParametrowNDS({}), QString());
    // At most ten parameters are stored: the letters end at j.
    QList<kelm::own::TParametr> jedenascie;
    // Names run from P0 to P10, so the tenth parameter is P9 under the letter j and the eleventh
    // is P10. No other name contains "P10", which makes the substring check below reliable.
    for (int i = 0; i < 11; ++i) jedenascie << parametr(u"P%1"_s.arg(i), u"-"_s, 0, 1, 2, 2, 2, 2);
    const QString t = TekstParametrowNDS(jedenascie);
    EXPECT_TRUE(t.contains(u"j) P9 [-]"_s));
    EXPECT_FALSE(t.contains(u"P10"_s));
}

// One OcenaKlienta is changed step by step through the test, so each block inherits the settings
// of the one before: first measured values (TypDanych 1), then the women's limit, then points
// (TypDanych 0).
TEST(SummaryProtocolOwnRules, CustomerMethodsLimitsAndPoints) {
    OcenaKlienta o;
    o.TypDanych = 1;
    o.WartOc = 4.25;
    o.Precyzja = 1;
    // Rising values make the limit reveal how many thresholds a tag takes in: 5.0 means five, 9.0
    // nine and 4.0 four. Each K value is half of its M value, so the two columns cannot be
    // mistaken for each other.
    o.WartDopM = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    o.WartDopK = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5};
    // Tag 29 has no thresholds of its own and yields a limit of 0.0 instead of an empty text. The
    // value 4.25 is another exact tie and prints as 4.3.
    const struct {
        int tag;
        QString wartosc;
    } limity[] = {{24, u"4.3/5.0"_s}, {25, u"4.3/9.0"_s}, {26, u"4.3/4.0"_s},
                  {27, u"4.3/4.0"_s}, {28, u"4.3/5.0"_s}, {29, u"4.3/0.0"_s}};
    for (const auto& c : limity) {
        const TekstyKlienta t = TekstyOcenyKlienta(c.tag, o, false);
        EXPECT_EQ(t.Wartosc, c.wartosc) << c.tag;
        // A measured value has no points, so the points column gets a dash; in the points block
        // the roles are reversed and the value column becomes "-/-".
        EXPECT_EQ(t.Punkty, u"-"_s) << c.tag;
        EXPECT_FALSE(t.PrzypisKobiet);
    }
    // A limit for women: in both layouts, with the footnote.
    o.TypWartDop = 1;
    // The last argument picks the layout: true is the one with all factors, where the asterisk
    // follows the bracket, false is the one for a single factor, where it stands inside. The 2.5
    // is the fifth K threshold, matching 5.0 for M.
    TekstyKlienta t = TekstyOcenyKlienta(24, o, true);
    EXPECT_EQ(t.Wartosc, u"4.3/5.0 (2.5)*"_s);
    EXPECT_TRUE(t.PrzypisKobiet);
    t = TekstyOcenyKlienta(24, o, false);
    EXPECT_EQ(t.Wartosc, u"4.3/5.0/(2.5*)"_s);
    EXPECT_TRUE(t.PrzypisKobiet);

    // Points: a half to the even neighbour; "CR" before the chemical risk's with all factors.
    o.TypDanych = 0;
    // The two rows with tag 27 separate the prefix from the method: 2.5 gives CR2 with all
    // factors, while 3.51 gives a plain 4 in the layout for one factor.
    const struct {
        double v;
        int tag;
        bool wszystkie;
        QString punkty;
    } punkty[] = {{6.5, 24, false, u"6"_s},   {7.5, 24, true, u"8"_s},      {7.4, 25, false, u"7"_s},
                  {2.5, 27, true, u"CR2"_s}, {3.51, 27, false, u"4"_s}, {0, 28, true, u"0"_s}};
    for (const auto& c : punkty) {
        o.WartOc = c.v;
        t = TekstyOcenyKlienta(c.tag, o, c.wszystkie);
        EXPECT_EQ(t.Punkty, c.punkty) << c.v;
        EXPECT_EQ(t.Wartosc, u"-/-"_s);
        // TypWartDop is still 1 from the block above, so this also proves that points bring no
        // women's footnote even when a limit for women is switched on.
        EXPECT_FALSE(t.PrzypisKobiet);
    }
    // The scale maximum depends on the tag alone, not on the layout, so CR10 keeps its prefix even
    // where the points themselves are printed without it.
    const QStringList maks{MaksimumSkaliKlienta(24), MaksimumSkaliKlienta(25), MaksimumSkaliKlienta(26),
                           MaksimumSkaliKlienta(27), MaksimumSkaliKlienta(28)};
    EXPECT_EQ(maks, (QStringList{u"9"_s, u"10"_s, u"10"_s, u"CR10"_s, u"6"_s}));
}

// Covers the helpers that turn stored codes into words. List positions count from 1, so 3 is the
// last entry of the three probabilities, and 0, 4 and a null variant all give an empty text rather
// than a neighbouring entry.
TEST(SummaryProtocolOwnRules, ListsSeverityAndRiskScoreScale) {
    const QStringList p = kelm::own::PozycjePrawdopodobienstwa();
    EXPECT_EQ(PozycjaListy(p, 3), u"wysoce prawdopodobne"_s);
    EXPECT_EQ(PozycjaListy(p, 0), QString()) << "nothing chosen";
    EXPECT_EQ(PozycjaListy(p, 4), QString()) << "outside the list";
    EXPECT_EQ(PozycjaListy(p, QVariant()), QString());
    EXPECT_EQ(PozycjaListy(kelm::own::PozycjePrawdFR(), 2), u"ekstremalne rzadkie"_s);
    EXPECT_EQ(PozycjaListy(kelm::own::PozycjeWagiFR(), 5), u"katastrofalna"_s);
    // Code 0 gives the same word as 3 here, while PozycjaListy() answers 0 with an empty text. The
    // two helpers are therefore not interchangeable for an assessment with nothing chosen.
    EXPECT_EQ((QStringList{TekstCiezkosciKryt(1), TekstCiezkosciKryt(2), TekstCiezkosciKryt(3),
                           TekstCiezkosciKryt(0)}),
              (QStringList{u"Mała"_s, u"Średnia"_s, u"Duża"_s, u"Duża"_s}));

    // Each number is the lower bound of its own level. The first level prints the next bound
    // (below 20), a middle one its own and the next (70.5 - 200), the last its own (above 400);
    // the leading 0 does not appear.
    const auto s = SkalaRiskScore({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}, {0, 20, 70.5, 200, 400});
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], (std::pair{u"A"_s, u"poniżej 20"_s}));
    EXPECT_EQ(s[2], (std::pair{u"C"_s, u"70.5 - 200"_s}));
    EXPECT_EQ(s[4], (std::pair{u"E"_s, u"powyżej 400"_s}));
    // The first argument is the version to name, the second the number of versions stored. With
    // one stored there is nothing to tell apart, so the label stays empty even for version 2.
    EXPECT_EQ(EtykietaWersjiRS(2, 1), QString()) << "one version stored";
    EXPECT_EQ(EtykietaWersjiRS(2, 3), u"(Wersja: 2)"_s);
    EXPECT_EQ(TekstRyzykaRS(u"Małe"_s, 12.5), u"Małe (12.5)"_s);
}

// ---------------------------------------------------------------------------------------------

void zaznacz(QAbstractButton* b) {
    // Clicks near the left edge at half height, where the indicator of a radio button sits. QTest
    // would otherwise aim at the centre, which in a wide widget can lie beyond the area that
    // reacts to clicks.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Fixture for the protocols printed from the dialog. A test inserts factors and measurements,
// opens the dialog with otworzProtokol(), picks one factor or all, clicks the preview and reads
// the printed controls through teksty(). Rows added while the dialog is open need cbTypChange()
// before their factor can be ticked.
class SummaryProtocolOwn : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fixed print date keeps the golden dumps the same whatever day the tests run.
        kelm::core::programState().DataWydruku = QDate(2026, 2, 3);
        RejestrujProtokolyWlasne();
        auto& baza = kelm::core::DajBazeDanych();
        // Known texts for the dates, and the consequences after the measures switched off; the
        // Risk Score test turns them on later to see the difference. There is no WHERE, so every
        // row of OPARAM is changed.
        baza.exec(u"UPDATE OPARAM SET TxtTerminAuto = 'nie dotyczy', TxtTerminWlasny = 'wg pracodawcy', "
                  u"ORiskScoreSkutki = 0"_s);
        // Emptying both Risk Score tables before adding version 1 leaves exactly one version
        // stored, which the check for an empty version label relies on.
        baza.exec(u"DELETE FROM ORiskScoreParam"_s);
        baza.exec(u"DELETE FROM ORiskScore"_s);
        wersjaRS(1, 10);
    }
    // The dialog is destroyed first. As a member it would otherwise live until the fixture object
    // is destroyed, after the protocol descriptions are removed and the base class has cleaned up.
    void TearDown() override {
        protokol.reset();
        UsunOpisyProtokolow();
        ReportFixture::TearDown();
    }
    // Base for session ids: tests add small offsets to it. Row ids follow as session * 100 + 1, so
    // session 710001 owns row 71000101.
    static constexpr int kSesja = 710000;
    void czynnik(int id, const QString& nazwa, const QString& klasa) {
        // The code is built from the id, so factors with different ids get different codes. The
        // class name pairs the factor with an entry of the method box, for example TCzynnikNDN
        // with "NDS/NDN".
        kelm::core::DajBazeDanych().exec(
            u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) VALUES "
            u"(:I, :N, :K, :C, 150, 'PWlasny', 0, '')"_s,
            {{u"I"_s, id}, {u"N"_s, nazwa}, {u"K"_s, u"W%1"_s.arg(id)}, {u"C"_s, klasa}});
    }
    void wersjaRS(int wersja, double prog) {
        // The four upper bounds are prog times 1, 3.5, 10 and 20. With prog 10 they are 10, 35,
        // 100 and 200; with 30 they are 30, 105, 300 and 600, so a scale taken from the wrong
        // version is visible at once.
        kelm::core::DajBazeDanych().exec(
            u"INSERT INTO ORiskScore (Id, Wersja, Opis1, Ryzyko1, Opis2, Ryzyko2, Opis3, Ryzyko3, Opis4, Ryzyko4, "
            u"Opis5, Ryzyko5) VALUES (:W, :W, 'Pomijalne', 0, 'Możliwe', :P2, 'Istotne', :P3, 'Wysokie', :P4, "
            u"'Bardzo wysokie', :P5)"_s,
            {{u"W"_s, wersja}, {u"P2"_s, prog}, {u"P3"_s, prog * 3.5}, {u"P4"_s, prog * 10}, {u"P5"_s, prog * 20}});
    }
    // A measured session of one own factor; returns the session factor row's id.
    int pomiar(int sesjaId, int stan, int idCzynn, const QString& data, const QString& termin = u"2022-05-01"_s) {
        sesja(sesjaId, stan, data, {idCzynn});
        // Relies on sesja() numbering the first factor row as session * 100 + 1. If that changes,
        // the UPDATE below matches no row and the session stays unmeasured.
        const int id = sesjaId * 100 + 1;
        // The date 9999-01-01 as termin stands for no further measurement and makes the printed
        // line carry a footnote mark; an ordinary date does not.
        kelm::core::DajBazeDanych().exec(
            u"UPDATE PCzynSes SET DataPom = :D, Mierzony = 1, TermNastBad = :T WHERE ID = :I"_s,
            {{u"D"_s, QDate::fromString(data, Qt::ISODate)},
             {u"T"_s, QDate::fromString(termin, Qt::ISODate)},
             {u"I"_s, id}});
        // The caller stores the method's own results under this same id, so it links the session's
        // factor row with the row or rows in the PCzynnWl tables.
        return id;
    }
    void parametrNDS(int id, int sesjaId, int idCzynn, int nr, const QString& nazwa, double zm, double m) {
        // Parameters of one measurement share the Id and differ by NrParam. The other limits
        // derive from M: with M = 4.0 they are K 2.0, Kc 0 and Mł 1.0, printed as "(2.0,0.0,1.0)".
        // The unit is mg for every parameter, hence "Czas [mg]" below.
        kelm::core::DajBazeDanych().exec(
            u"INSERT INTO PCzynnWl_3 (Id, IDSesjaPom, IDCzynn, NrParam, Nazwa, Jednostka, Precyzja, WartZm, "
            u"WartDopM3, WartDopK3, WartDopKc3, WartDopMl3) VALUES (:I, :S, :C, :N, :Na, 'mg', 1, :Z, :M, "
            u":M / 2, 0, :M / 4)"_s,
            {{u"I"_s, id},
             {u"S"_s, sesjaId},
             {u"C"_s, idCzynn},
             {u"N"_s, nr},
             {u"Na"_s, nazwa},
             {u"Z"_s, zm},
             {u"M"_s, m}});
    }
    TfrmRapCzynPom& otworzProtokol(const QString& metoda) {
        // Replacing the pointer destroys the dialog of an earlier call, so references and pages
        // obtained from it must not be used afterwards.
        protokol = std::make_unique<TfrmRapCzynPom>();
        // Without a modal preview the click on bPodglad returns to the test, which can then look
        // at the printed pages.
        protokol->PodgladModalny = false;
        protokol->show();
        kelm::test::pumpEvents();
        choose(firma, protokol.get());
        protokol->pcCzynniki->setCurrentWidget(protokol->tsCzynnWlasne);
        // findText() gives -1 for a name that is not in the box, which leaves no method selected
        // rather than failing here.
        protokol->cbTyp->setCurrentIndex(protokol->cbTyp->findText(metoda));
        protokol->cbTypChange();
        // The range covers the measurement dates used in these tests, all within 2021. The dates
        // of the next measurement lie outside it.
        protokol->dtOd->setDate({2021, 1, 1});
        protokol->dtDo->setDate({2021, 12, 31});
        return *protokol;
    }
    // One factor of the list chosen ("pojedynczy") or all of them.
    void jeden(const QString& nazwa) {
        zaznacz(protokol->rbPojedynczy);
        // Ticks by exact name and never unticks anything. A name that is not in the list changes
        // nothing, so such a slip surfaces later, in the checks on the printed page.
        for (int i = 0; i < protokol->chlbCzynn->count(); ++i)
            if (protokol->chlbCzynn->item(i)->text() == nazwa)
                protokol->chlbCzynn->item(i)->setCheckState(Qt::Checked);
    }
    // Refers to the form of the latest preview, so call it again after each click instead of
    // keeping the reference.
    const std::vector<kelm::report::Page>& strony() const { return protokol->Forma()->Raport.pages(); }
    // An empty list means the control was not printed at all; a list holding one empty string
    // means it was printed without text. The tests depend on this difference.
    QStringList teksty(const QString& kontrolka) const { return controlTexts(strony(), kontrolka); }
    std::unique_ptr<TfrmRapCzynPom> protokol;
    // The chosen element: the enterprise (after pelneDlugosci() its full-length text).
    QString firma = u"[AA] Firma Testowa"_s;
    // The lines of the layout with all factors: those of the line's left part and its edges the
    // whole line high; those between the values under the factor's name row (never through it).
    void expectLinie(double Wysokosc) {
        // The left edge of the first value column, less 1.5 of tolerance, and 717 on the right
        // bound the lines between values. These start at 24, the others at 0, and both end at the
        // same depth: 24 + 93 = 117 for a line of 93.
        const double Lewo = protokol->Forma()->Opis().Kolumny.first().Lewo;
        int Wewnatrz = 0;
        for (const auto* l : protokol->Forma()->Linie) {
            const bool w = l->left() > Lewo - 1.5 && l->left() < 717;
            Wewnatrz += w;
            EXPECT_EQ(l->top(), w ? 24 : 0) << l->left();
            EXPECT_EQ(l->height(), w ? Wysokosc : Wysokosc + 24) << l->left();
        }
        // Guards against a loop that found no inner line, or no lines at all, and so checked
        // nothing of the name row.
        EXPECT_GE(Wewnatrz, 1);
    }
};

// Three measurements are stored, but each layout prints two lines: the single one because the
// other factor is not ticked, the full one because that factor has no parameters.
TEST_F(SummaryProtocolOwn, NdsParametersInBothLayouts) {
    kelm::test::PrompterGuard g;
    czynnik(5900, u"Pył drzewny"_s, u"TCzynnikNDN"_s);
    czynnik(5901, u"Mgła olejowa"_s, u"TCzynnikNDN"_s);
    const int a = pomiar(kSesja + 1, S1, 5900, u"2021-03-01"_s);
    for (const auto& [nr, nazwa, zm, m] :
         {std::tuple{1, u"Frakcja wdychalna"_s, 1.2, 4.0}, {2, u"Frakcja respirabilna"_s, 0.5, 2.0},
          {3, u"Czas"_s, 6.0, 8.0}})
        parametrNDS(a, kSesja + 1, 5900, nr, nazwa, zm, m);
    // A measurement of the second factor without parameters, one of the first in a later session.
    pomiar(kSesja + 2, S4, 5901, u"2021-04-01"_s, u"9999-01-01"_s);
    // Measured later than the S01 session, yet expected first on the page: the lines follow the
    // structure tree, not the date.
    const int b = pomiar(kSesja + 3, S3, 5900, u"2021-05-01"_s);
    parametrNDS(b, kSesja + 3, 5900, 1, u"Frakcja wdychalna"_s, 5.0, 4.0);

    TfrmRapCzynPom& d = otworzProtokol(u"NDS/NDN"_s);
    jeden(u"Pył drzewny"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbCzNDS"_s});
    EXPECT_EQ(teksty(u"lNazwCzyn"_s), QStringList{u"Pył drzewny"_s}) << "the factor's name is the title";
    EXPECT_TRUE(teksty(u"lLp"_s).isEmpty()) << "one factor: the second band prints the lines";
    EXPECT_TRUE(teksty(u"lNazwa"_s).isEmpty());
    EXPECT_EQ(teksty(u"lLp2"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(teksty(u"qrlKodNazwa2"_s), (QStringList{u"S03 - Kierownik"_s, u"S01 - Tokarz"_s}))
        << "in tree order";
    // The suffix _2 names the controls of the second band, used for one factor; the same names
    // without it belong to the band with the factor's name.
    const QStringList w = teksty(u"lWart0_2"_s);
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0], u"a) Frakcja wdychalna [mg]\r\n   5.0/4.0 (2.0,0.0,1.0)"_s);
    EXPECT_TRUE(w[1].startsWith(u"a) Frakcja wdychalna [mg]\r\n   1.2/4.0 (2.0,0.0,1.0)\r\nb) "_s)) << w[1].toStdString();
    EXPECT_TRUE(w[1].contains(u"\r\nc) Czas [mg]"_s));
    EXPECT_EQ(teksty(u"lLegenda0"_s),
              QStringList{u"*) wartości dopuszczalne dla: M - mężczyzn, K - kobiet, Kc - kobiet w ciąży, Mł - "
                          u"młodocianych"_s});
    expectGolden(strony(), u"zb_pom_wl_nds_pojedynczy"_s);

    // All factors of the method: the name above the values; the factor measured without
    // parameters is left out and takes no number.
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"lNazwCzyn"_s),
              QStringList{u"Czynniki oceniane w oparciu o wartości kryterialne NDS/NDN"_s});
    EXPECT_TRUE(teksty(u"lLp2"_s).isEmpty());
    // Two numbers without a gap, so the left-out factor is dropped before the lines are counted.
    EXPECT_EQ(teksty(u"lLp"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(teksty(u"lNazwa"_s), (QStringList{u"Pył drzewny"_s, u"Pył drzewny"_s}));
    EXPECT_EQ(teksty(u"lNazwaCzynnika"_s).value(0), u"Nazwa czynnika :"_s);
    EXPECT_TRUE(teksty(u"qrlBrakTerminuUzasad"_s).isEmpty()) << "the left-out line's mark does not count";
    // The form keeps the size set for the line printed last, here S01 with three parameters. 93 is
    // its height and 24 the name row above; the line printed before it has one parameter and would
    // give 33 + 24.
    EXPECT_EQ(d.Forma()->Linie.first()->height(), 93 + 24) << "the last line: three parameters";
    expectGolden(strony(), u"zb_pom_wl_nds_wszystkie"_s);
}

// With a single printed line, the heights left on the form after printing are certain to be those
// of that line, so the line and the band can both be measured.
TEST_F(SummaryProtocolOwn, NdsThreeParametersLineHeight) {
    kelm::test::PrompterGuard g;
    czynnik(5900, u"Pył drzewny"_s, u"TCzynnikNDN"_s);
    const int a = pomiar(kSesja + 1, S1, 5900, u"2021-03-01"_s);
    for (int nr = 1; nr <= 3; ++nr) parametrNDS(a, kSesja + 1, 5900, nr, u"P%1"_s.arg(nr), 1, 2);
    TfrmRapCzynPom& d = otworzProtokol(u"NDS/NDN"_s);
    jeden(u"Pył drzewny"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(teksty(u"lWart0_2"_s).size(), 1);
    for (const auto* l : d.Forma()->Linie2) EXPECT_EQ(l->height(), 93);
    EXPECT_EQ(d.Forma()->qrCzyn2->height(), 93);
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    expectLinie(93);

    // One factor measured without parameters still prints its line, of a line's height.
    czynnik(5901, u"Mgła olejowa"_s, u"TCzynnikNDN"_s);
    pomiar(kSesja + 2, S4, 5901, u"2021-04-01"_s);
    // The factor was inserted while the dialog was open; reloading the list lets jeden() find it.
    d.cbTypChange();
    jeden(u"Mgła olejowa"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"qrlKodNazwa2"_s), QStringList{u"S04 - Magazynier"_s});
    // One empty text, not an empty list: the line is printed although the same factor would be
    // left out of the layout with all factors. Its height of 18 is less than the 33 of one
    // parameter.
    EXPECT_EQ(teksty(u"lWart0_2"_s), QStringList{QString()});
    EXPECT_EQ(d.Forma()->qrCzyn2->height(), 18);
}

// Probability is printed with two decimals (0.456 becomes 0.46, 0.7 becomes 0.70) and severity as
// a word. One of the two sessions has no further measurement, so exactly one mark and one footnote
// are expected.
TEST_F(SummaryProtocolOwn, CriteriaProtocol) {
    kelm::test::PrompterGuard g;
    czynnik(5902, u"Praca na wysokości"_s, u"TCzynnikKryt"_s);
    auto& baza = kelm::core::DajBazeDanych();
    for (const auto& [s, stan, ciezk, p] : {std::tuple{kSesja + 4, S1, 1, 0.456}, {kSesja + 5, S4, 3, 0.7}}) {
        const int id = pomiar(s, stan, 5902, u"2021-06-01"_s, s == kSesja + 5 ? u"9999-01-01"_s : u"2022-06-01"_s);
        baza.exec(u"INSERT INTO PCZYNNWL_2 (ID, IDSESJAPOM, IDCZYNN, CIEZKNAST, PRAWDNAST) VALUES (:I, :S, 5902, "
                  u":C, :P)"_s,
                  {{u"I"_s, id}, {u"S"_s, s}, {u"C"_s, ciezk}, {u"P"_s, p}});
    }
    TfrmRapCzynPom& d = otworzProtokol(u"kryteria"_s);
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbCzKryt"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"0.46"_s, u"0.70"_s}));
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{u"Mała"_s, u"Duża"_s}));
    EXPECT_EQ(teksty(u"qrlBrakTerminuPkt"_s), QStringList{u"1)"_s});
    expectGolden(strony(), u"zb_pom_wl_kryt_wszystkie"_s);
    jeden(u"Praca na wysokości"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"lWart1_2"_s), (QStringList{u"Mała"_s, u"Duża"_s}));
    EXPECT_EQ(teksty(u"qrlBrakTerminuPkt2"_s), QStringList{u"1)"_s});
    EXPECT_EQ(teksty(u"qrlBrakTerminuUzasad"_s).size(), 1);
    expectGolden(strony(), u"zb_pom_wl_kryt_pojedynczy"_s);
}

TEST_F(SummaryProtocolOwn, RiskScoreScaleVersionAndConsequences) {
    kelm::test::PrompterGuard g;
    czynnik(5903, u"Upadek z wysokości"_s, u"TCzynnikRiskScore"_s);
    auto& baza = kelm::core::DajBazeDanych();
    const int id = pomiar(kSesja + 6, S1, 5903, u"2021-07-01"_s);
    // The descriptions deliberately disagree with the scale of version 1: 270 lies above 200 and
    // 14 between 10 and 35, yet "Wysokie" and "Pomijalne" are printed. The protocol shows the
    // stored words and does not work them out again.
    baza.exec(u"INSERT INTO PCzynnWl_RiskScore (Id, IDSesjaPom, IDCzynn, Wersja, Wart_S_Przed, Wart_P_Przed, "
              u"Wart_E_Przed, Wart_Ryz_Przed, Opis_Ryz_Przed, Wart_S_Po, Wart_P_Po, Wart_E_Po, Wart_Ryz_Po, "
              u"Opis_Ryz_Po) VALUES (:I, :S, 5903, 1, 15, 3, 6, 270, 'Wysokie', 7, 1, 2, 14, 'Pomijalne')"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 6}});
    TfrmRapCzynPom& d = otworzProtokol(u"Risk score"_s);
    jeden(u"Upadek z wysokości"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbRiskScore"_s});
    EXPECT_EQ(teksty(u"lWart3_2"_s), QStringList{u"Wysokie (270)"_s});
    EXPECT_EQ(teksty(u"lWart4_2"_s), QStringList{QString()}) << "consequences after the measures not asked for";
    EXPECT_EQ(teksty(u"lWart7_2"_s), QStringList{u"Pomijalne (14)"_s});
    EXPECT_EQ(teksty(u"lLegenda0"_s), QStringList{u"Wartości ryzyka metody Risc score "_s});
    EXPECT_EQ(teksty(u"lWersjaRS"_s), QStringList{QString()}) << "one version stored: no version text";
    EXPECT_EQ(teksty(u"lLegenda1"_s), QStringList{u"Pomijalne"_s});
    EXPECT_EQ(teksty(u"lZakresRS1"_s), QStringList{u"poniżej 10"_s});
    EXPECT_EQ(teksty(u"lZakresRS3"_s), QStringList{u"35 - 100"_s});
    EXPECT_EQ(teksty(u"lZakresRS5"_s), QStringList{u"powyżej 200"_s});
    expectGolden(strony(), u"zb_pom_wl_riskscore_pojedynczy"_s);

    // The options ask for the consequences after the measures; a second version is stored (the
    // factor is assessed by the first only): the label names the run's version.
    baza.exec(u"UPDATE OPARAM SET ORiskScoreSkutki = 1"_s);
    // The scale of version 2 would start with "poniżej 30", so the "poniżej 10" expected below
    // proves that the version used by the factor is printed, not the newest. The unused version
    // adds no run either.
    wersjaRS(2, 30);
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.Wykonane.size(), 1);
    EXPECT_EQ(teksty(u"lWart4"_s), QStringList{u"7"_s});
    EXPECT_EQ(teksty(u"lNazwa"_s), QStringList{u"Upadek z wysokości"_s});
    EXPECT_EQ(teksty(u"lWersjaRS"_s), QStringList{u"(Wersja: 1)"_s});
    EXPECT_EQ(teksty(u"lZakresRS1"_s), QStringList{u"poniżej 10"_s}) << "the run's version's scale";
    expectGolden(strony(), u"zb_pom_wl_riskscore_wszystkie"_s);
}

TEST_F(SummaryProtocolOwn, FiveStepsTextsAndTheThirdFootnote) {
    kelm::test::PrompterGuard g;
    czynnik(5904, u"Poślizgnięcie"_s, u"TCzynnik5Krok"_s);
    auto& baza = kelm::core::DajBazeDanych();
    // The second session has severity 0, meaning nothing chosen, and no further measurement. It
    // tests the empty text and the footnote mark in one line.
    for (const auto& [s, stan, prawd, ciezk] : {std::tuple{kSesja + 7, S1, 3, 2}, {kSesja + 8, S4, 1, 0}}) {
        const int id = pomiar(s, stan, 5904, u"2021-08-01"_s, s == kSesja + 8 ? u"9999-01-01"_s : u"2023-08-01"_s);
        baza.exec(u"INSERT INTO PCzynnWl_1 (Id, IDSesjaPom, IDCzynn, Prawdop, Ciezkosc) VALUES (:I, :S, 5904, :P, "
                  u":C)"_s,
                  {{u"I"_s, id}, {u"S"_s, s}, {u"P"_s, prawd}, {u"C"_s, ciezk}});
    }
    TfrmRapCzynPom& d = otworzProtokol(u"5 kroków"_s);
    jeden(u"Poślizgnięcie"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbCz5Krok"_s});
    EXPECT_EQ(teksty(u"lWart0_2"_s), (QStringList{u"wysoce prawdopodobne"_s, u"mało prawdopodobne"_s}));
    EXPECT_EQ(teksty(u"lWart1_2"_s), (QStringList{u"średnia"_s, QString()})) << "no severity chosen";
    // This method marks the line with 3) where the criteria protocol uses 1). The footnote text
    // must open with the same number, which is checked next.
    EXPECT_EQ(teksty(u"qrlBrakTerminuPkt2"_s), QStringList{u"3)"_s});
    const QStringList przypis = teksty(u"qrlBrakTerminuUzasad"_s);
    ASSERT_EQ(przypis.size(), 1);
    EXPECT_TRUE(przypis[0].startsWith(u"3) pracodawca może odstąpić"_s));
    EXPECT_TRUE(teksty(u"lLegenda2"_s).value(0).contains(u"Wysoce prawdopodobne następstwa zagrożeń, "_s));
    expectGolden(strony(), u"zb_pom_wl_5krok_pojedynczy"_s);
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"wysoce prawdopodobne"_s, u"mało prawdopodobne"_s}));
    EXPECT_EQ(teksty(u"lNazwa"_s), (QStringList{u"Poślizgnięcie"_s, u"Poślizgnięcie"_s}));
    EXPECT_EQ(teksty(u"qrlBrakTerminuPkt"_s), QStringList{u"3)"_s});
}

TEST_F(SummaryProtocolOwn, CustomerMethodsValuesPointsAndTheWomensLimit) {
    // The option lives outside the fixture's members, so the test switches it back at its end.
    kelm::core::Opcje().MetodyKlienta = true;
    kelm::test::PrompterGuard g;
    czynnik(5905, u"Dźwiganie"_s, u"TCzynnikIqP"_s);
    czynnik(5906, u"Rozpuszczalniki"_s, u"TCzynnikCR"_s);
    auto& baza = kelm::core::DajBazeDanych();
    // KZU: a measured value with a limit for women, and points 6.5.
    int id = pomiar(kSesja + 9, S1, 5905, u"2021-09-01"_s);
    // The fifth pair holds the highest thresholds, so the limits are 25 and 15. With Precyzja 1
    // the value 12.34 prints as 12.3, giving "12.3/25.0/(15.0*)" for one factor.
    baza.exec(u"INSERT INTO PCzynnWl_IqP (Id, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc, "
              u"WartDopM_1, WartDopK_1, WartDopM_2, WartDopK_2, WartDopM_3, WartDopK_3, WartDopM_4, WartDopK_4, "
              u"WartDopM_5, WartDopK_5) VALUES (:I, :S, 5905, 1, 1, 1, 12.34, 5, 3, 10, 6, 15, 9, 20, 12, 25, 15)"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 9}});
    id = pomiar(kSesja + 10, S4, 5905, u"2021-10-01"_s);
    baza.exec(u"INSERT INTO PCzynnWl_IqP (Id, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc) "
              u"VALUES (:I, :S, 5905, 0, 0, 0, 6.5)"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 10}});
    TfrmRapCzynPom& d = otworzProtokol(u"KZU"_s);
    jeden(u"Dźwiganie"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbIqPiTi"_s});
    EXPECT_EQ(teksty(u"lWart0_2"_s), (QStringList{u"12.3/25.0/(15.0*)"_s, u"-/-"_s}));
    EXPECT_EQ(teksty(u"lWart1_2"_s), (QStringList{u"-"_s, u"6"_s}));
    EXPECT_EQ(teksty(u"qrlInfo"_s), QStringList{u"*) wartość dopuszczalna dla kobiet"_s});
    EXPECT_EQ(teksty(u"lMaksPkt"_s), QStringList{u"9"_s});
    // Lines of the customer methods have one fixed height of 33, whether they show a value or
    // points.
    for (const auto* l : d.Forma()->Linie2) EXPECT_EQ(l->height(), 33);
    expectGolden(strony(), u"zb_pom_wl_kzu_pojedynczy"_s);
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"12.3/25.0 (15.0)*"_s, u"-/-"_s}));
    EXPECT_EQ(teksty(u"qrlInfo"_s).size(), 1);
    expectLinie(33);
    expectGolden(strony(), u"zb_pom_wl_kzu_wszystkie"_s);

    // Chemical risk: points 7.5 with the prefix in the layout of all factors; the measured value's
    // limit over its four thresholds; no limit for women: no footnote.
    id = pomiar(kSesja + 11, S1, 5906, u"2021-11-01"_s);
    baza.exec(u"INSERT INTO PCzynnWl_CR (Id, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc) "
              u"VALUES (:I, :S, 5906, 0, 0, 0, 7.5)"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 11}});
    id = pomiar(kSesja + 12, S3, 5906, u"2021-11-02"_s);
    // The thresholds are out of order on purpose: 1, 2, 4, 3 must give 4.00, so the limit is the
    // highest of them and not the last.
    baza.exec(u"INSERT INTO PCzynnWl_CR (Id, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc, "
              u"WartDopM_1, WartDopM_2, WartDopM_3, WartDopM_4) VALUES (:I, :S, 5906, 1, 2, 0, 0.5, 1, 2, 4, 3)"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 12}});
    d.cbTyp->setCurrentIndex(d.cbTyp->findText(u"Ryzyko chemiczne"_s));
    d.cbTypChange();
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbIqPiTi"_s});
    // The form class is shared with KZU, so the table name is what proves that the chemical risk
    // data was read.
    EXPECT_EQ(d.Wykonane[0].Tabela, u"PCZYNNWL_CR"_s);
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"0.50/4.00"_s, u"-/-"_s}));
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{u"-"_s, u"CR8"_s}));
    EXPECT_TRUE(teksty(u"qrlInfo"_s).isEmpty());
    EXPECT_EQ(teksty(u"lMaksPkt"_s), QStringList{u"CR10"_s});
    jeden(u"Rozpuszczalniki"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"lWart1_2"_s), (QStringList{u"-"_s, u"8"_s})) << "one factor: no prefix";

    // Pistow: the limit over its nine thresholds.
    czynnik(5909, u"Wibracje lokalne"_s, u"TCzynnikPistow"_s);
    id = pomiar(kSesja + 16, S1, 5909, u"2021-11-04"_s);
    // Thresholds 2 to 7 are not given; the limit is still found, as 9.5 from the ninth.
    baza.exec(u"INSERT INTO PCzynnWl_Pistow (ID, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc, "
              u"WartDopM_1, WartDopM_8, WartDopM_9) VALUES (:I, :S, 5909, 1, 1, 0, 2.5, 1, 3, 9.5)"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 16}});
    d.cbTyp->setCurrentIndex(d.cbTyp->findText(u"Pistow"_s));
    d.cbTypChange();
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"2.5/9.5"_s});
    EXPECT_EQ(teksty(u"lMaksPkt"_s), QStringList{u"10"_s});

    // ATEX: the measured value's limits over its five thresholds.
    czynnik(5908, u"Pyły palne"_s, u"TCzynnikATEX"_s);
    id = pomiar(kSesja + 15, S1, 5908, u"2021-11-03"_s);
    // Precyzja 0 drops the decimals, so the result is "40/50 (25)*". Thresholds 3 and 4 are not
    // given and do not disturb the limits taken from the fifth pair.
    baza.exec(u"INSERT INTO PCzynnWl_ATEX (Id, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc, "
              u"WartDopM_1, WartDopK_1, WartDopM_2, WartDopK_2, WartDopM_5, WartDopK_5) VALUES (:I, :S, 5908, 1, "
              u"0, 1, 40, 10, 5, 20, 10, 50, 25)"_s,
              {{u"I"_s, id}, {u"S"_s, kSesja + 15}});
    d.cbTyp->setCurrentIndex(d.cbTyp->findText(u"ATEX"_s));
    d.cbTypChange();
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(d.Wykonane.value(0).Tabela, u"PCZYNNWL_ATEX"_s);
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"40/50 (25)*"_s});
    EXPECT_EQ(teksty(u"lMaksPkt"_s), QStringList{u"6"_s});
    kelm::core::Opcje().MetodyKlienta = false;
}

TEST_F(SummaryProtocolOwn, FireRiskTexts) {
    kelm::core::Opcje().MetodyKlienta = true;
    kelm::test::PrompterGuard g;
    czynnik(5907, u"Magazyn farb"_s, u"TCzynnikFR"_s);
    auto& baza = kelm::core::DajBazeDanych();
    // Both codes count from 1: weight 5 is "katastrofalna", probabilities 2 and 4 are "ekstremalne
    // rzadkie" and "częste". Probability prints in the first value column and weight in the
    // second, the reverse of the order here.
    for (const auto& [s, stan, waga, prawd] : {std::tuple{kSesja + 13, S1, 5, 2}, {kSesja + 14, S4, 0, 4}}) {
        const int id = pomiar(s, stan, 5907, u"2021-12-01"_s);
        baza.exec(u"INSERT INTO PCZYNNWL_FR (Id, IDSesjaPom, IDCzynn, WAGA, PRAWD) VALUES (:I, :S, 5907, :W, :P)"_s,
                  {{u"I"_s, id}, {u"S"_s, s}, {u"W"_s, waga}, {u"P"_s, prawd}});
    }
    TfrmRapCzynPom& d = otworzProtokol(u"Ryzyko pożarowe"_s);
    zaznacz(d.rbWszystkie);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbFR"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"ekstremalne rzadkie"_s, u"częste"_s}));
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{u"katastrofalna"_s, QString()})) << "no weight chosen";
    expectGolden(strony(), u"zb_pom_wl_fr_wszystkie"_s);
    kelm::core::Opcje().MetodyKlienta = false;
}

// Every method's protocol in both layouts with real-length data: the names of the structure and
// the factors at their full length, the method table's texts full, its numbers of many digits and
// the codes of the longest texts; a line without a further measurement adds the footnote.
TEST_F(SummaryProtocolOwn, EveryMethodPrintsRealLengthTextsWholeInBothLayouts) {
    kelm::core::Opcje().MetodyKlienta = true;
    kelm::test::PrompterGuard g;
    auto& baza = kelm::core::DajBazeDanych();
    baza.exec(u"UPDATE OPARAM SET ORiskScoreSkutki = 1"_s);
    // One row per method: the entry in the method box, the factor class, the result table and a
    // ready SQL assignment list. That list is both passed to wypelnij() and used as the SET clause
    // after it, so it must stay valid SQL.
    const struct {
        const char16_t *pozycja, *klasa, *tabela, *kody;
    } metody[] = {
        {u"5 kroków", u"TCzynnik5Krok", u"PCzynnWl_1", u"Prawdop = 3, Ciezkosc = 2"},
        {u"kryteria", u"TCzynnikKryt", u"PCZYNNWL_2", u"CiezkNast = 2"},
        {u"NDS/NDN", u"TCzynnikNDN", u"PCzynnWl_3", u"Precyzja = 4"},
        {u"Risk score", u"TCzynnikRiskScore", u"PCzynnWl_RiskScore",
         u"Wersja = 1, Wart_S_Przed = 100, Wart_P_Przed = 0.2, Wart_E_Przed = 0.5, Wart_Ryz_Przed = 9999.5, "
         u"Wart_S_Po = 100, Wart_P_Po = 0.2, Wart_E_Po = 0.5, Wart_Ryz_Po = 9999.5"},
        {u"Pistow", u"TCzynnikPistow", u"PCzynnWl_Pistow", u"TypDanych = 1, Precyzja = 4, TypWartDop = 1"},
        {u"KZU", u"TCzynnikIqP", u"PCzynnWl_IqP", u"TypDanych = 1, Precyzja = 4, TypWartDop = 1"},
        {u"ATEX", u"TCzynnikATEX", u"PCzynnWl_ATEX", u"TypDanych = 1, Precyzja = 4, TypWartDop = 1"},
        {u"Tibex", u"TCzynnikTibex", u"PCzynnWl_Tibex", u"TypDanych = 1, Precyzja = 4, TypWartDop = 1"},
        {u"Ryzyko chemiczne", u"TCzynnikCR", u"PCzynnWl_CR", u"TypDanych = 1, Precyzja = 4, TypWartDop = 1"},
        {u"Ryzyko pożarowe", u"TCzynnikFR", u"PCZYNNWL_FR", u"WAGA = 5, PRAWD = 2"},
    };
    // Both counters are raised before use, so factors run from 5901 to 5910 and sessions from
    // kSesja + 1 to kSesja + 20, two for each method.
    int Id = 5900, Sesja = kSesja;
    for (const auto& m : metody) {
        ++Id;
        czynnik(Id, u"Czynnik %1"_s.arg(Id), QString::fromUtf16(m.klasa));
        const QString tabela = QString::fromUtf16(m.tabela);
        const bool nds = tabela == u"PCzynnWl_3"_s;
        for (int stan : {S1, S4}) {
            const int id = pomiar(++Sesja, stan, Id, u"2021-06-01"_s, stan == S4 ? u"9999-01-01"_s : u"2022-06-01"_s);
            // The NDS/NDN method: its ten parameters.
            for (int nr = 1; nr <= (nds ? 10 : 1); ++nr)
                baza.exec(u"INSERT INTO "_s + tabela + u" (ID, IDSesjaPom, IDCzynn"_s + (nds ? u", NrParam"_s : QString()) +
                              u") VALUES (:I, :S, :C"_s + (nds ? u", "_s + QString::number(nr) : QString()) + u")"_s,
                          {{u"I"_s, id}, {u"S"_s, Sesja}, {u"C"_s, Id}});
            // The large value with many decimals, together with Precyzja = 4, gives the widest
            // numbers. For NDS/NDN the ten parameter rows share one id, so the UPDATE below
            // reaches all of them.
            wypelnij(tabela, id, QString::fromUtf16(m.kody), 98765.4321);
            // Runs after the filling so that the codes chosen for this method stand whatever was
            // written before.
            baza.exec(u"UPDATE "_s + tabela + u" SET "_s + QString::fromUtf16(m.kody) + u" WHERE ID = :I"_s,
                      {{u"I"_s, id}});
        }
    }
    // Lengthens the texts once all rows exist. From here on the enterprise and the factors must be
    // looked up by their full-length names, so firma is replaced before the first dialog opens.
    pelneDlugosci();
    firma = pelnyWezel(u"AA"_s, u"Firma Testowa"_s);
    Id = 5900;
    for (const auto& m : metody) {
        // Must build the very name now in the database, because jeden() compares whole texts; the
        // ids are walked again in the order used for inserting.
        const QString nazwa = kelm::test::fullLength(u"Czynnik %1"_s.arg(++Id), 255);
        const QString pozycja = QString::fromUtf16(m.pozycja);
        const std::string co = pozycja.toStdString();
        TfrmRapCzynPom& d = otworzProtokol(pozycja);
        zaznacz(d.rbWszystkie);
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        ASSERT_TRUE(d.Forma()) << co;
        // Two lines, one for each session. Checking them first ensures that an empty list of cut
        // texts does not merely come from an empty page.
        EXPECT_EQ(teksty(u"lNazwa"_s), (QStringList{nazwa, nazwa})) << co;
        EXPECT_TRUE(cutTexts(strony()).isEmpty())
            << co << " (all factors) cut: " << cutTexts(strony()).join(u", ").toStdString();
        jeden(nazwa);
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        EXPECT_EQ(teksty(u"lLp2"_s).size(), 2) << co;
        EXPECT_TRUE(cutTexts(strony()).isEmpty())
            << co << " (one factor) cut: " << cutTexts(strony()).join(u", ").toStdString();
    }
    kelm::core::Opcje().MetodyKlienta = false;
}

} // namespace
