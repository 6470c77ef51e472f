/*
 * Builds an entry panel from its descriptor, moves values between the panel and a measurement, and
 * rates the probability index. The field texts and the checked button are the working state: Pokaz
 * writes them, and both DajOcene and Czytaj parse them back. Widgets of a section the descriptor
 * leaves out stay null, so the methods test the pointer or the flag before using them. Pokaz also
 * brings the thresholds P1 and P2, which a rating needs; before the first fill both are zero.
 */
#include "factors/electrical/common/probability_panel.h"

#include "core/number_format.h"
#include "core/widget_utils.h"
#include "factors/electrical/common/probability_measurement.h"
#include "framework/entry_panel.h"
#include "platform/db/error_display.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

TfrmCzPrawd::TfrmCzPrawd(const OpisPaneluPrawd& Opis) : m_opis(Opis) {
    // A copy is taken because QString::remove edits the string in place, while the descriptor
    // keeps the full form name.
    QString Nazwa = Opis.Forma;
    setObjectName(Nazwa.remove(0, 1)); // "frmCzMech"
    gb = new QGroupBox(Opis.TytulRamki, this);
    gb->setObjectName(Opis.Ramka);
    QWidget* p = gb;
    auto* g = new QGridLayout(p);
    // The next free grid row. The last widget put in a row advances it, so sections left out leave
    // no gap.
    int w = 0;
    g->addWidget(framework::etykietaPanelu(p, u"Wyliczona"_s), w, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Maksymalna"_s), w++, 2);
    auto* Wiersz = framework::etykietaPanelu(p, Opis.Wiersz);
    Wiersz->setWordWrap(true);
    g->addWidget(Wiersz, w, 0);
    ePrawdZmierz = framework::edycjaPanelu(p, u"ePrawdZmierz"_s, false);
    ePrawdMaks = framework::edycjaPanelu(p, u"ePrawdMaks"_s, true);
    ePrawdMaks->setText(u"     1.0"_s);
    // The constant is skipped by the Tab key and a click cannot put the cursor in it.
    ePrawdMaks->setFocusPolicy(Qt::NoFocus);
    g->addWidget(ePrawdZmierz, w, 1);
    g->addWidget(ePrawdMaks, w++, 2);
    connect(ePrawdZmierz, &QLineEdit::editingFinished, this, db::guard([this] { ePrawdZmierzExit(); }, this));
    if (Opis.CzasPrac) {
        g->addWidget(framework::etykietaPanelu(p, u"Łączny czas wykonywanych prac [godz.]"_s), w, 0);
        eSumCzasPrac = framework::edycjaPanelu(p, u"eSumCzasPrac"_s, false);
        g->addWidget(eSumCzasPrac, w++, 1);
    }
    if (Opis.Ciezkosc) {
        lCiezkNastep = framework::etykietaPanelu(p, u"Ciężkość następstw"_s, u"lCiezkNastep"_s);
        g->addWidget(lCiezkNastep, w++, 0, 1, 3);
        // Each entry holds the address of a member pointer, so the loop can create a button and
        // store it in the matching member.
        const struct {
            QRadioButton** przycisk;
            const char16_t* nazwa;
            const char16_t* tekst;
            void (TfrmCzPrawd::*klik)();
        } przyciski[] = {
            {&rbMaleNast, u"rbMaleNast", u"Znikome urazy (np. niewielkie skaleczenia, stłuczenia)",
             &TfrmCzPrawd::rbMaleNastClick},
            {&rbSrednieNast, u"rbSrednieNast",
             u"Urazy powodujące absencje (np. znaczne skaleczenia, rozległe stłuczenia) ",
             &TfrmCzPrawd::rbSrednieNastClick},
            {&rbDuzeNast, u"rbDuzeNast", u"Ciężkie urazy powodujące długotrwałą absencję, inwalidztwo ",
             &TfrmCzPrawd::rbDuzeNastClick},
        };
        for (const auto& b : przyciski) {
            auto* rb = new QRadioButton(QString::fromUtf16(b.tekst), p);
            rb->setObjectName(QString::fromUtf16(b.nazwa));
            g->addWidget(rb, w++, 0, 1, 3);
            // The handler is copied into k, because b refers to a local table that is gone by the
            // time a button is clicked.
            connect(rb, &QRadioButton::clicked, this, db::guard([this, k = b.klik] { (this->*k)(); }, this));
            *b.przycisk = rb;
        }
        lDuzeNast = framework::etykietaPanelu(
            p, u"(np. ciężkie złamania i zmiażdżenia, amputacje) lub śmierć"_s, u"lDuzeNast"_s);
        g->addWidget(lDuzeNast, w++, 0, 1, 3);
        // setChecked does not emit clicked, so this default choice starts no rating during
        // construction.
        rbMaleNast->setChecked(true);
    }
    if (Opis.Opis) {
        g->addWidget(framework::etykietaPanelu(p, u"Uszczegółowienie czynnika :"_s), w++, 0, 1, 3);
        lUszCzynn = framework::etykietaPanelu(p, QString(), u"lUszCzynn"_s);
        lUszCzynn->setWordWrap(true);
        g->addWidget(lUszCzynn, w++, 0, 1, 3);
    }
    // The empty row below the last widget takes the spare height and keeps the rows together at
    // the top.
    g->setRowStretch(w, 1);
    g->setColumnStretch(0, 1);
}

TfrmCzPrawd::~TfrmCzPrawd() = default;

int TfrmCzPrawd::CiezkoscZPrzyciskow() const {
    // Without the severity section the buttons were never created, so their null pointers must not
    // be reached.
    if (!m_opis.Ciezkosc) return 0;
    int c = 0;
    if (rbMaleNast->isChecked()) c = 1;
    if (rbSrednieNast->isChecked()) c = 2;
    if (rbDuzeNast->isChecked()) c = 3;
    return c;
}

void TfrmCzPrawd::Pokaz(TPomPrawd& Pom) {
    ePrawdZmierz->setText(core::FormatujLiczbeSingle(Pom.DajWskaznik()));
    if (eSumCzasPrac)
        if (const float* t = Pom.CzasPracNaPanelu()) eSumCzasPrac->setText(core::FormatujLiczbeSingle(*t));
    if (m_opis.Ciezkosc)
        if (const int* c = Pom.CiezkoscNaPanelu()) {
            QRadioButton* b = *c == 1 ? rbMaleNast : *c == 2 ? rbSrednieNast : *c == 3 ? rbDuzeNast : nullptr;
            if (b) {
                b->setChecked(true);
            } else {
                // No severity stored: no button checked (the exclusive group is lifted for it).
                for (QRadioButton* r : {rbMaleNast, rbSrednieNast, rbDuzeNast}) {
                    // Qt does not let the checked button of an exclusive group be unchecked
                    // directly, so the property is switched off just around the change.
                    r->setAutoExclusive(false);
                    r->setChecked(false);
                    r->setAutoExclusive(true);
                }
            }
        }
    if (lUszCzynn) lUszCzynn->setText(Pom.OpisNaPanelu());
    // The thresholds must be in place before the rating below. That call is explicit because
    // setText does not emit editingFinished.
    P1 = Pom.Przedz1Prawd;
    P2 = Pom.Przedz2Prawd;
    ePrawdZmierzExit();
}

void TfrmCzPrawd::Czytaj(TPomPrawd& Pom) const {
    const auto p = static_cast<float>(core::StrToFloat(ePrawdZmierz->text()));
    // Null when the panel has no time field or the measurement offers no time; the time is then
    // neither parsed nor stored.
    float* t = eSumCzasPrac ? Pom.CzasPracNaPanelu() : nullptr;
    const float Czas = t ? static_cast<float>(core::StrToFloat(eSumCzasPrac->text())) : 0.0f;
    Pom.UstawWskaznik(p);
    if (t) *t = Czas;
    if (int* c = Pom.CiezkoscNaPanelu(); c && CiezkoscZPrzyciskow() != 0) *c = CiezkoscZPrzyciskow();
}

// Rates the text on display, not the stored measurement, so an edit counts before Czytaj has run.
// The index is cut to single precision as in Czytaj, which makes the rated value the one that
// would be stored.
void TfrmCzPrawd::DajOcene() {
    const auto x = static_cast<float>(core::StrToFloat(ePrawdZmierz->text()));
    // Without a checked button (no severity stored) the severe row rates, as its texts say.
    const WierszOcenyPrawd Wiersz = m_opis.Ciezkosc ? WierszCiezkosci(CiezkoscZPrzyciskow()) : m_opis.Ocena;
    const int Ocena = OcenaPrawd(Wiersz, DajPrzedzialPrawd(x, P1, P2));
    // One code goes to all four groups. The date is 0 unless the descriptor asks for a test date,
    // even if UstawTerminBad has set one.
    if (PrzekazOcene) PrzekazOcene(Ocena, Ocena, Ocena, Ocena, m_opis.TerminBadania ? m_terminBad : 0);
}

void TfrmCzPrawd::OdblokujCiezkosc() {
    if (!m_opis.Ciezkosc) return;
    // The box comes first, because a widget inside a disabled parent stays disabled whatever its
    // own setting.
    gb->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(rbMaleNast), static_cast<QWidget*>(rbSrednieNast),
                       static_cast<QWidget*>(rbDuzeNast), static_cast<QWidget*>(lDuzeNast),
                       static_cast<QWidget*>(lCiezkNastep)})
        w->setEnabled(true);
}

} // namespace kelm::electrical
