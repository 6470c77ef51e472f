// The protocols of the measured factor kinds printed from the protocol dialog on a database copy:
// the chemical agents split between the protocols with and without limits (each numbered from 1),
// the dust groups by card version and units, the noise action-threshold row, golden pages of the
// forms with rules of their own; and the catalogue walk: every dispatch row's form has a descriptor
// (or is listed as not built yet), every descriptor's table and fields exist in the database, and
// every form prints a line of its table from the dialog.

#include "core/options.h"
#include "platform/db/query.h"
#include "reports/summary_protocol.h"
#include "reports/summary_protocol_dialog.h"
#include "reports/summary_protocol_measured.h"
#include "reports/summary_protocol_own.h"
#include "reports/summary_protocol_periods.h"
#include "support/scripted_prompter.h"

#include "report_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace kelm::reports;

namespace {

// Drives the real dialog the way a user would: pomiar() stores measured rows, otworz() opens the
// dialog and chooses the enterprise, uruchom() ticks a box and runs the period, and teksty() reads
// the printed controls back. Rows may also be added while the dialog is open, as long as they are
// there before the uruchom() that should print them.
class MeasuredProtocol : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fixed print date keeps a page that carries it identical from one run to the next,
        // which the golden comparison needs.
        kelm::core::programState().DataWydruku = QDate(2026, 2, 3);
        kelm::core::Opcje().Operacyjni = true;
    }
    void TearDown() override {
        // The dialog goes first, while the base fixture it was opened on still stands; the
        // descriptors and the fixture follow.
        protokol.reset();
        UsunOpisyProtokolow();
        ReportFixture::TearDown();
    }
    kelm::db::Database& baza() { return kelm::core::DajBazeDanych(); }
    // A measured row of a factor on a workstation (session id * 100 + 1) and its table's row.
    int pomiar(int sesjaId, int stan, const QDate& data, int czynnik, const QString& tabela,
               const QString& pola = {}, const QString& wartosci = {}, double czasEksp = 0) {
        // Creates the session with this one factor, so its row in PCzynSes gets the number 1
        // within the session: session 800001 gives id 80000101.
        sesja(sesjaId, stan, data.toString(Qt::ISODate), {czynnik});
        const int id = sesjaId * 100 + 1;
        // Turns the plain session row into a measured one, with the next measurement due a year
        // later. The exposure time stays 0 unless the caller gives one; the vibration rules depend
        // on it.
        baza().exec(
            u"UPDATE PCzynSes SET DataPom = :D, Mierzony = 1, TermNastBad = :T, CzasEksp = :C WHERE ID = :I"_s,
            {{u"D"_s, data}, {u"T"_s, data.addYears(1)}, {u"C"_s, czasEksp}, {u"I"_s, id}});
        // The names and values are spliced into the statement as text, so pola and wartosci must
        // each begin with a comma, match in number and order, and carry their own quotes around
        // strings. The table's row takes the same id as the PCzynSes row, which ties the two
        // together.
        baza().exec(u"INSERT INTO "_s + tabela + u" (ID, IDSesjaPom, IDCzynn"_s + pola +
                        u") VALUES (:I, :S, :C"_s + wartosci + u")"_s,
                    {{u"I"_s, id}, {u"S"_s, sesjaId}, {u"C"_s, czynnik}});
        return id;
    }
    // Reads the name from the database so that an expected text follows the stored data instead of
    // repeating it. An unknown id gives an empty string.
    QString nazwaCzynnika(int id) {
        kelm::db::Transaction tr(baza());
        kelm::db::Query q(tr, u"SELECT Nazwa FROM DCzynn WHERE Id = :I"_s);
        q.bind(u"I"_s, id).exec();
        return q.next() ? q.value(0).toString() : QString();
    }
    // Matches on ID, so an existing factor with this id is overwritten, name included. The id also
    // serves as the code.
    void czynnik(int id, const QString& nazwa) {
        baza().exec(u"UPDATE OR INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, "
                    u"NazwaUzup) "
                    u"VALUES (:I, :N, :I, 'TCzynnikChem', 10, 'PChem', 0, '') MATCHING (ID)"_s,
                    {{u"I"_s, id}, {u"N"_s, nazwa}});
    }
    TfrmRapCzynPom& otworz() {
        protokol = std::make_unique<TfrmRapCzynPom>();
        // Set before anything is run: a modal preview would hold the test inside the click on the
        // preview button.
        protokol->PodgladModalny = false;
        protokol->show();
        kelm::test::pumpEvents();
        // Uses the text in firma as it is now, so a test that lengthens the names has to update
        // firma before calling otworz().
        choose(firma, protokol.get());
        return *protokol;
    }
    // The chosen element: the enterprise (after pelneDlugosci() its full-length text).
    QString firma = u"[AA] Firma Testowa"_s;
    // Runs the box's protocol over the period.
    void uruchom(const QString& pole, const QDate& od, const QDate& do_) {
        // The box is found by its object name. A failed ASSERT leaves only this helper, not the
        // calling test, and it is also the reason the helper returns void.
        auto* c = protokol->findChild<QCheckBox*>(pole);
        ASSERT_TRUE(c) << pole.toStdString();
        // A click toggles the box, so one already ticked is left alone. The point lies 6 pixels
        // from the left edge at half height, to hit the box itself and not the empty space beside
        // a short caption.
        if (!c->isChecked()) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        // Both ends belong to the period: tests pass the same day twice to get that day's line.
        protokol->dtOd->setDate(od);
        protokol->dtDo->setDate(do_);
        QTest::mouseClick(protokol->bPodglad, Qt::LeftButton);
    }
    // The pages belong to the form of the latest run, so the checks for one run have to come
    // before the next uruchom().
    const std::vector<kelm::report::Page>& strony() const { return protokol->Forma()->Raport.pages(); }
    QStringList teksty(const QString& kontrolka) const { return controlTexts(strony(), kontrolka); }
    std::unique_ptr<TfrmRapCzynPom> protokol;
};

// Three agents on one day, told apart only by which limits they have: none, a short-term one, and
// an NDS one. The first protocol has to print the last two, the second protocol just the first,
// and neither may skip or repeat one.
TEST_F(MeasuredProtocol, ChemicalAgentsPrintInExactlyOneOfTheTwoProtocols) {
    kelm::test::PrompterGuard g;
    czynnik(8001, u"Bez wartości"_s);
    czynnik(8002, u"Z wartością NDSCh"_s);
    czynnik(8003, u"Z wartością NDS"_s);
    const QDate d(2020, 3, 2);
    // Measured values and limits come in pairs, with -1 where there is none. This order is what
    // the value lists below are matched against.
    const QString pola = u", NDSZm, NDSWz, NDSChZm, NDSChWz, NDSPZm, NDSPWz, CzySum, NDSLaczKrot, NDSPOM, "
                         u"StanSkup, PozLotn, IloscSubst, KatZagr"_s;
    // A measured 0.5 without any limit: the limits decide the protocol, not the measured value.
    // The codes 1, 2 and 3 near the end print as "Średniolotne" and "Duża" in the second protocol.
    pomiar(800001, S1, d, 8001, u"PCzChem"_s, pola, u", 0.5, -1, -1, -1, -1, -1, 'N', 0, 0, 1, 2, 3, '1'"_s);
    pomiar(800002, S2, d, 8002, u"PCzChem"_s, pola, u", -1, -1, 2.5, 10, -1, -1, 'N', 0, 0, 2, 3, 1, ''"_s);
    // NDSPOM is 1, which gives the "<" before 0.01, and CzySum is T, which lets the 0.75 be
    // printed. The two rows before have N there.
    pomiar(800003, S4, d, 8003, u"PCzChem"_s, pola,
           u", 0.01, 4, -1, -1, -1, -1, 'T', 0.75, 1, 0, 0, 0, ''"_s);
    otworz();
    uruchom(u"cbChemCzynn"_s, d, d);
    EXPECT_EQ(teksty(u"lLp"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"Z wartością NDSCh"_s, u"Z wartością NDS"_s}));
    // One entry per printed line, in line order. The first line has only a short-term limit, so
    // its NDS cell is empty, and the next column shows the reverse.
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{QString(), u"< 0.01 / 4"_s}));
    EXPECT_EQ(teksty(u"lWart2"_s), (QStringList{u"2.5 / 10"_s, QString()}));
    EXPECT_EQ(teksty(u"lWart4"_s), (QStringList{QString(), u"0.75"_s}));
    expectGolden(strony(), u"zb_pom_chem"_s);

    // Runs in the same open dialog. The numbering must start at 1 again instead of going on from
    // the protocol before.
    uruchom(u"cbChemBezNDS"_s, d, d);
    EXPECT_EQ(teksty(u"lLp"_s), QStringList{u"1"_s});
    EXPECT_EQ(teksty(u"lNazwCzyn"_s), QStringList{u"Czynniki chemiczne"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"Bez wartości"_s});
    EXPECT_EQ(teksty(u"lWart2"_s), QStringList{u"Średniolotne"_s});
    EXPECT_EQ(teksty(u"lWart3"_s), QStringList{u"Duża"_s});
    expectGolden(strony(), u"zb_pom_chem_bez_nds"_s);
}

// The first two cards are identical except for the day, on either side of the change of wording.
// The third is a version 4 card, where the units decide about the groups.
TEST_F(MeasuredProtocol, DustGroupsFollowTheKindOrTheUnits) {
    kelm::test::PrompterGuard g;
    const QString pola =
        u", Wersja, NazwaAtryb, PomCalk, NDSCalk, PomResp, NDSResp, PomCalkPOM, JednCalk, JednResp, "
        u"CzySum, NDSLaczKrot"_s;
    pomiar(800011, S1, {2016, 7, 14}, 25010, u"PPyly"_s, pola,
           u", 3, 'rbBuk', 1.5, 2, 0.3, 1, 0, '', '', 'N', 0"_s);
    pomiar(800012, S2, {2016, 7, 15}, 25010, u"PPyly"_s, pola,
           u", 3, 'rbBuk', 1.5, 2, 0.3, 1, 0, '', '', 'N', 0"_s);
    // PomCalkPOM is 1, hence "< 0.02". The respirable unit is empty, so the stored 0.5 and 4 must
    // not appear.
    pomiar(800013, S4, {2016, 8, 1}, 25050, u"PPyly"_s, pola,
           u", 4, '', 0.02, 10, 0.5, 4, 1, 'mg/m3', '', 'T', 0.4"_s);
    otworz();
    uruchom(u"cbPyl"_s, {2016, 7, 1}, {2016, 8, 31});
    // "Pyły drewna" is the stored name of factor 25010 with its qualifier added; the version 4
    // line prints the stored name alone.
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"Pyły drewna - twardego - buku i dębu"_s,
                                                u"Pyły drewna buku i dębu"_s, nazwaCzynnika(25050)}));
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{u"1.5 / 2"_s, u"1.5 / 2"_s, u"< 0.02 / 10"_s}));
    EXPECT_EQ(teksty(u"lWart2"_s), (QStringList{QString(), QString(), QString()}))
        << "wood: no respirable group; version 4 without a respirable unit: hidden";
    // Only the third card has CzySum set to T, so only its total is printed.
    EXPECT_EQ(teksty(u"lWart3"_s), (QStringList{QString(), QString(), u"0.4"_s}));
    expectGolden(strony(), u"zb_pom_pyly"_s);
}

// Two measurements, on the last day without action thresholds and on the first day with them. The
// first run takes in one of them, the second run both.
TEST_F(MeasuredProtocol, NoiseActionThresholdRowOnlyAfterItsDate) {
    kelm::test::PrompterGuard g;
    const QString pola = u", ZmPoz, ZmSzcz, ZmMaks"_s;
    pomiar(800021, S1, {2005, 8, 27}, 30001, u"PHalF"_s, pola, u", 86.2, 130, 110"_s);
    pomiar(800022, S4, {2005, 8, 28}, 30001, u"PHalF"_s, pola, u", 79, 120, 100"_s);
    otworz();
    uruchom(u"cbHalasFiz"_s, {2001, 7, 23}, {2005, 8, 27});
    // Checked first and fatally: the control names below mean something only on this form.
    ASSERT_EQ(protokol->WykonaneKlasy, QStringList{u"TfrmRepZbHal2F"_s});
    EXPECT_TRUE(teksty(u"lProgNagl"_s).isEmpty()) << "every line on or before 2005-08-27";
    // The \r is the line break inside a single control, not a second control.
    EXPECT_EQ(teksty(u"lDop0"_s), QStringList{u"85\rKc 65, Mł 80"_s});
    expectGolden(strony(), u"zb_pom_halas_bez_progow"_s);

    // The period now ends past the threshold date and takes in the second row as well. One heading
    // is expected for the page, although it also holds the earlier line.
    uruchom(u"cbHalasFiz"_s, {2001, 7, 23}, {2005, 12, 31});
    EXPECT_EQ(teksty(u"lProgNagl"_s), QStringList{u"wartości progów działania:"_s});
    EXPECT_EQ(teksty(u"lProg0"_s), QStringList{u"80"_s});
    expectGolden(strony(), u"zb_pom_halas_progi"_s);
}

TEST_F(MeasuredProtocol, HcasPrintTheirScalesAsTexts) {
    kelm::test::PrompterGuard g;
    // The scales are stored as the numbers 6, 2 and 25. Only the first column is checked by name;
    // the golden page covers the others.
    pomiar(800031, S1, {2020, 1, 10}, 98, u"PHCAs"_s, u", OHR, EL, LC"_s, u", 6, 2, 25"_s);
    otworz();
    uruchom(u"cbChemHCAs"_s, {2020, 1, 1}, {2020, 1, 31});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"Wadliwa"_s});
    expectGolden(strony(), u"zb_pom_hcas"_s);
}

// ---- the catalogue ------------------------------------------------------------------------------

class ProtocolCatalogue : public MeasuredProtocol {
protected:
    // Lists the table's columns from Firebird's system tables, which pad names with blanks, hence
    // the TRIM. The table name must be given in upper case, as stored there. An unknown table
    // gives an empty list, which the descriptor test uses to detect it.
    QStringList kolumny(const QString& tabela) {
        QStringList l;
        kelm::db::Transaction tr(baza());
        kelm::db::Query q(
            tr, u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"_s);
        q.bind(u"T"_s, tabela).exec();
        while (q.next())
            l << q.value(0).toString().toUpper();
        return l;
    }
    // Every form with a row prints one line of its table from the dialog, in each regulation
    // period, each text whole; with real-length data (names of the structure and the factors at
    // their full length, the table's texts full, its numbers of the widest format) too.
    void przejdzKatalog(bool Pelne) {
        // Has to come before otworz(), which looks the enterprise up by its text, now the
        // full-length one.
        if (Pelne) {
            pelneDlugosci();
            firma = pelnyWezel(u"AA"_s, u"Firma Testowa"_s);
        }
        otworz();
        // Raised before each measurement, so no session id is used twice across the whole walk.
        int Sesja = 810000;
        for (const WierszZestawienia& w : TabelaZestawien()) {
            // The own factors' rows are left out of this walk.
            if (w.Wlasny) continue;
            for (int i = 0; i < w.Czlonkowie.size(); ++i) {
                // A form without a descriptor is passed over here; the descriptor test reports it.
                const OpisProtokolu* o = OpisProtokoluKlasy(w.Czlonkowie[i]);
                if (!o) continue;
                // Picks a day on which member i is the valid form. Daty holds the days that
                // separate the members: the first gets a day 10 days before the first boundary,
                // member i the day after boundary i - 1. With two boundaries A and B the days are
                // A - 10, A + 1 and B + 1. Without boundaries a fixed day serves.
                const QDate d = i == 0 ? (w.Daty.isEmpty() ? QDate(2020, 6, 1) : w.Daty[0].addDays(-10))
                                       : w.Daty[i - 1].addDays(1);
                // A range starting at 1 gets a test agent of its own: with Sesja at 810007 its id
                // is 8107. Other ranges use their first id, so the factor falls into the range the
                // row handles.
                const int Czynnik = w.IdOd == 1 ? 8100 + Sesja % 100 : w.IdOd;
                const auto nazwa = [Pelne](const QString& n) { return Pelne ? kelm::test::fullLength(n, 255) : n; };
                if (w.IdOd == 1) czynnik(Czynnik, nazwa(u"Agent"_s));
                // Inserts the factor only when it is missing, so real names stay as they are.
                // RDB$DATABASE serves as a source of exactly one row. The agent made just above
                // already exists and is left alone.
                baza().exec(u"MERGE INTO DCzynn d USING RDB$DATABASE ON d.Id = :I WHEN NOT MATCHED THEN INSERT "
                            u"(ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) VALUES (:I, :N, :I, "
                            u"'TCzynnik', 10, 'PChem', 0, '')"_s,
                            {{u"I"_s, Czynnik}, {u"N"_s, nazwa(u"Czynnik"_s)}});
                // The chemical table feeds two protocols, split by the limits, so its row needs
                // limits that lead to the one being walked.
                const bool Chem = o->Tabela == u"PCZCHEM"_s;
                const QString Pola = Chem ? u", NDSWz, NDSChWz, NDSPWz"_s : QString();
                // Tag 1000 is the protocol without limits and gets -1 for all three; any other
                // chemical row gets an NDS limit of 1.
                const QString Wart = !Chem ? QString() : w.Tag == 1000 ? u", -1, -1, -1"_s : u", 1, -1, -1"_s;
                const int Id = pomiar(++Sesja, S1, d, Czynnik, o->Tabela, Pola, Wart);
                // Pola goes along because it names the limit fields already chosen for this
                // protocol.
                if (Pelne) wypelnij(o->Tabela, Id, Pola);
                // A period of a single day keeps other days' lines off the page, so the checks
                // below can expect exactly one.
                uruchom(w.Pole, d, d);
                EXPECT_EQ(protokol->WykonaneKlasy, QStringList{o->Klasa}) << o->Klasa.toStdString();
                // With the wrong form printed, the checks below would only add misleading
                // failures; the walk goes on with the next form.
                if (protokol->WykonaneKlasy != QStringList{o->Klasa}) continue;
                EXPECT_EQ(teksty(u"lLp"_s), QStringList{u"1"_s}) << o->Klasa.toStdString();
                EXPECT_EQ(teksty(u"lOdDo"_s).size(), 1) << o->Klasa.toStdString();
                // Every text of the page printed whole: captions, line, limits, legend and signature;
                // none over another or a rule. The real-length page against its golden dump.
                if (Pelne) {
                    // One golden page per form, named after its class in lower case.
                    expectGolden(strony(), u"zb_pom_pelne_"_s + o->Klasa.toLower());
                } else {
                    // With short names no golden page is kept; it is enough that no text is cut
                    // and none lies over another.
                    EXPECT_TRUE(cutTexts(strony()).isEmpty())
                        << o->Klasa.toStdString() << " cut: " << cutTexts(strony()).join(u", ").toStdString();
                    EXPECT_TRUE(kelm::test::crowdedTexts(strony()).isEmpty())
                        << o->Klasa.toStdString()
                        << " over each other: " << kelm::test::crowdedTexts(strony()).join(u", ").toStdString();
                }
                // Removes the line by the id that pomiar() gave it, so another form over the same
                // table and day still finds a single line.
                baza().exec(u"DELETE FROM "_s + o->Tabela + u" WHERE ID = :I"_s, {{u"I"_s, Sesja * 100 + 1}});
            }
        }
    }
};

// Checks both directions: each class named in the dispatch has a descriptor, and each descriptor
// belongs to a class of the dispatch. After that every name in a descriptor is compared with the
// database and the rules, so a misspelt field is found without printing a form.
TEST_F(ProtocolCatalogue, EveryDispatchRowHasItsDescriptorAndEveryDescriptorItsTableAndFields) {
    // No dialog is opened in this test, so the descriptors are registered by hand.
    RejestrujProtokolyWlasne();
    DodajOpisyCzynnikowMierzonych();
    // The classes named by the dispatch, gathered in the first loop and needed for the opposite
    // check in the second.
    QSet<QString> Rozdzielane;
    for (const WierszZestawienia& w : TabelaZestawien())
        for (const QString& c : w.Czlonkowie) {
            Rozdzielane.insert(c);
            EXPECT_TRUE(OpisProtokoluKlasy(c)) << c.toStdString() << " has no row";
        }
    for (const OpisProtokolu* o : OpisyProtokolow()) {
        EXPECT_TRUE(Rozdzielane.contains(o->Klasa))
            << o->Klasa.toStdString() << " is no form of the dispatch";
        const QStringList Kolumny = kolumny(o->Tabela);
        // Comes before the table check on purpose, so such a descriptor is not required to name a
        // table with readable fields.
        if (o->WierszeSesji) continue; // the lines are the session rows; the form reads its table itself
        // Fatal, because without a table each field check below would fail as well.
        ASSERT_FALSE(Kolumny.isEmpty())
            << o->Klasa.toStdString() << ": " << o->Tabela.toStdString() << " is no table";
        for (const KolumnaProtokolu& k : o->Kolumny) {
            // Fields that belong to the line itself are not looked up in the kind's table. The
            // comparison is exact, so a descriptor has to spell its fields in upper case, as
            // kolumny() returns them.
            if (!k.Pole.isEmpty() && !PolaWiersza().contains(k.Pole)) {
                EXPECT_TRUE(Kolumny.contains(k.Pole)) << o->Klasa.toStdString() << ": " << k.Pole.toStdString();
            }
            if (!k.Regula.isEmpty()) {
                EXPECT_TRUE(ReguleWartosci(k.Regula)) << o->Klasa.toStdString() << ": " << k.Regula.toStdString();
            }
            // A measured kind's column has a field or a rule (the own factors' forms fill some
            // columns by their own handlers).
            if (!o->Wlasny && !o->Rozszerzenie) {
                // Comparing the two tests for inequality means exactly one of them is filled: both
                // empty fails, and so does both given.
                EXPECT_TRUE(k.Pole.isEmpty() != k.Regula.isEmpty()) << o->Klasa.toStdString() << ": a field or a rule";
            }
        }
        for (const QString& p : o->PolaDodatkowe)
            EXPECT_TRUE(Kolumny.contains(p)) << o->Klasa.toStdString() << ": " << p.toStdString();
        // The braces keep the macro's own if/else apart from this if.
        if (!o->ZnacznikProgow.isEmpty()) { EXPECT_TRUE(ReguleWartosci(o->ZnacznikProgow)); }
    }
}

TEST_F(ProtocolCatalogue, EveryFormPrintsALineFromTheDialog) {
    kelm::test::PrompterGuard g;
    // Short names: the pages are checked for cut and overlapping texts.
    przejdzKatalog(false);
}

TEST_F(ProtocolCatalogue, EveryFormPrintsRealLengthTextsWhole) {
    kelm::test::PrompterGuard g;
    // Names and texts at full length: each page is compared with its golden dump.
    przejdzKatalog(true);
}

} // namespace

// ---- the forms with rules of their own -------------------------------------------------------------

namespace {

// Three sets of limits, one for each of the periods used here. The numbers are chosen so that each
// multiplicity shows which limit it was divided by.
TEST_F(MeasuredProtocol, VibrationPlanesMultiplicitiesAndTheThirtyMinuteRule) {
    kelm::test::PrompterGuard g;
    const QString k1 = u", PlaszDrgK, WspSzczKk, PrzyspDrgK, WartDopKK, WartDopKM"_s;
    // -2 against 4 and 2 gives the multiplicities 0.5 and 1. The acceleration itself must not be
    // printed, only its positive multiples.
    pomiar(800101, S1, {2000, 5, 2}, 10100, u"PDrgKonc"_s, k1, u", 0, 3, -2, 4, 2"_s);
    // 3 / 4 gives 0.75, while the second limit is 0 and must leave its cell empty instead of
    // dividing by it.
    pomiar(800102, S4, {2000, 5, 3}, 10100, u"PDrgKonc"_s, k1, u", 1, 3.5, 3, 4, 0"_s);
    otworz();
    uruchom(u"cbDrgKoncz"_s, {2000, 5, 1}, {2000, 5, 31});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"X, Y"_s, u"Z"_s}));
    EXPECT_EQ(teksty(u"lWart2"_s), (QStringList{QString(), u"3"_s})) << "negative acceleration: hidden";
    EXPECT_EQ(teksty(u"lWart3"_s), (QStringList{QString(), u"4"_s}));
    EXPECT_EQ(teksty(u"lWart5"_s), (QStringList{u"0.5"_s, u"0.75"_s})) << "positive multiplicities";
    EXPECT_EQ(teksty(u"lWart6"_s), (QStringList{u"1"_s, QString()})) << "a zero limit: no multiplicity";
    expectGolden(strony(), u"zb_pom_drg_kon"_s);

    const QString k2 = u", PrzyspDrgK01, WartDopKK01, WartDopKM01"_s;
    // The last argument is the exposure time, 31, just past the boundary, so the value belongs
    // before the slash.
    pomiar(800103, S1, {2003, 5, 2}, 10100, u"PDrgKonc"_s, k2, u", 2.5, 2.5, 5"_s, 31);
    uruchom(u"cbDrgKoncz"_s, {2003, 5, 1}, {2003, 5, 31});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"2.5/ - "_s});
    // 2.5 / 5 gives 0.5. Divided by the other limit, 2.5, it would be 1, so a mix-up of the two
    // shows here.
    EXPECT_EQ(teksty(u"lWart4"_s), QStringList{u"0.5"_s});

    const QString o = u", PrzyspDrgO01, WartDopOK01, WartDopOM01"_s;
    // Same values as the next row; only the exposure time differs, 30 here and 31 there, so the
    // change of column can come from nothing else.
    pomiar(800104, S1, {2010, 5, 2}, 10200, u"PDrgOgln"_s, o, u", 0.5, 0.19, 0.8"_s, 30);
    pomiar(800105, S4, {2010, 5, 3}, 10200, u"PDrgOgln"_s, o, u", 0.5, 0.19, 0.8"_s, 31);
    uruchom(u"cbDrgOgolne"_s, {2010, 5, 1}, {2010, 5, 31});
    ASSERT_EQ(protokol->WykonaneKlasy, QStringList{u"TfrmRepZbDrgOg02"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"-"_s, u"0.5"_s})) << "30 min: the maximum column";
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{u"0.5"_s, u"- "_s})) << "31 min: the daily exposure";
    expectGolden(strony(), u"zb_pom_drg_og"_s);
}

TEST_F(MeasuredProtocol, LaserHazardsAndThePhotochemicalLimitOfTheWavelength) {
    kelm::test::PrompterGuard g;
    // Card version 2 codes the organ 1 eye, 0 skin (the opposite of version 1).
    const QString l =
        u", Wersja, Prom, OkoSkora, DlFali, WartZm1, WartDop1, Jedn1, WartZm2, WartDop2, Jedn2"_s;
    // The two rows differ in the organ and in the wavelength, 600 against 599. Both store 0.2 / 1
    // as the second pair, so the dash expected for the first line comes from the wavelength and
    // not from missing data.
    pomiar(800111, S1, {2015, 1, 5}, 50006, u"PPrmLas"_s, l, u", 2, 0, 1, 600, 1.5, 10, 0, 0.2, 1, 1"_s);
    pomiar(800112, S4, {2015, 1, 6}, 50006, u"PPrmLas"_s, l, u", 2, 0, 0, 599, 1.5, 10, 0, 0.2, 1, 1"_s);
    otworz();
    uruchom(u"cbPromLaser"_s, {2015, 1, 1}, {2015, 1, 31});
    ASSERT_EQ(protokol->WykonaneKlasy, QStringList{u"TfrmRepZmPromL2"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"oko"_s, u"skóra"_s})) << "the organ by the card version";
    EXPECT_EQ(teksty(u"lWart2"_s), (QStringList{u"1.5 / 10 [W/m2]"_s, u"1.5 / 10 [W/m2]"_s}));
    EXPECT_EQ(teksty(u"lWart5"_s), (QStringList{u"-"_s, u"0.2 / 1 [J/m2]"_s}))
        << "no photochemical value at 600 nm";
    expectGolden(strony(), u"zb_pom_laser"_s);
}

TEST_F(MeasuredProtocol, LightingGlareAndFlickerTexts) {
    kelm::test::PrompterGuard g;
    // Codes, not texts, are stored: class 2 prints "II", plane 1 "C0", type 0 "A" and angle 3
    // "55". The printed order puts the type before the plane, unlike the order of the fields.
    pomiar(800121, S1, {2003, 2, 3}, 10400, u"POswOlsn"_s,
           u", KlasaOlsn, PlaOpr, TypOpr, KatOpr, OswOlsn, OswNatz"_s, u", 2, 1, 0, 3, 1200, 350"_s);
    otworz();
    uruchom(u"cbOswOlsnienie"_s, {2003, 2, 1}, {2003, 2, 28});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"II"_s});
    EXPECT_EQ(teksty(u"lWart1"_s), QStringList{u"A"_s});
    EXPECT_EQ(teksty(u"lWart2"_s), QStringList{u"C0"_s});
    EXPECT_EQ(teksty(u"lWart3"_s), QStringList{u"55"_s});
    expectGolden(strony(), u"zb_pom_osw_olsn"_s);

    pomiar(800122, S1, {2006, 2, 3}, 10600, u"POswTetn"_s, u", RodzMaszynT"_s, u", 1"_s);
    // Code 9 has no text. It follows a line with a valid code, so a text left over from that line
    // would show up.
    pomiar(800123, S4, {2006, 2, 4}, 10600, u"POswTetn"_s, u", RodzMaszynT"_s, u", 9"_s);
    uruchom(u"cbOswTetnienie"_s, {2006, 2, 1}, {2006, 2, 28});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"efekt stroboskop."_s, QString()}))
        << "an unknown code: empty, not the line before's";
    EXPECT_EQ(teksty(u"lWart1"_s), (QStringList{QString(), QString()}));
}

// Golden pages of further forms with value rules of their own, one measured row each.
TEST_F(MeasuredProtocol, FurtherFormsWithRulesOfTheirOwn) {
    kelm::test::PrompterGuard g;
    otworz();
    const struct {
        // pole is the box's object name and golden the name of the page dump. pola and wartosci
        // follow the rule of pomiar(): a leading comma each, and the same number of entries.
        const char16_t *pole, *tabela, *pola, *wartosci, *golden;
        int czynnik;
        QDate data;
    } przypadki[] = {
        {u"cbPromWidz",
         u"PPRMWIDZ",
         u", Wersja, T, WymiarZrF, WartZm, WartZmDop, TI, WartZmLS, WartDopLS",
         u", 2, 100, 11, 0.5, 1.2, 10, 3000, 28000",
         u"zb_pom_prom_widz",
         50008,
         {2019, 4, 2}},
        {u"cbStatyczne",
         u"POBCSTAT",
         u", CzasW1M, CzasW1K, CzasW1D, CzasN2M",
         u", 25, 10, 5, 50",
         u"zb_pom_obc_stat",
         30006,
         {2019, 4, 2}},
        {u"cbHalasUltra",
         u"PHALULTF",
         u", CzasCzyn, ZmMaks10, ZmPoz10, ZmMaks20, ZmPoz20",
         u", 120, 95, 78, 105, 88",
         u"zb_pom_hal_ultra",
         30003,
         {2000, 4, 2}},
        {u"cbHalasInfraUc",
         u"PHALINFU",
         u", RodzPomieszcz, RPozG8h, PracaKonc, RPozGTe",
         u", 1, 84.5, 0, 80",
         u"zb_pom_hal_infra_uc",
         30005,
         {2012, 4, 2}},
        {u"cbMech", u"PCZMECH", u", PrawdNast, CiezkNast", u", 3, 2", u"zb_pom_mech", 2001, {2019, 4, 2}},
        {u"cbMKLimGrc",
         u"PMKLMGRC",
         u", Mtbl, OdczRuch, OsZaaklim, WartZm, WartDop",
         u", 2, 'T', 'N', 27.5, 28",
         u"zb_pom_mik_g",
         50001,
         {2019, 4, 2}},
        {u"cbEM03_300GHz",
         u"PEM300G",
         u", TypPola, PZM, TZM, TDOP",
         u", 0, 12.5, 2, 8",
         u"zb_pom_pole_300g",
         40006,
         {2019, 4, 2}},
    };
    int Sesja = 800200;
    for (const auto& c : przypadki) {
        // The generic name is used only if the database lacks the factor; an existing one keeps
        // its name, and that is what the golden page shows.
        baza().exec(
            u"MERGE INTO DCzynn d USING RDB$DATABASE ON d.Id = :I WHEN NOT MATCHED THEN INSERT (ID, Nazwa, "
            u"Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) VALUES (:I, 'Czynnik mechaniczny', :I, "
            u"'TCzynnikMech', 10, 'PMech', 0, '')"_s,
            {{u"I"_s, c.czynnik}});
        pomiar(++Sesja, S1, c.data, c.czynnik, QString::fromUtf16(c.tabela), QString::fromUtf16(c.pola),
               QString::fromUtf16(c.wartosci));
        uruchom(QString::fromUtf16(c.pole), c.data, c.data);
        // The golden page is the only check here, so a case with a new form needs its dump as
        // well.
        expectGolden(strony(), QString::fromUtf16(c.golden));
    }
}

TEST_F(MeasuredProtocol, InfraredAndUltravioletProtocols) {
    kelm::test::PrompterGuard g;
    // Eye and skin have separate exposure times, 120 and 600, different so that a swap of the two
    // columns is noticed.
    pomiar(800301, S1, {2002, 3, 4}, 50004, u"PPRMPODC"_s,
           u", CzasEkspOko, CzasEkspSkora, WartZmNaprOko, WartDopNapOko, WartZmNaprSkora, WartDopNapSk"_s,
           u", 120, 600, 35, 100, 250, 1000"_s);
    otworz();
    uruchom(u"cbPromPodczerw"_s, {2002, 3, 1}, {2002, 3, 31});
    ASSERT_EQ(protokol->WykonaneKlasy, QStringList{u"TfrmRepZbPromP"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"120"_s}) << "the eye's own exposure time";
    EXPECT_EQ(teksty(u"lWart3"_s), QStringList{u"600"_s});

    // The retina's caption by the card version of the page's first line.
    for (const auto& [wersja, naglowek] :
         {std::pair{2, u"siatkówki [W*cm^2*sr^-1]"_s}, std::pair{3, u"siatkówki [W*m^2*sr^-1]"_s}}) {
        // Gives sessions 800304 and 800305, clear of the others in this test. The version also
        // serves as the day in March, so each run finds only its own card.
        const int s = 800302 + wersja;
        pomiar(s, S1, QDate(2010, 3, wersja), 50004, u"PPRMPODC"_s,
               u", Wersja, WartPorSiatkowki, WartDopSiatkowki, WartPorRogowki, WartDopRogowki"_s,
               u", "_s + QString::number(wersja) + u", 0.25, 1, 0.5, 1"_s);
        uruchom(u"cbPromPodczerw"_s, QDate(2010, 3, wersja), QDate(2010, 3, wersja));
        // One heading on the page, and its unit has to change with the version: cm^2 for 2, m^2
        // for 3.
        EXPECT_EQ(teksty(u"lNagl3"_s), QStringList{naglowek});
        EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"0.25 / 1"_s});
        // Only the version 2 page has a golden dump; for version 3 the heading and the value are
        // checked.
        if (wersja == 2) expectGolden(strony(), u"zb_pom_prom_p"_s);
    }

    const QString pola = u", EkspPowt, WartZmNaprKon, WartDopNaprKon, WartZmNaprEryt, WartDopNaprEryt"_s;
    // The two rows differ in the repeated exposure flag and in the first limit, 18 against 30,
    // which has to reach the page as stored.
    pomiar(800311, S1, {2002, 5, 6}, 50005, u"PPRMNADF"_s, pola, u", 1, 12, 18, 20, 30"_s);
    pomiar(800312, S4, {2002, 5, 7}, 50005, u"PPRMNADF"_s, pola, u", 0, 12, 30, 20, 30"_s);
    uruchom(u"cbPromNadfiol"_s, {2002, 5, 1}, {2002, 5, 31});
    ASSERT_EQ(protokol->WykonaneKlasy, QStringList{u"TfrmRepZbPromN"_s});
    EXPECT_EQ(teksty(u"lWart0"_s), (QStringList{u"Tak"_s, u"Nie"_s})) << "repeated exposure is stored as 1";
    EXPECT_EQ(teksty(u"lWart2"_s), (QStringList{u"18"_s, u"30"_s}));
    expectGolden(strony(), u"zb_pom_prom_n"_s);
}

TEST_F(MeasuredProtocol, ClimateRadiationAndFieldTexts) {
    kelm::test::PrompterGuard g;
    // The two cards are the same except for PracaNaZewn, so the dashes on the first line come from
    // that flag although -30 and 45 are stored there as well.
    pomiar(800131, S1, {2013, 1, 7}, 50002, u"PMKlmZim"_s,
           u", ICLr, IREQMin, IREQn, WartZm, DozwCzas, PracaNaZewn"_s, u", 1.2, 2.5, 3, -30, 45, 0"_s);
    pomiar(800132, S4, {2013, 1, 8}, 50002, u"PMKlmZim"_s,
           u", ICLr, IREQMin, IREQn, WartZm, DozwCzas, PracaNaZewn"_s, u", 1.2, 2.5, 3, -30, 45, 1"_s);
    otworz();
    uruchom(u"cbMKlimZimny"_s, {2013, 1, 1}, {2013, 1, 31});
    ASSERT_EQ(protokol->WykonaneKlasy, QStringList{u"TfrmRepZbMikZ3"_s});
    EXPECT_EQ(teksty(u"lWart3"_s), (QStringList{u" - "_s, u"-30"_s})) << "no work outside: no index";
    EXPECT_EQ(teksty(u"lWart4"_s), (QStringList{u" - "_s, u"45"_s}));
    expectGolden(strony(), u"zb_pom_mikz"_s);

    // The device has neither name nor risk and prints a dash; the substance has both and prints
    // its risk, 12.
    pomiar(800133, S1, {2013, 2, 7}, 50010, u"PPRMJON"_s,
           u", NazwaUrz, WartRyzykaUrz, NazwaSubst, WartRyzykaSubst"_s, u", '', 0, 'Cs-137', 12"_s);
    uruchom(u"cbPromJon"_s, {2013, 2, 1}, {2013, 2, 28});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"-"_s});
    EXPECT_EQ(teksty(u"lWart1"_s), QStringList{u"12"_s});
    expectGolden(strony(), u"zb_pom_prom_jon"_s);

    pomiar(800134, S1, {2013, 3, 7}, 40010, u"PEM0300"_s,
           u", TypCStref, TypCEksp, TypKEksp, WartWCRyz, WartWKRyz, FWCRyz, FWKRyz, CzasPStref, FEMaxImp"_s,
           u", 1, 2, 0, 0.456, 0.05, '50 Hz', '', 2.5, ''"_s);
    uruchom(u"cbEM0_300"_s, {2013, 3, 1}, {2013, 3, 31});
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"zagrożenia/pośrednia"_s});
    // Two ratings share one cell, separated by the \r line break.
    EXPECT_EQ(teksty(u"lWart1"_s), QStringList{u"nadmierna\rpomijalna"_s});
    EXPECT_EQ(teksty(u"lWart6"_s), QStringList{u"nie dotyczy"_s});
    expectGolden(strony(), u"zb_pom_pole_em"_s);

    // Printed fields in the display format of their values: no exponent for a large dose.
    pomiar(800135, S1, {2013, 4, 7}, 40002, u"PEM50"_s, u", H50CZ, D50CZ, T50Z"_s,
           u", 12.345, 1500000, 0.25"_s);
    uruchom(u"cbEM50Hz"_s, {2013, 4, 1}, {2013, 4, 30});
    // 12.345 is printed with one decimal while 0.25 below keeps two: the format goes with the
    // field, not with the page. The dose of 1500000 would read 1.5e+06 in Qt's default number
    // format.
    EXPECT_EQ(teksty(u"lWart0"_s), QStringList{u"12.3"_s});
    EXPECT_EQ(teksty(u"lWart4"_s), QStringList{u"1500000"_s});
    EXPECT_EQ(teksty(u"lWart6"_s), QStringList{u"0.25"_s});
}

} // namespace
