/*
 * Prepares values for the printed form with functions that depend only on their arguments and
 * constant tables, so they can be called in any order.
 */
#include "reports/z10_boxes.h"

using namespace Qt::StringLiterals;

namespace kelm::reports::z10 {

QStringList ZnakiKratek(const QVariant& Wartosc, int Ile) {
    if (Wartosc.isNull() || !Wartosc.isValid()) return {};
    const QString Tekst = Wartosc.toString().trimmed();
    if (Tekst.isEmpty() || Tekst.size() > Ile) return {};
    QStringList Znaki;
    for (const QChar c : Tekst)
        Znaki << QString(c);
    return Znaki;
}

QString KodPKDDoKratek(const QString& KodPKD) {
    QString s = KodPKD;
    if (s.size() >= 3) s.remove(2, 1);
    // The first removal shifts the rest left, so index 4 now holds the second dot: 12.34.Z becomes
    // 1234.Z, then 1234Z.
    if (s.size() >= 5) s.remove(4, 1);
    return s;
}

const QList<int>& KodyStatusow() {
    static const QList<int> k{11, 13, 14, 21, 23, 24, 25, 26};
    return k;
}

QString EtykietaStatusu(const QVariant& AKTPRAW) {
    if (AKTPRAW.isNull() || !AKTPRAW.isValid()) return {};
    bool ok = false;
    const int i = AKTPRAW.toInt(&ok);
    // The bound follows the table: index 4 gives aktpraw_23, while 8 gives an empty name.
    if (!ok || i < 0 || i >= KodyStatusow().size()) return {};
    return u"aktpraw_"_s + QString::number(KodyStatusow()[i]);
}

bool EtykietaCzyszczona(const QString& Nazwa) {
    static const QStringList Czesci{u"dzial"_s, u"zatr31xii"_s, u"pkd"_s,
                                    u"regon"_s, u"mail"_s,      u"aktpraw"_s};
    for (const QString& c : Czesci)
        if (Nazwa.contains(c, Qt::CaseSensitive)) return true;
    return false;
}

} // namespace kelm::reports::z10
