/*
 * Holds the fixed table that describes every factor kind by type number: class name, ranges of
 * factor ids, selection form, control on that form and flags. The lookups translate between these
 * properties, and those that return a type give -1 when nothing fits. Separate lists fix the order
 * in which kinds are created and the order in which the two selection lists process them.
 * Compile-time checks keep these lists and the table consistent, so a new kind has to be entered
 * in all the places concerned. A further table maps factor ids to help contexts.
 */
#include "framework/factor_kind_catalog.h"

#include <array>

namespace kelm::framework {

namespace {

// An empty range: no id is both at least 0 and at most -1, so handlesId needs no special case for
// it. Kinds that use it twice cannot be found by factor id.
constexpr FactorIdRange kNone{0, -1};
constexpr FactorIdRange one(int id) {
    return {id, id};
}

// Form names shared by several rows. isSelectionList compares against the first two, so a row
// belonging to one of these forms should use the constant and not a spelling of its own.
constexpr std::u16string_view kPhysical = u"TfrmListaFizyczne0";
constexpr std::u16string_view kOnerous = u"TfrmListaUciazliwe0";
constexpr std::u16string_view kOwn = u"TfrmListaWlasne";

// clang-format off
constexpr std::array<FactorKindInfo, kLiczbaTypowCzynnikow> kCatalog{{
    {0,  u"TCzynnikPyly",          {{25010, 25440}, kNone}, u"TfrmCzynnikiNaStanowisku", u"", kfDataPylow | kfSumaKrotnosci},
    {1,  u"TCzynnikPsych",         {one(20001), kNone},     kOnerous,  u"cbPsychPsychospol"},
    {2,  u"TCzynnikChem",          {{100, 1999}, {8000, 9999}}, u"TfrmWybZwChem", u"", kfSumaKrotnosci | kfJednaWersjaKarty},
    {3,  u"TCzynnikMech",          {{2000, 2999}, kNone},   kPhysical, u"chlbMech"},
    {4,  u"TCzynnikBiol",          {{3000, 3998}, kNone},   u"TfrmWybZwBiol", u"", kfBezKartySzczeg},
    {5,  u"TCzynnikWybuch",        {one(4000), kNone},      kPhysical, u"cbWybuch"},
    {6,  u"TCzynnikEM0_300G",      {one(40010), kNone},     kPhysical, u"cbEM0_300G", kfTerminNieZOceny | kfBezCzasuEksp | kfKrotnoscWlasna},
    {7,  u"TCzynnikPradNis",       {one(5001), kNone},      kPhysical, u"cbPradNis", kfTerminNieZOceny | kfBezCzasuEksp},
    {8,  u"TCzynnikPradWys",       {one(5002), kNone},      kPhysical, u"cbPradWys", kfTerminNieZOceny | kfBezCzasuEksp},
    {9,  u"TCzynnikOper",          {{5100, 5500}, kNone},   u"TfrmListaPolicja", u"chlbPolicja"},
    {10, u"TCzynnikHalasFiz",      {one(30001), kNone},     kPhysical, u"cbHalas", kfWersjaWgDaty},
    {11, u"TCzynnikHalasInfraFiz", {one(30002), kNone},     kPhysical, u"cbHalasInfra", kfWersjaWgDaty},
    {12, u"TCzynnikHalasUltraFiz", {one(30003), kNone},     kPhysical, u"cbHalasUltra", kfWersjaWgDaty},
    {13, u"TCzynnikHalasUc",       {one(30004), kNone},     kOnerous,  u"cbHalas"},
    {14, u"TCzynnikHalasInfraUc",  {one(30005), kNone},     kOnerous,  u"cbHalasInfra", kfWersjaWgDaty},
    {15, u"TCzynnikMonotypia",     {one(30007), kNone},     kOnerous,  u"cbMonotypia"},
    {16, u"TCzynnikObcStat",       {one(30006), kNone},     kOnerous,  u"cbStatyczne"},
    {17, u"TCzynnikPromWidz",      {one(50008), kNone},     kPhysical, u"cbPromWidz"},
    {18, u"TCzynnikRiskScore",     {kNone, kNone},          kOwn,      u"chlbCzynnRiskScore", kfBezKartySzczeg},
    {19, u"TCzynnik5Krok",         {kNone, kNone},          kOwn,      u"chlbCzynn5Krok", kfBezKartySzczeg},
    {20, u"TCzynnikNDN",           {kNone, kNone},          kOwn,      u"chlbCzynnNDN", kfBezKartySzczeg},
    {21, u"TCzynnikKryt",          {kNone, kNone},          kOwn,      u"chlbCzynnKryt"},
    {22, u"TCzynnikChemHCAs",      {one(98), kNone},        u"TfrmListaHCAs", u"cbHCAs"},
    {23, u"TCzynnikPromJon",       {one(50010), kNone},     kPhysical, u"cbPromJon", kfWersjaWgDaty},
    {24, u"TCzynnikIqP",           {kNone, kNone},          kOwn,      u"chlbCzynnIqP", kfBezKartySzczeg},
    {25, u"TCzynnikPistow",        {kNone, kNone},          kOwn,      u"chlbCzynnPistow", kfBezKartySzczeg},
    {26, u"TCzynnikTibex",         {kNone, kNone},          kOwn,      u"chlbCzynnTibex", kfBezKartySzczeg},
    {27, u"TCzynnikCR",            {kNone, kNone},          kOwn,      u"chlbCzynnCR", kfBezKartySzczeg},
    {28, u"TCzynnikATEX",          {kNone, kNone},          kOwn,      u"chlbCzynnATEX", kfBezKartySzczeg},
    {29, u"TCzynnikFR",            {kNone, kNone},          kOwn,      u"chlbCzynnFR", kfBezKartySzczeg},
    {30, u"TCzynnikBezOceny",      {kNone, kNone},          kOwn,      u"chlbCzynnBezOceny"},
    {31, u"TCzynnikEMstat",        {one(40001), kNone},     kPhysical, u"cbEMMagnetoStat", kfTerminNieZOceny | kfBezCzasuEksp},
    {32, u"TCzynnikEM50",          {one(40002), kNone},     kPhysical, u"cbEM50Hz", kfTerminNieZOceny | kfBezCzasuEksp},
    {33, u"TCzynnikEM100",         {one(40003), kNone},     kPhysical, u"cbEM1_100KHz", kfTerminNieZOceny | kfBezCzasuEksp},
    {34, u"TCzynnikEM10M",         {one(40004), kNone},     kPhysical, u"cbEM01_10MHz", kfTerminNieZOceny},
    {35, u"TCzynnikEM300M",        {one(40005), kNone},     kPhysical, u"cbEM10_300Mhz", kfTerminNieZOceny},
    {36, u"TCzynnikEM300G",        {one(40006), kNone},     kPhysical, u"cbEM03_300GHz", kfTerminNieZOceny},
    {37, u"TCzynnikDrganiaK",      {one(10100), kNone},     kPhysical, u"cbDrgKoncz", kfWersjaWgDaty},
    {38, u"TCzynnikDrganiaO",      {one(10200), kNone},     kPhysical, u"cbDrgOgolne", kfWersjaWgDaty},
    {39, u"TCzynnikOswietlN",      {one(10300), kNone},     kOnerous,  u"cbOswNatezenie", kfWersjaWgDaty | kfDataOswietlenia},
    {40, u"TCzynnikOswietlO",      {one(10400), kNone},     kOnerous,  u"cbOswOlsnienie", kfWersjaWgDaty},
    {41, u"TCzynnikOswietlR",      {one(10500), kNone},     kOnerous,  u"cbOswRownomiernosc", kfWersjaWgDaty | kfDataOswietlenia},
    {42, u"TCzynnikOswietlT",      {one(10600), kNone},     kOnerous,  u"cbOswTetnienie", kfWersjaWgDaty},
    {43, u"TCzynnikOswietlB",      {one(10700), kNone},     kOnerous,  u"cbOswBarwy", kfWersjaWgDaty},
    {44, u"TCzynnikMKlimGrc",      {one(50001), kNone},     kPhysical, u"cbMKLimGrc"},
    {45, u"TCzynnikMKlimZimny",    {one(50002), kNone},     kPhysical, u"cbMKlimZimny", kfWersjaWgDaty | kfKrotnoscWlasna},
    {46, u"TCzynnikPromPodczerw",  {one(50004), kNone},     kPhysical, u"cbPromPodczerw", kfWersjaWgDaty},
    {47, u"TCzynnikPromNadfiol",   {one(50005), kNone},     kPhysical, u"cbPromNadfiol", kfWersjaWgDaty},
    {48, u"TCzynnikPromLaser",     {one(50006), kNone},     kPhysical, u"cbPromLaser", kfWersjaWgDaty},
    {49, u"TCzynnikWyslFiz",       {one(50003), kNone},     kOnerous,  u"cbWyslFiz", kfWersjaWgDaty | kfKartaZZatrudnionymi},
    {50, u"TCzynnikMKlimUmiar",    {one(50007), kNone},     kOnerous,  u"cbMKlimUmiar"},
}};

// The entries are type numbers in the order of creation, not positions: after type 5 comes type 9,
// and types 6 to 8 follow type 36. The order is free to change as long as each type stays in it
// once, which creationOrderIsPermutation checks.
constexpr std::array<int, kLiczbaTypowCzynnikow> kCreationOrder{
    0,  1,  2,  3,  4,  5,                       // 0 to 5
    9,  10, 11, 12, 13, 14, 15, 16,              // 9 to 16
    37, 38, 39, 40, 41, 42, 43,                  // 37 to 43
    46, 47, 48, 44, 45, 49, 50,                  // 46 to 48, 44, 45, 49, 50
    31, 32, 33, 34, 35, 36,                      // 31 to 36
    6,  7,  8,                                   // 6 to 8
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}; // 17 to 30

// The order in which a selection list lets its kinds read the workstation's factors into its
// controls and, on OK, apply the ticks: the physical factors' list, then the onerous factors'.
constexpr int kSelectionListOrder[] = {
    37, 38, 3, 5, 10, 11, 12, 44, 45, 46, 47, 48, 31, 32, 33, 34, 35, 36, 6, 7, 8, 17, 23, // physical
    1, 13, 14, 16, 15, 49, 50, 39, 40, 41, 42, 43};                                         // onerous
// clang-format on

constexpr bool isSelectionList(std::u16string_view form) {
    return form == kPhysical || form == kOnerous;
}
// Every kind of the two lists is in the order once, and only they are.
constexpr bool selectionListOrderComplete() {
    // Counts how often each type occurs in kSelectionListOrder. The wanted count is 1 for a kind
    // on the physical or onerous form and 0 for the rest. Type 13 is on the onerous form, so
    // leaving it out gives 0 and listing it twice gives 2, and both stop the build.
    std::array<int, kLiczbaTypowCzynnikow> seen{};
    for (int t : kSelectionListOrder) {
        // The range test has to stand first, since the same condition then uses t as an index into
        // the catalogue.
        if (t < 0 || t >= kLiczbaTypowCzynnikow || !isSelectionList(kCatalog[t].form)) return false;
        ++seen[t];
    }
    for (const FactorKindInfo& k : kCatalog)
        if (seen[k.type] != (isSelectionList(k.form) ? 1 : 0)) return false;
    return true;
}
static_assert(selectionListOrderComplete(), "every kind of a selection list is ordered exactly once");

// Position and type number must agree because factorKindInfo, factorKindFlags and the selection
// order index the table directly by type. A row inserted in the middle without renumbering the
// following ones would make them describe the wrong kind, so it fails to compile.
constexpr bool catalogInTypeOrder() {
    for (int i = 0; i < kLiczbaTypowCzynnikow; ++i)
        if (kCatalog[i].type != i) return false;
    return true;
}
static_assert(catalogInTypeOrder(), "catalog entry i must describe type i");

// The array has exactly kLiczbaTypowCzynnikow places, so when each value is in range and none
// repeats, every type must be present. A forgotten entry is caught too: the array is filled up
// with 0, which then occurs twice.
constexpr bool creationOrderIsPermutation() {
    std::array<bool, kLiczbaTypowCzynnikow> seen{};
    for (int t : kCreationOrder) {
        if (t < 0 || t >= kLiczbaTypowCzynnikow || seen[t]) return false;
        seen[t] = true;
    }
    return true;
}
static_assert(creationOrderIsPermutation(), "every type is created exactly once");

// QChar and char16_t are both one 16-bit unit, which is what makes the cast workable. The length
// is passed explicitly, so the view needs no terminator, and the QString gets its own copy of the
// text.
QString toQString(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

} // namespace

// Both ends of a range belong to it, and either range is enough. For type 2, id 1999 matches the
// first range and 8000 the second, while 2000 matches neither and belongs to type 3.
bool FactorKindInfo::handlesId(int idCzynn) const {
    for (const FactorIdRange& r : ranges)
        if (idCzynn >= r.from && idCzynn <= r.to) return true;
    return false;
}

QString FactorKindInfo::classNameString() const {
    return toQString(className);
}
QString FactorKindInfo::formString() const {
    return toQString(form);
}
QString FactorKindInfo::controlString() const {
    return toQString(control);
}

// The view refers to the static table itself, so it stays valid for the whole run and row i is
// type i.
std::span<const FactorKindInfo> factorKindCatalog() {
    return kCatalog;
}

// The result points into the static table and must not be deleted. Null is the answer for the -1
// of the type lookups, so their result can be passed in directly and only the pointer checked.
const FactorKindInfo* factorKindInfo(int type) {
    if (type < 0 || type >= kLiczbaTypowCzynnikow) return nullptr;
    return &kCatalog[type];
}

// The whole name has to match, including upper and lower case.
int factorTypeForClassName(const QString& className) {
    for (const FactorKindInfo& k : kCatalog)
        if (toQString(k.className) == className) return k.type;
    return -1;
}

// The ranges of the table do not overlap, so at most one kind fits: 5200 gives type 9. The kinds
// on the kOwn form have only empty ranges, so an own factor such as 6000 gives -1 and its kind has
// to be found by class name.
int factorTypeForId(int idCzynn) {
    for (const FactorKindInfo& k : kCatalog)
        if (k.handlesId(idCzynn)) return k.type;
    return -1;
}

// The control name alone is not unique: "cbHalas" is type 10 on the physical form and type 13 on
// the onerous one, so both texts are compared.
int factorTypeForControl(const QString& form, const QString& control) {
    // Rows without a control hold an empty text. Without this test an empty name on
    // "TfrmWybZwChem" would match type 2.
    if (control.isEmpty()) return -1;
    for (const FactorKindInfo& k : kCatalog)
        if (toQString(k.form) == form && toQString(k.control) == control) return k.type;
    return -1;
}

// Gives the types in ascending order and works for any form in the table; an unknown form gives an
// empty list.
QList<int> factorTypesForForm(const QString& form) {
    QList<int> out;
    for (const FactorKindInfo& k : kCatalog)
        if (toQString(k.form) == form) out << k.type;
    return out;
}

// Takes its order from kSelectionListOrder, so the physical form starts with 37, 38, 3, 5 and not
// with 3. Only the physical and onerous forms are covered; for another form, even one with kinds
// in the catalogue, the list is empty.
QList<int> factorTypesInSelectionOrder(const QString& form) {
    QList<int> out;
    for (int t : kSelectionListOrder)
        if (toQString(kCatalog[t].form) == form) out << t;
    return out;
}

// An unknown class gives 0, the same as a known kind without flags such as TCzynnikMech, so the
// result cannot be used to test whether a class exists.
unsigned factorKindFlags(const QString& className) {
    const int type = factorTypeForClassName(className);
    return type < 0 ? 0u : kCatalog[size_t(type)].flags;
}

namespace {

// One row of the help table: each factor id from ids.from to ids.to, ends included, opens the same
// help context.
struct KontekstStron {
    FactorIdRange ids;
    int context;
};

// clang-format off
constexpr KontekstStron kKonteksty[] = {
    {one(98), 33010302},         {{100, 1999}, 33010102},     {{8000, 9999}, 33010102},
    {{2000, 2200}, 33031302},    {{3000, 3999}, 33040000},    {one(4000), 33031603},
    {one(5001), 33031402},       {one(5002), 33031502},
    {one(10100), 33030502},      {one(10200), 33030402},      {one(10300), 33050702},
    {one(10400), 33050802},      {one(10500), 33051002},      {one(10600), 33051102},
    {one(10700), 33050902},      {one(20001), 33050602},
    {one(25010), 33025204},      {one(25020), 33027209},      {one(25030), 33026207},
    {one(25040), 33024202},      {one(25050), 33024203},      {one(25070), 33027208},
    {one(25080), 33026206},      {one(25090), 33026205},      {one(25100), 33020210},
    {one(25110), 33020211},      {one(25120), 33020201},      {one(25130), 33020212},
    {one(25150), 33020213},      {one(25160), 33020214},      {one(25170), 33020215},
    {one(25180), 33020216},      {one(25190), 33020217},      {one(25200), 33020218},
    {one(30001), 33030102},      {one(30002), 33030202},      {one(30003), 33030302},
    {one(30004), 33050102},      {one(30005), 33051202},      {one(30006), 33050402},
    {one(30007), 33050302},      {one(40010), 33031002},
    {one(50001), 33031102},      {one(50002), 33031202},      {one(50003), 33050202},
    {one(50004), 33030602},      {one(50005), 33030702},      {one(50006), 33030802},
    {one(50007), 33050502},      {one(50008), 33030902},      {one(50010), 33031702},
};
// clang-format on

constexpr int kKontekstOgolny = 33020200;

} // namespace

// Ids from 5900 to 7900 are decided by class name, since the id does not tell the assessment
// method: 6000 with TCzynnikNDN gives 33060300, and with TCzynnikIqP, which has no entry, the
// general context. For ids outside that span className is ignored.
int entryPagesHelpContext(int idCzynn, const QString& className) {
    // Own factors: by the method of their kind.
    if (idCzynn >= 5900 && idCzynn <= 7900) {
        static const std::pair<std::u16string_view, int> wlasne[] = {{u"TCzynnikKryt", 33060202},
                                                                     {u"TCzynnikNDN", 33060300},
                                                                     {u"TCzynnik5Krok", 33060100},
                                                                     {u"TCzynnikRiskScore", 33060400}};
        for (const auto& [klasa, kontekst] : wlasne)
            if (toQString(klasa) == className) return kontekst;
        return kKontekstOgolny;
    }
    // The ranges do not overlap, so the order of the rows does not matter. Id 10200 gives
    // 33030402, while 25060 has no row and falls through to the general context.
    for (const KontekstStron& k : kKonteksty)
        if (idCzynn >= k.ids.from && idCzynn <= k.ids.to) return k.context;
    return kKontekstOgolny;
}

// Walking this view visits each type exactly once. The values are types to be looked up through
// factorKindInfo, not factor ids.
std::span<const int> factorKindCreationOrder() {
    return kCreationOrder;
}

} // namespace kelm::framework
