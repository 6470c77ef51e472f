/*
 * Registers how the summary protocol lays out and words its rows for measured workplace factors,
 * from noise, dust and chemicals to lighting, climate, radiation and electromagnetic fields.
 * DodajOpisyCzynnikowMierzonych runs one function per group of factors, and each adds row
 * descriptions, which tie a form class and a table to a list of columns, mostly with named rules
 * that turn a DataSource row into cell text. A column refers to its rule by name, so a misspelt
 * name is not caught by the compiler. Columns are written as K entries with relative widths, which
 * opis turns into positions. Both registries keep an entry that is already there, so the first
 * registration of a name or class wins.
 */
#include "reports/summary_protocol_measured.h"

#include "core/number_format.h"
#include "factors/chemical/rules/hcas_rules.h"
#include "factors/emf/rules/em0300_texts.h"
#include "factors/radiation/rules/laser_texts.h"
#include "factors/radiation/rules/visible_radiation.h"
#include "platform/report/data_source.h"
#include "reports/summary_protocol.h"
#include "reports/summary_protocol_measured_rules.h"
#include "reports/summary_protocol_own.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace czlonkowie_mierzone {

using report::DataSource;

// A null or unconvertible value comes back as 0 here, and likewise in the integer reader, so a
// rule using these cannot tell "nothing stored" from a stored zero. Where that difference matters
// the rules use liczba instead.
double d(const DataSource& w, const QString& p) {
    return w.value(p).toDouble();
}
int n(const DataSource& w, const QString& p) {
    return w.value(p).toInt();
}
QString s(const DataSource& w, const QString& p) {
    return w.value(p).toString();
}
// DATAPOM may arrive as a date with time or as a plain date; the time part is dropped. A null
// value gives an invalid QDate, which the date-dependent rules pass on to their helpers as it is.
QDate dataPom(const DataSource& w) {
    const QVariant v = w.value(u"DATAPOM"_s);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QString F(double x) {
    return core::FormatujLiczbe(x);
}
// Two values one over the other; empty when both are.
QString dwieLinie(const QString& a, const QString& b) {
    // The line break stays when just one value is present, so the other keeps its own line: an
    // empty first value and "80" give "\r80", which still prints 80 on the lower line.
    return a.isEmpty() && b.isEmpty() ? QString() : a + u"\r"_s + b;
}
// A stored number's text; empty when none is stored.
QString liczba(const DataSource& w, const QString& p) {
    const QVariant v = w.value(p);
    return v.isNull() || !v.isValid() ? QString() : F(v.toDouble());
}

// Adds a rule unless the name is taken. A second rule under the same name is dropped without
// notice, even when its body differs, so names must be unique across all the groups; that is why
// they carry a prefix such as "hałas: " or "laser: ".
void regula(const QString& Nazwa, RegulaWartosci r) {
    if (!ReguleWartosci(Nazwa)) DodajReguleWartosci(Nazwa, std::move(r));
}

// A column of a row: caption, field or rule, the limits under it, its share of the width.
struct K {
    // Entries are filled by position, so the order of these members is part of every column list
    // below; a new member belongs at the end. A column names either Pole, for a value printed
    // straight from the row, or Regula, for text worked out by a rule. Line breaks inside the
    // captions and limits are "\r".
    QString Naglowek = {};
    QString Pole = {};
    QString Regula = {};
    QString Dop = {};
    // A share relative to the other columns of the same row, not a width: 2.4 beside three columns
    // of weight 1 takes 2.4/5.4 of the space.
    double Waga = 1;
    // Action threshold text for the column, kept apart from the limit in Dop.
    QString Prog = {};
    // Name of a rule that supplies the caption from the row, for a heading that depends on the
    // data; Naglowek still holds a fixed caption.
    QString RegulaNaglowka = {};
};

// Left and right edges of the area shared by the columns of this file, and the width of the
// next-date column. The three are in the same units as the computed positions.
constexpr double kLewo = 262, kPrawo = 696, kTermin = 64;

// The row with its columns laid out side by side after the common ones; the next-date column last.
OpisProtokolu opis(const QString& Klasa, const QString& Tabela, const QList<K>& Kolumny, bool Termin = true) {
    OpisProtokolu o;
    o.Klasa = Klasa;
    o.Tabela = Tabela;
    // With the date column the others end at 696 - 64 - 2 = 630, leaving 368 units from 262;
    // without it they have the full 434. The 2 keeps a gap before the date column, which starts at
    // 632.
    const double Koniec = Termin ? kPrawo - kTermin - 2 : kPrawo;
    double Wagi = 0;
    for (const K& k : Kolumny)
        Wagi += k.Waga;
    double x = kLewo;
    for (const K& k : Kolumny) {
        // The available width is split by weight. Two equal columns get 368 / 2 = 184 each, so
        // they start at 262 and 446. The weights must add up to more than zero when there are
        // columns; an empty list never reaches the division.
        const double Szer = (Koniec - kLewo) * k.Waga / Wagi;
        // The drawn width is 2 less than the step, which leaves a gap between neighbours: a step
        // of 184 draws 182 and the next column still starts 184 further on.
        o.Kolumny.append({k.Naglowek, x, Szer - 2, k.Pole, k.Regula, k.Dop, k.Prog, k.RegulaNaglowka});
        x += Szer;
    }
    if (Termin)
        o.Kolumny.append({u"Termin\rnastępnego\rbadania"_s, kPrawo - kTermin, kTermin, u"TERMNASTBAD"_s});
    return o;
}

// Adds a description unless its class already has one. The class is the key, not the table, so
// several layouts can read the same table, as the two PHALF layouts do. Settings such as
// PolaDodatkowe or Legenda must be made before this call, since the description is handed over
// here.
void dodaj(OpisProtokolu o) {
    if (!OpisProtokoluKlasy(o.Klasa)) DodajOpisProtokolu(std::move(o));
}

// This and the two constants after it are built during static initialisation, whose order between
// source files is not fixed. The registration functions use them, so they must not be run from
// another file's static initialiser.
const QString kGrupy = u"K - kobiety, Kc - kobiety w ciąży, M - mężczyźni, Mł - młodociani"_s;
const QString kLiniaTytulu = u"PROTOKÓŁ POMIARÓW WYKONANYCH w  dniach od : "_s;
// Shared first column for factors that have a name. Its rule "nazwa czynnika" is registered in
// pylyIChemiczne, yet the mechanical, biological and explosion layouts use this column too, so
// that registration has to stay even if the chemical layouts change.
const K kNazwa{u"Nazwa czynnika :"_s, {}, u"nazwa czynnika"_s, {}, 2.4};

// ---- dusts and chemical agents -------------------------------------------------------------------

void pylyIChemiczne() {
    regula(u"nazwa czynnika"_s, [](const DataSource& w) -> QString { return s(w, u"NAZWACZYNN"_s); });
    // Decides from the card version, agent, attribute, measurement date and units which dust
    // fractions apply to the row. The two fraction rules below both ask it, so their cells follow
    // one decision. They capture it by value because the rules outlive this function.
    const auto grupy = [](const DataSource& w) {
        return WidoczneGrupyPylu(n(w, u"WERSJA"_s), n(w, u"IDCZYNN"_s), s(w, u"NAZWAATRYB"_s), dataPom(w),
                                 s(w, u"JEDNCALK"_s), s(w, u"JEDNRESP"_s));
    };
    regula(u"pył: nazwa"_s, [](const DataSource& w) -> QString {
        return NazwaPyluProtokolu(s(w, u"NAZWACZYNN"_s), n(w, u"WERSJA"_s), n(w, u"IDCZYNN"_s),
                                  s(w, u"NAZWAATRYB"_s), dataPom(w));
    });
    regula(u"pył: frakcja wdychalna"_s, [grupy](const DataSource& w) -> QString {
        // A fraction that does not apply leaves the cell blank. Without this test the numbers read
        // as 0 would go on to the text helper as if they were a result and a limit.
        if (!grupy(w).Wdychalna) return QString();
        return TekstWynikuIDopuszczalnej(d(w, u"POMCALK"_s), n(w, u"POMCALKPOM"_s), d(w, u"NDSCALK"_s));
    });
    regula(u"pył: frakcja respirabilna"_s, [grupy](const DataSource& w) -> QString {
        if (!grupy(w).Respirabilna) return QString();
        return TekstWynikuIDopuszczalnej(d(w, u"POMRESP"_s), n(w, u"POMRESPPOM"_s), d(w, u"NDSRESP"_s));
    });
    regula(u"łączne narażenie"_s, [](const DataSource& w) -> QString {
        return TekstLacznegoNarazenia(s(w, u"CZYSUM"_s), d(w, u"NDSLACZKROT"_s));
    });
    OpisProtokolu p =
        opis(u"TfrmRepZbPyly"_s, u"PPYLY"_s,
             {{u"Nazwa czynnika :"_s, {}, u"pył: nazwa"_s, {}, 2.4},
              {u"Frakcja wdychalna\rwynik / NDS\r[mg/m3]"_s, {}, u"pył: frakcja wdychalna"_s},
              {u"Frakcja respirabilna\rlub włókna\rwynik / NDS"_s, {}, u"pył: frakcja respirabilna"_s},
              {u"Łączne narażenie:"_s, {}, u"łączne narażenie"_s, {}, 0.8}});
    // Fields read inside rules do not show up as a column's Pole, so they are named here. When a
    // rule starts to read another field of the row, check this list as well as the rule.
    p.PolaDodatkowe = {u"NAZWAATRYB"_s, u"WERSJA"_s,   u"POMCALK"_s,    u"POMCALKPOM"_s,
                       u"NDSCALK"_s,    u"POMRESP"_s,  u"POMRESPPOM"_s, u"NDSRESP"_s,
                       u"JEDNCALK"_s,   u"JEDNRESP"_s, u"CZYSUM"_s,     u"NDSLACZKROT"_s};
    dodaj(p);

    // One rule for each of the three limits, differing only in field names. The names are captured
    // by copy because the tuples live no longer than the loop.
    for (const auto& [Nazwa, Zm, Wz, Pom] :
         {std::tuple{u"NDS"_s, u"NDSZM"_s, u"NDSWZ"_s, u"NDSPOM"_s},
          std::tuple{u"NDSCh"_s, u"NDSCHZM"_s, u"NDSCHWZ"_s, u"NDSCHPOM"_s},
          std::tuple{u"NDSP"_s, u"NDSPZM"_s, u"NDSPWZ"_s, u"NDSPPOM"_s}})
        regula(u"chemiczne: "_s + Nazwa, [Zm, Wz, Pom](const DataSource& w) -> QString {
            // The helper takes the result, then the POM value, then the limit, while the tuples
            // list the limit before POM. For NDSCh the call therefore reads NDSCHZM, NDSCHPOM and
            // NDSCHWZ in that order.
            return TekstWynikuIDopuszczalnej(d(w, Zm), n(w, Pom), d(w, Wz));
        });
    // Kept apart from the dust rule "łączne narażenie" because the chemical text also depends on
    // NDSZM, passed as a third argument.
    regula(u"chemiczne: łączne narażenie"_s, [](const DataSource& w) -> QString {
        return TekstLacznegoNarazenia(s(w, u"CZYSUM"_s), d(w, u"NDSLACZKROT"_s), d(w, u"NDSZM"_s));
    });
    OpisProtokolu c = opis(u"TfrmRepZbChem"_s, u"PCZCHEM"_s,
                           {kNazwa,
                            {u"NDS\rwynik / NDS\r[mg/m3]"_s, {}, u"chemiczne: NDS"_s},
                            {u"NDSCh\rwynik / NDSCh\r[mg/m3]"_s, {}, u"chemiczne: NDSCh"_s},
                            {u"NDSP\rwynik / NDSP\r[mg/m3]"_s, {}, u"chemiczne: NDSP"_s},
                            {u"Łączne\rnarażenie"_s, {}, u"chemiczne: łączne narażenie"_s, {}, 0.8}});
    // PCZCHEM feeds two layouts: this one for agents with a limit value and TfrmRepZbChemBezNDS
    // for those without. The condition text tells them apart, so the two texts have to be changed
    // as a pair.
    c.Warunek = u"z wartością dopuszczalną"_s;
    c.PolaDodatkowe = {u"NDSZM"_s,  u"NDSWZ"_s,  u"NDSPOM"_s,  u"NDSCHZM"_s, u"NDSCHWZ"_s,    u"NDSCHPOM"_s,
                       u"NDSPZM"_s, u"NDSPWZ"_s, u"NDSPPOM"_s, u"CZYSUM"_s,  u"NDSLACZKROT"_s};
    dodaj(c);

    regula(u"chemiczne: lotność"_s, [](const DataSource& w) -> QString {
        return TekstLotnosciPylistosci(n(w, u"STANSKUP"_s), n(w, u"POZLOTN"_s));
    });
    regula(u"chemiczne: ilość"_s,
           [](const DataSource& w) -> QString { return TekstIlosciSubstancji(n(w, u"ILOSCSUBST"_s)); });
    OpisProtokolu b = opis(u"TfrmRepZbChemBezNDS"_s, u"PCZCHEM"_s,
                           {kNazwa,
                            {u"Kategoria\rzagrożenia"_s, u"KATZAGR"_s},
                            {u"Lotność lub\rpylistość"_s, {}, u"chemiczne: lotność"_s},
                            {u"Ilość\rstosowana"_s, {}, u"chemiczne: ilość"_s}});
    b.Tytul = u"Czynniki chemiczne"_s;
    b.Warunek = u"bez wartości dopuszczalnych"_s;
    b.PolaDodatkowe = {u"STANSKUP"_s, u"POZLOTN"_s, u"ILOSCSUBST"_s};
    dodaj(b);

    regula(u"HCAs: OHR"_s,
           [](const DataSource& w) -> QString { return chemical::DajOpisOHR(n(w, u"OHR"_s)); });
    // The description comes back through the second argument. The string starts empty, so a level
    // for which nothing is written prints as a blank cell; the LC rule works the same way.
    regula(u"HCAs: EL"_s, [](const DataSource& w) -> QString {
        QString t;
        chemical::DajOpisEL(n(w, u"EL"_s), t);
        return t;
    });
    regula(u"HCAs: LC"_s, [](const DataSource& w) -> QString {
        QString t;
        chemical::DajOpisLC(n(w, u"LC"_s), t);
        return t;
    });
    // The final false leaves out the next-date column, so the three equal columns share all 434
    // units, with a step of about 144.7 and a drawn width of about 142.7 each.
    OpisProtokolu h = opis(u"TfrmRepZbHCAs"_s, u"PHCAS"_s,
                           {{u"Obiektywna ocena\rzagrożenia (OHR)"_s, {}, u"HCAs: OHR"_s},
                            {u"Poziom ekspozycji\r(EL)"_s, {}, u"HCAs: EL"_s},
                            {u"Poziom skutków\r(LC)"_s, {}, u"HCAs: LC"_s}},
                           false);
    h.PolaDodatkowe = {u"OHR"_s, u"EL"_s, u"LC"_s};
    dodaj(h);
}

// ---- noise ---------------------------------------------------------------------------------------

void halas() {
    // Works as a yes/no marker: any text means that action thresholds apply on the measurement
    // date, an empty string means they do not. TfrmRepZbHal2F names it in ZnacznikProgow.
    regula(u"hałas: progi działania"_s, [](const DataSource& w) -> QString {
        return ProgiDzialaniaHalasu(dataPom(w)) ? u"T"_s : QString();
    });
    regula(u"hałas: pomieszczenie"_s, [](const DataSource& w) -> QString {
        return TekstRodzajuPomieszczenia(n(w, u"RODZPOMIESZCZ"_s));
    });
    // The three noise columns are the same in both PHALF layouts; only the limit and threshold
    // texts vary. Dop is indexed directly and must hold three entries. Prog is read with value(),
    // which gives an empty string past the end, so it may be shorter or left out.
    const auto podstawowe = [](const QStringList& Dop, const QStringList& Prog = {}) {
        return QList<K>{
            {u"Poziom ekspozycji\r(8 h lub tydz.)\r[dB]"_s, u"ZMPOZ"_s, {}, Dop[0], 1, Prog.value(0)},
            {u"Szczytowy\rpoziom C\r[dB]"_s, u"ZMSZCZ"_s, {}, Dop[1], 1, Prog.value(1)},
            {u"Maksymalny\rpoziom A\r[dB]"_s, u"ZMMAKS"_s, {}, Dop[2], 1, Prog.value(2)}};
    };
    OpisProtokolu f =
        opis(u"TfrmRepZbHalF"_s, u"PHALF"_s, podstawowe({u"85\rKc 65\rMł 80"_s, u"135"_s, u"115"_s}));
    f.LiniaTytulu = kLiniaTytulu;
    f.Legenda = {kGrupy};
    dodaj(f);
    // Same table and columns as TfrmRepZbHalF, with thresholds added. Two threshold texts are
    // passed for three columns, so the exposure level gets 80, the peak level 135 and the maximum
    // level none.
    OpisProtokolu f2 = opis(
        u"TfrmRepZbHal2F"_s, u"PHALF"_s,
        podstawowe({u"85\rKc 65, Mł 80"_s, u"135\rKc/Mł 130"_s, u"115\rKc/Mł 110"_s}, {u"80"_s, u"135"_s}));
    f2.NaglowekProgow = u"wartości progów działania:"_s;
    f2.ZnacznikProgow = u"hałas: progi działania"_s;
    f2.WysLinii = 54;
    f2.WysLiniiProgow = 77;
    f2.Legenda = {kGrupy};
    dodaj(f2);

    // The mean and maximum levels of the four octave bands; the mean's limits of the first three
    // bands and of the last.
    const auto pasmaInfra = [](QList<K> Kolumny, const QString& Dop, const QString& DopOstatniego) {
        // The two lists run in parallel: the first holds field-name suffixes and the second the
        // printed frequency. The last band is "31" in ZMPOZ31 but prints as 31,5 Hz.
        const QStringList Pasma{u"4"_s, u"8"_s, u"16"_s, u"31"_s}, Opisy{u"4"_s, u"8"_s, u"16"_s, u"31,5"_s};
        for (int i = 0; i < 4; ++i)
            Kolumny.append({u"Poziom średni\r"_s + Opisy[i] + u" Hz\r[dB]"_s,
                            u"ZMPOZ"_s + Pasma[i],
                            {},
                            i < 3 ? Dop : DopOstatniego});
        // The limits of the maximum level are fixed here for both layouts, 137 for the first three
        // bands and 132 for the last; only the limits of the mean come from the caller.
        for (int i = 0; i < 4; ++i)
            Kolumny.append({u"Poziom maks.\r"_s + Opisy[i] + u" Hz\r[dB]"_s,
                            u"ZMMAKS"_s + Pasma[i],
                            {},
                            i < 3 ? u"137"_s : u"132"_s});
        return Kolumny;
    };
    OpisProtokolu i1 = opis(u"TfrmRepZbHalInfraFiz"_s, u"PHALINFF"_s,
                            pasmaInfra({}, u"110\rKc, Mł 85"_s, u"105\rKc, Mł 80"_s));
    i1.Legenda = {kGrupy};
    dodaj(i1);
    OpisProtokolu i2 =
        opis(u"TfrmRepZbHalInfra2F"_s, u"PHALINFF"_s,
             {{u"Równoważny poziom G\r(8 h lub tydz.)\r[dB]"_s, u"RPOZG"_s, {}, u"102\rKc/Mł 86"_s},
              {u"Szczytowy poziom\rnieważony\r[dB]"_s, u"SZCZPOZ"_s, {}, u"145\rKc/Mł 135"_s}});
    i2.Legenda = {kGrupy};
    dodaj(i2);

    // Ultrasound: both levels of a band in one cell, the maximum over the equivalent one.
    const QStringList Tercje{u"10"_s, u"12"_s, u"16"_s, u"20"_s, u"25"_s, u"31"_s,
                             u"40"_s, u"50"_s, u"63"_s, u"80"_s, u"100"_s};
    // Must match Tercje entry by entry, since both are read with the same index: suffix "12"
    // prints as 12,5 kHz and "31" as 31,5 kHz.
    const QStringList OpisyTercji{u"10"_s, u"12,5"_s, u"16"_s, u"20"_s, u"25"_s, u"31,5"_s,
                                  u"40"_s, u"50"_s,   u"63"_s, u"80"_s, u"100"_s};
    // Each band gets two rules because the levels are stored under different fields: ZMMAKS and
    // ZMPOZ for TfrmZbPomHalUltra, LMAKS and LEQ for the two later layouts. The suffix is copied
    // into the rule, as the rule is used long after the loop has ended.
    for (const QString& t : Tercje) {
        regula(u"ultradźwięki: "_s + t, [t](const DataSource& w) -> QString {
            return dwieLinie(liczba(w, u"ZMMAKS"_s + t), liczba(w, u"ZMPOZ"_s + t));
        });
        regula(u"ultradźwięki od 2001: "_s + t, [t](const DataSource& w) -> QString {
            return dwieLinie(liczba(w, u"LMAKS"_s + t), liczba(w, u"LEQ"_s + t));
        });
    }
    // With the time column and eleven bands there are twelve equal columns, a step of 368 / 12, or
    // about 30.7. That leaves no room for separate Lmax and Leq columns, so both go in one cell,
    // one above the other.
    QList<K> u1{{u"Czas\rczynności"_s, u"CZASCZYN"_s}};
    QStringList Pola1;
    for (int i = 0; i < Tercje.size(); ++i) {
        // Maps a band index to one of four limit sets: 10 to 16 kHz use set 0, 20 kHz set 1, 25
        // kHz set 2, and 31,5 kHz and above set 3. Index 3, for example, gives 110 for Lmax, 90
        // for Leq, and 87 and 85 for Kc and Mł. The indexes count positions in Tercje, so adding
        // or moving a band shifts the groups.
        const int g = i < 3 ? 0 : i == 3 ? 1 : i == 4 ? 2 : 3;
        static const char16_t* Dop[] = {u"100\r80\rKc 77\rMł 75", u"110\r90\rKc 87\rMł 85",
                                        u"125\r105\rKc 102\rMł 100", u"130\r110\rKc 107\rMł 105"};
        u1.append({OpisyTercji[i] + u" kHz\rLmax\rLeq"_s,
                   {},
                   u"ultradźwięki: "_s + Tercje[i],
                   QString::fromUtf16(Dop[g])});
        Pola1 << u"ZMMAKS"_s + Tercje[i] << u"ZMPOZ"_s + Tercje[i];
    }
    OpisProtokolu u = opis(u"TfrmZbPomHalUltra"_s, u"PHALULTF"_s, u1);
    u.PolaDodatkowe = Pola1;
    u.NaglowekDopuszczalnych = u"wartości dopuszczalne* :"_s;
    u.Legenda = {u"* Lmax - poziom maksymalny, Leq - równoważny poziom dla 8 h; "_s + kGrupy};
    dodaj(u);
    // Two layouts that differ only in their limits. Each non-empty list needs seven entries, one
    // per band from 10 to 40 kHz. The tuple gives Leq, LeqKc and Lmax, but the printed text starts
    // with Lmax, so take care when editing the values.
    for (const auto& [Klasa, Leq, LeqKc, Lmax] :
         {std::tuple{u"TfrmZbPomHalUltra2"_s, QStringList{},
                     QStringList{u"Kc 77\rMł 75"_s, u"Kc 77\rMł 75"_s, u"Kc 77\rMł 75"_s, u"Kc 87\rMł 85"_s,
                                 u"Kc 102\rMł 100"_s, u"Kc 107\rMł 105"_s, u"Kc 107\rMł 105"_s},
                     QStringList{u"100"_s, u"100"_s, u"100"_s, u"110"_s, u"125"_s, u"130"_s, u"130"_s}},
          std::tuple{u"TfrmZbPomHalUltra3"_s,
                     QStringList{u"80"_s, u"80"_s, u"80"_s, u"90"_s, u"105"_s, u"110"_s, u"110"_s},
                     QStringList{u"Kc, Mł 75"_s, u"Kc, Mł 75"_s, u"Kc, Mł 75"_s, u"Kc, Mł 85"_s,
                                 u"Kc, Mł 100"_s, u"Kc, Mł 105"_s, u"Kc, Mł 105"_s},
                     QStringList{u"100\rKc 95"_s, u"100\rKc 95"_s, u"100\rKc 95"_s, u"110\rKc 105"_s,
                                 u"125\rKc 120"_s, u"130\rKc 125"_s, u"130\rKc 125"_s}}}) {
        QList<K> k{{u"Czas\rekspozycji"_s, u"CZASEKSP"_s}};
        QStringList Pola;
        for (int i = 0; i < 7; ++i) {
            // An empty Leq list means the layout prints no general equivalent limit. Its line
            // break goes with it, so no blank line is left: for 10 kHz TfrmZbPomHalUltra2 prints
            // "100", "Kc 77", "Mł 75", and TfrmZbPomHalUltra3 prints "100", "Kc 95", "80", "Kc, Mł
            // 75".
            const QString Leq8 = Leq.isEmpty() ? QString() : Leq[i] + u"\r"_s;
            k.append({OpisyTercji[i] + u" kHz\rLmax\rLeq"_s,
                      {},
                      u"ultradźwięki od 2001: "_s + Tercje[i],
                      Lmax[i] + u"\r"_s + Leq8 + LeqKc[i]});
            Pola << u"LMAKS"_s + Tercje[i] << u"LEQ"_s + Tercje[i];
        }
        OpisProtokolu o = opis(Klasa, u"PHALULTF"_s, k);
        o.PolaDodatkowe = Pola;
        o.NaglowekDopuszczalnych = u"wartości dopuszczalne* :"_s;
        o.Legenda = {u"* Lmax - poziom maksymalny, Leq - równoważny poziom dla 8 h lub tygodnia; "_s +
                     kGrupy};
        dodaj(o);
    }

    // The exposure limit depends on the kind of room, but the limits under the caption are the
    // same for every row. All three are printed, and the room column tells the reader which one to
    // use.
    OpisProtokolu uc =
        opis(u"TfrmRepZbHalU"_s, u"PHALU"_s,
             {{u"Rodzaj\rpomieszcz."_s, {}, u"hałas: pomieszczenie"_s, {}, 0.7},
              {u"Poziom ekspozycji\r(8 h lub tydz.)\r[dB]"_s, u"ZMPOZ"_s, {}, u"Pom1 75\rPom2 65\rPom3 55"_s},
              {u"Szczytowy\rpoziom C\r[dB]"_s, u"ZMSZCZ"_s, {}, u"135\rKc/Mł 130"_s},
              {u"Maksymalny\rpoziom A\r[dB]"_s, u"ZMMAKS"_s, {}, u"115\rKc/Mł 110"_s}});
    uc.PolaDodatkowe = {u"RODZPOMIESZCZ"_s};
    uc.Legenda = {
        u"Pom1 - kabiny dyspozytorskie, obserwacyjne i zdalnego sterowania bez łączności telefonicznej, "
        u"laboratoria"_s,
        u"Pom2 - kabiny dyspozytorskie z łącznością telefoniczną, biura projektowe, pomieszczenia prac "
        u"teoretycznych i przetwarzania danych"_s,
        u"Pom3 - pomieszczenia administracyjne bez źródeł hałasu"_s, kGrupy};
    dodaj(uc);
    OpisProtokolu u3 = opis(u"TfrmRepZbHalInfraU"_s, u"PHALINFU"_s,
                            pasmaInfra({{u"Rodzaj\rpomieszcz."_s, {}, u"hałas: pomieszczenie"_s, {}, 0.7}},
                                       u"Pom1 90\rPom2 85"_s, u"Pom1 85\rPom2 80"_s));
    u3.PolaDodatkowe = {u"RODZPOMIESZCZ"_s};
    // The room numbers do not mean the same as under TfrmRepZbHalU: administrative rooms are Pom2
    // here and Pom3 there, so the two legends cannot be merged. kGrupy is left out because the
    // limits of this layout name no Kc or Mł.
    u3.Legenda = {
        u"Pom1 - kabiny dyspozytorskie, obserwacyjne i zdalnego sterowania bez łączności telefonicznej"_s,
        u"Pom2 - pomieszczenia administracyjne, biura projektowe, pomieszczenia prac teoretycznych"_s};
    dodaj(u3);
    regula(u"infradźwięki: poziom w czasie pobytu"_s, [](const DataSource& w) -> QString {
        // PRACAKONC of 0, which is also what an empty field reads as, prints a dash. With any
        // other value the level is printed, or a blank when no level is stored, so the dash and
        // the blank have different meanings.
        return n(w, u"PRACAKONC"_s) == 0 ? u"-"_s : liczba(w, u"RPOZGTE"_s);
    });
    OpisProtokolu u4 =
        opis(u"TfrmRepZbHalInfraUc2"_s, u"PHALINFU"_s,
             {{u"Równoważny poziom G\r(8 h lub tydz.)\r[dB]"_s, u"RPOZG8H"_s, {}, u"102\rKc/Mł 86"_s},
              {u"Równoważny poziom G\rw czasie pobytu\r[dB]"_s,
               {},
               u"infradźwięki: poziom w czasie pobytu"_s,
               u"86"_s}});
    u4.PolaDodatkowe = {u"PRACAKONC"_s, u"RPOZGTE"_s};
    u4.Legenda = {kGrupy};
    dodaj(u4);
}

// ---- vibration and lighting ------------------------------------------------------------------------

void drganiaIOswietlenie() {
    // Period 1: the plane, and the coefficient, acceleration and limits hidden for a negative
    // acceleration; the multiplicities as absolute values.
    for (const auto& [Rodzaj, Plaszcz, Wsp, Przysp, DopK, DopM] :
         {std::tuple{u"K"_s, u"PLASZDRGK"_s, u"WSPSZCZKK"_s, u"PRZYSPDRGK"_s, u"WARTDOPKK"_s, u"WARTDOPKM"_s},
          std::tuple{u"O"_s, u"PLASZDRGO"_s, u"WSPSZCZOK"_s, u"PRZYSPDRGO"_s, u"WARTDOPOK"_s,
                     u"WARTDOPOM"_s}}) {
        // Every rule of the loop starts with this prefix, "drgania K: " or "drgania O: ". The
        // later layouts below spell the same names out in full, so changing the prefix would break
        // their columns.
        const QString r = u"drgania "_s + Rodzaj + u": "_s;
        regula(r + u"płaszczyzna"_s,
               [Plaszcz](const DataSource& w) -> QString { return TekstPlaszczyznyDrgan(n(w, Plaszcz)); });
        // These rules are named after the field they print, for example "drgania K: WSPSZCZKK",
        // and the column list builds the same name from r and the field. The field names are
        // copied into the rule because the list being looped over is temporary.
        for (const QString& p : {Wsp, Przysp, DopK, DopM})
            regula(r + p, [Przysp, p](const DataSource& w) -> QString {
                // A negative acceleration hides the row's figures. An acceleration that was never
                // stored reads as 0 and hides nothing; the single fields then come out blank by
                // themselves if they are null.
                return d(w, Przysp) < 0 ? QString() : liczba(w, p);
            });
        regula(r + u"krotność K"_s, [Przysp, DopK](const DataSource& w) -> QString {
            return TekstKrotnosciDrgan(d(w, Przysp), d(w, DopK), true);
        });
        regula(r + u"krotność M"_s, [Przysp, DopM](const DataSource& w) -> QString {
            return TekstKrotnosciDrgan(d(w, Przysp), d(w, DopM), true);
        });
        // Periods 2 and 3: the "01" fields, multiplicities as they come.
        regula(r + u"krotność K od 2001"_s, [Przysp, DopK](const DataSource& w) -> QString {
            // The later periods keep their values in fields with "01" added, so PRZYSPDRGK becomes
            // PRZYSPDRGK01 and WARTDOPKK becomes WARTDOPKK01. Building the names this way keeps
            // both periods in one loop, and any new field pair has to follow the same pattern.
            return TekstKrotnosciDrgan(d(w, Przysp + u"01"_s), d(w, DopK + u"01"_s), false);
        });
        regula(r + u"krotność M od 2001"_s, [Przysp, DopM](const DataSource& w) -> QString {
            return TekstKrotnosciDrgan(d(w, Przysp + u"01"_s), d(w, DopM + u"01"_s), false);
        });
        // The kind picks the form class and the table together; anything other than "K" is taken
        // as the general vibration layout.
        OpisProtokolu o = opis(Rodzaj == u"K"_s ? u"TfrmRepZbDrgKon"_s : u"TfrmRepZbDrgOg"_s,
                               Rodzaj == u"K"_s ? u"PDRGKONC"_s : u"PDRGOGLN"_s,
                               {{u"Płaszczyzna\rdrgań"_s, {}, r + u"płaszczyzna"_s},
                                {u"Współczynnik\rszczytu"_s, {}, r + Wsp},
                                {u"Wartość\rrównoważna\r[m/s2]"_s, {}, r + Przysp},
                                {u"NDN K\r[m/s2]"_s, {}, r + DopK},
                                {u"NDN M\r[m/s2]"_s, {}, r + DopM},
                                {u"Krotność\rNDN\rK"_s, {}, r + u"krotność K"_s},
                                {u"Krotność\rNDN\rM"_s, {}, r + u"krotność M"_s}});
        o.PolaDodatkowe = {Plaszcz, Wsp, Przysp, DopK, DopM};
        o.Legenda = {kGrupy};
        dodaj(o);
    }
    const QString kKrotn = u"Krotność\rNDN"_s;
    regula(u"drgania K: ekspozycja od 2001"_s, [](const DataSource& w) -> QString {
        // The exposure time goes in with the acceleration because one column covers both the daily
        // exposure and the maximum one for work of up to 30 minutes.
        return TekstEkspozycjiDrganMiejscowych(d(w, u"PRZYSPDRGK01"_s), d(w, u"CZASEKSP"_s));
    });
    // The letter in the multiplicity rules follows the limit field, not the caption. In the later
    // layouts the K rule, which reads WARTDOPKK01, stands under (Kc, Mł) here and its general
    // vibration counterpart under (Mł), while the M rules serve women and men together.
    OpisProtokolu k2 = opis(u"TfrmRepZbDrgKon01"_s, u"PDRGKONC"_s,
                            {{u"Ekspozycja dzienna /\rekspozycja maks.\r(do 30 min) [m/s2]"_s,
                              {},
                              u"drgania K: ekspozycja od 2001"_s,
                              {},
                              1.6},
                             {u"NDN (Kc, Mł)\r[m/s2]"_s, u"WARTDOPKK01"_s},
                             {u"NDN (K, M)\r[m/s2]"_s, u"WARTDOPKM01"_s},
                             {kKrotn + u"\r(Kc, Mł)"_s, {}, u"drgania K: krotność K od 2001"_s},
                             {kKrotn + u"\r(K, M)"_s, {}, u"drgania K: krotność M od 2001"_s}});
    k2.PolaDodatkowe = {u"PRZYSPDRGK01"_s, u"WARTDOPKK01"_s, u"WARTDOPKM01"_s};
    k2.Legenda = {kGrupy};
    dodaj(k2);
    // The exposure is printed straight from PRZYSPDRGO01, so one column holds both daily and
    // maximum values; TfrmRepZbDrgOg02 splits the same field into two columns by exposure time.
    OpisProtokolu o2 = opis(u"TfrmRepZbDrgOg01"_s, u"PDRGOGLN"_s,
                            {{u"Ekspozycja dzienna\rlub maks.\r[m/s2]"_s, u"PRZYSPDRGO01"_s, {}, {}, 1.4},
                             {u"NDN (Mł)\r[m/s2]"_s, u"WARTDOPOK01"_s},
                             {u"NDN (K/M)\r[m/s2]"_s, u"WARTDOPOM01"_s},
                             {kKrotn + u"\r(Mł)"_s, {}, u"drgania O: krotność K od 2001"_s},
                             {kKrotn + u"\r(K/M)"_s, {}, u"drgania O: krotność M od 2001"_s}});
    o2.PolaDodatkowe = {u"PRZYSPDRGO01"_s, u"WARTDOPOK01"_s, u"WARTDOPOM01"_s};
    o2.Legenda = {kGrupy};
    dodaj(o2);
    regula(u"drgania O: ekspozycja dzienna"_s, [](const DataSource& w) -> QString {
        // The helper returns a pair, the daily column first and the column for exposures of up to
        // 30 minutes second. This rule and the next take one half each from the same inputs, so
        // the two cells of a row cannot disagree.
        return KolumnyDrganOgolnych(d(w, u"PRZYSPDRGO01"_s), d(w, u"CZASEKSP"_s)).first;
    });
    regula(u"drgania O: ekspozycja do 30 min"_s, [](const DataSource& w) -> QString {
        return KolumnyDrganOgolnych(d(w, u"PRZYSPDRGO01"_s), d(w, u"CZASEKSP"_s)).second;
    });
    // The limits under the captions are fixed text, whereas the multiplicities are worked out from
    // the stored WARTDOPOK01 and WARTDOPOM01. Editing the text does not change the multiplicities.
    // The short-exposure figures are four times the daily ones: 0.8 and 3.2, 0.19 and 0.76.
    OpisProtokolu o3 = opis(
        u"TfrmRepZbDrgOg02"_s, u"PDRGOGLN"_s,
        {{u"Dzienna ekspozycja\r[m/s2]"_s, {}, u"drgania O: ekspozycja dzienna"_s, u"K,M 0.8\rMł 0.19"_s},
         {u"Maks. przyspieszenie\r(ekspozycje do 30 min)\r[m/s2]"_s,
          {},
          u"drgania O: ekspozycja do 30 min"_s,
          u"K,M 3.2\rMł 0.76"_s},
         {kKrotn + u"\r(Mł)"_s, {}, u"drgania O: krotność K od 2001"_s},
         {kKrotn + u"\r(K, M)"_s, {}, u"drgania O: krotność M od 2001"_s}});
    o3.PolaDodatkowe = {u"PRZYSPDRGO01"_s, u"WARTDOPOK01"_s, u"WARTDOPOM01"_s};
    o3.Legenda = {kGrupy};
    dodaj(o3);

    // The columns read plain fields, so there are no rules to register and no extra fields to
    // name, and the description can go straight to dodaj. Other layouts below use the same short
    // form.
    dodaj(opis(u"TfrmRepZbOswN"_s, u"POSWNATZ"_s,
               {{u"Nr\rpłaszczyzny"_s, u"NRPLASZCZ"_s},
                {u"Natężenie średnie\rzmierzone [lx]"_s, u"OSWNATZ"_s},
                {u"Natężenie minimalne\rdopuszczalne [lx]"_s, u"WARTDOPOSWN"_s}}));
    // Reads OSWNATZ and WARTDOPOSWN like TfrmRepZbOswN but captions them as the task area, with
    // the immediate surroundings in the two OT fields. The weights add up to 6.7, so the room name
    // of weight 2 gets a step of about 110 and a plain column about 55.
    dodaj(opis(u"TfrmRepZbOswN_01"_s, u"POSWNATZ"_s,
               {{u"Wnętrze, zadanie\rlub czynność"_s, u"NAZWAPOMIESZ"_s, {}, {}, 2},
                {u"Pole zadania:\rnatężenie\r[lx]"_s, u"OSWNATZ"_s},
                {u"Pole zadania:\rnatężenie eksploat.\r[lx]"_s, u"WARTDOPOSWN"_s},
                {u"Nr\rpłaszczyzny"_s, u"NRPLASZCZ"_s, {}, {}, 0.7},
                {u"Bezpośrednie\rotoczenie:\rnatężenie [lx]"_s, u"OSWNATZOT"_s},
                {u"Bezpośrednie\rotoczenie:\rnat. eksploat. [lx]"_s, u"WARTDOPOSWNOT"_s}}));
    regula(u"olśnienie: klasa"_s,
           [](const DataSource& w) -> QString { return TekstKlasyOlsnienia(n(w, u"KLASAOLSN"_s)); });
    regula(u"olśnienie: typ oprawy"_s,
           [](const DataSource& w) -> QString { return TekstTypuOprawy(n(w, u"TYPOPR"_s)); });
    regula(u"olśnienie: płaszczyzna"_s,
           [](const DataSource& w) -> QString { return TekstPlaszczyznyOprawy(n(w, u"PLAOPR"_s)); });
    regula(u"olśnienie: kąt"_s,
           [](const DataSource& w) -> QString { return TekstKataOprawy(n(w, u"KATOPR"_s)); });
    // The four coded columns hold short texts and get small weights, which leaves more width for
    // the numbers. The weights total 5.6, so the angle, at 0.5, has a step of about 33 and a plain
    // column about 66.
    OpisProtokolu ol = opis(u"TfrmRepZbOswO"_s, u"POSWOLSN"_s,
                            {{u"Klasa\rolśnienia"_s, {}, u"olśnienie: klasa"_s, {}, 0.7},
                             {u"Typ\roprawy"_s, {}, u"olśnienie: typ oprawy"_s, {}, 0.6},
                             {u"Płaszczyzna\roprawy"_s, {}, u"olśnienie: płaszczyzna"_s, {}, 0.8},
                             {u"Kąt\r[°]"_s, {}, u"olśnienie: kąt"_s, {}, 0.5},
                             {u"Luminancja\r[cd/m2]"_s, u"OSWOLSN"_s},
                             {u"Natężenie\r[lx]"_s, u"OSWNATZ"_s},
                             {u"Luminancja maks.\rdopuszczalna\r[cd/m2]"_s, u"WARTDOPOSWO"_s}});
    ol.PolaDodatkowe = {u"KLASAOLSN"_s, u"TYPOPR"_s, u"PLAOPR"_s, u"KATOPR"_s};
    dodaj(ol);
    // Uses the same two fields as TfrmRepZbOswO under captions in kcd/m2 instead of cd/m2. Both
    // layouts name the fields directly, and nothing here converts between the units.
    dodaj(opis(u"TfrmRepZbOswO_1"_s, u"POSWOLSN"_s,
               {{u"Luminancja źródła\rzmierzona\r[kcd/m2]"_s, u"OSWOLSN"_s},
                {u"Luminancja źródła\rgraniczna\r[kcd/m2]"_s, u"WARTDOPOSWO"_s}}));
    dodaj(opis(u"TfrmRepZbOswR"_s, u"POSWROWN"_s,
               {{u"Nr\rpłaszczyzny"_s, u"NRPLASZCZ"_s},
                {u"Równomierność\robliczona"_s, u"OSWROWN"_s},
                {u"Równomierność minimalna\rdopuszczalna"_s, u"WARTDOPOSWR"_s}}));
    // The required values 0.7 and 0.5 are fixed text under the captions, unlike TfrmRepZbOswR,
    // which takes the minimum from WARTDOPOSWR in the row.
    OpisProtokolu r1 = opis(u"TfrmRepZbOswR_1"_s, u"POSWROWN"_s,
                            {{u"Nr\rpłaszczyzny"_s, u"NRPLASZCZ"_s},
                             {u"Równomierność\rpola zadania"_s, u"OSWROWN"_s, {}, u"0.7"_s},
                             {u"Równomierność\rbezpośredniego\rotoczenia"_s, u"OSWROWNOT"_s, {}, u"0.5"_s}});
    r1.NaglowekDopuszczalnych = u"Wymagana równomierność oświetlenia:"_s;
    dodaj(r1);
    // The kind of machine decides what goes into each of the two columns. The helper returns both
    // texts as a pair, and this rule and the next print one half each.
    regula(u"tętnienie: pierwsza"_s,
           [](const DataSource& w) -> QString { return KolumnyTetnienia(n(w, u"RODZMASZYNT"_s)).first; });
    regula(u"tętnienie: druga"_s,
           [](const DataSource& w) -> QString { return KolumnyTetnienia(n(w, u"RODZMASZYNT"_s)).second; });
    // The two classes share table, rules and extra fields; only the caption of the first column
    // differs.
    for (const auto& [Klasa, Pierwsza] :
         {std::pair{u"TfrmRepZbOswT"_s, u"Maszyny wirujące"_s},
          std::pair{u"TfrmRepZbOswT2"_s, u"Maszyny o ruchu\rwirowym lub\rposuwisto-zwrotnym"_s}}) {
        OpisProtokolu t =
            opis(Klasa, u"POSWTETN"_s,
                 {{Pierwsza, {}, u"tętnienie: pierwsza"_s}, {u"Inne maszyny"_s, {}, u"tętnienie: druga"_s}});
        t.PolaDodatkowe = {u"RODZMASZYNT"_s};
        dodaj(t);
    }
    dodaj(opis(u"TfrmRepZbOswB"_s, u"POSWBARW"_s,
               {{u"Wskaźnik oddawania\rbarw wyznaczony\r[Ra]"_s, u"OSWBARW"_s},
                {u"Wskaźnik oddawania\rbarw wymagany\r[Ra]"_s, u"WARTDOPOSWB"_s}}));
}

// ---- climate and load ----------------------------------------------------------------------------

void klimatIObciazenie() {
    dodaj(opis(u"TfrmRepZbPsych"_s, u"PPSYCH"_s, {{u"Liczba punktów\rna skali"_s, u"LICZBAPKT"_s}}));
    // Rule n reads field LICZBAPOW followed by n, so "monotypia: 2" prints LICZBAPOW2. The index
    // is captured by value, since a reference to the loop variable would dangle once the loop
    // ends.
    for (int i = 1; i <= 3; ++i)
        regula(u"monotypia: "_s + QString::number(i), [i](const DataSource& w) -> QString {
            return TekstLiczbyPowtorzen(n(w, u"LICZBAPOW"_s + QString::number(i)));
        });
    OpisProtokolu m = opis(u"TfrmRepZbMonot"_s, u"PMONOT"_s,
                           {{u"Liczba powtórzeń:\rprace precyzyjne"_s, {}, u"monotypia: 1"_s},
                            {u"Liczba powtórzeń:\rdo 10 kg"_s, {}, u"monotypia: 2"_s},
                            {u"Liczba powtórzeń:\rpowyżej 10 kg"_s, {}, u"monotypia: 3"_s}});
    m.PolaDodatkowe = {u"LICZBAPOW1"_s, u"LICZBAPOW2"_s, u"LICZBAPOW3"_s};
    dodaj(m);
    // Static load: each category's shares for M, K and Mł in one cell.
    QList<K> Kol;
    QStringList Pola;
    for (const QString& kat : {u"W1"_s, u"W2"_s, u"W3"_s, u"W4"_s, u"N1"_s, u"N2"_s}) {
        // The three labels are always printed, so a missing share leaves its label alone and the
        // other lines keep their places: 20 for M and nothing for the rest give "M 20", "K ", "Mł
        // ". The Mł line is read from the field ending in D, for example CZASW1D.
        regula(u"obciążenie statyczne: "_s + kat, [kat](const DataSource& w) -> QString {
            return u"M "_s + liczba(w, u"CZAS"_s + kat + u"M"_s) + u"\rK "_s +
                   liczba(w, u"CZAS"_s + kat + u"K"_s) + u"\rMł "_s + liczba(w, u"CZAS"_s + kat + u"D"_s);
        });
        // The category code gives both parts of the caption: its first letter the kind of posture,
        // the rest the number. "N2" becomes "Niewymuszona", "kat. 2", "[%]".
        Kol.append(
            {(kat[0] == u'W' ? u"Wymuszona\rkat. "_s : u"Niewymuszona\rkat. "_s) + kat.mid(1) + u"\r[%]"_s,
             {},
             u"obciążenie statyczne: "_s + kat});
        for (const QString& g : {u"M"_s, u"K"_s, u"D"_s})
            Pola << u"CZAS"_s + kat + g;
    }
    OpisProtokolu o = opis(u"TfrmRepZbObcS"_s, u"POBCSTAT"_s, Kol);
    o.PolaDodatkowe = Pola;
    o.TytulKolumn = u"Udział czasu zmiany w pozycjach ciała"_s;
    o.Legenda = {u"M - mężczyźni, K - kobiety, Mł - młodociani"_s};
    dodaj(o);

    regula(u"mikroklimat: ruch powietrza"_s,
           [](const DataSource& w) -> QString { return TekstJestNieMa(s(w, u"ODCZRUCH"_s)); });
    regula(u"mikroklimat: aklimatyzacja"_s,
           [](const DataSource& w) -> QString { return TekstJestNieMa(s(w, u"OSZAAKLIM"_s)); });
    OpisProtokolu g = opis(u"TfrmRepZbMikG"_s, u"PMKLMGRC"_s,
                           {{u"Klasa\rmetabol."_s, u"MTBL"_s},
                            {u"Ruch\rpowietrza"_s, {}, u"mikroklimat: ruch powietrza"_s},
                            {u"Aklimatyzacja"_s, {}, u"mikroklimat: aklimatyzacja"_s},
                            {u"WBGT\rzmierzony [°C]"_s, u"WARTZM"_s},
                            {u"WBGT\rdopuszczalny [°C]"_s, u"WARTDOP"_s}});
    g.PolaDodatkowe = {u"ODCZRUCH"_s, u"OSZAAKLIM"_s};
    dodaj(g);
    dodaj(opis(u"TfrmRepZbMikZ"_s, u"PMKLMZIM"_s, {{u"Wskaźnik WCI"_s, u"WARTZM"_s, {}, u"2000"_s}}));
    // TekstLubKreska gets the value and a condition for printing a dash. For WCI a value of 0
    // counts as not measured, and an empty field reads as 0 too.
    regula(u"mikroklimat zimny: WCI"_s, [](const DataSource& w) -> QString {
        return TekstLubKreska(d(w, u"WARTZM"_s), d(w, u"WARTZM"_s) == 0);
    });
    // The same WARTZM field holds a temperature in this layout, where 0 is a real reading, so the
    // dash depends on PRACANAZEWN instead. Testing the value, as the WCI rule does, would hide a
    // measured 0 °C.
    regula(u"mikroklimat zimny: twc"_s, [](const DataSource& w) -> QString {
        return TekstLubKreska(d(w, u"WARTZM"_s), n(w, u"PRACANAZEWN"_s) == 0);
    });
    regula(u"mikroklimat zimny: czas"_s, [](const DataSource& w) -> QString {
        return TekstLubKreska(d(w, u"DOZWCZAS"_s), n(w, u"PRACANAZEWN"_s) == 0);
    });
    // Insulation columns common to both later cold-climate layouts, which append their own columns
    // to this list. A change here alters both.
    const QList<K> Izolacja{{u"Izolacyjność\rpodstawowa\rICLr [clo]"_s, u"ICLR"_s},
                            {u"Icl min\r[clo]"_s, u"IREQMIN"_s},
                            {u"Icl neutralna\r[clo]"_s, u"IREQN"_s}};
    OpisProtokolu z2 = opis(
        u"TfrmRepZbMikZ2"_s, u"PMKLMZIM"_s,
        Izolacja + QList<K>{{u"Wskaźnik WCI\r[kcal/m2 h]"_s, {}, u"mikroklimat zimny: WCI"_s, u"1200"_s}});
    z2.PolaDodatkowe = {u"WARTZM"_s};
    dodaj(z2);
    OpisProtokolu z3 =
        opis(u"TfrmRepZbMikZ3"_s, u"PMKLMZIM"_s,
             Izolacja + QList<K>{{u"Wskaźnik twc\r[°C]"_s, {}, u"mikroklimat zimny: twc"_s, u"-24  °C"_s},
                                 {u"Dozwolony czas\rekspozycji [min]"_s, {}, u"mikroklimat zimny: czas"_s}});
    z3.PolaDodatkowe = {u"WARTZM"_s, u"DOZWCZAS"_s, u"PRACANAZEWN"_s};
    dodaj(z3);
    // The numbers in the group names are age bands rather than ages: 16 stands for under 16, and
    // 18 for 16 to 18. The limit texts below combine them with the sex, so "Dz16 9.2" is the limit
    // for girls under 16.
    const QString kGrupyWysilku =
        u"Ch - chłopcy, Dz - dziewczęta, 16 - w wieku poniżej 16 lat, 18 - w wieku od 16 do 18 lat; "_s +
        kGrupy;
    const QString kNa6h = u"Ch16 2600\rCh18 3030\rDz16 1800\rDz18 2300"_s;
    // The two classes differ in the limits per minute and per 8-hour shift: the first gives a
    // single 20 where the second has M 30, K 20 and Kc 7.5, and the shift limit for men is 8300
    // against 8400. The 6-hour limits are the same text for both.
    for (const auto& [Klasa, NaMin, Na8h] :
         {std::tuple{u"TfrmRepZbWysFiz"_s, u"20\rCh16 11.3\rCh18 12.6\rDz16 9.2\rDz18 10.5"_s,
                     u"M 8300\rK 5000\rKc 2900"_s},
          std::tuple{u"TfrmRepZbWysFiz1"_s,
                     u"M 30\rK 20\rKc 7.5\rCh16 11.3\rCh18 12.6\rDz16 9.2\rDz18 10.5"_s,
                     u"M 8400\rK 5000\rKc 2900"_s}}) {
        OpisProtokolu w = opis(Klasa, u"PWYSFIZ"_s,
                               {{u"Wydatek na minutę\r[kJ]"_s, u"WARTZMNAMIN"_s, {}, NaMin},
                                {u"Wydatek na zmianę\r8-godzinną [kJ]"_s, u"WARTZMNAZMROB"_s, {}, Na8h},
                                {u"Wydatek na zmianę\r6-godzinną [kJ]"_s, u"WARTZMNA6H"_s, {}, kNa6h}});
        w.Legenda = {kGrupyWysilku};
        dodaj(w);
    }
    OpisProtokolu u = opis(u"TfrmRepZbMikU"_s, u"PMKLMUMIAR"_s,
                           {{u"PMV"_s, u"WARTZMPMV"_s}, {u"PPD\r[%]"_s, u"WARTZMPPD"_s}});
    u.Legenda = {u"Zakres stosowania :      -2 < PMV < 2"_s};
    dodaj(u);
}

// ---- radiation -----------------------------------------------------------------------------------

void promieniowanie() {
    // The photochemical quantity and its unit depend on the card version, the time T and
    // WYMIARZRF; the thermal one below needs just the version. The casts narrow the stored doubles
    // to float explicitly.
    regula(u"widzialne: wielkość fotochemiczna"_s, [](const DataSource& w) -> QString {
        return radiation::DajParJednFotochem(n(w, u"WERSJA"_s), static_cast<float>(d(w, u"T"_s)),
                                             static_cast<float>(d(w, u"WYMIARZRF"_s)));
    });
    regula(u"widzialne: wielkość termiczna"_s,
           [](const DataSource& w) -> QString { return radiation::DajParJednTerm(n(w, u"WERSJA"_s)); });
    // The photochemical limit is in WARTZMDOP, although the name begins like that of a measured
    // value; the thermal limit is in WARTDOPLS. The slash is printed even when both numbers are
    // missing, unlike in the infrared rules further down.
    regula(u"widzialne: fotochemiczne"_s, [](const DataSource& w) -> QString {
        return liczba(w, u"WARTZM"_s) + u" / "_s + liczba(w, u"WARTZMDOP"_s);
    });
    regula(u"widzialne: termiczne"_s, [](const DataSource& w) -> QString {
        return liczba(w, u"WARTZMLS"_s) + u" / "_s + liczba(w, u"WARTDOPLS"_s);
    });
    OpisProtokolu w = opis(u"TfrmRepZbPromW"_s, u"PPRMWIDZ"_s,
                           {{u"Fotochem.:\rczas [s]"_s, u"T"_s, {}, {}, 0.6},
                            {u"Wielkość"_s, {}, u"widzialne: wielkość fotochemiczna"_s, {}, 1.6},
                            {u"Wartość zm. /\rdopuszczalna"_s, {}, u"widzialne: fotochemiczne"_s},
                            {u"Termiczne:\rczas [s]"_s, u"TI"_s, {}, {}, 0.6},
                            {u"Wielkość"_s, {}, u"widzialne: wielkość termiczna"_s, {}, 1.6},
                            {u"Wartość zm. /\rdopuszczalna"_s, {}, u"widzialne: termiczne"_s}});
    w.PolaDodatkowe = {u"WERSJA"_s,    u"T"_s,        u"WYMIARZRF"_s, u"WARTZM"_s,
                       u"WARTZMDOP"_s, u"WARTZMLS"_s, u"WARTDOPLS"_s};
    dodaj(w);

    regula(u"jonizujące: urządzenie"_s, [](const DataSource& w) -> QString {
        return TekstRyzykaJonizujacego(s(w, u"NAZWAURZ"_s), d(w, u"WARTRYZYKAURZ"_s));
    });
    regula(u"jonizujące: substancja"_s, [](const DataSource& w) -> QString {
        return TekstRyzykaJonizujacego(s(w, u"NAZWASUBST"_s), d(w, u"WARTRYZYKASUBST"_s));
    });
    OpisProtokolu j = opis(u"TfrmRepZbPromJon"_s, u"PPRMJON"_s,
                           {{u"Wartość ryzyka\r(urządzenie)"_s, {}, u"jonizujące: urządzenie"_s, u"6"_s},
                            {u"Wartość ryzyka\r(substancja)"_s, {}, u"jonizujące: substancja"_s, u"18"_s}});
    j.PolaDodatkowe = {u"NAZWAURZ"_s, u"WARTRYZYKAURZ"_s, u"NAZWASUBST"_s, u"WARTRYZYKASUBST"_s};
    dodaj(j);

    regula(u"laser: rodzaj"_s,
           [](const DataSource& w) -> QString { return TekstRodzajuPromieniowania(n(w, u"PROM"_s)); });
    regula(u"laser: oko lub skóra"_s, [](const DataSource& w) -> QString {
        // The organ is coded oppositely by the two card versions: the measurement's own decides.
        return radiation::TekstOrganuLasera(n(w, u"OKOSKORA"_s), n(w, u"WERSJA"_s));
    });
    regula(u"laser: źródło"_s,
           [](const DataSource& w) -> QString { return TekstZrodlaLasera(n(w, u"ZRODLOOKO"_s)); });
    regula(u"laser: czas ekspozycji"_s,
           [](const DataSource& w) -> QString { return liczba(w, u"T_CZASEKSP"_s); });
    // PROM of 0 leaves the pulse count blank, and the pulse duration below follows the same test,
    // so both cells are filled or emptied by one condition. A PROM that is not stored reads as 0
    // and blanks them too.
    regula(u"laser: liczba impulsów"_s, [](const DataSource& w) -> QString {
        return n(w, u"PROM"_s) != 0 ? liczba(w, u"LICZBAIMP"_s) : QString();
    });
    regula(u"laser: czas impulsu"_s, [](const DataSource& w) -> QString {
        return n(w, u"PROM"_s) != 0 ? liczba(w, u"CZASIMP"_s) : QString();
    });
    OpisProtokolu l1 = opis(u"TfrmRepZmPromL"_s, u"PPRMLAS"_s,
                            {{u"Rodzaj\rpromien."_s, {}, u"laser: rodzaj"_s},
                             {u"Oko /\rskóra"_s, {}, u"laser: oko lub skóra"_s, {}, 0.7},
                             {u"Źródło"_s, {}, u"laser: źródło"_s},
                             {u"Długość\rfali [nm]"_s, u"DLFALI"_s},
                             {u"Czas\rekspozycji [s]"_s, {}, u"laser: czas ekspozycji"_s},
                             {u"Liczba\rimpulsów"_s, {}, u"laser: liczba impulsów"_s},
                             {u"Czas\rimpulsu [s]"_s, {}, u"laser: czas impulsu"_s},
                             {u"Wartość\rzmierzona"_s, u"WARTZM"_s},
                             {u"Wartość\rdopuszczalna"_s, u"WARTDOP"_s}});
    l1.PolaDodatkowe = {u"PROM"_s,      u"OKOSKORA"_s, u"ZRODLOOKO"_s, u"CZASEKSP"_s,
                        u"LICZBAIMP"_s, u"CZASIMP"_s,  u"WERSJA"_s};
    dodaj(l1);
    // Collects the row's laser values and has all four texts of the newer layout built at once.
    // The four rules below each call it and keep one text, so the rules cannot drift apart, at the
    // cost of building the set again for every cell.
    const auto teksty = [](const DataSource& w) {
        WartosciLasera W;
        W.Prom = n(w, u"PROM"_s);
        W.DlFali = d(w, u"DLFALI"_s);
        for (int i = 0; i < 3; ++i) {
            // The arrays count from 0 and the fields from 1: index 0 takes WARTZM1, WARTDOP1 and
            // JEDN1. Three sets of values feed four texts, so a field number is not a column
            // number; DajTekstyLasera does the matching.
            const QString k = QString::number(i + 1);
            W.Zm[i] = d(w, u"WARTZM"_s + k);
            W.Dop[i] = d(w, u"WARTDOP"_s + k);
            W.Jedn[i] = n(w, u"JEDN"_s + k);
        }
        return DajTekstyLasera(W);
    };
    regula(u"laser: termiczne ciągłe"_s,
           [teksty](const DataSource& w) -> QString { return teksty(w).TermiczneCiagle; });
    regula(u"laser: grupa impulsów"_s,
           [teksty](const DataSource& w) -> QString { return teksty(w).GrupaImpulsow; });
    regula(u"laser: pojedynczy impuls"_s,
           [teksty](const DataSource& w) -> QString { return teksty(w).PojedynczyImpuls; });
    regula(u"laser: fotochemiczne"_s,
           [teksty](const DataSource& w) -> QString { return teksty(w).Fotochemiczne; });
    OpisProtokolu l2 =
        opis(u"TfrmRepZmPromL2"_s, u"PPRMLAS"_s,
             {{u"Oko /\rskóra"_s, {}, u"laser: oko lub skóra"_s, {}, 0.6},
              {u"Długość\rfali [nm]"_s, u"DLFALI"_s, {}, {}, 0.7},
              {u"Zagrożenie termiczne\r(ciągłe)"_s, {}, u"laser: termiczne ciągłe"_s},
              {u"Zagrożenie termiczne\rgrupy impulsów"_s, {}, u"laser: grupa impulsów"_s},
              {u"Zagrożenie termiczne\rpojedynczego impulsu"_s, {}, u"laser: pojedynczy impuls"_s},
              {u"Zagrożenie\rfotochemiczne"_s, {}, u"laser: fotochemiczne"_s}});
    l2.PolaDodatkowe = {u"OKOSKORA"_s, u"WERSJA"_s,   u"PROM"_s,     u"WARTZM1"_s, u"WARTZM2"_s, u"WARTZM3"_s,
                        u"WARTDOP1"_s, u"WARTDOP2"_s, u"WARTDOP3"_s, u"JEDN1"_s,   u"JEDN2"_s,   u"JEDN3"_s};
    l2.Legenda = {u"wartość zmierzona / wartość dopuszczalna"_s};
    dodaj(l2);
}

// ---- electromagnetic fields ---------------------------------------------------------------------

void polaElektromagnetyczne() {
    regula(u"pole EM: strefy"_s,
           [](const DataSource& w) -> QString { return emf::TekstStrefyEM(n(w, u"TYPCSTREF"_s)); });
    // Body value above, limb value below, as the captions "ciało / kończyny" announce. The
    // exposure index, frequency and maximum field rules keep the same order. The line break is
    // always there, so a missing body text does not move the limb text up.
    regula(u"pole EM: klasa ekspozycji"_s, [](const DataSource& w) -> QString {
        return emf::TekstEkspozycjiEM(n(w, u"TYPCEKSP"_s)) + u"\r"_s +
               emf::TekstEkspozycjiEM(n(w, u"TYPKEKSP"_s));
    });
    regula(u"pole EM: wskaźnik ekspozycji"_s, [](const DataSource& w) -> QString {
        return TekstDopuszczalnej(d(w, u"WARTWCRYZ"_s)) + u"\r"_s + TekstDopuszczalnej(d(w, u"WARTWKRYZ"_s));
    });
    // The frequencies are read as text rather than through liczba, so they print as stored, with
    // no number formatting.
    regula(u"pole EM: częstotliwość"_s,
           [](const DataSource& w) -> QString { return s(w, u"FWCRYZ"_s) + u"\r"_s + s(w, u"FWKRYZ"_s); });
    regula(u"pole EM: pole maksymalne"_s, [](const DataSource& w) -> QString {
        return s(w, u"MAXWCPOLRYZ"_s) + u"\r"_s + s(w, u"MAXWKPOLRYZ"_s);
    });
    regula(u"pole EM: czas w strefach"_s,
           [](const DataSource& w) -> QString { return TekstDopuszczalnej(d(w, u"CZASPSTREF"_s)); });
    regula(u"pole EM: impulsy"_s,
           [](const DataSource& w) -> QString { return emf::TekstImpulsuEM(s(w, u"FEMAXIMP"_s)); });
    OpisProtokolu p =
        opis(u"TfrmRepZbPole0_300G"_s, u"PEM0300"_s,
             {{u"Strefy wokół\rźródeł"_s, {}, u"pole EM: strefy"_s},
              {u"Klasa ekspozycji\rciało / kończyny"_s, {}, u"pole EM: klasa ekspozycji"_s},
              {u"Wskaźnik ekspozycji\rciało / kończyny"_s, {}, u"pole EM: wskaźnik ekspozycji"_s},
              {u"Częstotliwość\rciało / kończyny"_s, {}, u"pole EM: częstotliwość"_s},
              {u"Pole maksymalne\rciało / kończyny"_s, {}, u"pole EM: pole maksymalne"_s},
              {u"Czas przebywania\rw strefach"_s, {}, u"pole EM: czas w strefach"_s},
              {u"Częstotliwości z\rprzekroczeniami\rimpulsowymi"_s, {}, u"pole EM: impulsy"_s}});
    p.PolaDodatkowe = {u"TYPCSTREF"_s,   u"TYPCEKSP"_s,   u"TYPKEKSP"_s, u"WARTWCRYZ"_s,
                       u"WARTWKRYZ"_s,   u"FWCRYZ"_s,     u"FWKRYZ"_s,   u"MAXWCPOLRYZ"_s,
                       u"MAXWKPOLRYZ"_s, u"CZASPSTREF"_s, u"FEMAXIMP"_s};
    dodaj(p);
    // The limits in this and the next layouts are fixed text under the captions. The limb figures
    // keep to a ratio that helps when checking them: the field is 5 times the body limit (80 and
    // 400) and the dose 25 times (512 and 12800). The 50 Hz layout has the same ratios.
    dodaj(opis(u"TfrmRepZbMag"_s, u"PEM0"_s,
               {{u"Natężenie pola\r[A/m]"_s, u"HCZ"_s, {}, u"80"_s},
                {u"Natężenie pola\rkończyny [A/m]"_s, u"HKZ"_s, {}, u"400"_s},
                {u"Dawka\rcałkowita"_s, u"DCZ"_s, {}, u"512"_s},
                {u"Dawka\rkończyny"_s, u"DKZ"_s, {}, u"12800"_s}}));
    // The two dose columns get weight 1.2 because limits such as 32000000 are long: the weights
    // total 8.4, so their step is about 52.6 against 43.8 for the others. The permitted time is
    // read from the row, not given as a fixed limit.
    dodaj(opis(u"TfrmRepZbPole50Hz"_s, u"PEM50"_s,
               {{u"Pole magn.\r[A/m]"_s, u"H50CZ"_s, {}, u"4000"_s},
                {u"Pole magn.\rkończyny [A/m]"_s, u"H50KZ"_s, {}, u"20000"_s},
                {u"Pole elektr.\r[kV/m]"_s, u"E50CZ"_s, {}, u"20"_s},
                {u"Prąd\rpojemn. [mA]"_s, u"P50CZ"_s, {}, u"4"_s},
                {u"Dawka"_s, u"D50CZ"_s, {}, u"1280000"_s, 1.2},
                {u"Dawka\rkończyny"_s, u"D50KZ"_s, {}, u"32000000"_s, 1.2},
                {u"Czas\rekspozycji [h]"_s, u"T50Z"_s},
                {u"Czas\rdopuszcz. [h]"_s, u"T50D"_s}}));
    dodaj(opis(u"TfrmRepZbPole100KHz"_s, u"PEM100K"_s,
               {{u"Pole magn.\r[A/m]"_s, u"WARTHZM"_s, {}, u"100"_s},
                {u"Pole elektr.\r[V/m]"_s, u"WARTEZM"_s, {}, u"1000"_s},
                {u"Dawka pola\rmagn."_s, u"WARTDHZM"_s, {}, u"800"_s},
                {u"Dawka pola\relektr."_s, u"WARTDEZM"_s, {}, u"80000"_s}}));
    dodaj(opis(u"TfrmRepZbPole10Mhz"_s, u"PEM10M"_s,
               {{u"Pole magn.\r[A/m]"_s, u"H10ZM"_s, {}, u"250"_s},
                {u"Pole elektr.\r[V/m]"_s, u"E10ZM"_s, {}, u"1000"_s},
                {u"Czas\rekspozycji [h]"_s, u"T10ZM"_s},
                {u"Czas\rdopuszcz. [h]"_s, u"T10DOP"_s}}));
    dodaj(opis(u"TfrmRepZbPole300MHz"_s, u"PEM300M"_s,
               {{u"Pole elektr.\r[V/m]"_s, u"WARTEZM"_s, {}, u"300"_s},
                {u"Czas\rekspozycji [h]"_s, u"WARTTZM"_s},
                {u"Czas\rdopuszcz. [h]"_s, u"WARTTDOP"_s}}));
    // Code 0 means a stationary field, so an empty TYPPOLA, which reads as 0, prints "Tak" as
    // well.
    regula(u"pole EM: stacjonarne"_s,
           [](const DataSource& w) -> QString { return n(w, u"TYPPOLA"_s) == 0 ? u"Tak"_s : u"Nie"_s; });
    OpisProtokolu g = opis(u"TfrmRepZbPole300GHz"_s, u"PEM300G"_s,
                           {{u"Pole\rstacjonarne"_s, {}, u"pole EM: stacjonarne"_s},
                            {u"Gęstość mocy\r[W/m2]"_s, u"PZM"_s, {}, u"100"_s},
                            {u"Czas\rekspozycji [h]"_s, u"TZM"_s},
                            {u"Czas\rdopuszcz. [h]"_s, u"TDOP"_s}});
    g.PolaDodatkowe = {u"TYPPOLA"_s};
    dodaj(g);
}

// ---- mechanical, biological, explosion, electrical and special factors -----------------------------

void mechaniczneIElektryczne() {
    regula(u"ciężkość następstw"_s,
           [](const DataSource& w) -> QString { return TekstCiezkosciKryt(n(w, u"CIEZKNAST"_s)); });
    // Both tables have the same three columns, so one description serves the two classes. A column
    // wanted for one of them alone would have to be added inside the loop by class.
    for (const auto& [Klasa, Tabela] :
         {std::pair{u"TfrmRepZbMech"_s, u"PCZMECH"_s}, std::pair{u"TfrmRepZbPolicja"_s, u"PCZOPER"_s}}) {
        OpisProtokolu o = opis(Klasa, Tabela,
                               {kNazwa,
                                {u"Wskaźnik\rprawdopodobieństwa"_s, u"PRAWDNAST"_s},
                                {u"Ciężkość\rnastępstw"_s, {}, u"ciężkość następstw"_s}});
        o.PolaDodatkowe = {u"CIEZKNAST"_s};
        dodaj(o);
    }
    OpisProtokolu b = opis(u"TfrmRepZbBiol"_s, u"PCZBIOL"_s, {kNazwa, {u"Grupa\rzagrożenia"_s, u"GRZAGR"_s}});
    b.LiniaTytulu = kLiniaTytulu;
    dodaj(b);
    dodaj(opis(u"TfrmRepZbWybuch"_s, u"PCZWYBUCH"_s,
               {kNazwa, {u"Wskaźnik\rprawdopodobieństwa"_s, u"PRAWDKONC"_s}}));
    // A single column takes the whole width before the next-date column: a step of 368 and a drawn
    // width of 366.
    for (const auto& [Klasa, Tabela] : {std::pair{u"TfrmRepZbPradNis"_s, u"PCZPRADNIS"_s},
                                        std::pair{u"TfrmRepZbPradWys"_s, u"PCZPRADWYS"_s}})
        dodaj(opis(Klasa, Tabela, {{u"Roczne ryzyko wypadków\rśmiertelnych"_s, u"PRAWDKONC"_s}}));
}

// ---- infrared and ultraviolet radiation -----------------------------------------------------------

void promieniowanieOptyczne() {
    // The eye's columns show the eye's exposure time (the skin's time would misstate it).
    dodaj(opis(u"TfrmRepZbPromP"_s, u"PPRMPODC"_s,
               {{u"Oko:\rczas ekspozycji\r[s]"_s, u"CZASEKSPOKO"_s},
                {u"Oko: natężenie\rzmierzone\r[W/m2]"_s, u"WARTZMNAPROKO"_s},
                {u"Oko: natężenie\rdopuszczalne\r[W/m2]"_s, u"WARTDOPNAPOKO"_s},
                {u"Skóra:\rczas ekspozycji\r[s]"_s, u"CZASEKSPSKORA"_s},
                {u"Skóra: natężenie\rzmierzone\r[W/m2]"_s, u"WARTZMNAPRSKORA"_s},
                {u"Skóra: natężenie\rdopuszczalne\r[W/m2]"_s, u"WARTDOPNAPSK"_s}}));
    // Registers one "measured / limit" rule for infrared exposure. The field names are copied into
    // the rule because the parameters refer to temporaries of the call.
    const auto wzgledna = [](const QString& Regula, const QString& Zm, const QString& Dop) {
        regula(Regula, [Zm, Dop](const DataSource& w) -> QString {
            // The local d hides the number reader of the same name inside this rule. Both values
            // missing gives a blank cell; one missing keeps the slash, so a stored 0.4 without a
            // limit prints "0.4 / " and the gap can be seen.
            const QString z = liczba(w, Zm), d = liczba(w, Dop);
            return z.isEmpty() && d.isEmpty() ? QString() : z + u" / "_s + d;
        });
    };
    wzgledna(u"podczerwień: siatkówka"_s, u"WARTPORSIATKOWKI"_s, u"WARTDOPSIATKOWKI"_s);
    wzgledna(u"podczerwień: rogówka"_s, u"WARTPORROGOWKI"_s, u"WARTDOPROGOWKI"_s);
    wzgledna(u"podczerwień: skóra"_s, u"WARTPORSKORY"_s, u"WARTDOPSKORY"_s);
    wzgledna(u"podczerwień: skóra (R)"_s, u"WARTPORSKORY_R"_s, u"WARTDOPSKORY_R"_s);
    // The unit of the retina column depends on the card version: version 2 is per cm^2, anything
    // else per m^2. Only the caption changes; the numbers print as stored, so a wrong version
    // would misstate them by the ratio of the units.
    regula(u"podczerwień: nagłówek siatkówki"_s, [](const DataSource& w) -> QString {
        return n(w, u"WERSJA"_s) == 2 ? u"siatkówki [W*cm^2*sr^-1]"_s : u"siatkówki [W*m^2*sr^-1]"_s;
    });
    // The first column spells out its limits, weight and threshold, though they equal the
    // defaults, because the caption rule is the last member and entries are filled by position.
    // Its fixed caption matches the m^2 case of that rule.
    OpisProtokolu p = opis(u"TfrmRepZbPromP_01"_s, u"PPRMPODC"_s,
                           {{u"siatkówki [W*m^2*sr^-1]"_s,
                             {},
                             u"podczerwień: siatkówka"_s,
                             {},
                             1,
                             {},
                             u"podczerwień: nagłówek siatkówki"_s},
                            {u"rogówki"_s, {}, u"podczerwień: rogówka"_s},
                            {u"skóry"_s, {}, u"podczerwień: skóra"_s},
                            {u"skóry (R)"_s, {}, u"podczerwień: skóra (R)"_s}});
    p.TytulKolumn = u"Ekspozycja względna / wartość dopuszczalna"_s;
    p.PolaDodatkowe = {u"WERSJA"_s,         u"WARTPORSIATKOWKI"_s, u"WARTDOPSIATKOWKI"_s,
                       u"WARTPORROGOWKI"_s, u"WARTDOPROGOWKI"_s,   u"WARTPORSKORY"_s,
                       u"WARTDOPSKORY"_s,   u"WARTPORSKORY_R"_s,   u"WARTDOPSKORY_R"_s};
    dodaj(p);

    // Repeated exposure is stored as 1.
    regula(u"nadfiolet: ekspozycja powtarzana"_s,
           [](const DataSource& w) -> QString { return n(w, u"EKSPPOWT"_s) == 1 ? u"Tak"_s : u"Nie"_s; });
    OpisProtokolu u1 = opis(u"TfrmRepZbPromN"_s, u"PPRMNADF"_s,
                            {{u"Ekspozycja\rpowtarzana"_s, {}, u"nadfiolet: ekspozycja powtarzana"_s},
                             {u"Napromienienie\rspojówki zmierzone\r[J/m2]"_s, u"WARTZMNAPRKON"_s},
                             {u"Napromienienie\rspojówki dopuszcz.\r[J/m2]"_s, u"WARTDOPNAPRKON"_s},
                             {u"Napromienienie\rrumieniowe zmierz.\r[J/m2]"_s, u"WARTZMNAPRERYT"_s},
                             {u"Napromienienie\rrumieniowe dopuszcz.\r[J/m2]"_s, u"WARTDOPNAPRERYT"_s}});
    u1.PolaDodatkowe = {u"EKSPPOWT"_s};
    dodaj(u1);
    // The limits are fixed text here, while TfrmRepZbPromN reads them from the row. The figures
    // for Kc are a quarter of the general ones: 30 and 7.5, 10000 and 2500.
    OpisProtokolu u2 =
        opis(u"TfrmRepZbPromN_01"_s, u"PPRMNADF"_s,
             {{u"Napromienienie\rskuteczne oczu\r[J/m2]"_s, u"WARTPORNAPRSK"_s, {}, u"30\rKc 7.5"_s},
              {u"Napromienienie\rskuteczne twarzy\r[J/m2]"_s, u"WARTPORNAPRSK_T"_s, {}, u"30\rKc 7.5"_s},
              {u"Napromienienie\rskuteczne rąk\r[J/m2]"_s, u"WARTPORNAPRSK_R"_s, {}, u"30\rKc 7.5"_s},
              {u"Napromienienie oczu\r315-400 nm\r[J/m2]"_s, u"WARTPORNAPRUVA"_s, {}, u"10000\rKc 2500"_s}});
    u2.Legenda = {kGrupy};
    dodaj(u2);
}

} // namespace czlonkowie_mierzone
using namespace czlonkowie_mierzone;

// Has to run before a protocol for one of these classes looks up its description or rules. Calling
// it again adds nothing, because regula and dodaj skip names and classes that are already present.
// A new group of factors needs its own call here.
void DodajOpisyCzynnikowMierzonych() {
    halas();
    pylyIChemiczne();
    drganiaIOswietlenie();
    klimatIObciazenie();
    promieniowanie();
    polaElektromagnetyczne();
    mechaniczneIElektryczne();
    promieniowanieOptyczne();
}

} // namespace kelm::reports
