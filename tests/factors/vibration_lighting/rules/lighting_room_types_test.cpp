/*
 * Checks how the dictionary of room types becomes a tree and when a chosen type is refused.
 * DrzewoRodzajow is filled level by level, parents before children, because DodajPoziom attaches a
 * record to a node already present whose ID equals its IdRodz. The dialog rules then take one
 * record, or null for no choice, and return a refusal text that is empty when the choice is
 * accepted.
 */
#include "factors/vibration_lighting/rules/lighting_room_types.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::lighting;
using namespace Qt::Literals::StringLiterals;

namespace {

// The defaulted numbers matter: 0 stands for a value that is not given, so a record made from the
// first three arguments alone acts as a heading that the dialogs can refuse.
RodzajPomieszczenia Rodzaj(int id, const QString& nazwa, int idRodz, double natz = 0, int ra = 0,
                           int klasa = 0) {
    RodzajPomieszczenia r;
    r.ID = id;
    r.NazwaPom = nazwa;
    r.IdRodz = idRodz;
    r.DopNatz = natz;
    r.WskOdBarw = ra;
    r.KlasaOlsn = klasa;
    return r;
}

// Lists the full path of each node in outline order, so one comparison checks both the order and
// the parents.
QStringList Nazwy(const DrzewoRodzajow& d) {
    QStringList wynik;
    for (int i : d.WKolejnosci())
        wynik.append(d.Sciezka(i));
    return wynik;
}

} // namespace

// A level with rows returns true. An empty one returns false and adds nothing, as the paths
// compared afterwards show.
TEST(LightingRoomTypes, TreeLoadedLevelByLevel) {
    DrzewoRodzajow d;
    // Parent 7 does not exist either, so "Przemysł" becomes a top-level node just like "Biura"
    // with parent 0.
    EXPECT_TRUE(d.DodajPoziom({Rodzaj(1, u"Biura"_s, 0), Rodzaj(2, u"Przemysł"_s, 7)}));
    EXPECT_TRUE(d.DodajPoziom({Rodzaj(11, u"Pisanie"_s, 1, 500, 80), Rodzaj(21, u"Hale"_s, 2),
                               Rodzaj(12, u"Archiwa"_s, 1, 200, 80),
                               // Its parent is not in the tree: it goes to the top level.
                               Rodzaj(99, u"Sierota"_s, 55, 300, 80)}));
    EXPECT_TRUE(d.DodajPoziom({Rodzaj(211, u"Montaż"_s, 21, 300, 80)}));
    EXPECT_FALSE(d.DodajPoziom({}));

    // The outline is depth first, and siblings keep the order in which they were added: "Pisanie"
    // stays before "Archiwa" although a record of another parent came between them.
    EXPECT_EQ((QStringList{u"Biura"_s, u"Biura\\Pisanie"_s, u"Biura\\Archiwa"_s, u"Przemysł"_s,
                           u"Przemysł\\Hale"_s, u"Przemysł\\Hale\\Montaż"_s, u"Sierota"_s}),
              Nazwy(d));
    EXPECT_EQ(3, d.Korzenie().size());
    // Znajdz gives an index into Wezly, not an ID. It is -1 for an unknown ID, so the result needs
    // a check before it is used with at().
    EXPECT_EQ(u"Montaż"_s, d.Wezly().at(d.Znajdz(211)).Rodzaj.NazwaPom);
    EXPECT_EQ(-1, d.Znajdz(5));
    // An empty dictionary gives an empty tree.
    DrzewoRodzajow pusty;
    EXPECT_FALSE(pusty.DodajPoziom({}));
    EXPECT_TRUE(pusty.WKolejnosci().isEmpty());
}

TEST(LightingRoomTypes, ParentIsTheFirstNodeInOutlineOrder) {
    // Two nodes share an ID: a child goes under the one met first in the outline.
    DrzewoRodzajow d;
    d.DodajPoziom({Rodzaj(1, u"A"_s, 0), Rodzaj(2, u"B"_s, 0)});
    d.DodajPoziom({Rodzaj(5, u"A1"_s, 1), Rodzaj(5, u"B1"_s, 2)});
    d.DodajPoziom({Rodzaj(6, u"X"_s, 5)});
    // X appears once, under A1, and B1 stays without children.
    EXPECT_EQ((QStringList{u"A"_s, u"A\\A1"_s, u"A\\A1\\X"_s, u"B"_s, u"B\\B1"_s}), Nazwy(d));
}

// Modes 1 and 2 require an illuminance, mode 3 a colour rendering index. A value the mode does not
// need is not asked for: "Magazyn" with 100 and no index passes mode 1 but is refused in mode 3.
TEST(LightingRoomTypes, TypeDialogRefusals) {
    const QString brakNatz = u" Proszę uszczegółowić. Brak wartości natężenia!"_s;
    const QString brakRa = u" Proszę uszczegółowić. Brak wartości wskaźnika oddawania barw!"_s;
    const RodzajPomieszczenia naglowek = Rodzaj(1, u"Biura"_s, 0);
    const RodzajPomieszczenia pelny = Rodzaj(11, u"Pisanie"_s, 1, 500, 80);
    const RodzajPomieszczenia bezRa = Rodzaj(12, u"Magazyn"_s, 1, 100, 0);
    const struct {
        int tryb;
        // A pointer lets the table hold null, which is refused with the same text as a record
        // lacking the value.
        const RodzajPomieszczenia* r;
        QString odmowa;
    } cases[] = {
        {1, &naglowek, brakNatz}, {2, &naglowek, brakNatz}, {3, &naglowek, brakRa}, {1, &pelny, {}},
        {2, &pelny, {}},          {3, &pelny, {}},          {3, &bezRa, brakRa},    {1, &bezRa, {}},
        {1, nullptr, brakNatz},   {3, nullptr, brakRa},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.odmowa, OdmowaWyboruRodzaju(c.tryb, c.r)) << c.tryb;

    EXPECT_EQ(33050701, KontekstPomocyTrybu(1));
    EXPECT_EQ(33051001, KontekstPomocyTrybu(2));
    EXPECT_EQ(33050901, KontekstPomocyTrybu(3));
    // Of the three modes only the first lets the illuminance be edited.
    EXPECT_TRUE(NatezenieEdytowalne(1));
    EXPECT_FALSE(NatezenieEdytowalne(2));
    EXPECT_FALSE(NatezenieEdytowalne(3));
}

// The two flags say which values the workstation needs, illuminance first and glare class second.
// When both are needed and either is missing, the combined text is returned: "Biuro" with 400 and
// class 0 gives it for both flags, nothing for illuminance alone and the class text for glare
// alone. With neither flag a heading passes, but null is still refused, with the combined text.
TEST(LightingRoomTypes, WorkstationRoomTypeRefusals) {
    const QString brakN = u" Proszę uszczegółowić. Brak natężenia!"_s;
    const QString brakK = u" Proszę uszczegółowić. Brak klasy olśnienia!"_s;
    const QString brakOba = u" Proszę uszczegółowić. Brak natężenia i/lub klasy olśnienia!"_s;
    const RodzajPomieszczenia naglowek = Rodzaj(1, u"Biura"_s, 0);
    const RodzajPomieszczenia tylkoNatz = Rodzaj(2, u"Biuro"_s, 1, 400, 0, 0);
    const RodzajPomieszczenia tylkoKlasa = Rodzaj(3, u"Hala"_s, 1, 0, 0, 2);
    const RodzajPomieszczenia pelny = Rodzaj(4, u"Sala"_s, 1, 300, 0, 1);
    const struct {
        const RodzajPomieszczenia* r;
        bool n, o;
        QString odmowa;
    } cases[] = {
        {&tylkoNatz, true, true, brakOba}, {&tylkoNatz, true, false, {}},
        {&tylkoNatz, false, true, brakK},  {&tylkoKlasa, true, true, brakOba},
        {&tylkoKlasa, false, true, {}},    {&tylkoKlasa, true, false, brakN},
        {&pelny, true, true, {}},          {&naglowek, true, false, brakN},
        {&naglowek, false, false, {}},     {nullptr, true, false, brakN},
        {nullptr, false, true, brakK},     {nullptr, true, true, brakOba},
        {nullptr, false, false, brakOba},
    };
    // The failure message prints 0 for a null record, since reading its ID would dereference null.
    for (const auto& c : cases)
        EXPECT_EQ(c.odmowa, OdmowaRodzajuStanowiska(c.r, c.n, c.o)) << (c.r ? c.r->ID : 0) << c.n << c.o;
}
