// The collective statement of measurements, the factor history, the risk-reducing measures and
// the benefits list: each dialog driven by clicks on the test enterprise, the pages checked by
// their texts and golden dumps.

#include "report_fixture.h"
#include "core/bit_btn_with_color.h"
#include "output/preview_window.h"
#include "reports/measurement_history.h"
#include "reports/prevention_lists.h"
#include "reports/reports_menu.h"
#include "support/scripted_prompter.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

constexpr int kHalas = 30001, kHalasUc = 30004, kDrgMiejsc = 10100, kDrgOgolne = 10200, kPiecKrokow = 990001;

class Statements : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        core::programState().DataStanu = QDate(2026, 3, 10);
        core::programState().DataWydruku = QDate(2026, 3, 11);
        auto& b = core::DajBazeDanych();
        b.exec(u"INSERT INTO DCzynn VALUES (:I, 'Praca na wysokości', 'W1', 'TCzynnik5Krok', 150, 'PWlasny', 0, '')"_s,
               {{u"I"_s, kPiecKrokow}});
        // S1: an older and the latest session; the nuisance noise only in the older one, local
        // vibration not measured.
        wyniki(801, S1, u"2025-06-01"_s, {{kHalas, u"2025-06-01"_s}, {kHalasUc, u"2025-06-01"_s}});
        wyniki(802, S1, u"2025-12-01"_s, {{kHalas, u"2025-12-01"_s, u"Tokarka"_s}, {kDrgMiejsc, u"2025-12-01"_s, {}, 0}});
        // S2: a five-step factor; its noise measured before the period.
        wyniki(803, S2, u"2026-01-10"_s, {{kPiecKrokow, u"2026-01-10"_s}, {kHalas, u"2024-01-01"_s}});
        // S3: vibration in an older session of the period; the latest one has nothing in it.
        wyniki(806, S3, u"2025-05-01"_s, {{kDrgOgolne, u"2025-05-01"_s}});
        wyniki(807, S3, u"2025-10-01"_s, {{kHalas, u"2024-10-01"_s}});
        // S4: vibration in the latest session; a session after the reference date.
        wyniki(804, S4, u"2024-05-01"_s, {{kDrgOgolne, u"2024-05-01"_s}});
        wyniki(805, S4, u"2025-09-01"_s, {{kDrgOgolne, u"2025-09-01"_s}});
        wyniki(808, S4, u"2026-06-01"_s, {{kHalas, u"2026-06-01"_s}});
        // Persons employed on S1 on the dates of its sessions.
        b.exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (7001, 'Nowak', 'Jan', 1)"_s);
        b.exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (7002, 'Kowalska', 'Ewa', 2)"_s);
        b.exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (7001, :S, '2020-01-01')"_s, {{u"S"_s, S1}});
        b.exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (7002, :S, '2025-09-01')"_s, {{u"S"_s, S1}});
    }
    struct Wynik {
        int czynn;
        QString dataPom;
        QString zrodlo = {};
        int mierzony = 1;
    };
    void wyniki(int id, int stan, const QString& data, const QList<Wynik>& w) {
        QList<int> c;
        for (const Wynik& x : w) c << x.czynn;
        sesja(id, stan, data, c);
        for (int n = 0; n < w.size(); ++n)
            core::DajBazeDanych().exec(
                u"UPDATE PCzynSes SET DataPom = :D, Mierzony = :M, ZrodloZagr = :Z, OcenaKonc = 10 WHERE ID = :I"_s,
                {{u"D"_s, w[n].dataPom}, {u"M"_s, w[n].mierzony}, {u"Z"_s, w[n].zrodlo}, {u"I"_s, id * 100 + n + 1}});
    }
    static QStringList lista(const TDialogRaportu& d) {
        QStringList l;
        for (int i = 0; i < d.lbCzynniki->count(); ++i) l << d.lbCzynniki->item(i)->text();
        return l;
    }
    static QStringList teksty(const std::vector<report::Page>& pages, const QString& control = {}) {
        QStringList l;
        for (const report::TextInfo& t : report::texts(pages))
            if (control.isEmpty() || t.control == control) l << t.text;
        return l;
    }
    // Previews; the report form is made on the first run.
    template <class D> const std::vector<report::Page>& podglad(D& d) {
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        EXPECT_TRUE(d.Podglad);
        return d.Forma()->Raport.pages();
    }
    static void kliknij(QGroupBox* g, const QString& t) {
        QRadioButton* r = g->findChild<QRadioButton*>(g->objectName() + t);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }
};

TEST_F(Statements, ResultLinesComeFromTheMeasurementOfTheSessionReadByItsId) {
    db::Transaction Tr(core::DajBazeDanych());
    const WynikPomiaru w = DajWynikPomiaru(Tr, S4, 808, kHalas); // a session after the reference date
    EXPECT_TRUE(w.Znaleziony);
    EXPECT_FALSE(w.Wyniki.isEmpty());
    EXPECT_TRUE(DajWynikPomiaru(Tr, S2, 803, kPiecKrokow).PiecKrokow);
    for (const auto& [stan, ses, czynn] : {std::tuple{S4, 808, kDrgOgolne}, std::tuple{S4, 999, kHalas},
                                           std::tuple{S1, 808, kHalas}}) {
        const WynikPomiaru n = DajWynikPomiaru(Tr, stan, ses, czynn);
        EXPECT_FALSE(n.Znaleziony);
        EXPECT_TRUE(n.Parametr.isEmpty() && n.Wyniki.isEmpty()) << "never the previous factor's texts";
    }
}

TEST_F(Statements, TheCollectiveStatement) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmZbCzynn>();
    EXPECT_EQ(d.windowTitle(), u"Zbiorcze zestawienie pomiarów"_s);
    choose(u"[AA] Firma Testowa"_s, &d);
    // The factors of each workstation's latest session with a measurement in the period (the
    // nuisance noise only in an older session, S3's vibration only in an older one).
    EXPECT_EQ(lista(d), (QStringList{u"Drgania miejscowe"_s, u"Drgania ogólne"_s, u"Hałas"_s, u"Praca na wysokości"_s}));
    EXPECT_TRUE(d.rbWszystkie->isChecked());
    // "Wybrany " keeps the first only; every item selected by hand gives "Wszystkie" again.
    QTest::mouseClick(d.rbWybrany, Qt::LeftButton, {}, QPoint(6, d.rbWybrany->height() / 2));
    EXPECT_EQ(d.WybraneCzynniki(), (QList<int>{kDrgMiejsc}));
    QTest::mouseClick(d.rbWszystkie, Qt::LeftButton, {}, QPoint(6, d.rbWszystkie->height() / 2));

    const auto& strony = podglad(d);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"ZestZbiorPom"_s);
    EXPECT_EQ(d.Podglad->windowTitle(), u"Raport - Zbiorcze zestawienie pomiarów czynników"_s);
    // Workstations in tree order (the tree sorts the nodes by their text), each session of the
    // period by date, measured results only; a chosen factor printed for an older session too.
    EXPECT_EQ(teksty(strony, u"lStanowisko"_s),
              (QStringList{u"S03 Kierownik"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s, u"S04 Magazynier"_s}));
    EXPECT_EQ(teksty(strony, u"lCzynnik"_s),
              (QStringList{u"Drgania ogólne"_s, u"Hałas"_s, u"Hałas"_s, u"Praca na wysokości"_s, u"Drgania ogólne"_s}));
    EXPECT_EQ(teksty(strony, u"lDataPom"_s), (QStringList{u"2025-05-01"_s, u"2025-06-01"_s, u"2025-12-01"_s,
                                                           u"2026-01-10"_s, u"2025-09-01"_s}));
    // The path above every workstation, the five-step legend once at the end.
    EXPECT_EQ(teksty(strony, u"lSkrotNazwa"_s).size(), 4);
    EXPECT_EQ(teksty(strony, u"qr5KWstep1"_s), (QStringList{u"Mało prawdopodobne następstwa zagrożeń,"_s}));
    expectGolden(strony, u"zb_czynn"_s);
    d.Podglad->close();

    // Without the five-step factor no legend.
    choose(u"[S04] Magazynier"_s, &d);
    const auto& s2 = podglad(d);
    EXPECT_TRUE(teksty(s2, u"qr5KWstep1"_s).isEmpty());
    EXPECT_EQ(teksty(s2, u"lCzynnik"_s), (QStringList{u"Drgania ogólne"_s}));
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

TEST_F(Statements, TheCollectiveStatementOfAnEmptyUnitAndWithoutAFactor) {
    {
        db::Transaction tr(core::DajBazeDanych());
        element(tr, E, 1, 0, u"Wydział C"_s, u"U3"_s);
        tr.commit();
    }
    registry::frmStanowiska()->close();
    kelm::test::openMainWindowFromRegistry();
    PrompterGuard prompts;
    auto& d = pokaz<TfrmZbCzynn>();
    choose(u"[U3] Wydział C"_s, &d);
    EXPECT_EQ(d.lbCzynniki->count(), 0);
    // Nothing chosen: the wrong choice is told and nothing printed.
    prompts->expectWarning(u"Źle zaznaczono składniki do wydruku"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_FALSE(d.Podglad);
}

TEST_F(Statements, TheFactorHistoryAndItsOptions) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmHistCzynn>();
    choose(u"[U1] Wydział A"_s, &d);
    EXPECT_EQ(lista(d), (QStringList{u"Drgania miejscowe"_s, u"Hałas"_s, u"Praca na wysokości"_s}));
    EXPECT_EQ(d.WybraneCzynniki(), (QList<int>{kDrgMiejsc})) << "the first item selected";
    // Every factor chosen with Ctrl.
    for (int i = 1; i < d.lbCzynniki->count(); ++i)
        QTest::mouseClick(d.lbCzynniki->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          d.lbCzynniki->visualItemRect(d.lbCzynniki->item(i)).center());
    EXPECT_EQ(d.WybraneCzynniki().size(), 3);

    const auto& strony = podglad(d);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"HistCzynn"_s);
    EXPECT_EQ(teksty(strony, u"lCzynnik"_s), (QStringList{u"Hałas"_s, u"Praca na wysokości"_s}))
        << "local vibration was not measured";
    // Noise on S1 in both sessions by measurement date, with its source and the persons employed
    // on each session's date.
    EXPECT_EQ(teksty(strony, u"lDataPom"_s), (QStringList{u"2025-06-01"_s, u"2025-12-01"_s, u"2026-01-10"_s}));
    EXPECT_EQ(teksty(strony, u"lNazwiskoImie"_s), (QStringList{u"Nowak Jan"_s, u"Kowalska Ewa"_s, u"Nowak Jan"_s}));
    EXPECT_TRUE(teksty(strony, u"lZrodlo"_s).contains(u"Tokarka"_s));
    EXPECT_TRUE(teksty(strony).contains(u"* Lista osób narażonych sporządzona na podstawie daty założenia sesji pomiarowej."_s));
    EXPECT_EQ(teksty(strony, u"qr5KWstep1"_s).size(), 1);
    expectGolden(strony, u"hist_czynn"_s);
    d.Podglad->close();

    // "Osoby narażone" "Nie": no persons, no note, no legend.
    kliknij(d.rgOsoby, u"Nie"_s);
    const auto& s2 = podglad(d);
    EXPECT_TRUE(teksty(s2, u"lNazwiskoImie"_s).isEmpty());
    EXPECT_TRUE(teksty(s2, u"qrlOsoby"_s).isEmpty());
    EXPECT_TRUE(teksty(s2, u"qr5KWstep1"_s).isEmpty());
    EXPECT_FALSE(teksty(s2, u"lwyniki"_s).isEmpty());
    d.Podglad->close();

    // "Sesja pomiarowa" "Nie": paths and workstations only; the other groups greyed, keeping
    // their choices.
    kliknij(d.rgSesja, u"Nie"_s);
    EXPECT_FALSE(d.rgOsoby->isEnabled());
    EXPECT_FALSE(d.rgWyniki->isEnabled());
    const auto& s3 = podglad(d);
    EXPECT_TRUE(teksty(s3, u"lNazwaDataSes"_s).isEmpty());
    EXPECT_TRUE(teksty(s3, u"lwyniki"_s).isEmpty());
    EXPECT_TRUE(teksty(s3, u"qrlOsoby"_s).isEmpty());
    EXPECT_EQ(teksty(s3, u"lStanowisko"_s), (QStringList{u"S01 Tokarz"_s, u"S02 Frezer"_s}));
    d.Podglad->close();
    kliknij(d.rgSesja, u"Tak"_s);
    EXPECT_TRUE(d.rgOsoby->isEnabled());
    EXPECT_TRUE(d.Opcje().Sesja && !d.Opcje().Osoby) << "the choice kept";
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// Two chosen factors measured in one session of a workstation with two sessions: each factor keeps
// its own sessions, result lines and the persons of each session's date in both statements (the
// own families' summaries tell the factors' lines apart).
TEST_F(Statements, TwoFactorsMeasuredInOneSessionPrintTheirOwnLines) {
    core::DajBazeDanych().exec(u"UPDATE PCzynSes SET Mierzony = 1, DataPom = '2025-12-01' WHERE ID = 80202"_s);
    WynikPomiaru halas801, halas802, drg802;
    {
        db::Transaction Tr(core::DajBazeDanych());
        halas801 = DajWynikPomiaru(Tr, S1, 801, kHalas);
        halas802 = DajWynikPomiaru(Tr, S1, 802, kHalas);
        drg802 = DajWynikPomiaru(Tr, S1, 802, kDrgMiejsc);
    }
    ASSERT_TRUE(halas801.Znaleziony && halas802.Znaleziony && drg802.Znaleziony);
    PrompterGuard prompts;

    auto& z = pokaz<TfrmZbCzynn>();
    choose(u"[S01] Tokarz"_s, &z);
    const auto& s1 = podglad(z);
    EXPECT_EQ(teksty(s1, u"lNazwaSes"_s).size(), 2);
    EXPECT_EQ(teksty(s1, u"lCzynnik"_s), (QStringList{u"Hałas"_s, u"Drgania miejscowe"_s, u"Hałas"_s}));
    EXPECT_EQ(teksty(s1, u"lParametr"_s), (QStringList{halas801.Parametr, drg802.Parametr, halas802.Parametr}));
    EXPECT_EQ(teksty(s1, u"lwyniki"_s), (QStringList{halas801.Wyniki, drg802.Wyniki, halas802.Wyniki}));
    z.Podglad->close();

    auto& h = pokaz<TfrmHistCzynn>();
    choose(u"[U1] Wydział A"_s, &h);
    for (int i = 1; i < h.lbCzynniki->count(); ++i)
        QTest::mouseClick(h.lbCzynniki->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          h.lbCzynniki->visualItemRect(h.lbCzynniki->item(i)).center());
    const auto& s2 = podglad(h);
    EXPECT_EQ(teksty(s2, u"lCzynnik"_s), (QStringList{u"Drgania miejscowe"_s, u"Hałas"_s, u"Praca na wysokości"_s}));
    EXPECT_EQ(teksty(s2, u"lStanowisko"_s), (QStringList{u"S01 Tokarz"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s}));
    EXPECT_EQ(teksty(s2, u"lDataPom"_s),
              (QStringList{u"2025-12-01"_s, u"2025-06-01"_s, u"2025-12-01"_s, u"2026-01-10"_s}));
    EXPECT_EQ(teksty(s2, u"lNazwiskoImie"_s), (QStringList{u"Kowalska Ewa"_s, u"Nowak Jan"_s, u"Nowak Jan"_s,
                                                            u"Kowalska Ewa"_s, u"Nowak Jan"_s}));
    const QStringList wyniki = teksty(s2, u"lwyniki"_s);
    ASSERT_EQ(wyniki.size(), 4);
    EXPECT_EQ(wyniki.mid(0, 3), (QStringList{drg802.Wyniki, halas801.Wyniki, halas802.Wyniki}));
    h.Podglad->close();
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// ---------------------------------------------------------------------------------------------

class PreventionLists : public Statements {
protected:
    void prof(int id, int ses, int stan) {
        core::DajBazeDanych().exec(u"INSERT INTO OProfOrg (Id, IdSesja, IdStan) VALUES (:I, :S, :St)"_s,
                                   {{u"I"_s, id}, {u"S"_s, ses}, {u"St"_s, stan}});
    }
    void dzialanie(int prof, int czynn, const QVariant& rodz, const QVariant& term, const QVariant& reszta = u"\r\n"_s) {
        core::DajBazeDanych().exec(
            u"INSERT INTO OProfTch (IdProf, IdCzynn, RodzDzial, ObszarDzial, DokumZwiaz, ZesRealiz, Odbierajacy, "
            u"TermRealiz) VALUES (:P, :C, :R, :X, :X, :X, :X, :T)"_s,
            {{u"P"_s, prof}, {u"C"_s, czynn}, {u"R"_s, rodz}, {u"X"_s, reszta}, {u"T"_s, term}});
    }
};

TEST_F(PreventionLists, TheMeasuresOfTheLatestSessionsWithATermInThePeriod) {
    prof(1, 802, S1);
    dzialanie(1, kHalas, u"Obudowa dźwiękochłonna"_s, u"2025-11-01"_s);
    dzialanie(1, kDrgMiejsc, u"\r\n"_s, u"2025-11-01"_s);       // five bare line breaks: not listed
    dzialanie(1, kDrgOgolne, QString(), u"2025-11-01"_s);       // one empty text: listed
    dzialanie(1, kHalasUc, u"Bez terminu"_s, QVariant());        // no term: never listed
    prof(2, 801, S1);
    dzialanie(2, kHalasUc, u"Starsza sesja"_s, u"2025-11-01"_s); // an older session's measure
    prof(3, 803, S2);
    dzialanie(3, kHalas, QString(u"Bardzo długi opis działania. "_s).repeated(8), u"2026-02-01"_s);
    prof(4, 807, S3);
    dzialanie(4, kHalas, u"Poza okresem"_s, u"2024-01-01"_s);
    PrompterGuard prompts;
    auto& d = pokaz<TfrmZestDz>();
    EXPECT_EQ(d.dtOd->objectName(), u"dOd"_s);
    choose(u"[AA] Firma Testowa"_s, &d);
    const auto& strony = podglad(d);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"ZestDzialProf"_s);
    EXPECT_EQ(teksty(strony, u"qrlKod"_s), (QStringList{u"S01"_s, u"S02"_s}));
    EXPECT_EQ(teksty(strony, u"qrlCzynnik"_s), (QStringList{u"Drgania ogólne"_s, u"Hałas"_s, u"Hałas"_s}));
    // One path for the two workstations of the same unit.
    EXPECT_EQ(teksty(strony, u"lSkrotNazwa"_s).size(), 1);
    // The long text keeps its box.
    for (const report::TextInfo& t : report::texts(strony))
        if (t.control == u"qrlRodzDzial"_s) { EXPECT_DOUBLE_EQ(t.rect.height(), 58); }
    expectGolden(strony, u"zest_dz"_s);
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

TEST_F(PreventionLists, TheBenefitsOfTheNewestRecords) {
    prof(1, 802, S1);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET PosProfIdCzynn = :C, PosProfIlosc = 3, PosProfKoszt = 12.5, "
                               u"NapojeIlosc = 2 WHERE Id = 1"_s,
                               {{u"C"_s, kHalas}});
    prof(2, 803, S2); // all zero: not listed
    prof(3, 806, S3);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET NapojeIlosc = 1 WHERE Id = 3"_s);
    prof(4, 807, S3); // the newest record of S3: no benefit, so S3 is not listed
    prof(5, 805, S4);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET DodUrlCzas = 5 WHERE Id = 5"_s); // a time alone counts
    PrompterGuard prompts;
    auto& d = pokaz<TuffrmWykSwd>();
    choose(u"[AA] Firma Testowa"_s, &d);
    const auto& strony = podglad(d);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"ZestWykSwiad"_s);
    EXPECT_EQ(teksty(strony, u"qrlStan"_s), (QStringList{u"S01 Tokarz"_s, u"S04 Magazynier"_s}));
    EXPECT_EQ(teksty(strony, u"qPosProf0"_s), (QStringList{u"30001"_s, {}}));
    EXPECT_EQ(teksty(strony, u"qPosProf3"_s), (QStringList{u"12.50"_s, u"0.00"_s}));
    EXPECT_EQ(teksty(strony, u"qNapoje1"_s), (QStringList{u"2"_s, u"0"_s}));
    EXPECT_EQ(teksty(strony, u"qDodUrl2"_s), (QStringList{u"0"_s, u"5"_s}));
    EXPECT_EQ(teksty(strony, u"qNapoje2"_s), (QStringList{{}, {}})) << "drinks have no time";
    expectGolden(strony, u"wyk_swd"_s);
    d.Podglad->close();

    // A node with nothing to list.
    prompts->expectWarning(u" Dla podanego przedziału czasu i wybranych komórek brak danych "_s);
    choose(u"[S02] Frezer"_s, &d);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
}

// Each listed workstation's line prints once under its structure line, in every pass (page numbers
// ask for a counting pass first) and in every run of the same dialog.
TEST_F(PreventionLists, EachWorkstationLinePrintsOnceInEveryPassAndRun) {
    prof(1, 802, S1);
    dzialanie(1, kHalas, u"Obudowa"_s, u"2025-11-01"_s);
    dzialanie(1, kDrgOgolne, u"Mata"_s, u"2025-11-01"_s);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET NapojeIlosc = 2 WHERE Id = 1"_s);
    prof(3, 803, S2);
    dzialanie(3, kHalas, u"Ekran"_s, u"2026-02-01"_s);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET NapojeIlosc = 1 WHERE Id = 3"_s);
    PrompterGuard prompts;
    for (const bool numery : {false, true}) {
        core::Opcje().NumStr = numery;
        auto& z = pokaz<TfrmZestDz>();
        for (int przebieg = 1; przebieg <= 2; ++przebieg) {
            SCOPED_TRACE(testing::Message() << "measures, page numbers " << numery << ", run " << przebieg);
            choose(u"[AA] Firma Testowa"_s, &z);
            const auto& dz = podglad(z);
            EXPECT_EQ(teksty(dz, u"qrlKod"_s), (QStringList{u"S01"_s, u"S02"_s}));
            EXPECT_EQ(teksty(dz, u"qrlNazwa"_s), (QStringList{u"Tokarz"_s, u"Frezer"_s}));
            EXPECT_EQ(teksty(dz, u"qrlRodzDzial"_s), (QStringList{u"Mata"_s, u"Obudowa"_s, u"Ekran"_s}));
            z.Podglad->close();
        }
        auto& w = pokaz<TuffrmWykSwd>();
        for (int przebieg = 1; przebieg <= 2; ++przebieg) {
            SCOPED_TRACE(testing::Message() << "benefits, page numbers " << numery << ", run " << przebieg);
            choose(u"[AA] Firma Testowa"_s, &w);
            EXPECT_EQ(teksty(podglad(w), u"qrlStan"_s), (QStringList{u"S01 Tokarz"_s, u"S02 Frezer"_s}));
            w.Podglad->close();
        }
    }
    core::Opcje().NumStr = false;
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// A session after the reference date: the measures are those of the latest session on or before it,
// while the benefits are those of the newest record whatever its date (so a newest record outside
// the period leaves its workstation out, though an older one has benefits in it).
TEST_F(PreventionLists, ASessionAfterTheReferenceDate) {
    prof(1, 805, S4);
    dzialanie(1, kDrgOgolne, u"Mata antywibracyjna"_s, u"2025-12-01"_s);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET NapojeIlosc = 4 WHERE Id = 1"_s);
    prof(2, 808, S4);
    dzialanie(2, kHalas, u"Po dacie stanu"_s, u"2025-12-01"_s);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET NapojeIlosc = 6 WHERE Id = 2"_s);
    prof(3, 802, S1);
    dzialanie(3, kHalas, u"Obudowa"_s, u"2025-11-01"_s);
    core::DajBazeDanych().exec(u"UPDATE OProfOrg SET NapojeIlosc = 1 WHERE Id = 3"_s);
    PrompterGuard prompts;
    auto& z = pokaz<TfrmZestDz>();
    choose(u"[AA] Firma Testowa"_s, &z);
    const auto& dz = podglad(z);
    EXPECT_EQ(teksty(dz, u"qrlKod"_s), (QStringList{u"S01"_s, u"S04"_s}));
    EXPECT_EQ(teksty(dz, u"qrlRodzDzial"_s), (QStringList{u"Obudowa"_s, u"Mata antywibracyjna"_s}));
    z.Podglad->close();
    auto& w = pokaz<TuffrmWykSwd>();
    choose(u"[AA] Firma Testowa"_s, &w);
    EXPECT_EQ(teksty(podglad(w), u"qrlStan"_s), (QStringList{u"S01 Tokarz"_s}));
    w.Podglad->close();
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// Real-length names, sources, measures and persons, the widest numbers: all four lists print every
// text whole.
TEST_F(PreventionLists, RealLengthTextsArePrintedWholeInEveryList) {
    prof(1, 802, S1);
    dzialanie(1, kHalas, u"Obudowa"_s, u"2025-11-01"_s, u"Dział"_s);
    dzialanie(1, kDrgMiejsc, u"Wibroizolacja"_s, u"2025-11-01"_s, u"Dział"_s);
    prof(3, 803, S2);
    dzialanie(3, kPiecKrokow, u"Barierki"_s, u"2026-02-01"_s, u"Dział"_s);
    core::DajBazeDanych().exec(
        u"UPDATE OProfOrg SET PosProfIdCzynn = :C, PosProfIlosc = 99999, PosProfKoszt = 9999999.99, NapojeIlosc = 99999, "
        u"NapojeKoszt = 9999999.99, DodUrlIdCzynn = :C, DodUrlIlosc = 99999, DodUrlCzas = 99999, DodUrlKoszt = 9999999.99"_s,
        {{u"C"_s, kHalas}});
    pelneDlugosci();
    for (const char* kolumna : {"RodzDzial", "ObszarDzial", "DokumZwiaz"})
        wydluz(u"OProfTch"_s, u"IdProf"_s, QLatin1StringView(kolumna), 250);
    for (const char* kolumna : {"ZesRealiz", "Odbierajacy"})
        wydluz(u"OProfTch"_s, u"IdProf"_s, QLatin1StringView(kolumna), 70);
    wydluz(u"PCzynSes"_s, u"ID"_s, u"ZrodloZagr"_s, 160);
    const QString firma = pelnyWezel(u"AA"_s, u"Firma Testowa"_s);
    const auto wydruk = [&](auto& d, const char* golden) {
        choose(firma, &d);
        expectGolden(podglad(d), QString::fromLatin1(golden));
        d.Podglad->close();
    };
    wydruk(pokaz<TfrmZbCzynn>(), "zb_czynn_pelne");
    auto& h = pokaz<TfrmHistCzynn>();
    choose(firma, &h);
    for (int i = 1; i < h.lbCzynniki->count(); ++i)
        QTest::mouseClick(h.lbCzynniki->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          h.lbCzynniki->visualItemRect(h.lbCzynniki->item(i)).center());
    expectGolden(podglad(h), u"hist_czynn_pelne"_s);
    h.Podglad->close();
    wydruk(pokaz<TfrmZestDz>(), "zest_dz_pelne");
    wydruk(pokaz<TuffrmWykSwd>(), "wyk_swd_pelne");
}

TEST(MeasureRules, AnEmptiedTextIsABareLineBreak) {
    EXPECT_TRUE(PustyTekstDzialania(u"\r\n"_s));
    EXPECT_FALSE(PustyTekstDzialania(QString()));
    EXPECT_FALSE(DzialanieMaTresc(QStringList(5, u"\r\n"_s)));
    EXPECT_TRUE(DzialanieMaTresc({u"\r\n"_s, u"\r\n"_s, QString(), u"\r\n"_s, u"\r\n"_s}));
    EXPECT_EQ(RodzajeSwiadczen().size(), 7);
}

} // namespace
