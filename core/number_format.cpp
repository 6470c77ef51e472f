/*
 * Derives a number of decimals from the size of a value and builds display texts and format
 * patterns from it. DajLiczbeMiejsc holds the rule: the smaller the value, the more decimals. The
 * text functions pass the count to FloatToStrF and, except for those with a fixed count, trim the
 * trailing zeros. WartoscWyswietlana parses such a text back, giving the number as displayed.
 */
#include "core/number_format.h"

#include "core/delphi.h"

#include <algorithm>
#include <cmath>

namespace kelm::core {

int DajLiczbeMiejsc(int MaxDigits, int SignificantDigits, double Value) {
    // Written as a negation so that NaN, like zero and negative values, gets 2 and never reaches
    // the logarithm.
    if (!(Value > 0)) return 2;
    // The logarithm is taken in extended precision, as the decimal rule has always been computed:
    // 0.0001 stored as a double lies a hair above 1E-4 and keeps its fixed form.
    const long double lg = std::log10(static_cast<long double>(Value));
    // With 2 significant digits, 0.05 has the logarithm -1.3, truncated to -1, so c is -3 and
    // there are 3 decimals. For 123.4 it is 2 - 2 = 0, so none. The result is capped at MaxDigits
    // - 1.
    const long long c = static_cast<long long>(std::trunc(lg)) - SignificantDigits;
    const long long decimals = -std::min(c, 0LL);
    return static_cast<int>(std::min<long long>(MaxDigits - 1, decimals));
}

QString UsunZeraKoncowe(const QString& Text) {
    QString s = Text;
    // Zeros are cut only behind a separator: "1.50" becomes "1.5" and "2.00" becomes "2", but
    // "100" stays.
    if (s.contains(QLatin1Char('.')) || s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s.trimmed();
}

QString FormatujLiczbe(double Value) {
    if (Value >= 1000000.0) return FloatToStrF(Value, TFloatFormat::ffExponent, 2, 1);
    const int decimals = DajLiczbeMiejsc(12, 2, Value);
    // 0.0005 needs 5 decimals and stays fixed; 0.00002 needs 6 and takes the exponent form.
    if (decimals > 5) return FloatToStrF(Value, TFloatFormat::ffExponent, 2, 1);
    return UsunZeraKoncowe(FloatToStrF(Value, TFloatFormat::ffFixed, 12, decimals));
}

std::optional<double> LiczbaWpisana(const QString& Text) {
    return TryStrToFloat(QString(Text).replace(u',', formatSettings().DecimalSeparator));
}

QString FormatujLiczbeSingle(float Value) { return FormatujLiczbe(static_cast<double>(Value)); }

double WartoscWyswietlana(double Value) {
    if (!std::isfinite(Value)) return Value;
    return TryStrToFloat(FormatujLiczbe(Value)).value_or(Value);
}

QString FormatujLiczbeMaxCyfr(double Value, int MaxDigits) {
    const int decimals = DajLiczbeMiejsc(MaxDigits, 2, Value);
    QString s = FloatToStrF(Value, TFloatFormat::ffFixed, MaxDigits, decimals);
    // More integer digits than MaxDigits: the whole integer part, not the exponent form.
    if (s.contains(QLatin1Char('E'))) s = FormatFloatF(Value, decimals);
    return UsunZeraKoncowe(s);
}

QString FormatujLiczbeCyfrZnacz(double Value, int SignificantDigits) {
    const int decimals = DajLiczbeMiejsc(12, SignificantDigits, Value);
    return UsunZeraKoncowe(FloatToStrF(Value, TFloatFormat::ffFixed, 12, decimals));
}

QString FormatujZMiejscami(double Value, int Decimals) {
    return FloatToStrF(Value, TFloatFormat::ffFixed, 12, Decimals);
}

QString FormatujDwaMiejsca(double Value) { return FloatToStrF(Value, TFloatFormat::ffFixed, 12, 2); }

QString FormatujLiczbeCalk(int Value, int Kind) {
    // Kind 1 leaves zero and negative values blank, a higher Kind shows any value, and a lower one
    // shows none.
    if (Kind > 1 || (Kind == 1 && Value > 0)) return QString::number(Value);
    return QString();
}

int DajMiejscaDziesietne(double Value) { return DajLiczbeMiejsc(12, 2, Value); }

QString DajFormatOpcjonalny(int Index) {
    Index = std::clamp(Index, 0, 12);
    if (Index == 0) return QStringLiteral("0");
    if (Index >= 7) return QStringLiteral("0.# E-");
    return QStringLiteral("0.") + QString(Index, QLatin1Char('#'));
}

QString DajFormatStaly(int Index) {
    Index = std::clamp(Index, 0, 12);
    if (Index == 0) return QStringLiteral("0");
    if (Index >= 7) return QStringLiteral("0.0 E-");
    return QStringLiteral("0.") + QString(Index, QLatin1Char('0'));
}

QString DajFormatLiczby(double Value) { return DajFormatOpcjonalny(DajMiejscaDziesietne(Value)); }

QString DajFormatDwaMiejsca() { return QStringLiteral("0.00"); }

QString DajFormatKolumnyMax(const QList<double>& Values) {
    if (Values.isEmpty()) return QStringLiteral("0.##");
    QString format = QStringLiteral("0");
    int decimals = 0;
    for (double v : Values) {
        const int d = DajMiejscaDziesietne(v);
        // The value needing the most decimals sets the format for the whole column: 123.4, 5 and
        // 0.05 need 0, 2 and 3, which gives "0.000".
        if (d > decimals) {
            decimals = d;
            format = DajFormatStaly(d);
        }
    }
    return format;
}

} // namespace kelm::core
