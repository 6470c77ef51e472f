/*
 * Moves an exposure time with a slider and shows the risk grades of four worker groups, while the
 * lending panel does the computing. WykonajForm takes the starting time from the measurement
 * window, Przygotuj places the panel and binds its edit and handler, and the dialog then runs
 * modally. A slider move goes through tbCzasChange, which writes the minutes to the lent edit and
 * calls the handler; the lender answers through UstawOcenyGrup. The slider counts in tens of
 * minutes, and m_pozycja holds its last position. Closing drops the binding, so Przygotuj has to
 * run before each showing.
 */
#include "framework/exposure_calculator.h"

#include "core/bit_btn_with_color.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

using core::kKolorPaneli;
using core::ustawKolorTekstu;

void ustawTloKalkulatora(QWidget* w, ui::TColor kolor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ui::toQColor(kolor));
    p.setColor(QPalette::Button, ui::toQColor(kolor));
    w->setPalette(p);
    // A child widget normally lets its parent's background through, so without this the palette's
    // window colour might not be seen.
    w->setAutoFillBackground(true);
}

QRadioButton* przycisk(QWidget* rodzic, QLayout* uklad, const QString& nazwa, const QString& tekst) {
    auto* r = new QRadioButton(tekst, rodzic);
    r->setObjectName(nazwa);
    // The buttons only show a grade; none ticked is a valid state.
    r->setAutoExclusive(false);
    // Neither mouse nor keyboard focus reaches the buttons, so their ticks are changed from code,
    // in UstawOceneRyzyka.
    r->setAttribute(Qt::WA_TransparentForMouseEvents);
    r->setFocusPolicy(Qt::NoFocus);
    uklad->addWidget(r);
    return r;
}

} // namespace

TfrmKalkulator::TfrmKalkulator(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmKalkulator"_s);
    setWindowTitle(u"Kalkulator"_s);
    ustawTloKalkulatora(this, kKolorPaneli);
    setProperty("helpContext", KontekstPomocy);
    auto* glowny = new QVBoxLayout(this);

    pKalkulator = new QWidget(this);
    pKalkulator->setObjectName(u"pKalkulator"_s);
    pKalkulator->setMinimumSize(520, 200);
    glowny->addWidget(pKalkulator);

    auto* czas = new QHBoxLayout;
    lCzasMin = new QLabel(this);
    lCzasMin->setObjectName(u"lCzasMin"_s);
    tbCzas = new QSlider(Qt::Horizontal, this);
    tbCzas->setObjectName(u"tbCzas"_s);
    tbCzas->setSingleStep(1);
    tbCzas->setPageStep(1);
    tbCzas->setTickPosition(QSlider::TicksBelow);
    lCzasEksp = new QLabel(this);
    lCzasEksp->setObjectName(u"lCzasEksp"_s);
    czas->addWidget(lCzasMin);
    czas->addWidget(tbCzas, 1);
    czas->addWidget(lCzasEksp);
    glowny->addLayout(czas);
    lCzas = new QLabel(this);
    lCzas->setObjectName(u"lCzas"_s);
    lCzas->setAlignment(Qt::AlignCenter);
    glowny->addWidget(lCzas);

    lOcRyz = new QLabel(this);
    lOcRyz->setObjectName(u"lOcRyz"_s);
    glowny->addWidget(lOcRyz);
    auto* grupy = new QHBoxLayout;
    // Builds one worker group and hands its box and three buttons back through the reference
    // parameters. Object names are the prefix plus the grade, such as rbOcenaMzczMale.
    auto grupa = [&](QGroupBox*& gb, const QString& nazwa, const QString& tytul, const QString& przedrostek,
                     QRadioButton*& male, QRadioButton*& srednie, QRadioButton*& duze) {
        gb = new QGroupBox(tytul, this);
        gb->setObjectName(nazwa);
        auto* l = new QVBoxLayout(gb);
        male = przycisk(gb, l, przedrostek + u"Male"_s, u"Małe"_s);
        srednie = przycisk(gb, l, przedrostek + u"Srednie"_s, u"Średnie"_s);
        duze = przycisk(gb, l, przedrostek + u"Duze"_s, u"Duże"_s);
        grupy->addWidget(gb);
    };
    grupa(gbMezczyzni, u"gbMezczyzni"_s, u"Mężczyźni"_s, u"rbOcenaMzcz"_s, rbOcenaMzczMale,
          rbOcenaMzczSrednie, rbOcenaMzczDuze);
    grupa(gbKobiety, u"gbKobiety"_s, u"Kobiety"_s, u"rbOcenaKbt"_s, rbOcenaKbtMale, rbOcenaKbtSrednie,
          rbOcenaKbtDuze);
    grupa(gbKobCiez, u"gbKobCiez"_s, u"Kobiety w ciąży"_s, u"rbOcenaKbtWC"_s, rbOcenaKbtWCMale,
          rbOcenaKbtWCSrednie, rbOcenaKbtWCDuze);
    grupa(gbMlodociani, u"gbMlodociani"_s, u"Młodociani"_s, u"rbOcenaMldc"_s, rbOcenaMldcMale,
          rbOcenaMldcSrednie, rbOcenaMldcDuze);
    glowny->addLayout(grupy);

    auto* bZamknij = new core::TBitBtnWithColor(this);
    bZamknij->setObjectName(u"bZamknij"_s);
    bZamknij->setText(u"Zamknij"_s);
    // Rejecting discards nothing: each slider move has already written the time to the lender's
    // edit.
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::reject);
    glowny->addWidget(bZamknij, 0, Qt::AlignRight);

    connect(tbCzas, &QSlider::valueChanged, this, [this] { tbCzasChange(); });
    setFixedSize(sizeHint());
}

void TfrmKalkulator::Przygotuj(QGroupBox* Panel, QLineEdit* Edycja, int CzasMin, const QString& Naglowek,
                               ObslugaWyjscia NaWyjscie, const QString& CzasEksp) {
    m_panel = Panel->objectName();
    // Must be reset before the handler runs at the end, because the handler may set it for this
    // panel; a value from an earlier panel must not survive.
    BrakPlaszczyzny = false;
    lOcRyz->setText(Naglowek);
    // The lent box stays in the calculator; its owner shows it only here.
    if (Panel->parentWidget() != pKalkulator) Panel->setParent(pKalkulator);
    Panel->setGeometry(0, 0, pKalkulator->width(), pKalkulator->height());
    // The area only grows: a panel hint of 600 by 150 against a current minimum of 520 by 200
    // gives 600 by 200. The panel is then stretched to the new area, and the window is refitted
    // further down.
    pKalkulator->setMinimumSize(Panel->sizeHint().expandedTo(pKalkulator->minimumSize()));
    Panel->setGeometry(0, 0, pKalkulator->minimumWidth(), pKalkulator->minimumHeight());
    // setParent hides a widget, so the panel has to be shown again.
    Panel->show();

    bool ok = false;
    const double T = CzasEksp.trimmed().toDouble(&ok);
    // Rounds down to whole slider steps: 125 minutes give position 12, that is 120. Text that is
    // not a number gives 0.
    const int poz = ok ? int(std::floor(T / 10)) : 0;
    {
        // Blocked because a new range or value would run tbCzasChange before the new edit and
        // handler are bound.
        const QSignalBlocker b(tbCzas);
        tbCzas->setMinimum(CzasMin / 10);
        // The scale reaches at least 480 minutes: 300 gives a maximum of 48, while 520 gives 52
        // and the label 520 [min].
        tbCzas->setMaximum(poz > 47 ? poz : 48);
        tbCzas->setValue(poz);
    }
    lCzasMin->setText(QString::number(CzasMin));
    // Read back from the slider because it limits the value to its range: with CzasMin 30 and no
    // exposure time, poz is 0 but the position becomes 3.
    m_pozycja = tbCzas->value();
    lCzasEksp->setText(QString::number(tbCzas->maximum() * 10) + u" [min]"_s);

    m_edycja = Edycja;
    m_naWyjscie = std::move(NaWyjscie);
    Edycja->setText(QString::number(m_pozycja * 10));
    lCzas->setText(Edycja->text());
    setFixedSize(sizeHint());
    // The first computation, run once the edit and labels hold the starting time. The test is
    // needed because calling an empty std::function throws.
    if (m_naWyjscie) m_naWyjscie(nullptr);
}

int TfrmKalkulator::WykonajForm(QGroupBox* Panel, QLineEdit* Edycja, int CzasMin, const QString& Naglowek,
                                ObslugaWyjscia NaWyjscie) {
    const TfrmPomiar* okno = frmPomiar();
    // Without a measurement window or its exposure field an empty text is passed, which starts the
    // slider at its minimum.
    Przygotuj(Panel, Edycja, CzasMin, Naglowek, std::move(NaWyjscie),
              okno && okno->eCzasEksp ? okno->eCzasEksp->text() : QString());
    return exec();
}

void TfrmKalkulator::tbCzasChange() {
    // Moves have no effect after done has dropped the binding, or once the edit has been destroyed
    // and the QPointer is null. An unchanged position is skipped to spare the lender a
    // recomputation.
    if (!m_edycja || tbCzas->value() == m_pozycja) return;
    m_pozycja = tbCzas->value();
    m_edycja->setText(QString::number(m_pozycja * 10));
    lCzas->setText(m_edycja->text());
    if (m_naWyjscie) m_naWyjscie(this);
}

void TfrmKalkulator::FormActivate() {
    if (m_panel == u"gbDrgOglKalkulator"_s && BrakPlaszczyzny)
        ui::prompter().message(u"Wymagana jest informacja o płaszczyźnie drgań"_s, this);
}

void TfrmKalkulator::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // When WykonajForm shows the window, Przygotuj has already run the handler once, so
    // BrakPlaszczyzny describes the current panel.
    FormActivate();
}

void TfrmKalkulator::done(int r) {
    // The calculator is kept after the dialog closes, so the edit and whatever the handler has
    // captured are let go here. QDialog::reject also ends in done, so the close button and Esc
    // take this path.
    m_edycja = nullptr;
    m_naWyjscie = nullptr;
    QDialog::done(r);
}

void TfrmKalkulator::UstawOcenyGrup(int M, int K, int KC, int Ml) {
    UstawOceneRyzyka(rbOcenaMzczMale, rbOcenaMzczSrednie, rbOcenaMzczDuze, gbMezczyzni, M);
    UstawOceneRyzyka(rbOcenaKbtMale, rbOcenaKbtSrednie, rbOcenaKbtDuze, gbKobiety, K);
    UstawOceneRyzyka(rbOcenaKbtWCMale, rbOcenaKbtWCSrednie, rbOcenaKbtWCDuze, gbKobCiez, KC);
    UstawOceneRyzyka(rbOcenaMldcMale, rbOcenaMldcSrednie, rbOcenaMldcDuze, gbMlodociani, Ml);
}

void TfrmKalkulator::UstawOceneRyzyka(QRadioButton* Male, QRadioButton* Srednie, QRadioButton* Duze,
                                      QGroupBox* Ramka, int Ocena) {
    // All three are cleared first because the buttons do not exclude each other: going from 30 to
    // 10 would otherwise leave Duze ticked and red.
    for (QRadioButton* r : {Male, Srednie, Duze}) {
        ustawTloKalkulatora(r, kKolorPaneli);
        core::SilentCheck(r, false);
    }
    ustawKolorTekstu(Ramka, ui::clBlack);
    const struct {
        int ocena;
        QRadioButton* przycisk;
        ui::TColor kolor;
    } poziomy[] = {{10, Male, ui::clGreen}, {20, Srednie, ui::clYellow}, {30, Duze, ui::clRed}};
    for (const auto& p : poziomy) {
        if (p.ocena != Ocena) continue;
        core::SilentCheck(p.przycisk, true);
        ustawTloKalkulatora(p.przycisk, p.kolor);
        return;
    }
    // Only codes without a button get this far. Code 25, for example, matches neither a level nor
    // the exceptions below and ends in the warning.
    if (Ocena == 40) ustawKolorTekstu(Ramka, ui::clRed);
    if (Ocena == 0 || Ocena == 40 || Ocena == 99) return;
    ui::prompter().warning(
        u"Ostrzeżenie"_s,
        u" Błąd wewnętrzny! Niewłaściwa ocena ryzyka w UstawOceneRyzyka : "_s + QString::number(Ocena), this);
}

TfrmKalkulator& DajFrmKalkulator() {
    FamilyRegistry& r = FamilyRegistry::current();
    const QString nazwa = u"TfrmKalkulator"_s;
    // The factory is registered only while the registry does not know the name, so later calls go
    // straight to the lookup. The registry owns the window; callers must not delete it.
    if (!r.hasPanelForm(nazwa)) r.registerPanelForm(nazwa, [] { return std::make_unique<TfrmKalkulator>(); });
    return r.panelForm<TfrmKalkulator>(nazwa);
}

} // namespace kelm::framework
