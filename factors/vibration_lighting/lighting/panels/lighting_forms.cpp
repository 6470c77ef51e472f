/*
 * Builds the entry panels for illuminance and uniformity and rates what is typed into them. Each
 * form holds two group boxes, one per method version, and PanelWersji2 decides which one is in
 * use. PokazPom fills the edits and then runs the exit handler, which parses the edits, asks the
 * rules for a rating, shows the multiples and reports the code through Ocena; CzytajPom carries
 * the edits back into the measurement. A text that is not a number travels as an exception from
 * liczba to obsluz or czytaj, so liczba has to be called inside one of these two.
 */
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "core/delphi.h"
#include "core/message_window.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/rules/lighting_ratings.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

// A text that is not a number in the edit: the handler ends.
struct BladFormatuOsw {
    // The edit that gets the focus back; it is only pointed to, and its form keeps owning it.
    QLineEdit* Edycja;
};

bool opcjaCNP() {
    return core::Opcje().RyzykoCNP;
}

QLabel* opis(QWidget* Rodzic, const QString& Tekst) {
    auto* l = framework::etykietaPanelu(Rodzic, Tekst);
    l->setWordWrap(true);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------
// What the forms share

TPanelOsw::TPanelOsw(const QString& Nazwa, const QString& Tytul) {
    setObjectName(Nazwa);
    setWindowTitle(Tytul);
    core::ustawKolor(this, core::kKolorPaneli);
}

QString TPanelOsw::KomunikatFormatu() {
    return KomunikatNiepoprawnegoFormatu();
}

// The same code fills all four places of the callback. While no callback is set, the rating is
// dropped without a message.
void TPanelOsw::Ocena(int Kod) const {
    if (PrzekazOcene) PrzekazOcene(Kod, Kod, Kod, Kod, 0);
}

// Wraps the event handlers: a bad number ends the handler with a message and nothing is thrown
// further. What ran before the bad number stays done, so the handlers parse all their edits before
// they write a result. In a nested call the inner obsluz deals with the error, and the user sees
// one message.
void TPanelOsw::obsluz(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladFormatuOsw& b) {
        ui::prompter().message(KomunikatFormatu());
        b.Edycja->setFocus();
    }
}

// Wraps the reading into a measurement. Here the error has to reach the caller, or it would go on
// with a measurement that was not read; the focus is therefore set before the throw. The message
// is left to whoever catches the exception.
void TPanelOsw::czytaj(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladFormatuOsw& b) {
        b.Edycja->setFocus();
        throw core::Exception(KomunikatFormatu());
    }
}

// An empty edit counts as 0, so a blank and a typed zero rate alike. The const_cast is needed
// because the handler that catches the error sets the focus on the edit.
double TPanelOsw::liczba(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return 0;
    const std::optional<double> v = core::TryStrToFloat(t);
    if (!v) throw BladFormatuOsw{const_cast<QLineEdit*>(e)};
    return *v;
}

void TPanelOsw::ustaw(QLineEdit* e, float v) {
    e->setText(core::FormatujLiczbeSingle(v));
}

// Lets the rule decide, from the window's state and the rating, whether a CNP rating is stored and
// whether the uncertainty message appears. ZKontrolki is true when a control set off the rating
// and false when a measurement is only being displayed.
void TPanelOsw::UstalSkutekNiepewnosci(bool ZKontrolki, bool Zaliczona) {
    framework::TfrmPomiar* o = framework::frmPomiar();
    // Without a measurement window the first and fourth arguments are false. The lines below use o
    // without testing it again, so they rely on the rule giving neither a rating nor a message in
    // that case.
    const lighting::SkutekNiepewnosci s = SkutekSprawdzeniaNiepewnosci(
        o && o->isActiveWindow(), opcjaCNP(), ZKontrolki, o && o->SprawdzNiepewnosc, Zaliczona);
    if (s.OcenaCNP && o->BiezPomiar) o->BiezPomiar->OcenaCNP = qint16(*s.OcenaCNP);
    if (!s.Komunikat) return;
    if (core::TfrmMessage* m = core::frmMessage())
        m->PokazKomunikat(KomunikatNiepewnosci());
    else
        ui::prompter().message(KomunikatNiepewnosci());
    // The flag is an input of the rule above; clearing it after the message tells the next check
    // that this one has been given. When no message is due, the flag is left as it is.
    o->SprawdzNiepewnosc = false;
}

// Button ids are the positions in Pozycje, so checkedId() can serve directly as a table index; it
// is -1 while nothing is checked. Ramka is handed back to the caller and owns both the buttons and
// the group.
QButtonGroup* TPanelOsw::grupaRadio(QWidget* Rodzic, QGroupBox*& Ramka, const QString& Nazwa,
                                    const QString& Tytul, const QStringList& Pozycje, int Kolumny) {
    Ramka = new QGroupBox(Tytul, Rodzic);
    Ramka->setObjectName(Nazwa);
    auto* g = new QGridLayout(Ramka);
    auto* grupa = new QButtonGroup(Ramka);
    for (int i = 0; i < Pozycje.size(); ++i) {
        auto* r = new QRadioButton(Pozycje.at(i), Ramka);
        grupa->addButton(r, i);
        // Fills row by row: with two columns, item 3 lands in row 1, column 1.
        g->addWidget(r, i / Kolumny, i % Kolumny);
    }
    return grupa;
}

// Adds two rows, Wiersz and Wiersz + 1, so the caller's next free row is Wiersz + 2. The grid must
// already be installed on its widget, since the edits take their parent from it. Sufiks keeps the
// object names of the two versions apart, as in eNrPlaszcz and eNrPlaszcz01.
void TPanelOsw::wierszePlaszczyzny(QGridLayout* Siatka, int Wiersz, const QString& Sufiks, QLineEdit*& Nr,
                                   QLineEdit*& Nazwa) {
    QWidget* p = Siatka->parentWidget();
    Siatka->addWidget(opis(p, u"Nr płaszczyzny"_s), Wiersz, 0);
    Siatka->addWidget(Nr = framework::edycjaPanelu(p, u"eNrPlaszcz"_s + Sufiks, false), Wiersz, 1);
    Siatka->addWidget(opis(p, u"Nazwa płaszczyzny"_s), Wiersz + 1, 0);
    Siatka->addWidget(Nazwa = new QLineEdit(p), Wiersz + 1, 1, 1, 2);
    Nazwa->setObjectName(u"eNazwaPlaszcz"_s + Sufiks);
    Nazwa->setMaxLength(40);
    Nr->setText(u"1"_s);
}

QPushButton* TPanelOsw::przyciskWyboru(QWidget* Rodzic) {
    auto* b = new QPushButton(u"Wybierz"_s, Rodzic);
    b->setObjectName(u"bPom"_s);
    return b;
}

// Label and edit share one widget, so that DajStrony can show or hide both with a single call.
QWidget* TPanelOsw::panelCNP(QWidget* Rodzic, const QString& Etykieta, const QString& NazwaEdycji,
                             QLineEdit*& Edycja) {
    auto* w = new QWidget(Rodzic);
    w->setObjectName(u"pCNP"_s);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(opis(w, Etykieta));
    l->addWidget(Edycja = framework::edycjaPanelu(w, NazwaEdycji, false));
    return w;
}

// A blank edit becomes 0. On success the edit is rewritten with the accepted number, so the rating
// that follows parses the same value; on false the message has been shown, the focus is back in
// the edit and the caller must not rate.
bool TPanelOsw::NiepewnoscCalkowitaZEdycji(QLineEdit* e) {
    const QString t = e->text().trimmed();
    const std::optional<int> u = t.isEmpty() ? std::optional<int>(0) : NiepewnoscCalkowita(t);
    if (!u) {
        ui::prompter().message(KomunikatNiepewnoscCalkowita());
        e->setFocus();
        return false;
    }
    e->setText(QString::number(*u));
    return true;
}

void TPanelOsw::zaznacz(QButtonGroup* Grupa, int Id) {
    if (QAbstractButton* b = Grupa->button(Id)) {
        core::SilentCheck(b, true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. An id without a button, such as -1, leads here.
    Grupa->setExclusive(false);
    for (QAbstractButton* b : Grupa->buttons())
        core::SilentCheck(b, false);
    Grupa->setExclusive(true);
}

// ---------------------------------------------------------------------------------------
// Illuminance

TuffrmOswNatz::TuffrmOswNatz() : TPanelOsw(u"uffrmOswNatz"_s, u"Natęzenie oświetlenia"_s) {
    // editingFinished comes from the user leaving the edit or pressing Enter, not from setText.
    // Code that fills the edits therefore has to call the rating handler itself, as PokazPom and
    // bPomClick do.
    auto polacz = [this](QLineEdit* e, auto f) {
        connect(e, &QLineEdit::editingFinished, this, db::guard(f, this));
    };
    const QString Tytul = u"Oświetlenie  - parametr: natężenie oświetlenia."_s;

    gbOswNatz = new QGroupBox(Tytul, this);
    gbOswNatz->setObjectName(u"gbOswNatz"_s);
    {
        QWidget* p = gbOswNatz;
        auto* g = new QGridLayout(p);
        g->addWidget(opis(p, u"Minimalne dopuszczalne średnie natężenie oświetlenia [lx]"_s), 0, 0);
        g->addWidget(eWartDopOswNatz = framework::edycjaPanelu(p, u"eWartDopOswNatz"_s, true), 0, 1);
        g->addWidget(opis(p, u"Zmierzone średnie natężenie oświetlenia [lx]"_s), 1, 0);
        g->addWidget(eWartZmOswNatz = framework::edycjaPanelu(p, u"eWartZmOswNatz"_s, false), 1, 1);
        g->addWidget(opis(p, u"Krotność"_s), 2, 0);
        g->addWidget(eKrotnOswNatz = framework::edycjaPanelu(p, u"eKrotnOswNatz"_s, true), 2, 1);
        wierszePlaszczyzny(g, 3, QString(), eNrPlaszcz, eNazwaPlaszcz);
        polacz(eWartZmOswNatz, [this] { OnExiteWartZmOswNatz(); });
    }

    gbOswNatz01 = new QGroupBox(Tytul, this);
    gbOswNatz01->setObjectName(u"gbOswNatz01"_s);
    {
        QWidget* p = gbOswNatz01;
        auto* g = new QGridLayout(p);
        g->addWidget(opis(p, u" Rodzaj wnętrza (strefy), zadania lub czynności:"_s), 0, 0, 1, 3);
        mNazwaPom = new QPlainTextEdit(p);
        mNazwaPom->setObjectName(u"mNazwaPom"_s);
        mNazwaPom->setReadOnly(true);
        mNazwaPom->setMaximumHeight(50);
        g->addWidget(mNazwaPom, 1, 0, 1, 3);
        bPom = przyciskWyboru(p);
        connect(bPom, &QPushButton::clicked, this, db::guard([this] { bPomClick(); }, this));
        g->addWidget(bPom, 1, 3);
        g->addWidget(opis(p, u"Pole zadania"_s), 2, 1);
        g->addWidget(opis(p, u"Pole bezpośredniego otoczenia oraz strefy komunikacyjne"_s), 2, 2);
        g->addWidget(opis(p, u"Eksploatacyjne natężenie oświetlenia [lx]"_s), 3, 0);
        g->addWidget(eWartDopOswNatz01 = framework::edycjaPanelu(p, u"eWartDopOswNatz01"_s, true), 3, 1);
        g->addWidget(eWartDopOswNatzOt01 = framework::edycjaPanelu(p, u"eWartDopOswNatzOt01"_s, true), 3, 2);
        g->addWidget(opis(p, u"Zmierzone średnie natężenie oświetlenia [lx]"_s), 4, 0);
        g->addWidget(eWartZmOswNatz01 = framework::edycjaPanelu(p, u"eWartZmOswNatz01"_s, false), 4, 1);
        g->addWidget(eWartZmOswNatzOt01 = framework::edycjaPanelu(p, u"eWartZmOswNatzOt01"_s, false), 4, 2);
        g->addWidget(opis(p, u"Krotność"_s), 5, 0);
        g->addWidget(eKrotnOswNatz01 = framework::edycjaPanelu(p, u"eKrotnOswNatz01"_s, true), 5, 1);
        g->addWidget(eKrotnOswNatzOt01 = framework::edycjaPanelu(p, u"eKrotnOswNatzOt01"_s, true), 5, 2);
        wierszePlaszczyzny(g, 6, u"01"_s, eNrPlaszcz01, eNazwaPlaszcz01);
        pCNP = panelCNP(p, u"Niepewność [lx]"_s, u"edOswNatNP"_s, edOswNatNP);
        g->addWidget(pCNP, 8, 0, 1, 3);
        // The edit is captured by value because the loop variable is gone when the signal arrives.
        // It is passed as Sender, whose being non-null marks a change made by the user.
        for (QLineEdit* e : {eWartZmOswNatz01, eWartZmOswNatzOt01})
            polacz(e, [this, e] { eWartZmOswNatz01Exit(e); });
        polacz(edOswNatNP, [this] { edOswNatNPExit(); });
        polacz(eWartDopOswNatz01, [this] { eWartDopOswNatz01Exit(); });
    }
}

TuffrmOswNatz& TuffrmOswNatz::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmOswNatz>(u"TuffrmOswNatz"_s);
}

// The uncertainty row is hidden first and shown again only for version 2 with the CNP option on.
// The option is read at each call, so a change takes effect when the pages are next asked for.
QList<QGroupBox*> TuffrmOswNatz::DajStrony(const TPomCzynnikaOswNatz& P) {
    pCNP->hide();
    if (!PanelWersji2(TPomCzynnikaOswNatz::Rodzaj, P.Wersja)) return {gbOswNatz};
    pCNP->setVisible(opcjaCNP());
    return {gbOswNatz01};
}

// The version 2 texts are reset before the branch, so a version 1 measurement does not leave the
// room and plane of the previous one behind. The rating handler comes last in both branches
// because it reads the edits filled above it.
void TuffrmOswNatz::PokazPom(const TPomCzynnikaOswNatz& P) {
    mNazwaPom->clear();
    eNrPlaszcz01->setText(u"1"_s);
    eNazwaPlaszcz01->clear();
    if (!PanelWersji2(TPomCzynnikaOswNatz::Rodzaj, P.Wersja)) {
        eNrPlaszcz->setText(QString::number(P.NrPlaszcz));
        eNazwaPlaszcz->setText(P.NazwaPlaszcz);
        ustaw(eWartZmOswNatz, P.OswNatz);
        ustaw(eWartDopOswNatz, P.WartDopOswN);
        eKrotnOswNatz->setText(TekstKrotnosci(P.OswNatz, P.WartDopOswN));
        OnExiteWartZmOswNatz();
        return;
    }
    eNrPlaszcz01->setText(QString::number(P.NrPlaszcz));
    eNazwaPlaszcz01->setText(P.NazwaPlaszcz);
    // No control shows the room type's number; the form keeps it so that CzytajPom can write it
    // back and bPomClick can open the dialog on it.
    IdPom = P.IDPomiesz;
    mNazwaPom->setPlainText(P.NazwaPomiesz);
    ustaw(eWartZmOswNatz01, P.OswNatz);
    ustaw(eWartDopOswNatz01, P.WartDopOswN);
    eKrotnOswNatz01->setText(TekstKrotnosci(P.OswNatz, P.WartDopOswN));
    ustaw(eWartZmOswNatzOt01, P.OswNatzOt);
    ustaw(eWartDopOswNatzOt01, P.WartDopOswNOt);
    eKrotnOswNatzOt01->setText(TekstKrotnosci(P.OswNatzOt, P.WartDopOswNOt));
    edOswNatNP->setText(QString::number(core::Round(P.OswNatNP)));
    // The null Sender says that this is a display and not an entry, which reaches the uncertainty
    // check as ZKontrolki = false.
    eWartZmOswNatz01Exit(nullptr);
}

// All numbers are parsed into locals before the first assignment, so a bad edit leaves the
// measurement unchanged.
void TuffrmOswNatz::CzytajPom(TPomCzynnikaOswNatz& P, bool Wyczysc) {
    czytaj([&] {
        if (!PanelWersji2(TPomCzynnikaOswNatz::Rodzaj, P.Wersja)) {
            // The plane number is cut to an integer, not rounded: 2.7 is stored as 2.
            const int Nr = int(liczba(eNrPlaszcz));
            const float Zm = float(liczba(eWartZmOswNatz)), Dop = float(liczba(eWartDopOswNatz));
            P.NrPlaszcz = Nr;
            P.NazwaPlaszcz = eNazwaPlaszcz->text();
            P.OswNatz = Zm;
            P.WartDopOswN = Dop;
            return;
        }
        // Wyczysc zeroes the task area's value and requirement without parsing their edits, so a
        // bad text there raises no error. Surroundings, uncertainty, plane and room type are still
        // taken from the form, and the version 1 branch ignores the flag.
        const float Zm = Wyczysc ? 0.0f : float(liczba(eWartZmOswNatz01));
        const float ZmOt = float(liczba(eWartZmOswNatzOt01));
        const float Dop = Wyczysc ? 0.0f : float(liczba(eWartDopOswNatz01));
        const float DopOt = float(liczba(eWartDopOswNatzOt01));
        const float NP = float(liczba(edOswNatNP));
        const int Nr = int(liczba(eNrPlaszcz01));
        P.OswNatz = Zm;
        P.OswNatzOt = ZmOt;
        P.WartDopOswN = Dop;
        P.WartDopOswNOt = DopOt;
        P.OswNatNP = NP;
        P.NrPlaszcz = Nr;
        P.NazwaPlaszcz = eNazwaPlaszcz01->text();
        P.IDPomiesz = IdPom;
        P.NazwaPomiesz = mNazwaPom->toPlainText();
    });
}

void TuffrmOswNatz::OnExiteWartZmOswNatz() {
    obsluz([this] {
        const OcenaProsta r = OcenNatezenieV1(liczba(eWartZmOswNatz), liczba(eWartDopOswNatz));
        eKrotnOswNatz->setText(r.Krotnosc);
        Ocena(r.Kod);
    });
}

// Rates task area and surroundings together, whichever edit was left, because the code depends on
// one struct with both pairs and the uncertainty. The uncertainty check comes last, as it needs
// the rating's Zaliczona.
void TuffrmOswNatz::eWartZmOswNatz01Exit(QObject* Sender) {
    obsluz([this, Sender] {
        PanelNatezeniaV2 p;
        p.OswNatz = liczba(eWartZmOswNatz01);
        p.WartDop = liczba(eWartDopOswNatz01);
        p.OswNatzOt = liczba(eWartZmOswNatzOt01);
        p.WartDopOt = liczba(eWartDopOswNatzOt01);
        p.Niepewnosc = liczba(edOswNatNP);
        p.RyzykoCNP = opcjaCNP();
        const OcenaNatezeniaV2 r = OcenNatezenieV2(p);
        eKrotnOswNatz01->setText(r.KrotnoscZadania);
        eKrotnOswNatzOt01->setText(r.KrotnoscOtoczenia);
        Ocena(r.Kod);
        UstalSkutekNiepewnosci(Sender != nullptr, r.Zaliczona);
    });
}

void TuffrmOswNatz::edOswNatNPExit() {
    if (!NiepewnoscCalkowitaZEdycji(edOswNatNP)) return;
    eWartZmOswNatz01Exit(edOswNatNP);
}

// The surroundings' requirement is derived from the task's, cut to a whole number first; a
// requirement of 300.5 is looked up as 300.
void TuffrmOswNatz::eWartDopOswNatz01Exit() {
    obsluz([this] { ustaw(eWartDopOswNatzOt01, DajWartDopOtoczenia(int(liczba(eWartDopOswNatz01)))); });
}

void TuffrmOswNatz::bPomClick() {
    obsluz([this] {
        // Type 10 is the one a new version 2 measurement starts with and has no requirement, so
        // the dialog gets 0 whatever the edit holds.
        const int Dop = IdPom == 10 ? 0 : int(liczba(eWartDopOswNatz01));
        TfrmOswStan::Wynik W;
        // When the dialog is not confirmed, the form keeps its room, requirements and rating.
        if (!TfrmOswStan::Forma().WykonajForm(1, IdPom, Dop, W)) return;
        mNazwaPom->setPlainText(W.NazwaPom);
        eWartDopOswNatz01->setText(QString::number(W.DopNatz));
        ustaw(eWartDopOswNatzOt01, DajWartDopOtoczenia(W.DopNatz));
        IdPom = W.IDPom;
        // Called directly, since filling the edits sets off no exit handler. The button as Sender
        // makes the choice count as a user's change.
        eWartZmOswNatz01Exit(bPom);
    });
}

// ---------------------------------------------------------------------------------------
// Uniformity

TuffrmOswRown::TuffrmOswRown() : TPanelOsw(u"uffrmOswRown"_s, u"Równomierność oświetlenia"_s) {
    auto polacz = [this](QLineEdit* e, auto f) {
        connect(e, &QLineEdit::editingFinished, this, db::guard(f, this));
    };

    gbOswRown = new QGroupBox(u"Oświetlenie - równomierność."_s, this);
    gbOswRown->setObjectName(u"gbOswRown"_s);
    {
        QWidget* p = gbOswRown;
        auto* g = new QGridLayout(p);
        // The radio buttons follow the order of the version 1 table, and their positions are what
        // RodzPomieszR stores and DajWartDopRown looks up. Reordering the table would change the
        // meaning of stored rows.
        QStringList Rodzaje;
        for (const WymaganaRownomiernosc& w : TabelaRownomiernosciV1())
            Rodzaje << w.Nazwa;
        rgOswRownGrupa = grupaRadio(p, rgOswRown, u"rgOswRown"_s, u"Rodzaj czynności:"_s, Rodzaje);
        // idClicked comes only from a click, not from a button checked by code, so PokazPom calls
        // OnClickRodzPom itself.
        connect(rgOswRownGrupa, &QButtonGroup::idClicked, this,
                db::guard([this] { OnClickRodzPom(); }, this));
        g->addWidget(rgOswRown, 0, 0, 1, 2);
        g->addWidget(opis(p, u"Minimalna dopuszczalna równomierność oświetlenia [-]"_s), 1, 0);
        g->addWidget(eWartDopOswRown = framework::edycjaPanelu(p, u"eWartDopOswRown"_s, true), 1, 1);
        g->addWidget(opis(p, u"Wyliczona równomierność oświetlenia [-]"_s), 2, 0);
        g->addWidget(eWartZmOswRown = framework::edycjaPanelu(p, u"eWartZmOswRown"_s, false), 2, 1);
        g->addWidget(opis(p, u"Krotność"_s), 3, 0);
        g->addWidget(eKrotnOswRown = framework::edycjaPanelu(p, u"eKrotnOswRown"_s, true), 3, 1);
        wierszePlaszczyzny(g, 4, QString(), eNrPlaszcz, eNazwaPlaszcz);
        polacz(eWartZmOswRown, [this] { OnExiteWartZmOswRown(); });
    }

    gbOswRownNew = new QGroupBox(u"Oświetlenie - równomierność"_s, this);
    gbOswRownNew->setObjectName(u"gbOswRownNew"_s);
    {
        QWidget* p = gbOswRownNew;
        auto* g = new QGridLayout(p);
        g->addWidget(opis(p, u"Pole zadania"_s), 0, 1);
        g->addWidget(opis(p, u"Pole bezpośredniego otoczenia oraz strefy komunikacyjne"_s), 0, 2);
        g->addWidget(opis(p, u"Wymagana równomierność oświetlenia [-]"_s), 1, 0);
        g->addWidget(eWartDopRowPZ = framework::edycjaPanelu(p, u"eWartDopRowPZ"_s, true), 1, 1);
        g->addWidget(eWartDopRowPO = framework::edycjaPanelu(p, u"eWartDopRowPO"_s, true), 1, 2);
        g->addWidget(opis(p, u"Wyliczona równomierność oświetlenia [-]"_s), 2, 0);
        g->addWidget(eRowPZ = framework::edycjaPanelu(p, u"eRowPZ"_s, false), 2, 1);
        g->addWidget(eRowPO = framework::edycjaPanelu(p, u"eRowPO"_s, false), 2, 2);
        g->addWidget(opis(p, u"Krotność"_s), 3, 0);
        g->addWidget(eKrotnRowPZ = framework::edycjaPanelu(p, u"eKrotnRowPZ"_s, true), 3, 1);
        g->addWidget(eKrotnRowPO = framework::edycjaPanelu(p, u"eKrotnRowPO"_s, true), 3, 2);
        wierszePlaszczyzny(g, 4, u"01"_s, eNrPlaszcz01, eNazwaPlaszcz01);
        pCNP = panelCNP(p, u"Niepewność"_s, u"eOswRownNP"_s, eOswRownNP);
        g->addWidget(pCNP, 6, 0, 1, 3);
        // Starting values only; PokazPom replaces them with the requirements of the measurement
        // shown.
        ustaw(eWartDopRowPZ, kWymRownZadania);
        ustaw(eWartDopRowPO, kWymRownOtoczenia);
        for (QLineEdit* e : {eRowPZ, eRowPO})
            polacz(e, [this, e] { eRowExit(e); });
        polacz(eOswRownNP, [this] { eOswRownNPExit(); });
    }
}

TuffrmOswRown& TuffrmOswRown::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmOswRown>(u"TuffrmOswRown"_s);
}

float TuffrmOswRown::DajWartDopRown() const {
    return lighting::DajWartDopRown(rgOswRownGrupa->checkedId());
}

QList<QGroupBox*> TuffrmOswRown::DajStrony(const TPomCzynnikaOswRown& P) {
    pCNP->hide();
    if (!PanelWersji2(TPomCzynnikaOswRown::Rodzaj, P.Wersja)) return {gbOswRown};
    pCNP->setVisible(opcjaCNP());
    return {gbOswRownNew};
}

// Unlike the illuminance form, this fills the edits of both versions and branches only for the
// uncertainty and the rating. A type other than 0 or 1 leaves no radio button checked.
void TuffrmOswRown::PokazPom(const TPomCzynnikaOswRown& P) {
    eNrPlaszcz->setText(QString::number(P.NrPlaszcz));
    eNazwaPlaszcz->setText(P.NazwaPlaszcz);
    zaznacz(rgOswRownGrupa, P.RodzPomieszR == 0 || P.RodzPomieszR == 1 ? P.RodzPomieszR : -1);
    ustaw(eWartZmOswRown, P.OswRown);
    ustaw(eWartDopOswRown, P.WartDopOswR);
    eKrotnOswRown->setText(TekstKrotnosci(P.OswRown, P.WartDopOswR));
    eNrPlaszcz01->setText(QString::number(P.NrPlaszcz));
    eNazwaPlaszcz01->setText(P.NazwaPlaszcz);
    ustaw(eRowPZ, P.OswRown);
    ustaw(eWartDopRowPZ, P.WartDopOswR);
    ustaw(eRowPO, P.OswRownOt);
    ustaw(eWartDopRowPO, P.WartDopOswROt);
    // A requirement of 0 gives a blank instead of a multiple. This survives the eRowExit call
    // below, because with a null Sender that handler does not touch the multiples.
    eKrotnRowPZ->setText(P.WartDopOswR != 0 ? TekstKrotnosci(P.OswRown, P.WartDopOswR) : QString());
    eKrotnRowPO->setText(P.WartDopOswROt != 0 ? TekstKrotnosci(P.OswRownOt, P.WartDopOswROt) : QString());
    if (PanelWersji2(TPomCzynnikaOswRown::Rodzaj, P.Wersja)) {
        ustaw(eOswRownNP, P.OswRownNP);
        eRowExit(nullptr);
        return;
    }
    OnExiteWartZmOswRown();
    // Puts the requirement of the checked type over the stored one and rates again, so for version
    // 1 the second rating is the one that stands.
    OnClickRodzPom();
}

void TuffrmOswRown::CzytajPom(TPomCzynnikaOswRown& P, bool Wyczysc) {
    czytaj([&] {
        if (!PanelWersji2(TPomCzynnikaOswRown::Rodzaj, P.Wersja)) {
            const int Nr = int(liczba(eNrPlaszcz));
            const float U = float(liczba(eWartZmOswRown)), Dop = float(liczba(eWartDopOswRown));
            const int Rodzaj = rgOswRownGrupa->checkedId();
            // With no button checked the id is -1, and the measurement keeps the type it had.
            if (Rodzaj == 0 || Rodzaj == 1) P.RodzPomieszR = Rodzaj;
            P.NrPlaszcz = Nr;
            P.NazwaPlaszcz = eNazwaPlaszcz->text();
            P.OswRown = U;
            P.WartDopOswR = Dop;
            return;
        }
        const int Nr = int(liczba(eNrPlaszcz01));
        // Wyczysc zeroes only the task area's uniformity here; its requirement is still read from
        // the edit, unlike in the illuminance form. Version 1 ignores the flag.
        const float U = Wyczysc ? 0.0f : float(liczba(eRowPZ));
        const float Dop = float(liczba(eWartDopRowPZ)), UOt = float(liczba(eRowPO));
        const float DopOt = float(liczba(eWartDopRowPO)), NP = float(liczba(eOswRownNP));
        P.NrPlaszcz = Nr;
        P.NazwaPlaszcz = eNazwaPlaszcz01->text();
        P.OswRown = U;
        P.WartDopOswR = Dop;
        P.OswRownOt = UOt;
        P.WartDopOswROt = DopOt;
        P.OswRownNP = NP;
    });
}

// The requirement has to be set before the rating, which reads it back from the edit.
void TuffrmOswRown::OnClickRodzPom() {
    ustaw(eWartDopOswRown, DajWartDopRown());
    OnExiteWartZmOswRown();
}

void TuffrmOswRown::OnExiteWartZmOswRown() {
    obsluz([this] {
        const OcenaProsta r = OcenRownomiernoscV1(liczba(eWartZmOswRown), liczba(eWartDopOswRown));
        eKrotnOswRown->setText(r.Krotnosc);
        Ocena(r.Kod);
    });
}

void TuffrmOswRown::eRowExit(QObject* Sender) {
    obsluz([this, Sender] {
        PanelRownomiernosciV2 p;
        p.OswRown = liczba(eRowPZ);
        p.WartDop = liczba(eWartDopRowPZ);
        p.OswRownOt = liczba(eRowPO);
        p.WartDopOt = liczba(eWartDopRowPO);
        p.Niepewnosc = liczba(eOswRownNP);
        p.RyzykoCNP = opcjaCNP();
        const OcenaRownomiernosciV2 r = OcenRownomiernoscV2(p);
        // The multiples are rewritten only after a user's change; on display those set by PokazPom
        // stay, blanks included. The code and the uncertainty check run in both cases.
        if (Sender) {
            eKrotnRowPZ->setText(r.KrotnoscZadania);
            eKrotnRowPO->setText(r.KrotnoscOtoczenia);
        }
        Ocena(r.Kod);
        UstalSkutekNiepewnosci(Sender != nullptr, r.Zaliczona);
    });
}

// A blank counts as 0, and a text the parser refuses ends the handler before any rating. A value
// above 1 only draws a warning: 1.2 is reported and then rated like any other. The edit is not
// rewritten, so eRowExit parses the user's own text again.
void TuffrmOswRown::eOswRownNPExit() {
    const QString t = eOswRownNP->text().trimmed();
    const std::optional<double> u = t.isEmpty() ? std::optional<double>(0) : NiepewnoscRownomiernosci(t);
    if (!u) {
        ui::prompter().message(KomunikatFormatuNiepewnosciRown());
        eOswRownNP->setFocus();
        return;
    }
    if (*u > 1) ui::prompter().message(OstrzezenieZakresuNiepewnosciRown());
    eRowExit(eOswRownNP);
}

} // namespace kelm::lighting
