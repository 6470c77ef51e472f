#pragma once
// High-voltage sources: the numbers of a group of workstations at high-voltage equipment.
//
// - A C/P table rates, for six scopes of work (rows C-1a, C-1b, C-2, C-3, C-4, C-5) and five
//   working conditions (columns P-1, P-2a, P-2b, P-3, P-4), each combination as risky (0),
//   intermediate (1) or safe (2); -1 is an empty cell, shown "-".
// - Pc of a region (or of the whole table) = 1 - sum / (2 * count) over its cells with a value:
//   1 for risky cells, 0.5 for intermediate, 0 for safe; -1 when no cell has a value.
// - The criteria marks "1" yes, "0" no, "-" not applicable; a page's evaluation is the product of
//   its applicable marks (1 when there are none); Or = 1 - Dk * Ok * Ek * Pr.
// - Pw = (Pc + Or) * 0.5 in single precision.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelm::electrical {

inline constexpr int kWierszeCP = 6; // C rows
inline constexpr int kKolumnyCP = 5; // P columns

// [C row 0..5][P column 0..4]; -1 an empty cell.
using TabelaCP = std::array<std::array<int, kKolumnyCP>, kWierszeCP>;
TabelaCP PustaTabelaCP();

// A marked region: first and last P column (1..5), first and last C row (1..6); -1 none.
struct ObszarCP {
    int Left = -1, Top = -1, Right = -1, Bottom = -1;
    bool Brak() const { return Left == -1 || Top == -1 || Right == -1 || Bottom == -1; }
    // A single cell (or none): the whole table counts.
    bool JednaKomorka() const { return Left == Right && Top == Bottom; }
    bool operator==(const ObszarCP&) const = default;
};
inline constexpr ObszarCP kCalaTabelaCP{1, 1, kKolumnyCP, kWierszeCP};

// Pc of the whole table; -1 when no cell has a value.
float WyliczTab(const TabelaCP& T);
// Pc of the region; a single cell or no region counts the whole table; -1 when no cell of the
// region has a value.
float ObliczPc(const TabelaCP& T, const ObszarCP& Obszar);
// The region stored for a confirmed selection: a single cell means the whole table.
ObszarCP ObszarZaznaczenia(const ObszarCP& Zaznaczenie);

// The snapshot of a table as stored with a device: 30 integers, each followed by "|", C rows 1
// to 6 one after another, within a row P columns 1 to 5.
QString TabCPNaTekst(const TabelaCP& T);
// The table of a snapshot; nothing when it does not hold 30 integers.
std::optional<TabelaCP> TabCPZTekstu(const QString& Tekst);

// "-" -> "-1", any other text unchanged; -1 -> "-", any other integer its decimal text.
QString DajLicz(const QString& Tekst);
QString DajTekst(int n);

// A typed mark: "1", "0", "-" and empty stay, anything else becomes "1".
QString PoprawOcene(const QString& Tekst);
// A typed C/P cell: "2", "1", "0", "-" and empty stay, anything else becomes "-".
QString PoprawKomorkeCP(const QString& Tekst);
// The stored value of a mark or cell text: "-" and empty -1, otherwise the integer (-1 when the
// text is not one).
int WartoscOceny(const QString& Tekst);
// The product of the applicable marks ("-" and empty skipped); 1 when there are none.
int IloczynOcen(const QStringList& Oceny);
// Or of the four page evaluations.
float ObliczOr(int Dk, int Ok, int Ek, int Pr);
float ObliczPw(float Pc, float Or);
// A shown indicator read back: a text that is not a number counts as 0.
float WartoscWskaznika(const QString& Tekst);

} // namespace kelm::electrical

namespace kelm::electrical {

// The printed C/P cells of a device: "-" everywhere except the cells of the stored region that
// have a value (C row by row, P column within); 30 texts.
QStringList KomorkiWydrukuCP(const QString& TabCP, const ObszarCP& Obszar);
// A printed mark: 1 "TAK", 0 "NIE", -1 "-"; anything else nothing (the label keeps its text).
std::optional<QString> TekstOcenyWydruku(int Ocena);

} // namespace kelm::electrical
