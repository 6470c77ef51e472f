/*
 * Prepares a new chemical measurement from the limit row valid for the session and turns a
 * measurement into the texts shown and printed for it. NowyPomiarChem fills limits and agent data,
 * KrotnosciPomiaruChem reduces the three purposes to multiples, and the TekstyChem methods read
 * Dane without changing it. Those methods branch on MaLimity: without limits they describe hazard
 * categories or return no value, with limits they write rows a), b) and c) for NDS, NDSCh and
 * NDSP. The letters tie the label texts to the value texts, so both sides must change together.
 */
#include "factors/chemical/rules/chemical_measurement.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString CRLF = u"\r\n"_s;

QString F(double x) {
    return core::FormatujLiczbe(x);
}

// The name of a stored code in a table (index 1 = first); empty outside it.
QString nazwa(std::initializer_list<const char16_t*> Tabela, int Kod) {
    // Stored codes start at 1, so the order of a table is part of the stored data: reordering its
    // names would change what existing records show.
    if (Kod < 1 || Kod > int(Tabela.size())) return {};
    return QString::fromUtf16(*(Tabela.begin() + (Kod - 1)));
}

QString nazwaStanu(int Kod) {
    return nazwa({u"Ciecz", u"Ciało stałe"}, Kod);
}
QString nazwaLotnosci(int Kod) {
    return nazwa({u"Trudnolotne", u"Średniolotne", u"Łatwolotne"}, Kod);
}
QString nazwaPylenia(int Kod) {
    return nazwa({u"Niska", u"Średnia", u"Wysoka"}, Kod);
}
QString nazwaIlosci(int Kod) {
    return nazwa({u"Mała", u"Średnia", u"Duża"}, Kod);
}

// One limit's row of the texts: measured value, limit, below-quantification flag, uncertainty.
struct Wiersz {
    // Wz of -1 means no limit and a negative Zm no measured value. maKrotnosc guards the division
    // against 0 but does not rule out -1, so callers check for a limit first. With Pom 1 the "< "
    // mark goes before the multiple as well as the value.
    float Zm, Wz;
    int Pom;
    float NP;
    QString marker() const { return Pom == 1 ? u"< "_s : QString(); }
    bool jest() const { return Wz != -1; }
    bool maKrotnosc() const { return Wz != 0 && Zm >= 0; }
    double krotnosc() const { return double(Zm) / double(Wz); }
};

} // namespace

QDate DataZwrotowH() {
    return QDate(2017, 11, 1);
}

QString NumeryZagrozen(const WierszNDSChem& W, const QDate& Data) {
    // The boundary day itself already takes ZwrotH; an invalid date falls back to NumZwrotR.
    return Data.isValid() && Data >= DataZwrotowH() ? W.ZwrotH : W.NumZwrotR;
}

QString NumeryDoPokazania(const QString& Zapisane) {
    return QString(Zapisane).replace(u'#', u';');
}

QString NumeryDoZapisu(const QString& Pokazane) {
    return QString(Pokazane).replace(u';', u'#');
}

PomiarChem DaneCzChem::DoOceny() const {
    // Values are matched by position, so this order must follow the fields of PomiarChem; swapping
    // two of the same type would compile unnoticed.
    return {NDSZm,  NDSWz,       NDSChZm,      NDSChWz,      NDSPZm,  NDSPWz,
            CzySum, NDSLaczKrot, CzyCzasNDSCh, CzyStezNDSCh, TypCzyn, Wersja};
}

DaneCzChem NowyPomiarChem(const QDate& DataSesji, const std::optional<WierszNDSChem>& Wiersz) {
    DaneCzChem d;
    d.Wersja = WersjaKartyChem(DataSesji);
    // Without a valid row the values read as 0 and empty texts.
    const WierszNDSChem w = Wiersz.value_or(WierszNDSChem{0, 0, 0, 0, {}, {}, {}, 0, 0});
    // Limits of 0 from a missing row differ from -1: the texts treat them as present, but
    // maKrotnosc refuses to divide by them.
    d.NDSWz = w.NDS;
    d.NDSChWz = w.NDSCh;
    d.NDSPWz = w.NDSP;
    d.TypCzyn = w.TypCzynnika;
    d.NumZwrotR = NumeryZagrozen(w, DataSesji);
    d.KatZagr = w.KatZagr;
    d.StanSkup = w.StanSkup;
    d.TempWrz = w.TempWrz;
    return d;
}

KrotnosciChem KrotnosciPomiaruChem(const DaneCzChem& D) {
    const double nds = KrotnoscLimitu(D.NDSZm, D.NDSWz);
    const double ndsp = KrotnoscLimitu(D.NDSPZm, D.NDSPWz);
    const double ndsch = KrotnoscLimitu(D.NDSChZm, D.NDSChWz);
    // The first value is the largest of the three multiples, the second that of NDS alone. Both
    // are narrowed to float only after the comparison.
    return {float(std::max({nds, ndsp, ndsch})), float(nds)};
}

// ---------------------------------------------------------------------------------------
// Texts

std::optional<QString> TekstyChem::NazwaParamIJedn() const {
    const DaneCzChem& d = Dane;
    // These labels mirror BlokKategorii: a liquid (StanSkup 1) has rows to f), any other state
    // only to d).
    if (!d.MaLimity()) {
        QString t = u"a) Kategoria zagrożenia []\r\nb) Stan skupienia []"_s;
        if (d.StanSkup == 1)
            return t + u"\r\nc) Teperatura wrzenia [C]\r\nd) Teperatura robocza [C]\r\ne) Poziom lotności "
                       u"cieczy []"
                       u"\r\nf) Ilość użytego w procesie czynnika chemicznego []"_s;
        return t + u"\r\nc) Kategoria zdolności ciał stałych do tworzenia pyłów : []\r\nd) Ilość użytego w "
                   u"procesie czynnika chemicznego []"_s;
    }
    if (d.Wersja <= 1)
        return u"Wskaźniki ekspozycji : \r\na) do oceny NDS [mg/m3]\r\nb) do oceny NDSCh [mg/m3]\r\nc) do "
               u"oceny NDSP [mg/m3] "_s;
    if (d.Wersja == 2 || d.Wersja == 3)
        return u"Wskaźniki narażenia : \r\na) do oceny NDS [mg/m3]\r\nb) do oceny NDSCh [mg/m3]\r\nc) do "
               u"oceny "
               u"NDSP [mg/m3] \r\nd) Odstęp między dwoma 15 min. okresami, w których stężenie jest równe "
               u"NDSCh "
               u"jest mniejszy niż 1 h \r\ne) Stężenie równe NDSCh występuje się w środowisku pracy częściej "
               u"niż dwukrotnie "_s;
    return std::nullopt;
}

QString TekstyChem::BlokKategorii(bool Zbiorczy) const {
    const DaneCzChem& d = Dane;
    const QString zn = Zbiorczy ? u"$"_s : QString();
    // A name outside its table leaves the label alone.
    QString t = u"a) "_s + d.KatZagr + CRLF + zn + u"b) "_s + nazwaStanu(d.StanSkup);
    if (d.StanSkup == 1) {
        t += CRLF + zn + u"c) "_s + F(d.TempWrz) + CRLF + zn + u"d) "_s + F(d.TempRob) + CRLF;
        const QString lotnosc = nazwaLotnosci(d.PozLotn);
        t += zn + u"e) "_s + lotnosc + (lotnosc.isEmpty() ? QString() : CRLF);
        t += zn + u"f) "_s + nazwaIlosci(d.IloscSubst);
    } else {
        // PozLotn serves two scales: volatility for a liquid, dust formation otherwise. An empty
        // name drops its line break too, so code 0 with IloscSubst 1 gives "c) d) Mała" in the
        // plain text.
        const QString pylenie = nazwaPylenia(d.PozLotn);
        t += CRLF + zn + u"c) "_s + pylenie + (pylenie.isEmpty() ? QString() : CRLF);
        t += zn + u"d) "_s + nazwaIlosci(d.IloscSubst);
    }
    return t;
}

QString TekstyChem::WynikPom() const {
    const DaneCzChem& d = Dane;
    if (!d.MaLimity()) return BlokKategorii(false);
    const auto sufiks = [this](float np) { return RyzykoCNP && np > 0 ? u" ± "_s + F(np) : QString(); };
    const Wiersz w[] = {{d.NDSZm, d.NDSWz, d.NDSPOM, d.NDSZmNP},
                        {d.NDSChZm, d.NDSChWz, d.NDSCHPOM, d.NDSChZmNP},
                        {d.NDSPZm, d.NDSPWz, d.NDSPPOM, d.NDSPZmNP}};
    const QString etykiety[] = {u"a) "_s, u"b) "_s, u"c) "_s};
    QString t;
    for (int i = 0; i < 3; ++i) {
        // A purpose without a limit is skipped but the others keep their letters, so c) is still
        // NDSP. A limit without a measured value shows "- ", with neither mark nor uncertainty.
        if (!w[i].jest()) continue;
        t += (i == 0 ? QString() : CRLF) + etykiety[i] +
             (w[i].Zm < 0 ? u"- "_s : w[i].marker() + F(w[i].Zm) + sufiks(w[i].NP));
    }
    return t;
}

std::optional<QString> TekstyChem::WynikNDS() const {
    const DaneCzChem& d = Dane;
    if (!d.MaLimity()) return std::nullopt;
    QString t;
    if (d.NDSWz != -1) t += u"a) "_s + F(d.NDSWz);
    if (d.NDSChWz != -1) t += CRLF + u"b) "_s + F(d.NDSChWz);
    if (d.NDSPWz != -1) t += CRLF + u"c) "_s + F(d.NDSPWz);
    return t;
}

std::optional<QString> TekstyChem::WynikKrotn() const {
    const DaneCzChem& d = Dane;
    if (!d.MaLimity()) return std::nullopt;
    // The uncertainty is passed as 0 because the multiples are printed without it.
    const Wiersz nds{d.NDSZm, d.NDSWz, d.NDSPOM, 0}, ndsch{d.NDSChZm, d.NDSChWz, d.NDSCHPOM, 0},
        ndsp{d.NDSPZm, d.NDSPWz, d.NDSPPOM, 0};
    const auto krotnosc = [](const Wiersz& w) {
        return w.maKrotnosc() ? w.marker() + F(w.krotnosc()) : u"- "_s;
    };
    QString t;
    if (nds.jest()) t += u"a) "_s + krotnosc(nds);
    if (ndsch.jest()) t += CRLF + u"b) "_s + krotnosc(ndsch);
    // A limit of 0 gives no row c) at all.
    if (ndsp.jest() && ndsp.Wz != 0) t += CRLF + u"c) "_s + krotnosc(ndsp);
    return t;
}

QString TekstyChem::Raport(bool Zbiorczy) const {
    const DaneCzChem& d = Dane;
    if (!d.MaLimity()) return BlokKategorii(Zbiorczy);
    const QString zn = Zbiorczy ? u"$"_s : QString();
    const auto sufiks = [&](float np) {
        return !Zbiorczy && RyzykoCNP && np > 0 ? u" ± "_s + F(np) : QString();
    };
    // One block holds the measured value (ZM), the limit (DP) and the multiple (KR). Zm 0.5, Wz 2
    // and Pom 1 put "< " before both 0.5 and 0.25, but not before the limit. The collective form
    // leaves out the uncertainty.
    const auto blok = [&](const QString& etykieta, const Wiersz& w) {
        QString t = etykieta + u"ZM.  "_s + (w.Zm < 0 ? u" - "_s : w.marker() + F(w.Zm) + sufiks(w.NP));
        t += CRLF + u"  DP.  "_s + F(w.Wz);
        t += CRLF + u"  KR.  "_s + (w.maKrotnosc() ? w.marker() + F(w.krotnosc()) : u" - "_s);
        return t;
    };
    QString t;
    if (d.NDSWz != -1) {
        t += blok(u"a)"_s, {d.NDSZm, d.NDSWz, d.NDSPOM, d.NDSZmNP});
        if (d.CzySum == u"T"_s && d.NDSZm >= 0) t += CRLF + u"  LC.  "_s + F(d.NDSLaczKrot);
    }
    if (d.NDSChWz != -1) t += CRLF + blok(zn + u"b)"_s, {d.NDSChZm, d.NDSChWz, d.NDSCHPOM, d.NDSChZmNP});
    if (d.NDSPWz != -1) t += CRLF + blok(zn + u"c)"_s, {d.NDSPZm, d.NDSPWz, d.NDSPPOM, d.NDSPZmNP});
    // In these versions rows d) and e) are written even without an NDSCh limit, then with dashes,
    // so they match the labels of NazwaParamIJedn.
    if (d.Wersja == 2 || d.Wersja == 3) {
        if (d.NDSChWz != -1)
            t += CRLF + zn + u"d) "_s + d.CzyCzasNDSCh + CRLF + zn + u"e) "_s + d.CzyStezNDSCh;
        else
            t += CRLF + zn + u"d) - "_s + CRLF + zn + u"e) - "_s;
    }
    return t;
}

QString TekstyChem::WynikPomRap() const {
    return Raport(false);
}

QString TekstyChem::ZbWynikPomRap() const {
    // The report must be built with true here: that form puts "$" before the labels after a), and
    // the text is closed by ZakonczBlok before it is laid out in columns.
    return core::UlozBlokiWKolumny(core::ZakonczBlok(Raport(true)));
}

} // namespace kelm::chemical
