/*
 * Lays out the printed vibration cards and fills in what depends on the card being printed. The
 * constructor declares the columns of the card table Tbl and the activity table PTbl for one
 * factor and version, builds the shared results band, then one of three detail layouts. Values
 * known only once data is loaded wait for later: PrzedDrukiem sets captions and visibility, and
 * the band hooks decide at print time whether a line, bar or warning appears. In version 3 the
 * detail rows add themselves to m_ekspozycja as they print and the summary band reads those sums,
 * so the rows have to be printed before the summary.
 */
#include "factors/vibration_lighting/vibration/printouts/vibration_printouts.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/report_data.h"
#include "core/utils.h"
#include "factors/vibration_lighting/rules/vibration_card_v1.h"
#include "factors/vibration_lighting/rules/vibration_card_v23.h"
#include "factors/vibration_lighting/rules/vibration_printouts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {

using report::Band;
using report::Label;

// The distance between lines; labels and fields are 16 high, which leaves one unit between them.
constexpr double kVpWiersz = 17;
// Columns of the results band (those of the base's headings).
constexpr double kVpPar = 35, kVpZm = 290, kVpDop = 395, kVpKrot = 500, kVpJedn = 605;
constexpr double kVpLitera = 32; // the group letters before an admissible value
const QString kVpOsie[3] = {u"X"_s, u"Y"_s, u"Z"_s};

Label* vpNapis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

// The column name doubles as the control's name, so placing one column twice in a band would give
// two controls the same name.
report::DataField* vpPole(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

// The unit "[m/s   ]" with its exponent raised over the blanks.
std::array<Label*, 2> vpJednostka(Band* b, const QString& nazwa, double x, double y) {
    Label* u = vpNapis(b, nazwa, x, y, 60, u"[m/s   ]"_s);
    // after "[m/s", clear of its last letter
    const double s = std::ceil(report::textWidthPx(u"[m/s"_s, u->font())) + 1;
    // The exponent is a separate label whose place is measured with the font of the unit label, so
    // a font change has to come before the measuring. Its top lies 4 units above the unit's.
    Label* w = b->addLabel(nazwa + u"2"_s, x + s, y - 4, 10, 12, u"2"_s);
    w->setFontSize(7);
    return {u, w};
}

// A red bar (3 units high) under a multiple.
report::Shape* vpPasek(Band* b, const QString& nazwa, double y) {
    report::Shape* s = b->addShape(nazwa, report::Shape::Kind::Rectangle, kVpKrot, y + 15, 60, 3);
    s->setFill(QColor(255, 0, 0));
    s->setPen(QColor(255, 0, 0));
    // Hidden from the start; the results band's hook sets the visibility anew each time the band
    // prints.
    s->setVisible(false);
    return s;
}

// Runs the band's own hook (the base's number formats) first, then the printout's.
void vpPoBazie(Band* b, std::function<void(Band&, bool&)> wlasny) {
    // The hook found now is copied into the new one, so this must run after the base has attached
    // its own. Assigning onBeforePrint directly afterwards would drop both.
    Band::BeforePrint baza = b->onBeforePrint;
    // Both hooks share the same print flag, so the printout's own hook, running second, has the
    // last word on whether the band prints.
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        wlasny(p, drukuj);
    };
}

// A column of a detail band: its heading lines and its field (an empty field: heading only).
struct VpKolumna {
    QString kolumna;
    // An empty entry still takes up its line. That is how an axis letter lands on the third line,
    // below a group heading of two.
    QStringList naglowek;
    double x, w;
};

void vpKolumny(Band* naglowek, Band* wiersz, double y0, const QList<VpKolumna>& kolumny) {
    double wys = naglowek->height() - 2;
    int n = 0;
    for (const VpKolumna& k : kolumny) {
        ++n;
        for (int i = 0; i < k.naglowek.size(); ++i)
            if (!k.naglowek[i].isEmpty())
                vpNapis(naglowek, u"lN"_s + QString::number(n) + u"_"_s + QString::number(i), k.x,
                        y0 + 16 * i, k.w, k.naglowek[i]);
        // The band only grows. With y0 18 and three lines the lowest edge is 18 + 48 = 66 and the
        // height becomes 68; taking the 2 off at the start keeps the margin from being added
        // twice.
        wys = std::max(wys, y0 + 16.0 * k.naglowek.size());
        if (wiersz && !k.kolumna.isEmpty()) vpPole(wiersz, k.kolumna, k.x, 0, k.w);
    }
    naglowek->setHeight(wys + 2);
}

// Three axis columns under a group heading of two lines.
QList<VpKolumna> vpOsie(const QStringList& Grupa, const QStringList& Pola, const QStringList& Tytuly,
                        double x, double w) {
    // The group heading spans all three axes and has no column name, so it gets no field in the
    // row band.
    QList<VpKolumna> k{{QString(), Grupa, x, 3 * w}};
    // With x 240 and w 52 the axes stand at 240, 292 and 344, each 48 wide. An empty list of
    // fields is allowed: value() then yields an empty name and the axis gets a heading only.
    for (int i = 0; i < 3; ++i)
        k << VpKolumna{Pola.value(i), {QString(), QString(), Tytuly[i]}, x + i * w, w - 4};
    return k;
}

bool vpKarta(const db::Dataset& Ds) {
    return Ds.isOpen() && !Ds.isEmpty();
}

} // namespace

// The two factors keep the same data under different table and column names; every such name is
// picked here by the factor.
QString TEdVibRForm::kolumna(const char16_t* Ogolne, const char16_t* Miejscowe) const {
    return QString::fromUtf16(m_czynnik == Drgania::Ogolne ? Ogolne : Miejscowe);
}

QString TEdVibRForm::wynik() const {
    return m_wersja == 1 ? kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK") : kolumna(u"PRZYSPDRGO01", u"PRZYSPDRGK01");
}

// The factor and version are set in the initializer list because kolumna(), wynik() and the band
// builders called below already read them.
TEdVibRForm::TEdVibRForm(Drgania Czynnik, int Wersja) : m_czynnik(Czynnik), m_wersja(Wersja) {
    using db::FieldType;
    const bool v1 = Wersja == 1;
    Tbl.setTableName(kolumna(u"PDRGOGLN", u"PDRGKONC"));
    // Version 1 needs the three AWEQ values for the direction line, the later versions the daily
    // exposure, the action threshold and the uncertainty. A column read by a hook or a field has
    // to be declared here for that version.
    for (const QString& k :
         v1 ? QStringList{kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK"), kolumna(u"WARTDOPOK", u"WARTDOPKK"),
                          kolumna(u"WARTDOPOM", u"WARTDOPKM"), u"AWEQX"_s, u"AWEQY"_s, u"AWEQZ"_s}
            : QStringList{kolumna(u"PRZYSPDRGO01", u"PRZYSPDRGK01"), kolumna(u"WARTDOPOK01", u"WARTDOPKK01"),
                          kolumna(u"WARTDOPOM01", u"WARTDOPKM01"),
                          kolumna(u"ROWNPRZYSPDRGO", u"ROWNPRZYSPDRGK"), u"PROGDZ"_s, u"CNP"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"WERSJA"_s, FieldType::String, 1);
    Tbl.addField(u"POZUFNOSC"_s, FieldType::String, 250);
    Tbl.addCalculatedField(u"KrotnK"_s, FieldType::Double);
    Tbl.addCalculatedField(u"KrotnM"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    // Versions 2 and 3 read the same activity table and differ only in the columns calculated from
    // it.
    PTbl.setTableName(v1 ? kolumna(u"PDRGOP", u"PDRGKP") : kolumna(u"PDRGOP01", u"PDRGKP01"));
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    for (const QString& o : kVpOsie)
        PTbl.addField(u"AWRMS"_s + o, FieldType::Float);
    if (v1)
        for (const QString& o : kVpOsie)
            PTbl.addField(u"AWPEAK"_s + o, FieldType::Float);
    PTbl.addField(u"T"_s, FieldType::SmallInt);
    PTbl.setOrderBy(u"POMIARID"_s);
    // Fills only the time and the three RMS values of the row. The hooks below capture this helper
    // by value, because they run long after the constructor's locals are gone.
    const auto wierszV23 = [](const db::Dataset& P) {
        WierszDrganV23 w;
        w.T = P.fieldByName(u"T"_s).asInteger();
        for (int o = 0; o < 3; ++o)
            w.AwRms[size_t(o)] = P.fieldByName(u"AWRMS"_s + kVpOsie[o]).asFloat();
        return w;
    };
    if (Wersja == 2) {
        PTbl.addCalculatedField(u"AWS"_s, FieldType::Double);
        PTbl.onCalcFields = [Czynnik, wierszV23](db::Dataset& P) {
            P.fieldByName(u"AWS"_s).setAsFloat(SumaWektorowa(Czynnik, wierszV23(P).AwRms));
        };
    } else if (Wersja == 3) {
        for (const QString& o : kVpOsie) {
            PTbl.addCalculatedField(u"AWS"_s + o + u"cz"_s, FieldType::Double);
            PTbl.addCalculatedField(u"AWS"_s + o + u"wsp"_s, FieldType::Double);
        }
        PTbl.onCalcFields = [wierszV23](db::Dataset& P) {
            // One calculation yields all six columns of the row, AWSXcz to AWSZwsp, so the
            // exposures and the short-exposure values come from the same input.
            const PolaWierszaV3 p = ObliczPolaWierszaV3(wierszV23(P));
            for (size_t a = 0; a < 3; ++a) {
                P.fieldByName(u"AWS"_s + kVpOsie[a] + u"cz"_s).setAsFloat(p.AWScz[a]);
                P.fieldByName(u"AWS"_s + kVpOsie[a] + u"wsp"_s).setAsFloat(p.AWSwsp[a]);
            }
        };
    }

    pasmoWynikow();
    if (v1)
        szczegolyV1();
    else if (Wersja == 2)
        szczegolyV2();
    else
        szczegolyV3();
}

void TEdVibRForm::pasmoWynikow() {
    const bool v1 = m_wersja == 1, ogolne = m_czynnik == Drgania::Ogolne;
    // Whole-body versions 1 and 2 name the units in the heads; the others keep the base's.
    if (ogolne && v1) {
        PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(u"obliczona [m/s2]"_s);
        PrimaryMeas->control<Label>(u"lDopuszczalna"_s)->setCaption(u"dopuszczalna [m/s2]"_s);
    } else if (!v1) {
        PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(u"wyznaczona"_s);
        if (ogolne && m_wersja == 2)
            PrimaryMeas->control<Label>(u"lDopuszczalna"_s)->setCaption(u"dopuszczalna [m/s2]"_s);
    }

    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    vpNapis(b, u"lLp1"_s, 0, 0, 30, u"1"_s);
    // From version 2 on both lines start empty, since their wording depends on the exposure time;
    // przedDrukiemProgu fills them. In version 1 only the second line is filled later.
    lWynik1 = vpNapis(b, u"lWynik1"_s, kVpPar, 0, kVpZm - kVpPar - 5,
                      v1 ? u"Równoważne ważone przyspieszenie"_s : QString());
    lWynik2 = vpNapis(b, u"lWynik2"_s, kVpPar, kVpWiersz, kVpZm - kVpPar - 5);
    for (Label* l : {lWynik1, lWynik2})
        l->setWordWrap(true);
    qrWynik = vpPole(b, wynik(), kVpZm, 0, 45);
    if (!v1 && !(ogolne && m_wersja == 2)) {
        // The uncertainty shares the value's column: the value takes 45 units from 290, the
        // uncertainty 55 from 335, ending 5 short of the next column at 395. Without it the value
        // gets the full 100.
        qrCNP = vpPole(b, u"CNP"_s, kVpZm + 45, 0, kVpDop - kVpZm - 50);
        // The hook asks niepewnosc() when the text is printed, because the card's version and the
        // measurement date are not known while the band is being built.
        qrCNP->setTextHook(
            [this](const QVariant& v) { return TekstNiepewnosciWydruku(v.toDouble(), niepewnosc()); });
    } else {
        qrWynik->setWidth(kVpDop - kVpZm - 5);
    }
    // The admissible values of the two groups with their multiples.
    QString litery[2];
    // Only in version 1 does the first row stand for women. Later the same K column and KrotnK are
    // printed for Mł or Kc/Mł, and the M column for women and men together, so the K in the names
    // must not be read as the group.
    if (v1)
        litery[0] = u"K"_s, litery[1] = u"M"_s;
    else if (ogolne)
        litery[0] = u"Mł"_s, litery[1] = m_wersja == 2 ? u"K M"_s : u"K/M"_s;
    else
        litery[0] = u"Kc/Mł"_s, litery[1] = u"K/M"_s;
    const QString dop[2] = {
        v1 ? kolumna(u"WARTDOPOK", u"WARTDOPKK") : kolumna(u"WARTDOPOK01", u"WARTDOPKK01"),
        v1 ? kolumna(u"WARTDOPOM", u"WARTDOPKM") : kolumna(u"WARTDOPOM01", u"WARTDOPKM01")};
    report::DataField* pola[2];
    for (int i = 0; i < 2; ++i) {
        const double y = kVpWiersz * i;
        const QString n = QString::number(i + 1);
        vpNapis(b, u"lGrupa"_s + n, kVpDop, y, kVpLitera, litery[i]);
        // The field starts at 395 + 32 + 2 = 429 and is 66 wide, ending at 495, 5 units before the
        // multiple.
        pola[i] = vpPole(b, dop[i], kVpDop + kVpLitera + 2, y, kVpKrot - kVpDop - kVpLitera - 7);
        vpPole(b, i == 0 ? u"KrotnK"_s : u"KrotnM"_s, kVpKrot, y, 60);
    }
    qrDopK = pola[0], qrDopM = pola[1];
    // Red bars for versions 1 and whole-body 2.
    if (v1 || (ogolne && m_wersja == 2)) {
        // Both pointers stay null on the other cards, which is why the hook below tests them
        // first.
        KrKShape = vpPasek(b, u"KrKShape"_s, 0);
        KrMShape = vpPasek(b, u"KrMShape"_s, kVpWiersz);
    }
    lJednostka = vpJednostka(b, u"lJedn1"_s, kVpJedn, 0);

    // The time line lies under the two rows of limits: 2 * 17 + 2 = 36, which makes the band 36 +
    // 17 + 2 = 55 high.
    const double y2 = 2 * kVpWiersz + 2;
    vpNapis(b, u"lLp2"_s, 0, y2, 30, u"2"_s);
    lCzasEksp = vpNapis(b, u"lCzasEksp"_s, kVpPar, y2, kVpZm - kVpPar - 5, u"Sumaryczny czas ekspozycji"_s);
    report::DataField* czas = vpPole(b, u"CZASEKSP"_s, kVpZm, y2, kVpDop - kVpZm - 5);
    // The exposure time belongs to the measurement session, not to the card, so this field is
    // moved from the band's table to PCzynSesTbl.
    czas->setDataSource(zrodlo(PCzynSesTbl));
    vpNapis(b, u"lJedn2"_s, kVpJedn, y2, 60, u"[min]"_s);
    b->setHeight(y2 + kVpWiersz + 2);
    vpPoBazie(b, [this](Band&, bool&) {
        const bool karta = vpKarta(Tbl);
        // Without a card row the bar is hidden and no field is read.
        if (KrKShape)
            KrKShape->setVisible(karta && CzerwonyPasekKrotnosci(Tbl.fieldByName(u"KrotnK"_s).asFloat()));
        if (KrMShape)
            KrMShape->setVisible(karta && CzerwonyPasekKrotnosci(Tbl.fieldByName(u"KrotnM"_s).asFloat()));
    });

    // ---- line "3" (the daily exposure) of hand-transmitted version 2 and whole-body version 3
    const bool prog = !v1 && !(ogolne && m_wersja == 2);
    if (prog) {
        uzyjPasma(QRSubDetail1, Tbl);
        Band* t = QRSubDetail1;
        vpNapis(t, u"lLp3"_s, 0, 0, 30, u"3"_s);
        vpNapis(t, u"lDzienna"_s, kVpPar, 0, kVpZm - kVpPar - 5, u"Dzienna ekspozycja na drgania"_s);
        vpPole(t, kolumna(u"ROWNPRZYSPDRGO", u"ROWNPRZYSPDRGK"), kVpZm, 0, kVpDop - kVpZm - 5);
        vpJednostka(t, u"lJedn3"_s, kVpJedn, 0);
        t->setHeight(kVpWiersz + 2);
        vpPoBazie(t, [this](Band&, bool& drukuj) {
            drukuj = vpKarta(Tbl) &&
                     (m_czynnik == Drgania::Ogolne ? OpisyWynikuOgolneV3(czasEksp())
                                                   : OpisyWynikuMiejscoweV2(czasEksp(), dataPomiaru()))
                         .DziennaEkspozycja;
        });
    }

    // ---- the footnotes and the warning
    uzyjPasma(QRSubDetail2, Tbl);
    Band* s = QRSubDetail2;
    QString przypis = u"(1) - K-kobiety, M-mężczyźni"_s;
    if (prog) przypis += ogolne ? u", Mł-młodociani"_s : u", Kc-kobiety w ciąży, Mł-młodociani"_s;
    vpNapis(s, u"lPrzypis"_s, 0, 2, 718, przypis)->setFontSize(8);
    s->setHeight(20);
    if (prog) {
        // Made only on cards with the threshold line; przedDrukiemProgu takes a null lOpCNP as the
        // sign that there is no uncertainty note to handle.
        lOpCNP = vpNapis(s, u"lOpCNP"_s, 0, 20, 718);
        lOpCNP->setWordWrap(true);
        lOpCNP->setFontSize(8);
        pasmaProgu();
    }
}

void TEdVibRForm::pasmaProgu() {
    // A child of the footnote band, so the warning follows the footnotes and moves with their
    // height.
    qrbOstrzezenie = QuickReport.addChild(u"qrbOstrzezenie"_s, QRSubDetail2, 20);
    vpNapis(qrbOstrzezenie, u"lUwaga"_s, 0, 2, 60, u"Uwaga !"_s)->setBold(true);
    Label* t = vpNapis(qrbOstrzezenie, u"lProg"_s, 65, 2, 400, TekstOstrzezeniaProgu(m_czynnik));
    t->setBold(true);
    // The raised 2 has a fixed offset of 272 from the start of the text and, unlike in
    // vpJednostka, is not measured. A change to the warning's wording or font means adjusting it.
    Label* w = qrbOstrzezenie->addLabel(u"lProg2"_s, 65 + 272, -2, 10, 12, u"2"_s);
    w->setFontSize(7);
    qrbOstrzezenie->onBeforePrint = [this](Band&, bool& drukuj) {
        // The rule gets the version stored in the card, not m_wersja, and KrotnM, the multiple for
        // women and men. Without a card the warning is left out before any field is read.
        drukuj = vpKarta(Tbl) &&
                 OstrzezenieProguWydruku(
                     m_czynnik, wersjaKarty(), dataPomiaru(),
                     Tbl.fieldByName(kolumna(u"ROWNPRZYSPDRGO", u"ROWNPRZYSPDRGK")).asFloat(),
                     float(Tbl.fieldByName(u"PROGDZ"_s).asFloat()), Tbl.fieldByName(u"KrotnM"_s).asFloat());
    };
}

void TEdVibRForm::szczegolyV1() {
    uzyjPasma(Detail, PTbl);
    vpPole(Detail, u"POMIARID"_s, 0, 0, 30);
    QList<VpKolumna> k{{u"CZYNNOSC"_s, {u"Opis czynności"_s}, kVpPar, 200}};
    const QStringList rms{u"AWRMSX"_s, u"AWRMSY"_s, u"AWRMSZ"_s},
        peak{u"AWPEAKX"_s, u"AWPEAKY"_s, u"AWPEAKZ"_s};
    // The RMS columns end at 240 + 3 * 52 = 396 and the peak columns start at 400, so widening one
    // group means moving the other.
    k << vpOsie({u"Skuteczne przysp. drgań "_s, u"[m/s2]"_s}, rms, {u"X"_s, u"Y"_s, u"Z"_s}, 240, 52);
    k << vpOsie({u"Szczytowe przysp. drgań "_s, u"[m/s2]"_s}, peak, {u"X"_s, u"Y"_s, u"Z"_s}, 400, 52);
    k << VpKolumna{u"T"_s, {u"Czas"_s, u"ekspoz."_s, u"[min]"_s}, 560, 60};
    vpKolumny(PrimaryPMeas, Detail, 18, k);
}

void TEdVibRForm::szczegolyV2() {
    const bool ogolne = m_czynnik == Drgania::Ogolne;
    uzyjPasma(Detail, PTbl);
    vpPole(Detail, u"POMIARID"_s, 0, 0, 30);
    QList<VpKolumna> k{{u"CZYNNOSC"_s, {u"Opis czynności"_s}, kVpPar, 200}};
    // A long heading wraps onto the line under it, its unit after it (or on the line below).
    k << vpOsie(ogolne ? QStringList{u"Skuteczne przysp. drgań "_s, u"[m/s2]"_s}
                       : QStringList{u"Skuteczne skorygowane przyspieszenie drgań [m/s2]"_s},
                {u"AWRMSX"_s, u"AWRMSY"_s, u"AWRMSZ"_s}, {u"X"_s, u"Y"_s, u"Z"_s}, 240, 60);
    k << VpKolumna{u"AWS"_s,
                   {ogolne ? u"Suma wektorowa przyspieszeń drgań"_s : u"Suma wektorowa przyspieszeń drgań "_s,
                    QString(), u"[m/s2]"_s},
                   425,
                   130};
    k << VpKolumna{u"T"_s, {u"Czas"_s, u"ekspoz."_s, u"[min]"_s}, 560, 60};
    vpKolumny(PrimaryPMeas, Detail, 18, k);
}

void TEdVibRForm::szczegolyV3() {
    const QStringList osie{u"1.4 a_wx"_s, u"1.4 a_wy"_s, u"a_wz"_s};
    // ---- 1. the activities, accumulated as they are printed
    uzyjPasma(Detail, PTbl);
    vpPole(Detail, u"POMIARID"_s, 0, 0, 30);
    QList<VpKolumna> k{{u"CZYNNOSC"_s, {u"Opis czynności"_s}, kVpPar, 250}};
    k << vpOsie({u"Skuteczne skorygowane"_s, u"przyspieszenie drgań           "_s + u"[m/s2]"_s},
                {u"AWRMSX"_s, u"AWRMSY"_s, u"AWRMSZ"_s}, {u"X"_s, u"Y"_s, u"Z"_s}, 290, 70);
    k << VpKolumna{u"T"_s, {u"Czas ekspoz. [min]"_s}, 505, 100};
    vpKolumny(PrimaryPMeas, Detail, 18, k);
    // The row is added after printing and only if it was printed, so a suppressed row does not
    // count in the summary.
    Detail->onAfterPrint = [this](Band&, bool wydrukowane) {
        if (!wydrukowane || !vpKarta(PTbl)) return;
        ObliczEkspozycjeOsi(m_ekspozycja, PTbl.fieldByName(u"AWRMSX"_s).asFloat(),
                            PTbl.fieldByName(u"AWRMSY"_s).asFloat(), PTbl.fieldByName(u"AWRMSZ"_s).asFloat(),
                            PTbl.fieldByName(u"T"_s).asInteger());
    };

    // ---- 2. the heading of the activities' exposures, once
    uzyjPasma(QRSubDetail3, Tbl);
    Band* h = QRSubDetail3;
    // The height is cut to 2 first because vpKolumny never shrinks a band. Three lines from y0 2
    // then give 2 + 48 + 2 = 52.
    h->setHeight(2);
    vpNapis(h, u"lELp"_s, 0, 2, 30, u"Lp."_s);
    QList<VpKolumna> e;
    e << vpOsie({u"Dzienna ekspozycja na drgania danej czynności "_s, u"[m/s2]"_s}, {}, osie, kVpPar, 100);
    e << vpOsie({u"Maks. przysp. drgań z uwzgl. wsp. kier. dla t<= 30 min"_s, u"[m/s2]"_s}, {}, osie, 380,
                100);
    vpKolumny(h, nullptr, 2, e);

    // ---- 3. the activities' exposures and short-exposure values
    uzyjPasma(QRSubDetail4, PTbl);
    // This band goes through the activity rows a second time, under the heading above, now showing
    // the calculated columns.
    Band* w = QRSubDetail4;
    vpPole(w, u"POMIARID"_s, 0, 0, 30);
    for (int a = 0; a < 3; ++a) {
        vpPole(w, u"AWS"_s + kVpOsie[a] + u"cz"_s, kVpPar + a * 100, 0, 96);
        vpPole(w, u"AWS"_s + kVpOsie[a] + u"wsp"_s, 380 + a * 100, 0, 96)
            ->setTextHook([this](const QVariant& v) {
                // The time is taken from PTbl's current row, so the hook relies on the table
                // standing on the row being printed.
                return FormatujWartDo30Min(PTbl.fieldByName(u"T"_s).asInteger(), v.toDouble());
            });
    }

    // ---- 4. the card's summary, only for two rows or more
    uzyjPasma(QRSubDetail5, Tbl);
    Band* p = QRSubDetail5;
    p->setHeight(2);
    QList<VpKolumna> s;
    s << vpOsie({u"Dzienna ekspozycja na drgania"_s, u"[m/s2]"_s}, {}, osie, kVpPar, 100);
    s << vpOsie({u"Maks. przysp. drgań kier. skład. domin. dla t<= 30 min "_s, u"[m/s2]"_s}, {}, osie, 380,
                100);
    vpKolumny(p, nullptr, 2, s);
    const double y = p->height();
    // Entries 0 to 2 are the exposures from 35 on, 3 to 5 the maxima from 380 on; entry 4, for
    // example, stands at 380 + 100 = 480. The order has to match the array v in the hook below.
    for (int i = 0; i < 6; ++i)
        lPodsumowanie[size_t(i)] =
            vpNapis(p, u"lPodsum"_s + QString::number(i + 1), (i < 3 ? kVpPar : 380) + (i % 3) * 100, y, 96);
    p->setHeight(y + kVpWiersz + 2);
    p->onBeforePrint = [this](Band&, bool& drukuj) {
        drukuj = PTbl.isOpen() && PTbl.recordCount() >= 2;
        if (!drukuj) return;
        EkspozycjaOsi E = m_ekspozycja; // the accumulators stay for a band printed again
        ZamknijEkspozycjeOsi(E);
        const double v[6] = {E.Sx, E.Sy, E.Sz, E.MaxX, E.MaxY, E.MaxZ};
        // The maxima are shown or dashed together: if only MaxY is non-zero, X and Z print as
        // zero, and only when all three are zero do three dashes appear. The exposures are printed
        // either way.
        const bool krotkie = E.MaxX != 0 || E.MaxY != 0 || E.MaxZ != 0;
        for (int i = 0; i < 6; ++i)
            lPodsumowanie[size_t(i)]->setCaption(i < 3 || krotkie ? core::FormatujLiczbe(v[i]) : u"-"_s);
    };

    report::Report::Hook przed = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, przed](report::Report& r) {
        if (przed) przed(r);
        // The sums start from zero with each preparation of the report. Without this a second run
        // of the same form would add its rows to those of the first.
        m_ekspozycja = {};
    };
}

// Gives 0 without a card, and also for a blank or non-numeric text, since toInt() returns 0 when
// it fails.
int TEdVibRForm::wersjaKarty() const {
    return vpKarta(Tbl) ? Tbl.fieldByName(u"WERSJA"_s).asString().trimmed().toInt() : 0;
}

// A missing session row or a null date gives an invalid QDate, which the rules receiving it have
// to accept.
QDate TEdVibRForm::dataPomiaru() const {
    if (!vpKarta(PCzynSesTbl)) return {};
    const db::Field& f = PCzynSesTbl.fieldByName(u"DATAPOM"_s);
    return f.isNull() ? QDate() : f.asDateTime().date();
}

double TEdVibRForm::czasEksp() const {
    return vpKarta(PCzynSesTbl) ? PCzynSesTbl.fieldByName(u"CZASEKSP"_s).asFloat() : 0.0;
}

bool TEdVibRForm::niepewnosc() const {
    return NiepewnoscNaWydruku(m_czynnik, wersjaKarty(), dataPomiaru(), core::Opcje().RyzykoCNP);
}

// The multiples are worked out from the result and the limits whenever the row is calculated, so
// the printed figure, the red bars and the threshold warning share one value.
void TEdVibRForm::TblCalcFields() {
    const bool v1 = m_wersja == 1;
    const double w = Tbl.fieldByName(wynik()).asFloat();
    const QString dopK = v1 ? kolumna(u"WARTDOPOK", u"WARTDOPKK") : kolumna(u"WARTDOPOK01", u"WARTDOPKK01");
    const QString dopM = v1 ? kolumna(u"WARTDOPOM", u"WARTDOPKM") : kolumna(u"WARTDOPOM01", u"WARTDOPKM01");
    Tbl.fieldByName(u"KrotnK"_s).setValue(KrotnoscKarty(w, Tbl.fieldByName(dopK).asFloat(), v1));
    Tbl.fieldByName(u"KrotnM"_s).setValue(KrotnoscKarty(w, Tbl.fieldByName(dopM).asFloat(), v1));
}

void TEdVibRForm::PrzedDrukiem() {
    if (m_wersja == 1)
        przedDrukiemV1();
    else
        przedDrukiemProgu();
}

void TEdVibRForm::przedDrukiemV1() {
    const bool karta = vpKarta(Tbl);
    // Without a card the value is 0, which counts as a printable value below, so the headings and
    // fields stay visible.
    const double w = karta ? Tbl.fieldByName(wynik()).asFloat() : 0.0;
    // The direction of this card: the class analysis of its own rows, or its stored daily
    // values when it has none.
    QList<WierszDrganV1> wiersze;
    // The rows are gathered up front, before any detail band prints, because the direction line
    // stands in the results band above them and needs the whole set.
    if (PTbl.isOpen())
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            WierszDrganV1 a;
            PTbl.withRow(r, [&] {
                a.PomiarId = PTbl.fieldByName(u"POMIARID"_s).asInteger();
                a.T = PTbl.fieldByName(u"T"_s).asInteger();
                for (int o = 0; o < 3; ++o) {
                    a.AwRms[size_t(o)] = PTbl.fieldByName(u"AWRMS"_s + kVpOsie[o]).asFloat();
                    a.AwPeak[size_t(o)] = PTbl.fieldByName(u"AWPEAK"_s + kVpOsie[o]).asFloat();
                }
            });
            wiersze << a;
        }
    std::array<double, 3> aweq{};
    if (karta)
        for (int o = 0; o < 3; ++o)
            aweq[size_t(o)] = Tbl.fieldByName(u"AWEQ"_s + kVpOsie[o]).asFloat();
    lWynik2->setCaption(DrugaLiniaWynikuV1(w, KierunekDominujacyV1(m_czynnik, wiersze, aweq)));
    // A negative value (several crest-factor classes) prints the multiples only.
    const bool wartosc = w >= 0;
    // Visibility is set both ways, not just switched off, so a form used for a negative value and
    // then for 0.5 shows its headings again. The controls hidden below follow the same condition;
    // the two lists belong together.
    for (const QString& n : {u"QRLabel23"_s, u"lZmierzona"_s, u"lWartDop"_s, u"lDopuszczalna"_s})
        PrimaryMeas->control<Label>(n)->setVisible(wartosc);
    for (report::Control* c : std::initializer_list<report::Control*>{lWynik1, qrWynik, qrDopK, qrDopM,
                                                                      lJednostka[0], lJednostka[1]})
        c->setVisible(wartosc);
}

void TEdVibRForm::przedDrukiemProgu() {
    const double czas = czasEksp();
    const bool ogolne = m_czynnik == Drgania::Ogolne;
    // Hand-transmitted vibration has one set of descriptions here, which also depends on the
    // measurement date; whole-body has one for each of versions 2 and 3.
    const OpisyWynikuV23 o = !ogolne         ? OpisyWynikuMiejscoweV2(czas, dataPomiaru())
                             : m_wersja == 3 ? OpisyWynikuOgolneV3(czas)
                                             : OpisyWynikuOgolneV2(czas);
    lWynik1->setCaption(o.Wynik1);
    lWynik2->setCaption(o.Wynik2);
    lCzasEksp->setCaption(o.Czas);
    // Whole-body version 2 ends here: it has no uncertainty note and its footnote band keeps the
    // height it was built with.
    if (!lOpCNP) return;
    // The star of the head, the uncertainty note and the footnote band's height.
    const bool cnp = core::Opcje().RyzykoCNP;
    // The caption is written in both cases because the option can change between two printings of
    // the same form.
    PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(cnp ? u"wyznaczona*"_s : u"wyznaczona"_s);
    lOpCNP->setVisible(cnp);
    lOpCNP->setCaption(
        core::TekstStopkiNiepewnosci(vpKarta(Tbl) ? Tbl.fieldByName(u"POZUFNOSC"_s).asString() : QString()));
    // The full height includes the note; without it the note's height is taken off. At the 16
    // units the label was made with, whole-body gives 56 - 16 = 40 and hand-transmitted 50 - 16 =
    // 34.
    const double wys = ogolne ? 56 : 50;
    QRSubDetail2->setHeight(cnp ? wys : wys - lOpCNP->height());
}

} // namespace kelm::vibration
