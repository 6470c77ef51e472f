/*
 * Builds the entry forms for glare, colour rendering and flicker, each with one group box per
 * method version, and turns what the user enters into a multiple or description and a risk code.
 * PokazPom copies a measurement into the controls and then runs the same handler that a user's
 * edit or click would start, so loading and typing share one rating path. The handlers take their
 * input from the texts and radio buttons, call the rating rules, show the result and pass the code
 * on through Ocena. CzytajPom copies the controls back into the measurement. A required value or
 * limit must therefore be in its edit before the rating that compares against it runs.
 */
#include "core/delphi.h"
#include "core/options.h"
#include "core/window_style.h"
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/rules/lighting_ratings.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

// Word wrap lets the long Polish descriptions break over several lines instead of forcing the
// label column, and with it the whole box, to their full width.
QLabel* opisPanelu(QWidget* Rodzic, const QString& Tekst) {
    auto* l = framework::etykietaPanelu(Rodzic, Tekst);
    l->setWordWrap(true);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Glare

TuffrmOswOlsn::TuffrmOswOlsn() : TPanelOsw(u"uffrmOswOlsn"_s, u"Olśnienie oświetlenia"_s) {
    // editingFinished comes from the user leaving the edit or pressing Enter, not from setText.
    // Filling an edit from code therefore starts no rating, and code that does so has to call the
    // handler itself.
    auto polacz = [this](QLineEdit* e, auto f) {
        connect(e, &QLineEdit::editingFinished, this, db::guard(f, this));
    };

    gbOswOlsn = new QGroupBox(u"Oświetlenie - olśnienie."_s, this);
    gbOswOlsn->setObjectName(u"gbOswOlsn"_s);
    {
        QWidget* p = gbOswOlsn;
        auto* g = new QGridLayout(p);
        g->addWidget(opisPanelu(p, u"Średnie natężenie oświetlenia [lx]"_s), 0, 0);
        g->addWidget(eWartNatzOswOlsn = framework::edycjaPanelu(p, u"eWartNatzOswOlsn"_s, false), 0, 1);
        g->addWidget(opisPanelu(p, u"Odczytana wartość luminancji [cd/m2]"_s), 1, 0);
        g->addWidget(eWartZmOswOlsn = framework::edycjaPanelu(p, u"eWartZmOswOlsn"_s, false), 1, 1);
        g->addWidget(opisPanelu(p, u"Maksymalna dopuszczalna luminancja oprawy [cd/m2]"_s), 2, 0);
        g->addWidget(eWartDopOswOlsn = framework::edycjaPanelu(p, u"eWartDopOswOlsn"_s, true), 2, 1);
        g->addWidget(opisPanelu(p, u"Krotność"_s), 3, 0);
        g->addWidget(eKrotnOswOlsn = framework::edycjaPanelu(p, u"eKrotnOswOlsn"_s, true), 3, 1);
        // The position of an item is its id, and that id is what PlaOpr stores and what the limit
        // rule receives: 0 for C 90, 1 for C 0. Reordering the items would change the meaning of
        // measurements already stored. The same holds for the type and the angle, where 85 is 0
        // and 55 is 3.
        rgOswOlsnPlGrupa =
            grupaRadio(p, rgOswOlsnPl, u"rgOswOlsnPl"_s, u"Płaszczyzna oprawy"_s, {u"C 90"_s, u"C 0"_s});
        rgOswOlsnTypGrupa = grupaRadio(p, rgOswOlsnTyp, u"rgOswOlsnTyp"_s, u"Typ oprawy"_s,
                                       {u"A - jasne boki"_s, u"B - ciemne boki"_s});
        rgOswOlsnKatGrupa = grupaRadio(p, rgOswOlsnKat, u"rgOswOlsnKat"_s, u"Kąt oprawy"_s,
                                       {u"85"_s, u"75"_s, u"65"_s, u"55"_s}, 4);
        rgOswOlsnKlGrupa =
            grupaRadio(p, rgOswOlsnKl, u"rgOswOlsnKl"_s, u"Klasa olśnienia"_s, {u"I"_s, u"II"_s, u"III"_s});
        // The class comes from the room type.
        rgOswOlsnKl->setEnabled(false);
        g->addWidget(rgOswOlsnPl, 4, 0);
        g->addWidget(rgOswOlsnTyp, 4, 1);
        g->addWidget(rgOswOlsnKat, 5, 0);
        g->addWidget(rgOswOlsnKl, 5, 1);
        // idClicked reports clicks by the user and stays quiet when code checks a button, so
        // PokazPom can restore the choices one after another without a rating on a half-filled
        // form.
        connect(rgOswOlsnPlGrupa, &QButtonGroup::idClicked, this,
                db::guard([this] { rgOswOlsnPlClick(); }, this));
        connect(rgOswOlsnTypGrupa, &QButtonGroup::idClicked, this,
                db::guard([this] { rgOswOlsnTypClick(); }, this));
        connect(rgOswOlsnKatGrupa, &QButtonGroup::idClicked, this,
                db::guard([this] { rgOswOlsnKatClick(); }, this));
        polacz(eWartZmOswOlsn, [this] { OnExiteWartZmOswOlsn(); });
        polacz(eWartNatzOswOlsn, [this] { OnExiteWartZmOswNatz(); });
    }

    gbOswOlsnNew = new QGroupBox(u"Oświetlenie - parametr olśnienie"_s, this);
    gbOswOlsnNew->setObjectName(u"gbOswOlsnNew"_s);
    {
        QWidget* p = gbOswOlsnNew;
        auto* g = new QGridLayout(p);
        g->addWidget(opisPanelu(p, u"Zmierzona maksymalna luminancja  źródła światła L [kcd/m2] "_s), 0, 0);
        g->addWidget(eWartZmLum = framework::edycjaPanelu(p, u"eWartZmLum"_s, false), 0, 1);
        g->addWidget(opisPanelu(p, u"Graniczna luminancja źródła światła L [kcd/m2] "_s), 1, 0);
        g->addWidget(eWartDopLum = framework::edycjaPanelu(p, u"eWartDopLum"_s, true), 1, 1);
        g->addWidget(opisPanelu(p, u"Krotność"_s), 2, 0);
        g->addWidget(eKrotnLum = framework::edycjaPanelu(p, u"eKrotnLum"_s, true), 2, 1);
        // panelCNP also creates the edit and hands it back through its last argument, so
        // eOswOlsnNP is null until this call and can be connected only after it.
        pCNP = panelCNP(p, u"Niepewność [kcd/m2] "_s, u"eOswOlsnNP"_s, eOswOlsnNP);
        g->addWidget(pCNP, 3, 0, 1, 2);
        polacz(eWartZmLum, [this] { eWartZmLumExit(eWartZmLum); });
        polacz(eOswOlsnNP, [this] { eOswOlsnNPExit(); });
    }
}

TuffrmOswOlsn& TuffrmOswOlsn::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmOswOlsn>(u"TuffrmOswOlsn"_s);
}

// The uncertainty row is hidden first and shown again just for version 2 with the RyzykoCNP option
// on. The option is looked up at each call, so a change to it takes effect the next time the box
// is lent out.
QList<QGroupBox*> TuffrmOswOlsn::DajStrony(const TPomCzynnikaOswOlsn& P) {
    pCNP->hide();
    if (!PanelWersji2(TPomCzynnikaOswOlsn::Rodzaj, P.Wersja)) return {gbOswOlsn};
    pCNP->setVisible(core::Opcje().RyzykoCNP);
    return {gbOswOlsnNew};
}

float TuffrmOswOlsn::DajLuminancjeDop() const {
    // The namespace must be spelled out: inside the class the bare name finds this method, which
    // takes no arguments, and hides the rule function that takes five.
    return lighting::DajLuminancjeDop(KlasaOlsn, SrNatz, PlaOpr, TypOpr, KatOpr);
}

// Version 2 shows the stored limit and rates against it. Version 1 shows the stored limit too, but
// the closing call works it out again from the class, illuminance and luminaire choices, so the
// recomputed limit and multiple replace the stored ones on screen.
void TuffrmOswOlsn::PokazPom(const TPomCzynnikaOswOlsn& P) {
    if (PanelWersji2(TPomCzynnikaOswOlsn::Rodzaj, P.Wersja)) {
        ustaw(eWartZmLum, P.OswOlsn);
        ustaw(eWartDopLum, P.WartDopOswO);
        eKrotnLum->setText(TekstKrotnosci(P.OswOlsn, P.WartDopOswO));
        // The uncertainty is shown as a whole number, and CzytajPom reads this text. A stored
        // fraction is therefore replaced by the rounded value once the panel is read back.
        eOswOlsnNP->setText(QString::number(core::Round(P.OswOlsnNP)));
        // The null sender marks a refresh by the program, so UstalSkutekNiepewnosci is told that
        // no control started this rating.
        eWartZmLumExit(nullptr);
        return;
    }
    KlasaOlsn = P.KlasaOlsn;
    ustaw(eWartNatzOswOlsn, P.OswNatz);
    ustaw(eWartZmOswOlsn, P.OswOlsn);
    // Classes count from 1 and button ids from 0: class 2 checks id 1, the button II, and
    // CzytajPom adds the 1 back. A class of 0 gives id -1, which checks nothing and is read back
    // as 0.
    zaznacz(rgOswOlsnKlGrupa, P.KlasaOlsn - 1);
    // A stored choice out of range shows no choice (the limit then has its default).
    zaznacz(rgOswOlsnPlGrupa, P.PlaOpr);
    zaznacz(rgOswOlsnTypGrupa, P.TypOpr);
    zaznacz(rgOswOlsnKatGrupa, P.KatOpr);
    ustaw(eWartDopOswOlsn, P.WartDopOswO);
    eKrotnOswOlsn->setText(TekstKrotnosci(P.OswOlsn, P.WartDopOswO));
    // The fields are taken from the buttons rather than from P, so a stored value with no matching
    // button becomes -1 here, and the limit is computed from what the user sees. This has to
    // follow the three zaznacz calls and precede the rating below.
    PlaOpr = rgOswOlsnPlGrupa->checkedId();
    TypOpr = rgOswOlsnTypGrupa->checkedId();
    KatOpr = rgOswOlsnKatGrupa->checkedId();
    OnExiteWartZmOswNatz();
}

// The numbers are parsed into locals before P is touched. A text that is not a number leaves the
// lambda at that point, so the measurement is not left half updated.
void TuffrmOswOlsn::CzytajPom(TPomCzynnikaOswOlsn& P, bool Wyczysc) {
    czytaj([&] {
        if (!PanelWersji2(TPomCzynnikaOswOlsn::Rodzaj, P.Wersja)) {
            const float Natz = float(liczba(eWartNatzOswOlsn)), L = float(liczba(eWartZmOswOlsn));
            const float Dop = float(liczba(eWartDopOswOlsn));
            P.OswNatz = Natz;
            P.KlasaOlsn = rgOswOlsnKlGrupa->checkedId() + 1;
            // Each radio group is paired with the address of the field it fills. A group with
            // nothing checked reports -1, and the field then keeps its stored value, even one that
            // has no button.
            for (auto [Grupa, Pole] :
                 {std::pair{rgOswOlsnPlGrupa, &P.PlaOpr}, std::pair{rgOswOlsnTypGrupa, &P.TypOpr},
                  std::pair{rgOswOlsnKatGrupa, &P.KatOpr}})
                if (Grupa->checkedId() >= 0) *Pole = Grupa->checkedId();
            P.OswOlsn = L;
            P.WartDopOswO = Dop;
            return;
        }
        // After a method change the measured luminance starts from 0 and its edit is not even
        // parsed. The limit and the uncertainty are still taken from their edits.
        const float L = Wyczysc ? 0.0f : float(liczba(eWartZmLum));
        const float Dop = float(liczba(eWartDopLum)), NP = float(liczba(eOswOlsnNP));
        P.OswOlsn = L;
        P.WartDopOswO = Dop;
        P.OswOlsnNP = NP;
    });
}

// Recomputes the version-1 limit and rates the measured luminance against it. It has to run inside
// obsluz, because liczba leaves by way of an exception when a text is not a number.
void TuffrmOswOlsn::OcenV1() {
    const float Dop = DajLuminancjeDop();
    // The limit goes into its edit first because the rating below reads it from there. In the
    // other order, a new class, angle or illuminance would be rated against the previous limit.
    ustaw(eWartDopOswOlsn, Dop);
    const OcenaProsta r = OcenOlsnienieV1(liczba(eWartZmOswOlsn), liczba(eWartDopOswOlsn));
    eKrotnOswOlsn->setText(r.Krotnosc);
    Ocena(r.Kod);
}

void TuffrmOswOlsn::OnExiteWartZmOswOlsn() {
    obsluz([this] {
        // The result is dropped on purpose: the call is a check that ends the handler on a bad
        // text before OcenV1 rewrites the limit.
        liczba(eWartZmOswOlsn);
        OcenV1();
    });
}

void TuffrmOswOlsn::OnExiteWartZmOswNatz() {
    obsluz([this] {
        // SrNatz keeps the last illuminance that could be parsed, and the luminance and radio
        // handlers compute the limit from it without looking at the edit. If the text is refused,
        // the assignment does not happen and the earlier value stays in force.
        SrNatz = liczba(eWartNatzOswOlsn);
        OcenV1();
    });
}

void TuffrmOswOlsn::rgOswOlsnPlClick() {
    // The choice is stored before the guarded part, so it is kept even when the measured text is
    // refused, and the next successful rating already uses it.
    PlaOpr = rgOswOlsnPlGrupa->checkedId();
    obsluz([this] { OcenV1(); });
}

void TuffrmOswOlsn::rgOswOlsnTypClick() {
    TypOpr = rgOswOlsnTypGrupa->checkedId();
    obsluz([this] { OcenV1(); });
}

void TuffrmOswOlsn::rgOswOlsnKatClick() {
    KatOpr = rgOswOlsnKatGrupa->checkedId();
    obsluz([this] { OcenV1(); });
}

// The three texts are parsed before anything is shown, so one bad text leaves the multiple, the
// code and the uncertainty effect as they were. Sender serves solely to tell a user's edit from a
// refresh by PokazPom.
void TuffrmOswOlsn::eWartZmLumExit(QObject* Sender) {
    obsluz([this, Sender] {
        const OcenaOlsnieniaV2Wynik r = OcenOlsnienieV2(liczba(eWartZmLum), liczba(eWartDopLum),
                                                        liczba(eOswOlsnNP), core::Opcje().RyzykoCNP);
        eKrotnLum->setText(r.Krotnosc);
        Ocena(r.Kod);
        UstalSkutekNiepewnosci(Sender != nullptr, r.Zaliczona);
    });
}

void TuffrmOswOlsn::eOswOlsnNPExit() {
    // The rounding comes first because the rating reads the edit again: an entry of 2.3 is written
    // back as 3, and 3 is what gets rated. A refused text has already had its message, so the
    // handler just stops.
    if (!NiepewnoscCalkowitaZEdycji(eOswOlsnNP)) return;
    eWartZmLumExit(eOswOlsnNP);
}

// ---------------------------------------------------------------------------------------
// Colour rendering

TuffrmOswBarw::TuffrmOswBarw() : TPanelOsw(u"uffrmOswBarw"_s, u"Wskaźnik oddawania barw oświetlenia"_s) {
    auto polacz = [this](QLineEdit* e, auto f) {
        connect(e, &QLineEdit::editingFinished, this, db::guard(f, this));
    };

    gbOswBarw = new QGroupBox(u"Oświetlenie  - wskażnik oddawania barw."_s, this);
    gbOswBarw->setObjectName(u"gbOswBarw"_s);
    {
        QWidget* p = gbOswBarw;
        auto* g = new QGridLayout(p);
        // The ids 0 to 2 follow the order of the texts, are stored in RodzPomieszB and select the
        // required Ra in DajWartDopRa. Keep the order when changing the wording.
        rgOswBarwGrupa =
            grupaRadio(p, rgOswBarw, u"rgOswBarw"_s, u"Rodzaj pomieszczenia lub wykonywane czynności."_s,
                       {u"stanowiska na których rozróżnianie barw ma zasadnicze znaczenie"_s,
                        u"stanowiska na których rozróżnianie barw ma średnie znaczenie"_s,
                        u"stanowiska na których rozróżnianie barw ma małe znaczenie lub bez znaczenia "_s});
        connect(rgOswBarwGrupa, &QButtonGroup::idClicked, this,
                db::guard([this] { OnClickRodzPomB(); }, this));
        g->addWidget(rgOswBarw, 0, 0, 1, 2);
        g->addWidget(opisPanelu(p, u"Minimalny dopuszczalny wskaźnik oddawania barw [Ra]"_s), 1, 0);
        g->addWidget(eWartDopOswBarw = framework::edycjaPanelu(p, u"eWartDopOswBarw"_s, true), 1, 1);
        g->addWidget(opisPanelu(p, u"Odczytany wskaźnik oddawania barw [Ra]"_s), 2, 0);
        g->addWidget(eWartZmOswBarw = framework::edycjaPanelu(p, u"eWartZmOswBarw"_s, false), 2, 1);
        g->addWidget(opisPanelu(p, u"Krotność"_s), 3, 0);
        g->addWidget(eKrotnOswBarw = framework::edycjaPanelu(p, u"eKrotnOswBarw"_s, true), 3, 1);
        polacz(eWartZmOswBarw, [this] { OnExiteWartZmOswBarw(); });
    }

    gbOswBarwNew = new QGroupBox(u"Oświetlenie  - wskaźnik oddawania barw."_s, this);
    gbOswBarwNew->setObjectName(u"gbOswBarwNew"_s);
    {
        QWidget* p = gbOswBarwNew;
        auto* g = new QGridLayout(p);
        g->addWidget(opisPanelu(p, u" Rodzaj wnętrza (strefy), zadania lub czynności:"_s), 0, 0, 1, 2);
        mNazwaPom = new QPlainTextEdit(p);
        mNazwaPom->setObjectName(u"mNazwaPom"_s);
        mNazwaPom->setReadOnly(true);
        mNazwaPom->setMaximumHeight(50);
        g->addWidget(mNazwaPom, 1, 0, 1, 2);
        bPom = przyciskWyboru(p);
        connect(bPom, &QPushButton::clicked, this, db::guard([this] { bPomClick(); }, this));
        g->addWidget(bPom, 1, 2);
        g->addWidget(opisPanelu(p, u"Wyznaczona wartość wskaźnika oddawania barw Ra"_s), 2, 0);
        g->addWidget(eWyznRa = framework::edycjaPanelu(p, u"eWyznRa"_s, false), 2, 1);
        g->addWidget(opisPanelu(p, u"Wymagana wartość wskaźnika oddawania barw Ra"_s), 3, 0);
        g->addWidget(eWymRa = framework::edycjaPanelu(p, u"eWymRa"_s, true), 3, 1);
        g->addWidget(opisPanelu(p, u"Krotność"_s), 4, 0);
        g->addWidget(eKrRa = framework::edycjaPanelu(p, u"eKrRa"_s, true), 4, 1);
        eWyznRa->setText(u"0.0"_s);
        polacz(eWyznRa, [this] { eWyznRaExit(); });
    }
}

TuffrmOswBarw& TuffrmOswBarw::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmOswBarw>(u"TuffrmOswBarw"_s);
}

float TuffrmOswBarw::DajWartDopRa() const {
    return lighting::DajWartDopRa(rgOswBarwGrupa->checkedId());
}

QList<QGroupBox*> TuffrmOswBarw::DajStrony(const TPomCzynnikaOswBarw& P) {
    return {PanelWersji2(TPomCzynnikaOswBarw::Rodzaj, P.Wersja) ? gbOswBarwNew : gbOswBarw};
}

void TuffrmOswBarw::PokazPom(const TPomCzynnikaOswBarw& P) {
    // The name and the multiple are reset before the version is checked, so nothing from the
    // measurement shown earlier stays in the version-2 box.
    mNazwaPom->clear();
    eKrRa->setText(u"0.0"_s);
    if (PanelWersji2(TPomCzynnikaOswBarw::Rodzaj, P.Wersja)) {
        ustaw(eWyznRa, P.OswBarw);
        ustaw(eWymRa, P.WartDopOswB);
        // In version 2 RodzPomieszB holds the id of the room type picked in the dialog, while in
        // version 1 it holds the id of a radio button. The value can be interpreted only together
        // with the version.
        IdPom = P.RodzPomieszB;
        mNazwaPom->setPlainText(P.NazwaPom);
        // A required Ra of 0 means there is nothing to compare with: the multiple stays at 0.0,
        // and eWyznRaExit returns without handing over a code.
        if (P.WartDopOswB != 0) eKrRa->setText(TekstKrotnosci(P.OswBarw, P.WartDopOswB));
        eWyznRaExit();
        return;
    }
    zaznacz(rgOswBarwGrupa, P.RodzPomieszB);
    ustaw(eWartZmOswBarw, P.OswBarw);
    // Unlike the glare form, the stored limit is kept and rated against; it is not derived from
    // the workstation kind again until the user clicks a kind.
    ustaw(eWartDopOswBarw, P.WartDopOswB);
    eKrotnOswBarw->setText(TekstKrotnosci(P.OswBarw, P.WartDopOswB));
    OnExiteWartZmOswBarw();
}

void TuffrmOswBarw::CzytajPom(TPomCzynnikaOswBarw& P, bool Wyczysc) {
    czytaj([&] {
        if (!PanelWersji2(TPomCzynnikaOswBarw::Rodzaj, P.Wersja)) {
            const float Ra = float(liczba(eWartZmOswBarw)), Dop = float(liczba(eWartDopOswBarw));
            if (rgOswBarwGrupa->checkedId() >= 0) P.RodzPomieszB = rgOswBarwGrupa->checkedId();
            P.OswBarw = Ra;
            P.WartDopOswB = Dop;
            return;
        }
        // With Wyczysc both values become 0 without their edits being parsed, so a text that is
        // not a number cannot stop the reading in this case.
        if (Wyczysc) {
            P.OswBarw = 0;
            P.WartDopOswB = 0;
        } else {
            const float Ra = float(liczba(eWyznRa)), Dop = float(liczba(eWymRa));
            P.OswBarw = Ra;
            P.WartDopOswB = Dop;
            P.RodzPomieszB = IdPom;
        }
        P.NazwaPom = mNazwaPom->toPlainText();
    });
}

void TuffrmOswBarw::OnClickRodzPomB() {
    // The limit must be in its edit before the rating, which reads it from there. Setting it from
    // code starts no handler, hence the explicit call that follows.
    ustaw(eWartDopOswBarw, DajWartDopRa());
    OnExiteWartZmOswBarw();
}

void TuffrmOswBarw::OnExiteWartZmOswBarw() {
    obsluz([this] {
        const OcenaProsta r = OcenBarwyV1(liczba(eWartZmOswBarw), liczba(eWartDopOswBarw));
        eKrotnOswBarw->setText(r.Krotnosc);
        Ocena(r.Kod);
    });
}

// Uses TryStrToFloat instead of obsluz and liczba, so it handles a bad text itself. An empty
// required value is replaced by 0, whereas the measured text gets no such substitute.
void TuffrmOswBarw::eWyznRaExit() {
    const std::optional<double> Wym =
        core::TryStrToFloat(eWymRa->text().trimmed().isEmpty() ? u"0"_s : eWymRa->text());
    const std::optional<double> Ra = core::TryStrToFloat(eWyznRa->text());
    // This test stands before the format check, so while no required value is known even a bad
    // measured text passes without a message, and the shown multiple stays as it is.
    if (Wym && *Wym == 0) return;
    if (!Wym || !Ra) {
        ui::prompter().message(KomunikatFormatu());
        eWyznRa->setFocus();
        return;
    }
    const std::optional<OcenaProsta> r = OcenBarwyV2(*Ra, *Wym);
    // The rule may decline to rate; the multiple and the code handed over earlier then stay.
    if (!r) return;
    eKrRa->setText(r->Krotnosc);
    Ocena(r->Kod);
}

void TuffrmOswBarw::bPomClick() {
    // IdPom is meaningful only along with a name. With an empty first line the dialog is opened
    // with id 0 instead of an id left from before.
    if (mNazwaPom->document()->firstBlock().text().isEmpty()) IdPom = 0;
    // True when both the measured value and the multiple read as 0, meaning nothing has been
    // entered yet. A text that is not a number becomes -1 and so counts as an entry, which lets
    // eWyznRaExit report it.
    const bool BezWynikow = core::TryStrToFloat(eWyznRa->text()).value_or(-1) == 0 &&
                            core::TryStrToFloat(eKrRa->text()).value_or(-1) == 0;
    WymRa = 0;
    TfrmOswStan::Wynik W;
    if (!TfrmOswStan::Forma().WykonajForm(3, IdPom, 0, W)) return;
    IdPom = W.IDPom;
    WymRa = W.WskOdBarw;
    mNazwaPom->setPlainText(W.NazwaPom);
    eWymRa->setText(QString::number(WymRa));
    // The required value was set from code, so the rating has to be started here. With 75 measured
    // and a room that requires 80, the pair 75 and 80 is rated at once; with 0.0 in both edits the
    // form waits for a measurement.
    if (!BezWynikow) eWyznRaExit();
}

// ---------------------------------------------------------------------------------------
// Flicker

TuffrmOswTetn::TuffrmOswTetn() : TPanelOsw(u"uffrmOswTetn"_s, u"Tętnienie strumienia świetlnego"_s) {
    gbOswTetn = new QGroupBox(u"Oświetlenie - występowanie tętnienia strumienia świetlnego."_s, this);
    gbOswTetn->setObjectName(u"gbOswTetn"_s);
    {
        QWidget* p = gbOswTetn;
        auto* g = new QGridLayout(p);
        // Items 2 and 4 have the same text, so the id alone tells them apart. That id is stored in
        // RodzMaszynT and passed to the rating rules, which makes the order of the five items part
        // of the stored data.
        rgOswTetnGrupa =
            grupaRadio(p, rgOswTetn, u"rgOswTetn"_s, u"Maszyny i stanowiska"_s,
                       {u"postrzeganie tętnienia (bez efektu stroboskopowego)"_s,
                        u"występowanie efektu stroboskopowego"_s, u"brak postrzegania tętnienia"_s,
                        u"postrzeganie tętnienia"_s, u"brak postrzegania tętnienia"_s});
        g->addWidget(opisPanelu(p, u"Maszyny wirujące"_s), 0, 0);
        g->addWidget(opisPanelu(p, u" Inne maszyny"_s), 1, 0);
        g->addWidget(rgOswTetn, 0, 1, 2, 1);
        g->addWidget(opisPanelu(p, u"Ocena"_s), 2, 0);
        g->addWidget(eKrotnOswTetn = framework::edycjaPanelu(p, u"eKrotnOswTetn"_s, true), 2, 1);
        eKrotnOswTetn->setMaximumWidth(200);
        connect(rgOswTetnGrupa, &QButtonGroup::idClicked, this, db::guard([this] { OcenTetnienie(); }, this));
    }

    gbOswTetnNew = new QGroupBox(u"Oświetlenie - parametr migotanie i efekty stroboskopowe"_s, this);
    gbOswTetnNew->setObjectName(u"gbOswTetnNew"_s);
    {
        QWidget* p = gbOswTetnNew;
        auto* g = new QGridLayout(p);
        rgRodzMGrupa = grupaRadio(p, rgRodzM, u"rgRodzM"_s, u"Rodzaj maszyny: "_s,
                                  {u"Maszyna z ruchem obrotowym lub postępowo-zwrotnym"_s, u"Inna"_s});
        rgEfekt0Grupa = grupaRadio(p, rgEfekt0, u"rgEfekt0"_s, u"Obserwowany efekt : "_s,
                                   {u"Postrzeganie migotania bez efektu stroboskopowego"_s,
                                    u"Występowanie efektu stroboskopowego"_s,
                                    u"Brak postrzegania migotania bez efektu stroboskopowego"_s});
        rgEfekt1Grupa = grupaRadio(p, rgEfekt1, u"rgEfekt1"_s, u"Obserwowany efekt : "_s,
                                   {u"Postrzeganie migotania"_s, u"Brak postrzegania migotania "_s});
        g->addWidget(rgRodzM, 0, 0);
        // One of the two effect groups is shown at a time, in the same place.
        g->addWidget(rgEfekt0, 1, 0);
        g->addWidget(rgEfekt1, 1, 0);
        // Both groups share one grid cell and would overlap if visible together. The first is the
        // one left showing, and pokazEfekty switches between them afterwards.
        rgEfekt1->hide();
        connect(rgRodzMGrupa, &QButtonGroup::idClicked, this, db::guard([this] { rgRodzMClick(); }, this));
        connect(rgEfekt0Grupa, &QButtonGroup::idClicked, this, db::guard([this] { DajOcene(); }, this));
        connect(rgEfekt1Grupa, &QButtonGroup::idClicked, this, db::guard([this] { DajOcene(); }, this));
    }
}

TuffrmOswTetn& TuffrmOswTetn::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmOswTetn>(u"TuffrmOswTetn"_s);
}

QList<QGroupBox*> TuffrmOswTetn::DajStrony(const TPomCzynnikaOswTetn& P) {
    return {PanelWersji2(TPomCzynnikaOswTetn::Rodzaj, P.Wersja) ? gbOswTetnNew : gbOswTetn};
}

void TuffrmOswTetn::pokazEfekty(int Rodzaj) {
    // Any kind other than 0, including -1 for none checked, brings up the second group, so exactly
    // one group is set to be visible after each call.
    rgEfekt0->setVisible(Rodzaj == 0);
    rgEfekt1->setVisible(Rodzaj != 0);
}

void TuffrmOswTetn::PokazPom(const TPomCzynnikaOswTetn& P) {
    if (!PanelWersji2(TPomCzynnikaOswTetn::Rodzaj, P.Wersja)) {
        zaznacz(rgOswTetnGrupa, P.RodzMaszynT);
        OcenTetnienie();
        return;
    }
    // Version 2 keeps machine kind and effect in a single number. WyborZEfektu splits it for the
    // two radio groups, and EfektZWyboru joins the two choices again in DajOcene and CzytajPom.
    const WyborEfektu w = WyborZEfektu(P.RodzMaszynT);
    zaznacz(rgRodzMGrupa, w.RodzajMaszyny);
    zaznacz(w.RodzajMaszyny == 0 ? rgEfekt0Grupa : rgEfekt1Grupa, w.Efekt);
    pokazEfekty(w.RodzajMaszyny);
    DajOcene();
}

// The clear flag is left unnamed because it has no effect here: the form reads no numbers, so
// there is no measured value to reset, and czytaj is not needed either.
void TuffrmOswTetn::CzytajPom(TPomCzynnikaOswTetn& P, bool) {
    if (!PanelWersji2(TPomCzynnikaOswTetn::Rodzaj, P.Wersja)) {
        if (rgOswTetnGrupa->checkedId() >= 0) P.RodzMaszynT = rgOswTetnGrupa->checkedId();
        return;
    }
    const int Rodzaj = rgRodzMGrupa->checkedId();
    const int Efekt = (Rodzaj == 0 ? rgEfekt0Grupa : rgEfekt1Grupa)->checkedId();
    // No effect chosen keeps the stored one.
    if (const std::optional<int> e = EfektZWyboru({Rodzaj, Efekt})) P.RodzMaszynT = *e;
}

void TuffrmOswTetn::OcenTetnienie() {
    const int Kod = rgOswTetnGrupa->checkedId();
    const std::optional<int> Poziom = OcenaTetnienia(Kod);
    // Without a level for the checked id, the description and the code stay unchanged.
    if (!Poziom) return;
    eKrotnOswTetn->setText(OpisOcenyTetnienia(Kod));
    // Two numbers are in play: Kod is the id of the item and selects the description, while Poziom
    // is the risk code derived from it. Only the second may go to Ocena.
    Ocena(*Poziom);
}

void TuffrmOswTetn::rgRodzMClick() {
    const int Rodzaj = rgRodzMGrupa->checkedId() == 0 ? 0 : 1;
    // The rule receives the new machine kind together with the effect checked in that kind's own
    // group, and returns the pair to show. A negative effect means there is nothing to check, and
    // the group is left as it stands.
    const WyborEfektu w =
        WybierzRodzajMaszyny(Rodzaj, (Rodzaj == 0 ? rgEfekt0Grupa : rgEfekt1Grupa)->checkedId(), false);
    pokazEfekty(w.RodzajMaszyny);
    if (w.Efekt >= 0) zaznacz(w.RodzajMaszyny == 0 ? rgEfekt0Grupa : rgEfekt1Grupa, w.Efekt);
    // zaznacz is silent, so the rating for the new machine kind has to be started explicitly,
    // after the effect has been set.
    DajOcene();
}

// The chosen pair is first turned into the single effect number and then rated by the same
// OcenaTetnienia that version 1 uses. If either step yields nothing, for instance because no
// effect is checked yet, no code is handed over.
void TuffrmOswTetn::DajOcene() {
    const int Rodzaj = rgRodzMGrupa->checkedId() == 0 ? 0 : 1;
    const int Efekt = (Rodzaj == 0 ? rgEfekt0Grupa : rgEfekt1Grupa)->checkedId();
    const std::optional<int> Kod = EfektZWyboru({Rodzaj, Efekt});
    if (!Kod) return;
    if (const std::optional<int> Poziom = OcenaTetnienia(*Kod)) Ocena(*Poziom);
}

} // namespace kelm::lighting
