#pragma once
// The structure element a workstation card is printed for: its code, short name and creation
// date, and the REGON number the card heads with (that of the nearest element above it that has
// one, up to the enterprise).

#include <QDate>
#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::cards {

struct DaneElementu {
    QString Kod, SkrotNazwa;
    QDate DataUtw;
    QString Regon;
};

// The REGON of an element or, when it has none, of the first element above it that has one;
// the enterprise (level 0) ends the climb. Empty without any on the way or for no element.
QString DajRegon(db::Transaction& Tr, int IdElementu);

// The element's data, the REGON taken from its parent up. An unknown element gives empty data.
DaneElementu CzytajElement(int IdElementu);

// The registry's date: day/month/year without leading zeros (2004-07-03 gives "3/7/2004");
// empty for no date.
QString DataRejestru(const QDate& Data);

} // namespace kelm::cards
