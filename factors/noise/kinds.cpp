/*
 * Ties five noise kinds to their entry panels and carries the room type of the two onerous kinds
 * between dialog, workstation, database and measurement. Each constructor registers callbacks that
 * pick the page boxes, read the controls back, and fill them before starting the calculation.
 * Reading back settles the card version before the edits are taken, and restores it if the edits
 * throw. An onerous factor on a workstation is a THalasSpecCzynnik: its room type comes from the
 * dialog, is kept in the kind's room table and reaches new measurements through their factor copy.
 */
#include "factors/noise/kinds.h"

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "factors/noise/panels/halas_fiz_panel.h"
#include "factors/noise/panels/halas_infra_panels.h"
#include "factors/noise/panels/halas_uc_panel.h"
#include "factors/noise/panels/halas_ultra_panel.h"
#include "factors/noise/room_type_dialogs.h"
#include "factors/noise/rules/pages.h"
#include "framework/entry_panel.h"
#include "framework/measurement_session_window.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace wspolne {

// An empty Pytanie means the proposed version is taken without asking. With a stored version 1 and
// a proposed 2 that carries a question, Yes gives 2 and any other answer gives 1.
int UstalWersje(RodzajHalasu Rodzaj, int Zapisana, const QDate& DataPom, bool ZmianaDaty) {
    const NowaWersja n = WersjaPoOdczycie(Rodzaj, Zapisana, DataPom, ZmianaDaty);
    if (n.Pytanie.isEmpty()) return n.Wersja;
    return ui::prompter().yesNo(u"Uwaga"_s, n.Pytanie) == ui::Answer::Yes ? n.Wersja : Zapisana;
}

// A DataPom of zero or less means no date and becomes a null QDate, so the rules called with this
// result must accept one.
QDate DataPomiaru(const framework::TGenPomCzynnika& P) {
    return P.DataPom > 0 ? core::toQDate(P.DataPom) : QDate();
}

QList<QGroupBox*> Strony(RodzajHalasu Rodzaj, const framework::TGenPomCzynnika& P,
                         std::initializer_list<QGroupBox*> Pola) {
    // The session window takes the boxes over while it shows them: they are found by name among
    // the form's own boxes, not among its children.
    QList<QGroupBox*> Wynik;
    // The outer loop runs over the rule's names, so the pages come out in the rule's order, not in
    // the order of Pola. A name that matches no box is skipped silently; renaming a box in the
    // form therefore makes its page disappear without an error.
    for (const QString& Nazwa : DajStronyPanelu(Rodzaj, P.DajWersjeKarty(), DataPomiaru(P)))
        for (QGroupBox* gb : Pola)
            if (gb->objectName() == Nazwa) Wynik.append(gb);
    return Wynik;
}

// Reading a panel back: the version first (the question before the last period), the panel's
// controls of that version, then the edits; a text that is not a number leaves the measurement as
// it was, version included.
template <class Kind, class Panel, class Pom> void czytajPanel(Kind& K, Panel& f, Pom& p) {
    // Kept before UstalWersje overwrites p.Wersja, because the catch block needs the old value to
    // undo the change.
    const int Poprzednia = p.Wersja;
    K.UstalWersje(p, framework::zmianaDatyPomiaru());
    // The controls must match the settled version before CzytajPom runs, since the version may
    // just have moved away from the one the panel was showing.
    f.UstawWidocznosc(p.Wersja);
    try {
        f.CzytajPom(p);
    } catch (...) {
        // Both the version and the visible controls go back, so the panel and the measurement
        // agree again. The exception is passed on so that the caller learns that the read failed.
        // The multiples below are then not recalculated, and the old ones stay with the old
        // values.
        p.Wersja = Poprzednia;
        f.UstawWidocznosc(p.Wersja);
        throw;
    }
    p.ObliczKrotn();
}

// A read-only panel keeps its calculator usable.
template <class Panel, class Pom> void kalkulator(Panel& f, Pom&) {
    // The unnamed second parameter gives the function the panel-and-measurement shape that
    // PoZablokowaniu is handed; the measurement itself is not needed.
    f.bbKalkulator->setEnabled(true);
}

} // namespace wspolne

TCzynnikHalasFiz::TCzynnikHalasFiz() : TCzynnikHalasuSzkodliwego(u"TCzynnikHalasFiz"_s) {
    PowiazPanel<TvofrmHalasFiz, TPomCzynnikaHalasFiz>(&TvofrmHalasFiz::PrzekazOceneHalasFiz)
        .Strony([](auto& f, auto& p) {
            // The version's controls are set first, then the page boxes are chosen by version and
            // date.
            f.UstawWidocznosc(p.Wersja);
            return wspolne::Strony(RodzajHalasu::HalasFiz, p, {f.gbHalasF, f.gbHalasFProgDz});
        })
        .Czytaj([this](auto& f, auto& p) { wspolne::czytajPanel(*this, f, p); })
        .Pokaz([](auto& f, auto& p) {
            f.PokazPom(p);
            f.ObliczKrotnosc(nullptr);
        })
        .PoZablokowaniu(wspolne::kalkulator<TvofrmHalasFiz, TPomCzynnikaHalasFiz>);
}

// Two calculations exist for this panel, one for version 1 and one for the rest, so the display
// step has to choose between them after filling the controls.
TCzynnikHalasInfraFiz::TCzynnikHalasInfraFiz() : TCzynnikHalasuSzkodliwego(u"TCzynnikHalasInfraFiz"_s) {
    PowiazPanel<TvofrmHalasInfraFiz, TPomCzynnikaHalasInfraFiz>(
        &TvofrmHalasInfraFiz::PrzekazOceneHalasInfraFiz)
        .Strony([](auto& f, auto& p) {
            f.UstawWidocznosc(p.Wersja);
            return wspolne::Strony(RodzajHalasu::HalasInfraFiz, p,
                                   {f.gbHalasInfraF1, f.gbHalasInfraF2, f.gbHalasInfraNowy});
        })
        .Czytaj([this](auto& f, auto& p) { wspolne::czytajPanel(*this, f, p); })
        .Pokaz([](auto& f, auto& p) {
            f.PokazPom(p);
            // The window pointer can be null, hence the check. The exposure-time handler runs
            // after the panel is filled and before the multiples are calculated.
            if (framework::TfrmPomiar* o = framework::frmPomiar()) o->eCzasEkspExit();
            if (p.Wersja == 1)
                f.ObliczKrotnosc(nullptr);
            else
                f.ObliczKrotnosc2(nullptr);
        })
        .PoZablokowaniu(wspolne::kalkulator<TvofrmHalasInfraFiz, TPomCzynnikaHalasInfraFiz>);
}

bool TCzynnikHalasInfraFiz::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaHalasInfraFiz& p = wlasny(P);
    // The date is tested before UaktLimity, so a refused measurement keeps the limits it had. The
    // false result tells the caller that no update took place.
    if (!InfraFizDataDozwolona(wspolne::DataPomiaru(p))) {
        ui::prompter().warning(TytulUsunInfraFiz(), KomunikatUsunInfraFiz());
        return false;
    }
    p.UaktLimity();
    return true;
}

TCzynnikHalasUltraFiz::TCzynnikHalasUltraFiz() : TCzynnikHalasuSzkodliwego(u"TCzynnikHalasUltraFiz"_s) {
    // No PoZablokowaniu step is registered here, unlike in the other four constructors.
    PowiazPanel<TvofrmHalasUltra, TPomCzynnikaHalasUltraFiz>(&TvofrmHalasUltra::PrzekazOceneHalasUltra)
        .Strony([](auto& f, auto& p) {
            f.UstawWidocznosc(p.Wersja);
            return wspolne::Strony(RodzajHalasu::HalasUltraFiz, p,
                                   {f.gbHalasUltraZmierz, f.gbHalasUltra1, f.gbHalasUltra2, f.gbHalasUltra21,
                                    f.gbHalasUltra22, f.gbHalasUltra23});
        })
        .Czytaj([this](auto& f, auto& p) { wspolne::czytajPanel(*this, f, p); })
        .Pokaz([](auto& f, auto& p) {
            f.PokazPom(p);
            // Version 1 is rated by DajOcenePasm, any other version by DajOcene. Both run after
            // PokazPom has filled the panel.
            if (p.Wersja == 1)
                f.DajOcenePasm();
            else
                f.DajOcene(nullptr);
        });
}

void TCzynnikHalasUltraFiz::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynnikaHalasUltraFiz& p = wlasny(P);
    // The base read below overwrites the measurement, and Wersja is one of its mapped columns. The
    // values and the version are therefore copied beforehand, so that ZostawPasmaWersji can
    // combine what was there with what was read.
    const DaneHalasUltra Przed = p;
    const int Wersja = p.Wersja;
    TCzynnikHalasuSzkodliwego::DBReadDanePom(IdSesji, P, Tr);
    ZostawPasmaWersji(p, Przed, Wersja);
}

// ---------------------------------------------------------------------------------------
// The onerous kinds

template <class Pom> int& TCzynnikHalasuUciazliwego<Pom>::TypPomiaru(Pom& p) {
    // The two measurement classes name their room-type field differently. Returning a reference
    // lets the shared template code work with either one; if constexpr keeps the branch with the
    // missing field from being compiled.
    if constexpr (std::is_same_v<Pom, TPomCzynnikaHalasUc>)
        return p.TypPom;
    else
        return p.RodzPomieszcz;
}

template <class Pom> void TCzynnikHalasuUciazliwego<Pom>::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    framework::ZaznaczWgStanowiska(*this, St, IdCzynnika);
    // Cleared on each fill of the list, so an "Ok" given for an earlier workstation cannot change
    // a factor on this one.
    m_wybranoWDialogu = false;
    TfrmRodzajPomieszczenia* d = Dialog();
    if (!d || !St) return;
    // The dialog is preset from the workstation here only if the workstation already has this
    // factor.
    for (const auto& e : St->Czynniki())
        if (e.Object->ID == IdCzynnika) {
            d->UstawTypPom(St);
            break;
        }
}

template <class Pom>
bool TCzynnikHalasuUciazliwego<Pom>::UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) {
    QAbstractButton* Box = this->PowiazCheckBox(Kontrolka);
    // An unticked box gives false without opening the dialog. A ticked one gives true when no room
    // type is asked for, and otherwise the dialog's own result. Cancelling also clears the flag
    // left by an earlier "Ok".
    if (!Box->isChecked()) return false;
    TfrmRodzajPomieszczenia* d = Dialog();
    if (!d) return true;
    m_wybranoWDialogu = d->WykonajForm() == core::mrOk;
    return m_wybranoWDialogu;
}

template <class Pom> void TCzynnikHalasuUciazliwego<Pom>::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    QAbstractButton* Box = this->CheckBox();
    if (!Box || !St) return;
    if (!Box->isChecked()) {
        framework::UaktWgCheckBoxa(*this, St, IdCzynnika);
        return;
    }
    TfrmRodzajPomieszczenia* d = Dialog();
    bool Jest = false;
    for (const auto& e : St->Czynniki()) {
        auto* h = dynamic_cast<THalasSpecCzynnik*>(e.Object.get());
        // Both the ID and the owning kind must match. An entry with the same ID but another
        // Czynnik is not counted, so a new factor would still be added below.
        if (e.Object->ID != IdCzynnika || e.Object->Czynnik != this) continue;
        Jest = true;
        // A kept factor takes the room type only when it was chosen in the dialog this time: the
        // preset may come from the workstation's other onerous factor.
        if (h && d && m_wybranoWDialogu) h->TypPom = d->DajTypPom();
    }
    if (Jest) return;
    // Create supplies the plain factor with its code, name and group; the wrapper copies these and
    // adds the room type, 0 when there is no dialog.
    auto Plain = framework::TGenSpecCzynnik::Create(IdCzynnika, this, St);
    auto Nowy = std::make_unique<THalasSpecCzynnik>(*Plain, d ? d->DajTypPom() : 0, St);
    // The key is copied out first because Nowy is moved from in the append call, where the order
    // of evaluating the arguments is not fixed.
    const QString Klucz = Nowy->Nazwa;
    St->Czynniki().append(Klucz, std::move(Nowy));
}

template <class Pom>
void TCzynnikHalasuUciazliwego<Pom>::DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) {
    // Foreign IDs and a factor already on the workstation are ignored before the dialog opens, so
    // the user is not asked for a type that would go unused.
    if (IdCzynn != IdCzynnika) return;
    for (const auto& e : St->Czynniki())
        if (e.Object->ID == IdCzynn) return;
    int Typ = 0;
    if (TfrmRodzajPomieszczenia* d = Dialog()) {
        // A room type is asked for: the factor is put on only when the dialog closes with "Ok".
        d->UstawTypPom(St);
        if (d->WykonajForm() != core::mrOk) return;
        Typ = d->DajTypPom();
    }
    auto Plain = framework::TGenSpecCzynnik::Create(IdCzynn, this, St);
    auto Nowy = std::make_unique<THalasSpecCzynnik>(*Plain, Typ, St);
    const QString Klucz = Nowy->Nazwa;
    St->Czynniki().append(Klucz, std::move(Nowy));
}

template <class Pom>
void TCzynnikHalasuUciazliwego<Pom>::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    // Describes the one extra column of the room table and how to get its value from a factor. A
    // factor that is not a THalasSpecCzynnik is written with type 0.
    const framework::TabelaCzynnikaNaStanowisku Tabela{
        TabelaPomieszczen(), {u"TypPom"_s}, [](const framework::TGenSpecCzynnik& C) {
            return QVariantList{TypPomieszczenia(&C)};
        }};
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr, &Tabela);
}

template <class Pom>
void TCzynnikHalasuUciazliwego<Pom>::DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    auto& Lista = St->Czynniki();
    // Runs backwards because taking an entry out shifts those behind it; a forward loop would skip
    // the neighbour of each removed one. Factors of other kinds stay.
    for (int i = Lista.count() - 1; i >= 0; --i)
        if (Lista.object(i)->Czynnik == this) Lista.take(i);
    // The table name is the kind's own constant; the workstation is bound.
    db::Query q(Tr, u"SELECT d.ID, d.Kod, d.Nazwa, t.TypPom, d.IDGrupy, d.GrupaDostep, d.Typ FROM "_s +
                        TabelaPomieszczen() +
                        u" t JOIN DCzynn d ON d.ID = t.IDCzynn WHERE t.IDStan = :IdStan "
                        u"ORDER BY d.Nazwa"_s);
    q.bind(u"IdStan"_s, St->Id).exec();
    while (q.next()) {
        const QString Nazwa = q.value(2).toString();
        // The value positions follow the SELECT list, so a column added in the middle shifts them.
        // Position 3, the room type, is set separately after construction.
        auto C = std::make_unique<THalasSpecCzynnik>(q.value(0).toInt(), q.value(1).toString(), Nazwa, St,
                                                     this, q.value(4).toInt(), q.value(5).toString(),
                                                     q.value(6).toInt());
        C->TypPom = q.value(3).toInt();
        Lista.append(Nazwa, std::move(C));
    }
}

template <class Pom>
std::unique_ptr<Pom>
TCzynnikHalasuUciazliwego<Pom>::UtworzPomiar(framework::TSesjaPom* Sesja,
                                             std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    // A plain factor is replaced by one with room type 0 and no workstation, so that later casts
    // to THalasSpecCzynnik succeed. A null Spec is passed on as it is.
    if (Spec && !dynamic_cast<THalasSpecCzynnik*>(Spec.get()))
        Spec = std::make_unique<THalasSpecCzynnik>(*Spec, 0, nullptr);
    return std::make_unique<Pom>(Sesja, std::move(Spec));
}

template <class Pom> void TCzynnikHalasuUciazliwego<Pom>::PoOdczycie(Pom& p, db::Transaction& Tr) {
    Baza::PoOdczycie(p, Tr);
    // Runs after the base step and copies from the measurement to its factor copy, not the other
    // way round.
    if (auto* h = dynamic_cast<THalasSpecCzynnik*>(p.SpecCzynnik.get())) h->TypPom = TypPomiaru(p);
}

template <class Pom> void TCzynnikHalasuUciazliwego<Pom>::KopiujWlasne(const Pom&, Pom& Cel) {
    // The type is taken from Cel, not from the source, so the measurement's values must already
    // have been copied into Cel.
    if (auto* h = dynamic_cast<THalasSpecCzynnik*>(Cel.SpecCzynnik.get())) h->TypPom = TypPomiaru(Cel);
}

// The template's members are defined in this .cpp, so other translation units can link to them
// only through these instantiations. A further onerous measurement class needs its own line.
template class TCzynnikHalasuUciazliwego<TPomCzynnikaHalasUc>;
template class TCzynnikHalasuUciazliwego<TPomCzynnikaHalasInfraUc>;

TCzynnikHalasUc::TCzynnikHalasUc() : TCzynnikHalasuUciazliwego(u"TCzynnikHalasUc"_s) {
    PowiazPanel<TvofrmHalasUc, TPomCzynnikaHalasUc>(&TvofrmHalasUc::PrzekazOceneHalasUc)
        .Strony([](auto& f, auto& p) {
            f.UstawWidocznosc(p.Wersja);
            return wspolne::Strony(RodzajHalasu::HalasUc, p, {f.gbHalasU});
        })
        .Czytaj([this](auto& f, auto& p) { wspolne::czytajPanel(*this, f, p); })
        .Pokaz([](auto& f, auto& p) {
            f.PokazPom(p);
            // The panel is told the version before ObliczKrotnosc is called.
            f.WersjaHalasUc = p.Wersja;
            f.ObliczKrotnosc(nullptr);
        })
        .PoZablokowaniu(wspolne::kalkulator<TvofrmHalasUc, TPomCzynnikaHalasUc>);
}

TfrmRodzajPomieszczenia* TCzynnikHalasUc::Dialog() const {
    // Never null, so this kind asks for a room type whatever the reference date. The caller gets a
    // pointer to an existing form and must not delete it.
    return &TfrmRodzPomH::Forma();
}

QString TCzynnikHalasUc::TabelaPomieszczen() const {
    return u"OHalU"_s;
}

bool TCzynnikHalasUc::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaHalasUc& p = wlasny(P);
    auto* Kopia = dynamic_cast<THalasSpecCzynnik*>(p.SpecCzynnik.get());
    // The room type chosen last on the workstation wins over the one stored with the measurement.
    framework::TStanowisko* St =
        p.Sesja && p.Sesja->Stanowisko ? p.Sesja->Stanowisko : core::programState().BiezStanowisko;
    // The session's own workstation comes first, the program's current one is the fallback. If the
    // measurement holds type 1 and the workstation's factor type 2, the copy becomes 2 and the
    // limits are set for 2. Without a workstation or a matching factor the copy keeps its type;
    // without a copy, p.TypPom decides.
    if (St && Kopia)
        for (const auto& e : St->Czynniki())
            if (e.Object->ID == IdCzynnika) {
                Kopia->TypPom = TypPomieszczenia(e.Object.get());
                break;
            }
    p.UaktLimity(Kopia ? Kopia->TypPom : p.TypPom);
    return true;
}

TCzynnikHalasInfraUc::TCzynnikHalasInfraUc() : TCzynnikHalasuUciazliwego(u"TCzynnikHalasInfraUc"_s) {
    PowiazPanel<TvofrmHalasInfraUc, TPomCzynnikaHalasInfraUc>(&TvofrmHalasInfraUc::PrzekazOceneHalasInfraUc)
        .Strony([](auto& f, auto& p) {
            // Visibility depends on PracaKonc here, while the other panels switch on Wersja.
            f.UstawWidocznosc(p.PracaKonc);
            return wspolne::Strony(RodzajHalasu::HalasInfraUc, p, {f.gbHalasInfraU, f.gbHalasInfraU2});
        })
        .Czytaj([this](auto& f, auto& p) { Czytaj(f, p); })
        .Pokaz([](auto& f, auto& p) {
            // Returns before PokazPom, so an unrated measurement neither fills the panel nor
            // starts a calculation.
            if (!InfraUcOceniana(p.Wersja)) {
                ui::prompter().warning(u"Uwaga"_s, KomunikatInfraUcBezMetody());
                return;
            }
            f.PokazPom(p);
            if (p.Wersja == 1)
                f.ObliczKrotnosc(nullptr);
            else
                f.ObliczKrotnosc2(nullptr);
        })
        .PoZablokowaniu(wspolne::kalkulator<TvofrmHalasInfraUc, TPomCzynnikaHalasInfraUc>);
}

TfrmRodzajPomieszczenia* TCzynnikHalasInfraUc::Dialog() const {
    // Depends on the program's reference date, so the answer can change between calls. Callers ask
    // again each time and test for null; a factor added meanwhile gets room type 0.
    if (!InfraUcZRodzajemPomieszczenia(core::programState().DataStanu)) return nullptr;
    return &TfrmRodzPomHInfra::Forma();
}

QString TCzynnikHalasInfraUc::TabelaPomieszczen() const {
    return u"OHalInfU"_s;
}

bool TCzynnikHalasInfraUc::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    wlasny(P).UaktLimity();
    return true;
}

void TCzynnikHalasInfraUc::Czytaj(TvofrmHalasInfraUc& f, TPomCzynnikaHalasInfraUc& p) {
    const int Poprzednia = p.Wersja;
    UstalWersje(p, framework::zmianaDatyPomiaru());
    // The edits are read by the method they were shown with (a measurement of version 0 shows
    // none); a version moved by the date is shown by its own method the next time.
    if (InfraUcOceniana(Poprzednia)) {
        // Reads into a copy, so a failed read leaves the measurement's values alone and the
        // version is all that has to be undone. If a date moves version 1 to 2, the edits are
        // still read as version 1 and the measurement then carries version 2.
        DaneHalasInfraUc d = p;
        try {
            f.CzytajPom(d, Poprzednia);
        } catch (...) {
            p.Wersja = Poprzednia;
            throw;
        }
        // Sets the settled version again in case CzytajPom changed it in the copy. The assignment
        // below replaces the noise data alone; the framework part of the measurement is not
        // touched.
        d.Wersja = p.Wersja;
        static_cast<DaneHalasInfraUc&>(p) = d;
    }
    p.ObliczKrotn();
}

} // namespace kelm::noise
