#pragma once
// The program's number texts and the display formats of number fields on report bands and
// in tables. Every text uses the decimal separator ".".

#include <QList>
#include <QString>
#include <optional>

namespace kelm::core {

// Decimals for a value: 2 when Value <= 0, otherwise
// min(MaxDigits - 1, max(0, SignificantDigits - Int(Log10(Value)))).
int DajLiczbeMiejsc(int MaxDigits, int SignificantDigits, double Value);
// Drops trailing "0"s and then a trailing "." or "," from a text with a separator; trims blanks.
QString UsunZeraKoncowe(const QString& Text);

// The standard number text: exponent form with two significant digits from 1 000 000 on and
// when more than 5 decimals would be needed (1.2E+6, 1.2E-5); otherwise the decimals of
// DajLiczbeMiejsc(12, 2, Value) without trailing zeros (12.345 -> 12.3, 0.0123 -> 0.012).
QString FormatujLiczbe(double Value);
// FormatujLiczbe of a single-precision value (widened to double first).
QString FormatujLiczbeSingle(float Value);
// The value as its FormatujLiczbe text reads back (0.796 -> "0.8" -> 0.8): entry panels rate
// what their edits show. A value without a number text (infinite, NaN) comes back unchanged.
double WartoscWyswietlana(double Value);
// Fixed notation with MaxDigits significant digits and DajLiczbeMiejsc(MaxDigits, 2, Value)
// decimals, trailing zeros dropped; never the exponent form.
QString FormatujLiczbeMaxCyfr(double Value, int MaxDigits);
// Fixed notation with DajLiczbeMiejsc(12, SignificantDigits, Value) decimals, trailing zeros dropped.
QString FormatujLiczbeCyfrZnacz(double Value, int SignificantDigits);
// Fixed notation with exactly Decimals decimals (zeros kept).
QString FormatujZMiejscami(double Value, int Decimals);
// Fixed notation with two decimals (zeros kept).
QString FormatujDwaMiejsca(double Value);
// The integer as text when Kind > 1, or when Kind is 1 and Value > 0 (year columns where 0
// means none); otherwise the empty text.
QString FormatujLiczbeCalk(int Value, int Kind);

// A number as a user types it into a window's edit: as TryStrToFloat reads it, the decimal comma
// taken for the decimal point ("12,5" -> 12.5); nothing for any other text.
std::optional<double> LiczbaWpisana(const QString& Text);

// DajLiczbeMiejsc(12, 2, Value).
int DajMiejscaDziesietne(double Value);
// Optional-digit formats 0..12: "0", "0.#" ... "0.######", from 7 on "0.# E-".
QString DajFormatOpcjonalny(int Index);
// Fixed-digit formats 0..12: "0", "0.0" ... "0.000000", from 7 on "0.0 E-".
QString DajFormatStaly(int Index);
// Display format of a value: DajFormatOpcjonalny(DajMiejscaDziesietne(Value)).
// Bands (UstawFormatyPasma) and tables (UstawFormatyTabeli) give every floating-point field
// this format for its current value.
QString DajFormatLiczby(double Value);
// The format that UstawFormatyPasmaDwaMiejsca gives every floating-point field on a band.
QString DajFormatDwaMiejsca();
// One format for a whole floating-point column (UstawFormatyTabeliMax): "0.##" for no rows;
// otherwise the fixed-digit format of the most decimals any row needs ("0" when none).
// A NULL value counts as 0.
QString DajFormatKolumnyMax(const QList<double>& Values);

} // namespace kelm::core
