/*
 * Ties the HCAs factor to its measurement panel, to the workstation's factor list and to the
 * database. The agent's hazard numbers are the data that travels: UzupCzynnNaStan lets the user
 * pick them into NumZwrotRHCAs, and UaktListeCzynnNaStan moves them from there into the
 * workstation's factor, so the two must run in that order. A measurement keeps the numbers twice,
 * in its own field and in its copy of the factor, and several methods here exist to hold the two
 * equal.
 */
#include "factors/chemical/hcas/kinds.h"

#include "core/program_state.h"
#include "core/widget_utils.h"
#include "factors/chemical/agents/choosers/phrase_pickers.h"
#include "factors/chemical/hcas/panels/hcas_panel.h"
#include "factors/chemical/rules/hcas_rules.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"
#include "platform/db/transaction.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// The workstation's HCAs factor of the kind (a plain object for a row stored without numbers);
// nullptr when it has none.
framework::TGenSpecCzynnik* czynnikHCAs(framework::TStanowisko::ListaCzynnikow& Lista,
                                        const framework::TGenCzynnik* Rodzaj) {
    // Both the id and the kind must match. The list keeps ownership, so the pointer is valid only
    // while the entry stays in it.
    for (const auto& e : Lista)
        if (e.Object->ID == kIdCzynnikaHCAs && e.Object->Czynnik == Rodzaj) return e.Object.get();
    return nullptr;
}

} // namespace

TCzynnikChemHCAs::TCzynnikChemHCAs() : TRodzajZTabela(u"TCzynnikChemHCAs"_s, TPomCzynnikaHCAs::Mapa()) {
    const auto sprawdz = [this](const TPomCzynnikaHCAs& p) {
        // Stops a measurement of another factor from being shown or edited in this panel, as its
        // fields would take foreign data.
        if (p.DajIdCzynn() != kIdCzynnikaHCAs) throw BladObcegoCzynnika(p.DajNazweCzynn());
    };
    PowiazPanel<TfrmHCAs, TPomCzynnikaHCAs>(&TfrmHCAs::PrzekazOceneHCAs)
        .Strony([sprawdz](auto& f, auto& p) {
            sprawdz(p);
            return QList<QGroupBox*>{f.gbHCAs};
        })
        .Czytaj([](auto& f, auto& p) {
            // Only these three values come back from the panel; the hazard numbers are not edited
            // there.
            p.OHR = f.OHR();
            p.EL = f.EL();
            p.LC = f.LC();
        })
        .Pokaz([sprawdz](auto& f, auto& p) {
            sprawdz(p);
            // The panel is filled before the risk is computed, so the result belongs to this
            // measurement and not to the one shown before.
            f.WypelnijZPomiaru(p);
            f.ObliczRyzyko();
        })
        .PoZablokowaniu([sprawdz](auto& f, auto& p) {
            sprawdz(p);
            // Locking the panel would disable these too; EL and LC and their labels are switched
            // on again and stay usable.
            for (QWidget* w : std::initializer_list<QWidget*>{f.lEL, f.cbEL, f.lLC, f.cbLC})
                w->setEnabled(true);
        });
}

void TCzynnikChemHCAs::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Chemiczne"_s;
}

bool TCzynnikChemHCAs::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaHCAs& p = wlasny(P);
    auto* Kopia = dynamic_cast<THCAsSpecCzynnik*>(p.SpecCzynnik.get());
    // The session's own workstation comes first; the program's current one serves a measurement
    // without a session or a session without a workstation.
    framework::TStanowisko* St =
        p.Sesja && p.Sesja->Stanowisko ? p.Sesja->Stanowisko : core::programState().BiezStanowisko;
    // The workstation's numbers win when they differ: with "H220#" in the copy and "H220#H225#" on
    // the workstation, the copy and then the measurement both get the longer text. If the factor
    // is no longer on the workstation, the stored numbers stay.
    if (St && Kopia)
        if (const framework::TGenSpecCzynnik* c = czynnikHCAs(St->DajCzynniki(), this);
            c && NumeryHCAs(c) != Kopia->NumZwrotR)
            Kopia->NumZwrotR = NumeryHCAs(c);
    if (Kopia) p.NumZwrotR = Kopia->NumZwrotR;
    return true;
}

// ---------------------------------------------------------------------------------------
// Workstations

void TCzynnikChemHCAs::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    QAbstractButton* Box = CheckBox();
    if (!Box) return;
    // Cleared first, so a null workstation or one without the factor leaves the box off.
    core::SilentCheck(Box, false);
    if (St && czynnikHCAs(St->DajCzynniki(), this)) core::SilentCheck(Box, true);
}

bool TCzynnikChemHCAs::UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) {
    PowiazCheckBox(Kontrolka);
    // The pickers start from the numbers the workstation already has.
    NumZwrotRHCAs = St ? NumeryHCAs(czynnikHCAs(St->DajCzynniki(), this)) : QString();
    QString Kategoria;
    bool Ok = false;
    const QDate DataStanu = core::programState().DataStanu;
    // The state date chooses the picker: 2017-12-31 still opens the category form, while
    // 2018-01-01 or an invalid date opens the H-statement one.
    if (DataStanu.isValid() && DataStanu < QDate(2018, 1, 1)) {
        Ok = frmChemKatZagr().WykonajForm(NumZwrotRHCAs, 0, Kategoria);
    } else {
        // The picker takes the numbers with "," after each.
        QString Wynik;
        // The stored "H220#H225#" goes in as "H220,H225,", and the result is turned back. On
        // cancel NumZwrotRHCAs keeps the workstation's numbers.
        Ok = frmChemZwrotyH().WykonajForm(QString(NumZwrotRHCAs).replace(u'#', u','), Wynik, Kategoria);
        if (Ok) NumZwrotRHCAs = Wynik.replace(u',', u'#');
    }
    // Confirming with no numbers counts as a failure, because the factor is not added without them
    // here.
    return Ok && !NumZwrotRHCAs.isEmpty();
}

void TCzynnikChemHCAs::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    QAbstractButton* Box = CheckBox();
    if (!Box || !St) return;
    const bool Zaznaczony = Box->isChecked();
    auto& Lista = St->DajCzynniki();
    bool Jest = false;
    // Runs from the end because entries are removed on the way, which shifts only the positions
    // already visited.
    for (int i = Lista.count() - 1; i >= 0; --i) {
        framework::TGenSpecCzynnik* c = Lista.object(i);
        if (c->Czynnik != this) continue;
        if (!Zaznaczony) {
            St->UsunCzynnik(i);
            continue;
        }
        if (c->ID != kIdCzynnikaHCAs) continue;
        Jest = true;
        if (auto* h = dynamic_cast<THCAsSpecCzynnik*>(c)) {
            h->NumZwrotR = NumZwrotRHCAs;
        } else {
            // A factor stored without numbers takes them in an object of its own class.
            const QString Klucz = Lista.key(i);
            // The key is read before the entry is taken out. The replacement goes to the end of
            // the list, behind the loop's position: with three entries and i = 1 it lands at 2 and
            // the loop goes on to 0, so nothing is skipped or met twice.
            const auto Stary = Lista.take(i);
            Lista.append(Klucz, std::make_unique<THCAsSpecCzynnik>(*Stary, NumZwrotRHCAs, St));
        }
    }
    if (!Zaznaczony || Jest) return;
    auto Nowy = THCAsSpecCzynnik::Create(kIdCzynnikaHCAs, this, St);
    Nowy->NumZwrotR = NumZwrotRHCAs;
    // The key is copied first, since Nowy is moved away in the same call that needs it.
    const QString Klucz = Nowy->Nazwa;
    Lista.append(Klucz, std::move(Nowy));
}

void TCzynnikChemHCAs::DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) {
    // A foreign id, a null workstation or a factor already present changes nothing, so repeated
    // calls add no duplicate. The new factor starts without numbers from the user.
    if (IdCzynn != kIdCzynnikaHCAs || !St || czynnikHCAs(St->DajCzynniki(), this)) return;
    auto Nowy = THCAsSpecCzynnik::Create(IdCzynn, this, St);
    const QString Klucz = Nowy->Nazwa;
    St->Czynniki().append(Klucz, std::move(Nowy));
}

void TCzynnikChemHCAs::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    // Describes the extra table for the shared rewrite: its name, its one column of its own and
    // how the value is taken from a factor. The column must match the one DBReadCzynnNaStan reads.
    const framework::TabelaCzynnikaNaStanowisku Tabela{
        u"OHCAs"_s, {u"NumZwrotR"_s}, [](const framework::TGenSpecCzynnik& C) {
            return QVariantList{NumeryHCAs(&C)};
        }};
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr, &Tabela);
}

void TCzynnikChemHCAs::DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::CzytajCzynnikiZTabeli(*this, St, Tr, u"OHCAs"_s, u"NumZwrotR"_s,
                                     [St](const framework::TGenSpecCzynnik& Dane, const QVariant& Numery) {
                                         return std::make_unique<THCAsSpecCzynnik>(Dane, Numery.toString(), St);
                                     });
}

// ---------------------------------------------------------------------------------------
// Measurements

void TCzynnikChemHCAs::DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int, db::Transaction& Tr) {
    // The int argument is ignored and the base method gets 0 whatever the caller passed.
    TRodzajZTabela::DBRemovePomDlaSesji(Sesja, 0, Tr);
}

std::unique_ptr<TPomCzynnikaHCAs>
TCzynnikChemHCAs::UtworzPomiar(framework::TSesjaPom* Sesja,
                               std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    // A plain factor is replaced by one that can hold numbers; without this the casts in
    // UaktWartDopPom, PoOdczycie and KopiujWlasne would fail and the numbers would not reach it.
    // It starts empty, and a null Spec is passed on as it is.
    if (Spec && !dynamic_cast<THCAsSpecCzynnik*>(Spec.get()))
        Spec = std::make_unique<THCAsSpecCzynnik>(*Spec, QString(), nullptr);
    return std::make_unique<TPomCzynnikaHCAs>(Sesja, std::move(Spec));
}

void TCzynnikChemHCAs::PoOdczycie(TPomCzynnikaHCAs& p, db::Transaction&) {
    // The measurement's stored numbers are carried into its factor copy, so what was saved with
    // the measurement is what the copy shows.
    if (auto* h = dynamic_cast<THCAsSpecCzynnik*>(p.SpecCzynnik.get())) h->NumZwrotR = p.NumZwrotR;
}

void TCzynnikChemHCAs::KopiujWlasne(const TPomCzynnikaHCAs&, TPomCzynnikaHCAs& Cel) {
    // The numbers come from the target's own field, so that field must already be copied when this
    // runs.
    if (auto* h = dynamic_cast<THCAsSpecCzynnik*>(Cel.SpecCzynnik.get())) h->NumZwrotR = Cel.NumZwrotR;
}

} // namespace kelm::chemical
