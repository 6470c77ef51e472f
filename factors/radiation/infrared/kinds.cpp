/*
 * Connects the infrared measurement with its entry panel and keeps its evaluation version in step
 * with the measurement date. On reading the panel, the version is checked first, with retina
 * values converted if it changed, and the multiple is computed afterwards. The limits come from
 * the rule functions in the radiation namespace, and the methods of the same names at the end only
 * forward to them. Reading from the database goes through a temporary measurement, so that the eye
 * and skin values can be taken over selectively.
 */
#include "factors/radiation/infrared/kinds.h"

#include "core/number_format.h"
#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/infrared/panels/ir_panel.h"
#include "factors/radiation/rules/uv_ir_limits.h"
#include "framework/card_dispatch.h"
#include "framework/entry_panel.h"
#include "framework/measurement_dates.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Both dates belong to the later period: 18 June 2003 gives version 1, 19 June 2003 version 2, and
// 21 August 2010 version 3.
const QDate kOd2003(2003, 6, 19), kOd2010(2010, 8, 21);

} // namespace

TCzynnikPromPodczerw::TCzynnikPromPodczerw()
    : TRodzajZSzacowaniem(u"TCzynnikPromPodczerw"_s, TPomCzynPromPodczerw::Mapa(), u"Promieniowanie podczerwone"_s) {
    PowiazPanel<ThofrmPromPodczerw, TPomCzynPromPodczerw>(&ThofrmPromPodczerw::PrzekazOcene)
        .Strony([](auto& f, auto& p) {
            QGroupBox* g = f.gbPromPodczerw;
            // Versions 2 and 3 share one group, whose labels must be set for the version; version
            // 1 has its own.
            if (p.Wersja > 1) {
                f.UstawEtykietyWersji(p.Wersja);
                g = f.gbPromPodczerw01;
            }
            g->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{g};
        })
        .Czytaj([](auto& f, auto& p) {
            // The version check may convert the retina value and limit, so it has to precede the
            // multiple computed from them.
            SprawdzWersje(f, p);
            p.ObliczKrotn();
        })
        .Pokaz([](auto& f, auto& p) { f.PokazPom(p); });
}

// Version 1 is set without a question. Versions 2 and 3 are set only when the date was changed and
// the user agrees; otherwise the measurement keeps its version, even if the date points to
// another. Without a valid date nothing happens.
void TCzynnikPromPodczerw::SprawdzWersje(ThofrmPromPodczerw& F, TPomCzynPromPodczerw& P) {
    const QDate D = framework::DataPomiaru(P);
    if (!D.isValid()) return;
    const int V = P.Wersja;
    const bool karta = P.Status == 2 || P.Status == 3;
    const QString uwaga = u" Szczegółowe dane pomiarowe czynnika zostaną trwale usunięte."_s;
    const auto pytaj = [](const QString& Uwaga) {
        return ui::prompter().yesNo(u"Uwaga"_s, u"Uwaga: zmieniła się metoda oceny dla wybranego czynnika.\r\n"_s +
                                                    Uwaga + u"\r\nCzy aktualizować czynnik?"_s) == ui::Answer::Yes;
    };
    // The card's rows go with the session's save (a cancelled window keeps them).
    const auto usunKarte = [&P] {
        P.UsunKarteWZapisie = true;
        P.Status = 1;
    };
    // Stays 0 for dates in the first period, which matches no version, so that case passes the
    // equality test below and leaves through the final else.
    int stara = 0;
    if (D < kOd2003) {
        P.Wersja = 1;
    } else if (D < kOd2010) {
        stara = V;
        // The conditions are ordered so that the question appears only when a change is really
        // due. For example, version 3 with status 3 and a date moved to 2005 asks with the
        // deletion warning; Yes gives version 2, status 1 and the card marked for removal, while
        // No changes nothing.
        if (V != 2 && framework::zmianaDatyPomiaru() && pytaj(V == 3 && karta ? uwaga : QString())) {
            P.Wersja = 2;
            if (V == 3) usunKarte();
        }
    } else {
        stara = V;
        if (V != 3 && framework::zmianaDatyPomiaru() && pytaj(karta ? uwaga : QString())) {
            P.Wersja = 3;
            if (karta) usunKarte();
        }
    }
    if (stara == P.Wersja) return;
    // The measurement may be checked while the panel shows another one; its edits are then left
    // alone.
    const bool naPanelu = F.Pomiar == &P;
    if (stara == 2 && P.Wersja == 3) {
        P.WartPorSiatkowki = PrzeliczSiatkowke(2, 3, P.WartPorSiatkowki, P.CzasEksp);
        // The limit in the new version's units, as the multiple needs it.
        P.WartDopSiatkowki = radiation::DajWartDopSiatkowki(3, P.Bodziec, P.Alfa, P.CzasEksp);
        if (naPanelu) F.eWartDopSiatkowki->setText(core::FormatujLiczbe(P.WartDopSiatkowki));
    } else if (stara == 3 && P.Wersja == 2) {
        // Stimulus 1 is not carried into version 2, and the limit below is computed with 0
        // whatever the field holds.
        if (P.Bodziec == 1) P.Bodziec = 0;
        P.WartDopSiatkowki = radiation::DajWartDopSiatkowki(2, 0, P.Alfa, P.CzasEksp);
        if (naPanelu) F.eWartDopSiatkowki->setText(core::FormatujLiczbe(P.WartDopSiatkowki));
        P.WartPorSiatkowki = PrzeliczSiatkowke(3, 2, P.WartPorSiatkowki, P.CzasEksp);
    } else {
        // Only changes between versions 2 and 3 convert retina values. Moves from version 1 or to
        // it keep the numbers as they are.
        return;
    }
    if (naPanelu) F.eWartPorSiatkowki->setText(core::FormatujLiczbe(P.WartPorSiatkowki));
}

void TCzynnikPromPodczerw::UstawEtykietyWersji(int Wersja) {
    ThofrmPromPodczerw::Forma().UstawEtykietyWersji(Wersja);
}

// Overwrites all six limits from the current exposure times. The retina limit also depends on
// version, stimulus and angle, so these must be settled before the call.
bool TCzynnikPromPodczerw::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmPromPodczerw::Forma();
    TPomCzynPromPodczerw& p = wlasny(P);
    p.WartDopNapOko = radiation::DajWartDopOka(p.CzasEkspOko);
    p.WartDopNapSk = radiation::DajWartDopSkory(p.CzasEkspSkora);
    p.WartDopRogowki = radiation::DajWartDopRogowki(p.CzasEksp_rog);
    p.WartDopSiatkowki = radiation::DajWartDopSiatkowki(p.Wersja, p.Bodziec, p.Alfa, p.CzasEksp);
    p.WartDopSkory = radiation::DajWartDopSkoryTerm(p.CzasEksp_st);
    p.WartDopSkory_r = radiation::DajWartDopSkoryTerm(p.CzasEksp_sr);
    return true;
}

void TCzynnikPromPodczerw::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynPromPodczerw& p = wlasny(P);
    TPomCzynPromPodczerw w(nullptr, nullptr);
    db::Query& q = Tr.prepared(Mapa().selectSql(u"IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s));
    q.bind({{u"IdSes"_s, IdSesji}, {u"IdCzynn"_s, P.DajIdCzynn()}});
    q.exec();
    // With no stored row the measurement keeps its present values.
    if (!q.next()) return;
    // These six values are saved now because copyAll overwrites them; they are put back below
    // wherever the stored ones do not qualify.
    const float okoNaStart = p.WartDopNapOko, skoraNaStart = p.WartDopNapSk;
    const float zmOko = p.WartZmNaprOko, zmSkora = p.WartZmNaprSkora;
    const float czasOko = p.CzasEkspOko, czasSkora = p.CzasEkspSkora;
    Mapa().read(q, w);
    Mapa().copyAll(w, p);
    // Version 1: eye and skin only with a time of at least half a second, their values only with
    // a stored limit.
    p.WartDopNapOko = okoNaStart;
    p.WartZmNaprOko = zmOko;
    p.CzasEkspOko = czasOko;
    // Rounding decides whether the time counts: 0.6 becomes 1 and is taken, while 0.4 becomes 0
    // and leaves all three eye values as they were before the read.
    if (std::nearbyint(w.CzasEkspOko) > 0) {
        // A stored limit of 0 blocks the limit and the measured value but not the time: with time
        // 30 and limit 0, only CzasEkspOko changes.
        if (w.WartDopNapOko != 0) {
            p.WartDopNapOko = w.WartDopNapOko;
            p.WartZmNaprOko = w.WartZmNaprOko;
        }
        p.CzasEkspOko = w.CzasEkspOko;
    }
    // The skin follows the same steps independently, so one of the two can be taken over without
    // the other.
    p.WartDopNapSk = skoraNaStart;
    p.WartZmNaprSkora = zmSkora;
    p.CzasEkspSkora = czasSkora;
    if (std::nearbyint(w.CzasEkspSkora) > 0) {
        if (w.WartDopNapSk != 0) {
            p.WartDopNapSk = w.WartDopNapSk;
            p.WartZmNaprSkora = w.WartZmNaprSkora;
        }
        p.CzasEkspSkora = w.CzasEkspSkora;
    }
}

float TCzynnikPromPodczerw::DajWartDopOka(double t) {
    // The namespace qualifier is essential in these forwarding methods: without it the name would
    // resolve to the method itself and recurse endlessly.
    return radiation::DajWartDopOka(t);
}
float TCzynnikPromPodczerw::DajWartDopSkory(double t) {
    return radiation::DajWartDopSkory(t);
}
float TCzynnikPromPodczerw::DajWartDopRogowki(double t) {
    return radiation::DajWartDopRogowki(t);
}
float TCzynnikPromPodczerw::DajWartDopSkoryTerm(double t) {
    return radiation::DajWartDopSkoryTerm(t);
}
float TCzynnikPromPodczerw::DajWartDopSiatkowki(int Wersja, int Bodziec, double Alfa, double t) {
    return radiation::DajWartDopSiatkowki(Wersja, Bodziec, Alfa, t);
}

} // namespace kelm::radiation
