/*
 * Ties lighting measurements to their entry boxes and carries the workstation's lighting factors
 * between the checkbox, the factor list and the database. Reading a box settles the method version
 * first, then takes the values, then computes the multiples. On the workstation side the reference
 * date decides the path: before the method change a room type is chosen, saved and read with the
 * factor, afterwards only the factor itself. A stored measurement refills its factor copy after
 * reading, from its own row or, for the older version, with the help of the norm dictionary.
 * Several older limits are taken from the form, so they depend on what it holds at that moment.
 */
#include "factors/vibration_lighting/lighting/kinds.h"

#include "core/database_connection.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/lighting/spec_factor.h"
#include "framework/entry_panel.h"
#include "framework/measurement_values.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QSet>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

// A room type of a stored factor that the dictionary does not hold: the factor stays, the user
// is told which type is missing.
void ostrzezBrakRodzaju(int IDPom, const QString& Czynnik) {
    // The id is put in first and the factor name last, so a percent sign followed by a digit
    // inside the name is not taken for a placeholder.
    ui::prompter().warning(u"Uwaga"_s,
                           u"Rodzaj pomieszczenia o identyfikatorze %1 nie występuje w słowniku norm "
                           u"oświetlenia (czynnik: %2)."_s.arg(IDPom)
                               .arg(Czynnik));
}

// The members stand in the column order of the SELECT in rodzajStary, which fills them by
// position; changing one order means changing the other.
struct RodzajZeSlownika {
    QString NazwaPom;
    float DopNatz = 0;
    int KlasaOlsn = 0;
};

// The DNDSOsw row of a room type; nothing for 0 or a type the dictionary lacks (reported).
std::optional<RodzajZeSlownika> rodzajStary(int IDPom, const QString& Czynnik, db::Transaction& Tr) {
    if (IDPom == 0) return std::nullopt;
    db::Query& q = Tr.prepared(u"SELECT NazwaPom, DopNatz, KlasaOlsn FROM DNDSOsw WHERE ID = :Id"_s);
    q.bind(u"Id"_s, IDPom).exec();
    // The message is given here, so callers only have to handle the empty result. An id of 0 has
    // already returned without a message.
    if (!q.next()) {
        ostrzezBrakRodzaju(IDPom, Czynnik);
        return std::nullopt;
    }
    return RodzajZeSlownika{q.value(0).toString(), q.value(1).toFloat(), q.value(2).toInt()};
}

} // namespace

// The comparison is strict: a reference date one day before the change gives true, the day of the
// change itself gives false.
bool DataStanuPrzedZmianaOsw() {
    return core::programState().DataStanu < DataWersji2();
}

// ---------------------------------------------------------------------------------------
// What the five kinds share

template <class Pom, class Forma>
TCzynnikOswietl<Pom, Forma>::TCzynnikOswietl(const QString& Klasa) : Baza(Klasa, Pom::Mapa()) {
    // The callbacks capture this because the version decision is virtual: flicker overrides it,
    // and the same reading path then asks the user nothing.
    this->template PowiazPanel<Forma, Pom>(&Forma::PrzekazOcene)
        .Strony([this](Forma& f, Pom& p) {
            if (p.DajIdCzynn() != Pom::Rodzaj) throw this->BladObcegoCzynnika(p.DajNazweCzynn());
            return f.DajStrony(p);
        })
        .Czytaj([this](Forma& f, Pom& p) {
            // The old version is kept because the new one is written into the measurement before
            // the box is read; CzytajPom thus receives a measurement that already carries the
            // decided version.
            const int Poprzednia = p.Wersja;
            const OdczytPanelu o = DecyzjaWersji(p);
            p.Wersja = o.Wersja;
            try {
                f.CzytajPom(p, o.Wyczysc);
            } catch (...) {
                // Without this a failed reading would leave, for example, version 1 values marked
                // as version 2. The exception goes on to the caller and the multiples are not
                // recomputed.
                p.Wersja = Poprzednia;
                throw;
            }
            p.ObliczKrotn();
        })
        .Pokaz([](Forma& f, Pom& p) { f.PokazPom(p); });
}

template <class Pom, class Forma>
void TCzynnikOswietl<Pom, Forma>::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Uciążliwe"_s;
}

// The answer stays empty when the question was not put, so WersjaPoOdczycie can tell "not asked"
// from "No". The result carries both the version and whether the measured values are to be
// cleared.
template <class Pom, class Forma> OdczytPanelu TCzynnikOswietl<Pom, Forma>::DecyzjaWersji(const Pom& p) {
    const QDate Data = p.DajDatePomiaru();
    std::optional<bool> Odpowiedz;
    if (PytajOZmianeMetody(p.Wersja, Data, framework::zmianaDatyPomiaru()))
        Odpowiedz = ui::prompter().yesNo(u"Potwierdzenie"_s, PytanieOZmianeMetody()) == ui::Answer::Yes;
    return WersjaPoOdczycie(p.Wersja, Data, Odpowiedz);
}

// ---------------------------------------------------------------------------------------
// Illuminance and glare: the workstation's room type

template <class Pom, class Forma>
TCzynnikOswietlZPom<Pom, Forma>::TCzynnikOswietlZPom(const QString& Klasa, QString TabelaPom)
    : Baza(Klasa), m_tabelaPom(std::move(TabelaPom)) {}

// Returns whether the factor may be put on. Nothing is written to the workstation here; the choice
// stays in the dialog until UaktListeCzynnNaStan fetches it.
template <class Pom, class Forma>
bool TCzynnikOswietlZPom<Pom, Forma>::UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) {
    this->PowiazCheckBox(Kontrolka);
    if (!DataStanuPrzedZmianaOsw()) return true;
    // The first factor of this kind already on the workstation is handed to the dialog; it stays
    // null when there is no workstation or no such factor.
    const TOswSpecCzynnik* Czynnik = nullptr;
    if (St)
        for (const auto& e : St->DajCzynniki())
            if (e.Object->ID == Pom::Rodzaj && !Czynnik) Czynnik = JakoOswSpec(e.Object.get());
    return TuffrmOswStan::Forma().WykonajForm(Czynnik);
}

template <class Pom, class Forma>
void TCzynnikOswietlZPom<Pom, Forma>::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    QAbstractButton* Box = this->CheckBox();
    if (!Box || !St) return;
    const bool Zaznaczony = Box->isChecked();
    // The choice stays empty when the box is clear, the newer method applies or the dialog was
    // never created. A factor already listed then keeps the room type it has.
    std::optional<TuffrmOswStan::Wybor> Wybor;
    if (Zaznaczony && DataStanuPrzedZmianaOsw() && TuffrmOswStan::Istnieje())
        Wybor = TuffrmOswStan::Forma().DajWybor();
    const auto ustaw = [&Wybor](TOswSpecCzynnik* c) {
        if (c && Wybor)
            c->UstawPomieszczenie(Wybor->IDPom, Wybor->NazwaPom, Wybor->DopNatz, Wybor->KlasaOlsn);
    };
    auto& Czynniki = St->DajCzynniki();
    bool Jest = false;
    // The index moves on only when the entry stays. After a removal the next factor slides into
    // the same position, so advancing there would skip it.
    for (int i = 0; i < Czynniki.count();) {
        framework::TGenSpecCzynnik* c = Czynniki.object(i);
        if (c->ID != Pom::Rodzaj || c->Czynnik != this) {
            ++i;
            continue;
        }
        if (!Zaznaczony) {
            St->UsunCzynnik(i);
            continue;
        }
        // An existing factor is updated in place, and the flag keeps a second one from being added
        // below.
        Jest = true;
        ustaw(dynamic_cast<TOswSpecCzynnik*>(c));
        ++i;
    }
    if (!Zaznaczony || Jest) return;
    auto Nowy = TOswSpecCzynnik::Create(Pom::Rodzaj, this, St);
    ustaw(Nowy.get());
    // The name is copied before the pointer is moved: the order in which call arguments are
    // evaluated is not fixed, so reading it inside the append call could meet an emptied pointer.
    const QString Nazwa = Nowy->Nazwa;
    Czynniki.append(Nazwa, std::move(Nowy));
}

template <class Pom, class Forma>
void TCzynnikOswietlZPom<Pom, Forma>::DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) {
    // The check goes by factor id alone, so a second call with the same id changes nothing.
    for (const auto& e : St->Czynniki())
        if (e.Object->ID == IdCzynn) return;
    auto Nowy = TOswSpecCzynnik::Create(IdCzynn, this, St);
    const QString Nazwa = Nowy->Nazwa;
    St->Czynniki().append(Nazwa, std::move(Nowy));
}

// Saves by deleting and inserting again within the caller's transaction, so a factor taken off the
// list disappears from the table. The date test is made once, so that the deletion and the
// insertion of room rows follow the same rule.
template <class Pom, class Forma>
void TCzynnikOswietlZPom<Pom, Forma>::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    const bool Przed = DataStanuPrzedZmianaOsw();
    const db::Params Klucz{{u"IdStan"_s, St->Id}, {u"IdCzynn"_s, Pom::Rodzaj}};
    db::Query(Tr, u"DELETE FROM OCzStan WHERE IDStan = :IdStan AND IDCzynn = :IdCzynn"_s).bind(Klucz).exec();
    if (Przed)
        db::Query(Tr, u"DELETE FROM "_s + m_tabelaPom + u" WHERE IDStan = :IdStan"_s)
            .bind(u"IdStan"_s, St->Id)
            .exec();
    for (const auto& e : St->Czynniki()) {
        const framework::TGenSpecCzynnik& C = *e.Object;
        // Factors of other kinds share the list and are left to their own kind objects.
        if (C.Czynnik != this) continue;
        db::Query& q =
            Tr.prepared(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:IdStan, :IdCzynn, 1)"_s);
        q.bind({{u"IdStan"_s, St->Id}, {u"IdCzynn"_s, C.ID}}).exec();
        if (!Przed) continue;
        const TOswSpecCzynnik* o = JakoOswSpec(&C);
        db::Query& r = Tr.prepared(u"INSERT INTO "_s + m_tabelaPom +
                                   u" (IDStan, IDCzynn, IDPom) VALUES (:IdStan, :IdCzynn, :IdPom)"_s);
        // A factor without lighting data still gets a room row, with room id 0, which
        // DBReadCzynnNaStan reads back without a warning.
        r.bind({{u"IdStan"_s, St->Id}, {u"IdCzynn"_s, C.ID}, {u"IdPom"_s, o ? o->IDPom : 0}}).exec();
    }
}

template <class Pom, class Forma>
void TCzynnikOswietlZPom<Pom, Forma>::DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    auto& Czynniki = St->Czynniki();
    // Runs from the end because take shifts the later entries down. Clearing the kind's own
    // factors first keeps a repeated read from doubling them.
    for (int i = Czynniki.count() - 1; i >= 0; --i)
        if (Czynniki.object(i)->Czynnik == this) Czynniki.take(i);
    const bool Przed = DataStanuPrzedZmianaOsw();
    // Every OCzStan row of the kind is listed, with or without its room row, so that saving the
    // workstation never loses it.
    const QString Pomieszczenie =
        Przed
            ? u", r.IDPom AS R_IDPOM, n.ID AS N_ID, n.NazwaPom AS N_NAZWA, n.DopNatz AS N_DOP, "
              u"n.KlasaOlsn AS N_KLASA FROM OCzStan o JOIN DCzynn d ON d.ID = o.IDCzynn LEFT JOIN "_s +
                  m_tabelaPom +
                  u" r ON r.IDStan = o.IDStan AND r.IDCzynn = o.IDCzynn LEFT JOIN DNDSOsw n ON n.ID = r.IDPom "_s
            : u" FROM OCzStan o JOIN DCzynn d ON d.ID = o.IDCzynn "_s;
    db::Query q(Tr, u"SELECT d.ID, d.Kod, d.Nazwa, d.IdGrupy, d.GrupaDostep, d.Typ"_s + Pomieszczenie +
                        u"WHERE o.IDStan = :IdStan AND o.IDCzynn = :IdCzynn ORDER BY d.Nazwa"_s);
    q.bind({{u"IdStan"_s, St->Id}, {u"IdCzynn"_s, Pom::Rodzaj}}).exec();
    QSet<int> Wczytane;
    while (q.next()) {
        const int Id = q.value(u"ID"_s).toInt();
        if (Wczytane.contains(Id)) continue; // a second room row of the same factor
        Wczytane.insert(Id);
        const QString Nazwa = q.value(u"Nazwa"_s).toString();
        int IDPom = 0, Klasa = 0;
        QString NazwaPom;
        float DopNatz = 0;
        // The date test must come first, since the room columns are in the SELECT only before the
        // method change.
        if (Przed && !q.isNull(u"R_IDPOM"_s)) {
            IDPom = q.value(u"R_IDPOM"_s).toInt();
            if (!q.isNull(u"N_ID"_s)) {
                NazwaPom = q.value(u"N_NAZWA"_s).toString();
                DopNatz = q.value(u"N_DOP"_s).toFloat();
                Klasa = q.value(u"N_KLASA"_s).toInt();
            } else if (IDPom != 0) {
                ostrzezBrakRodzaju(IDPom, Nazwa);
            }
        }
        Czynniki.append(Nazwa, std::make_unique<TOswSpecCzynnik>(
                                   Id, q.value(u"Kod"_s).toString(), Nazwa, IDPom, NazwaPom, DopNatz, Klasa,
                                   St, this, q.value(u"IdGrupy"_s).toInt(),
                                   q.value(u"GrupaDostep"_s).toString(), q.value(u"Typ"_s).toInt()));
    }
}

template <class Pom, class Forma>
std::unique_ptr<Pom>
TCzynnikOswietlZPom<Pom, Forma>::UtworzPomiar(framework::TSesjaPom* Sesja,
                                              std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    return std::make_unique<Pom>(Sesja, TOswSpecCzynnik::Z(std::move(Spec)));
}

// The room data is set after the measurement's own follow-up to reading. Only version 2 gets its
// confidence level filled in; for other versions it is emptied.
template <class Pom, class Forma>
void TCzynnikOswietlZPom<Pom, Forma>::PoOdczycie(Pom& p, db::Transaction& Tr) {
    p.PoOdczycie();
    UstawPomieszczenieKopii(p, Tr);
    if (p.Wersja == 2)
        framework::UzupelnijPozUfnosc(p, Tr);
    else
        p.PozUfnosc.clear();
}

// The template members are defined in this source file, so other sources can link only to the
// instances listed here. A new lighting kind needs its own line, and a second one if it uses room
// types.
template class TCzynnikOswietl<TPomCzynnikaOswNatz, TuffrmOswNatz>;
template class TCzynnikOswietl<TPomCzynnikaOswOlsn, TuffrmOswOlsn>;
template class TCzynnikOswietl<TPomCzynnikaOswRown, TuffrmOswRown>;
template class TCzynnikOswietl<TPomCzynnikaOswTetn, TuffrmOswTetn>;
template class TCzynnikOswietl<TPomCzynnikaOswBarw, TuffrmOswBarw>;
template class TCzynnikOswietlZPom<TPomCzynnikaOswNatz, TuffrmOswNatz>;
template class TCzynnikOswietlZPom<TPomCzynnikaOswOlsn, TuffrmOswOlsn>;

// ---------------------------------------------------------------------------------------
// Illuminance

TCzynnikOswietlN::TCzynnikOswietlN() : TCzynnikOswietlZPom(u"TCzynnikOswietlN"_s, u"OOswNatz"_s) {}

// At version 1 the limit follows the room type held in the factor; from version 2 the
// measurement's own limit is left alone.
bool TCzynnikOswietlN::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaOswNatz& p = wlasny(P);
    if (p.Wersja <= 1)
        if (const TOswSpecCzynnik* o = JakoOswSpec(P.SpecCzynnik.get())) p.WartDopOswN = o->DopNatz;
    return true;
}

void TCzynnikOswietlN::WczytajRodzajePom(QTreeWidget* Drzewo) {
    WypelnijDrzewo(Drzewo, WczytajDrzewoRodzajow(core::DajBazeDanych(), false));
}

void TCzynnikOswietlN::UstawPomieszczenieKopii(TPomCzynnikaOswNatz& p, db::Transaction& Tr) {
    auto* o = dynamic_cast<TOswSpecCzynnik*>(p.SpecCzynnik.get());
    if (!o) return;
    if (p.Wersja == 2) {
        o->UstawPomieszczenie(p.IDPomiesz, p.NazwaPomiesz, p.WartDopOswN, 0);
        return;
    }
    // The dictionary supplies only the name and glare class; the limit stays the one stored with
    // the measurement. If the row holds 300 and the dictionary now says 500, the factor copy gets
    // 300.
    const auto r = rodzajStary(p.IDPomiesz, p.DajNazweCzynn(), Tr);
    o->UstawPomieszczenie(p.IDPomiesz, r ? r->NazwaPom : QString(), p.WartDopOswN, r ? r->KlasaOlsn : 0);
}

// ---------------------------------------------------------------------------------------
// Glare

TCzynnikOswietlO::TCzynnikOswietlO() : TCzynnikOswietlZPom(u"TCzynnikOswietlO"_s, u"OOswOlsn"_s) {}

bool TCzynnikOswietlO::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaOswOlsn& p = wlasny(P);
    // The newer version has one fixed luminance limit, the older one takes the limit from the
    // form, whichever measurement is passed in.
    p.WartDopOswO = p.Wersja > 1 ? kLuminancjaGranicznaV2 : TuffrmOswOlsn::Forma().DajLuminancjeDop();
    return true;
}

void TCzynnikOswietlO::UstawPomieszczenieKopii(TPomCzynnikaOswOlsn& p, db::Transaction& Tr) {
    auto* o = dynamic_cast<TOswSpecCzynnik*>(p.SpecCzynnik.get());
    if (!o) return;
    if (p.Wersja == 2) {
        o->UstawPomieszczenie(p.IDPomiesz, QString(), p.WartDopOswO, p.KlasaOlsn);
        return;
    }
    p.OswOlsnNP = 0;
    const auto r = rodzajStary(p.IDPomiesz, p.DajNazweCzynn(), Tr);
    if (!r) {
        // The stored class stays with the measurement when the type is gone.
        o->UstawPomieszczenie(p.IDPomiesz, QString(), 0, p.KlasaOlsn);
        return;
    }
    // Unlike illuminance, the dictionary wins here: its limit goes into the factor copy and its
    // glare class replaces the stored one. A stored class 2 becomes 3 if the dictionary now says
    // 3.
    o->UstawPomieszczenie(p.IDPomiesz, r->NazwaPom, r->DopNatz, r->KlasaOlsn);
    p.KlasaOlsn = r->KlasaOlsn;
}

// ---------------------------------------------------------------------------------------
// Uniformity

TCzynnikOswietlR::TCzynnikOswietlR() : TCzynnikOswietl(u"TCzynnikOswietlR"_s) {
    PowiazanyPanel<TuffrmOswRown, TPomCzynnikaOswRown>().PoZablokowaniu(
        [](TuffrmOswRown& f, TPomCzynnikaOswRown&) { f.rgOswRown->setEnabled(true); });
}

// From version 2 there are separate limits for the task area and the surroundings. At version 1
// only the first is set, from the form, and the other is left as it was.
bool TCzynnikOswietlR::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaOswRown& p = wlasny(P);
    if (p.Wersja > 1) {
        p.WartDopOswR = kWymRownZadania;
        p.WartDopOswROt = kWymRownOtoczenia;
    } else {
        p.WartDopOswR = TuffrmOswRown::Forma().DajWartDopRown();
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Flicker

TCzynnikOswietlT::TCzynnikOswietlT() : TCzynnikOswietl(u"TCzynnikOswietlT"_s) {}

// Flicker has no limit to refresh here, so the measurement is not touched.
bool TCzynnikOswietlT::UaktWartDopPom(framework::TGenPomCzynnika&) {
    return true;
}

OdczytPanelu TCzynnikOswietlT::DecyzjaWersji(const TPomCzynnikaOswTetn& p) {
    // The false means the measured values are kept even when the version changes.
    return {WersjaTetnienia(p.Wersja, p.DajDatePomiaru()), false};
}

void TCzynnikOswietlT::KopiujWlasne(const TPomCzynnikaOswTetn&, TPomCzynnikaOswTetn& c) {
    // The date is read from the copy, not from the source, because the two may differ.
    c.Wersja = WersjaKopiiTetnienia(c.DajDatePomiaru());
}

void TCzynnikOswietlT::PoKopiiDanychOgolnych(const framework::TGenPomCzynnika&,
                                             framework::TGenPomCzynnika& Cel) {
    TPomCzynnikaOswTetn& c = wlasny(Cel);
    // The same rule is applied when only general data is copied, so the target's version agrees
    // with its own date.
    c.Wersja = WersjaKopiiTetnienia(c.DajDatePomiaru());
}

// ---------------------------------------------------------------------------------------
// Colour rendering

TCzynnikOswietlB::TCzynnikOswietlB() : TCzynnikOswietl(u"TCzynnikOswietlB"_s) {}

// Only the older version takes its limit from the form; a later one keeps what the measurement
// holds.
bool TCzynnikOswietlB::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaOswBarw& p = wlasny(P);
    if (p.Wersja <= 1) p.WartDopOswB = TuffrmOswBarw::Forma().DajWartDopRa();
    return true;
}

} // namespace kelm::lighting
