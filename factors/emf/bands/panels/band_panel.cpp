/*
 * Builds the entry form of one band from its row and keeps the dependent edits and the rating in
 * step with what is typed. PokazPom and WyjscieZ put the values to rate in m_w, refresh the edits
 * and send the code from KodOceny through UstawOcenyGrup; CzytajPom goes the other way, from the
 * edits to a measurement. EdZm, EdDop, EdKr, m_w and m_opis.Wiersze share one row index. The
 * field-kind buttons exist for 0.3-300 GHz alone, so their pointers are tested before use.
 */
#include "factors/emf/bands/panels/band_panel.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/widget_utils.h"
#include "factors/emf/bands/measurements.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

QString liczbaTekst(double X) {
    return core::FormatujLiczbe(X);
}

// The number an edit of the panel shows (its own texts are always numbers); 0 otherwise.
double pokazana(const QLineEdit* e) {
    return e ? core::TryStrToFloat(e->text()).value_or(0.0) : 0.0;
}

QString tekst(const char16_t* t) {
    return QString::fromUtf16(t);
}

} // namespace

TewfrmPasmoEM::TewfrmPasmoEM(const OpisPasmaEM& Opis) : m_opis(Opis) {
    setObjectName(tekst(Opis.NazwaPanelu));
    ui::setHelpContext(this, KontekstPomocy);
    zbuduj();
}

// The registry finds the form by its panel class name, so callers asking for the same band share
// one form, with its m_w and its checked button.
TewfrmPasmoEM& TewfrmPasmoEM::Forma(PasmoEM Pasmo) {
    return framework::FamilyRegistry::current().panelForm<TewfrmPasmoEM>(tekst(OpisPasma(Pasmo).KlasaPanelu));
}

void TewfrmPasmoEM::zbuduj() {
    gb = new QGroupBox(tekst(m_opis.TytulGroupBoxa), this);
    gb->setObjectName(tekst(m_opis.GroupBox));
    auto* g = new QGridLayout(gb);
    int w = 0;
    if (m_opis.Pasmo != PasmoEM::GHz300)
        g->addWidget(framework::etykietaPanelu(gb, u"Największe zmierzone natężenie"_s), w, 0);
    g->addWidget(framework::etykietaPanelu(gb, u"Wartości zmierzone"_s), w, 1);
    g->addWidget(framework::etykietaPanelu(
                     gb, m_opis.Pasmo == PasmoEM::Stat ? u"Wartości maks/dop."_s : u"Wartości dopuszczalne"_s),
                 w, 2);
    g->addWidget(framework::etykietaPanelu(gb, u"Krotności"_s), w, 3);
    ++w;
    const QString start = m_opis.Pasmo == PasmoEM::MHz300 ? u" 0"_s : u"0"_s;
    for (int i = 0; i < m_opis.LiczbaWielkosci(); ++i, ++w) {
        const WierszPanelaEM& r = m_opis.Wiersze[size_t(i)];
        g->addWidget(framework::etykietaPanelu(gb, tekst(r.Etykieta)), w, 0);
        QLineEdit* zm = framework::edycjaPanelu(gb, tekst(r.EdZm), false);
        zm->setText(start);
        g->addWidget(zm, w, 1);
        EdZm.push_back(zm);
        // The row index is captured by value, as i is gone when the signal arrives.
        // editingFinished comes from Enter or loss of focus and not from setText, so PokazPom can
        // fill the edits without running WyjscieZ.
        connect(zm, &QLineEdit::editingFinished, this, db::guard([this, i] { WyjscieZ(i); }, this));
        // The admissible and multiple edits only show; they are out of the tab order.
        auto wyswietlana = [&](const char16_t* Nazwa, int Kolumna, const QString& Tekst) -> QLineEdit* {
            // A null or empty name means the row has no such edit. The nullptr is still pushed by
            // the caller, which keeps the vectors aligned with the rows.
            if (!Nazwa || !*Nazwa) return nullptr;
            const QString n = tekst(Nazwa);
            QLineEdit* e = framework::edycjaPanelu(gb, n, n != u"e50Hck"_s);
            // e50Hck can take the focus by a mouse click but not by Tab; the other edits made here
            // take no focus at all.
            e->setFocusPolicy(n == u"e50Hck"_s ? Qt::ClickFocus : Qt::NoFocus);
            e->setText(Tekst);
            g->addWidget(e, w, Kolumna);
            return e;
        };
        EdDop.push_back(wyswietlana(r.EdDop, 2, tekst(r.DopTekst)));
        EdKr.push_back(wyswietlana(r.EdKr, 3, u"0"_s));
    }
    if (m_opis.Pasmo == PasmoEM::GHz300) {
        // Both buttons have gb as parent, which makes them exclude each other. Neither is checked
        // yet, so RodzajPola gives -1 until a choice is made or a measurement is shown.
        rb_ewStac = new QRadioButton(u"Stacjonarne"_s, gb);
        rb_ewStac->setObjectName(u"rb_ewStac"_s);
        rb_ewNiestac = new QRadioButton(u"Niestacjonarne"_s, gb);
        rb_ewNiestac->setObjectName(u"rb_ewNiestac"_s);
        g->addWidget(rb_ewStac, w, 1);
        g->addWidget(rb_ewNiestac, w, 2);
        ++w;
        // clicked is sent for a user's click but not by setChecked, which is why UstawRodzajPola
        // calls the handler itself.
        for (QRadioButton* rb : {rb_ewStac, rb_ewNiestac})
            connect(rb, &QRadioButton::clicked, this, db::guard([this] { rbRodzajPolaClick(); }, this));
    }
    auto* uwaga = framework::etykietaPanelu(
        gb, m_opis.Pasmo == PasmoEM::MHz300
                ? u"Ta wersja programu umożliwia ocenę pojedyńczych źródeł pol elektromagnetycznych"_s
                : u"Ta wersja programu umożliwia ocenę pojedyńczych źródeł pól elektromagnetycznych"_s);
    uwaga->setStyleSheet(u"color: grey"_s);
    g->addWidget(uwaga, w, 0, 1, 4);
}

int TewfrmPasmoEM::wierszCzasu() const {
    // The first row marked Czas wins; callers must test for -1 before using the result as an
    // index.
    for (int i = 0; i < m_opis.LiczbaWielkosci(); ++i)
        if (m_opis.Wiersze[size_t(i)].Czas) return i;
    return -1;
}

int TewfrmPasmoEM::RodzajPola() const {
    if (rb_ewStac && rb_ewStac->isChecked()) return 0;
    if (rb_ewNiestac && rb_ewNiestac->isChecked()) return 1;
    return -1;
}

void TewfrmPasmoEM::czasDoOkna(const QString& Tekst) {
    // Without a session window, or without its time edit, the text is dropped.
    framework::TfrmPomiar* o = framework::frmPomiar();
    if (o && o->eCzasEksp) o->eCzasEksp->setText(Tekst);
}

std::optional<double> TewfrmPasmoEM::liczba(QLineEdit* Edit) {
    const std::optional<double> v = core::TryStrToFloat(Edit->text());
    if (!v) {
        ui::prompter().error(u"Błąd"_s, u" Niepoprawna liczba !!!"_s, this);
        Edit->setFocus();
    }
    return v;
}

void TewfrmPasmoEM::PokazPom(const TPomCzynPasmaEM& Pom) {
    for (int i = 0; i < m_opis.LiczbaWielkosci(); ++i) {
        const WierszPanelaEM& r = m_opis.Wiersze[size_t(i)];
        const size_t k = size_t(i);
        EdZm[k]->setText(core::FormatujLiczbeSingle(Pom.Zm[k]));
        // The admissible time belongs to the measurement, while the other rows show the band's
        // fixed text.
        if (EdDop[k]) EdDop[k]->setText(r.Czas ? core::FormatujLiczbeSingle(Pom.Dop[k]) : tekst(r.DopTekst));
        if (EdKr[k]) {
            // A time row is divided by the measurement's own admissible time, the others by the
            // row's constant. A measured 4 against 8 gives 0.5; a divisor of 0 shows "0" instead
            // of dividing.
            const double dzielnik = r.Czas ? double(Pom.Dop[k]) : double(r.Stala);
            EdKr[k]->setText(dzielnik == 0 ? u"0"_s : liczbaTekst(Pom.Zm[k] / dzielnik));
        }
        // Rated as shown.
        m_w[k] = float(pokazana(EdZm[k]));
    }
    // Set ahead of DajOcene, because KodOceny takes the field kind of 0.3-300 GHz from the
    // buttons.
    if (rb_ewStac) core::SilentCheck(Pom.TypPola != 0 ? rb_ewNiestac : rb_ewStac, true);
    const int t = wierszCzasu();
    // Bands that do not use the exposure time, or have no time row, put "0" in the window,
    // replacing what an earlier measurement left there.
    czasDoOkna(m_opis.CzasEksp && t >= 0 ? EdZm[size_t(t)]->text() : u"0"_s);
    DajOcene();
}

void TewfrmPasmoEM::CzytajPom(TPomCzynPasmaEM& Pom) const {
    // Every number first: a text that is not one leaves the measurement as it was.
    WartosciPasmaEM w = Pom.Wartosci();
    for (int i = 0; i < m_opis.LiczbaWielkosci(); ++i) {
        const WierszPanelaEM& r = m_opis.Wiersze[size_t(i)];
        const size_t k = size_t(i);
        w.Zm[k] = float(core::StrToFloat(EdZm[k]->text()));
        // Three cases: the edit's number, the row's constant, or, for a time row that is not read,
        // the value the measurement already had, since w started as its copy. Krotn is kept in the
        // same way where CzytajKr is not set.
        if (r.CzytajDop && EdDop[k])
            w.Dop[k] = float(core::StrToFloat(EdDop[k]->text()));
        else if (!r.Czas)
            w.Dop[k] = r.Stala;
        if (r.CzytajKr && EdKr[k]) w.Krotn[k] = float(core::StrToFloat(EdKr[k]->text()));
    }
    // With neither button checked this stores 0, although RodzajPola would answer -1. Bands
    // without buttons keep the TypPola they had.
    if (rb_ewNiestac) w.TypPola = rb_ewNiestac->isChecked() ? 1 : 0;
    Pom.Wartosci() = w;
}

int TewfrmPasmoEM::KodOceny() const {
    const auto& v = m_w;
    switch (m_opis.Pasmo) {
    case PasmoEM::Stat:
        return OcenaEMstat(v[0], v[1], v[2], v[3]);
    case PasmoEM::Hz50:
        return OcenaEM50(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    case PasmoEM::kHz100:
        // W: the two dose multiples as shown.
        return OcenaEM100k(v[1], v[0], pokazana(EdKr[3]) + pokazana(EdKr[2]));
    case PasmoEM::MHz10:
        return OcenaEM10M(v[0], v[1], v[2]);
    case PasmoEM::MHz300:
        return OcenaEM300M(v[0], v[1]);
    case PasmoEM::GHz300:
        return OcenaEM300G(RodzajPola(), v[0], v[1]);
    }
    return 0;
}

void TewfrmPasmoEM::DajOcene() {
    const int Kod = KodOceny();
    // The callback may be unset, for example before a kind has stored it; then no code is sent.
    if (UstawOcenyGrup) UstawOcenyGrup(Kod, Kod, Kod, Kod, 0);
}

// Works from m_w, so the caller has to store the new value there first. Bands without a time row,
// without its admissible edit or without a case below leave the panel unchanged.
void TewfrmPasmoEM::przeliczCzasDop() {
    const int t = wierszCzasu();
    if (t < 0 || !EdDop[size_t(t)]) return;
    QString Czas;
    switch (m_opis.Pasmo) {
    case PasmoEM::Hz50:
        Czas = CzasDopEM50Tekst(m_w[2]);
        break;
    case PasmoEM::MHz10:
        Czas = CzasDopTekst(CzasDopEM10M(m_w[0], m_w[1]));
        break;
    case PasmoEM::MHz300:
        Czas = CzasDopTekst(CzasDopEM300M(m_w[0], 0.001));
        break;
    case PasmoEM::GHz300:
        Czas = CzasDopTekst(CzasDopEM300G(m_w[0], RodzajPola()), true);
        break;
    default:
        return;
    }
    EdDop[size_t(t)]->setText(Czas);
}

void TewfrmPasmoEM::WyjscieZ(int Wiersz) {
    const size_t k = size_t(Wiersz);
    const WierszPanelaEM& r = m_opis.Wiersze[k];
    const std::optional<double> v = liczba(EdZm[k]);
    if (!v) return;
    m_w[k] = float(*v);
    // The time row keeps its admissible text, which is derived from another row, and divides by
    // the number shown there: 2 typed against 8 gives 0.25. A text that is no number reads as 0
    // and shows "0".
    if (r.Czas) {
        if (EdKr[k]) {
            const double Td = pokazana(EdDop[k]);
            EdKr[k]->setText(Td == 0 ? u"0"_s : liczbaTekst(*v / Td));
        }
        czasDoOkna(EdZm[k]->text());
        DajOcene();
        return;
    }
    if (EdDop[k]) EdDop[k]->setText(tekst(r.DopWyjscie));
    if (EdKr[k]) EdKr[k]->setText(liczbaTekst(*v / double(r.Stala)));
    // Only this row sets off a new admissible time, and m_w[k] already holds the value just typed.
    // Where OcenaPoWielkosciCzasu is not set the function ends here, and the window keeps the last
    // code sent.
    if (Wiersz == m_opis.WielkoscCzasuDop) {
        przeliczCzasDop();
        if (!m_opis.OcenaPoWielkosciCzasu) return;
    }
    DajOcene();
}

// Needs WielkoscCzasuDop to name a row with both an admissible and a multiple edit. The measured
// value is parsed again, so the time is worked out from the current text even if WyjscieZ has not
// run.
void TewfrmPasmoEM::rbRodzajPolaClick() {
    const size_t k = size_t(m_opis.WielkoscCzasuDop);
    const std::optional<double> v = liczba(EdZm[k]);
    if (!v) return;
    m_w[k] = float(*v);
    EdDop[k]->setText(tekst(m_opis.Wiersze[k].DopWyjscie));
    EdKr[k]->setText(liczbaTekst(*v / double(m_opis.Wiersze[k].Stala)));
    przeliczCzasDop();
}

void TewfrmPasmoEM::UstawRodzajPola(int TypPola) {
    QRadioButton* rb = TypPola != 0 ? rb_ewNiestac : rb_ewStac;
    // A band without buttons has nothing to set, and a button already checked needs no new
    // admissible time.
    if (!rb || rb->isChecked()) return;
    rb->setChecked(true);
    rbRodzajPolaClick();
}

} // namespace kelm::emf
