/*
 * Builds the Polish texts of a measurement from its DaneEM0300 values. Two helpers list the seven
 * values for body and limbs, pozycje letters and joins them, and the two result functions add
 * headings, either as plain lines or as blocks for UlozBlokiWKolumny. The limbs appear only when
 * FWKRyz is filled.
 */
#include "factors/emf/rules/em0300_texts.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

const QString kCrLf = u"\r\n"_s;
const QString kNieDotyczy = u"nie dotyczy"_s;

QString tekstZListy(const QStringList& Lista, int Kod) {
    // The range check turns an unknown code into an empty text instead of an out-of-range access.
    return Kod >= 0 && Kod < Lista.size() ? Lista.at(Kod) : QString();
}

QString liczba(float X) {
    return core::FormatujLiczbeSingle(X);
}

// The items a) to g) of the body and of the limbs.
QStringList pozycjeCiala(const DaneEM0300& D) {
    // The position in this list decides the letter, so the order must match the items of
    // TytulEM0300.
    return {D.FWCRyz,
            D.MaxWCPolRyz,
            liczba(D.WartWCRyz),
            TekstEkspozycjiEM(D.TypCEksp),
            TekstImpulsuEM(D.FEMaxImp),
            TekstStrefyEM(D.TypZrStref),
            liczba(D.CzasPStref)};
}

QStringList pozycjeKonczyn(const DaneEM0300& D) {
    // Items e) to g) are fixed texts here; keeping all seven entries keeps the letters in step
    // with the title.
    return {D.FWKRyz,    D.MaxWKPolRyz, liczba(D.WartWKRyz), TekstEkspozycjiEM(D.TypKEksp),
            kNieDotyczy, kNieDotyczy,   kNieDotyczy};
}

QString litera(int i) {
    // Index 0 gives "a) " and index 6 gives "g) ".
    return QString(QChar(u'a' + i)) + u") "_s;
}

// "a) x" CR LF "b) y" ... (Bloki: "a) x" CR LF "$b) y" ...).
QString pozycje(const QStringList& Wartosci, bool Bloki) {
    QString t;
    for (int i = 0; i < Wartosci.size(); ++i) {
        // The separator goes before each item but the first, so the result has no trailing line
        // break and callers add their own.
        if (i > 0) t += kCrLf + (Bloki ? u"$"_s : QString());
        t += litera(i) + Wartosci.at(i);
    }
    return t;
}

} // namespace

QString TekstEkspozycjiEM(int Kod) {
    static const QStringList t{u"pomijalna"_s, u"dopuszczalna"_s, u"nadmierna"_s, u"niebezpieczna"_s};
    return tekstZListy(t, Kod);
}

QString TekstStrefyEM(int Kod) {
    static const QStringList t{u"bezpieczna"_s, u"zagrożenia/pośrednia"_s, u"niebezpieczna"_s};
    return tekstZListy(t, Kod);
}

QString TekstImpulsuEM(const QString& FEMaxImp) {
    return FEMaxImp.isEmpty() ? kNieDotyczy : FEMaxImp;
}

QString TytulEM0300() {
    return QStringList{
        u"a) Czestotliwości uwzględnione w ocenie ryzyka [Hz]"_s,
        u"b) Maksymalne pola zmierzone na stanowisku pracownika, dla częstotliwości j.w."_s,
        u"c) Wskaźnik ekspozycji "_s,
        u"d) Ocena ekspozycji "_s,
        u"e) Częstotliwości, dla których występują przekroczenia dopuszczalnej wartości impulsu [GHz]"_s,
        u"f) Strefy ochronne występujące wokół źródeł "_s,
        u"g) Czas przebywania w strefach ochronnych [godz]"_s}
        .join(kCrLf);
}

QString CzasEkspEM0300() {
    return u"został uwzględniony w trakcie obliczania wskaźnika ekspozycji"_s;
}

QString WynikPomEM0300(const DaneEM0300& D) {
    QString t = u"Ciało :"_s + kCrLf + pozycje(pozycjeCiala(D), false);
    if (!D.FWKRyz.isEmpty()) t += kCrLf + u"Kończyny : "_s + kCrLf + pozycje(pozycjeKonczyn(D), false);
    return t;
}

QString ZbWynikPomEM0300(const DaneEM0300& D) {
    // Unlike in WynikPomEM0300, item a) follows the heading directly, without a line break.
    QString t = u"Ciało :"_s + pozycje(pozycjeCiala(D), true);
    if (!D.FWKRyz.isEmpty()) t += kCrLf + u"$@Kończyny : "_s + pozycje(pozycjeKonczyn(D), true);
    // A last "$" on its own line ends the text, with or without the limbs.
    t += kCrLf + u"$"_s;
    return core::UlozBlokiWKolumny(t);
}

float KrotnoscEM0300(const DaneEM0300& D) {
    // TypZrStref, shown as item f), takes no part in this maximum.
    return float(std::max(D.TypCStref, D.TypKStref));
}

} // namespace kelm::emf
