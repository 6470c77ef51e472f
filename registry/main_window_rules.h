#pragma once
// The rules of the main window that do not need the window: tree images, the buttons the user's
// rights switch off, the risk code of a workstation and the ionizing-radiation check.

#include <QDate>
#include <QList>
#include <QStringList>

namespace kelm::core {
class TPrawaDostepu;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::registry {

// The images of the structure trees (indexes into the window's image list).
enum ObrazekDrzewa : int {
    obZwiniety = 0,     // element with children, collapsed
    obRozwiniety = 1,   // element with children, expanded; element without children that is no workstation
    obStanowisko0 = 2,  // workstation, risk code 0; 3..6 codes 10..40
    obLiczba = 7,
};

// The image of a node: with children 1 when expanded, else 0; without children 1 for a unit,
// else 2 + PoziomRyzyka / 10 rounded. -1 (no image) beyond the image list.
int IndeksObrazka(bool MaDzieci, bool Rozwiniety, int TypStrukt, int PoziomRyzyka);

// The image of a node of the element picker's tree (no risk images): without children 2 for a
// workstation, 1 for a unit; with children as above.
int IndeksObrazkaWyboru(bool MaDzieci, bool Rozwiniety, int TypStrukt);

// The objectNames of the main window's buttons that the user's rights switch off.
QStringList PrzyciskiWylaczonePrzezPrawa(const core::TPrawaDostepu& Prawa);

// The risk code of a workstation as of a date: the highest assessment (computed OcenaKomp when
// OcenaRyzKol, else final OcenaKonc) of its latest session on or before the date (by date, then
// the higher session id); 0 without a session or factor rows. Database errors propagate.
int ObliczPoziomRyzyka(db::Transaction& Tr, int IdStan, const QDate& Data, bool OcenaRyzKol);

// The factor identifier of ionizing radiation.
inline constexpr int kIdPromJon = 50010;
bool JestPromJon(const QList<int>& IdCzynnikow);

} // namespace kelm::registry
