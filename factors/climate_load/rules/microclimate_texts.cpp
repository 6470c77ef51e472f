// Result texts of the microclimate measurements.

#include "factors/climate_load/rules/microclimate_texts.h"

#include "core/number_format.h"
#include "core/utils.h"
#include "factors/climate_load/rules/microclimate_hot.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Every line break written with this constant is a full CR LF pair. The "\r" literals in the hot
// and moderate report texts are lone CRs on purpose and must not be replaced by it.
const QString kCRLF = u"\r\n"_s;

QString F(float X) {
    return core::FormatujLiczbeSingle(X);
}

QString Stopnie(float X) {
    return F(X) + u" °C"_s;
}

// Only the stored value 1 counts as outdoor work; any other value drops the "b)" part from all the
// texts below.
bool Zewn(const DanePomMKlimZimny& D) {
    return D.PracaNaZewn == 1;
}

// Versions 2 and 3 share the clothing layout. Callers deal with version 1 first, or pass it on,
// and return an empty text for whatever is left.
bool WersjaIREQ(const DanePomMKlimZimny& D) {
    return D.Wersja == 2 || D.Wersja == 3;
}

// The clothing multiple ICLr / IREQMin; 0 without a required insulation.
float KrotnOdziezy(const DanePomMKlimZimny& D) {
    // The guard keeps a missing or negative required insulation from becoming a divisor. With ICLr
    // 1.5 and IREQMin 2.0 the result is 0.75, so a value below 1 means less insulation than
    // required.
    return D.IREQMin > 0.0f ? D.ICLr / D.IREQMin : 0.0f;
}

// The "a)" mark is needed only where a "b)" part follows. Indoors the clothing value stands alone
// and gets no letter.
QString Znacznik(const DanePomMKlimZimny& D) {
    return Zewn(D) ? u"a)"_s : QString();
}

// " Dozw. czas naraż." and the allowed time, after the outdoor values of version 3.
QString CzasNarazenia(const DanePomMKlimZimny& D) {
    // Version 2 gets an empty string, so callers can append the result without testing the version
    // themselves.
    if (D.Wersja != 3) return {};
    return kCRLF + u" Dozw. czas naraż."_s + kCRLF + u" "_s + DajDozwCzasTxt(D.DozwCzas);
}

// The report text of versions 2 and 3; Blok is "$" for the summary reports.
QString PomRapIREQ(const DanePomMKlimZimny& D, const QString& Blok) {
    // The first part always ends with CR LF, so Blok lands at the start of a line and can close
    // the clothing block for the column layout. With an empty Blok the same text serves the plain
    // report.
    QString t = Znacznik(D) + u" "_s + F(D.ICLr) + kCRLF + u" ICLmin "_s + F(D.IREQMin) + kCRLF + u" Kr. "_s +
                F(KrotnOdziezy(D)) + kCRLF;
    if (Zewn(D))
        t += Blok + u"b) Zm.  "_s + F(D.WartZm) + kCRLF + u" Dp.  "_s + F(D.WartDop) + kCRLF + u" Kr.  "_s +
             F(KrotnoscMKlim(D.WartZm, D.WartDop)) + CzasNarazenia(D);
    return t;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Hot

QString TekstyMKlimGrc::NazwaParamIJedn() {
    return u"WBGT [°C]"_s;
}
QString TekstyMKlimGrc::WynikTytul() {
    return u"Wartość średnia"_s;
}
QString TekstyMKlimGrc::WynikPom(const DaneMKlimGrc& D) {
    return Stopnie(D.WartZm);
}
QString TekstyMKlimGrc::WynikNDS(const DaneMKlimGrc& D) {
    return Stopnie(D.WartDop);
}
QString TekstyMKlimGrc::WynikKrotn(const DaneMKlimGrc& D) {
    return F(KrotnoscMKlim(D.WartZm, D.WartDop));
}
QString TekstyMKlimGrc::WynikPomRap(const DaneMKlimGrc& D) {
    // The printed "Dp." is the stored limit, while the multiple divides by the limit looked up
    // here. The two agree as long as WartDop was stored for the same three choices.
    const float dop = DajWartDopWBGT(D.Mtbl, D.OdczRuch, D.OsZaaklim);
    return u"Zm. - "_s + Stopnie(D.WartZm) + u"\r"_s + u"Dp. - "_s + Stopnie(D.WartDop) + u"\r"_s +
           u"Kr. - "_s + F(KrotnoscMKlim(D.WartZm, dop));
}

// ---------------------------------------------------------------------------------------
// Cold

DanePomMKlimZimny NowyMKlimZimny(const QDate& Data) {
    DanePomMKlimZimny d;
    // The version has to be set first, because both the limit and the allowed time depend on it. A
    // version without a limit stores 0, which KrotnoscMKlim turns into a multiple of 0 instead of
    // dividing.
    d.Wersja = DajWersjeMKlimZimny(Data);
    d.WartDop = DajWartDopMKlimZimny(d.Wersja).value_or(0.0f);
    if (d.Wersja == 3) d.DozwCzas = DozwCzasEkspCiagla();
    return d;
}

QString TekstyMKlimZimny::NazwaParamIJedn(const DanePomMKlimZimny& D) {
    if (D.Wersja == 1) return u"WCI [bezwymiarowy]"_s;
    if (!WersjaIREQ(D)) return {};
    QString t = (Zewn(D) ? u"a) "_s : QString()) + u"Podstawowa izol. zast. odzieży Icl [clo]"_s + kCRLF;
    // The outdoor index is the only difference between versions 2 and 3 here: WCI in the former,
    // the temperature twc in the latter.
    if (Zewn(D)) t += D.Wersja == 2 ? u"b) Wskaźnik WCI [kcal/m2h]"_s : u"b) Wskaźnik twc [°C]"_s;
    return t;
}

QString TekstyMKlimZimny::WynikTytul(const DanePomMKlimZimny& D) {
    // For versions 2 and 3 the parameter name doubles as the title, and an unknown version gets an
    // empty title the same way.
    return D.Wersja == 1 ? TekstyMKlimGrc::WynikTytul() : NazwaParamIJedn(D);
}

QString TekstyMKlimZimny::WynikPom(const DanePomMKlimZimny& D) {
    if (D.Wersja == 1) return F(D.WartZm);
    if (!WersjaIREQ(D)) return {};
    QString t = Znacznik(D) + u" "_s + F(D.ICLr) + kCRLF + u" Icl min "_s + F(D.IREQMin) + kCRLF;
    if (Zewn(D)) t += u"b) "_s + F(D.WartZm) + CzasNarazenia(D);
    return t;
}

QString TekstyMKlimZimny::WynikNDS(const DanePomMKlimZimny& D) {
    if (D.Wersja == 1) return F(D.WartDop);
    if (!WersjaIREQ(D)) return {};
    // The limit of the clothing part is the required insulation IREQMin; WartDop belongs to the
    // outdoor index alone.
    QString t = Znacznik(D) + u" "_s + F(D.IREQMin) + kCRLF;
    if (Zewn(D)) t += u"b) "_s + F(D.WartDop);
    return t;
}

QString TekstyMKlimZimny::WynikKrotn(const DanePomMKlimZimny& D) {
    if (D.Wersja == 1) return F(KrotnoscMKlim(D.WartZm, D.WartDop));
    if (!WersjaIREQ(D)) return {};
    // Without a required insulation a bare "0" is written, with no leading blank, unlike a
    // calculated multiple.
    QString t = Znacznik(D) + (D.IREQMin > 0.0f ? u" "_s + F(KrotnOdziezy(D)) : u"0"_s) + kCRLF;
    if (Zewn(D)) t += u"b) "_s + F(KrotnoscMKlim(D.WartZm, D.WartDop));
    return t;
}

QString TekstyMKlimZimny::WynikPomRap(const DanePomMKlimZimny& D) {
    if (D.Wersja == 1)
        return u"Zm. "_s + F(D.WartZm) + kCRLF + u"Dp. "_s + F(D.WartDop) + kCRLF + u"Kr. "_s +
               F(KrotnoscMKlim(D.WartZm, D.WartDop));
    if (!WersjaIREQ(D)) return {};
    return PomRapIREQ(D, QString());
}

QString TekstyMKlimZimny::ZbWynikPomRap(const DanePomMKlimZimny& D) {
    if (!WersjaIREQ(D)) return WynikPomRap(D);
    // Indoors there is just one block, so nothing has to be laid out in columns.
    if (!Zewn(D)) return PomRapIREQ(D, QString());
    // The "$" passed as Blok closes the clothing block, and the CR LF and "$" added here close the
    // outdoor one, whose text ends without a line break.
    return core::UlozBlokiWKolumny(PomRapIREQ(D, u"$"_s) + kCRLF + u"$"_s);
}

// ---------------------------------------------------------------------------------------
// Moderate

QString TekstyMKlimUmiar::NazwaParamIJedn() {
    return u"a) PMV "_s + kCRLF + u"b) PPD "_s + kCRLF;
}
QString TekstyMKlimUmiar::WynikPom(const DaneMKlimUmiar& D) {
    return u"a) "_s + F(D.WartZmPMV) + kCRLF + u"b) "_s + F(D.WartZmPPD);
}
QString TekstyMKlimUmiar::WynikPomRap(const DaneMKlimUmiar& D) {
    return u"a) Zm. - "_s + F(D.WartZmPMV) + u"\r"_s + u"b) Zm. - "_s + F(D.WartZmPPD);
}
// The layout takes a block's lines up to their CR LF: both values end with one, so that they
// stand side by side in the summary reports.
QString TekstyMKlimUmiar::ZbWynikPomRap(const DaneMKlimUmiar& D) {
    return core::UlozBlokiWKolumny(u"a) Zm. - "_s + F(D.WartZmPMV) + kCRLF + u"$b) Zm. - "_s +
                                   F(D.WartZmPPD) + kCRLF + u"$"_s);
}

QString KomunikatNiepoprawnejLiczby() {
    return u" Niepoprawna liczba !!!"_s;
}

} // namespace kelm::climate_load
