/*
 * Edits the descriptive details of one measurement, including its cost and its confidence-level
 * statement. WykonajForm fills the fields in Przygotuj, runs the dialog and copies the fields back
 * in Zakoncz, so the user's edits reach the measurement only on confirmation with the full right.
 * m_pom links these steps and is a plain pointer, so the measurement must outlive the run. The
 * cost is checked both on leaving its field and on OK.
 */
#include "framework/extra_info_dialog.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "framework/measurement.h"
#include "framework/session_window_rules.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::framework {

TfrmUwagiKartaPom& DajFrmUwagiKartaPom(QWidget* Rodzic) {
    return DialogNaZadanie<TfrmUwagiKartaPom>(Rodzic);
}

TfrmUwagiKartaPom::TfrmUwagiKartaPom(QWidget* parent) : TfrmDialogSesji(parent) {
    setObjectName(u"frmUwagiKartaPom"_s);
    setWindowTitle(u"Dodatkowe informacje "_s);
    ui::setHelpContext(this, KontekstPomocy);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int w = 0;
    // Both widgets go into row w, which moves on only with the second one. The label is returned
    // because the one beside mPozUfnosc is kept, to be enabled and disabled with its field.
    auto wiersz = [&](const QString& Tytul, QWidget* Pole) {
        auto* e = new QLabel(Tytul, this);
        g->addWidget(e, w, 0, Qt::AlignTop);
        g->addWidget(Pole, w++, 1);
        return e;
    };
    auto memo = [this](const QString& Nazwa, int Dlugosc) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(Nazwa);
        // A length of 0 means no limit, as for mInterPom.
        if (Dlugosc > 0) core::ograniczDlugosc(m, Dlugosc);
        return m;
    };
    auto edycja = [this](const QString& Nazwa, int Dlugosc) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nazwa);
        e->setMaxLength(Dlugosc);
        return e;
    };
    mUwagi = memo(u"mUwagi"_s, 200);
    mInterPom = memo(u"mInterPom"_s, 0);
    mInterPom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    eIdent = edycja(u"eIdent"_s, 16);
    mUmotZmOceny = memo(u"mUmotZmOceny"_s, 250);
    eKosztPom = edycja(u"eKosztPom"_s, 16);
    eStopka = edycja(u"eStopka"_s, 120);
    mPozUfnosc = new QPlainTextEdit(this);
    mPozUfnosc->setObjectName(u"mPozUfnosc"_s);
    // The limit follows the factor shown.
    connect(mPozUfnosc, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mPozUfnosc->toPlainText();
        // With a limit of 250, a text of 260 characters is cut to its first 250. The signal is
        // blocked during the replacement so that the handler does not run itself again.
        if (t.size() <= m_dlugoscPozUfnosc) return;
        const QSignalBlocker b(mPozUfnosc);
        mPozUfnosc->setPlainText(t.left(m_dlugoscPozUfnosc));
    });
    wiersz(u"Uwagi:"_s, mUwagi);
    wiersz(u"Interpretacja wyników pomiaru :"_s, mInterPom);
    wiersz(u"Identyfikator wydruku karty pomiarowej :"_s, eIdent);
    wiersz(u"Uzasadnienie zmiany oceny ryzyka :"_s, mUmotZmOceny);
    wiersz(u"Koszt pomiaru czynnika (w PLN) : "_s, eKosztPom);
    wiersz(u"Treść stopki na wydruku karty pomiarowej: "_s, eStopka);
    lPozUfnosc = wiersz(u"Stwierdzenie o poziomie ufności:"_s, mPozUfnosc);
    lPozUfnosc->setObjectName(u"lPozUfnosc"_s);
    l->addLayout(g, 1);
    l->addLayout(UtworzPrzyciski());
    eKosztPom->installEventFilter(this);
    resize(640, 600);
}

TfrmUwagiKartaPom::~TfrmUwagiKartaPom() = default;

void TfrmUwagiKartaPom::WykonajForm(TGenPomCzynnika* Pom) {
    if (!Pom) return;
    Przygotuj(Pom);
    Zakoncz(Uruchom());
}

void TfrmUwagiKartaPom::Przygotuj(TGenPomCzynnika* Pom) {
    m_pom = Pom;
    const core::ProgramOptions& O = core::Opcje();
    mUwagi->setPlainText(Pom->Uwagi);
    eIdent->setText(Pom->Ident);
    mUmotZmOceny->setPlainText(Pom->UmotZmOceny);
    // The whole cost: the display format of numbers would round it, and "Ok" reads it back.
    eKosztPom->setText(core::FloatToStr(double(Pom->KosztPom)));
    eStopka->setText(Pom->StopkaKartPom);
    mInterPom->setPlainText(Pom->Interpretacja);
    // The default statement goes into the measurement itself, not just into the field, so it stays
    // there even when the dialog is cancelled.
    if (O.RyzykoCNP && Pom->PozUfnosc.isEmpty()) Pom->PozUfnosc = core::DajPozUfnosc();
    const int Id = Pom->DajIdCzynn();
    // Must be set before the text: setPlainText fires the length handler, which would otherwise
    // cut the statement to the limit of the factor shown before.
    m_dlugoscPozUfnosc = DlugoscPozUfnosc(Id);
    mPozUfnosc->setPlainText(Pom->PozUfnosc);
    // Whether the statement can be edited depends on the factor, the card version and the
    // RyzykoCNP option; the label and the field are switched together.
    const bool Ufnosc = PozUfnoscEdytowalna(Id, Pom->DajWersjeKarty(), O.RyzykoCNP);
    lPozUfnosc->setEnabled(Ufnosc);
    mPozUfnosc->setEnabled(Ufnosc);
    // A user who may only read the extra information changes nothing.
    core::ustawPrawoEdycji(core::PelnePrawo(core::Prawa().PDODINFOR), {},
                           {mUwagi, mInterPom, eIdent, mUmotZmOceny, eKosztPom, eStopka, mPozUfnosc});
}

// Returns true for a readable number; otherwise it reports the error and puts the focus back, and
// the false result lets bOKClick refuse to close.
bool TfrmUwagiKartaPom::eKosztPomExit() {
    if (core::TryStrToFloat(eKosztPom->text())) return true;
    ui::prompter().message(u" Zły format liczby "_s, this);
    eKosztPom->setFocus();
    return false;
}

bool TfrmUwagiKartaPom::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // The result is ignored because the event goes on to the base class either way. A read-only
    // cost is not checked, since its user could not correct it.
    if (Obiekt == eKosztPom && core::OpuszczaPole(Zdarzenie) && !eKosztPom->isReadOnly()) eKosztPomExit();
    return TfrmDialogSesji::eventFilter(Obiekt, Zdarzenie);
}

void TfrmUwagiKartaPom::bOKClick() {
    // A cost that is not a number keeps the dialog open instead of losing the other fields.
    if (!eKosztPom->isReadOnly() && !eKosztPomExit()) return;
    done(core::mrOk);
}

void TfrmUwagiKartaPom::Zakoncz(int Wynik) {
    // The right is tested here as well, so a user who may only read writes nothing back even after
    // closing with OK.
    if (Wynik == core::mrOk && m_pom && core::PelnePrawo(core::Prawa().PDODINFOR)) {
        m_pom->Uwagi = mUwagi->toPlainText();
        m_pom->Ident = eIdent->text();
        m_pom->UmotZmOceny = mUmotZmOceny->toPlainText();
        // bOKClick skips its check for a read-only field, so text that cannot be read falls back
        // to the old cost here.
        m_pom->KosztPom = float(core::TryStrToFloat(eKosztPom->text()).value_or(m_pom->KosztPom));
        m_pom->StopkaKartPom = eStopka->text();
        m_pom->PozUfnosc = mPozUfnosc->toPlainText();
        m_pom->Interpretacja = mInterPom->toPlainText();
    }
    // Released after a cancel too, because the measurement belongs to the caller and may be gone
    // before the dialog is used again.
    m_pom = nullptr;
}

} // namespace kelm::framework
