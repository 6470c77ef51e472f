#pragma once
// The structure path of an element of the enterprise structure, as the cards and reports print
// it, and the enterprise it belongs to.

#include <QHash>
#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

// The structure path of an element: one line per level from the top element down to the
// element, each ended by CR. The full name is used when PelnaNazwa is 1, the option
// WydrKPPelnaNazwa is on and the name is not blank; otherwise the short name. An unknown id
// gives CR alone.
QString DajSciezkeStrukt(db::Transaction& Tr, int Id, int PelnaNazwa);

// The structure paths (short names) of many elements from one reading of the structure: for each,
// the text DajSciezkeStrukt(Tr, Id, 0) gives, without a statement per element or level.
class TSciezkiStrukt {
public:
    explicit TSciezkiStrukt(db::Transaction& Tr);
    QString Sciezka(int Id) const;

private:
    struct Element {
        int Rodzic = 0;
        QString SkrotNazwa;
    };
    QHash<int, Element> m_elementy;
};

// The enterprise of an element: the first element of level 0 on the way up from it (the element
// itself when it is one); 0 when there is none.
int DajIdPrzedsiebiorstwa(db::Transaction& Tr, int Id);

} // namespace kelm::framework
