#pragma once
// The rules of choosing and defining chemical agents: the chooser's filter by hazard types, the
// phrase lists of the H-statement and category pickers, the hazard types an agent's CLP classes
// imply, and the full name of an own agent.

#include "core/utils.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kelm::chemical {

// Bits of TypCzynnika (hazard types) that the rules below name.
namespace TypCzynnikaBit {
constexpr int Rakotworcze = 0x1;
constexpr int PrawdRakotworcze = 0x2;
constexpr int Wchlaniane = 0x8;
constexpr int Rozpuszczalniki = 0x100;
constexpr int Mlodociani = 0x200;
constexpr int Kobiety = 0x400;
constexpr int Mutagenne1 = 0x4000;
constexpr int Mutagenne2 = 0x8000;
constexpr int Zwlokniajace = 0x10000;
} // namespace TypCzynnikaBit

// Bits of TypCzynnH (CLP classes) that the rules below name.
namespace TypCzynnHBit {
constexpr int Mutagenne = 0x4000;
constexpr int Rakotworcze = 0x10000;
constexpr int Mlodociani = 0x100000;
constexpr int Kobiety = 0x200000;
} // namespace TypCzynnHBit

// The hazard types that stay in TypCzynnika for an agent classified by CLP (absorbed through the
// skin, organic solvents, fibrogenic).
inline constexpr int kTypyPozaCLP =
    TypCzynnikaBit::Wchlaniane | TypCzynnikaBit::Rozpuszczalniki | TypCzynnikaBit::Zwlokniajace;

// From this date the carcinogen and mutagen categories replace the older carcinogen types and the
// poisons.
QDate DataKategoriiRakotworczych();
bool CzyKategorieRakotworcze(const QDate& Data);

// The chooser's filter of a listed agent (T = TypCzynnika, H = TypCzynnH) by the hazard-type mask
// and the CLP mask: without any mask every agent passes; with the CLP classification only agents
// classified by CLP that share a bit with one of the masks; without it only agents not classified
// by CLP (H negative) that share a bit with the hazard-type mask.
bool PrzechodziFiltr(int T, int H, int MaskaTypow, int MaskaCLP, bool KlasyfikacjaCLP);

// The hazard types the CLP classes H imply, starting from T: carcinogens 1A/1B, mutagens 1A/1B
// and the bans for juveniles and for pregnant women follow H (the ban for pregnant women stays
// for an agent absorbed through the skin). Every condition looks at T as it came in.
int TypZKlasCLP(int T, int H);

// A phrase list in which every code is followed by the separator: the codes in their order. A
// last piece without its separator is not a code and is dropped.
QStringList KodyZListy(const QString& Lista, QChar Separator);
// The codes, each followed by the separator.
QString ListaZKodow(const QStringList& Kody, QChar Separator);
// The greatest of the category letters and Poczatkowa in character-code order (empty letters do
// not count).
QString NajwyzszaKategoria(const QString& Poczatkowa, const QStringList& Kategorie);

// The full name of an own agent and the name shown for it (core/utils.h).
using core::NazwaBezUzupelnienia;
using core::PelnaNazwaCzynnika;

} // namespace kelm::chemical
