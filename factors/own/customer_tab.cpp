/*
 * Builds the entry panels of three kinds of own-factor data and turns what they hold into risk
 * codes. The Pokaz methods put a measurement into the widgets, hold back the widgets' own signals
 * meanwhile, and then call the matching DajOcene method themselves; a user's entry reaches the
 * same DajOcene methods through signals. The method type travels in the Tag of lbPkt and edWart,
 * so it has to be set before points or a value are rated. Points, value and fire risk all leave
 * through przekaz, which calls PrzekazOceneIqPiTi.
 */
#include "factors/own/customer_tab.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_style.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString kTytulPanelu = u"Czynnik własny - Dane Pomiarowe "_s;

QComboBox* listaTab(QWidget* Rodzic, const QString& Nazwa, const QStringList& Pozycje) {
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->addItems(Pozycje);
    // Filling an empty combo box selects its first item; -1 takes that back, so nothing looks
    // chosen until a measurement or the user sets it.
    c->setCurrentIndex(-1);
    c->setMinimumWidth(180);
    return c;
}

} // namespace

TfrmTab_IqPiTi::TfrmTab_IqPiTi() {
    setObjectName(u"frmTab_IqPiTi"_s);
    setWindowTitle(u"Dane pomiarowe czynników własnych"_s);
    core::ustawKolor(this, 13558734);
    resize(509, 461);
    gbPomIqPiTi = new QGroupBox(u"Czynniki własne - Dane Pomiarowe "_s, this);
    gbPomIqPiTi->setObjectName(u"gbPomIqPiTi"_s);
    // The layout installs itself on the box. The zbuduj methods fetch it through layout(), so it
    // must exist before they run.
    new QVBoxLayout(gbPomIqPiTi);
    auto* l = new QVBoxLayout(this);
    l->addWidget(gbPomIqPiTi);
    zbudujPunkty();
    zbudujWartosc();
    zbudujFR();
}

TfrmTab_IqPiTi& TfrmTab_IqPiTi::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmTab_IqPiTi>(u"TfrmTab_IqPiTi"_s);
}

void TfrmTab_IqPiTi::zbudujPunkty() {
    gbPunkty = new QGroupBox(kTytulPanelu, gbPomIqPiTi);
    gbPunkty->setObjectName(u"gbPunkty"_s);
    auto* g = new QGridLayout(gbPunkty);
    lbPkt = framework::etykietaPanelu(gbPunkty, u"Liczba punktów na skali : "_s, u"lbPkt"_s);
    // The position in the list is not the number of points: "6" stands at index 4. That is why the
    // ratings go by the item's text.
    cmbPkt = listaTab(gbPunkty, u"cmbPkt"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"6"_s, u"9"_s});
    g->addWidget(lbPkt, 0, 0);
    g->addWidget(cmbPkt, 0, 1);
    g->setRowStretch(1, 1);
    gbPomIqPiTi->layout()->addWidget(gbPunkty);
    // A choice of the user (keys or mouse) rates it.
    connect(cmbPkt, &QComboBox::activated, this, db::guard([this] { DajOcenePkt(); }, this));
}

void TfrmTab_IqPiTi::zbudujWartosc() {
    gbWart = new QGroupBox(kTytulPanelu, gbPomIqPiTi);
    gbWart->setObjectName(u"gbWart"_s);
    auto* g = new QGridLayout(gbWart);
    lNazwaParam = framework::etykietaPanelu(gbWart, u"Nazwa ocenianego parametru:"_s, u"lNazwaParam"_s);
    g->addWidget(lNazwaParam, 0, 0, 1, 4);
    edWart = framework::edycjaPanelu(gbWart, u"edWart"_s, false);
    g->addWidget(edWart, 1, 1);
    g->addWidget(framework::etykietaPanelu(gbWart, u"Wart. dop."_s), 2, 1);
    g->addWidget(framework::etykietaPanelu(gbWart, u"Krotność "_s), 2, 2);
    g->addWidget(framework::etykietaPanelu(gbWart, u"Liczba punktów na skali"_s), 2, 3);
    lbMK = framework::etykietaPanelu(gbWart, u"Mężczyźni, kobiety"_s, u"lbMK"_s);
    lbK = framework::etykietaPanelu(gbWart, u"Kobiety"_s, u"lbK"_s);
    edWartDopM = framework::edycjaPanelu(gbWart, u"edWartDopM"_s, true);
    edWartDopK = framework::edycjaPanelu(gbWart, u"edWartDopK"_s, true);
    edKrM = framework::edycjaPanelu(gbWart, u"edKrM"_s, true);
    edKrK = framework::edycjaPanelu(gbWart, u"edKrK"_s, true);
    edPktM = framework::edycjaPanelu(gbWart, u"edPktM"_s, true);
    edPktK = framework::edycjaPanelu(gbWart, u"edPktK"_s, true);
    g->addWidget(lbMK, 3, 0);
    g->addWidget(edWartDopM, 3, 1);
    g->addWidget(edKrM, 3, 2);
    g->addWidget(edPktM, 3, 3);
    g->addWidget(lbK, 4, 0);
    g->addWidget(edWartDopK, 4, 1);
    g->addWidget(edKrK, 4, 2);
    g->addWidget(edPktK, 4, 3);
    g->setRowStretch(5, 1);
    gbPomIqPiTi->layout()->addWidget(gbWart);
    connect(edWart, &QLineEdit::textChanged, this,
            db::guard(
                [this] {
                    // textChanged also fires when the program sets the text, hence the flag. An
                    // emptied field is skipped, so the last rating stands while a new number is
                    // being typed.
                    if (!m_wypelnianie && !edWart->text().isEmpty()) DajOceneWart();
                },
                this));
    connect(edWart, &QLineEdit::editingFinished, this, db::guard([this] { edWartExit(); }, this));
}

void TfrmTab_IqPiTi::zbudujFR() {
    gbFR = new QGroupBox(u"Czynniki własne - Dane Pomiarowe "_s, gbPomIqPiTi);
    gbFR->setObjectName(u"gbFR"_s);
    auto* g = new QGridLayout(gbFR);
    g->addWidget(framework::etykietaPanelu(gbFR, u"Ocena wagi"_s), 0, 0);
    cbFRWaga = listaTab(gbFR, u"cbFRWaga"_s, PozycjeWagiFR());
    g->addWidget(cbFRWaga, 0, 1);
    g->addWidget(framework::etykietaPanelu(gbFR, u"Ocena prawdopodobieństwa"_s), 1, 0);
    cbFRPrawd = listaTab(gbFR, u"cbFRPrawd"_s, PozycjePrawdFR());
    g->addWidget(cbFRPrawd, 1, 1);
    g->setRowStretch(2, 1);
    gbPomIqPiTi->layout()->addWidget(gbFR);
    for (QComboBox* c : {cbFRWaga, cbFRPrawd})
        connect(c, &QComboBox::activated, this, db::guard([this] { DajOceneFR(); }, this));
}

// A widget that was never tagged has no such property, and the empty variant reads as type 0.
int TfrmTab_IqPiTi::Tag(const QWidget* W) {
    return W->property("Tag").toInt();
}

void TfrmTab_IqPiTi::UstawTag(QWidget* W, int Typ) {
    W->setProperty("Tag", Typ);
}

int TfrmTab_IqPiTi::OcenPkt(int TypMetody, int Punkty, const QDate& Data) {
    // The own:: prefix reaches the free function of the rules; without it the name would find this
    // member and call itself without end.
    return own::OcenPkt(TypMetody, Punkty, Data);
}

// Gives an invalid date when the window offers none and there is no session either; the ratings
// receive it as it is.
QDate TfrmTab_IqPiTi::DataPomiaru() {
    const QDate d = framework::dataPomiaruOkna();
    if (d.isValid()) return d;
    const framework::TfrmPomiar* o = framework::frmPomiar();
    return o && o->Sesja ? core::toQDate(o->Sesja->Data) : QDate();
}

// Spreads two codes over the worker groups: M = 2 and K = 3 call the callback with 2, 3, 3, 3, 0.
// Without a callback nothing happens.
void TfrmTab_IqPiTi::przekaz(int M, int K) {
    // Pregnant women and juveniles take the women's code.
    if (PrzekazOceneIqPiTi) PrzekazOceneIqPiTi(M, K, K, K, 0);
}

// There is no early return for a missing choice: when PokazPunkty finds no item, the empty text
// still goes through PunktyZPozycji and the resulting code replaces the previous one.
void TfrmTab_IqPiTi::DajOcenePkt() {
    const int Typ = Tag(lbPkt);
    const int Kod = OcenPkt(Typ, PunktyZPozycji(Typ, cmbPkt->currentText()), DataPomiaru());
    przekaz(Kod, Kod);
}

void TfrmTab_IqPiTi::DajOceneWart() {
    const std::optional<double> v = core::TryStrToFloat(edWart->text());
    // Half-typed text such as "-" leaves the multiples, the points and the last rating as they
    // were.
    if (!v) return;
    const int Typ = Tag(edWart);
    // The admissible values are read back from their edits as text, so PokazWartosc must have
    // filled them and Skala before this runs.
    const OcenaWartosci o =
        OcenWartosc(Typ, *v, edWartDopM->text(), edWartDopK->text(), Skala, DataPomiaru());
    edKrM->setText(o.KrM);
    // KrK is optional; without it the women's multiple keeps its present text.
    if (o.KrK) edKrK->setText(*o.KrK);
    edPktM->setText(TekstPunktow(Typ, o.PktM));
    edPktK->setText(TekstPunktow(Typ, o.PktK));
    przekaz(o.KodM, o.KodK);
}

// Empty text is let through without touching m_przyjetaWartosc. After "12" was taken, leaving the
// field with "12x" shows the message and puts "12" back; that setText fires textChanged, which
// rates the value again. If nothing was taken before, the field ends up empty and unrated.
void TfrmTab_IqPiTi::edWartExit() {
    const QString t = edWart->text();
    if (t.isEmpty()) return;
    if (core::TryStrToFloat(t)) {
        m_przyjetaWartosc = t;
        return;
    }
    ui::prompter().error(ui::programTitle(), u"'"_s + t + u"' nie jest poprawną wartością liczbową"_s, this);
    edWart->setText(m_przyjetaWartosc);
}

void TfrmTab_IqPiTi::DajOceneFR() {
    // List positions start at 0 and the rule's scale at 1: index 2 is passed as 3, and a list
    // without a choice (-1) as 0.
    const int Kod = OcenaRyzykaPozarowego(cbFRWaga->currentIndex() + 1, cbFRPrawd->currentIndex() + 1);
    przekaz(Kod, Kod);
}

void TfrmTab_IqPiTi::UstawSkalePunktow(int TypMetody, const QStringList& Pozycje) {
    UstawTag(lbPkt, TypMetody);
    const QSignalBlocker b(cmbPkt);
    cmbPkt->clear();
    cmbPkt->addItems(Pozycje);
    // addItems has just selected the first entry of the refilled list; left so, WybranePunkty
    // would report points nobody chose.
    cmbPkt->setCurrentIndex(-1);
}

void TfrmTab_IqPiTi::PokazPunkty(int TypMetody, float Punkty) {
    UstawTag(lbPkt, TypMetody);
    {
        const QSignalBlocker b(cmbPkt);
        // 2.7 points are rounded to 3, worded by TekstPunktow and searched for as exact text.
        // findText gives -1 for no match, which clears the choice, so the method's scale has to be
        // in the list first.
        cmbPkt->setCurrentIndex(cmbPkt->findText(TekstPunktow(TypMetody, int(core::Round(Punkty)))));
    }
    DajOcenePkt();
}

void TfrmTab_IqPiTi::PokazWartosc(int TypMetody, const TDaneSkali& S, float MaxM, float MaxK) {
    Skala = S;
    UstawTag(edWart, TypMetody);
    const auto z = [&S](double v) { return core::FormatujZMiejscami(v, S.Precyzja); };
    // An admissible value of 0 shows a multiple of 0 instead of dividing by it; 15 measured
    // against 10 gives 1.5.
    const auto krotnosc = [&S](float Max) {
        return core::FormatujLiczbe(Max == 0 ? 0.0 : double(S.WartOc) / Max);
    };
    // Without the flag, setText would start DajOceneWart while the edits still hold the admissible
    // values of the previous measurement.
    m_wypelnianie = true;
    edWart->setText(z(S.WartOc));
    // Makes the shown value the one edWartExit returns to, so a refused entry cannot bring back
    // the number of an earlier measurement.
    m_przyjetaWartosc = edWart->text();
    m_wypelnianie = false;
    lNazwaParam->setText(S.NazwaParam);
    edWartDopM->setText(z(MaxM));
    edKrM->setText(krotnosc(MaxM));
    // A nonzero TypWartDop means separate limits for women. With 0 the women's row is hidden, MaxK
    // is not used and the first row is captioned for both groups.
    const bool Kobiety = S.TypWartDop != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lbK, edWartDopK, edKrK, edPktK})
        w->setVisible(Kobiety);
    if (Kobiety) {
        lbMK->setText(u"Mężczyźni"_s);
        lbK->setText(u"Kobiety"_s);
        edWartDopK->setText(z(MaxK));
        edKrK->setText(krotnosc(MaxK));
    } else {
        lbMK->setText(u"Mężczyźni, kobiety"_s);
    }
    // Rates the text just written, so the formatting with S.Precyzja decides which number is
    // judged.
    DajOceneWart();
}

void TfrmTab_IqPiTi::PokazFR(int Waga, int Prawd) {
    {
        const QSignalBlocker a(cbFRWaga), b(cbFRPrawd);
        // Values outside the list clear the choice, and DajOceneFR then passes 0 for it; 3 selects
        // index 2 and comes back as 3.
        cbFRPrawd->setCurrentIndex(Prawd >= 1 && Prawd <= cbFRPrawd->count() ? Prawd - 1 : -1);
        cbFRWaga->setCurrentIndex(Waga >= 1 && Waga <= cbFRWaga->count() ? Waga - 1 : -1);
    }
    DajOceneFR();
}

int TfrmTab_IqPiTi::WybranePunkty() const {
    // Tested here because an empty text would otherwise be handed to PunktyZPozycji as if it were
    // an item.
    if (cmbPkt->currentIndex() < 0) return -1;
    return PunktyZPozycji(Tag(lbPkt), cmbPkt->currentText());
}

std::optional<float> TfrmTab_IqPiTi::WartoscZmierzona() const {
    const std::optional<double> v = core::TryStrToFloat(edWart->text());
    if (!v) return std::nullopt;
    return float(*v);
}

QGroupBox* TfrmTab_IqPiTi::PanelDanych(int TypDanych) const {
    return TypDanych == 0 ? gbPunkty : gbWart;
}

void TfrmTab_IqPiTi::ZamienPanelNaStronie(int TypDanych, const QString& NazwaCzynnika) {
    framework::TfrmPomiar* Okno = framework::frmPomiar();
    if (!Okno) return;
    QGroupBox* Nowy = PanelDanych(TypDanych);
    // The panel to be replaced is the one of the opposite kind: for TypDanych 0 gbPunkty takes the
    // place of gbWart, for other values the reverse.
    QGroupBox* Inny = PanelDanych(TypDanych == 0 ? 1 : 0);
    Nowy->setTitle(NazwaCzynnika);
    Okno->ZamienPanel(Inny, Nowy);
}

} // namespace kelm::own
