// The scale page of the definition window (KZU, Pistow, Tibex, chemical risk, ATEX): points on
// the method's scale or a measured parameter with an admissible value per scale row, stored
// with the factor by "Ok".

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "factors/own/definition_window.h"
#include "factors/own/own_factors.h"
#include "factors/own/window_texts.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// The text a value cell held before its last edit, to return to when a new text is refused.
constexpr int kRolaPoprzedniej = Qt::UserRole + 1;

} // namespace

void TfrmNowyCzynnik::budujStroneSkali() {
    ts_4 = new QWidget;
    ts_4->setObjectName(u"ts_4"_s);
    auto* l = new QVBoxLayout(ts_4);
    auto* z = new QHBoxLayout;
    auto* lDravZasCzyn = new QLabel(u"Zasięg czynnika:"_s, ts_4);
    lDravZasCzyn->setObjectName(u"lDravZasCzyn"_s);
    z->addWidget(lDravZasCzyn);
    cbDravZasCzyn = new QComboBox(ts_4);
    cbDravZasCzyn->setObjectName(u"cbDravZasCzyn"_s);
    cbDravZasCzyn->addItems({u"Ryzyko i Badania"_s, u"Ryzyko"_s});
    z->addWidget(cbDravZasCzyn);
    z->addStretch(1);
    l->addLayout(z);
    rgTypDanych = new QGroupBox(u" Dane do oceny ryzyka: "_s, ts_4);
    rgTypDanych->setObjectName(u"rgTypDanych"_s);
    auto* rl = new QHBoxLayout(rgTypDanych);
    rbPunkty = new QRadioButton(u"punkty na skali"_s, rgTypDanych);
    rbPunkty->setObjectName(u"rbPunkty"_s);
    rbWartosc = new QRadioButton(u"wartość liczbowa parametru"_s, rgTypDanych);
    rbWartosc->setObjectName(u"rbWartosc"_s);
    auto* grupa = new QButtonGroup(rgTypDanych);
    grupa->addButton(rbPunkty, 0);
    grupa->addButton(rbWartosc, 1);
    rl->addWidget(rbPunkty);
    rl->addWidget(rbWartosc);
    l->addWidget(rgTypDanych);

    pDaneParam = new QWidget(ts_4);
    pDaneParam->setObjectName(u"pDaneParam"_s);
    auto* p = new QGridLayout(pDaneParam);
    p->addWidget(new QLabel(u"Nazwa parametru:   "_s, pDaneParam), 0, 0);
    edNazwaParam = new QLineEdit(pDaneParam);
    edNazwaParam->setObjectName(u"edNazwaParam"_s);
    edNazwaParam->setMaxLength(128);
    p->addWidget(edNazwaParam, 0, 1, 1, 2);
    // Column 0 holds the row label, column 1 the value for everyone or for men, and column 2 the
    // value for women, hidden unless separate values are chosen.
    sgWartDop = new QTableWidget(0, 3, pDaneParam);
    sgWartDop->setObjectName(u"sgWartDop"_s);
    sgWartDop->verticalHeader()->hide();
    sgWartDop->verticalHeader()->setDefaultSectionSize(21);
    sgWartDop->setColumnWidth(0, 100);
    sgWartDop->setColumnWidth(1, 146);
    sgWartDop->setColumnWidth(2, 151);
    sgWartDop->setSelectionMode(QAbstractItemView::SingleSelection);
    p->addWidget(sgWartDop, 1, 0, 3, 1);
    p->addWidget(new QLabel(u"Ilość miejsc po przecinku:"_s, pDaneParam), 1, 1);
    cmbParamPrec = new QComboBox(pDaneParam);
    cmbParamPrec->setObjectName(u"cmbParamPrec"_s);
    for (int i = 0; i <= 6; ++i)
        cmbParamPrec->addItem(QString::number(i));
    p->addWidget(cmbParamPrec, 1, 2);
    cbTypWartDop = new QCheckBox(u"Różne wartości dopuszczalne dla kobiet i mężczyzn"_s, pDaneParam);
    cbTypWartDop->setObjectName(u"cbTypWartDop"_s);
    p->addWidget(cbTypWartDop, 2, 1, 1, 2);
    p->setRowStretch(3, 1);
    l->addWidget(pDaneParam, 1);
    l->addStretch(0);

    // The index is stored directly: 0 for risk and examinations, 1 for risk alone. Changing the
    // order of the two texts would change the meaning of TypCzynnika.
    connect(cbDravZasCzyn, &QComboBox::activated, this, [this](int i) { TypCzynnika = i; });
    connect(grupa, &QButtonGroup::idClicked, this, db::guard([this] { rgTypDanychClick(); }, this));
    connect(cbTypWartDop, &QCheckBox::clicked, this, db::guard([this] { cbTypWartDopClick(); }, this));
    connect(cmbParamPrec, &QComboBox::activated, this, db::guard([this] { cmbParamPrecChange(); }, this));
    // itemChanged also fires when code changes a cell, so methods that write cells block the
    // signals of the table while they do it.
    connect(sgWartDop, &QTableWidget::itemChanged, this,
            db::guard([this](QTableWidgetItem* e) { sgWartDopSetEditText(e->row(), e->column()); }, this));
    // The caption stays empty until UstawSkale supplies the title that belongs to the chosen
    // method.
    pcDaneCzynn->addTab(ts_4, QString());
}

// Writes a cell from code. The text is also kept as the previous text, so a refused edit returns
// to it, and the blocked signals keep sgWartDopSetEditText from treating it as typed input. A
// missing cell is created, and the table owns it from then on.
void TfrmNowyCzynnik::ustawKomorkeSkali(int Wiersz, int Kolumna, const QString& Tekst) {
    const QSignalBlocker b(sgWartDop);
    QTableWidgetItem* e = sgWartDop->item(Wiersz, Kolumna);
    if (!e) sgWartDop->setItem(Wiersz, Kolumna, e = new QTableWidgetItem);
    e->setText(Tekst);
    e->setData(kRolaPoprzedniej, Tekst);
}

// Puts the page back to points on the scale, then lays out the rows for the method. It has to run
// before CzytajDaneMetody, which fills the rows created here.
void TfrmNowyCzynnik::UstawSkale(int Rodzaj) {
    core::SilentCheck(rbPunkty, true);
    pDaneParam->hide();
    sgWartDop->setColumnHidden(2, true);
    edNazwaParam->setText(QString::fromUtf16(kNazwaPunktow));
    cmbParamPrec->setCurrentIndex(0);
    core::SilentCheck(cbTypWartDop, false);
    sgWartDop->setHorizontalHeaderLabels(
        {u" Punkty na skali"_s, u" Wartości dopuszczalne"_s, u" Wart. dop. dla kobiet"_s});
    const UstawienieSkali Skala = own::UstawSkale(Rodzaj, core::programState().DataStanu);
    // A kind without a scale gives no rows; the page keeps its defaults, and the caption and row
    // count stay as they were.
    if (Skala.LiczbaWierszy == 0) return;
    pcDaneCzynn->setTabText(pcDaneCzynn->indexOf(ts_4), Skala.Tytul);
    LiczbaWierszy = Skala.LiczbaWierszy;
    // The table has one row fewer than the scale: a scale of five rows gets four rows for values.
    sgWartDop->setRowCount(LiczbaWierszy - 1);
    for (int w = 0; w < LiczbaWierszy - 1; ++w) {
        const QSignalBlocker b(sgWartDop);
        auto* e = new QTableWidgetItem(Skala.Etykiety.value(w));
        // Labels cannot be edited, so the user types in the value columns alone.
        e->setFlags(e->flags() & ~Qt::ItemIsEditable);
        sgWartDop->setItem(w, 0, e);
        for (int k = 1; k <= 2; ++k) {
            ustawKomorkeSkali(w, k, QString());
            // The call above makes sure that the cell exists, so item() is not null here. Setting
            // the colour would also raise itemChanged, which the blocker in this loop holds back.
            // Colours are asked for with rows counted from 1, so table row 0 uses w + 1 = 1.
            sgWartDop->item(w, k)->setBackground(
                ui::toQColor(KolorWierszaSkali(Rodzaj, core::programState().DataStanu, w + 1)));
        }
    }
}

void TfrmNowyCzynnik::CzytajDaneMetody(db::Transaction& Tr) {
    const auto S = CzytajSkale(Tr, IdCzynnDef);
    // Without a stored scale the state left by UstawSkale remains.
    if (!S) return;
    core::SilentCheck(S->TypDanych == 1 ? rbWartosc : rbPunkty, true);
    // This call replaces the parameter name, so the stored name has to be set after it.
    rgTypDanychClick();
    edNazwaParam->setText(S->NazwaParam);
    core::SilentCheck(cbTypWartDop, S->TypWartDop == 1);
    cbTypWartDopClick();
    cmbParamPrec->setCurrentIndex(S->Precyzja);
    // A missing value becomes an empty cell and not 0, so the two stay distinct on the page.
    const auto tekst = [&S](const std::optional<double>& v) {
        return v ? core::FormatujZMiejscami(*v, S->Precyzja) : QString();
    };
    // Two limits apply: the rows present in the table and the size of the stored array.
    for (int w = 0; w < LiczbaWierszy - 1 && w < kMaksWierszySkali; ++w) {
        ustawKomorkeSkali(w, 1, tekst(S->Wartosci[w].M));
        ustawKomorkeSkali(w, 2, tekst(S->Wartosci[w].K));
    }
}

// Changing the kind of data also resets the name: the fixed kNazwaPunktow for points, empty for a
// measured value, so that the user has to enter one.
void TfrmNowyCzynnik::rgTypDanychClick() {
    const bool Wartosc = rbWartosc->isChecked();
    pDaneParam->setVisible(Wartosc);
    edNazwaParam->setText(Wartosc ? QString() : QString::fromUtf16(kNazwaPunktow));
}

void TfrmNowyCzynnik::cbTypWartDopClick() {
    const bool Osobne = cbTypWartDop->isChecked();
    // Hiding the column does not clear it. Values typed for women remain in their cells and
    // reappear when the box is checked again.
    sgWartDop->setColumnHidden(2, !Osobne);
    if (Osobne) sgWartDop->setColumnWidth(2, 151);
    sgWartDop->setHorizontalHeaderItem(
        1, new QTableWidgetItem(Osobne ? u" Wart. dop. dla mężczyzn"_s : u" Wartości dopuszczalne "_s));
}

// Rewrites the cell texts themselves, since they are the only place where the page keeps the
// values. Going from two decimals to one and back to two therefore does not bring back the dropped
// digit. Empty cells and text that is not a number are left alone.
void TfrmNowyCzynnik::cmbParamPrecChange() {
    const int Miejsca = cmbParamPrec->currentIndex();
    for (int w = 0; w < sgWartDop->rowCount(); ++w)
        for (int k = 1; k <= 2; ++k) {
            const QTableWidgetItem* e = sgWartDop->item(w, k);
            if (!e || e->text().trimmed().isEmpty()) continue;
            if (const auto v = core::TryStrToFloat(e->text().trimmed()))
                ustawKomorkeSkali(w, k, core::FormatujZMiejscami(*v, Miejsca));
        }
}

// Runs after an edit. A number or an empty text is accepted and becomes the text to return to;
// with anything else the cell gets its previous text back, so "12" changed to "abc" becomes "12"
// again.
void TfrmNowyCzynnik::sgWartDopSetEditText(int Wiersz, int Kolumna) {
    QTableWidgetItem* e = sgWartDop->item(Wiersz, Kolumna);
    if (!e || Kolumna < 1) return;
    const QString Tekst = e->text().trimmed();
    if (Tekst.isEmpty() || core::TryStrToFloat(Tekst)) {
        // setData raises itemChanged as well, so without the blocker the method would call itself
        // again.
        const QSignalBlocker b(sgWartDop);
        e->setData(kRolaPoprzedniej, e->text());
        return;
    }
    ui::prompter().message(u"Niepoprawna wartość liczbowa!"_s, this);
    ustawKomorkeSkali(Wiersz, Kolumna, e->data(kRolaPoprzedniej).toString());
    sgWartDop->setCurrentCell(Wiersz, Kolumna);
    sgWartDop->setFocus();
}

// Gives one text per table row, empty where there is no cell, so the lists for both columns have
// equal length and the same index means the same row.
QStringList TfrmNowyCzynnik::kolumnaSkali(int Kolumna) const {
    QStringList l;
    for (int w = 0; w < sgWartDop->rowCount(); ++w) {
        const QTableWidgetItem* e = sgWartDop->item(w, Kolumna);
        l << (e ? e->text() : QString());
    }
    return l;
}

// As in sprawdzParametry, true means that the page is refused and false that it may be stored.
bool TfrmNowyCzynnik::sprawdzSkale() {
    // Formatting comes first, so the order is checked on the values as they will be shown. With
    // one decimal, 1.12 and 1.14 both become 1.1 and are compared as equal.
    cmbParamPrecChange();
    if (edNazwaParam->text().trimmed().isEmpty()) {
        ui::prompter().error(kTytulBledu, u" Brak nazwy parametru!"_s, this);
        return true;
    }
    // The women's column is always passed along, even when hidden; the last argument tells whether
    // separate values are in use.
    switch (SprawdzWartosciDop(kolumnaSkali(1), kolumnaSkali(2), cbTypWartDop->isChecked())) {
    case KolejnoscSkali::Zla:
        ui::prompter().error(kTytulBledu, u" Złe relacje pomiędzy wartościami dopuszczalnymi!"_s, this);
        return true;
    case KolejnoscSkali::BrakWartosci:
        // A scale without values would rate every measurement small: it is not stored.
        ui::prompter().message(u"Nie wprowadzono wartości dopuszczalnych"_s, this);
        return true;
    case KolejnoscSkali::Dobra:
        break;
    }
    return false;
}

} // namespace kelm::own
