/*
 * Connects biological agents with the chooser's lists, the measurement panel and the database. The
 * list lent through UstawListeWybranych is filled from the workstation and later applied to the
 * workstation in memory; storing that state is a separate step. Measurements look up the agent's
 * parameters by the date of their session: a new one takes both its group and its lowering mark
 * from them, while a stored one keeps its own group and takes only the mark. Reading a block of
 * sessions collects the marks ahead, and PoOdczycie uses a collected mark before it turns to a
 * query.
 */
#include "factors/climate_load/biological/kinds.h"

#include "core/database_connection.h"
#include "core/memo_window.h"
#include "core/widget_utils.h"
#include "factors/climate_load/biological/panels/biol_panel.h"
#include "framework/measurement_bulk.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

// ---------------------------------------------------------------------------------------
// Entries of the chooser's lists

QListWidgetItem* DodajPozycjeBiol(QListWidget* Lista, const TCzynnikBiolPozycja& P) {
    // Passing the list to the constructor both appends the item and gives the list ownership of
    // it, so callers must not delete the returned pointer.
    auto* e = new QListWidgetItem(P.Nazwa, Lista);
    e->setData(Qt::UserRole, QVariant::fromValue(P));
    e->setData(core::TMemForm::IdCzynnikaRole, P.ID);
    return e;
}

std::optional<TCzynnikBiolPozycja> PozycjaBiol(const QListWidgetItem* Element) {
    if (!Element) return std::nullopt;
    const QVariant v = Element->data(Qt::UserRole);
    // An item without data holds an invalid QVariant, which cannot be converted, so it gives
    // nothing rather than an entry with ID 0.
    if (!v.canConvert<TCzynnikBiolPozycja>()) return std::nullopt;
    return v.value<TCzynnikBiolPozycja>();
}

// An invalid date gives nothing without a query. Only the first row is used: if rows starting
// 2004-01-01 and 2006-01-01 both meet the condition, the descending order puts the one from 2006
// first.
std::optional<ParametryBiol> CzytajParametryBiol(db::Transaction& Tr, int IdCzBiol, const QDate& Data) {
    if (!Data.isValid()) return std::nullopt;
    db::Query& q = Tr.prepared(u"SELECT GrZagr, UszczGrZagr, OznDod, TypCzynnika, DataWpr, DataObow "
                               u"FROM DParBiol WHERE IDCzBiol = :Id AND "_s +
                               WarunekWaznosciParametrowBiol(u"Data"_s) + u" ORDER BY DataWpr DESC"_s);
    q.bind({{u"Id"_s, IdCzBiol}, {u"Data"_s, Data}});
    q.exec();
    if (!q.next()) return std::nullopt;
    ParametryBiol p;
    p.IdCzBiol = IdCzBiol;
    p.GrZagr = q.value(0).toInt();
    p.UszczGrZagr = q.value(1).toInt();
    p.OznDod = q.value(2).toString();
    p.TypCzynnika = q.value(3).toInt();
    p.DataWpr = q.value(4).toDate();
    p.DataObow = q.value(5).toDate();
    return p;
}

// ---------------------------------------------------------------------------------------
// The kind

TCzynnikBiol::TCzynnikBiol() : TRodzajZTabela(u"TCzynnikBiol"_s, TPomCzynnikaBiol::Mapa()) {
    // Strony and Pokaz call this before touching the panel, so a foreign factor stops them with an
    // exception; Czytaj passes over such a measurement silently.
    const auto sprawdz = [this](const TPomCzynnikaBiol& p) {
        if (!CzynnikBiologiczny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
    };
    PowiazPanel<TfrmBiol, TPomCzynnikaBiol>(&TfrmBiol::PrzekazOceneBiol)
        .Strony([sprawdz](auto& f, auto& p) {
            sprawdz(p);
            if (CzynnikBiolZOcenaStala(p.DajIdCzynn())) return QList<QGroupBox*>{};
            f.gbBiol->setTitle(TytulPaneluBiol(p.DajNazweCzynn()));
            f.cbUszczGrZagr->setHidden(p.UszczGrZagr != 1);
            return QList<QGroupBox*>{f.gbBiol};
        })
        .Czytaj([](auto& f, auto& p) {
            // Agents with a fixed rating are skipped because the shared panel was not filled for
            // them, and reading it would give them the values of the agent shown before.
            if (CzynnikBiologiczny(p.DajIdCzynn()) && !CzynnikBiolZOcenaStala(p.DajIdCzynn())) f.CzytajPom(p);
        })
        .Pokaz([sprawdz](auto& f, auto& p) {
            sprawdz(p);
            // A fixed rating goes straight to the callback and leaves the panel's widgets as they
            // are.
            if (const std::optional<OcenyGrup> o = OcenWgIdCzynn(p.DajIdCzynn())) {
                if (f.PrzekazOceneBiol) f.PrzekazOceneBiol(o->M, o->K, o->KC, o->Ml, 0);
                return;
            }
            f.PokazPom(p);
        });
}

void TCzynnikBiol::UstawListeWybranych(QListWidget* Lista, const QDate& Data) {
    m_wybrane = Lista;
    m_data = Data;
}

void TCzynnikBiol::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Biologiczne"_s;
}

// ---------------------------------------------------------------------------------------
// Workstations

void TCzynnikBiol::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    // The QPointer turns null when the chooser's list is destroyed, so a late call does nothing.
    // Entries are appended and nothing is cleared here: the list has to be empty beforehand, or
    // agents would appear twice.
    if (!m_wybrane || !St) return;
    db::Transaction Tr(core::DajBazeDanych());
    for (const auto& e : St->DajCzynniki(Tr)) {
        const framework::TGenSpecCzynnik& c = *e.Object;
        // Kinds are compared by address, so the workstation's factors of other kinds are passed
        // over.
        if (c.Czynnik != this) continue;
        TCzynnikBiolPozycja p;
        p.ID = c.ID;
        p.Kod = c.Kod;
        p.Nazwa = c.Nazwa;
        // Without a row valid at the chooser's date the agent shows group 0 and no marking.
        if (const std::optional<ParametryBiol> w = CzytajParametryBiol(Tr, c.ID, m_data)) {
            p.GrZagr = w->GrZagr;
            p.UszczGrZagr = w->UszczGrZagr;
            p.OznDod = w->OznDod;
            p.TypCzynnika = w->TypCzynnika;
        }
        DodajPozycjeBiol(m_wybrane, p);
    }
    Tr.commit();
    m_wybrane->setProperty("scrollWidth", core::DajSzerokoscListy(m_wybrane));
}

void TCzynnikBiol::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    // A list that was not lent leaves the workstation untouched, whereas a lent but empty list
    // removes its agents of this kind.
    if (!m_wybrane || !St) return;
    // Every chosen agent is read first: an agent gone from the dictionary changes nothing.
    std::vector<std::unique_ptr<framework::TGenSpecCzynnik>> Nowe;
    for (int i = 0; i < m_wybrane->count(); ++i)
        if (const std::optional<TCzynnikBiolPozycja> p = PozycjaBiol(m_wybrane->item(i)))
            Nowe.push_back(framework::TGenSpecCzynnik::Create(p->ID, this, St));
    auto& Czynniki = St->DajCzynniki();
    // Runs backwards because a removal moves the later entries down. With factors A, B, C, where B
    // and C are of this kind, index 2 goes first and then 1; going forwards, C would slip to index
    // 1 and be missed.
    for (int i = Czynniki.count() - 1; i >= 0; --i)
        if (Czynniki.object(i)->Czynnik == this) St->UsunCzynnik(i);
    for (auto& c : Nowe) {
        // The key is copied first, so it does not depend on an object whose ownership is passed on
        // in the same call.
        const QString Klucz = c->Nazwa;
        St->Czynniki().append(Klucz, std::move(c));
    }
}

void TCzynnikBiol::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
}

// ---------------------------------------------------------------------------------------
// Measurements

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikBiol::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    // The measurement owns a clone, as Spec is only borrowed from the caller.
    auto p = UtworzPomiar(Sesja, Spec.Klonuj());
    // Stays empty without a session, which leaves no date to look up, and also when no row is
    // valid on that date; NowyPomiarBiol receives both cases alike.
    std::optional<ParametryBiol> w;
    if (Sesja) {
        db::Transaction Tr(core::DajBazeDanych());
        w = CzytajParametryBiol(Tr, Spec.ID, core::toQDate(Sesja->Data));
        Tr.commit();
    }
    const PomiarBiol n = NowyPomiarBiol(Spec.ID, w);
    p->GrZagr = n.GrZagr;
    p->UszczGrZagr = n.UszczGrZagr;
    p->OgrZagr = n.OgrZagr;
    p->PrWzbrKcMl = n.PrWzbrKcMl;
    return p;
}

bool TCzynnikBiol::DBReadPomBloku(framework::OgolnePomiarow& Ogolne, const framework::BlokSesji& Blok,
                                  db::Transaction& Tr) {
    // When the base read reports false, no marks are collected and the caller gets the same
    // answer.
    if (!TRodzajZTabela::DBReadPomBloku(Ogolne, Blok, Tr)) return false;
    // Per measurement the parameters valid at its session's date, the latest introduced first
    // (as CzytajParametryBiol orders them); the first row of each measurement counts.
    db::Query& q = Tr.prepared(u"SELECT p.ID, d.UszczGrZagr FROM PCzynSes p JOIN OSesPom s ON s.ID = p.IDSesjaPom"
                               u" JOIN DParBiol d ON d.IDCzBiol = p.IDCzynn"
                               u" AND d.DataWpr <= s.Data AND d.DataObow > s.Data"
                               u" WHERE p.IDSesjaPom"_s +
                               framework::BlokSesji::Warunek() + u" ORDER BY p.ID, d.DataWpr DESC"_s);
    // The end date is exclusive: a row from 2005-01-01 to 2006-01-01 covers a session on
    // 2005-12-31 but not one on 2006-01-01. The loop below passes on each row, so keeping the
    // first one of a measurement is left to UstawZnacznik.
    Blok.Zwiaz(q);
    q.exec();
    while (q.next()) Ogolne.UstawZnacznik(ClassName(), q.integer(0), q.integer(1));
    return true;
}

void TCzynnikBiol::PoOdczycie(TPomCzynnikaBiol& p, db::Transaction& Tr) {
    // Tests whether a mark was collected, not its value, so a collected 0 also spares the query.
    if (const std::optional<int> Znacznik = framework::ZnacznikZWyprzedzenia(p, ClassName())) {
        p.UszczGrZagr = *Znacznik;
        return;
    }
    const std::optional<ParametryBiol> w =
        p.Sesja ? CzytajParametryBiol(Tr, p.DajIdCzynn(), core::toQDate(p.Sesja->Data)) : std::nullopt;
    // Without a session or a valid row the mark is 0, and the panel then does not offer the
    // lowering.
    p.UszczGrZagr = w ? w->UszczGrZagr : 0;
}

} // namespace kelm::climate_load
