/*
 * Ties the laser measurement to the shared entry panel and to the PPrmLas table. The constructor
 * gives the framework the panel's steps: choose the group box by card version, settle the version
 * and compute the multiples on reading, show the measurement, and restore the enabled states after
 * unlocking. Reading and copying go through the column map of TPomCzynPromLaser, while ImpKrotn
 * has a query of its own. The limit functions only pass their arguments on to the free functions
 * of the radiation namespace.
 */
#include "factors/radiation/laser/kinds.h"

#include "core/delphi.h"
#include "factors/radiation/laser/panels/laser_panel.h"
#include "framework/entry_panel.h"
#include "framework/measurement_dates.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

TCzynnikPromLaser::TCzynnikPromLaser()
    : TRodzajPromieniowania(u"TCzynnikPromLaser"_s, TPomCzynPromLaser::Mapa(), u"Promieniowanie laserowe"_s) {
    PowiazPanel<ThofrmPromLaser, TPomCzynPromLaser>(&ThofrmPromLaser::PrzekazOcene)
        .Strony([](auto& f, auto& p) {
            if (p.Wersja == 1) return QList<QGroupBox*>{f.gbPromLaser};
            if (p.Wersja == 2) return QList<QGroupBox*>{f.gbPromLaser2};
            return QList<QGroupBox*>{};
        })
        .Czytaj([](auto&, auto& p) {
            // The version goes first: a switch also recodes the organ, and the multiples have to
            // come from the settled values.
            SprawdzWersje(p);
            p.ObliczKrotn();
        })
        .Pokaz([](auto& f, auto& p) { f.PokazPom(p); })
        .PoOdblokowaniu([](auto& f, auto& p) {
            if (p.Wersja == 1) f.UstawDostepnosc();
            if (p.Wersja == 2) f.UstawWidocznosc();
        });
}

// Asks only when the date gives another version than the stored one and the date has just been
// changed. An invalid date or any answer but Yes leaves both the version and the organ code as
// they were.
void TCzynnikPromLaser::SprawdzWersje(TPomCzynPromLaser& P) {
    const QDate data = framework::DataPomiaru(P);
    if (!data.isValid()) return;
    const int nowa = WersjaKartyLasera(data);
    if (nowa == P.Wersja || !framework::zmianaDatyPomiaru()) return;
    if (ui::prompter().yesNo(u"Uwaga"_s,
                             u"Uwaga: zmieniła się metoda oceny.\r\nCzy aktualizować czynnik?"_s) !=
        ui::Answer::Yes)
        return;
    // The two versions code the organ oppositely: the eye stays the eye.
    P.OkoSkora = PomiarLasera::OrganWWersji(P.OkoSkora, P.Wersja, nowa);
    // Set after the organ, because OrganWWersji needs the old version as its source. An eye stored
    // as 0 in version 1 becomes 1 in version 2.
    P.Wersja = qint16(nowa);
}

bool TCzynnikPromLaser::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmPromLaser::Forma();
    TPomCzynPromLaser& p = wlasny(P);
    // Version 2 is left alone here; its limits are computed by the panel in ObliczWartDop.
    if (p.Wersja == 1) UaktWartDopLaseraV1(p);
    return true;
}

void TCzynnikPromLaser::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynPromLaser& p = wlasny(P);
    db::Query& q = Tr.prepared(Mapa().selectSql(u"IDSesjaPom = :IdSes"_s));
    q.bind(u"IdSes"_s, IdSesji).exec();
    if (!q.next()) return;
    // A scratch row without a session, so that P stays untouched when the row turns out to have no
    // limit.
    TPomCzynPromLaser wiersz(nullptr, nullptr);
    Mapa().read(q, wiersz);
    if (wiersz.WartDop == 0) return;
    Mapa().copyAll(wiersz, p);
    p.LiczbaImp = float(core::Round(wiersz.LiczbaImp));
}

void TCzynnikPromLaser::KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) {
    Mapa().copy(wlasny(Zrodlo), wlasny(Cel), kKopiaLasera);
}

void TCzynnikPromLaser::KopiujPomDoSesji(framework::TSesjaPom* Cel,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec,
                                         const framework::TGenPomCzynnika& Zrodlo) {
    // DodajPomiar takes ownership, so P is empty afterwards and the copy has to go through the
    // returned reference. KopiujPom also carries Wersja, which replaces the version the
    // constructor took from the target session's date.
    auto P = UtworzPomiar(Cel, std::move(Spec));
    // What the copy does not take stays as an empty measurement has it.
    P->KlasaLas.clear();
    P->OkoSkora = 0;
    P->ImpKrotn = 0;
    framework::TGenPomCzynnika& Nowy = Cel->DodajPomiar(std::move(P));
    KopiujPom(Zrodlo, Nowy);
}

// Mapa() leaves ImpKrotn out, hence the second query. Without a session or a matching row the
// marker keeps its value.
void TCzynnikPromLaser::PoOdczycie(TPomCzynPromLaser& P, db::Transaction& Tr) {
    if (!P.Sesja) return;
    db::Query& q =
        Tr.prepared(u"SELECT ImpKrotn FROM PPrmLas WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s);
    q.bind({{u"IdSes"_s, P.Sesja->ID}, {u"IdCzynn"_s, P.DajIdCzynn()}});
    q.exec();
    if (q.next()) P.ImpKrotn = qint16(q.value(0).toInt());
}

// The radiation:: prefix is needed in these five functions: without it the name would find the
// static member itself and call it endlessly.
TWartDop TCzynnikPromLaser::DajWartDop(int OkoSkora, int ZrodloOko, float CzasEksp, float DlFali) {
    return radiation::DajWartDop(OkoSkora, ZrodloOko, CzasEksp, DlFali);
}
TWartDop TCzynnikPromLaser::DajMDEOka(int ZrodloOko, float CzasEksp, float DlFali) {
    return radiation::DajMDEOka(ZrodloOko, CzasEksp, DlFali);
}
TWartDop TCzynnikPromLaser::DajMDESkory(float CzasEksp, float DlFali) {
    return radiation::DajMDESkory(CzasEksp, DlFali);
}
TWartDop TCzynnikPromLaser::DajWartDopImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp,
                                          float DlFali, int LiczbaImp, float WartSr, float WartImp) {
    return radiation::DajWartDopImp(OkoSkora, ZrodloOko, CzasEksp, CzasImp, DlFali, LiczbaImp, WartSr,
                                    WartImp);
}
float TCzynnikPromLaser::DajWartZmImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp,
                                      float DlFali, int LiczbaImp, float WartSr, float WartImp) {
    return radiation::DajWartZmImp(OkoSkora, ZrodloOko, CzasEksp, CzasImp, DlFali, LiczbaImp, WartSr,
                                   WartImp);
}

} // namespace kelm::radiation
