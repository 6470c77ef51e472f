#include "reports/summary_protocol_measured.h"

#include "core/number_format.h"
#include "factors/chemical/rules/hcas_rules.h"
#include "factors/emf/rules/em0300_texts.h"
#include "factors/radiation/rules/visible_radiation.h"
#include "platform/report/data_source.h"
#include "reports/summary_protocol.h"
#include "reports/summary_protocol_measured_rules.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace czlonkowie_mierzone {

using report::DataSource;

double d(const DataSource& w, const QString& p) {
    return w.value(p).toDouble();
}
int n(const DataSource& w, const QString& p) {
    return w.value(p).toInt();
}
QString s(const DataSource& w, const QString& p) {
    return w.value(p).toString();
}
QDate dataPom(const DataSource& w) {
    const QVariant v = w.value(u"DATAPOM"_s);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QString F(double x) {
    return core::FormatujLiczbe(x);
}

void regula(const QString& Nazwa, RegulaWartosci r) {
    if (!ReguleWartosci(Nazwa)) DodajReguleWartosci(Nazwa, std::move(r));
}

// A column of a row: caption, field or rule, the limits under it, its share of the width.
struct K {
    QString Naglowek;
    QString Pole;
    QString Regula;
    QString Dop;
    double Waga = 1;
    QString Prog;
};

constexpr double kLewo = 262, kPrawo = 696, kTermin = 64;

// The row with its columns laid out side by side after the common ones; the next-date column last.
OpisProtokolu opis(const QString& Klasa, const QString& Tabela, const QList<K>& Kolumny, bool Termin = true) {
    OpisProtokolu o;
    o.Klasa = Klasa;
    o.Tabela = Tabela;
    const double Koniec = Termin ? kPrawo - kTermin - 2 : kPrawo;
    double Wagi = 0;
    for (const K& k : Kolumny)
        Wagi += k.Waga;
    double x = kLewo;
    for (const K& k : Kolumny) {
        const double Szer = (Koniec - kLewo) * k.Waga / Wagi;
        o.Kolumny.append({k.Naglowek, x, Szer - 2, k.Pole, k.Regula, k.Dop, k.Prog});
        x += Szer;
    }
    if (Termin) o.Kolumny.append({u"Termin\rnastępnego\rbadania"_s, kPrawo - kTermin, kTermin, u"TERMNASTBAD"_s});
    return o;
}

void dodaj(OpisProtokolu o) {
    if (!OpisProtokoluKlasy(o.Klasa)) DodajOpisProtokolu(std::move(o));
}

const QString kGrupy = u"K - kobiety, Kc - kobiety w ciąży, M - mężczyźni, Mł - młodociani"_s;
const QString kLiniaTytulu = u"PROTOKÓŁ POMIARÓW WYKONANYCH w  dniach od : "_s;
const K kNazwa{u"Nazwa czynnika :"_s, {}, u"nazwa czynnika"_s, {}, 2.4};

// ---- dusts and chemical agents -------------------------------------------------------------------

void pylyIChemiczne() {
    regula(u"nazwa czynnika"_s, [](const DataSource& w) -> QString { return s(w, u"NAZWACZYNN"_s); });
    const auto grupy = [](const DataSource& w) {
        return WidoczneGrupyPylu(n(w, u"WERSJA"_s), n(w, u"IDCZYNN"_s), s(w, u"NAZWAATRYB"_s), dataPom(w),
                                 s(w, u"JEDNCALK"_s), s(w, u"JEDNRESP"_s));
    };
    regula(u"pył: nazwa"_s, [](const DataSource& w) -> QString {
        return NazwaPyluProtokolu(s(w, u"NAZWACZYNN"_s), n(w, u"WERSJA"_s), n(w, u"IDCZYNN"_s),
                                  s(w, u"NAZWAATRYB"_s), dataPom(w));
    });
    regula(u"pył: frakcja wdychalna"_s, [grupy](const DataSource& w) -> QString {
        if (!grupy(w).Wdychalna) return QString();
        return TekstWynikuIDopuszczalnej(d(w, u"POMCALK"_s), n(w, u"POMCALKPOM"_s), d(w, u"NDSCALK"_s));
    });
    regula(u"pył: frakcja respirabilna"_s, [grupy](const DataSource& w) -> QString {
        if (!grupy(w).Respirabilna) return QString();
        return TekstWynikuIDopuszczalnej(d(w, u"POMRESP"_s), n(w, u"POMRESPPOM"_s), d(w, u"NDSRESP"_s));
    });
    regula(u"łączne narażenie"_s,
           [](const DataSource& w) -> QString { return TekstLacznegoNarazenia(s(w, u"CZYSUM"_s), d(w, u"NDSLACZKROT"_s)); });
    OpisProtokolu p = opis(u"TfrmRepZbPyly"_s, u"PPYLY"_s,
                           {{u"Nazwa czynnika :"_s, {}, u"pył: nazwa"_s, {}, 2.4},
                            {u"Frakcja wdychalna\rwynik / NDS\r[mg/m3]"_s, {}, u"pył: frakcja wdychalna"_s},
                            {u"Frakcja respirabilna\rlub włókna\rwynik / NDS"_s, {}, u"pył: frakcja respirabilna"_s},
                            {u"Łączne narażenie:"_s, {}, u"łączne narażenie"_s, {}, 0.8}});
    p.PolaDodatkowe = {u"NAZWAATRYB"_s, u"WERSJA"_s,  u"POMCALK"_s, u"POMCALKPOM"_s,  u"NDSCALK"_s, u"POMRESP"_s,
              u"POMRESPPOM"_s, u"NDSRESP"_s, u"JEDNCALK"_s, u"JEDNRESP"_s, u"CZYSUM"_s,  u"NDSLACZKROT"_s};
    dodaj(p);

    for (const auto& [Nazwa, Zm, Wz, Pom] :
         {std::tuple{u"NDS"_s, u"NDSZM"_s, u"NDSWZ"_s, u"NDSPOM"_s},
          std::tuple{u"NDSCh"_s, u"NDSCHZM"_s, u"NDSCHWZ"_s, u"NDSCHPOM"_s},
          std::tuple{u"NDSP"_s, u"NDSPZM"_s, u"NDSPWZ"_s, u"NDSPPOM"_s}})
        regula(u"chemiczne: "_s + Nazwa, [Zm, Wz, Pom](const DataSource& w) -> QString {
            return TekstWynikuIDopuszczalnej(d(w, Zm), n(w, Pom), d(w, Wz));
        });
    regula(u"chemiczne: łączne narażenie"_s, [](const DataSource& w) -> QString {
        return TekstLacznegoNarazenia(s(w, u"CZYSUM"_s), d(w, u"NDSLACZKROT"_s), d(w, u"NDSZM"_s));
    });
    OpisProtokolu c = opis(u"TfrmRepZbChem"_s, u"PCZCHEM"_s,
                           {kNazwa,
                            {u"NDS\rwynik / NDS\r[mg/m3]"_s, {}, u"chemiczne: NDS"_s},
                            {u"NDSCh\rwynik / NDSCh\r[mg/m3]"_s, {}, u"chemiczne: NDSCh"_s},
                            {u"NDSP\rwynik / NDSP\r[mg/m3]"_s, {}, u"chemiczne: NDSP"_s},
                            {u"Łączne\rnarażenie"_s, {}, u"chemiczne: łączne narażenie"_s, {}, 0.8}});
    c.Warunek = u"z wartością dopuszczalną"_s;
    c.PolaDodatkowe = {u"NDSZM"_s,  u"NDSWZ"_s,  u"NDSPOM"_s,  u"NDSCHZM"_s, u"NDSCHWZ"_s,    u"NDSCHPOM"_s,
              u"NDSPZM"_s, u"NDSPWZ"_s, u"NDSPPOM"_s, u"CZYSUM"_s,  u"NDSLACZKROT"_s};
    dodaj(c);

    regula(u"chemiczne: lotność"_s, [](const DataSource& w) -> QString {
        return TekstLotnosciPylistosci(n(w, u"STANSKUP"_s), n(w, u"POZLOTN"_s));
    });
    regula(u"chemiczne: ilość"_s, [](const DataSource& w) -> QString { return TekstIlosciSubstancji(n(w, u"ILOSCSUBST"_s)); });
    OpisProtokolu b = opis(u"TfrmRepZbChemBezNDS"_s, u"PCZCHEM"_s,
                           {kNazwa,
                            {u"Kategoria\rzagrożenia"_s, u"KATZAGR"_s},
                            {u"Lotność lub\rpylistość"_s, {}, u"chemiczne: lotność"_s},
                            {u"Ilość\rstosowana"_s, {}, u"chemiczne: ilość"_s}});
    b.Tytul = u"Czynniki chemiczne"_s;
    b.Warunek = u"bez wartości dopuszczalnych"_s;
    b.PolaDodatkowe = {u"STANSKUP"_s, u"POZLOTN"_s, u"ILOSCSUBST"_s};
    dodaj(b);

    regula(u"HCAs: OHR"_s, [](const DataSource& w) -> QString { return chemical::DajOpisOHR(n(w, u"OHR"_s)); });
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
    regula(u"hałas: progi działania"_s,
           [](const DataSource& w) -> QString { return ProgiDzialaniaHalasu(dataPom(w)) ? u"T"_s : QString(); });
    regula(u"hałas: pomieszczenie"_s,
           [](const DataSource& w) -> QString { return TekstRodzajuPomieszczenia(n(w, u"RODZPOMIESZCZ"_s)); });
    const auto podstawowe = [](const QStringList& Dop, const QStringList& Prog = {}) {
        return QList<K>{{u"Poziom ekspozycji\r(8 h lub tydz.)\r[dB]"_s, u"ZMPOZ"_s, {}, Dop[0], 1, Prog.value(0)},
                        {u"Szczytowy\rpoziom C\r[dB]"_s, u"ZMSZCZ"_s, {}, Dop[1], 1, Prog.value(1)},
                        {u"Maksymalny\rpoziom A\r[dB]"_s, u"ZMMAKS"_s, {}, Dop[2], 1, Prog.value(2)}};
    };
    OpisProtokolu f = opis(u"TfrmRepZbHalF"_s, u"PHALF"_s, podstawowe({u"85\rKc 65\rMł 80"_s, u"135"_s, u"115"_s}));
    f.LiniaTytulu = kLiniaTytulu;
    f.Legenda = {kGrupy};
    dodaj(f);
    OpisProtokolu f2 = opis(u"TfrmRepZbHal2F"_s, u"PHALF"_s,
                            podstawowe({u"85\rKc 65, Mł 80"_s, u"135\rKc/Mł 130"_s, u"115\rKc/Mł 110"_s},
                                       {u"80"_s, u"135"_s}));
    f2.NaglowekProgow = u"wartości progów działania:"_s;
    f2.ZnacznikProgow = u"hałas: progi działania"_s;
    f2.WysLinii = 54;
    f2.WysLiniiProgow = 77;
    f2.Legenda = {kGrupy};
    dodaj(f2);

    // The mean and maximum levels of the four octave bands; the mean's limits of the first three
    // bands and of the last.
    const auto pasmaInfra = [](QList<K> Kolumny, const QString& Dop, const QString& DopOstatniego) {
        const QStringList Pasma{u"4"_s, u"8"_s, u"16"_s, u"31"_s}, Opisy{u"4"_s, u"8"_s, u"16"_s, u"31,5"_s};
        for (int i = 0; i < 4; ++i)
            Kolumny.append({u"Poziom średni\r"_s + Opisy[i] + u" Hz\r[dB]"_s, u"ZMPOZ"_s + Pasma[i], {},
                            i < 3 ? Dop : DopOstatniego});
        for (int i = 0; i < 4; ++i)
            Kolumny.append({u"Poziom maks.\r"_s + Opisy[i] + u" Hz\r[dB]"_s, u"ZMMAKS"_s + Pasma[i], {},
                            i < 3 ? u"137"_s : u"132"_s});
        return Kolumny;
    };
    OpisProtokolu i1 = opis(u"TfrmRepZbHalInfraFiz"_s, u"PHALINFF"_s,
                            pasmaInfra({}, u"110\rKc, Mł 85"_s, u"105\rKc, Mł 80"_s));
    i1.Legenda = {kGrupy};
    dodaj(i1);
    OpisProtokolu i2 = opis(u"TfrmRepZbHalInfra2F"_s, u"PHALINFF"_s,
                            {{u"Równoważny poziom G\r(8 h lub tydz.)\r[dB]"_s, u"RPOZG"_s, {}, u"102\rKc/Mł 86"_s},
                             {u"Szczytowy poziom\rnieważony\r[dB]"_s, u"SZCZPOZ"_s, {}, u"145\rKc/Mł 135"_s}});
    i2.Legenda = {kGrupy};
    dodaj(i2);

    // Ultrasound: both levels of a band in one cell, the maximum over the equivalent one.
    const QStringList Tercje{u"10"_s, u"12"_s, u"16"_s, u"20"_s, u"25"_s, u"31"_s, u"40"_s, u"50"_s, u"63"_s, u"80"_s, u"100"_s};
    const QStringList OpisyTercji{u"10"_s, u"12,5"_s, u"16"_s, u"20"_s, u"25"_s, u"31,5"_s, u"40"_s, u"50"_s, u"63"_s, u"80"_s, u"100"_s};
    for (const QString& t : Tercje) {
        regula(u"ultradźwięki: "_s + t, [t](const DataSource& w) -> QString {
            return F(d(w, u"ZMMAKS"_s + t)) + u"\r"_s + F(d(w, u"ZMPOZ"_s + t));
        });
        regula(u"ultradźwięki od 2001: "_s + t, [t](const DataSource& w) -> QString {
            return F(d(w, u"LMAKS"_s + t)) + u"\r"_s + F(d(w, u"LEQ"_s + t));
        });
    }
    QList<K> u1{{u"Czas\rczynności"_s, u"CZASCZYN"_s}};
    QStringList Pola1;
    for (int i = 0; i < Tercje.size(); ++i) {
        const int g = i < 3 ? 0 : i == 3 ? 1 : i == 4 ? 2 : 3;
        static const char16_t* Dop[] = {u"100\r80\rKc 77\rMł 75", u"110\r90\rKc 87\rMł 85",
                                        u"125\r105\rKc 102\rMł 100", u"130\r110\rKc 107\rMł 105"};
        u1.append({OpisyTercji[i] + u" kHz\rLmax\rLeq"_s, {}, u"ultradźwięki: "_s + Tercje[i],
                   QString::fromUtf16(Dop[g])});
        Pola1 << u"ZMMAKS"_s + Tercje[i] << u"ZMPOZ"_s + Tercje[i];
    }
    OpisProtokolu u = opis(u"TfrmZbPomHalUltra"_s, u"PHALULTF"_s, u1);
    u.PolaDodatkowe = Pola1;
    u.NaglowekDopuszczalnych = u"wartości dopuszczalne* :"_s;
    u.Legenda = {u"* Lmax - poziom maksymalny, Leq - równoważny poziom dla 8 h; "_s + kGrupy};
    dodaj(u);
    for (const auto& [Klasa, Leq, LeqKc, Lmax] :
         {std::tuple{u"TfrmZbPomHalUltra2"_s, QStringList{}, QStringList{u"Kc 77\rMł 75"_s, u"Kc 77\rMł 75"_s,
                                                                          u"Kc 77\rMł 75"_s, u"Kc 87\rMł 85"_s,
                                                                          u"Kc 102\rMł 100"_s, u"Kc 107\rMł 105"_s,
                                                                          u"Kc 107\rMł 105"_s},
                     QStringList{u"100"_s, u"100"_s, u"100"_s, u"110"_s, u"125"_s, u"130"_s, u"130"_s}},
          std::tuple{u"TfrmZbPomHalUltra3"_s, QStringList{u"80"_s, u"80"_s, u"80"_s, u"90"_s, u"105"_s, u"110"_s, u"110"_s},
                     QStringList{u"Kc, Mł 75"_s, u"Kc, Mł 75"_s, u"Kc, Mł 75"_s, u"Kc, Mł 85"_s, u"Kc, Mł 100"_s,
                                 u"Kc, Mł 105"_s, u"Kc, Mł 105"_s},
                     QStringList{u"100\rKc 95"_s, u"100\rKc 95"_s, u"100\rKc 95"_s, u"110\rKc 105"_s,
                                 u"125\rKc 120"_s, u"130\rKc 125"_s, u"130\rKc 125"_s}}}) {
        QList<K> k{{u"Czas\rekspozycji"_s, u"CZASEKSP"_s}};
        QStringList Pola;
        for (int i = 0; i < 7; ++i) {
            const QString Leq8 = Leq.isEmpty() ? QString() : Leq[i] + u"\r"_s;
            k.append({OpisyTercji[i] + u" kHz\rLmax\rLeq"_s, {}, u"ultradźwięki od 2001: "_s + Tercje[i],
                      Lmax[i] + u"\r"_s + Leq8 + LeqKc[i]});
            Pola << u"LMAKS"_s + Tercje[i] << u"LEQ"_s + Tercje[i];
        }
        OpisProtokolu o = opis(Klasa, u"PHALULTF"_s, k);
        o.PolaDodatkowe = Pola;
        o.NaglowekDopuszczalnych = u"wartości dopuszczalne* :"_s;
        o.Legenda = {u"* Lmax - poziom maksymalny, Leq - równoważny poziom dla 8 h lub tygodnia; "_s + kGrupy};
        dodaj(o);
    }

    OpisProtokolu uc = opis(u"TfrmRepZbHalU"_s, u"PHALU"_s,
                            {{u"Rodzaj\rpomieszcz."_s, {}, u"hałas: pomieszczenie"_s, {}, 0.7},
                             {u"Poziom ekspozycji\r(8 h lub tydz.)\r[dB]"_s, u"ZMPOZ"_s, {}, u"Pom1 75\rPom2 65\rPom3 55"_s},
                             {u"Szczytowy\rpoziom C\r[dB]"_s, u"ZMSZCZ"_s, {}, u"135\rKc/Mł 130"_s},
                             {u"Maksymalny\rpoziom A\r[dB]"_s, u"ZMMAKS"_s, {}, u"115\rKc/Mł 110"_s}});
    uc.PolaDodatkowe = {u"RODZPOMIESZCZ"_s};
    uc.Legenda = {u"Pom1 - kabiny dyspozytorskie, obserwacyjne i zdalnego sterowania bez łączności telefonicznej, "
                  u"laboratoria"_s,
                  u"Pom2 - kabiny dyspozytorskie z łącznością telefoniczną, biura projektowe, pomieszczenia prac "
                  u"teoretycznych i przetwarzania danych"_s,
                  u"Pom3 - pomieszczenia administracyjne bez źródeł hałasu"_s, kGrupy};
    dodaj(uc);
    OpisProtokolu u3 = opis(u"TfrmRepZbHalInfraU"_s, u"PHALINFU"_s,
                            pasmaInfra({{u"Rodzaj\rpomieszcz."_s, {}, u"hałas: pomieszczenie"_s, {}, 0.7}},
                                       u"Pom1 90\rPom2 85"_s, u"Pom1 85\rPom2 80"_s));
    u3.PolaDodatkowe = {u"RODZPOMIESZCZ"_s};
    u3.Legenda = {u"Pom1 - kabiny dyspozytorskie, obserwacyjne i zdalnego sterowania bez łączności telefonicznej"_s,
                  u"Pom2 - pomieszczenia administracyjne, biura projektowe, pomieszczenia prac teoretycznych"_s};
    dodaj(u3);
    regula(u"infradźwięki: poziom w czasie pobytu"_s, [](const DataSource& w) -> QString {
        return n(w, u"PRACAKONC"_s) == 0 ? u"-"_s : F(d(w, u"RPOZGTE"_s));
    });
    OpisProtokolu u4 = opis(u"TfrmRepZbHalInfraUc2"_s, u"PHALINFU"_s,
                            {{u"Równoważny poziom G\r(8 h lub tydz.)\r[dB]"_s, u"RPOZG8H"_s, {}, u"102\rKc/Mł 86"_s},
                             {u"Równoważny poziom G\rw czasie pobytu\r[dB]"_s, {}, u"infradźwięki: poziom w czasie pobytu"_s,
                              u"86"_s}});
    u4.PolaDodatkowe = {u"PRACAKONC"_s, u"RPOZGTE"_s};
    u4.Legenda = {kGrupy};
    dodaj(u4);
}

} // namespace czlonkowie_mierzone
using namespace czlonkowie_mierzone;

const QStringList& CzlonkowieBezTabel() {
    static const QStringList l{u"TfrmRepZbPromP"_s, u"TfrmRepZbPromP_01"_s, u"TfrmRepZbPromN"_s,
                               u"TfrmRepZbPromN_01"_s};
    return l;
}

void DodajOpisyCzynnikowMierzonych() {
    halas();
    pylyIChemiczne();
}

} // namespace kelm::reports
