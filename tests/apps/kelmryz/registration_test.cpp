// The program's own registration (what kelmryz's main() calls) walked as a whole against the
// factor catalogue and the database: every built kind is a real one, every card editor has its
// printout, every family table is reached by the deletion and copy of a session's data, and every
// family table is keyed to its measurement or card row.

#include "apps/kelmryz/program_parts.h"
#include "cards/card_data.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "factors/own/risk_score/measurements.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "framework/method_changes.h"
#include "framework/session.h"
#include "framework/session_window_rules.h"
#include "framework/workstation.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/workstation_copy.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/stored_factors.h"
#include "support/test_db.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace kelm::framework;

namespace {

// The kinds whose families are not part of the program yet: they stay stand-ins. Take a type off
// this list when its family lands.
const QList<int> kNotBuiltYet = {};
// Built kinds whose measurement cards (editor and printout) are not built yet.
const QList<int> kCardsNotBuiltYet = {};

// Tables of the session's data that the framework itself keeps (not a family's).
const QStringList kFrameworkTables = {u"PCZYNSES"_s, u"PCZYNSESKROTN"_s, u"PINTERPOM"_s, u"OMETPSES"_s};

class ProgramRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetProgramState();
        registry = std::make_unique<FamilyRegistry>();
        kelm::app::registerProgramParts(*registry);
    }
    void TearDown() override {
        registry.reset();
        kelm::core::windowRegistry().clear();
        kelm::core::resetProgramState();
    }

    // The measurement table of every registered (not stand-in) kind that keeps one, by type.
    std::map<int, QString> kindTables() {
        std::map<int, QString> out;
        TZarzadcaCzynnikow& z = registry->manager();
        kelm::test::PrompterGuard prompts;
        prompts->allowAnyMessage = true; // kinds without a table say so
        for (TGenCzynnik* k = z.DajPierwszy(); k; k = z.DajNastepny(k)) {
            const int type = factorTypeForClassName(k->ClassName());
            if (registry->isStandIn(type)) continue;
            const QString t = k->DajNazweTabPom().trimmed().toUpper();
            if (!t.isEmpty()) out[type] = t;
        }
        return out;
    }

    std::unique_ptr<FamilyRegistry> registry;
};

TEST_F(ProgramRegistration, EveryBuiltKindIsRealAndOnlyTheListedOnesAreStandIns) {
    for (const FactorKindInfo& info : factorKindCatalog()) {
        EXPECT_TRUE(registry->isKindRegistered(info.type)) << info.type;
        EXPECT_EQ(registry->isStandIn(info.type), kNotBuiltYet.contains(info.type))
            << info.classNameString().toStdString()
            << (kNotBuiltYet.contains(info.type) ? " is built now: take it off the list" : " is a stand-in");
    }
    const QStringList problems = registry->checkCompleteness(kCardsNotBuiltYet);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// Opening a session resets what the families' entry forms hold of the previous one; a form that
// was never made holds nothing and stays unmade (making every family's pages took most of the
// measurement window's first opening).
TEST_F(ProgramRegistration, OpeningASessionMakesNoEntryFormAndResetsTheMadeOnes) {
    const QStringList formy{u"TkyForm"_s,          u"TfrmCzChem"_s,       u"ThofrmPromLaser"_s,
                            u"ThofrmPromPodczerw"_s, u"ThofrmPromNadfiol"_s, u"TvofrmPromWidz"_s,
                            u"ThofrmWyslFiz"_s,    u"ThofrmMKlimGrc"_s,   u"ThofrmMKlimZimny"_s,
                            u"ThofrmMKlimUmiar"_s, u"TfrmTaby"_s,         u"TfrmTab_IqPiTi"_s};
    registry->sessionOpened();
    for (const QString& f : formy)
        EXPECT_EQ(registry->madePanelForm(f), nullptr) << f.toStdString();
    QWidget& laser = registry->panelForm(u"ThofrmPromLaser"_s);
    registry->sessionOpened();
    EXPECT_EQ(registry->madePanelForm(u"ThofrmPromLaser"_s), &laser) << "a made form is kept";
    EXPECT_EQ(registry->madePanelForm(u"TfrmCzChem"_s), nullptr);
}

TEST_F(ProgramRegistration, EveryCardEditorHasItsPrintout) {
    for (const CardEditorRoute& e : registry->cardEditors())
        for (const FactorIdRange& r : e.ids.ranges)
            for (int id : {r.from, r.to})
                for (int v = std::max(e.versions.from, 0); v <= std::min(e.versions.to, 9); ++v)
                    EXPECT_TRUE(registry->cardPrintout(id, v))
                        << e.editorClass.toStdString() << ": no printout for " << id << " version " << v;
}

// The confidence-level statement as the families register it: editable with the uncertainty
// option on for the factors whose cards print it.
TEST_F(ProgramRegistration, TheConfidenceStatementIsEditableForTheFactorsThatPrintIt) {
    const struct {
        int id, wersja;
        bool cnp, edytowalne;
        int dlugosc;
    } przypadki[] = {
        {98, 0, true, true, 250},      {272, 0, true, true, 250},    {8500, 0, true, true, 250},
        {10100, 1, true, true, 250},   {10300, 0, true, true, 250},  {10700, 2, true, true, 250},
        {25200, 1, true, true, 250},   {30001, 1, true, true, 512},  {30002, 1, true, true, 512},
        {30003, 1, true, true, 250},   {30004, 1, true, true, 250},  {30005, 1, true, false, 250},
        {30005, 2, true, true, 250},   {50003, 0, true, false, 250}, {20001, 0, true, false, 250},
        {30001, 1, false, false, 512},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(PozUfnoscEdytowalna(c.id, c.wersja, c.cnp), c.edytowalne) << c.id << " v" << c.wersja;
        EXPECT_EQ(DlugoscPozUfnosc(c.id), c.dlugosc) << c.id;
    }
}

// The factors the copy of workstation data replaces or leaves out, as the families register them.
TEST_F(ProgramRegistration, WorkstationCopyReplacesOrLeavesOutTheFactorsOfOldMethods) {
    using kelm::registry::KopiaCzynnika;
    const QDate before(2009, 7, 15), from(2009, 7, 16);
    const struct {
        int id;
        QDate date;
        KopiaCzynnika expected;
        int replacement;
    } cases[] = {
        {40001, from, KopiaCzynnika::Zastap, 40010}, {40006, before, KopiaCzynnika::Zastap, 40010},
        {40007, from, KopiaCzynnika::Kopia, 0},      {30002, before, KopiaCzynnika::Kopia, 0},
        {30002, from, KopiaCzynnika::Pomin, 0},      {30005, before, KopiaCzynnika::Zastap, 30002},
        {30005, from, KopiaCzynnika::Kopia, 0},      {30004, from, KopiaCzynnika::Kopia, 0},
    };
    for (const auto& c : cases) {
        const kelm::registry::SposobKopii s = kelm::registry::JakKopiowacCzynnik(c.id, c.date);
        EXPECT_EQ(s.Jak, c.expected) << c.id;
        EXPECT_EQ(s.Zastepca, c.replacement) << c.id;
    }
}

class ProgramTables : public ProgramRegistration {
protected:
    void SetUp() override {
        ProgramRegistration::SetUp();
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
    }
    void TearDown() override {
        kelm::core::resetDatabase();
        ProgramRegistration::TearDown();
    }
    static kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }

    // Every user table holding IDSESJAPOM and IDCZYNN: a measurement's or a card's rows.
    static QStringList sessionDataTables() {
        QStringList out;
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr, u"SELECT TRIM(a.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS a "
                              u"JOIN RDB$RELATION_FIELDS b ON b.RDB$RELATION_NAME = a.RDB$RELATION_NAME "
                              u"JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = a.RDB$RELATION_NAME "
                              u"WHERE a.RDB$FIELD_NAME = 'IDSESJAPOM' AND b.RDB$FIELD_NAME = 'IDCZYNN' "
                              u"AND r.RDB$SYSTEM_FLAG = 0 AND r.RDB$VIEW_BLR IS NULL"_s);
        q.exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // The tables that `table` refers to by a foreign key on its column `column`.
    static QStringList referencedBy(const QString& table, const QString& column) {
        QStringList out;
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr,
                          u"SELECT TRIM(p.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS c "
                          u"JOIN RDB$REF_CONSTRAINTS f ON f.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
                          u"JOIN RDB$RELATION_CONSTRAINTS p ON p.RDB$CONSTRAINT_NAME = f.RDB$CONST_NAME_UQ "
                          u"JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                          u"WHERE c.RDB$RELATION_NAME = :T AND c.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' "
                          u"AND s.RDB$FIELD_NAME = :K"_s);
        q.bind(u"T"_s, table.toUpper()).bind(u"K"_s, column.toUpper()).exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

// The factors of abolished methods, as the families register them: a new session replaces the
// field bands, nuisance infrasound and the mineral-fibre dusts (two questions, one per scan); the
// copy of a session after harmful infrasound ended takes it off with the nuisance-list question.
TEST_F(ProgramTables, TheFactorsOfAbolishedMethodsAreReplacedAsTheFamiliesRegisterThem) {
    using kelm::ui::Answer;
    db().exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
              u"VALUES (900021, 0, 0, 1, 'Stanowisko', 'S3', '2000-01-01')"_s);
    db().exec(u"INSERT INTO OStanow (ID, Lokalizacja, NumerRej, MaKontyn, Opis, Blokada) "
              u"VALUES (900021, 'Hala', 'R-3', 'N', '', 0)"_s);
    const struct {
        QList<int> factors;
        QDate date;
        WariantZmianMetod variant;
        int questions;
        QList<int> expected;
        QString firstQuestion;
    } cases[] = {
        {{40003, 30005, 25060, 25140},
         {2005, 1, 1},
         WariantZmianMetod::NowaSesja,
         2,
         {25200, 30002, 40010},
         u"zmian metod pomiarów"_s},
        {{30002, 30001}, {2009, 7, 17}, WariantZmianMetod::Kopia, 1, {30001}, u"czynników uciążliwych"_s},
    };
    for (const auto& c : cases) {
        db().exec(u"DELETE FROM OCzStan WHERE IDStan = 900021"_s);
        for (int id : c.factors)
            db().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (900021, :C)"_s, {{u"C"_s, id}});
        kelm::test::PrompterGuard prompter;
        for (int i = 0; i < c.questions; ++i)
            prompter->expect(kelm::ui::PromptKind::YesNo, Answer::Yes);
        TStanowisko st(900021, {}, {}, u"N"_s, 0, {}, 0, 0);
        kelm::db::Transaction tr(db());
        EXPECT_TRUE(AktualizujCzynnikiDoDaty(st, c.date, c.variant, tr).Zgoda);
        tr.commit();
        ASSERT_EQ(prompter->calls.size(), c.questions);
        EXPECT_TRUE(prompter->calls.first().text.contains(c.firstQuestion));
        EXPECT_EQ(kelm::test::storedFactors(900021), c.expected);
    }
}

TEST_F(ProgramTables, EveryFamilyTableIsReachedByTheDeletionOfASession) {
    std::set<QString> reached(kFrameworkTables.begin(), kFrameworkTables.end());
    for (const auto& [type, table] : kindTables())
        reached.insert(table);
    for (const CardTablePair& p : registry->cardTables(0)) {
        reached.insert(p.cardTable.toUpper());
        reached.insert(p.detailTable.toUpper());
    }
    for (const QString& t : sessionDataTables())
        EXPECT_TRUE(reached.count(t)) << t.toStdString() << " is kept by no registered kind or card";
}

TEST_F(ProgramTables, EveryFamilyTableIsKeyedToItsMeasurementOrCard) {
    std::set<QString> keyed;
    QStringList missing;
    auto need = [&](const QString& table, const QString& column, const QStringList& parents) {
        const QString t = table.toUpper();
        if (!keyed.insert(t + u'.' + column).second) return;
        const QStringList refs = referencedBy(t, column);
        for (const QString& p : parents)
            if (refs.contains(p.toUpper())) return;
        missing << t + u'.' + column + u" -> "_s + parents.join(u'|');
    };
    for (const auto& [type, table] : kindTables())
        need(table, u"ID"_s, {u"PCZYNSES"_s});
    for (const CardTablePair& p : registry->cardTables(0)) {
        need(p.cardTable, u"ID"_s, {u"PCZYNSES"_s, u"PCZYNSES"_s});
        if (p.detailTable.compare(p.cardTable, Qt::CaseInsensitive) != 0)
            need(p.detailTable, u"ID"_s, {p.cardTable});
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

// A row whose measurement or card does not exist is refused by every family table: each table gets
// a row with every required column filled and the key of no measurement.
TEST_F(ProgramTables, AnOrphanRowIsRefusedByEveryFamilyTable) {
    std::set<QString> tables;
    for (const auto& [type, table] : kindTables())
        tables.insert(table);
    for (const CardTablePair& p : registry->cardTables(0)) {
        tables.insert(p.cardTable.toUpper());
        tables.insert(p.detailTable.toUpper());
    }
    for (const QString& t : tables) {
        QStringList cols, vals;
        kelm::db::Params params;
        {
            kelm::db::Transaction tr(db());
            kelm::db::Query q(tr,
                              u"SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS rf "
                              u"JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                              u"WHERE rf.RDB$RELATION_NAME = :T AND f.RDB$COMPUTED_BLR IS NULL AND "
                              u"(rf.RDB$FIELD_NAME IN ('ID', 'IDSESJAPOM', 'IDCZYNN') OR "
                              u"(COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) = 1 AND "
                              u"rf.RDB$DEFAULT_SOURCE IS NULL AND f.RDB$DEFAULT_SOURCE IS NULL))"_s);
            q.bind(u"T"_s, t).exec();
            while (q.next()) {
                const QString c = q.value(0).toString();
                const int type = q.value(1).toInt();
                QVariant v = 0;
                if (c == u"ID"_s || c == u"IDSESJAPOM"_s)
                    v = -7;
                else if (type == 12 || type == 35)
                    v = QDate(2024, 1, 2);
                else if (type == 14 || type == 37)
                    v = u"N"_s;
                cols << c;
                vals << u':' + c;
                params.append({c, v});
            }
        }
        ASSERT_TRUE(cols.contains(u"ID"_s)) << t.toStdString();
        try {
            db().exec(u"INSERT INTO "_s + t + u" ("_s + cols.join(u", "_s) + u") VALUES ("_s +
                          vals.join(u", "_s) + u")"_s,
                      params);
            ADD_FAILURE() << t.toStdString() << ": an orphan row was stored";
        } catch (const kelm::db::DbError& e) {
            EXPECT_EQ(e.sqlCode(), -530) << t.toStdString() << ": " << e.message().toStdString();
        }
    }
}

// Every factor class with a card printout has its card label row, so that the label dialog
// offers it and the printout prints the label; every row names a class of the dictionary.
TEST_F(ProgramTables, EveryFactorClassWithACardPrintoutHasItsLabelRow) {
    std::map<QString, QString> klasy; // class -> its first factor's name
    QSet<QString> wiersze;
    {
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr, u"SELECT ID, TRIM(NAZWAKLASY), Nazwa FROM DCzynn ORDER BY ID"_s);
        q.exec();
        while (q.next()) {
            const int id = q.value(0).toInt();
            bool druk = false;
            for (int v = 0; v <= 9 && !druk; ++v)
                druk = registry->cardPrintout(id, v) != nullptr;
            if (druk && !klasy.count(q.value(1).toString()))
                klasy[q.value(1).toString()] = q.value(2).toString();
        }
        kelm::db::Query e(tr, u"SELECT TRIM(NAZWAKLASY), ETYKKARTPOM FROM OCZYNETYKKP"_s);
        e.exec();
        while (e.next()) {
            wiersze.insert(e.value(0).toString());
            EXPECT_TRUE(e.value(1).isNull()) << "a new database's printouts keep their own captions";
        }
        tr.commit();
    }
    ASSERT_FALSE(klasy.empty());
    for (const auto& [klasa, nazwa] : klasy)
        EXPECT_TRUE(wiersze.contains(klasa))
            << klasa.toStdString() << " (" << nazwa.toStdString()
            << ") has a card printout: add its row to OCZYNETYKKP in db/reference/01_system.sql";
}


// The Risk Score cards print the eight pairs that the method's family keeps in its measurements.
TEST_F(ProgramTables, TheRiskScoreCardsPrintThePairsOfTheMeasurements) {
    constexpr int kStan = 900030;
    db().exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
              u"VALUES (:Id, 0, 0, 1, 'Hala', 'H1', '2000-01-01')"_s,
              {{u"Id"_s, kStan}});
    db().exec(u"INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"_s,
              {{u"Id"_s, kStan}});
    db().exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
              u"VALUES (5900, 'Upadek', 'U1', 'TCzynnikRiskScore', 150, 'PWlasny', 0, '')"_s);
    db().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, 5900, 0)"_s,
              {{u"Id"_s, kStan}});
    TStanowisko st(kStan, u"Hala"_s, QString(), u"N"_s, 0, QString(), -1, 0);
    kelm::db::Transaction tr(db());
    TSesjaPom& s = st.DodajSesje(u"Ocena"_s, QDate(2024, 3, 1), tr);
    auto& p = dynamic_cast<kelm::own::TPomCzynnikRiskScore&>(*s.DajListePom(tr).front());
    tr.commit();
    p.DataPom = 45000;
    p.UstawPary({{3, u"Możliwe"_s},
                 {6, u"Częsta"_s},
                 {7, u"Poważne"_s},
                 {126, u"Istotne"_s},
                 {1, u"Rzadkie"_s},
                 {6, u"Częsta"_s},
                 {7, u"Poważne"_s},
                 {42, u"Możliwe"_s}});
    kelm::cards::TDaneKarty dane;
    dane.Stanowisko = &st;
    dane.Sesja = &s;
    dane.ZbierzWierszeRiskScore();
    ASSERT_EQ(dane.WierszeRiskScore.size(), 1);
    const kelm::cards::rRapRiskScore& w = dane.WierszeRiskScore[0];
    EXPECT_EQ(w.PPrzed, u"Możliwe\r3"_s);
    EXPECT_EQ(w.RPrzed, u"Istotne\r126"_s);
    EXPECT_EQ(w.PPo, u"Rzadkie\r1"_s);
    EXPECT_EQ(w.RPo, u"Możliwe\r42"_s);
}

} // namespace
