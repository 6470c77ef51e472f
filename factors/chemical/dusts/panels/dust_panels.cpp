/*
 * Builds and runs the entry panels of the dusts: one group box per older kind, generated from its
 * RodzajPylu row, and one box shared by the 2018 kinds. Controls are found by names made of a
 * prefix, a quantity and a fraction. OdswiezPanel() points the m_ members at the current panel and
 * fills it, and CzytajPanel() reads back through the same members. An edit leads from the multiple
 * to the summed exposure, then to the rating and the form's callback. That order matters, because
 * each step reads the text the previous one wrote.
 */
#include "factors/chemical/dusts/panels/dust_panels.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/message_window.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/chemical/rules/dust_kinds.h"
#include "framework/entry_panel.h"
#include "framework/measurement.h"
#include "framework/measurement_session_window.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// Shown where no multiple can be computed. It does not parse as a number, so GetOldKrot() takes it
// as 0 and ObliczOcene() as no value.
const QString kNieObliczono = u"???"_s;
const QString kPrefiks2018 = u"ePyl"_s;
const QString kPanel2018 = u"gb2018Pyly"_s;

// The fraction labels of a panel: the respirable ones of coal, talc and graphite keep their own
// component names.
QString etykietaResp(const RodzajPylu& R) {
    switch (R.Id) {
    case 25020:
        return u"lResp_14"_s;
    case 25070:
        return u"lResp_6"_s;
    case 25090:
        return u"lResp_5"_s;
    default:
        return u"l"_s + R.Prefiks.mid(1) + u"Resp"_s;
    }
}
QString jednostkaResp(const RodzajPylu& R) {
    switch (R.Id) {
    case 25020:
        return u"lblWglRespMgCm"_s;
    case 25070:
        return u"lblMgCm"_s;
    case 25090:
        return u"lblGftMgCm"_s;
    default:
        return u"lbl"_s + R.Prefiks.mid(1) + u"RespJedn"_s;
    }
}
bool wloknisty(int Id) {
    // For these kinds the respirable fraction is counted in fibres per cm3, so its label keeps the
    // fibre wording when UstawOpisyFrakcji() renames the other fractions.
    return Id == 25060 || Id == 25100 || Id == 25140 || Id == 25200;
}
// Kinds whose limit edits accept typing, and kinds whose multiple edits do.
bool limitEdytowalny(const QString& Nazwa) {
    static const QStringList nazwy = {u"eWeglNDSCalk"_s,  u"eGipsNDSCalk"_s,  u"eDolomNDSCalk"_s,
                                      u"eKaolNDSCalk"_s,  u"eTytanNDSCalk"_s, u"eKrzemNDSCalk"_s,
                                      u"eKrzemNDSResp"_s, u"eCerNDSCalk"_s,   u"eCerNDSResp"_s};
    return nazwy.contains(Nazwa);
}
bool krotnoscEdytowalna(int Id) {
    return Id == 25010 || Id == 25020 || Id == 25030 || Id == 25040 || Id == 25050 || Id == 25130 ||
           Id == 25140 || (Id >= 25150 && Id <= 25190);
}

// Empty or unreadable text gives nullopt instead of an exception, which suits handlers that run
// while the user is still typing.
std::optional<float> liczbaZ(const QString& Tekst) {
    const std::optional<double> v = core::TryStrToFloat(Tekst.trimmed());
    if (!v) return std::nullopt;
    return float(*v);
}
// A null edit reads like an unreadable one, so callers can pass the result of a lookup for a
// fraction the panel does not have.
std::optional<float> liczbaZ(const QLineEdit* E) {
    return E ? liczbaZ(E->text()) : std::nullopt;
}
QString tekst(float V) {
    return core::FormatujLiczbeSingle(V);
}

// The window may not exist, so callers test the pointer before using it.
framework::TfrmPomiar* okno() {
    return framework::frmPomiar();
}

} // namespace

// The form is the QObject parent, so it deletes this object, and Forma() finds it again among the
// form's children. Panels are built and given their starting values before Podlacz() connects
// them, so the initial texts and checks trigger no calculation.
TkyFormPyly::TkyFormPyly(TkyForm& Forma) : QObject(&Forma), Ky(Forma) {
    setObjectName(u"kyFormPyly"_s);
    // Takes the place of an edit that the current panel lacks, so the m_ pointers can be used
    // without null tests. Reading it gives -1, the value for nothing entered.
    eSmietnik = new QLineEdit(u"-1"_s, &Ky);
    eSmietnik->setObjectName(u"eSmietnik"_s);
    eSmietnik->hide();
    cbSmietnik = new QCheckBox(u"Sumować krotności "_s, &Ky);
    cbSmietnik->setObjectName(u"cbSmietnik"_s);
    cbSmietnik->hide();
    Zarejestruj(eSmietnik);
    Zarejestruj(cbSmietnik);
    connect(eSmietnik, &QLineEdit::textChanged, this, [this] {
        // Undoes whatever filling code writes here. The nested setText() emits the signal once
        // more, finds -1 and stops.
        if (eSmietnik->text() != u"-1"_s) eSmietnik->setText(u"-1"_s);
    });
    connect(cbSmietnik, &QCheckBox::toggled, this, [this](bool Zaznaczony) {
        // Keeps the dummy box unchecked, so a kind without its own sum box is read as not summed.
        if (Zaznaczony) cbSmietnik->setChecked(false);
    });
    for (const RodzajPylu& R : RodzajePylow())
        UtworzPanel(R);
    Utworz2018();
    UtworzSume();
    for (const RodzajPylu& R : RodzajePylow())
        Podlacz(R);
    // Until the first UstawBiezace() the current controls are the dummies, so a handler that runs
    // early still has valid pointers.
    m_zawKrzem = m_pomResp = m_pomCalk = m_ndsResp = m_ndsCalk = m_calkNP = m_respNP = eSmietnik;
    m_sumKrot = cbSmietnik;
}

TkyFormPyly& TkyFormPyly::Forma() {
    TkyForm& f = TkyForm::Forma();
    // The search is by type among direct children, with no name given. A newly made object needs
    // no further storing, because its constructor makes it a child of the form.
    auto* p = f.findChild<TkyFormPyly*>(QString(), Qt::FindDirectChildrenOnly);
    return p ? *p : *new TkyFormPyly(f);
}

TkyFormPyly* TkyFormPyly::Zrobiona() {
    // Creates neither the form nor the panels, so it suits callers that have nothing to do when no
    // panel was used.
    TkyForm* f = TkyForm::Zrobiona();
    return f ? f->findChild<TkyFormPyly*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TkyFormPyly::Zarejestruj(QWidget* W) {
    // The name must be set before this call and be unique over all panels when case is ignored; a
    // second control with the same key would replace the first.
    m_kontrolki.insert(W->objectName().toLower(), W);
}

QWidget* TkyFormPyly::Kontrolka(const QString& Nazwa) const {
    // Lower-casing here matches Zarejestruj(), so krotResp finds a control named KrotResp. An
    // unknown name gives nullptr.
    return m_kontrolki.value(Nazwa.toLower(), nullptr);
}

QGroupBox* TkyFormPyly::Panel(int Id) const {
    // The 2018 kinds share one box, so the identifier alone does not tell which of them is on
    // screen. An unknown older identifier gives nullptr.
    if (CzyPyl2018(Id)) return gb2018Pyly;
    return m_panele.value(Id, nullptr);
}

const RodzajPylu* TkyFormPyly::Biezacy() const {
    return ZnajdzRodzajPylu(IdCzynn);
}

// ---------------------------------------------------------------------------------------------
// Building the panels

void TkyFormPyly::UtworzPanel(const RodzajPylu& R) {
    auto* gb = new QGroupBox(&Ky);
    gb->setObjectName(R.Panel);
    // RadioKlik() reads this property from the button's parent to learn which kind was clicked, so
    // the buttons must stay direct children of the box.
    gb->setProperty("Tag", R.Id);
    Zarejestruj(gb);
    m_panele.insert(R.Id, gb);
    auto* g = new QGridLayout(gb);
    const QString P = R.Prefiks;
    const QString l = u"l"_s + P.mid(1);
    auto edycja = [&](const QString& Nazwa, bool TylkoOdczyt) {
        QLineEdit* e = framework::edycjaPanelu(gb, Nazwa, TylkoOdczyt);
        Zarejestruj(e);
        return e;
    };
    auto etykieta = [&](const QString& Tekst, const QString& Nazwa) {
        QLabel* e = framework::etykietaPanelu(gb, Tekst, Nazwa);
        // Unnamed labels would all land on the same empty key, so they are left out of the lookup.
        if (!Nazwa.isEmpty()) Zarejestruj(e);
        return e;
    };
    // The next free grid row. Optional parts advance it as they are added, so a panel without them
    // has no gaps.
    int w = 0;
    if (R.Wybor == WyborPylu::Atrybut) {
        int i = 0;
        for (const AtrybutPylu& a : R.Atrybuty) {
            auto* rb = new QRadioButton(a.Tekst, gb);
            rb->setObjectName(a.Nazwa);
            Zarejestruj(rb);
            g->addWidget(rb, w, 0);
            // This kind shows its texts in numbered labels beside the buttons. OdswiezPanel()
            // words Label1 to Label3 by date, so the order of the attributes fixes which text
            // belongs to which button.
            if (R.Id == 25010)
                g->addWidget(etykieta(QString(), u"Label"_s + QString::number(++i)), w, 1, 1, 4);
            ++w;
        }
        // Asbestos: both hidden, "containing crocidolite" checked; the others: the first.
        if (R.Id == 25100) {
            K<QRadioButton>(u"rbAzbZawKrokid"_s)->setChecked(true);
            for (const AtrybutPylu& a : R.Atrybuty)
                K<QRadioButton>(a.Nazwa)->hide();
        } else {
            K<QRadioButton>(R.Atrybuty.first().Nazwa)->setChecked(true);
        }
        for (const AtrybutPylu& a : R.Atrybuty) {
            // Each attribute keeps its limits in hidden edits. UaktualnijNDS() overwrites them,
            // and RadioKlik() or OdswiezPanel() copies those of the chosen attribute into the
            // visible limit. An empty field name means the attribute has no limit for that
            // fraction.
            for (const auto& [Pole, Wart] :
                 {std::pair{a.PoleCalk, a.WartCalk}, std::pair{a.PoleResp, a.WartResp}}) {
                if (Pole.isEmpty()) continue;
                QLineEdit* x = edycja(Pole, true);
                x->setText(Wart);
                x->hide();
            }
        }
    }
    if (R.Wybor == WyborPylu::Zakres) {
        g->addWidget(etykieta(u"Zawartość wolnej krystalicznej krzemionki:"_s, {}), w, 0);
        auto* cmb = new QComboBox(gb);
        cmb->setObjectName(R.Lista);
        // These ranges are what the list holds until WczytajListyKrzem() replaces them with the
        // ones read from the database.
        cmb->addItems(R.ZakresyProjektu);
        Zarejestruj(cmb);
        g->addWidget(cmb, w, 1, 1, 3);
        ++w;
    }
    if (R.Wybor == WyborPylu::Brak) {
        // With nothing to choose there is one hidden pair of limits, copied into the visible edits
        // at each filling.
        for (const auto& [Pole, Wart] :
             {std::pair{R.PoleCalk, R.WartCalk}, std::pair{R.PoleResp, R.WartResp}}) {
            if (Pole.isEmpty()) continue;
            QLineEdit* x = edycja(Pole, true);
            x->setText(Wart);
            x->hide();
        }
    }
    if (!R.ZawKrzem.isEmpty()) {
        g->addWidget(etykieta(u"Zawartość wolnej krystalicznej krzemionki [%]:"_s, {}), w, 0);
        g->addWidget(edycja(R.ZawKrzem, false), w, 1);
        ++w;
    }
    g->addWidget(etykieta(u"Wartość zmierzona"_s, {}), w, 1);
    g->addWidget(etykieta(u"NDS"_s, {}), w, 2);
    g->addWidget(etykieta(u"Krotność NDS"_s, {}), w, 3);
    ++w;
    const bool krotEdyt = krotnoscEdytowalna(R.Id);
    g->addWidget(etykieta(u"Pył całkowity :"_s, l + u"Calk"_s), w, 0);
    g->addWidget(edycja(P + u"PomCalk"_s, false), w, 1);
    g->addWidget(edycja(P + u"NDSCalk"_s, !limitEdytowalny(P + u"NDSCalk"_s)), w, 2);
    g->addWidget(edycja(P + u"KrotCalk"_s, !krotEdyt), w, 3);
    g->addWidget(etykieta(u"[mg/m3]"_s, {}), w, 4);
    ++w;
    if (R.Resp) {
        const bool wl = wloknisty(R.Id);
        g->addWidget(etykieta(wl ? u"Włókna respirabilne :"_s : u"Pył respirabilny :"_s, etykietaResp(R)), w,
                     0);
        g->addWidget(edycja(P + u"PomResp"_s, false), w, 1);
        g->addWidget(edycja(P + u"NDSResp"_s, !limitEdytowalny(P + u"NDSResp"_s)), w, 2);
        g->addWidget(edycja(P + u"KrotResp"_s, !krotEdyt), w, 3);
        g->addWidget(etykieta(wl ? u"[włókna/cm3]"_s : u"[mg/m3]"_s, jednostkaResp(R)), w, 4);
        // Talc has two sets of respirable labels in the same grid cells. The fibre pair starts
        // hidden, and RadioKlik() shows one pair or the other, so both must not be visible
        // together.
        if (R.Id == 25070) {
            QLabel* n = etykieta(u"Włókna respirabilne :"_s, u"lblWloknaNazwa"_s);
            QLabel* j = etykieta(u"[włókna/cm3]"_s, u"lblWloknaCm"_s);
            g->addWidget(n, w, 0);
            g->addWidget(j, w, 4);
            n->hide();
            j->hide();
        }
        ++w;
    }
    g->addWidget(etykieta(u"Niepewność pomiaru:"_s, l + u"NP"_s), w++, 0);
    g->addWidget(etykieta(u"Pył całkowity"_s, l + u"CalkNP"_s), w, 0);
    // The row advances after the edit, not after its label, which keeps the two side by side.
    g->addWidget(edycja(P + u"CalkNP"_s, false), w++, 1);
    if (R.Resp) {
        g->addWidget(etykieta(u"Pył respirabilny"_s, l + u"RespNP"_s), w, 0);
        g->addWidget(edycja(P + u"RespNP"_s, false), w++, 1);
    }
    if (!R.SumKrot.isEmpty()) {
        auto* cb = new QCheckBox(u"Sumować krotności "_s, gb);
        cb->setObjectName(R.SumKrot);
        // Checked before Podlacz() connects the box, so building the panel adds nothing to the
        // sum.
        cb->setChecked(true);
        Zarejestruj(cb);
        g->addWidget(cb, w++, 0, 1, 2);
    }
    g->setRowStretch(w, 1);
    g->setColumnStretch(5, 1);
}

void TkyFormPyly::Utworz2018() {
    // Limits and multiples are read-only here because they come from the record and from
    // calculation. Most labels start empty, as their wording and units differ per dust and are set
    // by Pokaz2018().
    gb2018Pyly = new QGroupBox(&Ky);
    gb2018Pyly->setObjectName(kPanel2018);
    Zarejestruj(gb2018Pyly);
    auto* g = new QGridLayout(gb2018Pyly);
    auto edycja = [&](const QString& Nazwa, bool TylkoOdczyt) {
        QLineEdit* e = framework::edycjaPanelu(gb2018Pyly, Nazwa, TylkoOdczyt);
        Zarejestruj(e);
        return e;
    };
    auto etykieta = [&](const QString& Nazwa) {
        QLabel* e = framework::etykietaPanelu(gb2018Pyly, QString(), Nazwa);
        Zarejestruj(e);
        return e;
    };
    g->addWidget(framework::etykietaPanelu(gb2018Pyly, u"Wartość zmierzona"_s), 0, 1);
    g->addWidget(framework::etykietaPanelu(gb2018Pyly, u"NDS"_s), 0, 2);
    g->addWidget(framework::etykietaPanelu(gb2018Pyly, u"Krotność NDS"_s), 0, 3);
    int w = 1;
    for (const QString& f : {u"Calk"_s, u"Resp"_s}) {
        g->addWidget(etykieta(u"lbNazwa"_s + f), w, 0);
        g->addWidget(edycja(kPrefiks2018 + u"Pom"_s + f, false), w, 1);
        g->addWidget(edycja(kPrefiks2018 + u"NDS"_s + f, true), w, 2);
        g->addWidget(edycja(kPrefiks2018 + u"Krot"_s + f, true), w, 3);
        g->addWidget(etykieta(u"lbJedn"_s + f), w, 4);
        ++w;
    }
    QLabel* np = etykieta(u"lPylNP"_s);
    np->setText(u"Niepewność pomiaru:"_s);
    g->addWidget(np, w++, 0);
    for (const QString& f : {u"Calk"_s, u"Resp"_s}) {
        g->addWidget(etykieta(u"lPyl"_s + f + u"NP"_s), w, 0);
        g->addWidget(edycja(kPrefiks2018 + f + u"NP"_s, false), w, 1);
        g->addWidget(etykieta(u"lPylJedn"_s + f + u"NP"_s), w, 2);
        ++w;
    }
    auto* cb = new QCheckBox(u"Sumować krotności "_s, gb2018Pyly);
    cb->setObjectName(u"cbPylSumKrot"_s);
    Zarejestruj(cb);
    g->addWidget(cb, w++, 0, 1, 2);
    lbUwaga = etykieta(u"lbUwaga"_s);
    lbUwaga->setWordWrap(true);
    core::ustawKolorTekstu(lbUwaga, ui::clRed);
    g->addWidget(lbUwaga, w++, 0, 1, 5);
    g->setRowStretch(w, 1);
    g->setColumnStretch(5, 1);

    auto* pc = K<QLineEdit>(u"ePylPomCalk"_s);
    auto* pr = K<QLineEdit>(u"ePylPomResp"_s);
    // Reacts when the entry is finished, not at each keystroke. Setting the text from code does
    // not emit this signal, so these handlers need no m_wypelnianie test.
    connect(pc, &QLineEdit::editingFinished, this,
            db::guard(
                [this] {
                    // The old multiple must be saved before ObliczKrotnosci() overwrites its edit,
                    // because SumKrotClick() exchanges old for new. With a sum of 1.5, an old
                    // multiple of 0.5 and a new one of 0.8, the sum becomes 1.8. The rating comes
                    // after that because it reads the sum.
                    GetOldKrot(kPrefiks2018);
                    ObliczKrotnosci(kPrefiks2018);
                    SumKrotClick(kPanel2018);
                    ObliczOcene(kPrefiks2018);
                    ePomExit();
                },
                &Ky));
    connect(pr, &QLineEdit::editingFinished, this,
            db::guard(
                [this] {
                    // The summed exposure is made of inhalable multiples, so a respirable value
                    // changes the rating without touching the sum.
                    ObliczKrotnosci(kPrefiks2018);
                    ObliczOcene(kPrefiks2018);
                    ePomExit();
                },
                &Ky));
    // This signal also fires when code changes the box, so filling code blocks it to leave the sum
    // alone.
    connect(cb, &QCheckBox::toggled, this,
            db::guard(
                [this] {
                    SumKrotClick(kPanel2018);
                    ObliczOcene(kPrefiks2018);
                },
                &Ky));
    for (const QString& n : {u"ePylCalkNP"_s, u"ePylRespNP"_s}) {
        QLineEdit* e = K<QLineEdit>(n);
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eCNPExit(e); }, &Ky));
    }
}

void TkyFormPyly::UtworzSume() {
    gbLaczNarCzPyly = new QGroupBox(u"Pyły - Łączne Narażenie"_s, &Ky);
    gbLaczNarCzPyly->setObjectName(u"gbLaczNarCzPyly"_s);
    Zarejestruj(gbLaczNarCzPyly);
    auto* g = new QGridLayout(gbLaczNarCzPyly);
    g->addWidget(framework::etykietaPanelu(gbLaczNarCzPyly, u"Lista Wybranych Pyłów"_s), 0, 0);
    lbSumCzPyl = new QListWidget(gbLaczNarCzPyly);
    lbSumCzPyl->setObjectName(u"lbSumCzPyl"_s);
    Zarejestruj(lbSumCzPyl);
    g->addWidget(lbSumCzPyl, 1, 0, 1, 2);
    g->addWidget(framework::etykietaPanelu(gbLaczNarCzPyly, u"Suma Krotności NDS "_s), 2, 0);
    eSumKrotn = framework::edycjaPanelu(gbLaczNarCzPyly, u"eSumKrotn"_s, true);
    // The text of this edit is the stored sum itself: SumaKrotnosci() parses it, and each change
    // writes it back.
    eSumKrotn->setText(u"0"_s);
    Zarejestruj(eSumKrotn);
    g->addWidget(eSumKrotn, 2, 1);
}

void TkyFormPyly::Podlacz(const RodzajPylu& R) {
    const QString P = R.Prefiks;
    auto guard = [this](auto f) { return db::guard(std::move(f), &Ky); };
    // The strings are captured by value because the handlers outlive this call. The m_wypelnianie
    // test keeps them quiet while OdswiezPanel() writes half-filled data into the edits.
    const std::function<void()> krotnosci = [this, P] {
        if (m_wypelnianie) return;
        ObliczKrotnosci(P);
        ObliczOcene(P);
    };
    const std::function<void()> wdychalna = [this, P, Panel = R.Panel] {
        if (m_wypelnianie) return;
        // Same order as in the 2018 panel: save the old multiple, compute the new one, exchange
        // them in the sum, then rate.
        GetOldKrot(P);
        ObliczKrotnosci(P);
        SumKrotClick(Panel);
        ObliczOcene(P);
    };
    const bool sumowany = !R.SumKrot.isEmpty();
    connect(K<QLineEdit>(P + u"PomCalk"_s), &QLineEdit::textChanged, this,
            guard(sumowany ? wdychalna : krotnosci));
    // For 25200 a changed limit refreshes the multiple and the rating but does not go through the
    // sum.
    connect(K<QLineEdit>(P + u"NDSCalk"_s), &QLineEdit::textChanged, this,
            guard(sumowany && R.Id != 25200 ? wdychalna : krotnosci));
    if (R.Resp)
        for (const QString& s : {u"PomResp"_s, u"NDSResp"_s})
            connect(K<QLineEdit>(P + s), &QLineEdit::textChanged, this, guard(krotnosci));
    for (const QString& s : {u"PomCalk"_s, u"PomResp"_s})
        if (QLineEdit* e = K<QLineEdit>(P + s))
            connect(e, &QLineEdit::editingFinished, this, guard([this] { ePomExit(); }));
    for (const QString& s : {u"CalkNP"_s, u"RespNP"_s})
        if (QLineEdit* e = K<QLineEdit>(P + s))
            connect(e, &QLineEdit::editingFinished, this, guard([this, e] { eCNPExit(e); }));
    if (sumowany)
        connect(K<QCheckBox>(R.SumKrot), &QCheckBox::toggled, this, guard([this, P, Panel = R.Panel] {
                    if (m_wypelnianie) return;
                    SumKrotClick(Panel);
                    ObliczOcene(P);
                }));
    for (const AtrybutPylu& a : R.Atrybuty) {
        QRadioButton* rb = K<QRadioButton>(a.Nazwa);
        // Emitted on a click but not when code checks the button, so a caller that changes the
        // choice itself has to call RadioKlik() if it wants the effects.
        connect(rb, &QRadioButton::clicked, this, guard([this, rb] { RadioKlik(rb); }));
    }
    if (!R.Lista.isEmpty())
        connect(K<QComboBox>(R.Lista), qOverload<int>(&QComboBox::activated), this, guard([this, Id = R.Id] {
                    IdCzynn = Id;
                    ListaZmieniona(Id);
                }));
}

// ---------------------------------------------------------------------------------------------
// Filling and reading

void TkyFormPyly::UstawBiezace(const QString& P, const QString& ZawKrzem, const QString& SumKrot) {
    // Controls the panel lacks are replaced by the dummies. A kind without a respirable row
    // therefore reads back -1 for both the measured value and the limit.
    auto albo = [this](const QString& Nazwa) {
        QLineEdit* e = Nazwa.isEmpty() ? nullptr : K<QLineEdit>(Nazwa);
        return e ? e : eSmietnik;
    };
    m_zawKrzem = albo(ZawKrzem);
    m_pomResp = albo(P + u"PomResp"_s);
    m_pomCalk = albo(P + u"PomCalk"_s);
    m_ndsResp = albo(P + u"NDSResp"_s);
    m_ndsCalk = albo(P + u"NDSCalk"_s);
    QCheckBox* cb = SumKrot.isEmpty() ? nullptr : K<QCheckBox>(SumKrot);
    m_sumKrot = cb ? cb : cbSmietnik;
}

void TkyFormPyly::WczytajListyKrzem() {
    const QDate Data = core::programState().DataStanu;
    // The ranges are kept for the reference date they were read on, so repeated fillings cost no
    // query until that date changes.
    if (m_dataList.isValid() && m_dataList == Data) return;
    db::Transaction Tr(core::DajBazeDanych());
    for (const RodzajPylu& R : RodzajePylow()) {
        if (R.Lista.isEmpty()) continue;
        m_zakresy[R.Id] = DajListeNDSKrzem(Tr, R.Id, Data);
        QComboBox* cmb = K<QComboBox>(R.Lista);
        // Signals are blocked during the rebuild. Refilling an emptied list selects its first
        // entry, so a caller that wants a given position must set it after this call.
        const QSignalBlocker b(cmb);
        cmb->clear();
        for (const TPylKrzemNDS& z : m_zakresy[R.Id])
            cmb->addItem(z.Nazwa);
    }
    Tr.commit();
    // Recorded after the commit, so a failed load is tried again at the next call.
    m_dataList = Data;
}

void TkyFormPyly::OdswiezPanel(int Id, const DanePylu& D, const QDate& Data) {
    // Versions below 4 use the kind's own panel. From version 4 on R stays null, and that selects
    // the 2018 branch in the rest of the method.
    const RodzajPylu* R = D.Wersja < 4 ? ZnajdzRodzajPylu(Id) : nullptr;
    const QString P = R ? R->Prefiks : kPrefiks2018;
    // Silences the handlers of the older panels while values are written one by one. The
    // multiples, the sum and the rating are brought up to date once, after the filling.
    m_wypelnianie = true;
    try {
        if (D.Wersja < 4) WczytajListyKrzem();
        if (R) {
            UstawBiezace(P, R->ZawKrzem, R->SumKrot);
            if (R->Wybor == WyborPylu::Zakres) {
                const QList<TPylKrzemNDS>& z = m_zakresy.value(Id);
                // The first range supplies starting limits. They last only if the measurement has
                // none of its own, since non-zero stored limits are written over them further
                // down.
                if (!z.isEmpty()) {
                    m_ndsCalk->setText(tekst(z.first().NDSCalk));
                    m_ndsResp->setText(tekst(z.first().NDSResp));
                }
            } else if (R->Wybor == WyborPylu::Atrybut) {
                for (const AtrybutPylu& a : R->Atrybuty)
                    if (QRadioButton* rb = K<QRadioButton>(a.Nazwa); rb->isChecked()) m_atrybut = rb;
                if (Id == 25010) {
                    // Without a date, or up to and including DataDrewna(), the old wording with
                    // three choices applies. Later the mixed-wood choice is hidden and the other
                    // two are reworded.
                    const bool stare = !Data.isValid() || Data <= DataDrewna();
                    K<QLabel>(u"Label1"_s)
                        ->setText(stare ? u"Pyły drewna, z wyjątkiem pyłów drewna twardego"_s
                                        : u"Pyły drewna - z wyjątkiem pyłów drewna buku i dębu"_s);
                    K<QLabel>(u"Label2"_s)
                        ->setText(stare ? u"Pyły drewna twardego"_s : u"Pyły drewna buku i dębu"_s);
                    K<QLabel>(u"Label3"_s)
                        ->setText(u"Pyły drewna mieszane, zawierające pył drewna twardego"_s);
                    auto* mieszane = K<QRadioButton>(u"rbMieszane"_s);
                    mieszane->setVisible(stare);
                    K<QLabel>(u"Label3"_s)->setVisible(stare);
                    // A choice that has just been hidden cannot stay selected, so the beech and
                    // oak button takes over, with its limits and flags.
                    if (!stare && mieszane->isChecked()) {
                        auto* buk = K<QRadioButton>(u"rbBuk"_s);
                        core::SilentCheck(buk, true);
                        // The guard is lifted for this one call so that the edits and the sum box
                        // changed by RadioKlik() run their handlers.
                        m_wypelnianie = false;
                        RadioKlik(buk);
                        m_wypelnianie = true;
                    }
                }
                // Copies the limits of the checked attribute from its hidden edits, as RadioKlik()
                // would, but without recalculating.
                for (const AtrybutPylu& a : R->Atrybuty) {
                    if (K<QRadioButton>(a.Nazwa) != m_atrybut) continue;
                    if (QLineEdit* x = K<QLineEdit>(a.PoleCalk)) m_ndsCalk->setText(x->text());
                    if (QLineEdit* x = K<QLineEdit>(a.PoleResp)) m_ndsResp->setText(x->text());
                }
            } else {
                if (QLineEdit* x = K<QLineEdit>(R->PoleCalk)) m_ndsCalk->setText(x->text());
                if (QLineEdit* x = K<QLineEdit>(R->PoleResp)) m_ndsResp->setText(x->text());
            }
            UstawOpisyFrakcji(*R, Data);
        } else {
            // Has to come before UstawNiepewnosc(), which looks at whether Pokaz2018() hid the
            // measured-value edits.
            UstawBiezace(P, {}, u"cbPylSumKrot"_s);
            Pokaz2018(D);
        }
        UstawNiepewnosc(P, D.PomCalkNP, D.PomRespNP);
        if (framework::TfrmPomiar* o = okno(); o && o->SprawdzNiepewnosc) PierwszeObliczenie = false;
        {
            // Restoring the stored choice must not count as a click, which would change the summed
            // exposure.
            const QSignalBlocker b(m_sumKrot);
            m_sumKrot->setChecked(D.CzySum == u"T"_s);
        }
        if (R) {
            // A negative value means not measured and leaves the edit empty; 0 is a real result
            // and is shown.
            m_pomResp->setText(D.PomResp >= 0 ? tekst(D.PomResp) : QString());
            m_pomCalk->setText(D.PomCalk >= 0 ? tekst(D.PomCalk) : QString());
            // A stored limit of 0 means none was saved, so the default set above stays. With a
            // default of 4 and a stored 2 the edit shows 2.
            if (D.NDSResp != 0) m_ndsResp->setText(tekst(D.NDSResp));
            if (D.NDSCalk != 0) m_ndsCalk->setText(tekst(D.NDSCalk));
            m_zawKrzem->setText(D.ZawKrzem >= 0 ? tekst(D.ZawKrzem) : QString());
        }
        const bool bezSumy =
            R ? CzyPylWylaczonyZSumy(TypCzynnika) : D.NDSCalk == -1 || (TypCzynnika & kPylBit1);
        if (m_sumKrot != cbSmietnik) {
            // This also shows the box again when the dust may be summed, undoing a hiding left
            // from an earlier filling.
            m_sumKrot->setHidden(bezSumy);
            if (bezSumy) {
                const QSignalBlocker b(m_sumKrot);
                m_sumKrot->setChecked(false);
            }
        }
    } catch (const std::exception& e) {
        // A failure is reported and the method goes on, so the guard is cleared below and the
        // panel is calculated from whatever was filled.
        const QString Tresc = dynamic_cast<const core::Exception*>(&e)
                                  ? static_cast<const core::Exception&>(e).Message()
                                  : QString::fromUtf8(e.what());
        ui::prompter().error(u"Błąd"_s, u"Wystapil blad: "_s + Tresc);
    }
    m_wypelnianie = false;
    if (R) {
        // The respirable edit's handler, then the inhalable one's: multiples, sum and rating.
        ObliczKrotnosci(P);
        ObliczOcene(P);
        // The multiple was computed just above, so the old and the new value are equal here. A
        // dust already in the list leaves the sum unchanged (1.5 - 0.5 + 0.5), while one not yet
        // listed is added.
        GetOldKrot(P);
        ObliczKrotnosci(P);
        if (!R->SumKrot.isEmpty()) SumKrotClick(R->Panel);
        ObliczOcene(P);
    } else {
        Pokaz2018Wartosci(D);
    }
}

void TkyFormPyly::UstawNiepewnosc(const QString& P, float CalkNP, float RespNP) {
    const bool cnp = core::Opcje().RyzykoCNP;
    const QString l = P == kPrefiks2018 ? u"lPyl"_s : u"l"_s + P.mid(1);
    auto pokaz = [&](const QString& Frakcja, float NP) -> QLineEdit* {
        QLineEdit* e = K<QLineEdit>(P + Frakcja + u"NP"_s);
        if (!e) return nullptr;
        QLineEdit* pom = K<QLineEdit>(P + u"Pom"_s + Frakcja);
        // isHidden() tells whether the edit itself was hidden. isVisible() would also be false
        // while the panel is not yet on screen, and the uncertainty would then vanish.
        const bool widoczna = cnp && pom && !pom->isHidden();
        e->setVisible(widoczna);
        if (QWidget* et = Kontrolka(l + Frakcja + u"NP"_s)) et->setVisible(widoczna);
        // An uncertainty that was not entered is shown as zero, so it reads back as 0 and no
        // longer as -1.
        e->setText(NP == -1 ? u"0.0"_s : tekst(NP));
        return e;
    };
    m_calkNP = pokaz(u"Calk"_s, CalkNP);
    m_respNP = pokaz(u"Resp"_s, RespNP);
    // Panels without this fraction get the dummy edit, so CzytajPanel() reads -1 for it.
    if (!m_calkNP) m_calkNP = eSmietnik;
    if (!m_respNP) m_respNP = eSmietnik;
    if (QWidget* et = Kontrolka(l + u"NP"_s)) et->setVisible(cnp);
}

void TkyFormPyly::UstawOpisyFrakcji(const RodzajPylu& R, const QDate& Data) {
    // Without a date the labels keep the wording they have.
    if (!Data.isValid()) return;
    // The day itself still belongs to the old names; the new ones start the day after.
    const bool nowe = Data > QDate(2014, 9, 23);
    const QString l = u"l"_s + R.Prefiks.mid(1);
    const QString calk = nowe ? u"Frakcja wdychalna"_s : u"Pył całkowity"_s;
    const QString resp = nowe ? u"Frakcja respirabilna"_s : u"Pył respirabilny"_s;
    if (QLabel* e = K<QLabel>(l + u"Calk"_s)) e->setText(calk + u" :"_s);
    if (!wloknisty(R.Id))
        if (QLabel* e = K<QLabel>(etykietaResp(R))) e->setText(resp + u" :"_s);
    // In these kinds the two fractions can have different units, so the inhalable uncertainty
    // label states its own.
    const bool zJedn = R.Id == 25060 || R.Id == 25070 || R.Id == 25100 || R.Id == 25200;
    if (QLabel* e = K<QLabel>(l + u"CalkNP"_s)) e->setText(zJedn ? calk + u" [mg/m3]"_s : calk);
    // The talc label depends on the fibre choice as well as on the date, so RadioKlik() words it.
    if (!wloknisty(R.Id) && R.Id != 25070)
        if (QLabel* e = K<QLabel>(l + u"RespNP"_s)) e->setText(resp);
}

void TkyFormPyly::Pokaz2018(const DanePylu& D) {
    const bool cnp = core::Opcje().RyzykoCNP;
    K<QLineEdit>(u"ePylNDSCalk"_s)->setText(tekst(D.NDSCalk));
    K<QLineEdit>(u"ePylNDSResp"_s)->setText(tekst(D.NDSResp));
    for (const auto& [f, Nr, Jedn] :
         {std::tuple{u"Calk"_s, 1, D.JednCalk}, std::tuple{u"Resp"_s, 2, D.JednResp}}) {
        const QString nazwa = DajNazweFrakcji(Nr, Jedn);
        K<QLabel>(u"lPyl"_s + f + u"NP"_s)->setText(nazwa);
        K<QLabel>(u"lbNazwa"_s + f)->setText(nazwa + u" :"_s);
        K<QLabel>(u"lbJedn"_s + f)->setText(Jedn);
        K<QLabel>(u"lPylJedn"_s + f + u"NP"_s)->setText(Jedn);
        // An empty unit means the record sets no limit for this fraction, and its whole row is
        // hidden.
        const bool jest = !Jedn.isEmpty();
        for (const QString& n : QStringList{u"lbNazwa"_s + f, u"lbJedn"_s + f, kPrefiks2018 + u"Pom"_s + f,
                                            kPrefiks2018 + u"NDS"_s + f, kPrefiks2018 + u"Krot"_s + f})
            Kontrolka(n)->setVisible(jest);
        Kontrolka(u"lPylJedn"_s + f + u"NP"_s)->setVisible(jest && cnp);
        // The uncertainty controls are hidden here but not shown again here; UstawNiepewnosc()
        // decides that, because it also depends on the option.
        if (!jest)
            for (const QString& n : QStringList{u"lPyl"_s + f + u"NP"_s, kPrefiks2018 + f + u"NP"_s})
                Kontrolka(n)->hide();
    }
    // Cleared first, since the label is shared by the 2018 dusts and the previous remark would
    // otherwise remain.
    lbUwaga->clear();
    if (D.Oznaczenie == 1)
        lbUwaga->setText(
            u"UWAGA: istnieje konieczność oznaczenia stężeń frakcji respirabilnej Krzemionki krystalicznej."_s);
    else if (D.Oznaczenie == 2)
        lbUwaga->setText(u"UWAGA: istnieje konieczność oznaczenia stężeń włókien respirabilnych Azbestu."_s);
}

void TkyFormPyly::Pokaz2018Wartosci(const DanePylu& D) {
    auto* pc = K<QLineEdit>(u"ePylPomCalk"_s);
    auto* kc = K<QLineEdit>(u"ePylKrotCalk"_s);
    auto* pr = K<QLineEdit>(u"ePylPomResp"_s);
    auto* kr = K<QLineEdit>(u"ePylKrotResp"_s);
    if (D.PomCalk >= 0) {
        pc->setText(tekst(D.PomCalk));
        const bool jest = D.NDSCalk != 0;
        const float m = jest ? D.PomCalk / D.NDSCalk : 0;
        kc->setText(jest ? tekst(m) : kNieObliczono);
        if (jest && D.CzySum == u"T"_s) {
            // The tool tip of the box is the dust's key in the summed list, so it must already
            // name this dust when the panel is filled.
            const QString klucz = gb2018Pyly->toolTip();
            // The multiple is taken back from its displayed form, so the amount added equals what
            // GetOldKrot() will later read and subtract.
            const float mm = liczbaZ(tekst(m)).value_or(0);
            if (lbSumCzPyl->findItems(klucz, Qt::MatchExactly).isEmpty()) {
                lbSumCzPyl->addItem(klucz);
                eSumKrotn->setText(core::FormatujLiczbe(SumaKrotnosci() + mm));
            } else if (PoEdycjiKarty) {
                // After a card edit the dust is already listed, so its old multiple is exchanged
                // for the new one. In other cases a listed dust leaves the sum as it is, so
                // reopening does not count it twice.
                eSumKrotn->setText(core::FormatujLiczbe(SumaKrotnosci() - PoprzKrotn + mm));
            }
            DopasujListe();
        }
    } else {
        pc->clear();
        kc->setText(kNieObliczono);
    }
    kr->setText(kNieObliczono);
    if (D.PomResp >= 0) {
        pr->setText(tekst(D.PomResp));
        if (D.NDSResp != 0) kr->setText(tekst(D.PomResp / D.NDSResp));
    } else {
        pr->clear();
    }
    ObliczOcene(kPrefiks2018);
}

float TkyFormPyly::liczbaLubMinusJeden(const QLineEdit* E) const {
    // Empty text is a valid answer, nothing entered, and becomes -1. Other text goes to
    // StrToFloat() and is not quietly replaced by -1.
    const QString t = E->text().trimmed();
    if (t.isEmpty()) return -1;
    return float(core::StrToFloat(t));
}

// Reads through the m_ pointers, so the panel must have been filled by OdswiezPanel() first; Id
// decides only whether the range lists are loaded.
TkyFormPyly::Odczyt TkyFormPyly::CzytajPanel(int Id) {
    if (!CzyPyl2018(Id)) WczytajListyKrzem();
    Odczyt o;
    o.PomResp = liczbaLubMinusJeden(m_pomResp);
    o.PomCalk = liczbaLubMinusJeden(m_pomCalk);
    // A limit has no form for nothing entered, so its text is converted directly, without the -1
    // rule used for measured values.
    o.NDSResp = float(core::StrToFloat(m_ndsResp->text().trimmed()));
    o.NDSCalk = float(core::StrToFloat(m_ndsCalk->text().trimmed()));
    o.ZawKrzem = liczbaLubMinusJeden(m_zawKrzem);
    o.NDSLaczKrot = float(SumaKrotnosci());
    o.PomRespNP = liczbaLubMinusJeden(m_respNP);
    o.PomCalkNP = liczbaLubMinusJeden(m_calkNP);
    o.CzySum = m_sumKrot->isChecked() ? u"T"_s : u"N"_s;
    return o;
}

void TkyFormPyly::UaktualnijNDS(int Id, int, float NDSCalk, float NDSResp, const QString& Nazwa,
                                const QDate& Data) {
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    if (!R) return;
    // Writes to the hidden edits, not to the visible limits. The new values reach the panel at its
    // next filling or when the attribute is clicked.
    auto wpisz = [this](const QString& Pole, float V) {
        if (QLineEdit* x = Pole.isEmpty() ? nullptr : K<QLineEdit>(Pole)) x->setText(core::FormatujLiczbe(V));
    };
    switch (R->Wybor) {
    case WyborPylu::Atrybut:
        for (const AtrybutPylu& a : R->Atrybuty)
            if (a.Nazwa == Nazwa) {
                wpisz(a.PoleCalk, NDSCalk);
                wpisz(a.PoleResp, NDSResp);
            }
        break;
    case WyborPylu::Brak:
        wpisz(R->PoleCalk, NDSCalk);
        wpisz(R->PoleResp, NDSResp);
        break;
    case WyborPylu::Zakres: {
        db::Transaction Tr(core::DajBazeDanych());
        m_zakresy[Id] = DajListeNDSKrzem(Tr, Id, Data);
        Tr.commit();
        QComboBox* cmb = K<QComboBox>(R->Lista);
        const QSignalBlocker b(cmb);
        // The position is taken before clear() loses it and is limited to the new length. With
        // position 4 and a new list of three ranges it becomes 2, and an empty list gives -1, no
        // selection.
        const int i = cmb->currentIndex();
        cmb->clear();
        for (const TPylKrzemNDS& z : m_zakresy[Id])
            cmb->addItem(z.Nazwa);
        cmb->setCurrentIndex(std::min(i, cmb->count() - 1));
        break;
    }
    }
}

void TkyFormPyly::UstawListe(int Id, int Pozycja) {
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    if (!R || R->Lista.isEmpty())
        throw core::Exception(u" UstawListe : dla tego czynnika nie ma listy, ID czynnika : "_s +
                              QString::number(Id));
    // Loading may rebuild the list and reset its selection, so it has to come before the position
    // is set.
    WczytajListyKrzem();
    QComboBox* cmb = K<QComboBox>(R->Lista);
    {
        const QSignalBlocker b(cmb);
        // A position beyond the list selects nothing, and ListaZmieniona() then warns and falls
        // back to the first range.
        cmb->setCurrentIndex(Pozycja < cmb->count() ? Pozycja : -1);
    }
    IdCzynn = Id;
    // The limits it sets are computed with the panel's next filling.
    const bool wypelnianie = m_wypelnianie;
    // The previous state is saved rather than assumed to be false, because the guard may already
    // be on.
    m_wypelnianie = true;
    try {
        ListaZmieniona(Id);
    } catch (...) {
        // Restored on failure too; left on, the flag would silence the handlers of the older
        // panels.
        m_wypelnianie = wypelnianie;
        throw;
    }
    m_wypelnianie = wypelnianie;
}

std::pair<int, QString> TkyFormPyly::DajUstawienieListy(int Id) {
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    if (!R || R->Lista.isEmpty())
        throw core::Exception(u" DajUstawienieListy : dla tego czynnika nie ma listy, ID czynnika : "_s +
                              QString::number(Id));
    // Loaded first so that the position and text refer to the ranges of the current reference
    // date. With nothing selected the result is -1 and an empty text.
    WczytajListyKrzem();
    QComboBox* cmb = K<QComboBox>(R->Lista);
    return {cmb->currentIndex(), cmb->currentText()};
}

void TkyFormPyly::ListaZmieniona(int Id) {
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    QComboBox* cmb = K<QComboBox>(R->Lista);
    // With no selection the user is warned and the first range is taken. An empty list leaves
    // nothing to apply, so the limits stay unchanged.
    if (cmb->currentIndex() < 0) {
        ui::prompter().warning(u"Uwaga"_s, u" Proszę wybrać wartość z listy!"_s);
        const QSignalBlocker b(cmb);
        cmb->setCurrentIndex(cmb->count() > 0 ? 0 : -1);
        if (cmb->currentIndex() < 0) return;
    }
    const int i = cmb->currentIndex();
    const QList<TPylKrzemNDS>& z = m_zakresy.value(Id);
    // The list on screen may still hold the ranges it was built with while none were loaded, so
    // the position is checked against the loaded ones.
    if (i >= z.size()) return;
    const TPylKrzemNDS& zakres = z[i];
    const QString P = R->Prefiks;
    QLineEdit* ndsCalk = K<QLineEdit>(P + u"NDSCalk"_s);
    QLineEdit* ndsResp = K<QLineEdit>(P + u"NDSResp"_s);
    QCheckBox* sum = K<QCheckBox>(R->SumKrot);
    auto flagiISuma = [&] {
        // The flags are set before the box is unchecked, because unchecking runs a handler that
        // rates the dust with them.
        TypCzynnika = DajTypCzynnikaPyly(Id, zakres.Nazwa, QString(), Wersja);
        if (sum && !sum->isHidden() && CzyPylWylaczonyZSumy(TypCzynnika)) {
            sum->hide();
            sum->setChecked(false);
        }
    };
    if (Id == 25020) {
        const bool cnp = core::Opcje().RyzykoCNP;
        const QList<QWidget*> resp = {Kontrolka(u"lResp_14"_s), Kontrolka(u"eWglPomResp"_s), ndsResp,
                                      Kontrolka(u"lblWglRespMgCm"_s), Kontrolka(u"eWglKrotResp"_s)};
        // The first coal range is rated without a respirable fraction, so the row disappears; the
        // other ranges bring it back with its limit.
        if (i != 0) {
            for (QWidget* w : resp)
                w->show();
            ndsResp->setText(tekst(zakres.NDSResp));
            flagiISuma();
            Kontrolka(u"eWglRespNP"_s)->setVisible(cnp);
            Kontrolka(u"lWglRespNP"_s)->setVisible(cnp);
        } else {
            TypCzynnika = DajTypCzynnikaPyly(Id, zakres.Nazwa, QString(), Wersja);
            for (QWidget* w : resp)
                w->hide();
            Kontrolka(u"eWglRespNP"_s)->hide();
            Kontrolka(u"lWglRespNP"_s)->hide();
            // The box is checked only when it comes back from hiding, so a dust the user excluded
            // on purpose stays excluded.
            if (sum->isHidden()) {
                sum->show();
                sum->setChecked(true);
            }
        }
        // Written last, so a change of this limit is calculated with the flags and the sum box
        // already settled.
        ndsCalk->setText(tekst(zakres.NDSCalk));
        return;
    }
    ndsCalk->setText(tekst(zakres.NDSCalk));
    ndsResp->setText(tekst(zakres.NDSResp));
    if (Id == 25040) flagiISuma();
}

void TkyFormPyly::ZaznaczRadioB(int Id, const QString& Nazwa, const QDate& Data) {
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    if (!R || R->Atrybuty.isEmpty())
        throw core::Exception(u" ZaznaczRadioB : dla tego czynnika nie ma RadioButtona, ID czynnika : "_s +
                              QString::number(Id));
    QRadioButton* rb = nullptr;
    for (const AtrybutPylu& a : R->Atrybuty)
        if (a.Nazwa == Nazwa) rb = K<QRadioButton>(a.Nazwa);
    // An unknown or empty name selects the first attribute. RadioKlik() is not called, so limits
    // and m_atrybut follow at the next filling.
    core::SilentCheck(rb ? rb : K<QRadioButton>(R->Atrybuty.first().Nazwa), true);
    if (Id != 25100) return;
    // Asbestos wording depends on a date, and the reference date serves when none is given.
    const QDate D = Data.isValid() ? Data : core::programState().DataStanu;
    auto* bez = K<QRadioButton>(u"rbAzbBezKrokid"_s);
    auto* zaw = K<QRadioButton>(u"rbAzbZawKrokid"_s);
    // Strictly after the 2005 date there is no choice left, so the crocidolite button is forced
    // and both are hidden below. A date equal to the 2001 one already gets the newer wording of
    // the last branch.
    if (D > DataAzbestu2005()) {
        core::SilentCheck(zaw, true);
    } else if (D < DataAzbestu2001()) {
        bez->setText(u"Nie zawierające krokidolitu i antygorytu włóknistego"_s);
        zaw->setText(u"Zwierające krokidolit i antygoryt włóknisty"_s);
    } else {
        bez->setText(u"Nie zawierające krokidolitu"_s);
        zaw->setText(u"Zawierające krokidolit"_s);
    }
    // The choice exists only up to 2005-11-12.
    bez->setHidden(D > DataAzbestu2005());
    zaw->setHidden(D > DataAzbestu2005());
}

QString TkyFormPyly::DajAtrybut() const {
    // Empty until a filling or a click has set an attribute.
    return m_atrybut ? m_atrybut->objectName() : QString();
}

void TkyFormPyly::RadioKlik(QRadioButton* Rb) {
    const int Id = Rb->parentWidget()->property("Tag").toInt();
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    if (!R) return;
    const QString P = R->Prefiks;
    const QString n = Rb->objectName();
    for (const AtrybutPylu& a : R->Atrybuty) {
        if (a.Nazwa != n) continue;
        // Copying the text into the visible limit starts that edit's handler if the limit differs
        // from the one shown.
        if (QLineEdit* x = K<QLineEdit>(a.PoleCalk)) K<QLineEdit>(P + u"NDSCalk"_s)->setText(x->text());
        if (!a.PoleResp.isEmpty())
            if (QLineEdit* x = K<QLineEdit>(a.PoleResp)) K<QLineEdit>(P + u"NDSResp"_s)->setText(x->text());
    }
    m_atrybut = Rb;
    // From version 4 on the flags come with the measurement's record and must not be derived from
    // the button.
    if (Wersja < 4) TypCzynnika = DajTypCzynnikaPyly(IdCzynn, QString(), n, Wersja);
    QCheckBox* sum = R->SumKrot.isEmpty() ? nullptr : K<QCheckBox>(R->SumKrot);
    // Buttons in neither list leave the sum box as it is.
    static const QStringList pokazSume = {u"rbNieBuk"_s,    u"rbTlkBezWlokien"_s, u"rbKrzemNiekal"_s,
                                          u"rbKrzemSynt"_s, u"rbKrzemStop"_s,     u"rbSztWlkn"_s};
    static const QStringList ukryjSume = {u"rbBuk"_s, u"rbMieszane"_s, u"rbTlkZWloknami"_s, u"rbCerWlkn"_s,
                                          u"rbSztCerWlkn"_s};
    // Acts on a hidden box only, so clicking between two summable attributes does not check a box
    // the user cleared.
    if (sum && pokazSume.contains(n) && sum->isHidden()) {
        sum->show();
        sum->setChecked(true);
    }
    if (sum && ukryjSume.contains(n) && !sum->isHidden()) {
        sum->hide();
        // Unchecking emits the signal whose handler takes the dust out of the summed list.
        sum->setChecked(false);
    }
    const bool cnp = core::Opcje().RyzykoCNP;
    if (n == u"rbTlkBezWlokien"_s || n == u"rbTlkZWloknami"_s) {
        const bool wlokna = n == u"rbTlkZWloknami"_s;
        Kontrolka(u"lResp_6"_s)->setVisible(!wlokna);
        Kontrolka(u"lblMgCm"_s)->setVisible(!wlokna);
        Kontrolka(u"lblWloknaNazwa"_s)->setVisible(wlokna);
        Kontrolka(u"lblWloknaCm"_s)->setVisible(wlokna);
        // Uses the same day limit as UstawOpisyFrakcji(), so this label agrees with the others. An
        // unknown date gives the newer wording.
        const bool stare = DataPom.isValid() && DataPom <= QDate(2014, 9, 23);
        K<QLabel>(u"lTlkRespNP"_s)
            ->setText(wlokna  ? u"Włókna respirabilne [włókna/cm3]"_s
                      : stare ? u"Pył respirabilny [mg/m3]"_s
                              : u"Frakcja respirabilna [mg/m3]"_s);
    }
    if (n == u"rbGrafitNat"_s || n == u"rbGrafitSynt"_s) {
        // Synthetic graphite has no respirable row. The uncertainty controls also need the option,
        // so they are set apart from the rest.
        const bool nat = n == u"rbGrafitNat"_s;
        for (const QString& k :
             {u"lResp_5"_s, u"eGftPomResp"_s, u"eGftNDSResp"_s, u"lblGftMgCm"_s, u"eGftKrotResp"_s})
            Kontrolka(k)->setVisible(nat);
        Kontrolka(u"lGftRespNP"_s)->setVisible(nat && cnp);
        Kontrolka(u"eGftRespNP"_s)->setVisible(nat && cnp);
    }
    // Called directly because two attributes can have equal limits; the text then does not change
    // and no edit handler runs.
    ObliczKrotnosci(P);
    ObliczOcene(P);
}

void TkyFormPyly::eCNPExit(QLineEdit* E) {
    const QString Nazwa = E->objectName();
    // Unreadable or negative input is reported, keeps the focus and leaves the rating as it was.
    // Zero is accepted.
    const std::optional<float> v = liczbaZ(E->text());
    if (!v) {
        ui::prompter().warning(u"Uwaga"_s, u"Niepoprawny format danych: pole Niepewność pomiarów."_s);
        E->setFocus();
        return;
    }
    if (*v < 0) {
        ui::prompter().warning(u"Uwaga"_s, u"Niepewności musi być większa od zera "_s);
        E->setFocus();
        return;
    }
    PierwszeObliczenie = false;
    {
        const QSignalBlocker b(E);
        E->setText(tekst(*v));
    }
    // The panel prefix is whatever stands before the fraction: in ePylCalkNP the match is at 4,
    // which leaves ePyl.
    const qsizetype k =
        Nazwa.indexOf(u"CalkNP"_s) >= 0 ? Nazwa.indexOf(u"CalkNP"_s) : Nazwa.indexOf(u"RespNP"_s);
    ObliczOcene(Nazwa.left(k));
}

void TkyFormPyly::ePomExit() {
    // A finished entry allows the repeat-the-measurement message again, so ObliczOcene() may show
    // it in this very call. Before any multiple was computed the prefix is empty and that call
    // returns at once.
    PierwszeObliczenie = false;
    ObliczOcene(OstatniPrefiks);
}

void TkyFormPyly::UniewaznijKrotnosc(int Id) {
    const RodzajPylu* R = ZnajdzRodzajPylu(Id);
    // An identifier that is not an older kind means the 2018 panel. Afterwards GetOldKrot() reads
    // the old multiple as 0, so nothing is subtracted from the sum.
    if (QLineEdit* e = K<QLineEdit>((R ? R->Prefiks : kPrefiks2018) + u"KrotCalk"_s))
        e->setText(kNieObliczono);
}

void TkyFormPyly::UsunZSumy(const QString& Nazwa) {
    for (QListWidgetItem* i : lbSumCzPyl->findItems(Nazwa, Qt::MatchExactly))
        delete i;
    DopasujListe();
}

double TkyFormPyly::SumaKrotnosci() const {
    // Unreadable text counts as 0. The sum has the precision of its displayed text.
    return core::TryStrToFloat(eSumKrotn->text().trimmed()).value_or(0);
}

void TkyFormPyly::CzyscSume() {
    // List and sum are reset together, because SumKrotClick() treats a listed name as already
    // counted.
    lbSumCzPyl->clear();
    eSumKrotn->setText(u"0"_s);
}

void TkyFormPyly::DopasujListe() {
    lbSumCzPyl->setProperty("scrollWidth", core::DajSzerokoscListy(lbSumCzPyl));
}

// ---------------------------------------------------------------------------------------------
// Multiples, summed exposure and rating

void TkyFormPyly::ObliczKrotnosci(const QString& P) {
    // Remembered for ePomExit(), which is not told which panel the user left.
    OstatniPrefiks = P;
    for (const QString& f : {u"Resp"_s, u"Calk"_s}) {
        QLineEdit* pom = K<QLineEdit>(P + u"Pom"_s + f);
        QLineEdit* nds = K<QLineEdit>(P + u"NDS"_s + f);
        QLineEdit* krot = K<QLineEdit>(P + u"krot"_s + f);
        // Kinds without a respirable row skip that fraction.
        if (!pom || !nds || !krot) continue;
        const std::optional<float> z = liczbaZ(pom), l = liczbaZ(nds);
        krot->setText(z && l && *l != 0 ? tekst(*z / *l) : kNieObliczono);
    }
}

void TkyFormPyly::GetOldKrot(const QString& P) {
    // Has to run before ObliczKrotnosci(), which replaces the text read here.
    PoprzKrotn = liczbaZ(K<QLineEdit>(P + u"KrotCalk"_s)).value_or(0);
}

void TkyFormPyly::SumKrotClick(const QString& PanelNazwa) {
    // Works on the current controls chosen by UstawBiezace(); the panel name is used for the key
    // alone.
    const std::optional<float> z = liczbaZ(m_pomCalk), l = liczbaZ(m_ndsCalk);
    if (!z || !l) {
        eSumKrotn->setText(core::FormatujLiczbe(SumaKrotnosci() - PoprzKrotn));
        // Zeroed so that the same multiple is not subtracted again. The name stays listed, so a
        // value typed next is added through the exchange branch with an old multiple of 0.
        PoprzKrotn = 0;
        return;
    }
    QGroupBox* gb = K<QGroupBox>(PanelNazwa);
    if (!gb || *l == 0) return;
    const QString klucz = gb->toolTip();
    // Rounded as displayed, so adding and later subtracting the multiple use the same number.
    const double m = liczbaZ(tekst(*z / *l)).value_or(0);
    const bool jest = !lbSumCzPyl->findItems(klucz, Qt::MatchExactly).isEmpty();
    if (m_sumKrot->isChecked()) {
        if (!jest) {
            lbSumCzPyl->addItem(klucz);
            eSumKrotn->setText(core::FormatujLiczbe(SumaKrotnosci() + m));
        } else {
            // A listed dust has its old multiple exchanged for the new one, not added a second
            // time.
            eSumKrotn->setText(core::FormatujLiczbe(m + SumaKrotnosci() - PoprzKrotn));
        }
    } else if (jest) {
        UsunZSumy(klucz);
        eSumKrotn->setText(core::FormatujLiczbe(SumaKrotnosci() - m));
    }
    DopasujListe();
}

void TkyFormPyly::ObliczOcene(const QString& P) {
    if (P.isEmpty()) return;
    auto wartosc = [this](const QString& Nazwa) -> std::optional<double> {
        const std::optional<float> v = liczbaZ(K<QLineEdit>(Nazwa));
        if (!v) return std::nullopt;
        return double(*v);
    };
    framework::TfrmPomiar* o = okno();
    DaneOcenyPylu d;
    d.KrotnoscResp = wartosc(P + u"krotResp"_s);
    d.NiepewnoscResp = wartosc(P + u"RespNP"_s).value_or(0);
    d.KrotnoscCalk = wartosc(P + u"krotCalk"_s);
    d.NiepewnoscCalk = wartosc(P + u"CalkNP"_s).value_or(0);
    d.Suma = SumaKrotnosci();
    d.TypCzynnika = TypCzynnika;
    d.Wersja = Wersja;
    // The window's current measurement decides the kind; the form's own identifier serves when
    // there is none.
    d.IdCzynn = o && o->BiezPomiar ? o->BiezPomiar->DajIdCzynn() : IdCzynn;
    d.DataPom = framework::dataPomiaruOkna();
    // Without a window this stays an empty function, so the rating is made with no check of
    // earlier measurements.
    SprawdzPoprzPomiar sprawdz;
    if (o)
        sprawdz = [o](const QString& Prog, int Miesiace) {
            return o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
        };
    const OcenaPylu w = ObliczOcenePylu(d, sprawdz);
    // The message is held back while a panel is first filled, unless the window asks for the
    // uncertainty check, and it needs an active window, the option and a rating above 0.
    if (o && o->isActiveWindow() && (!PierwszeObliczenie || o->SprawdzNiepewnosc) &&
        core::Opcje().RyzykoCNP && w.Poziom > 0) {
        if (w.Stabilna) {
            if (o->BiezPomiar) o->BiezPomiar->OcenaCNP = 0;
        } else {
            const QString t =
                u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności pomiarów,\n\rgdyż "
                u"bezwzględna różnica pomiędzy wartością zmierzoną parametru\n\ra wartością "
                u"kryterialną jest mniejsza od niepewności pomiarów."_s;
            if (core::TfrmMessage* k = core::frmMessage())
                k->PokazKomunikat(t);
            else
                ui::prompter().message(t);
            if (o->BiezPomiar) o->BiezPomiar->OcenaCNP = 1;
            // Stops the message from coming back at each recalculation; ePomExit() or eCNPExit()
            // lifts this after the next finished entry.
            PierwszeObliczenie = true;
            o->SprawdzNiepewnosc = false;
        }
    }
    // The rating is passed on even when the message was shown. The callback is tested because it
    // is empty until a kind has stored one.
    if (Ky.PrzekazOceneKyForm) Ky.PrzekazOceneKyForm(w.Oceny.M, w.Oceny.K, w.Oceny.KC, w.Oceny.Ml, 0);
}

} // namespace kelm::chemical
