#include "framework/structure_path.h"

#include "core/options.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace kelm::framework {

QString DajSciezkeStrukt(db::Transaction& Tr, int Id, int PelnaNazwa) {
    const bool Pelna = PelnaNazwa == 1 && core::Opcje().WydrKPPelnaNazwa;
    db::Query q(Tr, u"SELECT Id,IdRodzStrukt,SkrotNazwa,Nazwa FROM OStrukt WHERE Id = :Id"_s);
    QStringList Linie;
    QSet<int> Byly; // a damaged parent chain must not loop
    for (int Biezacy = Id; !Byly.contains(Biezacy);) {
        Byly.insert(Biezacy);
        q.bind(u"Id"_s, Biezacy).exec();
        if (!q.next()) {
            Linie.prepend(QString());
            break;
        }
        const QString Nazwa = q.value(3).toString();
        Linie.prepend(Pelna && !Nazwa.trimmed().isEmpty() ? Nazwa : q.value(2).toString());
        const int Rodzic = q.value(1).toInt();
        if (Rodzic == 0) break;
        Biezacy = Rodzic;
    }
    QString Wynik;
    for (const QString& l : Linie)
        Wynik += l + u'\r';
    return Wynik;
}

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
