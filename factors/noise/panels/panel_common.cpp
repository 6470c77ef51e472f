/*
 * Builds the edits, labels and buttons of the noise entry panels, checks what the user types and
 * links a rating pass with the session window. An edit made here notes its text on entry, and a
 * failed check shows its message, restores that text and returns the focus. For a rating,
 * oknoPomiaru and stanOstrzezenia collect the window's state, the rules run on it, and
 * przekazOcene writes flags, selectors and codes back. The calculator functions use the texts of
 * the three edits as their state, so each step starts from the rounded number on display.
 */
#include "factors/noise/panels/panel_common.h"

#include "core/delphi.h"
#include "core/message_window.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/small_windows.h"
#include "core/utils.h"
#include "framework/entry_panel.h"
#include "framework/exposure_calculator.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "platform/ui/prompter.h"

#include "core/bit_btn_with_color.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::noise::panele {

namespace {

// The text an edit held when the user entered it: a refused value gives it back, so the field,
// the multiples and the grade shown agree and nothing reads the refused text later.
const char* const kPrzyWejsciu = "kelmTekstPrzyWejsciu";

class PamiecWejscia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override {
        if (Zdarzenie->type() == QEvent::FocusIn) {
            // Back from a message box or a pop-up is no new entering.
            const Qt::FocusReason Powod = static_cast<QFocusEvent*>(Zdarzenie)->reason();
            // A message box or pop-up that closes returns the focus to the edit while the refused
            // text still stands in it; storing that text here would lose the good one that odrzuc
            // needs.
            if (Powod != Qt::ActiveWindowFocusReason && Powod != Qt::PopupFocusReason)
                if (auto* e = qobject_cast<QLineEdit*>(Obiekt)) e->setProperty(kPrzyWejsciu, e->text());
        }
        return QObject::eventFilter(Obiekt, Zdarzenie);
    }
};

// After the message of a refused text: the text from before, the focus back in the edit.
void odrzuc(QLineEdit* e, const QString& Komunikat) {
    ui::prompter().message(Komunikat);
    const QVariant Poprzedni = e->property(kPrzyWejsciu);
    e->setText(Poprzedni.isValid() ? Poprzedni.toString() : F(0));
    e->setFocus();
}

} // namespace

QLineEdit* edycja(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    QLineEdit* e = framework::edycjaPanelu(Rodzic, Nazwa, TylkoOdczyt);
    // The edit is the filter's parent, so both are destroyed together. Read-only edits get no
    // filter, as the user cannot enter a text there.
    if (!TylkoOdczyt) e->installEventFilter(new PamiecWejscia(e));
    return e;
}

QLabel* etykieta(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa) {
    return framework::etykietaPanelu(Rodzic, Tekst, Nazwa);
}

QGroupBox* grupaPomiaru(QWidget* Rodzic, const QString& Tytul, QButtonGroup*& Grupa) {
    auto* rg = new QGroupBox(Tytul, Rodzic);
    rg->setObjectName(u"rgPomiar"_s);
    Grupa = new QButtonGroup(rg);
    auto* l = new QVBoxLayout(rg);
    int i = 0;
    // The position in this list becomes the button's id (0 eight-hour, 1 weekly), so the order
    // must stay that of the period values.
    for (const QString& t : {u"Ośmiogodzinny"_s, u"Tygodniowy"_s}) {
        auto* r = new QRadioButton(t, rg);
        Grupa->addButton(r, i++);
        l->addWidget(r);
    }
    return rg;
}

core::TBitBtnWithColor* przyciskKalkulatora(QWidget* Rodzic) {
    auto* b = new core::TBitBtnWithColor(Rodzic);
    b->setObjectName(u"bbKalkulator"_s);
    b->setText(u"Kalkulator"_s);
    return b;
}

float liczba(const QLineEdit* e) {
    return float(core::TryStrToFloat(e->text()).value_or(0));
}

QString F(float x) {
    return core::FormatujLiczbeSingle(x);
}

QString zlyFormat() {
    return u"Niepoprawny format danych !!!"_s;
}

QString zlyFormatLiczb() {
    return u"Niepoprawny format danych liczbowych!!!"_s;
}

float czytaj(const QLineEdit* e, const QString& Komunikat) {
    const std::optional<double> v = core::TryStrToFloat(e->text());
    if (!v) throw core::Exception(Komunikat);
    return float(*v);
}

bool sprawdzLiczbe(QLineEdit* e, const QString& Komunikat) {
    if (core::TryStrToFloat(e->text())) return true;
    odrzuc(e, Komunikat);
    return false;
}

bool sprawdzNiepewnosc(QLineEdit* e) {
    const WpisNiepewnosci w = SprawdzWpisNiepewnosci(e->text());
    if (w.Blad != BladNiepewnosci::Brak) {
        odrzuc(e, w.Blad == BladNiepewnosci::Format ? KomunikatFormatuNiepewnosci() : KomunikatZakresuNiepewnosci());
        return false;
    }
    e->setText(F(w.Wartosc));
    return true;
}

namespace {
void ustawSelektory(framework::TfrmPomiar* o, const SelektoryGrup& s) {
    o->GrupaM = s.M;
    o->GrupaK = s.K;
    o->GrupaKC = s.KC;
    o->GrupaMl = s.Ml;
}
} // namespace

// Without a session window the result holds just the date and the option. The two check functions
// capture the window's bare pointer, so the result must not be kept beyond the window's life.
OknoPomiaru oknoPomiaru() {
    OknoPomiaru w;
    w.DataPom = framework::dataPomiaruOkna();
    w.RyzykoCNP = core::Opcje().RyzykoCNP;
    framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o) return w;
    w.Aktywne = o->isActiveWindow();
    if (o->Sesja && o->Sesja->Data > 0) w.DataSesji = core::toQDate(o->Sesja->Data);
    w.Ile = {o->IleMezczyzn, o->IleKobiet, o->IleKobietWCiazy, o->IleMlodocianych, o->IleMlodocianychKobiet};
    w.SprawdzPoprzPomiar = [o](const SelektoryGrup& s, const QString& Prog, int Miesiace) {
        // The check's call carries just the threshold and the months; the groups go in through the
        // window's selector fields, which therefore have to be set first.
        ustawSelektory(o, s);
        return o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
    w.SprawdzPoprzPomiar01 = [o](const SelektoryGrup& s) {
        ustawSelektory(o, s);
        return o->SprawdzPoprzPomiar01();
    };
    return w;
}

StanOstrzezenia stanOstrzezenia(bool PominKomunikat) {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    return {PominKomunikat, o && o->SprawdzNiepewnosc};
}

void przekazOcene(const WynikOceny& Wynik, bool& PominKomunikat, const framework::TUstawOcenyGrup& Przekaz) {
    if (!Wynik.Ostrzezenie.isEmpty()) {
        if (core::TfrmMessage* m = core::frmMessage())
            m->PokazKomunikat(Wynik.Ostrzezenie);
        else
            ui::prompter().message(Wynik.Ostrzezenie);
    }
    // Flags and selectors are stored before the codes go out at the end, so whatever the callback
    // reads from the window already belongs to this pass.
    PominKomunikat = Wynik.Stan.PominKomunikat;
    if (framework::TfrmPomiar* o = framework::frmPomiar()) {
        o->SprawdzNiepewnosc = Wynik.Stan.ZadanieOstrzezenia;
        ustawSelektory(o, Wynik.Selektory);
        if (Wynik.OcenaCNP && o->BiezPomiar) o->BiezPomiar->OcenaCNP = qint16(*Wynik.OcenaCNP);
    }
    przekazKody(Wynik.Kody, Przekaz);
}

void przekazKody(const KodyOceny& Kody, const framework::TUstawOcenyGrup& Przekaz) {
    if (Przekaz) Przekaz(Kody.M, Kody.K, Kody.KC, Kody.Ml, 0);
}

QString czasEkspozycji() {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    return o && o->eCzasEksp ? o->eCzasEksp->text() : u"480"_s;
}

QString jednoMiejsce(double v) {
    return core::FormatujZMiejscami(v, 1);
}

void wypelnijKalkulator(const PolaKalkulatora& k, const QString& Poziom8h) {
    const QString czas = czasEkspozycji();
    const double T = core::TryStrToFloat(czas).value_or(0);
    const double L = core::TryStrToFloat(Poziom8h).value_or(0);
    // At 480 minutes the 8-hour text is copied as it stands, without rounding to one decimal. The
    // floor lets 480.5 count as 480 too; a time that is not a number counts as 0 and goes through
    // PoziomRownowazny.
    k.Rown->setText(std::floor(T) == 480 ? Poziom8h : jednoMiejsce(PoziomRownowazny(T, L)));
    k.Czas->setText(czas);
    k.Poz8h->setText(Poziom8h);
}

bool przeliczKalkulator(const PolaKalkulatora& k, bool JednoMiejsce) {
    const double T = liczba(k.Czas);
    // A text that is not a number also reads as 0 and ends here; the 8-hour edit then keeps its
    // former text.
    if (T == 0) {
        framework::DajFrmKalkulator().UstawOcenyGrup(0, 0, 0, 0);
        return false;
    }
    const double L8h = core::PoziomNa8h(T, liczba(k.Rown));
    k.Poz8h->setText(JednoMiejsce ? jednoMiejsce(L8h) : core::FormatujLiczbe(L8h));
    return true;
}

void zmienPoziom8h(const PolaKalkulatora& k, bool wGore) {
    k.Poz8h->setText(jednoMiejsce(liczba(k.Poz8h) + (wGore ? 0.1 : -0.1)));
    // Both values are read back from the edits, so the level over the time follows the rounded
    // 8-hour level: 85.0 stepped up is shown as 85.1 and 85.1 is what gets converted.
    k.Rown->setText(jednoMiejsce(PoziomRownowazny(liczba(k.Czas), liczba(k.Poz8h))));
}

void zmienPoziomRown(const PolaKalkulatora& k, bool wGore) {
    k.Rown->setText(jednoMiejsce(liczba(k.Rown) + (wGore ? 0.1 : -0.1)));
}

} // namespace kelm::noise::panele
