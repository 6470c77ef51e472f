// The combined risk of an employee working at several workstations: the rules as tables, the
// window driven by clicks and keys on the test enterprise (listing, automatic choice, collecting,
// ticking summed agents, the assessment labels), both printouts as golden dumps, printing without
// a preview, and the work rows kept apart per program.

#include "report_fixture.h"
#include "core/bit_btn_with_color.h"
#include "core/number_format.h"
#include "output/preview_window.h"
#include "platform/db/dataset.h"
#include "reports/several_workstations.h"
#include "reports/several_workstations_reports.h"
#include "reports/several_workstations_window.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

constexpr int kBenzen = 150, kRozc = 1500, kPylDrewna = 25010, kHalas = 30001, kDrgania = 10200;

TEST(SeveralWorkstationsRules, GradeNamesColoursAndMultiples) {
    const struct {
        int kod;
        QString nazwa;
        QColor okno, wydruk;
    } oceny[] = {{0, u"nieokreślona"_s, Qt::black, Qt::black},
                 {10, u"mała"_s, QColor(0, 128, 0), QColor(0, 128, 0)},
                 {20, u"średnia"_s, QColor(255, 255, 0), QColor(128, 128, 0)},
                 {30, u"duża"_s, QColor(255, 0, 0), QColor(255, 0, 0)},
                 {40, u"wzbron."_s, QColor(255, 0, 0), QColor(255, 0, 0)},
                 {25, {}, QColor(255, 255, 0), QColor(128, 128, 0)}};
    for (const auto& o : oceny) {
        EXPECT_EQ(DajNazweOceny(o.kod), o.nazwa) << o.kod;
        EXPECT_EQ(KolorOcenyOkna(o.kod), o.okno) << o.kod;
        EXPECT_EQ(KolorOcenyWydruku(o.kod), o.wydruk) << o.kod;
    }
    EXPECT_EQ(TekstKrotnosci(-1), u"-"_s);
    EXPECT_EQ(TekstKrotnosci(1.25), u"1.25"_s);

    const KrotnosciGrup k{0.5, 0.75, 0.812, 1.2345};
    const struct {
        int plec;
        double krotnosc;
    } grupy[] = {{1, 0.5}, {2, 0.75}, {3, 0.81}, {4, 1.23}, {5, 1.23}, {0, -1}};
    for (const auto& g : grupy) EXPECT_DOUBLE_EQ(KrotnoscGrupy(k, g.plec), g.krotnosc) << g.plec;
    EXPECT_EQ(KrotnoscGrupy({0.5, {}, {}, {}}, 2), -1) << "no multiple for the group";
    EXPECT_EQ(TekstPlci(4, u"x"_s), u"Mężczyzna"_s);
    EXPECT_EQ(TekstPlci(5, u"x"_s), u"Kobieta"_s);
    EXPECT_EQ(TekstPlci(9, u"x"_s), u"x"_s);
}

TEST(SeveralWorkstationsRules, TheAutomaticChoiceTakesTheLatestActiveEmploymentOfEachWorkstation) {
    const QDate d(2024, 12, 31);
    const QList<Zatrudnienie> l{{1, {}, QDate(2024, 2, 1), QDate(2024, 3, 1)},
                                {1, {}, QDate(2024, 3, 1), QDate(2025, 4, 1)},
                                {1, {}, QDate(2024, 4, 1), {}},
                                {2, {}, QDate(2024, 5, 1), QDate(2024, 12, 31)}, // ends on the date
                                {3, {}, QDate(2025, 1, 2), {}},                  // starts after it
                                {4, {}, QDate(2024, 6, 1), {}},                  // no session
                                {5, {}, QDate(2024, 6, 1), {}}};
    EXPECT_EQ(WybierzZatrudnienia(l, d, [](int s) { return s != 4; }), (QList<int>{2, 6}));
}

// Employees of the test enterprise, their employments and the sessions of the workstations.
class SeveralWorkstations : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        core::programState().DataStanu = QDate(2024, 12, 31);
        core::programState().DataWydruku = QDate(2025, 1, 15);
        core::Opcje().NumStr = true;
        auto& b = core::DajBazeDanych();
        auto osoba = [&b](int id, const QString& n, const QString& i, const QString& pesel, int plec) {
            b.exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Pesel, Plec) VALUES (:I, :N, :Im, :P, :Pl)"_s,
                   {{u"I"_s, id}, {u"N"_s, n}, {u"Im"_s, i}, {u"P"_s, pesel}, {u"Pl"_s, plec}});
        };
        auto praca = [&b](int id, int stan, const QString& od, const QVariant& d) {
            b.exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:I, :S, :O, :D)"_s,
                   {{u"I"_s, id}, {u"S"_s, stan}, {u"O"_s, od}, {u"D"_s, d}});
        };
        // A juvenile girl at two workstations of two units.
        osoba(9001, u"Adamska"_s, u"Anna"_s, u"06210112345"_s, 5);
        praca(9001, S1, u"2024-03-01"_s, {});
        praca(9001, S4, u"2024-05-01"_s, {});
        // Hired before the period, one more employment in it: not listed.
        osoba(9002, u"Borek"_s, u"Bogdan"_s, u"80010112345"_s, 1);
        praca(9002, S1, u"2020-01-01"_s, {});
        praca(9002, S3, u"2024-04-01"_s, {});
        // Three employment rows of one workstation and one more.
        osoba(9003, u"Cichy"_s, u"Cezary"_s, u"75050512345"_s, 1);
        praca(9003, S2, u"2024-02-01"_s, u"2024-03-01"_s);
        praca(9003, S2, u"2024-03-01"_s, u"2024-04-01"_s);
        praca(9003, S2, u"2024-04-01"_s, {});
        praca(9003, S3, u"2024-06-01"_s, {});

        // S1: two summed chemical agents, a summed dust, noise; vibration without multiples.
        wyniki(901, S1, u"2024-06-01"_s,
               {{kBenzen, 30, 30, 0.5, 2.5}, {kRozc, 20, 20, 0.3, 0.7}, {kPylDrewna, 10, 10, 0.1, 0.2},
                {kHalas, 20, 20, 0.8, 0.9}, {kDrgania, 40, 40, -2, -2}});
        b.exec(u"INSERT INTO PCzChem (ID, IDSesjaPom, IDCzynn, CzySum) VALUES (90101, 901, :C1, 'T')"_s,
               {{u"C1"_s, kBenzen}});
        b.exec(u"INSERT INTO PCzChem (ID, IDSesjaPom, IDCzynn, CzySum) VALUES (90102, 901, :C1, 'T')"_s,
               {{u"C1"_s, kRozc}});
        b.exec(u"INSERT INTO PPyly (ID, IDSesjaPom, IDCzynn, CzySum) VALUES (90103, 901, :C1, 'T')"_s,
               {{u"C1"_s, kPylDrewna}});
        // A newer session of S1 after the assessment date is not taken.
        wyniki(905, S1, u"2025-02-01"_s, {{kHalas, 40, 40, 3, 3}});
        // S4: noise without a multiple for juveniles.
        wyniki(902, S4, u"2024-07-01"_s, {{kHalas, 20, 20, 0.4, -1}});
        wyniki(903, S2, u"2024-05-01"_s, {{kHalas, 10, 10, 0.2, 0.2}});
        wyniki(904, S3, u"2024-06-15"_s, {{kDrgania, 30, 30, 1.5, 1.5}});
    }
    void TearDown() override {
        if (okno && okno->Podglad) okno->Podglad->close();
        okno.reset();
        ReportFixture::TearDown();
    }
    struct Wynik {
        int czynn, komp, konc;
        double m, ml; // -1: NULL; -2: no multiples row
    };
    void wyniki(int id, int stan, const QString& data, const QList<Wynik>& w) {
        QList<int> c;
        for (const Wynik& x : w) c << x.czynn;
        sesja(id, stan, data, c);
        auto& b = core::DajBazeDanych();
        auto wart = [](double v) { return v == -1 ? QVariant() : QVariant(v); };
        for (int n = 0; n < w.size(); ++n) {
            const Wynik& x = w[n];
            const int Id = id * 100 + n + 1;
            b.exec(u"UPDATE PCzynSes SET DataPom = :D, OcenaKomp = :K, OcenaKonc = :O, Mierzony = 1 WHERE ID = :I"_s,
                   {{u"D"_s, data}, {u"K"_s, x.komp}, {u"O"_s, x.konc}, {u"I"_s, Id}});
            if (x.m == -2) continue;
            b.exec(u"INSERT INTO PCzynSesKrotn (Id, MAKS_M, MAKS_K, MAKS_KC, MAKS_ML) VALUES (:I, :M, :M, :M, :Ml)"_s,
                   {{u"I"_s, Id}, {u"M"_s, wart(x.m)}, {u"Ml"_s, wart(x.ml)}});
        }
    }
    TfrmPracRyzWieleStan& otworz() {
        okno = std::make_unique<TfrmPracRyzWieleStan>();
        okno->PodgladModalny = false;
        okno->show();
        kelm::test::pumpEvents();
        return *okno;
    }
    static QStringList pracownicy(const TfrmPracRyzWieleStan& o) {
        QStringList l;
        for (int i = 0; i < o.lbPracownicy->count(); ++i) l << o.lbPracownicy->item(i)->text();
        return l;
    }
    void wybierz(TfrmPracRyzWieleStan& o, const QString& poczatek) {
        for (int i = 0; i < o.lbPracownicy->count(); ++i)
            if (o.lbPracownicy->item(i)->text().startsWith(poczatek)) {
                QListWidgetItem* it = o.lbPracownicy->item(i);
                QTest::mouseClick(o.lbPracownicy->viewport(), Qt::LeftButton, {},
                                  o.lbPracownicy->visualItemRect(it).center());
                return;
            }
        ADD_FAILURE() << poczatek.toStdString();
    }
    // The grid's column texts per row.
    static QStringList kolumna(QTableView* g, int c) {
        QStringList l;
        for (int r = 0; r < g->model()->rowCount(); ++r) l << g->model()->index(r, c).data().toString();
        return l;
    }
    static int wiersz(QTableView* g, const QString& czynnik, const QString& stan = {}) {
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 2).data().toString() == czynnik &&
                (stan.isEmpty() || g->model()->index(r, 1).data().toString() == stan))
                return r;
        return -1;
    }
    static QMap<QString, int> znaczniki(TfrmPracRyzWieleStan& o) {
        QMap<QString, int> m;
        db::Dataset& t = o.tPRWS_ryz();
        for (int r = 0; r < t.recordCount(); ++r)
            t.withRow(r, [&] {
                m.insert(t.value(u"STANSKROT"_s).toString() + u" "_s + t.value(u"CZYNNIK"_s).toString(),
                         t.value(u"OCENCZYNN"_s).toInt());
            });
        return m;
    }
    // Puts the grid on the tick cell of a row by clicks and presses the space bar there.
    static void przelacz(TfrmPracRyzWieleStan& o, int r) {
        QTableView* g = o.DBGrid2;
        g->setFocus();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, 0)).center());
        kelm::test::pumpEvents(1);
        ASSERT_TRUE(o.DBCheckBox1->isVisible());
        QTest::keyClick(g, Qt::Key_Space);
        kelm::test::pumpEvents(1);
    }
    // The label's grade colour: its face when it has a grade, else its (black) text.
    static QString kolor(QLabel* l) {
        return (l->property("kod").toInt() >= 10 ? l->palette().color(QPalette::Window)
                                                  : l->palette().color(QPalette::WindowText))
            .name();
    }
    // Lists, chooses the employee and collects the factors by clicks.
    void zbierz(TfrmPracRyzWieleStan& o, const QString& kto) {
        QTest::mouseClick(o.bPokaz1, Qt::LeftButton);
        wybierz(o, kto);
        QTest::mouseClick(o.bPokaz2, Qt::LeftButton);
        kelm::test::pumpEvents(1);
    }
    std::unique_ptr<TfrmPracRyzWieleStan> okno;
};

TEST_F(SeveralWorkstations, ListsChoosesCollectsAndTicksAsTheUserDoes) {
    PrompterGuard prompts;
    auto& o = otworz();
    EXPECT_GE(o.minimumWidth(), 709);
    EXPECT_GE(o.minimumHeight(), 540);
    EXPECT_EQ(o.dtOd->date(), QDate(2023, 12, 31));
    EXPECT_EQ(o.dtDo->date(), QDate(2024, 12, 31));
    EXPECT_EQ(o.dtDOceny->date(), QDate(2024, 12, 31));
    EXPECT_TRUE(o.eStopka->isEnabled());

    QTest::mouseClick(o.bPokaz1, Qt::LeftButton);
    EXPECT_EQ(pracownicy(o), (QStringList{u"Adamska, Anna, 06210112345"_s, u"Cichy, Cezary, 75050512345"_s}));

    // Three employment rows of one workstation: only the latest active one is chosen.
    wybierz(o, u"Cichy"_s);
    EXPECT_EQ(kolumna(o.DBGrid1, 0), (QStringList{u"[S02] Frezer"_s, u"[S02] Frezer"_s, u"[S02] Frezer"_s,
                                                  u"[S03] Kierownik"_s}));
    EXPECT_EQ(o.WybraneWiersze(), (QList<int>{2, 3}));
    QTest::mouseClick(o.bPokaz2, Qt::LeftButton);
    EXPECT_EQ(kolumna(o.DBGrid2, 2), (QStringList{u"Hałas"_s, u"Drgania ogólne"_s}));
    EXPECT_EQ(o.lOcenaL->text(), u"duża"_s);

    // The juvenile girl: her group's multiples, the summed agents marked, the newest session on
    // or before the assessment date, a factor without multiples left out.
    wybierz(o, u"Adamska"_s);
    EXPECT_EQ(o.tPRWS_ryz().isOpen(), false) << "a new choice closes the work rows";
    EXPECT_EQ(o.WybraneWiersze(), (QList<int>{0, 1}));
    QTest::mouseClick(o.bPokaz2, Qt::LeftButton);
    kelm::test::pumpEvents(1);
    QTableView* g = o.DBGrid2;
    EXPECT_EQ(kolumna(g, 2), (QStringList{u"Benzen"_s, u"Hałas"_s, u"Pyły drewna"_s, u"Rozcieńczalnik do farb (przykład)"_s,
                                          u"Hałas"_s}));
    EXPECT_EQ(kolumna(g, 3), (QStringList{u"2.5"_s, u"0.9"_s, u"0.2"_s, u"0.7"_s, u"-"_s}));
    EXPECT_EQ(kolumna(g, 4), (QStringList{u"duża"_s, u"średnia"_s, u"mała"_s, u"średnia"_s, u"średnia"_s}));
    EXPECT_EQ(o.lOcenaL->text(), u"duża"_s);
    EXPECT_EQ(kolor(o.lOcenaL), u"#ff0000"_s);
    EXPECT_EQ(o.lOcenaK->text(), u"duża"_s);

    // Unticking one summed chemical agent unticks the other; the dust keeps its tick.
    przelacz(o, wiersz(g, u"Benzen"_s));
    QTest::keyClick(g, Qt::Key_Down); // leaving the row posts it
    kelm::test::pumpEvents(1);
    const QMap<QString, int> z = znaczniki(o);
    EXPECT_EQ(z.value(u"[S01] Tokarz Benzen"_s), 0);
    EXPECT_EQ(z.value(u"[S01] Tokarz Rozcieńczalnik do farb (przykład)"_s), 0);
    EXPECT_EQ(z.value(u"[S01] Tokarz Pyły drewna"_s), 1);
    EXPECT_EQ(z.value(u"[S04] Magazynier Hałas"_s), 1);
    EXPECT_EQ(o.lOcenaL->text(), u"średnia"_s);
    EXPECT_EQ(kolor(o.lOcenaL), u"#ffff00"_s);

    // Everything unticked: "nieokreślona" in black, after "Przelicz" posts the row in edit.
    for (const QString& c : {u"Hałas"_s, u"Pyły drewna"_s}) przelacz(o, wiersz(g, c, u"[S01] Tokarz"_s));
    przelacz(o, wiersz(g, u"Hałas"_s, u"[S04] Magazynier"_s));
    QTest::mouseClick(o.BitBtnWithColor3, Qt::LeftButton);
    EXPECT_EQ(o.lOcenaL->text(), u"nieokreślona"_s);
    EXPECT_EQ(kolor(o.lOcenaL), u"#000000"_s);
    EXPECT_EQ(o.lOcenaK->text(), u"nieokreślona"_s);
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();

    // Closing the window deletes the work rows.
    QTest::mouseClick(o.bAnuluj, Qt::LeftButton);
    db::Transaction Tr(core::DajBazeDanych());
    EXPECT_EQ(LiczbaWierszy(Tr), 0);
}

TEST_F(SeveralWorkstations, TheTwoPrintoutsPreviewedAndPrinted) {
    PrompterGuard prompts;
    auto& o = otworz();
    o.eStopka->setFocus();
    QTest::keyClicks(o.eStopka, u"Dzial BHP"_s);
    zbierz(o, u"Adamska"_s);

    QTest::mouseClick(o.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(o.Podglad);
    EXPECT_EQ(o.Podglad->NazwaPliku, u"WydrPrac"_s);
    expectGolden(o.FormaWykazu()->Raport.pages(), u"ocena_wiele_stan"_s);
    o.Podglad->close();

    przelacz(o, wiersz(o.DBGrid2, u"Benzen"_s));
    QTest::mouseClick(o.BitBtnWithColor2, Qt::LeftButton);
    ASSERT_TRUE(o.Podglad);
    const auto& strony = o.FormaOceny()->Raport.pages();
    expectGolden(strony, u"ocena_wiele_ryz"_s);
    QStringList teksty;
    for (const report::TextInfo& t : report::texts(strony)) teksty << t.text;
    EXPECT_TRUE(teksty.contains(u"średnia"_s)) << "the combined assessment after the untick";
    EXPECT_FALSE(teksty.contains(u"Benzen"_s)) << "unticked factors are not printed";
    EXPECT_TRUE(teksty.contains(u"Strona 1"_s));
    EXPECT_TRUE(teksty.contains(u"Dzial BHP"_s));
    o.Podglad->close();

    // "Drukuj" prints without a preview.
    o.Podglad = nullptr;
    const QString pdf = kelm::test::freshDir(u"wiele"_s) + u"/ocena.pdf"_s;
    o.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    o.Drukarka().setOutputFileName(pdf);
    QTest::mouseClick(o.BitBtnWithColor1, Qt::LeftButton);
    EXPECT_FALSE(o.Podglad);
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(u"Pages:\\s+1\\n"_s)));
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// Real-length names of the structure, the factors, the employee and the sessions, and the widest
// multiples: both printouts print every text whole.
TEST_F(SeveralWorkstations, RealLengthTextsArePrintedWholeInBothPrintouts) {
    core::DajBazeDanych().exec(u"UPDATE PCzynSesKrotn SET MAKS_M = 987654.3, MAKS_K = 987654.3, MAKS_KC = 987654.3, "
                               u"MAKS_ML = 987654.3"_s);
    pelneDlugosci();
    PrompterGuard prompts;
    auto& o = otworz();
    o.eStopka->setText(kelm::test::fullLength(u"Dział BHP"_s, o.eStopka->maxLength()));
    zbierz(o, u"Adamska"_s);
    QTest::mouseClick(o.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(o.Podglad);
    expectGolden(o.FormaWykazu()->Raport.pages(), u"ocena_wiele_stan_pelne"_s);
    o.Podglad->close();
    QTest::mouseClick(o.BitBtnWithColor2, Qt::LeftButton);
    ASSERT_TRUE(o.Podglad);
    expectGolden(o.FormaOceny()->Raport.pages(), u"ocena_wiele_ryz_pelne"_s);
    o.Podglad->close();
}

TEST_F(SeveralWorkstations, WithoutPageNumbersAndWithoutData) {
    core::Opcje().NumStr = false;
    PrompterGuard prompts;
    auto& o = otworz();
    EXPECT_FALSE(o.eStopka->isEnabled());
    EXPECT_FALSE(o.lStopka->isEnabled());
    // Nothing listed, nothing collected: both printouts say so.
    prompts->expectInformation(u"Brak danych do wydruku"_s).expectInformation(u"Brak danych do wydruku"_s);
    QTest::mouseClick(o.bPodglad, Qt::LeftButton);
    QTest::mouseClick(o.BitBtnWithColor2, Qt::LeftButton);
    EXPECT_FALSE(o.Podglad);
    // "Pokaż" of the factors before an employee was chosen does nothing.
    QTest::mouseClick(o.bPokaz2, Qt::LeftButton);
    EXPECT_FALSE(o.tPRWS_ryz().isOpen());

    zbierz(o, u"Adamska"_s);
    QTest::mouseClick(o.BitBtnWithColor2, Qt::LeftButton);
    ASSERT_TRUE(o.Podglad);
    for (const report::TextInfo& t : report::texts(o.FormaOceny()->Raport.pages()))
        EXPECT_FALSE(t.text.startsWith(u"Strona"_s) || t.text.startsWith(u"/ "_s)) << t.text.toStdString();
}

TEST_F(SeveralWorkstations, TheWorkRowsBelongToTheProgramThatMadeThem) {
    auto& o = otworz();
    zbierz(o, u"Adamska"_s);
    ASSERT_EQ(o.tPRWS_ryz().recordCount(), 5);
    // Another program on this computer (its own attachment, the same computer name) collects too
    // and sees only its rows; a tick there changes nothing here.
    {
        auto inny = kelm::test::openTestDatabase(core::DajBazeDanych().connectionString());
        db::Transaction Tr(*inny);
        EXPECT_EQ(LiczbaWierszy(Tr), 0);
        ZbierzCzynniki(Tr, {9003, u"Cichy"_s, u"Cezary"_s, {}, 1}, {{S3, u"[S03] Kierownik"_s, QDate(2024, 6, 1), {}, U1}},
                       QDate(2024, 12, 31), core::NazwaKomputera());
        UstawZnacznikGrupy(Tr, 901, 1, 0);
        EXPECT_EQ(LiczbaWierszy(Tr), 1);
        Tr.commit();
        // Its program ends without deleting them.
    }
    db::Transaction Tr(core::DajBazeDanych());
    EXPECT_EQ(LiczbaWierszy(Tr), 5);
    EXPECT_EQ(DajOceneLaczna(Tr).Komp, 30);
    Tr.commit();
    // The next opening deletes the rows of the ended program; this program's stay.
    okno.reset();
    EXPECT_EQ(core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM WOcenaWiele"_s).toInt(), 1)
        << "this program's rows deleted on closing, the ended program's row left until the next opening";
    auto& o2 = otworz();
    zbierz(o2, u"Adamska"_s);
    {
        auto inny = kelm::test::openTestDatabase(core::DajBazeDanych().connectionString());
        db::Transaction T2(*inny);
        ZbierzCzynniki(T2, {9003, u"Cichy"_s, u"Cezary"_s, {}, 1}, {{S3, u"[S03] Kierownik"_s, QDate(2024, 6, 1), {}, U1}},
                       QDate(2024, 12, 31), core::NazwaKomputera());
        T2.commit();
    }
    EXPECT_EQ(core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM WOcenaWiele"_s).toInt(), 6);
    okno.reset();
    TfrmPracRyzWieleStan nastepne;
    EXPECT_EQ(core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM WOcenaWiele"_s).toInt(), 0);
}

TEST_F(SeveralWorkstations, AnEmployeeOfAHiddenWorkstationIsNotListed) {
    core::DajBazeDanych().exec(u"INSERT INTO ADostepStrukt (IdStrukt, IdUzytk) VALUES (:S, :U)"_s,
                               {{u"S"_s, U2}, {u"U"_s, core::IdUzytkownika()}});
    auto& o = otworz();
    QTest::mouseClick(o.bPokaz1, Qt::LeftButton);
    // Adamska's second workstation lies in the hidden unit: one employment left.
    EXPECT_EQ(pracownicy(o), (QStringList{u"Cichy, Cezary, 75050512345"_s}));
}

} // namespace

namespace {

// The demo enterprise has newcomers working at two workstations with sessions.
TEST(SeveralWorkstationsDemo, TheDemoDatabaseHasEmployeesToAssess) {
    kelm::test::prepareDemoProgram(u"several-demo"_s);
    kelm::test::loginWithEveryRight(2);
    {
        TfrmPracRyzWieleStan o;
        o.show();
        kelm::test::pumpEvents();
        QTest::mouseClick(o.bPokaz1, Qt::LeftButton);
        ASSERT_GT(o.lbPracownicy->count(), 0);
        QListWidgetItem* it = o.lbPracownicy->item(0);
        QTest::mouseClick(o.lbPracownicy->viewport(), Qt::LeftButton, {}, o.lbPracownicy->visualItemRect(it).center());
        EXPECT_EQ(o.WybraneWiersze().size(), 2);
        QTest::mouseClick(o.bPokaz2, Qt::LeftButton);
        EXPECT_GT(o.tPRWS_ryz().recordCount(), 0);
        EXPECT_FALSE(o.lOcenaL->text().isEmpty());
    }
    kelm::test::resetDemoProgram();
}

} // namespace
