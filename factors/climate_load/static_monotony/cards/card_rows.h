#pragma once
// The activities of a static-load card as its rules take them: the PSTATP rows of a dataset in
// their order (the card editor and the printout read them alike).

#include "factors/climate_load/rules/static_load.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace kelm::climate_load {

inline QList<CzynnoscObcStat> czynnosciKarty(const db::Dataset& P) {
    QList<CzynnoscObcStat> c;
    const auto i = [&P](const char16_t* n) { return P.fieldByName(QString::fromUtf16(n)).index(); };
    const int id = i(u"POMIARID"), cz = i(u"CZYNNOSC"), t = i(u"CZAS"), pl = i(u"KODPLECY"),
              ra = i(u"KODRAMIONA"), no = i(u"KODNOGI"), ob = i(u"OBCZEWN"), po = i(u"POZYCJA"),
              wz = i(u"CZASWZG");
    for (int r = 0; r < P.recordCount(); ++r) {
        CzynnoscObcStat a;
        a.POMIARID = P.valueAt(r, id).toInt();
        a.CZYNNOSC = P.valueAt(r, cz).toString();
        a.CZAS = P.valueAt(r, t).toDouble();
        a.KODPLECY = P.valueAt(r, pl).toInt();
        a.KODRAMIONA = P.valueAt(r, ra).toInt();
        a.KODNOGI = P.valueAt(r, no).toInt();
        a.OBCZEWN = P.valueAt(r, ob).toDouble();
        a.POZYCJA = P.valueAt(r, po).toString();
        a.CZASWZG = P.valueAt(r, wz).toDouble();
        c << a;
    }
    return c;
}

} // namespace kelm::climate_load
