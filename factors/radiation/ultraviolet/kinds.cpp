/*
 * Ties the ultraviolet measurement to its entry panel and fills measurements that do not come from
 * it. The constructor registers callbacks that pick the group box, read the panel back and show a
 * measurement; the two overrides set the limits or copy the stored row of another session. The box
 * is picked by the version held at selection, while reading back may change that version.
 */
#include "factors/radiation/ultraviolet/kinds.h"

#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/rules/uv_ir_limits.h"
#include "factors/radiation/ultraviolet/panels/uv_panel.h"
#include "framework/measurement_dates.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

TCzynnikPromNadfiol::TCzynnikPromNadfiol()
    : TRodzajZSzacowaniem(u"TCzynnikPromNadfiol"_s, TPomCzynPromNadfiol::Mapa(), u"Promieniowanie nadfioletowe"_s) {
    PowiazPanel<ThofrmPromNadfiol, TPomCzynPromNadfiol>(&ThofrmPromNadfiol::PrzekazOcene)
        .Strony([](auto& f, auto& p) {
            // The panel of the version at selection; it stays until the factor is selected again.
            QGroupBox* g = p.Wersja <= 1 ? f.gbPromNadfiol : f.gbPromNadfiol01;
            g->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{g};
        })
        .Czytaj([](auto&, auto& p) {
            // The version of the measurement date; without a date it stays.
            const QDate d = framework::DataPomiaru(p);
            // Taken before ObliczKrotn, so that the multiples are worked out with the new version
            // already in place.
            if (d.isValid()) p.Wersja = qint16(WersjaNadfioletu(d));
            p.ObliczKrotn();
        })
        .Pokaz([](auto& f, auto& p) { f.PokazPom(p); });
}

bool TCzynnikPromNadfiol::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmPromNadfiol::Forma();
    TPomCzynPromNadfiol& p = wlasny(P);
    // Only this limit depends on the measurement, namely on EkspPowt; the other three are
    // constants.
    p.WartDopNaprKon = DajWartDopKoniunkt(p.EkspPowt);
    p.WartDopNaprEryt = kWartDopNaprEryt;
    p.WartDopNaprSk = kWartDopNaprSk;
    p.WartDopNaprUVA = kWartDopNaprUVA;
    return true;
}

void TCzynnikPromNadfiol::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynPromNadfiol& p = wlasny(P);
    // The row goes into a scratch measurement first, so that p can keep its own values where a
    // stored limit is 0.
    TPomCzynPromNadfiol w(nullptr, nullptr);
    db::Query& q = Tr.prepared(Mapa().selectSql(u"IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s));
    q.bind({{u"IdSes"_s, IdSesji}, {u"IdCzynn"_s, P.DajIdCzynn()}});
    q.exec();
    if (!q.next()) return;
    Mapa().read(q, w);
    if (w.WartDopNaprKon != 0) {
        p.CzasEksp = w.CzasEksp;
        p.WartZmNaprKon = w.WartZmNaprKon;
        p.EkspPowt = w.EkspPowt;
        p.WartDopNaprKon = w.WartDopNaprKon;
    }
    // Both blocks copy the same CzasEksp; p keeps its own time only when both stored limits are 0.
    if (w.WartDopNaprEryt != 0) {
        p.CzasEksp = w.CzasEksp;
        p.WartZmNaprEryt = w.WartZmNaprEryt;
        p.WartDopNaprEryt = w.WartDopNaprEryt;
    }
    // From here on nothing is tested: zeros and the version replace what p holds.
    p.WartPorNaprSk = w.WartPorNaprSk;
    p.WartPorNaprUVA = w.WartPorNaprUVA;
    p.WartDopNaprSk = w.WartDopNaprSk;
    p.WartDopNaprUVA = w.WartDopNaprUVA;
    p.Wersja = w.Wersja;
    p.WartPorNaprSk_t = w.WartPorNaprSk_t;
    p.WartPorNaprSk_r = w.WartPorNaprSk_r;
}

} // namespace kelm::radiation
