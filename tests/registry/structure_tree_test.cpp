// The structure tree: what a build as of a date shows, the risk images, the copy, and the
// services on it (id lists, paths, the temporary id table).

#include "core/database_connection.h"
#include "core/list_order.h"
#include "core/options.h"
#include "core/program_state.h"
#include "db/database_builder.h"
#include "framework/structure_path.h"
#include "framework/workstation.h"
#include "platform/db/id_blocks.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/main_window_rules.h"
#include "registry/structure_model.h"
#include "registry/structure_tree.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::framework::DaneStrukt;

namespace {

// The ids of a build's elements, in the order they were added.
QStringList idyWezlow(const TIndeksStruktury& Indeks) {
    QStringList l;
    for (int w = 0; w < Indeks.count(); ++w)
        l << QString::number(Indeks.Id(w));
    return l;
}

// The reference day of the tree tests. The data sit on its edges: workstation 20 is created on it
// and is shown, unit 31 is deleted on it and is gone, unit 32 is deleted a day later and is still
// shown.
const QDate kDzien(2024, 6, 30);
constexpr int kUzytkownik = 7;

// One row of OStrukt. The top element has parent 0, level is stored as NrPoz, and type as
// TypStrukt, where 1 is a workstation and 0 a unit. An invalid deletedOn is stored as NULL.
struct Element {
    int id, parent, level, type;
    const char16_t* code;
    const char16_t* name;
    QDate created;
    int deleted;
    QDate deletedOn;
};

// Enterprise 100 with units 4 (workstations 12, 15 and the empty unit 16) and 9 (workstation
// 20); a unit created after the date, one deleted on it, one deleted after it, and a unit
// hidden from the user with a workstation under it.
const Element kStruktura[] = {
    {100, 0, 0, 0, u"Z", u"Zakład", QDate(2020, 1, 1), 0, {}},
    {4, 100, 1, 0, u"A", u"Wydział A", QDate(2020, 1, 1), 0, {}},
    {9, 100, 1, 0, u"B", u"Wydział B", QDate(2020, 1, 1), 0, {}},
    {30, 100, 1, 0, u"C", u"Utworzony później", QDate(2024, 7, 1), 0, {}},
    {31, 100, 1, 0, u"D", u"Usunięty w dniu", QDate(2020, 1, 1), 1, kDzien},
    {32, 100, 1, 0, u"E", u"Usunięty później", QDate(2020, 1, 1), 1, QDate(2024, 7, 1)},
    {40, 100, 1, 0, u"F", u"Ukryty", QDate(2020, 1, 1), 0, {}},
    {41, 40, 2, 1, u"F1", u"Pod ukrytym", QDate(2020, 1, 1), 0, {}},
    {12, 4, 2, 1, u"A1", u"Tokarz", QDate(2020, 1, 1), 0, {}},
    {15, 4, 2, 1, u"A2", u"Frezer", QDate(2020, 1, 1), 0, {}},
    {16, 4, 2, 0, u"A3", u"Pusty", QDate(2020, 1, 1), 0, {}},
    {20, 9, 2, 1, u"B1", u"Spawacz", QDate(2024, 6, 30), 0, {}},
};

// Works on a copy of the template database whose structure is replaced by kStruktura. Tests change
// rows with exec, element or session first and then call build, because the model shows what the
// database held at the build.
class StructureTree : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetProgramState();
        kelm::core::resetOpcje();
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
        // The template's own structure goes first, so that exact counts and child lists in the
        // tests depend on kStruktura alone.
        exec(u"DELETE FROM OStrukt"_s);
        for (const Element& e : kStruktura)
            element(e);
        // Workstations get their OStanow row in a second pass, after the whole structure is
        // stored. MATCHING (ID) updates a row that already has the id instead of adding another.
        for (const Element& e : kStruktura)
            if (e.type == 1)
                exec(
                    u"UPDATE OR INSERT INTO OStanow (ID, MaKontyn, Blokada) VALUES (:Id, 'N', 0) MATCHING (ID)"_s,
                    {{u"Id"_s, e.id}});
        // A row in ADostepStrukt takes access away: it hides unit 40 from this user, and
        // workstation 41 disappears with it.
        exec(u"INSERT INTO ADostepStrukt (IdStrukt, IdUzytk) VALUES (40, :U)"_s, {{u"U"_s, kUzytkownik}});
        // Workstation 12: latest session on the date 500 (final 10 and 30, computed 20 and 20);
        // a later one does not count. Workstation 15: two sessions on one date, the higher id
        // (503, final 10) decides.
        session(500, 12, QDate(2024, 1, 1), {{10, 20}, {30, 20}});
        session(501, 12, QDate(2024, 7, 1), {{40, 40}});
        // The grade 40 here makes a wrong choice visible: if session 502 decided, workstation 15
        // would get image 6 instead of the 3 that session 503 with grade 10 gives.
        session(502, 15, QDate(2024, 2, 1), {{40, 40}});
        session(503, 15, QDate(2024, 2, 1), {{10, 10}});
    }
    void TearDown() override {
        kelm::core::resetOpcje();
        kelm::core::resetProgramState();
    }
    void exec(const QString& sql, const kelm::db::Params& p = {}) {
        kelm::core::DajBazeDanych().exec(sql, p);
    }
    void element(const Element& e) {
        // The full name is the short one with a prefix, so a test can tell whether Nazwa or
        // SkrotNazwa was read.
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, Kod, SkrotNazwa, Nazwa, DataUtw, "
             u"Usuniety, DataUsun) VALUES (:Id, :P, :L, :T, :K, :S, :N, :U, :D, :DU)"_s,
             {{u"Id"_s, e.id},
              {u"P"_s, e.parent},
              {u"L"_s, e.level},
              {u"T"_s, e.type},
              {u"K"_s, QString::fromUtf16(e.code)},
              {u"S"_s, QString::fromUtf16(e.name)},
              {u"N"_s, QString(u"Pełna nazwa: "_s + QString::fromUtf16(e.name))},
              {u"U"_s, QVariant(e.created)},
              {u"D"_s, e.deleted},
              {u"DU"_s, e.deletedOn.isValid() ? QVariant(e.deletedOn) : QVariant()}});
    }
    // Stores a session and one factor row per (final, computed) pair. Row ids come from the
    // session id and the factor's last digit: session 500 gives 5001 for factor 30001 and 5002 for
    // 30002. They stay unique for up to ten pairs. The braces are evaluated left to right, so the
    // row id uses the factor before factor++ raises it.
    void session(int id, int stan, const QDate& d, const QList<QPair<int, int>>& grades) {
        exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :S, 'S', :D)"_s,
             {{u"Id"_s, id}, {u"S"_s, stan}, {u"D"_s, d}});
        int factor = 30001;
        for (const auto& [final, computed] : grades)
            exec(
                u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, OCENAKONC, OCENAKOMP) VALUES (:Id, :S, :C, :K, :M)"_s,
                {{u"Id"_s, id * 10 + factor % 10},
                 {u"S"_s, id},
                 {u"C"_s, factor++},
                 {u"K"_s, final},
                 {u"M"_s, computed}});
    }
    // Rebuilds the shared model for the test user and refreshes ids with it. The flag picks
    // computed grades instead of final ones. Indexes and element pointers taken before a call
    // belong to the previous build.
    void build(bool computed = false, const QDate& day = kDzien) {
        ParametryDrzewa p;
        p.DataStanu = day;
        p.IdUzytkownika = kUzytkownik;
        p.OcenaRyzKol = computed;
        model.Buduj(kelm::core::DajBazeDanych(), p);
        ids = idyWezlow(model.Indeks());
    }
    static QStringList children(const QModelIndex& w) {
        QStringList l;
        for (int i = 0; i < w.model()->rowCount(w); ++i)
            l << w.model()->index(i, 0, w).data().toString();
        return l;
    }
    static QStringList top(const QAbstractItemModel& m) {
        QStringList l;
        for (int i = 0; i < m.rowCount(); ++i)
            l << m.index(i, 0).data().toString();
        return l;
    }
    // Uses a fresh overlay with no view, in which nothing is expanded, so a unit with children
    // gives obZwiniety and one without gives obRozwiniety. Asking for a workstation's image is
    // also what makes the model read grades.
    int image(int id) {
        TNakladkaStruktury overlay(TNakladkaStruktury::Obrazki::ZRyzykiem);
        overlay.setSourceModel(&model);
        return overlay.IndeksObrazkaWezla(overlay.mapFromSource(model.ZnajdzWezel(id)));
    }
    TModelStruktury model;
    QStringList ids;
};

TEST_F(StructureTree, ShowsWhatExistsOnTheDateAndWhatTheUserMaySee) {
    build();
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex top = model.index(0, 0);
    EXPECT_EQ(top.data().toString(), u"[Z] Zakład"_s);
    EXPECT_EQ(top.data(Qt::UserRole).toInt(), 100) << "the item data is the element id";
    EXPECT_EQ(children(top),
              (QStringList{u"[A] Wydział A"_s, u"[B] Wydział B"_s, u"[E] Usunięty później"_s}));
    EXPECT_EQ(children(model.index(0, 0, top)),
              (QStringList{u"[A1] Tokarz"_s, u"[A2] Frezer"_s, u"[A3] Pusty"_s}));
    EXPECT_EQ(children(model.index(1, 0, top)), QStringList{u"[B1] Spawacz"_s})
        << "created on the date itself";
    // Twelve rows less four: 30 is not yet created, 31 is already deleted, 40 is hidden and 41
    // lies under it. That leaves 100, 4, 9, 32, 12, 15, 16 and 20.
    EXPECT_EQ(ids.size(), 8);
    EXPECT_FALSE(ids.contains(u"41"_s)) << "hidden together with its unit";
    EXPECT_FALSE(model.ZnajdzWezel(41).isValid());
    const auto* s = StruktWezla(model.index(0, 0, model.index(0, 0, top)));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Id, 12);
    EXPECT_EQ(s->Nazwa, u"Pełna nazwa: Tokarz"_s);
    EXPECT_EQ(s->IdRodzStrukt, 4);
    // The parent reached through the model must be the same index as the one found by id, so both
    // ways of getting to a node can be mixed.
    EXPECT_EQ(model.parent(model.ZnajdzWezel(12)), model.ZnajdzWezel(4));
}

TEST_F(StructureTree, AddressDataComeWithTheElementsThatHaveThem) {
    exec(
        u"UPDATE OStrukt SET Gmina = 'Gliwice', NrRegon = '123456785', Email = 'biuro@zaklad.pl' WHERE Id = 100"_s);
    exec(u"UPDATE OStrukt SET Telefon = '32 111 22 33' WHERE Id = 15"_s);
    build();
    const auto* zaklad = StruktWezla(model.ZnajdzWezel(100));
    ASSERT_TRUE(zaklad->Adresowe);
    EXPECT_EQ(zaklad->DajAdresowe().Gmina, u"Gliwice"_s);
    EXPECT_EQ(zaklad->DajAdresowe().NrRegon, u"123456785"_s);
    EXPECT_EQ(zaklad->DajAdresowe().Email, u"biuro@zaklad.pl"_s);
    // The address part exists because other columns of this element are filled; a column left
    // unset comes as an empty text in it.
    EXPECT_TRUE(zaklad->DajAdresowe().Telefon.isEmpty());
    const auto* frezer = StruktWezla(model.ZnajdzWezel(15));
    EXPECT_EQ(frezer->DajAdresowe().Telefon, u"32 111 22 33"_s);
    const auto* tokarz = StruktWezla(model.ZnajdzWezel(12));
    EXPECT_FALSE(tokarz->Adresowe) << "a workstation without address data holds none";
    // DajAdresowe can be called without testing Adresowe first: for an element that has no address
    // data it still gives a part with empty fields.
    EXPECT_TRUE(tokarz->DajAdresowe().Gmina.isEmpty());
}

// A build keeps rows; an element is made when first asked for, once, and holds what its row
// holds (as a read of the row gives it): texts with Polish letters, a leading byte-order mark,
// characters beyond the basic plane,
// a name at its full length, NULL texts and dates.
TEST_F(StructureTree, ElementsAreMadeOnceWhenAskedForAndHoldTheirRows) {
    const QString bom = QString(QChar(0xFEFF)) + u"Ż-1"_s;
    const QString beyond = u"Spawacz 🔥 gęś"_s;
    // The long name uses a letter that takes two bytes in UTF-8, so 250 characters are 500 bytes.
    // A limit counted in bytes would cut it, and the size check at the end would show that.
    exec(u"UPDATE OStrukt SET Kod = :K, SkrotNazwa = :S, Nazwa = :N WHERE Id = 20"_s,
         {{u"K"_s, bom}, {u"S"_s, beyond}, {u"N"_s, u"ą"_s.repeated(250)}});
    exec(u"UPDATE OStrukt SET Kod = NULL, SkrotNazwa = '', Nazwa = NULL WHERE Id = 16"_s);
    build();
    const TIndeksStruktury& I = model.Indeks();
    // Has to come before the first call of Element or StruktWezla on this build, since those make
    // elements. build itself reads just the ids.
    EXPECT_EQ(I.Elementy()->count(), 0) << "a build makes no element";
    const int w20 = I.ZnajdzWezel(20);
    EXPECT_EQ(I.Kod(w20), u"Ż-1"_s) << "a leading byte-order mark dropped, as every read of a text drops it";
    EXPECT_EQ(I.SkrotNazwa(w20), beyond);
    EXPECT_EQ(I.Elementy()->count(), 0) << "texts are read without making the element";
    // Compares addresses: the second request must return the same object, because callers keep
    // pointers and references to elements.
    EXPECT_EQ(&I.Element(w20), &I.Element(w20));
    EXPECT_EQ(I.Elementy()->count(), 1) << "made once";

    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    // Reads the same rows straight from the table, apart from the model. The comparisons below
    // take columns by position, so the order in this SELECT must match them.
    kelm::db::Query q(tr, u"SELECT Id, IDRodzStrukt, NrPoz, TypStrukt, Kod, SkrotNazwa, Nazwa, Usuniety, DataUtw, "
                          u"DataUsun FROM OStrukt"_s);
    q.exec();
    int seen = 0;
    while (q.next()) {
        const int w = I.ZnajdzWezel(q.value(0).toInt());
        // Rows that the build left out, such as 30, 31, 40 and 41, have no node and are passed
        // over. The later check of seen against count makes sure that no shown element was skipped
        // this way.
        if (w == TIndeksStruktury::kBrak) continue;
        ++seen;
        const kelm::framework::TStrukt& S = I.Element(w);
        const std::string what = "element " + std::to_string(S.Id);
        EXPECT_EQ(S.IdRodzStrukt, q.value(1).toInt()) << what;
        EXPECT_EQ(S.NrPoz, q.value(2).toInt()) << what;
        EXPECT_EQ(S.TypStrukt, q.value(3).toInt()) << what;
        EXPECT_EQ(S.Kod, q.value(4).toString()) << what;
        EXPECT_EQ(S.SkrotNazwa, q.value(5).toString()) << what;
        EXPECT_EQ(S.Nazwa, q.value(6).toString()) << what;
        EXPECT_EQ(S.Usuniety, q.value(7).toInt()) << what;
        // Elements hold dates as numbers, and a NULL date is held as 0.0.
        EXPECT_EQ(S.DataUtw, q.value(8).isNull() ? 0.0 : kelm::core::toDateTime(q.value(8).toDate())) << what;
        EXPECT_EQ(S.DataUsun, q.value(9).isNull() ? 0.0 : kelm::core::toDateTime(q.value(9).toDate())) << what;
        EXPECT_EQ(S.PoziomRyzyka, 0) << what;
        EXPECT_EQ(I.Kod(w), S.Kod) << what;
        EXPECT_EQ(I.SkrotNazwa(w), S.SkrotNazwa) << what;
        EXPECT_EQ(I.Id(w), S.Id) << what;
        EXPECT_EQ(I.TypStrukt(w), S.TypStrukt) << what;
    }
    EXPECT_EQ(seen, I.count());
    // The loop asked for the element of each node, and node 20 had been asked for before it. Equal
    // counts show that no second object was made for it.
    EXPECT_EQ(I.Elementy()->count(), I.count());
    EXPECT_EQ(I.Element(w20).Nazwa.size(), 250);
}

// The images checked in this file map grades like this: no session gives 2, grade 10 gives 3, 20
// gives 4, 30 gives 5 and 40 gives 6. Units ignore grades and show whether they are expanded.
TEST_F(StructureTree, ImagesFollowTheHighestGradeOfTheLatestSession) {
    build();
    EXPECT_EQ(image(12), 5) << "final grades 10 and 30";
    EXPECT_EQ(image(15), 3) << "same date: the higher session id";
    EXPECT_EQ(image(20), 2) << "no session";
    EXPECT_EQ(image(16), obRozwiniety) << "a unit without children";
    EXPECT_EQ(image(4), obZwiniety);
    build(true);
    EXPECT_EQ(image(12), 4) << "computed grades 20 and 20";
}

// Each unit's children by text, texts equal but for case by the code or by the short name as the
// option says, then by id, whatever order the level's rows come in: unit 4's rows in order, unit
// 9's not, read interleaved.
TEST_F(StructureTree, ChildrenOfEveryUnitComeInOrderWhateverOrderTheLevelIsRead) {
    for (const Element& e : {Element{63, 9, 2, 1, u"Q", u"q", QDate(2020, 1, 1), 0, {}},
                             Element{66, 4, 2, 1, u"A4", u"Wiertacz", QDate(2020, 1, 1), 0, {}},
                             Element{64, 9, 2, 1, u"q", u"Q", QDate(2020, 1, 1), 0, {}},
                             Element{67, 4, 2, 1, u"A5", u"Szlifierz", QDate(2020, 1, 1), 0, {}},
                             Element{65, 9, 2, 1, u"P", u"p", QDate(2020, 1, 1), 0, {}}})
        element(e);
    for (const bool kod : {true, false}) {
        // The parameters are filled here and not by build, because build does not set
        // SortStrukKod.
        ParametryDrzewa p;
        p.DataStanu = kDzien;
        p.IdUzytkownika = kUzytkownik;
        p.SortStrukKod = kod;
        model.Buduj(kelm::core::DajBazeDanych(), p);
        EXPECT_EQ(children(model.ZnajdzWezel(4)), (QStringList{u"[A1] Tokarz"_s, u"[A2] Frezer"_s, u"[A3] Pusty"_s,
                                                               u"[A4] Wiertacz"_s, u"[A5] Szlifierz"_s}));
        // The two texts differ only in case, so the option decides, and upper case comes first. By
        // code, Q of element 63 precedes q of 64, giving "[Q] q" first. By short name, Q of
        // element 64 precedes q of 63, giving "[q] Q" first.
        const QStringList rowne = kod ? QStringList{u"[Q] q"_s, u"[q] Q"_s} : QStringList{u"[q] Q"_s, u"[Q] q"_s};
        EXPECT_EQ(children(model.ZnajdzWezel(9)), QStringList({u"[B1] Spawacz"_s, u"[P] p"_s}) + rowne)
            << (kod ? "by code" : "by short name");
    }
}

// A build reads no grade; the first image asked for of a workstation reads those of its unit's
// workstations with one statement, the other workstations of the unit read none; a new build reads
// them again, for its own date.
TEST_F(StructureTree, GradesAreReadPerUnitWhenAWorkstationIsFirstShown) {
    int odczyty = 0;
    // Removes the observer even when an assertion ends the test early. The observer refers to
    // odczyty, which is declared before this guard and therefore destroyed after it, so no
    // statement can reach a counter that is gone.
    struct Koniec {
        ~Koniec() { kelm::db::setStatementObserver({}); }
    } koniec;
    // Counts executed statements that mention OSesPom, the table of sessions. The build's own
    // queries on the structure do not count, which is why 0 is expected after it.
    kelm::db::setStatementObserver(
        [&odczyty](kelm::db::StatementEvent e, const QString& sql, const kelm::db::Params&) {
            if (e == kelm::db::StatementEvent::Executed && sql.contains(u"OSesPom"_s, Qt::CaseInsensitive))
                ++odczyty;
        });
    build();
    EXPECT_EQ(odczyty, 0) << "the build";
    // This request makes the element of workstation 12, the single one counted below. Its level is
    // still 0 because making an element does not read grades.
    EXPECT_EQ(StruktWezla(model.ZnajdzWezel(12))->PoziomRyzyka, 0) << "not read yet";
    EXPECT_EQ(image(4), obZwiniety);
    EXPECT_EQ(image(16), obRozwiniety);
    EXPECT_EQ(odczyty, 0) << "units show no grade";
    EXPECT_EQ(model.Indeks().Elementy()->count(), 1)
        << "only workstation 12's, asked for above: a unit's image makes none";
    // Workstations 12 and 15 share unit 4, so this one statement brings both grades, and the image
    // of 12 below must not add to the count.
    EXPECT_EQ(image(15), 3);
    EXPECT_EQ(odczyty, 1);
    EXPECT_EQ(image(12), 5);
    // The role gives the grade itself, 30, where the image gives its number, 5.
    EXPECT_EQ(model.ZnajdzWezel(12).data(TModelStruktury::RolaPoziomuRyzyka).toInt(), 30);
    EXPECT_EQ(odczyty, 1) << "read with its sibling";
    // Workstation 20 has no session, but that is known only after unit 9 has been read, hence the
    // second statement.
    EXPECT_EQ(image(20), 2);
    EXPECT_EQ(odczyty, 2) << "another unit";
    // On this date session 501 with grade 40 becomes the latest of workstation 12. The count going
    // from 2 to 3 shows that grades of the previous build are not reused.
    build(false, QDate(2024, 7, 1));
    EXPECT_EQ(image(12), 6) << "the later session on the new date";
    EXPECT_EQ(odczyty, 3);
}

// Two dialogs on the main tree's model: each its own current node, expansions and ticks; a
// rebuild for another date shows the new tree in every view, ticks kept where the element stays.
TEST_F(StructureTree, ViewsOnOneModelKeepTheirOwnStateAndShowEveryRebuild) {
    build();
    // The main view keeps the default images and has no ticks. The two others stand for dialogs
    // and use the picker's images; KopiujDrzewo puts them on the same model object, so whatever
    // differs between the views must live in their overlays.
    TWidokStruktury main;
    main.UstawModel(&model);
    TWidokStruktury a(nullptr, TNakladkaStruktury::Obrazki::Wyboru),
        b(nullptr, TNakladkaStruktury::Obrazki::Wyboru);
    KopiujDrzewo(main, a);
    KopiujDrzewo(main, b);
    ASSERT_EQ(a.ModelStruktury(), &model) << "nothing copied";
    EXPECT_EQ(top(*a.model()), top(model));
    // Ticks are switched on for one overlay at a time. The main view's overlay is left alone,
    // which is why its nodes give no value for the check state role.
    a.Nakladka()->UstawZaznaczanie(true);
    b.Nakladka()->UstawZaznaczanie(true);
    // One tick is set through the view's model, as a check box would do it, and the next by
    // element id. Both must end in the same list, here 15 and 32.
    ASSERT_TRUE(a.model()->setData(a.IndeksWidoku(model.ZnajdzWezel(15)), Qt::Checked, Qt::CheckStateRole));
    a.Nakladka()->Zaznacz(32, true);
    b.Nakladka()->Zaznacz(12, true);
    EXPECT_EQ(a.Nakladka()->Zaznaczone(), (QList<int>{15, 32}));
    EXPECT_EQ(b.Nakladka()->Zaznaczone(), QList<int>{12});
    EXPECT_EQ(a.IndeksWidoku(model.ZnajdzWezel(12)).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(b.IndeksWidoku(model.ZnajdzWezel(12)).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(main.IndeksWidoku(model.ZnajdzWezel(12)).data(Qt::CheckStateRole).isValid())
        << "no ticks where the dialog did not ask for them";

    ASSERT_TRUE(a.UstawBiezacy(15));
    ASSERT_TRUE(b.UstawBiezacy(100));
    EXPECT_EQ(a.BiezacyElement()->Id, 15);
    EXPECT_EQ(b.BiezacyElement()->Id, 100);
    // Expansion is kept per view: the same node 100 now has the open image in this view and the
    // closed one in the other.
    a.expand(a.IndeksWidoku(model.ZnajdzWezel(100)));
    EXPECT_EQ(a.Nakladka()->IndeksObrazkaWezla(a.IndeksWidoku(model.ZnajdzWezel(100))), obRozwiniety);
    EXPECT_EQ(b.Nakladka()->IndeksObrazkaWezla(b.IndeksWidoku(model.ZnajdzWezel(100))), obZwiniety);
    // With the risk images the same workstation would show 5 for its grade 30.
    EXPECT_EQ(a.Nakladka()->IndeksObrazkaWezla(a.IndeksWidoku(model.ZnajdzWezel(12))), 2)
        << "the picker's images: a workstation without risk";

    build(false, QDate(2024, 7, 1)); // unit 30 is created, unit 32 deleted on that day
    for (const TWidokStruktury* v : {&main, &a, &b})
        EXPECT_EQ(children(v->model()->index(0, 0)),
                  (QStringList{u"[A] Wydział A"_s, u"[B] Wydział B"_s, u"[C] Utworzony później"_s}));
    // Ticks are kept by element id, so they survive the exchange of nodes: 15 is still in the tree
    // and stays ticked, while 32 left the tree and drops out of the list.
    EXPECT_EQ(a.Nakladka()->Zaznaczone(), QList<int>{15}) << "the deleted unit's tick goes";
    EXPECT_EQ(b.Nakladka()->Zaznaczone(), QList<int>{12});
    // Expansions are treated differently from ticks: node 100 is still there, but it is collapsed
    // again after the rebuild.
    EXPECT_EQ(a.Nakladka()->IndeksObrazkaWezla(a.IndeksWidoku(model.ZnajdzWezel(100))), obZwiniety)
        << "the new tree comes collapsed";
}

TEST_F(StructureTree, ARebuildFreesThePreviousElementsOnceNobodyHoldsThem) {
    build();
    // A weak pointer watches the index without keeping it alive; a shared one here would itself be
    // a holder and the later check for expiry could not pass.
    std::weak_ptr<const TIndeksStruktury> first = model.WspolnyIndeks();
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(first.lock()->count(), 8);
    {
        // Plays a reader that keeps a build across a rebuild. Element 15 has not been asked for so
        // far, so the old index makes it after the model has moved on, from rows it must still
        // hold itself.
        std::shared_ptr<const TIndeksStruktury> held = model.WspolnyIndeks();
        build();
        ASSERT_FALSE(first.expired()) << "still held";
        EXPECT_EQ(held->Element(held->ZnajdzWezel(15)).SkrotNazwa, u"Frezer"_s);
    }
    // The block above has ended and with it the last holder, as the model already has the next
    // index.
    EXPECT_TRUE(first.expired()) << "freed with the last holder";
    std::vector<std::weak_ptr<const TIndeksStruktury>> builds{model.WspolnyIndeks()};
    for (int i = 0; i < 10; ++i) {
        build();
        builds.push_back(model.WspolnyIndeks());
    }
    // The vector holds eleven builds: the one before the loop and ten from it. The first ten must
    // be gone; the last is left out because the model still holds it.
    for (std::size_t i = 0; i + 1 < builds.size(); ++i)
        EXPECT_TRUE(builds[i].expired()) << "build " << i;
    EXPECT_EQ(builds.back().lock()->count(), 8);
    EXPECT_EQ(StruktWezla(model.ZnajdzWezel(12))->Nazwa, u"Pełna nazwa: Tokarz"_s);
}

TEST_F(StructureTree, WorkstationAndUnitIdListsFollowTheChildOrder) {
    build();
    // The list has the workstations below the node in child order, and a unit without children
    // contributes 0. For unit 4 that gives 12, 15 and then 0 for unit 16. Asked directly, unit 16
    // gives "0" and a workstation gives its own id.
    EXPECT_EQ(DajIdStanowisk(model.Indeks(), 4), u"12,15,0"_s);
    EXPECT_EQ(DajIdStanowisk(model.Indeks(), 16), u"0"_s);
    EXPECT_EQ(DajIdStanowisk(model.Indeks(), 12), u"12"_s);
    // Workstations 12 and 15 both lead to unit 4, which is listed once; the 0 again comes from the
    // empty unit 16.
    EXPECT_EQ(DajIdKomorek(model.Indeks(), 4), u"4,0"_s);
    EXPECT_EQ(DajIdPrzeds(model.ZnajdzWezel(20)), 100);
    // An id without a node throws instead of giving an empty list. Unit 41 exists in the table but
    // is not in this user's tree.
    EXPECT_THROW(DajIdStanowisk(model.Indeks(), 41), NieznanyWezelDrzewa);
    // Any view's node gives the same.
    TWidokStruktury view;
    view.UstawModel(&model);
    EXPECT_EQ(DajIdStanWezla(view.IndeksWidoku(model.ZnajdzWezel(4))), u"12,15,0"_s);
    EXPECT_EQ(DajIdPrzeds(view.IndeksWidoku(model.ZnajdzWezel(20))), 100);
}

// Expanding and collapsing a subtree from the popup: the whole subtree of the current node, and
// only in that view.
TEST_F(StructureTree, ExpandAndCollapseWorkOnTheCurrentSubtreeOfOneView) {
    build();
    TWidokStruktury a, b;
    a.UstawModel(&model);
    b.UstawModel(&model);
    ASSERT_TRUE(a.UstawBiezacy(100));
    a.RozwinPoddrzewo(true);
    // These three are the nodes with children. Units 16 and 32 have none, so the set of expanded
    // ids checked below does not contain them.
    for (int id : {100, 4, 9})
        EXPECT_TRUE(a.isExpanded(a.IndeksWidoku(model.ZnajdzWezel(id)))) << id;
    EXPECT_FALSE(b.isExpanded(b.IndeksWidoku(model.ZnajdzWezel(100))));
    EXPECT_EQ(a.Nakladka()->Rozwiniete(), (QSet<int>{100, 4, 9}));
    ASSERT_TRUE(a.UstawBiezacy(4));
    a.RozwinPoddrzewo(false);
    EXPECT_FALSE(a.isExpanded(a.IndeksWidoku(model.ZnajdzWezel(4))));
    EXPECT_TRUE(a.isExpanded(a.IndeksWidoku(model.ZnajdzWezel(9)))) << "outside the subtree";
    // Collapsing from the top must also clear node 9, which the previous collapse of unit 4 left
    // open; the overlay's set ends empty.
    ASSERT_TRUE(a.UstawBiezacy(100));
    a.RozwinPoddrzewo(false);
    EXPECT_TRUE(a.Nakladka()->Rozwiniete().isEmpty());
}

TEST(StructureTreeLists, UnitsHoldingWorkstationsComeOnceEachInFirstOrder) {
    // Unit 1 holds unit 4 (workstations 12 and 15) and unit 9 (workstation 20).
    TIndeksStruktury I;
    // Builds an index by hand, without a database. The element is filled before Dodaj takes it,
    // and the returned node number serves as the parent of the next ones. The top node has kBrak
    // as its parent.
    auto node = [&I](int parent, int id, int parentId, int type) {
        TStrukt& S = I.Elementy()->Nowy();
        S.Id = id;
        S.IdRodzStrukt = parentId;
        S.TypStrukt = type;
        S.Kod = QString::number(id);
        return I.Dodaj(S, parent);
    };
    const int top = node(TIndeksStruktury::kBrak, 1, 0, 0);
    const int u4 = node(top, 4, 1, 0);
    node(u4, 12, 4, 1);
    node(u4, 15, 4, 1);
    node(node(top, 9, 1, 0), 20, 9, 1);
    // Called once the last node is in, before children and lists are read.
    I.Uporzadkuj();
    // The raw list has one entry per workstation: 12 gives 4, 15 gives 4 and 20 gives 9.
    // DajIdKomorek drops the repeated entry and returns "4,9".
    EXPECT_EQ(I.DajIdKomorekWezla(top), u"4,4,9"_s);
    EXPECT_EQ(DajIdKomorek(I, 1), u"4,9"_s);
    EXPECT_EQ(DajIdStanowisk(I, 1), u"12,15,20"_s);
    // Repeats are found by whole ids: the second 7 and the second 3 go, while 30 stays although it
    // begins with 3.
    EXPECT_EQ(UsunPowtorzenia(u"7,3,7,30,3"_s), u"7,3,30"_s);
}

// Children by text as the sorted views show them (Polish alphabet, case ignored), equal texts in
// the order they were added: codes whose characters sort otherwise, and ties.
TEST(StructureTreeLists, ChildrenComeByTextEqualTextsInTheOrderAdded) {
    struct Case {
        const char* what;
        QList<QPair<QString, QString>> added; // code, name
        QList<int> order;                     // positions of the added children
    };
    // An expected order lists positions from the added column. For M, Ł, L, added as 0, 1, 2, the
    // sorted children are L, Ł, M, hence 2, 1, 0. With equal codes the names Żuraw, Zbiornik,
    // źródło come as Z, Ź, Ż, hence 1, 2, 0.
    const Case cases[] = {
        {"already in order", {{u"A1"_s, u"x"_s}, {u"A2"_s, u"x"_s}, {u"B1"_s, u"x"_s}}, {0, 1, 2}},
        {"Ł between L and M", {{u"M"_s, u"x"_s}, {u"Ł"_s, u"x"_s}, {u"L"_s, u"x"_s}}, {2, 1, 0}},
        {"case ignored", {{u"b"_s, u"x"_s}, {u"A"_s, u"x"_s}, {u"C"_s, u"x"_s}}, {1, 0, 2}},
        {"equal texts keep the order added",
         {{u"K"_s, u"x"_s}, {u"A"_s, u"y"_s}, {u"K"_s, u"x"_s}},
         {1, 0, 2}},
        {"equal but for case: the order added", {{u"k"_s, u"X"_s}, {u"K"_s, u"x"_s}}, {0, 1}},
        {"names decide after equal codes",
         {{u"K"_s, u"Żuraw"_s}, {u"K"_s, u"Zbiornik"_s}, {u"K"_s, u"źródło"_s}},
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        TIndeksStruktury I;
        TStrukt& top = I.Elementy()->Nowy();
        top.Id = 1;
        const int t = I.Dodaj(top, TIndeksStruktury::kBrak);
        for (int i = 0; i < c.added.size(); ++i) {
            TStrukt& S = I.Elementy()->Nowy();
            // Ids start at 10, so taking 10 off the id of a child gives back the position at which
            // it was added.
            S.Id = 10 + i;
            S.Kod = c.added[i].first;
            S.SkrotNazwa = c.added[i].second;
            I.Dodaj(S, t);
        }
        I.Uporzadkuj();
        QList<int> order;
        for (int r = 0; r < I.IleDzieci(t); ++r)
            order << I.Element(I.Dziecko(t, r)).Id - 10;
        EXPECT_EQ(order, c.order) << c.what;
    }
}

TEST_F(StructureTree, APathHasOneLineEndedByCrPerLevel) {
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    EXPECT_EQ(DajSciezkeStrukt(tr, 12, 0), u"Zakład\rWydział A\rTokarz\r"_s);
    EXPECT_EQ(DajSciezkeStrukt(tr, 12, 1), u"Zakład\rWydział A\rTokarz\r"_s) << "option off: short names";
    // The option stays on for the rest of the test, so the calls with 0 below also show that they
    // keep to short names. TearDown resets it.
    kelm::core::Opcje().WydrKPPelnaNazwa = true;
    EXPECT_EQ(DajSciezkeStrukt(tr, 12, 1),
              u"Pełna nazwa: Zakład\rPełna nazwa: Wydział A\rPełna nazwa: Tokarz\r"_s);
    // An id without a row still gives one line, an empty one with its CR.
    EXPECT_EQ(DajSciezkeStrukt(tr, 12345, 0), u"\r"_s);
    // The paths of many elements from one reading: the same texts, short names whatever the option.
    const kelm::framework::TSciezkiStrukt Sciezki(tr);
    // Element 12 has three levels, while 1 and 12345 have no row here, so the empty case is
    // compared as well.
    for (const int Id : {12, 1, 12345})
        EXPECT_EQ(Sciezki.Sciezka(Id), DajSciezkeStrukt(tr, Id, 0)) << Id;
    // A parent that is gone ends the path with an empty line, as the statement per level does.
    kelm::db::Query(tr, u"UPDATE OStrukt SET IdRodzStrukt = 999999 WHERE Id = 12"_s).exec();
    // A new object is made because Sciezki was read before the update and still has the old
    // parent.
    EXPECT_EQ(kelm::framework::TSciezkiStrukt(tr).Sciezka(12), DajSciezkeStrukt(tr, 12, 0));
    // The missing parent gives the first, empty line and the search upward stops there, so the
    // enterprise and the unit are no longer in the path.
    EXPECT_EQ(DajSciezkeStrukt(tr, 12, 0), u"\rTokarz\r"_s);
}

TEST(StructureTreeLists, ListsAboveFourHundredCommasGoToTheTemporaryTable) {
    // Writes the ids from 1 to n, which takes n - 1 commas: 401 ids have 400 commas and are still
    // within the limit, and 402 ids have 401.
    auto list = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QString::number(i);
        return l.join(u',');
    };
    EXPECT_EQ(LiczPrzecinki(list(401)), 400);
    EXPECT_LE(LiczPrzecinki(list(401)), kMaksPrzecinkowListy);
    EXPECT_EQ(LiczPrzecinki(list(402)), 401);
    // An empty text has 0 commas, the same as a list of one id, so the count cannot tell these two
    // apart.
    EXPECT_EQ(LiczPrzecinki(QString()), 0);
}

TEST_F(StructureTree, TheTemporaryIdTableHoldsTheLastListOfThisConnection) {
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    // Reads the table in the same transaction and sorts it by number, so the result does not
    // depend on the order of insertion: "12,15,0" comes back as "0,12,15".
    auto rows = [&tr] {
        kelm::db::Query q(tr, u"SELECT LIST(IdPom, ',') FROM (SELECT IdPom FROM TMPIDSTAN ORDER BY IdPom)"_s);
        q.exec();
        return q.next() ? q.value(0).toString() : QString();
    };
    EXPECT_EQ(UtworzTabTemp(tr, u"12,15,0"_s), u"TMPIDSTAN"_s);
    EXPECT_EQ(rows(), u"0,12,15"_s);
    UtworzTabTemp(tr, u"4,9"_s);
    EXPECT_EQ(rows(), u"4,9"_s) << "a second list replaces the first";
    // Committed before the second connection looks, so that its count of 0 comes from the table's
    // rows being private to a connection and not from an unfinished transaction.
    tr.commit();

    // Another connection sees none of it.
    auto other = kelm::core::openSecondConnection();
    EXPECT_EQ(other->scalar(u"SELECT COUNT(*) FROM TMPIDSTAN"_s).toInt(), 0);

    kelm::db::Transaction tr2(kelm::core::DajBazeDanych());
    // An item that is not a number makes the call throw. Whatever the failed call or the earlier
    // list has left behind, UsunTabTemp must then leave the table empty, which the count checks.
    EXPECT_THROW(UtworzTabTemp(tr2, u"4,x"_s), kelm::core::Exception);
    UsunTabTemp(tr2);
    kelm::db::Query q(tr2, u"SELECT COUNT(*) FROM TMPIDSTAN"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// The level query as the tree used it before it took the highest grade as a subquery: one row
// per session on the latest date and per factor with the highest grade, thinned out by the build
// to the row of the highest session id (the first such row).
const char16_t* const kDawneZapytanie[] = {
    u" SELECT OStrukt.Id AS IdStrukt, OSesPom.Id AS IdSesPom, IDRodzStrukt, NrPoz, TypStrukt, OSesPom.Data, ",
    u" %1 As OcenaKol,",
    u" SkrotNazwa, Kod, OStrukt.Nazwa, Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, ",
    u" Nip, NrRegon, KodEKD, NrPIS, BranzaKGN, Usuniety, DataUtw, DataUsun, Email, PlikLogo, KodPKD ",
    u" FROM OStrukt LEFT OUTER JOIN OSesPom ON (OStrukt.Id = OSesPom.IdStan AND OSesPom.Data = (SELECT "
    u"MAX(Data) "
    u"FROM OSesPom WHERE IdStan = OStrukt.Id AND OSesPom.Data <= :DataUtw))",
    u" LEFT OUTER JOIN PCzynSes ON (OSesPom.Id = PCzynSes.IdSesjaPom AND ",
    u" %1 = (SELECT MAX(%1)",
    u" FROM PCzynSes WHERE IdSesjaPom = OSesPom.id))",
    u" WHERE (DataUtw <= :DataUtw) AND (Usuniety = 0 OR (Usuniety = 1 AND DataUsun > :DataUtw))",
    u" AND NrPoz = :NrPoz",
};

// The columns compared between the old and the new queries. Their order fixes the positions in the
// collected lists: OCENAKOL is at index 4, and the counting of grades in the test below relies on
// that.
const char16_t* const kKolumnyElementu[] = {
    u"IDSTRUKT", u"IDRODZSTRUKT", u"NRPOZ",    u"TYPSTRUKT", u"OCENAKOL",  u"SKROTNAZWA", u"KOD",
    u"NAZWA",    u"GMINA",        u"MIEJSCOW", u"ADRES",     u"KODPOCZ",   u"TELEFON",    u"FAX",
    u"NIP",      u"NRREGON",      u"KODEKD",   u"NRPIS",     u"BRANZAKGN", u"USUNIETY",   u"DATAUTW",
    u"DATAUSUN", u"EMAIL",        u"PLIKLOGO", u"KODPKD",
};

// Element id -> the element's columns, one row per element.
using WynikPoziomu = std::map<int, QVariantList>;

// A grade as a plain number, or null.
QVariant ocena(const QVariant& v) {
    // The two queries may return the grade in different numeric types. Converting to int makes the
    // values comparable, and NULL is kept apart from a grade of 0.
    return v.isNull() ? QVariant() : QVariant(v.toInt());
}

// The old query's rows of one level (oceny null), or the level query's rows with the grades of
// the grade query (oceny: workstation id -> grade).
WynikPoziomu poziom(kelm::db::Transaction& tr, const QString& sql, int nrPoz,
                    const std::map<int, QVariant>* oceny) {
    kelm::db::Query q(tr, sql);
    q.bind(u"DataUtw"_s, kDzien).bind(u"NrPoz"_s, nrPoz).exec();
    WynikPoziomu wynik;
    // The highest session id taken so far for an element, used for the old query only; -1 stands
    // for an element without a session.
    std::map<int, int> sesja;
    while (q.next()) {
        const int id = q.value(u"IDSTRUKT"_s).toInt();
        if (!oceny) {
            const int s = q.isNull(u"IDSESPOM"_s) ? -1 : q.value(u"IDSESPOM"_s).toInt();
            // A row replaces the stored one only if its session id is higher. With rows of
            // sessions 501, 503, 503, 502 the first is taken, the second replaces it and the last
            // two are skipped. Equal ids occur when several factors of a session share its highest
            // grade.
            if (sesja.count(id) && sesja[id] >= s) continue;
            sesja[id] = s;
        } else {
            EXPECT_EQ(wynik.count(id), 0u) << "element " << id << " twice";
        }
        QVariantList kolumny;
        for (const char16_t* k : kKolumnyElementu) {
            const QString kolumna = QString::fromUtf16(k);
            if (kolumna != u"OCENAKOL"_s) {
                kolumny << q.value(kolumna);
            } else if (!oceny) {
                kolumny << ocena(q.value(kolumna));
            } else {
                const auto o = oceny->find(id);
                // Units and workstations without a grade have no entry in the map and get a null,
                // as the outer join of the old query gives them.
                kolumny << (o == oceny->end() ? QVariant() : o->second);
            }
        }
        wynik[id] = kolumny;
    }
    return wynik;
}

// Workstation id -> grade, from the grade query (of every workstation, or of the ids given by
// blocks of its block form).
std::map<int, QVariant> ocenyStanowisk(kelm::db::Transaction& tr, bool komp,
                                       const QList<int>* ids = nullptr) {
    kelm::db::Query q(tr, ids ? ZapytanieOcen(komp, kBlokOcen) : ZapytanieOcen(komp));
    std::map<int, QVariant> wynik;
    // Without ids the body runs once, for od equal to 0, and the loop then ends. With ids it goes
    // on in steps of kBlokOcen until the start lies beyond the list, so the last block may be only
    // partly filled.
    for (qsizetype od = 0; od == 0 || (ids && od < ids->size()); od += kBlokOcen) {
        q.bind(u"DataUtw"_s, kDzien);
        if (ids) kelm::db::ZwiazBlok(q, u"Id"_s, kBlokOcen, *ids, od);
        q.exec();
        while (q.next()) {
            const int id = q.value(0).toInt();
            // Covers the blocks together: a workstation returned twice, in one block or in two, is
            // reported here and not silently overwritten.
            EXPECT_EQ(wynik.count(id), 0u) << "workstation " << id << " twice";
            wynik[id] = ocena(q.value(1));
        }
    }
    return wynik;
}

// Sessions of many workstations on few dates (several on one date, some after the reference
// date, some without factors), grades with ties and NULLs: the level query with the grade query
// gives each element exactly what the build took from the old one.
TEST_F(StructureTree, TheLevelAndGradeQueriesGiveWhatTheBuildTookFromTheOldOne) {
    // A fixed seed, so a failing set of data comes back when the test is run again.
    std::mt19937 los(20240630);
    auto jeden = [&los](int n) { return int(los() % unsigned(n)); };
    // The last date lies one day after the reference day. Sessions on it must be ignored, even
    // where they are the latest of their workstation.
    const QDate daty[] = {QDate(2023, 5, 1), QDate(2024, 1, 1), kDzien, kDzien.addDays(1)};
    // NULL and -1 take part on purpose, and 30 is listed twice, so two draws in six give it and
    // ties for the highest grade are frequent.
    const QVariant oceny[] = {QVariant(), -1, 10, 20, 30, 30};
    {
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        kelm::db::Query el(
            tr, u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, Kod, SkrotNazwa, Nazwa, "
                u"DataUtw, Usuniety, Gmina) VALUES (:Id, 4, 2, 1, :K, :S, :N, :U, 0, :G)"_s);
        kelm::db::Query stan(tr, u"INSERT INTO OStanow (ID, MaKontyn, Blokada) VALUES (:Id, 'N', 0)"_s);
        kelm::db::Query ses(tr, u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :S, 'S', :D)"_s);
        kelm::db::Query cz(tr, u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, OCENAKONC, OCENAKOMP) "
                               u"VALUES (0, :S, :C, :K, :M)"_s);
        // Enough ids for the loop below: 300 workstations with at most three sessions each use no
        // more than 900. The random order keeps a higher session id from always meaning a later
        // insertion.
        std::vector<int> idySesji(1200);
        std::iota(idySesji.begin(), idySesji.end(), 1000); // handed out in random order
        std::shuffle(idySesji.begin(), idySesji.end(), los);
        std::size_t nastepna = 0;
        for (int id = 1000; id < 1300; ++id) {
            el.bind(u"Id"_s, id)
                .bind(u"K"_s, u"K%1"_s.arg(id % 17))
                .bind(u"S"_s, u"Stanowisko %1"_s.arg(id % 23))
                .bind(u"N"_s, u"Nazwa %1"_s.arg(id))
                .bind(u"U"_s, QDate(2020, 1, 1))
                .bind(u"G"_s, id % 5 == 0 ? QVariant() : QVariant(u"Gmina"_s))
                .exec();
            stan.bind(u"Id"_s, id).exec();
            // Gives none to three sessions, each with none to three factors, so workstations
            // without sessions and sessions without factors both occur.
            for (int n = jeden(4); n > 0; --n) {
                const int idSesji = idySesji[nastepna++];
                ses.bind(u"Id"_s, idSesji).bind(u"S"_s, id).bind(u"D"_s, daty[jeden(4)]).exec();
                for (int c = jeden(4); c > 0; --c)
                    cz.bind(u"S"_s, idSesji)
                        .bind(u"C"_s, 30000 + c)
                        .bind(u"K"_s, oceny[jeden(6)])
                        .bind(u"M"_s, oceny[jeden(6)])
                        .exec();
            }
        }
        tr.commit();
    }
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    int porownanych = 0, zOcena = 0;
    for (bool komp : {false, true}) {
        QStringList dawne;
        for (const char16_t* l : kDawneZapytanie)
            dawne << QString::fromUtf16(l);
        // One arg call fills in the grade column at all three places where the old query has %1.
        const QString dawneSql = dawne.join(u'\n').arg(komp ? u"OcenaKomp"_s : u"OcenaKonc"_s);
        const std::map<int, QVariant> oceny = ocenyStanowisk(tr, komp);
        // The block form, on blocks of every workstation and a short last block, gives the same.
        QList<int> ids;
        for (int id = 1000; id < 1300; ++id)
            ids << id;
        std::map<int, QVariant> wszystkie = oceny;
        // The map from the unrestricted query also covers the fixture's own workstations, such as
        // 12 and 15. They are taken out because the list of ids holds only 1000 to 1299.
        std::erase_if(wszystkie, [](const auto& o) { return o.first < 1000 || o.first >= 1300; });
        EXPECT_EQ(ocenyStanowisk(tr, komp, &ids), wszystkie) << (komp ? "computed" : "final");
        // Level 3 has no elements in this data, so both queries are also compared on an empty
        // result.
        for (int nrPoz = 0; nrPoz <= 3; ++nrPoz) {
            const WynikPoziomu stary = poziom(tr, dawneSql, nrPoz, nullptr);
            const WynikPoziomu nowy = poziom(tr, ZapytaniePoziomu(), nrPoz, &oceny);
            // Equal sizes together with the lookup of each old id below mean that the two results
            // hold exactly the same elements.
            ASSERT_EQ(nowy.size(), stary.size()) << "level " << nrPoz;
            for (const auto& [id, kolumny] : stary) {
                ASSERT_EQ(nowy.count(id), 1u) << id;
                EXPECT_EQ(nowy.at(id), kolumny) << "element " << id << (komp ? " computed" : " final");
                ++porownanych;
                if (!kolumny.at(4).isNull()) ++zOcena;
            }
        }
    }
    // Guards against a comparison that passes because it had little to compare. Each of the two
    // rounds has the 300 added workstations and ten fixture elements, 620 in all. The second limit
    // makes sure that enough of them had a grade.
    EXPECT_GT(porownanych, 600);
    EXPECT_GT(zOcena, 200);
}

} // namespace

namespace {

// What the tree shows, told apart from the index's own code: the elements valid on the date
// whose every parent is shown and none hidden (a recursive query), each node's workstation list
// from a walk of the model's items, and its path from the item texts above it.
class StructureServicesOnRealData : public ::testing::TestWithParam<int> {
protected:
    // The parameter picks the data: 0 takes a copy of the template database, another number has a
    // new database generated with that many workstations.
    void SetUp() override {
        kelm::core::resetProgramState();
        kelm::core::resetOpcje();
        QString path;
        if (GetParam() == 0) {
            path = kelm::test::templateDatabaseCopy(); // the demo enterprise
        } else {
            path = QDir(kelm::test::tempDir()).filePath(u"generated-%1.fdb"_s.arg(GetParam()));
            kelm::dbsetup::CreateOptions o;
            o.path = path;
            o.workstations = GetParam();
            kelm::dbsetup::createDatabase(o);
        }
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(path));
    }
    void TearDown() override { kelm::core::resetProgramState(); }

    // Works out the visible elements in SQL, without the model. A child is joined only to a parent
    // already in the result, so an element that is hidden, deleted or not yet created cuts off its
    // whole subtree. The conditions on dates and access are therefore repeated in both halves.
    static QSet<int> shownByQuery(const QDate& day, int user) {
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        kelm::db::Query q(
            tr,
            u"WITH RECURSIVE t AS ("
            u" SELECT s.Id FROM OStrukt s WHERE s.NrPoz = 0 AND s.DataUtw <= :D"
            u"  AND (s.Usuniety = 0 OR s.DataUsun > :D)"
            u"  AND NOT EXISTS (SELECT 1 FROM ADostepStrukt a WHERE a.IdStrukt = s.Id AND a.IdUzytk = :U)"
            u" UNION ALL"
            u" SELECT s.Id FROM OStrukt s JOIN t ON s.IDRodzStrukt = t.Id WHERE s.NrPoz > 0 AND s.DataUtw <= "
            u":D"
            u"  AND (s.Usuniety = 0 OR s.DataUsun > :D)"
            u"  AND NOT EXISTS (SELECT 1 FROM ADostepStrukt a WHERE a.IdStrukt = s.Id AND a.IdUzytk = :U))"
            u" SELECT Id FROM t"_s);
        q.bind(u"D"_s, day).bind(u"U"_s, user).exec();
        QSet<int> ids;
        while (q.next())
            ids.insert(q.value(0).toInt());
        tr.commit();
        return ids;
    }
    // Workstation leaves of an item, in item order ("0" for any other leaf).
    static QString leaves(const QAbstractItemModel& m, const QModelIndex& i) {
        // A node without children gives its id if it is a workstation and "0" if it is a unit;
        // other nodes join the lists of their children. This is the form of DajIdStanowisk, for
        // example "12,15,0".
        if (m.rowCount(i) == 0)
            return i.data(TModelStruktury::RolaTypuStrukt).toInt() == 1
                       ? QString::number(i.data(Qt::UserRole).toInt())
                       : u"0"_s;
        QStringList l;
        for (int r = 0; r < m.rowCount(i); ++r)
            l << leaves(m, m.index(r, 0, i));
        return l.join(u',');
    }
};

TEST_P(StructureServicesOnRealData, IdsPathsAndOrderAgreeWithTheData) {
    const int user = 3;
    {
        // One unit hidden from the user, one element made later than the date.
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        // Takes the second first-level unit by id, so that hiding it leaves at least one unit in
        // the tree.
        kelm::db::Query q(
            tr, u"SELECT FIRST 1 SKIP 1 Id FROM OStrukt WHERE TypStrukt = 0 AND NrPoz = 1 ORDER BY Id"_s);
        q.exec();
        ASSERT_TRUE(q.next());
        kelm::db::Query(tr, u"INSERT INTO ADostepStrukt (IdStrukt, IdUzytk) VALUES (:I, :U)"_s)
            .bind(u"I"_s, q.value(0).toInt())
            .bind(u"U"_s, user)
            .exec();
        // The element with the highest id is dated tomorrow and must be missing from a tree built
        // for today.
        kelm::db::Query(tr, u"UPDATE OStrukt SET DataUtw = :D WHERE Id = (SELECT MAX(Id) FROM OStrukt)"_s)
            .bind(u"D"_s, QDate::currentDate().addDays(1))
            .exec();
        tr.commit();
    }
    TModelStruktury model;
    ParametryDrzewa p;
    p.DataStanu = QDate::currentDate();
    p.IdUzytkownika = user;
    model.Buduj(kelm::core::DajBazeDanych(), p);
    const QStringList built = idyWezlow(model.Indeks());
    QSet<int> shown;
    for (const QString& id : built)
        shown.insert(id.toInt());
    EXPECT_EQ(shown, shownByQuery(p.DataStanu, user));
    // The comparison of sets above would not notice an element built twice; comparing the number
    // of nodes with the size of the set does.
    EXPECT_EQ(model.Indeks().count(), shown.size());

    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    // Nodes still to visit, starting with the top level. Each visited node adds its children, and
    // as nodes are checked independently the order of the walk does not matter.
    std::vector<QModelIndex> todo;
    for (int r = 0; r < model.rowCount(); ++r)
        todo.push_back(model.index(r, 0));
    int checked = 0;
    while (!todo.empty()) {
        const QModelIndex i = todo.back();
        todo.pop_back();
        const int id = i.data(Qt::UserRole).toInt();
        SCOPED_TRACE(i.data().toString().toStdString());
        // The list of the node from the index, and as the items show it.
        EXPECT_EQ(DajIdStanowisk(model.Indeks(), id), leaves(model, i));
        // The path from the database, and from the item texts above the node.
        QString path;
        // Climbs from the node to the top and puts each name in front, so the text ends up reading
        // from the enterprise down, with a CR after each level, as the path from the database
        // does.
        for (QModelIndex a = i; a.isValid(); a = a.parent())
            path.prepend(StruktWezla(a)->SkrotNazwa + u'\r');
        EXPECT_EQ(DajSciezkeStrukt(tr, id, 0), path);
        // Children in the order of their texts.
        QStringList texts;
        for (int r = 0; r < model.rowCount(i); ++r) {
            texts << model.index(r, 0, i).data().toString();
            todo.push_back(model.index(r, 0, i));
        }
        // The function returns positions in sorted order. For children that are already sorted
        // this is 0, 1, 2 and so on, which the loop checks.
        const QList<int> order = kelm::core::kolejnoscWgTekstu(texts);
        for (int r = 0; r < order.size(); ++r)
            EXPECT_EQ(order[r], r);
        ++checked;
    }
    tr.commit();
    // Shows that the walk over the items reached as many nodes as the index holds, so no shown
    // node lies outside the tree of items.
    EXPECT_EQ(checked, shown.size());
}

INSTANTIATE_TEST_SUITE_P(DemoAndGenerated, StructureServicesOnRealData, ::testing::Values(0, 300));

} // namespace
