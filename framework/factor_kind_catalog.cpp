#include "framework/factor_kind_catalog.h"

#include <array>

namespace kelm::framework {

namespace {

constexpr FactorIdRange kNone{0, -1};
constexpr FactorIdRange one(int id) {
    return {id, id};
}

constexpr std::u16string_view kPhysical = u"TfrmListaFizyczne0";
constexpr std::u16string_view kOnerous = u"TfrmListaUciazliwe0";
constexpr std::u16string_view kOwn = u"TfrmListaWlasne";

// clang-format off
constexpr std::array<FactorKindInfo, kLiczbaTypowCzynnikow> kCatalog{{
    {0,  u"TCzynnikPyly",          {{25010, 25440}, kNone}, u"TfrmCzynnikiNaStanowisku", u""},
    {1,  u"TCzynnikPsych",         {one(20001), kNone},     kOnerous,  u"cbPsychPsychospol"},
    {2,  u"TCzynnikChem",          {{100, 1999}, {8000, 9999}}, u"TfrmWybZwChem", u""},
    {3,  u"TCzynnikMech",          {{2000, 2999}, kNone},   kPhysical, u"chlbMech"},
    {4,  u"TCzynnikBiol",          {{3000, 3998}, kNone},   u"TfrmWybZwBiol", u""},
    {5,  u"TCzynnikWybuch",        {one(4000), kNone},      kPhysical, u"cbWybuch"},
    {6,  u"TCzynnikEM0_300G",      {one(40010), kNone},     kPhysical, u"cbEM0_300G", kfTerminNieZOceny},
    {7,  u"TCzynnikPradNis",       {one(5001), kNone},      kPhysical, u"cbPradNis", kfTerminNieZOceny},
    {8,  u"TCzynnikPradWys",       {one(5002), kNone},      kPhysical, u"cbPradWys", kfTerminNieZOceny},
    {9,  u"TCzynnikOper",          {{5100, 5500}, kNone},   u"TfrmListaPolicja", u"chlbPolicja"},
    {10, u"TCzynnikHalasFiz",      {one(30001), kNone},     kPhysical, u"cbHalas"},
    {11, u"TCzynnikHalasInfraFiz", {one(30002), kNone},     kPhysical, u"cbHalasInfra"},
    {12, u"TCzynnikHalasUltraFiz", {one(30003), kNone},     kPhysical, u"cbHalasUltra"},
    {13, u"TCzynnikHalasUc",       {one(30004), kNone},     kOnerous,  u"cbHalas"},
    {14, u"TCzynnikHalasInfraUc",  {one(30005), kNone},     kOnerous,  u"cbHalasInfra"},
    {15, u"TCzynnikMonotypia",     {one(30007), kNone},     kOnerous,  u"cbMonotypia"},
    {16, u"TCzynnikObcStat",       {one(30006), kNone},     kOnerous,  u"cbStatyczne"},
    {17, u"TCzynnikPromWidz",      {one(50008), kNone},     kPhysical, u"cbPromWidz"},
    {18, u"TCzynnikRiskScore",     {kNone, kNone},          kOwn,      u"chlbCzynnRiskScore"},
    {19, u"TCzynnik5Krok",         {kNone, kNone},          kOwn,      u"chlbCzynn5Krok"},
    {20, u"TCzynnikNDN",           {kNone, kNone},          kOwn,      u"chlbCzynnNDN"},
    {21, u"TCzynnikKryt",          {kNone, kNone},          kOwn,      u"chlbCzynnKryt"},
    {22, u"TCzynnikChemHCAs",      {one(98), kNone},        u"TfrmListaHCAs", u"cbHCAs"},
    {23, u"TCzynnikPromJon",       {one(50010), kNone},     kPhysical, u"cbPromJon"},
    {24, u"TCzynnikIqP",           {kNone, kNone},          kOwn,      u"chlbCzynnIqP"},
    {25, u"TCzynnikPistow",        {kNone, kNone},          kOwn,      u"chlbCzynnPistow"},
    {26, u"TCzynnikTibex",         {kNone, kNone},          kOwn,      u"chlbCzynnTibex"},
    {27, u"TCzynnikCR",            {kNone, kNone},          kOwn,      u"chlbCzynnCR"},
    {28, u"TCzynnikATEX",          {kNone, kNone},          kOwn,      u"chlbCzynnATEX"},
    {29, u"TCzynnikFR",            {kNone, kNone},          kOwn,      u"chlbCzynnFR"},
    {30, u"TCzynnikBezOceny",      {kNone, kNone},          kOwn,      u"chlbCzynnBezOceny"},
    {31, u"TCzynnikEMstat",        {one(40001), kNone},     kPhysical, u"cbEMMagnetoStat", kfTerminNieZOceny},
    {32, u"TCzynnikEM50",          {one(40002), kNone},     kPhysical, u"cbEM50Hz", kfTerminNieZOceny},
    {33, u"TCzynnikEM100",         {one(40003), kNone},     kPhysical, u"cbEM1_100KHz", kfTerminNieZOceny},
    {34, u"TCzynnikEM10M",         {one(40004), kNone},     kPhysical, u"cbEM01_10MHz", kfTerminNieZOceny},
    {35, u"TCzynnikEM300M",        {one(40005), kNone},     kPhysical, u"cbEM10_300Mhz", kfTerminNieZOceny},
    {36, u"TCzynnikEM300G",        {one(40006), kNone},     kPhysical, u"cbEM03_300GHz", kfTerminNieZOceny},
    {37, u"TCzynnikDrganiaK",      {one(10100), kNone},     kPhysical, u"cbDrgKoncz"},
    {38, u"TCzynnikDrganiaO",      {one(10200), kNone},     kPhysical, u"cbDrgOgolne"},
    {39, u"TCzynnikOswietlN",      {one(10300), kNone},     kOnerous,  u"cbOswNatezenie"},
    {40, u"TCzynnikOswietlO",      {one(10400), kNone},     kOnerous,  u"cbOswOlsnienie"},
    {41, u"TCzynnikOswietlR",      {one(10500), kNone},     kOnerous,  u"cbOswRownomiernosc"},
    {42, u"TCzynnikOswietlT",      {one(10600), kNone},     kOnerous,  u"cbOswTetnienie"},
    {43, u"TCzynnikOswietlB",      {one(10700), kNone},     kOnerous,  u"cbOswBarwy"},
    {44, u"TCzynnikMKlimGrc",      {one(50001), kNone},     kPhysical, u"cbMKLimGrc"},
    {45, u"TCzynnikMKlimZimny",    {one(50002), kNone},     kPhysical, u"cbMKlimZimny"},
    {46, u"TCzynnikPromPodczerw",  {one(50004), kNone},     kPhysical, u"cbPromPodczerw"},
    {47, u"TCzynnikPromNadfiol",   {one(50005), kNone},     kPhysical, u"cbPromNadfiol"},
    {48, u"TCzynnikPromLaser",     {one(50006), kNone},     kPhysical, u"cbPromLaser"},
    {49, u"TCzynnikWyslFiz",       {one(50003), kNone},     kOnerous,  u"cbWyslFiz"},
    {50, u"TCzynnikMKlimUmiar",    {one(50007), kNone},     kOnerous,  u"cbMKlimUmiar"},
}};

constexpr std::array<int, kLiczbaTypowCzynnikow> kCreationOrder{
    0,  1,  2,  3,  4,  5,                       // 0 to 5
    9,  10, 11, 12, 13, 14, 15, 16,              // 9 to 16
    37, 38, 39, 40, 41, 42, 43,                  // 37 to 43
    46, 47, 48, 44, 45, 49, 50,                  // 46 to 48, 44, 45, 49, 50
    31, 32, 33, 34, 35, 36,                      // 31 to 36
    6,  7,  8,                                   // 6 to 8
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}; // 17 to 30
// clang-format on

constexpr bool catalogInTypeOrder() {
    for (int i = 0; i < kLiczbaTypowCzynnikow; ++i)
        if (kCatalog[i].type != i) return false;
    return true;
}
static_assert(catalogInTypeOrder(), "catalog entry i must describe type i");

constexpr bool creationOrderIsPermutation() {
    std::array<bool, kLiczbaTypowCzynnikow> seen{};
    for (int t : kCreationOrder) {
        if (t < 0 || t >= kLiczbaTypowCzynnikow || seen[t]) return false;
        seen[t] = true;
    }
    return true;
}
static_assert(creationOrderIsPermutation(), "every type is created exactly once");

QString toQString(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

} // namespace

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

std::span<const FactorKindInfo> factorKindCatalog() {
    return kCatalog;
}

const FactorKindInfo* factorKindInfo(int type) {
    if (type < 0 || type >= kLiczbaTypowCzynnikow) return nullptr;
    return &kCatalog[type];
}

int factorTypeForClassName(const QString& className) {
    for (const FactorKindInfo& k : kCatalog)
        if (toQString(k.className) == className) return k.type;
    return -1;
}

int factorTypeForId(int idCzynn) {
    for (const FactorKindInfo& k : kCatalog)
        if (k.handlesId(idCzynn)) return k.type;
    return -1;
}

int factorTypeForControl(const QString& form, const QString& control) {
    if (control.isEmpty()) return -1;
    for (const FactorKindInfo& k : kCatalog)
        if (toQString(k.form) == form && toQString(k.control) == control) return k.type;
    return -1;
}

std::span<const int> factorKindCreationOrder() {
    return kCreationOrder;
}

} // namespace kelm::framework
