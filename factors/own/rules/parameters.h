#pragma once
// The parameters of an own factor assessed by limit values (NDS/NDN): one OCzynnWlParam row,
// the checks of W1 and W2, the range captions and the numbering rules of the parameter list
// (QtCore only).

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kelm::own {

inline constexpr int kMaksParametrow = 10;

// The admissible values of one worker group: W1, W2 and the "Praca wzbroniona" mark.
struct WartosciGrupy {
    float W1 = 0;
    float W3 = 0;
    int Wzbroniona = 0;
    bool operator==(const WartosciGrupy&) const = default;
};

// One parameter (an OCzynnWlParam row, in its column order).
struct TziParam {
    int IdParam = 0; // 0: not stored yet
    int IdCzynnWl = 0;
    int NrParam = 0; // 1..10
    QString NazwaParam;
    QString Jednostka;
    int TypWartDop = 0;  // 0 "max", 1 "min"
    int Precyzja = 2;    // decimals 0..6
    int RodzWartDop = 1; // 1 one set for every group, 0 a set per group
    WartosciGrupy M, K, Kc, Ml;
    QDateTime Data1, Data2; // the table's last two columns, carried as read
};

// The worker groups in the order the checks and the pages take them.
enum GrupaParametru { gpMezczyzni = 0, gpKobiety, gpKobietyWCiazy, gpMlodociani };
WartosciGrupy& Wartosci(TziParam& P, int Grupa);
const WartosciGrupy& Wartosci(const TziParam& P, int Grupa);

// The list text of a parameter: NazwaParam + " - [" + Jednostka + "]".
QString TekstParametru(const TziParam& P);

// W1 and W2 in the right order: "max" (0) W1 <= W2, "min" (1) W2 <= W1; no choice (-1) passes.
bool RelacjaPoprawna(int TypWartDop, double W1, double W2);
// The message of a pair out of order: common values (Grupa -1) or a group's.
QString KomunikatRelacji(int Grupa);
// The range captions of the rows "Małe", "Średnie", "Duże" for "max" or "min".
QStringList TekstyPrzedzialow(int TypWartDop);

// The numbers after moving the current parameter (number a = Numery[Biezacy]) to N: every other
// parameter at list position p (from 1) gets p + 1 when N < a and N <= p <= a, p - 1 when N >= a
// and a <= p <= N, else p; the current one gets N. The list is in number order with
// number = position before the move.
QList<int> PrzenumerujParametry(const QList<int>& Numery, int Biezacy, int N);
// Puts each entry at the position of its number: for each position i from the first, when the
// entry there does not carry number i + 1, the first later entry that does is swapped with it
// (Zamien(i, j)). Numery follows the swaps.
void SortujParametry(QList<int>& Numery, const std::function<void(int, int)>& Zamien);
// True when two parameters carry one number.
bool PowtorzoneNumery(const QList<int>& Numery);

} // namespace kelm::own
