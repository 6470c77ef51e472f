/*
 * Climbs the OStrukt tree from an element through its parents, either to write its path as text or
 * to find the first ancestor with NrPoz 0. DajSciezkeStrukt queries each level, while
 * TSciezkiStrukt loads the table once and answers many paths from memory. Both share
 * zbudujSciezke.
 */
#include "framework/structure_path.h"

#include "core/options.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QSet>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// Rodzic 0 marks a top element.
struct Poziom {
    int Rodzic = 0;
    QString Tekst;
};

// The path from the top down to Id, one CR-ended line per level, each level read by Element (none
// for an unknown id: an empty line, and the path ends there).
template <typename F> QString zbudujSciezke(int Id, F Element) {
    // Climbing goes upwards, so each line is put in front: element 7 "B" under top element 3 "A"
    // gives "A\rB\r".
    QStringList Linie;
    QSet<int> Byly; // a damaged parent chain must not loop
    for (int Biezacy = Id; !Byly.contains(Biezacy);) {
        Byly.insert(Biezacy);
        const std::optional<Poziom> p = Element(Biezacy);
        if (!p) {
            Linie.prepend(QString());
            break;
        }
        Linie.prepend(p->Tekst);
        if (p->Rodzic == 0) break;
        Biezacy = p->Rodzic;
    }
    QString Wynik;
    for (const QString& l : Linie)
        Wynik += l + u'\r';
    return Wynik;
}

} // namespace

QString DajSciezkeStrukt(db::Transaction& Tr, int Id, int PelnaNazwa) {
    // The full name needs both the argument 1 and the option; a blank one falls back to the short
    // name.
    const bool Pelna = PelnaNazwa == 1 && core::Opcje().WydrKPPelnaNazwa;
    db::Query q(Tr, u"SELECT Id,IdRodzStrukt,SkrotNazwa,Nazwa FROM OStrukt WHERE Id = :Id"_s);
    return zbudujSciezke(Id, [&](int Biezacy) -> std::optional<Poziom> {
        // One query is bound and run again for each level.
        q.bind(u"Id"_s, Biezacy).exec();
        if (!q.next()) return std::nullopt;
        const QString Nazwa = q.value(3).toString();
        return Poziom{q.value(1).toInt(), Pelna && !Nazwa.trimmed().isEmpty() ? Nazwa : q.value(2).toString()};
    });
}

// Later changes to OStrukt do not show in an existing object; it holds short names only.
TSciezkiStrukt::TSciezkiStrukt(db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT Id, IdRodzStrukt, SkrotNazwa FROM OStrukt"_s);
    q.exec();
    while (q.next())
        m_elementy.insert(q.value(0).toInt(), {q.value(1).toInt(), q.value(2).toString()});
}

QString TSciezkiStrukt::Sciezka(int Id) const {
    return zbudujSciezke(Id, [this](int Biezacy) -> std::optional<Poziom> {
        const auto it = m_elementy.constFind(Biezacy);
        if (it == m_elementy.cend()) return std::nullopt;
        return Poziom{it->Rodzic, it->SkrotNazwa};
    });
}

// The element itself may be the answer. The result is 0 for an unknown id, a looping chain, or a
// top reached without NrPoz 0.
int DajIdPrzedsiebiorstwa(db::Transaction& Tr, int Id) {
    db::Query q(Tr, u"SELECT IdRodzStrukt, NrPoz FROM OStrukt WHERE Id = :Id"_s);
    QSet<int> Byly;
    for (int Biezacy = Id; Biezacy != 0 && !Byly.contains(Biezacy);) {
        Byly.insert(Biezacy);
        q.bind(u"Id"_s, Biezacy).exec();
        if (!q.next()) return 0;
        if (q.value(1).toInt() == 0) return Biezacy;
        Biezacy = q.value(0).toInt();
    }
    return 0;
}

} // namespace kelm::framework
