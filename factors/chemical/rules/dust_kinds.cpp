/*
 * Keeps the dust kinds of the older lists and of the 2018 list as constant tables and answers
 * lookups and date questions about them. Small builder functions expand one compact row per older
 * kind into a full record, deriving the hidden field names from short stems, while a 2018 record
 * holds just an identifier, a check box name and a caption. Each table is built on the first call
 * and handed out by reference, so callers may keep references and pointers into it. The identifier
 * tests and rule dates let other code pick the list and wording that fit a kind and a measurement
 * date.
 */
#include "factors/chemical/rules/dust_kinds.h"

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets the fields shared by the three builders below. Lista, ZakresyProjektu, Atrybuty and the
// limit fields keep their empty defaults here, and each builder then fills those its way of
// choosing limits needs. Many neighbouring parameters are strings, so the compiler does not notice
// two swapped arguments.
RodzajPylu podstawa(int Id, const QString& Cb, const QString& Tytul, const QString& Panel,
                    const QString& Prefiks, WyborPylu Wybor, bool Resp, const QString& ZawKrzem,
                    const QString& SumKrot) {
    RodzajPylu r;
    r.Id = Id;
    r.CheckBox = Cb;
    r.Tytul = Tytul;
    r.Panel = Panel;
    r.Prefiks = Prefiks;
    r.Wybor = Wybor;
    r.Resp = Resp;
    r.ZawKrzem = ZawKrzem;
    r.SumKrot = SumKrot;
    return r;
}

// A plain kind with its hidden limit fields.
RodzajPylu zwykly(int Id, const QString& Cb, const QString& Tytul, const QString& Panel,
                  const QString& Prefiks, bool Resp, const QString& ZawKrzem, const QString& SumKrot,
                  const QString& Skrot, const QString& Calk, const QString& RespWart = {}) {
    // Brak means the kind carries its limits itself, not through a range list or attributes. Resp
    // and RespWart are separate arguments and are not checked against each other; the table keeps
    // them in step, with Resp true exactly in the two rows that pass RespWart, 25050 and 25060.
    RodzajPylu r = podstawa(Id, Cb, Tytul, Panel, Prefiks, WyborPylu::Brak, Resp, ZawKrzem, SumKrot);
    // The stem is wrapped into the field name: "Cement" gives xCementNDSCalk with the text "6.0"
    // and, as a respirable value is passed, xCementNDSResp with "2.0".
    r.PoleCalk = u"x"_s + Skrot + u"NDSCalk"_s;
    r.WartCalk = Calk;
    // Name and text are set together or not at all, so a kind such as "Sadz" ends with both
    // respirable strings empty.
    if (!RespWart.isEmpty()) {
        r.PoleResp = u"x"_s + Skrot + u"NDSResp"_s;
        r.WartResp = RespWart;
    }
    return r;
}

// A range kind stores no limit values, just the name of its list and the texts in it; Resp is set
// to true for every kind built here.
RodzajPylu zakresy(int Id, const QString& Cb, const QString& Tytul, const QString& Panel,
                   const QString& Prefiks, const QString& ZawKrzem, const QString& SumKrot,
                   const QString& Lista, const QStringList& Zakresy) {
    RodzajPylu r = podstawa(Id, Cb, Tytul, Panel, Prefiks, WyborPylu::Zakres, true, ZawKrzem, SumKrot);
    r.Lista = Lista;
    // The order is kept as given and differs between kinds: 25020 runs from the highest silica
    // content down, 25040 from the lowest up. An index into the list therefore has no common
    // meaning across kinds.
    r.ZakresyProjektu = Zakresy;
    return r;
}

// An attribute: the hidden fields are "x" + the name without "rb" (Przed: "Drw" for wood).
AtrybutPylu atr(const QString& Nazwa, const QString& Tekst, const QString& Calk, const QString& Resp = {},
                const QString& Przed = {}) {
    // mid(2) drops the leading "rb" unconditionally, so each name must start with these two
    // letters. "rbBuk" with Przed "Drw" becomes xDrwBukNDSCalk, while "rbTlkBezWlokien" already
    // holds its stem and gives xTlkBezWlokienNDSCalk without a prefix.
    const QString rdzen = u"x"_s + Przed + Nazwa.mid(2);
    // An attribute without a respirable limit gets neither field name nor text: "rbGrafitSynt"
    // passes "6.0" alone and yields xGrafitSyntNDSCalk and an empty PoleResp.
    return {Nazwa, Tekst, rdzen + u"NDSCalk"_s, Resp.isEmpty() ? QString() : rdzen + u"NDSResp"_s,
            Calk,  Resp};
}

// Limits sit in the attributes here, so the kind's own PoleCalk and PoleResp stay empty. Resp
// describes the panel as a whole: graphite has it true although its synthetic attribute has no
// respirable limit. The order of Atrybuty matters, since the first one is the default.
RodzajPylu atrybuty(int Id, const QString& Cb, const QString& Tytul, const QString& Panel,
                    const QString& Prefiks, bool Resp, const QString& SumKrot, QList<AtrybutPylu> Atrybuty) {
    // The empty argument is ZawKrzem: no attribute kind names a silica-content edit.
    RodzajPylu r = podstawa(Id, Cb, Tytul, Panel, Prefiks, WyborPylu::Atrybut, Resp, {}, SumKrot);
    r.Atrybuty = std::move(Atrybuty);
    return r;
}

} // namespace

const QList<RodzajPylu>& RodzajePylow() {
    // Some strings in these rows are also keys elsewhere: DwieFrakcje compares the attribute or
    // range with "Poniżej 2%" and "rbGrafitNat", and the fibre test for talc compares it with
    // "rbTlkBezWlokien". Rewording one here without changing it there alters which fractions a
    // report shows. In the captions, "&" marks the keyboard shortcut letter, as usual in Qt.
    static const QList<RodzajPylu> tabela = {
        atrybuty(25010, u"cbDrewna"_s, u"Pyły &drewna"_s, u"gbDrwPyly"_s, u"eDrw"_s, false, u"cbDrwSumKrot"_s,
                 {atr(u"rbNieBuk"_s, {}, u"4.0"_s, {}, u"Drw"_s), atr(u"rbBuk"_s, {}, u"2.0"_s, {}, u"Drw"_s),
                  atr(u"rbMieszane"_s, {}, u"2.0"_s, {}, u"Drw"_s)}),
        zakresy(25020, u"cbWegle"_s, u"Pyły &węgla kamiennego i brunatnego"_s, u"gbWglPyly"_s, u"eWgl"_s,
                u"eWglZawKrzem"_s, u"cbWglSumKrot"_s, u"cmbWglKrzemionka"_s,
                {u"Powyżej 50%"_s, u"Od 10% do 50%"_s, u"Od 2% do 10%"_s, u"Poniżej 2%"_s}),
        zwykly(25030, u"cbSadze"_s, u"Pyły &sadzy technicznej"_s, u"gbSdzPyly"_s, u"eSdz"_s, false, {},
               u"cbSdzSumKrot"_s, u"Sadz"_s, u"4.0"_s),
        zakresy(25040, u"cbApatyty"_s, u"Pyły &apatytów i fosforytów"_s, u"gbApatPyly"_s, u"eApat"_s,
                u"eApatZawKrzem"_s, u"cbApatSumKrot"_s, u"cmbApatKrzemionka"_s,
                {u"Poniżej 2%"_s, u"Powyżej 2%"_s}),
        zwykly(25050, u"cbCementy"_s, u"Pyły &cementów portlandzkiego i hutniczego"_s, u"gbCementPyly"_s,
               u"eCement"_s, true, {}, u"cbCementSumKrot"_s, u"Cement"_s, u"6.0"_s, u"2.0"_s),
        zwykly(25060, u"cbWloknaSzt"_s, u"Pyły sztucz&nych włókien mineralnych"_s, u"gbSztWknPyly"_s,
               u"eSztWkn"_s, true, {}, {}, u"SztWkn"_s, u"4.0"_s, u"2.0"_s),
        atrybuty(
            25070, u"cbTalki"_s, u"Pyły &talku i talku zawierającego włókna mineralne (w tym azbest)"_s,
            u"gbTlkPyly"_s, u"eTlk"_s, true, u"cbTlkSumKrot"_s,
            {atr(u"rbTlkBezWlokien"_s, u"Niezawierający włókien mineralnych (w tym azbestu)"_s, u"4.0"_s,
                 u"1.0"_s),
             atr(u"rbTlkZWloknami"_s, u"Zawierający włókna mineralne (w tym azbest)"_s, u"1.0"_s, u"0.5"_s)}),
        zakresy(25080, u"cbOrgan"_s, u"Pyły &organiczne pochodzenia zwierzęcego i roślinnego"_s,
                u"gbOrgPyly"_s, u"eOrg"_s, u"eOrgZawKrzem"_s, u"cbOrgSumKrot"_s, u"cmbOrgKrzemionka"_s,
                {u"Powyżej 10%"_s, u"Do 10%"_s}),
        atrybuty(25090, u"cbGrafity"_s, u"Pyły &grafitu"_s, u"gbGftPyly"_s, u"eGft"_s, true,
                 u"cbGftSumKrot"_s,
                 {atr(u"rbGrafitNat"_s, u"Naturalnego"_s, u"4.0"_s, u"1.0"_s),
                  atr(u"rbGrafitSynt"_s, u"Syntetycznego"_s, u"6.0"_s)}),
        atrybuty(25100, u"cbAzbesty"_s, u"Pyły zawierające a&zbest"_s, u"gbAzbPyly"_s, u"eAzb"_s, true, {},
                 {atr(u"rbAzbBezKrokid"_s, u"Nie zawierające krokidolitu"_s, u"1.0"_s, u"0.2"_s),
                  atr(u"rbAzbZawKrokid"_s, u"Zawierające krokidolit"_s, u"0.5"_s, u"0.1"_s)}),
        zakresy(25110, u"cbKrzemionki"_s, u"Pyły zawierające wolną (krystaliczną) &krzemionkę od 2%"_s,
                u"gbPyly"_s, u"e"_s, u"eZawKrzem"_s, u"cbSumKrot"_s, u"cmbKrzemionka"_s,
                {u"Powyżej 50%"_s, u"Od 2% do 50%"_s}),
        zwykly(
            25120, u"cbNietrujace"_s,
            u"&Inne nietrujące pyły przemysłowe - w tym pyły zawierające wolną (krystaliczną) krzemionkę w "
            u"poniżej 2%"_s,
            u"gbNietrPyly"_s, u"eNietr"_s, false, u"eNietrZawKrzem"_s, u"cbNietrSumKrot"_s, u"Nietr"_s,
            u"10.0"_s),
        atrybuty(
            25130, u"cbKrzBezp"_s, u"Pyły krzemionek bezpostaciowych i syntetycznych"_s, u"gbKrzemPyly"_s,
            u"eKrzem"_s, true, u"cbKrzemSumKrot"_s,
            {atr(u"rbKrzemNiekal"_s, u"Ziemia okrzemkowa (diatomit) niekalcynowana"_s, u"10.0"_s, u"2.0"_s),
             atr(u"rbKrzemKal"_s, u"Ziemia okrzemkowa (diatomit) kalcynowana"_s, u"2.0"_s, u"1.0"_s),
             atr(u"rbKrzemSynt"_s, u"Krzemionka bezpostaciowa syntetyczna (strącona i żel)"_s, u"10.0"_s,
                 u"2.0"_s),
             atr(u"rbKrzemStop"_s, u"Krzemionka stopiona (szkło kwarcowe)"_s, u"2.0"_s, u"1.0"_s)}),
        atrybuty(25140, u"cbWlCeram"_s, u"Pyły włókien ceramicznych"_s, u"gbCerPyly"_s, u"eCer"_s, true, {},
                 {atr(u"rbCer"_s, u"Zwykłe"_s, u"2.0"_s, u"1.0"_s),
                  atr(u"rbCerMiesz"_s, u"W mieszaninie z innymi sztucznymi włóknami"_s, u"2.0"_s, u"1.0"_s),
                  atr(u"rbCerZawAzb"_s, u"W mieszaninie z azbestem"_s, u"1.0"_s, u"0.5"_s)}),
        zwykly(
            25150, u"cbWeglKrz"_s,
            u"Pyły węglika krzemu niewłóknistego o zawartości wolnej krystalicznej krzemionki poniżej 2%"_s,
            u"gbWeglPyly"_s, u"eWegl"_s, false, u"eWeglZawKrzem"_s, u"cbWeglSumKrot"_s, u"Wegl"_s, u"10.0"_s),
        zwykly(25160, u"cbGips"_s,
               u"Pyły gipsu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu"_s,
               u"gbGipsPyly"_s, u"eGips"_s, false, u"eGipsZawKrzem"_s, u"cbGipsSumKrot"_s, u"Gips"_s,
               u"10.0"_s),
        zwykly(
            25170, u"cbDolom"_s,
            u"Pyły dolomitu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu"_s,
            u"gbDolomPyly"_s, u"eDolom"_s, false, u"eDolomZawKrzem"_s, u"cbDolomSumKrot"_s, u"Dolom"_s,
            u"10.0"_s),
        zwykly(
            25180, u"cbKaol"_s,
            u"Pyły kaolinu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu"_s,
            u"gbKaolPyly"_s, u"eKaol"_s, false, u"eKaolZawKrzem"_s, u"cbKaolSumKrot"_s, u"Kaol"_s, u"10.0"_s),
        zwykly(25190, u"cbTytan"_s,
               u"Pyły ditlenku tytanu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające "
               u"azbestu"_s,
               u"gbTytanPyly"_s, u"eTytan"_s, false, u"eTytanZawKrzem"_s, u"cbTytanSumKrot"_s, u"Tytan"_s,
               u"10.0"_s),
        atrybuty(25200, u"cbWlokSztCer"_s, u"Pyły sztucz&nych włókien mineralnych"_s, u"gbSztCerWknPyly"_s,
                 u"eSztCerWkn"_s, true, u"cbSztCerWknSumKrot"_s,
                 {atr(u"rbSztWlkn"_s, u"Pyły sztucznych włókien mineralnych, z wyjątkiem ceramicznych"_s,
                      u"2.0"_s, u"1.0"_s),
                  atr(u"rbCerWlkn"_s, u"Pyły włókien ceramicznych"_s, u"1.0"_s, u"0.5"_s),
                  atr(u"rbSztCerWlkn"_s,
                      u"Pyły włókien ceramicznych w mieszaninie z innymi sztucznymi włóknami mineralnymi"_s,
                      u"1.0"_s, u"0.5"_s)}),
    };
    return tabela;
}

// A linear search is enough for so short a table. The pointer leads into the static table, so it
// stays valid and must not be deleted. An identifier of the 2018 list, such as 25210, gives
// nullptr, so callers have to test the result.
const RodzajPylu* ZnajdzRodzajPylu(int IdCzynn) {
    for (const RodzajPylu& r : RodzajePylow())
        if (r.Id == IdCzynn) return &r;
    return nullptr;
}

const QList<RodzajPylu2018>& RodzajePylow2018() {
    // The lambda runs once, when the function is first called; later calls return the finished
    // list.
    static const QList<RodzajPylu2018> tabela = [] {
        const std::pair<const char16_t*, const char16_t*> wiersze[] = {
            {u"cbPYL_Apatyty", u"Apatyty i fosforyty"},
            {u"cbPYL_Azbest", u"Azbest (jeden lub więcej rodzajów azbestu wymienionych poniżej: aktynolit, "
                              u"antofilit, chryzotyl, amozyt, krokidolit, tremolit)"},
            {u"cbPYL_Cement", u"Cement portlandzki"},
            {u"cbPYL_Ditlenek", u"Ditlenek tytanu"},
            {u"cbPYL_GrafitN", u"Grafit naturalny"},
            {u"cbPYL_GrafitS", u"Grafit syntetyczny"},
            {u"cbPYL_Kaolin", u"Kaolin"},
            {u"cbPYL_KrzemionkaNieKal",
             u"Krzemionka bezpostaciowa i syntetyczna - ziemia okrzemkowa (diatomit) niekalcynowana"},
            {u"cbPYL_KrzemionkaKal",
             u"Krzemionka bezpostaciowa i syntetyczna - ziemia okrzemkowa (diatomit) kalcynowana"},
            {u"cbPYL_KrzemionkaSyn", u"Krzemionka bezpostaciowa i syntetyczna - krzemionka bezpostaciowa "
                                     u"syntetyczna (strącona i żel)"},
            {u"cbPYL_KrzemionkaStop",
             u"Krzemionka bezpostaciowa i syntetyczna - krzemionka stopiona (szkło kwarcowe)"},
            {u"cbPYL_WloknaCer", u"Ogniotrwałe włókna ceramiczne"},
            {u"cbPYL_WloknaCerMiesz",
             u"Ogniotrwałe włókna ceramiczne w mieszaninie z innymi sztucznymi włóknami mineralnymi"},
            {u"cbPYL_Drewna", u"Pyły drewna"},
            {u"cbPYL_Maki", u"Pyły mąki"},
            {u"cbPYL_Niesklasyfikowane", u"Pyły niesklasyfikowane ze względu na toksyczność"},
            {u"cbPYL_Organiczne",
             u"Pyły organiczne pochodzenia zwierzęcego i roślinnego z wyjątkiem pyłów drewna oraz mąki"},
            {u"cbPYL_Sadza", u"Sadza techniczna"},
            {u"cbPYL_SiarczanWapnia", u"Siarczan(VI) wapnia (gips)"},
            {u"cbPYL_SztuczneWl",
             u"Sztuczne włókna mineralne z wyjątkiem ogniotrwałych włókien ceramicznych"},
            {u"cbPYL_Talk", u"Talk"},
            {u"cbPYL_Wegiel", u"Węgiel (kamienny i brunatny)"},
            {u"cbPYL_WeglanMgCa", u"Węglan magnezu wapnia (dolomit)"},
            {u"cbPYL_WeglikKrzemu", u"Węglik krzemu, niewłóknisty"},
        };
        QList<RodzajPylu2018> t;
        // Identifiers come from the position of a row, not from its content: the first row gets
        // 25210, the second 25220, and the 24th 25210 + 23 * 10 = 25440, which equals kOstatniPyl.
        // Inserting, removing or reordering rows renumbers those that follow, and a longer table
        // would need a higher kOstatniPyl.
        int id = 25210;
        for (const auto& [cb, tytul] : wiersze) {
            t.append({id, QString::fromUtf16(cb), QString::fromUtf16(tytul)});
            id += 10;
        }
        return t;
    }();
    return tabela;
}

// A pure range test with both ends included; it does not check that a kind with this number
// exists. 25015 passes here, but CzyPylPrzed2018 rejects it because that test looks in the table.
bool CzyPyl(int IdCzynn) {
    return IdCzynn >= kPierwszyPyl && IdCzynn <= kOstatniPyl;
}
bool CzyPylPrzed2018(int IdCzynn) {
    return ZnajdzRodzajPylu(IdCzynn) != nullptr;
}
// The lower bound is excluded because 25200 is still the last older kind. Like CzyPyl this tests
// the range alone, so numbers between the steps of ten pass too.
bool CzyPyl2018(int IdCzynn) {
    return IdCzynn > kOstatniPylPrzed2018 && IdCzynn <= kOstatniPyl;
}

QDate DataPylowWlokna() {
    return {2003, 6, 19};
}
QDate DataPylow2018() {
    return {2018, 8, 21};
}
// One day before DataPylow2018, hence the last day on which the older lists apply. The two dates
// belong together: DataListyKrzem compares with one and returns the other.
QDate DataListKrzem2018() {
    return {2018, 8, 20};
}
QDate DataAzbestu2001() {
    return {2001, 7, 23};
}
QDate DataAzbestu2005() {
    return {2005, 11, 12};
}
QDate DataFrakcji() {
    return {2014, 9, 24};
}
QDate DataDrewna() {
    return {2016, 7, 14};
}
QDate DataAzbestuOkres() {
    return {2011, 3, 3};
}

// Caps the date used for reading the silica range lists. 2018-08-21 and 2020-01-01 both become
// 2018-08-20, so a row in force until that day is still found; 2018-08-20 and earlier dates pass
// unchanged. An invalid date is returned as it is, leaving its handling to the caller.
QDate DataListyKrzem(const QDate& D) {
    return D.isValid() && D >= DataPylow2018() ? DataListKrzem2018() : D;
}

} // namespace kelm::chemical
