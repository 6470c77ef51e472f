#include "platform/db/id_blocks.h"

#include "platform/db/query.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kelm::db {

QString ListaParametrowBloku(const QString& Przedrostek, int Dlugosc) {
    QStringList l;
    for (int i = 0; i < Dlugosc; ++i) l << u':' + Przedrostek + QString::number(i);
    return u" IN ("_s + l.join(u", "_s) + u") "_s;
}

void ZwiazBlok(Query& q, const QString& Przedrostek, int Dlugosc, const QList<int>& Ids, qsizetype Od) {
    for (int i = 0; i < Dlugosc; ++i) q.bind(Przedrostek + QString::number(i), Od + i < Ids.size() ? Ids[Od + i] : 0);
}

} // namespace kelm::db
