/*
 * Holds the fixed sample data for a demo enterprise: jobs with their factor ids, departments with
 * their jobs, division names, and the first names and surnames of people. Each function builds its
 * list on the first call and returns a reference to that same constant list afterwards. The tables
 * are independent except that departments() names its jobs by their position in jobs(), so those
 * two must be changed together.
 */
#include "db/demo/demo_catalog.h"

using namespace Qt::StringLiterals;

namespace kelm::dbsetup::demo {

// Factor ids used here exist in the reference or sample dictionary rows.
const QList<Job>& jobs() {
    // The position of a row is its identity, as the trailing numbers show. Add new jobs at the
    // end: a row inserted or removed earlier shifts every later index and silently gives
    // departments other jobs. The id lists differ in length, from three for job 6 to seven for job
    // 9, so a reader must go by the list's size. The office jobs 7 and 8 carry kNuisanceNoise and
    // not 30001.
    static const QList<Job> list{
        {u"Tokarz"_s, {30001, 10100, 10300, 2001}, false, false},                            // 0
        {u"Frezer"_s, {30001, 10100, 10300, 2001, 2003}, false, false},                      // 1
        {u"Ślusarz narzędziowy"_s, {30001, 10100, 2001, 2003, 25360}, false, true},          // 2
        {u"Spawacz"_s, {30001, 272, 50004, 50005, 50001, 10300}, false, false},              // 3
        {u"Lakiernik"_s, {272, 343, 25360, 30001, 10300}, false, false},                     // 4
        {u"Magazynier"_s, {2002, 50003, 30006, 10300}, false, false},                        // 5
        {u"Operator wózka widłowego"_s, {10200, 30001, 2002}, false, false},                 // 6
        {u"Pracownik biurowy"_s, {kNuisanceNoise, 10300, 10500, 20001, 30006}, true, false}, // 7
        {u"Konstruktor"_s, {kNuisanceNoise, 10300, 10500, 20001}, true, false},              // 8
        {u"Laborant"_s, {272, 343, 862, 150, 1500, 3001, 10300}, true, false},               // 9
        {u"Monter"_s, {30001, 10100, 2001, 30007}, false, true},                             // 10
        {u"Palacz kotłów"_s, {50001, 25420, 30001, 4000}, false, false},                     // 11
        {u"Elektryk"_s, {5001, 5002, 2002, 10300}, false, false},                            // 12
        {u"Kierowca"_s, {10200, 30001, 20001, 50003}, false, false},                         // 13
        {u"Stolarz"_s, {25340, 30001, 2001, 10300}, false, true},                            // 14
    };
    return list;
}

const QList<Department>& departments() {
    // The numbers are indexes into jobs() and must stay within 0 to 14; the compiler cannot check
    // this. {8, 7} means Konstruktor and Pracownik biurowy. A job may serve several departments,
    // as 7 does in three of them, and each job is used at least once, so a job added there appears
    // in no department until it is listed here.
    static const QList<Department> list{
        {u"Wydział Obróbki Skrawaniem"_s, {0, 1, 2}},
        {u"Biuro Konstrukcyjne"_s, {8, 7}},
        {u"Spawalnia"_s, {3}},
        {u"Lakiernia"_s, {4}},
        {u"Magazyn Główny"_s, {5, 6}},
        {u"Montownia"_s, {10, 2}},
        {u"Laboratorium Zakładowe"_s, {9, 7}},
        {u"Kotłownia"_s, {11, 12}},
        {u"Dział Transportu"_s, {13, 6}},
        {u"Stolarnia"_s, {14}},
        {u"Administracja"_s, {7}},
    };
    return list;
}

const QList<QString>& divisionNames() {
    // Nothing in this file refers to these names by position, and no department is tied to a
    // division here.
    static const QList<QString> list{u"Zakład Produkcyjny"_s, u"Służby Techniczne"_s, u"Zakład Montażu"_s,
                                     u"Zakład Usług"_s};
    return list;
}

const QList<QString>& maleFirstNames() {
    // Kept apart from the female names because a surname's form depends on the person's sex; see
    // surnames().
    static const QList<QString> list{u"Jan"_s,      u"Piotr"_s,  u"Andrzej"_s, u"Krzysztof"_s,
                                     u"Tomasz"_s,   u"Paweł"_s,  u"Marek"_s,   u"Michał"_s,
                                     u"Grzegorz"_s, u"Łukasz"_s, u"Adam"_s,    u"Zbigniew"_s};
    return list;
}

const QList<QString>& femaleFirstNames() {
    // As long as the male list, twelve names, but entries at the same position do not belong
    // together.
    static const QList<QString> list{u"Anna"_s,      u"Maria"_s,   u"Katarzyna"_s, u"Małgorzata"_s,
                                     u"Agnieszka"_s, u"Barbara"_s, u"Ewa"_s,       u"Joanna"_s,
                                     u"Magdalena"_s, u"Zofia"_s,   u"Elżbieta"_s,  u"Monika"_s};
    return list;
}

const QList<Surname>& surnames() {
    // Each row gives the masculine form, then the feminine one. Names in -ski change to -ska
    // (Kowalski, Kowalska), while others such as Nowak or Mazur stay the same and are still
    // written twice, so that either form can be taken without a grammar rule. A new row needs
    // both.
    static const QList<Surname> list{
        {u"Nowak"_s, u"Nowak"_s},
        {u"Kowalski"_s, u"Kowalska"_s},
        {u"Wiśniewski"_s, u"Wiśniewska"_s},
        {u"Wójcik"_s, u"Wójcik"_s},
        {u"Kowalczyk"_s, u"Kowalczyk"_s},
        {u"Kamiński"_s, u"Kamińska"_s},
        {u"Lewandowski"_s, u"Lewandowska"_s},
        {u"Zieliński"_s, u"Zielińska"_s},
        {u"Szymański"_s, u"Szymańska"_s},
        {u"Woźniak"_s, u"Woźniak"_s},
        {u"Dąbrowski"_s, u"Dąbrowska"_s},
        {u"Kozłowski"_s, u"Kozłowska"_s},
        {u"Jankowski"_s, u"Jankowska"_s},
        {u"Mazur"_s, u"Mazur"_s},
        {u"Krawczyk"_s, u"Krawczyk"_s},
        {u"Piotrowski"_s, u"Piotrowska"_s},
    };
    // The list is static, so the reference stays valid after the call.
    return list;
}

} // namespace kelm::dbsetup::demo
