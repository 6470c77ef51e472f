/*
 * Connects the physical-effort measurement to its entry panel, its rows in PWysFiz and the
 * employment data of the workstation. The adult groups are worked out from people counts, while
 * the juvenile flags come from stored rows, the panel or the employment-change update. Reading a
 * block leaves the adult groups as one number per measurement, which PoOdczycie picks up later
 * instead of running its own query. Limits are derived from version and groups, so those are
 * settled before UaktWartDop or UaktWartDopWysilku runs, and multiples are computed last.
 */
#include "factors/climate_load/physical_effort/kinds.h"

#include "core/database_connection.h"
#include "factors/climate_load/physical_effort/panels/wysl_fiz_panel.h"
#include "framework/entry_panel.h"
#include "framework/measurement_bulk.h"
#include "framework/measurement_dates.h"
#include "framework/panel_binding.h"
#include "framework/session_employment.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>
#include <map>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

const QString kNazwaNaLiscieWyslFiz = u"Wysiłek fizyczny"_s;

// The adult groups of people employed, as counted.
GrupyWysilku dorosliWyslFiz(const framework::LiczbyZatrudnionych& l) {
    GrupyWysilku g;
    g.Mezczyzni = l.Mezczyzn > 0;
    g.Kobiety = l.Kobiet > 0;
    g.KobCiez = l.KobietWCiazy > 0;
    return g;
}

// The adult groups of the workstation's people employed at the date.
GrupyWysilku dorosliWyslFiz(db::Transaction& Tr, int IdStan, const QDate& Data) {
    return dorosliWyslFiz(framework::CzytajZatrudnionych(Tr, IdStan, Data).Liczby);
}

// The groups as one value noted while reading ahead, and back.
int ZnacznikGrup(const GrupyWysilku& g) {
    // Bit values must match GrupyZeZnacznika. Men and women employed with nobody pregnant give 1 |
    // 2 | 0 = 3, which unpacks to the same three flags.
    return (g.Mezczyzni ? 1 : 0) | (g.Kobiety ? 2 : 0) | (g.KobCiez ? 4 : 0);
}
// The number carries no juvenile flags, so a caller should copy just the three adult fields from
// the result, as PoOdczycie does.
GrupyWysilku GrupyZeZnacznika(int z) {
    GrupyWysilku g;
    g.Mezczyzni = (z & 1) != 0;
    g.Kobiety = (z & 2) != 0;
    g.KobCiez = (z & 4) != 0;
    return g;
}

// The version of the measurement date, asked about as the version rules say.
void ustalWersjeWysilku(TPomCzynWyslFiz& p) {
    const int nowa = WersjaWysilkuPomiaru(framework::DataPomiaru(p), p.Wersja);
    if (nowa == p.Wersja) return;
    // The prompter opens only when PytajOZmianeWersjiWysilku asks for it; otherwise the new
    // version is taken silently. Any answer but Yes leaves both the version and its limits
    // untouched.
    const bool zmienic = !PytajOZmianeWersjiWysilku(p.Wersja, nowa, framework::zmianaDatyPomiaru()) ||
                         ui::prompter().yesNo(u"Uwaga"_s, PytanieZmianaWersjiWysilku()) == ui::Answer::Yes;
    if (!zmienic) return;
    p.Wersja = qint16(nowa);
    // The stored limits belong to the version kept.
    p.UaktWartDop();
}

} // namespace

TCzynnikWyslFiz::TCzynnikWyslFiz() : TCzynnikMKlim(u"TCzynnikWyslFiz"_s, u"Uciążliwe"_s) {
    PowiazPanel<ThofrmWyslFiz, TPomCzynWyslFiz>(&ThofrmWyslFiz::PrzekazOcene)
        .Strony([](auto& f, auto&) {
            return QList<QGroupBox*>{f.gbWyslFiz, f.gbSwiad};
        })
        .Czytaj([](auto&, auto& p) {
            // The version has to be settled before the multiples, because ObliczKrotn works from
            // the version and limits the measurement holds at that moment.
            ustalWersjeWysilku(p);
            p.ObliczKrotn();
        })
        .Pokaz([](auto& f, auto& p) { f.PokazPom(p); })
        .PoZablokowaniu([](auto& f, auto&) { f.PoZablokowaniu(); })
        .PoOdblokowaniu([](auto& f, auto&) { f.UstawDostepnosc(); });
}

bool TCzynnikWyslFiz::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmWyslFiz::Forma();
    wlasny(P).UaktWartDop();
    return true;
}

void TCzynnikWyslFiz::UaktListeCzynn(QObject*, QListWidget* Lista) {
    if (!Lista) return;
    // Old entries go first, so repeated calls never pile up duplicates. Deleting an item also
    // takes it out of the widget; the loop stays valid because findItems returned a separate list
    // of pointers.
    for (QListWidgetItem* w : Lista->findItems(kNazwaNaLiscieWyslFiz, Qt::MatchExactly))
        delete w;
    if (CheckBox() && CheckBox()->isChecked()) Lista->addItem(kNazwaNaLiscieWyslFiz);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikWyslFiz::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto p = std::make_unique<TPomCzynWyslFiz>(Sesja, Spec.Klonuj());
    const QDate data = framework::DataSesji(Sesja);
    GrupyWysilku g;
    // Without a session or a valid date no query is made and the groups keep their default values.
    if (Sesja && data.isValid()) {
        db::Transaction Tr(core::DajBazeDanych());
        g = dorosliWyslFiz(Tr, Sesja->IdStan, data);
    }
    PomiarWysilku d;
    d.Grupy = g;
    // A date that yields no version keeps the default of PomiarWysilku. The limits are computed
    // after this line since they depend on both version and groups.
    d.Wersja = WersjaWysilku(data).value_or(d.Wersja);
    UaktWartDopWysilku(d);
    p->UstawDane(d);
    return p;
}

bool TCzynnikWyslFiz::DBReadPomBloku(framework::OgolnePomiarow& Ogolne, const framework::BlokSesji& Blok,
                                     db::Transaction& Tr) {
    if (!TCzynnikMKlim::DBReadPomBloku(Ogolne, Blok, Tr)) return false;
    // The people employed on each measurement's workstation at its session's date, as
    // CzytajZatrudnionych reads them (employed by then, not left before), counted per measurement.
    db::Query& q = Tr.prepared(
        u"SELECT p.ID, d.Plec FROM PCzynSes p JOIN DCzynn c ON c.ID = p.IDCzynn AND c.NazwaKlasy = :Klasa"
        u" JOIN OSesPom s ON s.ID = p.IDSesjaPom"
        u" JOIN OPracow o ON o.IDStan = s.IDStan AND o.DataZatr <= s.Data AND (o.DataZak IS NULL OR o.DataZak >= s.Data)"
        u" JOIN ODanOs d ON d.IdOsoby = o.IdPrac"
        u" WHERE p.IDSesjaPom"_s +
        framework::BlokSesji::Warunek());
    // Fills the placeholders that Warunek put into the statement, so the two calls must be given
    // the same block type and stay together.
    Blok.Zwiaz(q);
    q.bind(u"Klasa"_s, ClassName());
    q.exec();
    // The query returns one row per employed person, keyed here by measurement ID. Three rows with
    // the same ID become three calls of Dodaj on one set of counts.
    std::map<int, framework::LiczbyZatrudnionych> Liczby;
    while (q.next())
        Liczby[q.integer(0)].Dodaj(q.integer(1));
    // A measurement with nobody employed has no rows and gets no marker here.
    for (const auto& [Id, l] : Liczby)
        Ogolne.UstawZnacznik(ClassName(), Id, ZnacznikGrup(dorosliWyslFiz(l)));
    return true;
}

void TCzynnikWyslFiz::PoOdczycie(TPomCzynWyslFiz& P, db::Transaction& Tr) {
    if (!P.Sesja || !P.Sesja->MoznaKas) return;
    const QDate data = framework::DataSesji(P.Sesja);
    if (!data.isValid()) return;
    // Starting from the present groups keeps the juvenile flags, as UstawGrupy writes all seven.
    GrupyWysilku g = P.Grupy();
    const std::optional<int> Znacznik = framework::ZnacznikZWyprzedzenia(P, ClassName());
    // The marker saves a query per measurement; without one the employees are read for this
    // workstation and date.
    const GrupyWysilku d = Znacznik ? GrupyZeZnacznika(*Znacznik) : dorosliWyslFiz(Tr, P.Sesja->IdStan, data);
    g.Mezczyzni = d.Mezczyzni;
    g.Kobiety = d.Kobiety;
    g.KobCiez = d.KobCiez;
    P.UstawGrupy(g);
}

void TCzynnikWyslFiz::KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) {
    const TPomCzynWyslFiz& z = wlasny(Zrodlo);
    TPomCzynWyslFiz& c = wlasny(Cel);
    // The base class copy overwrites the target's fields, so its juvenile flags are set aside
    // first and put back afterwards. A target with Chlpc18 = 1 keeps it even when the source has
    // 0.
    const qint16 mlodociani[] = {c.Chlpc18, c.Dziewcz18, c.Chlpc16, c.Dziewcz16};
    TCzynnikMKlim::KopiujPom(z, c);
    c.Chlpc18 = mlodociani[0];
    c.Dziewcz18 = mlodociani[1];
    c.Chlpc16 = mlodociani[2];
    c.Dziewcz16 = mlodociani[3];
}

void TCzynnikWyslFiz::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynWyslFiz& p = wlasny(P);
    db::Query& q = Tr.prepared(u"SELECT WartZmNaZmRob, WartZmNaMin, WartZmNa6h, Chlpc18, Dziewcz18, Chlpc16, "
                               u"Dziewcz16, Wersja FROM PWysFiz WHERE IdSesjaPom = :IdSes"_s);
    q.bind(u"IdSes"_s, IdSesji).exec();
    // When the session has no row, the measurement stays as it was. The indexes below follow the
    // column order of the SELECT, so both must change together.
    if (!q.next()) return;
    p.WartZmNaZmRob = q.value(0).toFloat();
    p.WartZmNaMin = q.value(1).toFloat();
    p.WartZmNa6h = q.value(2).toFloat();
    p.Chlpc18 = q.value(3).toInt() != 0;
    p.Dziewcz18 = q.value(4).toInt() != 0;
    p.Chlpc16 = q.value(5).toInt() != 0;
    p.Dziewcz16 = q.value(6).toInt() != 0;
    p.Wersja = qint16(q.value(7).toInt());
}

void TCzynnikWyslFiz::UstawGrupyWysilku(TPomCzynWyslFiz& Pom, const framework::LiczbyZatrudnionych& Liczby) {
    GrupyWysilku g = Pom.Grupy();
    UzgodnijGrupyWysilku(g, {Liczby.Mezczyzn, Liczby.Kobiet, Liczby.KobietWCiazy, Liczby.Mlodocianych});
    // Limits are refreshed whatever UzgodnijGrupyWysilku returns, unlike in the panel, which does
    // so only after a change.
    Pom.UstawGrupy(g);
    Pom.UaktWartDop();
}

} // namespace kelm::climate_load
