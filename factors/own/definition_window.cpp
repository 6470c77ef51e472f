/*
 * Runs the dialog in which one own factor is defined or changed, from filling its fields to
 * storing it. The constructor builds a page for each group of methods once; WykonajForm then loads
 * the factor, shows the page of the chosen method and keeps reopening the dialog until a save
 * succeeds or the user gives up. Pressing "Ok" goes through done(), which holds the window open
 * while SprawdzDane finds a problem, and only then does zapiszDefinicje write everything in one
 * transaction. IdCzynnDef, Edycja, RodzajMetody and TypCzynnika carry the state between these
 * steps, so WykonajForm has to set them before anything is checked or saved.
 */
#include "factors/own/definition_window.h"
#include "factors/own/window_texts.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/number_format.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/own/own_factors.h"
#include "factors/own/risk_score.h"
#include "factors/own/rules/customer_methods.h"
#include "factors/own/rules/scales.h"
#include "framework/family_registry.h"
#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString kWybierz = u"-- Wybierz --"_s;

QComboBox* lista(QWidget* Rodzic, const QString& Nazwa, const QStringList& Pozycje) {
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->addItems(Pozycje);
    // The prompt is a placeholder and not an item, so it appears at index -1 and item 0 is already
    // a real choice. The save relies on this when it stores index + 1.
    c->setPlaceholderText(kWybierz);
    return c;
}

// A Dlugosc of 0 or less leaves the field at Qt's own length limit. The field belongs to Rodzic,
// as do the other widgets these helpers make.
QLineEdit* pole(QWidget* Rodzic, const QString& Nazwa, int Dlugosc) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    if (Dlugosc > 0) e->setMaxLength(Dlugosc);
    return e;
}

// A matrix of rating labels: Wiersze x Kolumny captions, row by row, under their headings.
QList<QLabel*> macierz(QWidget* Rodzic, QGridLayout* l, const QString& Prefiks, const QStringList& Wiersze,
                       const QStringList& Kolumny, const std::function<int(int, int)>& Ocena) {
    // Labels are collected row by row, the order zaznacz counts on when it turns a row and a
    // column into a list position.
    QList<QLabel*> Etykiety;
    for (int k = 0; k < Kolumny.size(); ++k)
        l->addWidget(new QLabel(Kolumny[k], Rodzic), 0, k + 1, Qt::AlignCenter);
    for (int w = 0; w < Wiersze.size(); ++w) {
        l->addWidget(new QLabel(Wiersze[w], Rodzic), w + 1, 0);
        for (int k = 0; k < Kolumny.size(); ++k) {
            auto* e = new QLabel(OpisOceny(Ocena(w, k)), Rodzic);
            // Object names count from 1 while Ocena takes indexes from 0: the label for w = 1, k =
            // 2 under the prefix "lOcena5K_" is called "lOcena5K_23".
            e->setObjectName(Prefiks + QString::number(w + 1) + QString::number(k + 1));
            e->setAlignment(Qt::AlignCenter);
            e->setFrameShape(QFrame::Box);
            l->addWidget(e, w + 1, k + 1);
            Etykiety << e;
        }
    }
    return Etykiety;
}

// Marks the cell of the current choice in bold and underline and clears the mark from the others,
// so no earlier choice has to be remembered. Kolumny must be the column count the matrix was built
// with: with 3 columns, row 1 and column 2 give position 5.
void zaznacz(const QList<QLabel*>& Macierz, int Kolumny, int Wiersz, int Kolumna) {
    for (int i = 0; i < Macierz.size(); ++i) {
        QFont f = Macierz[i]->font();
        // Both indexes are tested because a combo box without a choice gives -1. Row 1 with column
        // -1 would otherwise come to 1 * 3 - 1 = 2 and mark the last cell of row 0.
        const bool Wybrana = Wiersz >= 0 && Kolumna >= 0 && i == Wiersz * Kolumny + Kolumna;
        f.setBold(Wybrana);
        f.setUnderline(Wybrana);
        Macierz[i]->setFont(f);
    }
}

// Makes a display-only table with one column per heading. The two starting rows are provisional,
// as PokazRiskScore sets the row count; columns without an entry in Szerokosci keep the default
// width.
QTableWidget* siatka(QWidget* Rodzic, const QString& Nazwa, const QStringList& Naglowki,
                     const QList<int>& Szerokosci) {
    auto* g = new QTableWidget(2, Naglowki.size(), Rodzic);
    g->setObjectName(Nazwa);
    g->setHorizontalHeaderLabels(Naglowki);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < Szerokosci.size(); ++i)
        g->setColumnWidth(i, Szerokosci[i]);
    return g;
}

void ustawKomorke(QTableWidget* g, int w, int k, const QString& t) {
    auto* e = g->item(w, k);
    // A new QTableWidget cell has no item until one is set, so the first write creates it and the
    // table takes ownership. Later writes reuse the item and keep its other properties, such as
    // the background.
    if (!e) g->setItem(w, k, e = new QTableWidgetItem);
    e->setText(t);
}

} // namespace

TfrmNowyCzynnik::TfrmNowyCzynnik() {
    setObjectName(u"frmNowyCzynnik"_s);
    setWindowTitle(u"Definiowanie nowego czynnika"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    // The layout has to exist before budujNaglowek, which appends the header to it. The tab widget
    // in turn has to exist before the page builders, since they add their pages to it.
    auto* l = new QVBoxLayout(this);
    budujNaglowek();
    pcDaneCzynn = new QTabWidget(this);
    pcDaneCzynn->setObjectName(u"pcDaneCzynn"_s);
    // The tabs drawn on the forms' colour.
    pcDaneCzynn->setStyleSheet(u"QTabBar::tab { background: rgb(206,227,206); padding: 3px 12px; }"_s);
    budujStrone5Krok();
    budujStroneKryteriow();
    budujStroneParametrow();
    budujStroneSkali();
    budujStroneFR();
    budujStroneRiskScore();
    l->addWidget(pcDaneCzynn, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    bUtworz = core::przycisk(this, u"bUtworz"_s, u"Ok"_s);
    bUtworz->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    connect(bUtworz, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    // Calls done() directly and so passes by the question in reject(). As the result is not mrOk,
    // the checks are skipped as well and WykonajForm leaves its loop.
    connect(bAnuluj, &QPushButton::clicked, this, [this] { done(core::mrIgnore); });
    przyciski->addWidget(bUtworz);
    przyciski->addWidget(bAnuluj);
    l->addLayout(przyciski);
    // ePrawd1 and ePrawd2 are null until the page builders have run, so the filter can be
    // installed only after them.
    for (QLineEdit* e : {ePrawd1, ePrawd2})
        e->installEventFilter(this);
    resize(760, 560);
}

// Defined here and not in the header because destroying the unique_ptr members needs the complete
// types, which the header only declares.
TfrmNowyCzynnik::~TfrmNowyCzynnik() = default;

void TfrmNowyCzynnik::budujNaglowek() {
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Nazwa czynnika  "_s, this), 0, 0);
    // 250 characters here and 32 in the supplementary name can add up to more than the 255 allowed
    // for the full name, so the field limits alone are not enough and SprawdzDane measures the
    // joined name.
    eNazwa = pole(this, u"eNazwa"_s, 250);
    g->addWidget(eNazwa, 0, 1, 1, 3);
    g->addWidget(new QLabel(u"Kod czynnika  "_s, this), 1, 0);
    eKod = pole(this, u"eKod"_s, 20);
    g->addWidget(eKod, 1, 1);
    g->addWidget(new QLabel(u"Grupa "_s, this), 1, 2);
    QStringList Grupy;
    // The entries follow the order of GrupyCzynnikow(), and the position is what counts:
    // UstawGrupe turns a group identifier into an index on loading and DajIdGrupy turns the index
    // back on saving.
    for (const GrupaCzynnika& Gr : GrupyCzynnikow())
        Grupy << QString::fromUtf16(Gr.Tekst);
    cbGrupa = lista(this, u"cbGrupa"_s, Grupy);
    cbGrupa->setPlaceholderText({});
    g->addWidget(cbGrupa, 1, 3);
    g->addWidget(new QLabel(u"Nazwa uzupełniająca  "_s, this), 2, 0);
    eNazwaUzup = pole(this, u"eNazwaUzup"_s, 32);
    g->addWidget(eNazwaUzup, 2, 1, 1, 3);
    // The cast depends on the constructor having given the window a QVBoxLayout. Another kind of
    // main layout would have to be changed here too.
    static_cast<QVBoxLayout*>(layout())->addLayout(g);
}

void TfrmNowyCzynnik::budujStrone5Krok() {
    // Created without a parent; addTab at the end of the builder hands the page to the tab widget.
    // The other pages built here do the same.
    ts_1 = new QWidget;
    ts_1->setObjectName(u"ts_1"_s);
    auto* l = new QGridLayout(ts_1);
    l->addWidget(new QLabel(u"Prawdopodobieństwo:"_s, ts_1), 0, 0);
    cbPrawdop =
        lista(ts_1, u"cbPrawdop"_s, {u"mało prawdopodobne"_s, u"prawdopodobne"_s, u"wysoce prawdopodobne"_s});
    l->addWidget(cbPrawdop, 0, 1);
    l->addWidget(new QLabel(u"Ciężkość następstw:"_s, ts_1), 1, 0);
    cbCiezkosc = lista(ts_1, u"cbCiezkosc"_s, {u"mała"_s, u"średnia"_s, u"duża"_s});
    l->addWidget(cbCiezkosc, 1, 1);
    auto* m = new QGridLayout;
    // The row and column captions repeat the entries of the two combo boxes in the same order.
    // They have to stay aligned, because the combo indexes are used directly as the row and column
    // of the marked cell.
    Macierz5Krok = macierz(ts_1, m, u"lOcena5K_"_s,
                           {u"mało prawdopodobne"_s, u"prawdopodobne"_s, u"wysoce prawdopodobne"_s},
                           {u"mała"_s, u"średnia"_s, u"duża"_s}, Ocena5Krok);
    l->addLayout(m, 2, 0, 1, 2);
    l->setRowStretch(3, 1);
    for (QComboBox* c : {cbPrawdop, cbCiezkosc})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cbPrawdopChange(); });
    pcDaneCzynn->addTab(ts_1, u"Metoda 5 - ciu kroków"_s);
}

void TfrmNowyCzynnik::budujStroneFR() {
    ts_5 = new QWidget;
    ts_5->setObjectName(u"ts_5"_s);
    auto* l = new QGridLayout(ts_5);
    auto* gr = new QGroupBox(u" Ustawienia domyślne: "_s, ts_5);
    auto* gl = new QGridLayout(gr);
    gl->addWidget(new QLabel(u"Waga:"_s, gr), 0, 0);
    cbFRWaga = lista(gr, u"cbFRWaga"_s, PozycjeWagiFR());
    gl->addWidget(cbFRWaga, 0, 1);
    gl->addWidget(new QLabel(u"Prawdopodobieństwo:"_s, gr), 1, 0);
    cbFRPrawd = lista(gr, u"cbFRPrawd"_s, PozycjePrawdFR());
    gl->addWidget(cbFRPrawd, 1, 1);
    l->addWidget(gr, 0, 0);
    auto* z = new QHBoxLayout;
    z->addWidget(new QLabel(u"Zasięg czynnika:"_s, ts_5));
    cbDravZasCzynFR = lista(ts_5, u"cbDravZasCzynFR"_s, {u"Ryzyko i Badania"_s, u"Ryzyko"_s});
    z->addWidget(cbDravZasCzynFR);
    l->addLayout(z, 0, 1);
    auto* m = new QGridLayout;
    // Rows are the weight and columns the probability, whereas the five-step matrix has the
    // probability in its rows. ZaznaczOceneFR passes its indexes in the matching order.
    MacierzFR = macierz(ts_5, m, u"lOcenaFR_"_s, PozycjeWagiFR(), PozycjePrawdFR(), OcenaFR);
    l->addLayout(m, 1, 0, 1, 2);
    l->setRowStretch(2, 1);
    for (QComboBox* c : {cbFRWaga, cbFRPrawd})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cbFRWagaChange(); });
    // The activated signal comes only from a choice by the user, so setting the index in
    // WykonajForm does not write back to TypCzynnika. The index itself is the stored value: 0 for
    // "Ryzyko i Badania", 1 for "Ryzyko".
    connect(cbDravZasCzynFR, &QComboBox::activated, this, [this](int i) { TypCzynnika = i; });
    pcDaneCzynn->addTab(ts_5, u"Ryzyko pożarowe"_s);
}

void TfrmNowyCzynnik::budujStroneRiskScore() {
    ts_6 = new QWidget;
    ts_6->setObjectName(u"ts_6"_s);
    auto* l = new QGridLayout(ts_6);
    strGrPrawd =
        siatka(ts_6, u"strGrPrawd"_s, {u"Nr"_s, u"Opis"_s, u"Szansa"_s, u"Wart. P"_s}, {20, 190, 190, 40});
    strGrEksp = siatka(ts_6, u"strGrEksp"_s, {u"Nr"_s, u"Opis"_s, u"Częstotliwość"_s, u"Wart. E"_s},
                       {20, 190, 190, 40});
    strGrSkut = siatka(ts_6, u"strGrSkut"_s,
                       {u"Nr"_s, u"Opis"_s, u"Straty ludzkie"_s, u"Straty materialne"_s, u"Wart. S"_s},
                       {20, 100, 170, 110, 40});
    strGrIntWskRyz = siatka(ts_6, u"strGrIntWskRyz"_s, {u"Nr"_s, u"Opis"_s, u"Wartość R"_s, u"Ryzyko KELM"_s},
                            {20, 80, 90, 87});
    const QList<QPair<QString, QTableWidget*>> Siatki{{u"Prawdopodobieństwo [P]"_s, strGrPrawd},
                                                      {u"Ekspozycja [E]"_s, strGrEksp},
                                                      {u"Skutki [S]"_s, strGrSkut},
                                                      {u"Wskaźnik ryzyka [R]"_s, strGrIntWskRyz}};
    for (int i = 0; i < Siatki.size(); ++i) {
        // Lays the four tables out two by two, each under its caption. For i = 2 the caption goes
        // to row 2, column 0 and the table to row 3, column 0.
        l->addWidget(new QLabel(Siatki[i].first, ts_6), (i / 2) * 2, i % 2);
        l->addWidget(Siatki[i].second, (i / 2) * 2 + 1, i % 2);
    }
    pcDaneCzynn->addTab(ts_6, u"Risk score"_s);
}

// All the pages stay in the tab widget and only the tab of the chosen method is left visible. A
// Kontekst of 0 leaves the help context as it is.
void TfrmNowyCzynnik::pokazStrone(QWidget* Strona, int Kontekst) {
    for (int i = 0; i < pcDaneCzynn->count(); ++i)
        pcDaneCzynn->setTabVisible(i, pcDaneCzynn->widget(i) == Strona);
    pcDaneCzynn->setCurrentWidget(Strona);
    if (Kontekst) ui::setHelpContext(this, Kontekst);
}

// ---- set-up --------------------------------------------------------------------------------------

bool TfrmNowyCzynnik::WykonajForm(const TziWlCzyn* Rekord, int Rodzaj) {
    const MetodaOceny* Metoda = MetodaRodzaju(Rodzaj);
    // An unknown method is turned down before any field or state of the window has been touched.
    if (!Metoda) return false;
    m_nazwaKlasy = QString::fromUtf16(Metoda->NazwaKlasy);
    RodzajMetody = Rodzaj;
    m_pelne = core::PelnePrawo(core::Prawa().RWlasneCzynn);
    // The window is used again for later factors, and a method without assessment hides the tabs
    // further down, so they are brought back at each set-up.
    pcDaneCzynn->show();
    {
        // Covers only the reading that fills the window. It is committed before exec(), so this
        // transaction does not stay open while the user is typing.
        db::Transaction Tr(core::DajBazeDanych());
        if (Rekord) {
            // The stored name includes the supplementary part, which is taken off here because it
            // has a field of its own. pelnaNazwa() joins the two again for the checks and the
            // save.
            eNazwa->setText(core::NazwaBezUzupelnienia(Rekord->Nazwa, Rekord->NazwaUzup));
            eKod->setText(Rekord->Kod);
            eNazwaUzup->setText(Rekord->NazwaUzup);
            cbGrupa->setCurrentIndex(UstawGrupe(Rekord->IdGrupy));
            IdCzynnDef = Rekord->Id;
            Edycja = true;
            TypCzynnika = Rekord->Typ;
        } else {
            // This identifier is only a proposal, shown as the default code and used to select the
            // criteria. The save asks for an identifier again.
            const auto Id = NoweIdCzynnika(Tr);
            if (!Id)
                throw core::Exception(
                    u" Wykorzystano wszystkie identyfikatory czynników własnych (5900 - 7900)."
                    u" Nie można zdefiniować kolejnego czynnika."_s);
            IdCzynnDef = *Id;
            eNazwa->clear();
            eKod->setText(QString::number(IdCzynnDef));
            eNazwaUzup->setText(QString::fromUtf16(kDomyslnaNazwaUzup));
            cbGrupa->setCurrentIndex(-1);
            Edycja = false;
            TypCzynnika = 0;
        }
        if (MetodaPunktowa(Rodzaj)) cbDravZasCzyn->setCurrentIndex(TypCzynnika);
        if (Rodzaj == rmFR) cbDravZasCzynFR->setCurrentIndex(TypCzynnika);

        switch (Rodzaj) {
        case rm5Krok: {
            pokazStrone(ts_1, KontekstPomocy5Krok);
            const auto D = Czytaj5Krok(Tr, IdCzynnDef);
            // Stored values count from 1 and combo indexes from 0, so a stored 3 selects the last
            // entry, index 2. Without a stored record the index is -1 and nothing is chosen.
            cbPrawdop->setCurrentIndex(D ? D->Prawdop - 1 : -1);
            cbCiezkosc->setCurrentIndex(D ? D->Ciezkosc - 1 : -1);
            // Needed although the combo boxes call it on a change: setting an index that is
            // already current sends no signal, and the matrix would keep its previous look.
            ZaznaczOcene5Krok();
            break;
        }
        case rmKryteria: {
            pokazStrone(ts_2, KontekstPomocyKryteriow);
            m_kryteria->close();
            // Ties the dataset to this one factor. For a new factor the proposed identifier is
            // used, and zapisz moves the rows to the final one.
            m_kryteria->setCondition(u"IDCZYNN = :Id"_s, {{u"Id"_s, IdCzynnDef}});
            m_kryteria->open(core::DajBazeDanych());
            const auto P = CzytajPrzedzialy(Tr, IdCzynnDef);
            ePrawd1->setText(P ? core::FormatujLiczbe(P->P1) : u"0.4"_s);
            ePrawd2->setText(P ? core::FormatujLiczbe(P->P2) : u"0.6"_s);
            break;
        }
        case rmNDN:
            pokazStrone(ts_3, KontekstPomocyParametrow);
            CzytajParametry(Tr);
            BiezParam = -1;
            if (m_parametry.isEmpty()) {
                WyczyscParametr();
            } else {
                wybierzParametr(0);
                lbParamClick();
            }
            // Removals noted during an earlier use of the window must not reach the save of this
            // factor.
            UsunieteParam.clear();
            cbRodzWartDopClick();
            break;
        case rmRiskScore:
            pokazStrone(ts_6, KontekstPomocyRiskScore);
            PokazRiskScore();
            break;
        case rmFR: {
            pokazStrone(ts_5, 0);
            const auto D = Czytaj5Krok(Tr, IdCzynnDef);
            // Fire risk shares the record of the five-step method: Ciezkosc holds the weight and
            // Prawdop the probability.
            cbFRWaga->setCurrentIndex(D ? D->Ciezkosc - 1 : -1);
            cbFRPrawd->setCurrentIndex(D ? D->Prawdop - 1 : -1);
            ZaznaczOceneFR();
            break;
        }
        default:
            pokazStrone(ts_4, 0);
            UstawSkale(Rodzaj);
            CzytajDaneMetody(Tr);
            if (Rodzaj == rmBezOceny) {
                // Comes after the general set-up on purpose, as it replaces the type read from the
                // record or the 0 given to a new factor. With no assessment to define, only the
                // header remains visible.
                TypCzynnika = 2;
                pcDaneCzynn->hide();
            }
            break;
        }
        Tr.commit();
    }
    ustawTylkoOdczyt(!m_pelne);
    eNazwa->setFocus();
    // Until it is stored, or the user gives up.
    while (exec() == core::mrOk)
        if (zapiszDefinicje()) return true;
    // Reached only when the user gives up, since a failed save opens the dialog again with the
    // entries still in the fields.
    if (m_kryteria->isOpen()) m_kryteria->close();
    return false;
}

// Works in both directions, because the same window may serve a reader first and an editor later.
// Text fields become read-only instead of disabled, and the parameter list is left alone, so its
// entries can still be selected.
void TfrmNowyCzynnik::ustawTylkoOdczyt(bool Tylko) {
    bUtworz->setEnabled(!Tylko);
    for (QWidget* b : std::initializer_list<QWidget*>{bDodajKr, bUsunKr, bDodaj, bUsun})
        b->setEnabled(!Tylko);
    // The line edit inside an editable combo box is a child of that box, which is enabled or
    // disabled as a whole below, so it is passed over here.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) e->setReadOnly(Tylko);
    for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>())
        m->setReadOnly(Tylko);
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setEnabled(!Tylko);
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setEnabled(!Tylko);
    for (QRadioButton* r : findChildren<QRadioButton*>())
        r->setEnabled(!Tylko);
    sgWartDop->setEditTriggers(Tylko ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                                           QAbstractItemView::EditKeyPressed);
}

// ---- five-step, fire-risk and Risk Score pages -----------------------------------------------------

void TfrmNowyCzynnik::cbPrawdopChange() {
    ZaznaczOcene5Krok();
}

void TfrmNowyCzynnik::cbFRWagaChange() {
    ZaznaczOceneFR();
}

void TfrmNowyCzynnik::ZaznaczOcene5Krok() {
    // The 3 is the number of severity columns and has to change together with the captions in
    // budujStrone5Krok.
    zaznacz(Macierz5Krok, 3, cbPrawdop->currentIndex(), cbCiezkosc->currentIndex());
}

void TfrmNowyCzynnik::ZaznaczOceneFR() {
    // The 5 has to equal the number of entries in PozycjePrawdFR(), which gives the matrix its
    // columns. With any other value the marked cell would not match the choice.
    zaznacz(MacierzFR, 5, cbFRWaga->currentIndex(), cbFRPrawd->currentIndex());
}

// Fills the four tables from the newest version of the scale. The scale is read in full first and
// its transaction committed, so the tables are filled from memory.
void TfrmNowyCzynnik::PokazRiskScore() {
    db::Transaction Tr(core::DajBazeDanych());
    const TRiskScore Skala(Tr, TRiskScore::NajnowszaWersja(Tr));
    Tr.commit();
    // Brings each table back to a single row numbered 1. A table whose parameter list turns out
    // empty below stays in this state and shows nothing left from an earlier opening.
    for (QTableWidget* g : {strGrPrawd, strGrEksp, strGrSkut, strGrIntWskRyz}) {
        g->clearContents();
        g->setRowCount(1);
        ustawKomorke(g, 0, 0, u"1"_s);
    }
    strGrIntWskRyz->setRowCount(TRiskScore::LiczbaPoziomow);
    for (int i = 0; i < TRiskScore::LiczbaPoziomow; ++i) {
        ustawKomorke(strGrIntWskRyz, i, 0, QString::number(i + 1));
        ustawKomorke(strGrIntWskRyz, i, 1, Skala.Opis[i]);
        ustawKomorke(strGrIntWskRyz, i, 2, ZakresPoziomuRiskScore(i + 1, Skala.Ryzyko));
        const QString Ryzyko = core::DajNazweRyzyka(Skala.KelmRyz[i]);
        ustawKomorke(strGrIntWskRyz, i, 3, Ryzyko);
        // The item is certain to exist, because the line above has just written its text.
        strGrIntWskRyz->item(i, 3)->setBackground(ui::toQColor(KolorRyzykaRiskScore(Ryzyko)));
    }
    const QList<QTableWidget*> Siatki{strGrPrawd, strGrEksp, strGrSkut};
    // Types 1, 2 and 3 stand for probability, exposure and effects, in the order of Siatki, so
    // type 3 goes to Siatki[2].
    for (int Typ = 1; Typ <= 3; ++Typ) {
        QTableWidget* g = Siatki[Typ - 1];
        const QList<TRiskScoreParam> Param = Skala.ParametryTypu(Typ);
        if (Param.isEmpty()) continue;
        g->setRowCount(int(Param.size()));
        for (int w = 0; w < Param.size(); ++w) {
            const TRiskScoreParam& p = Param[w];
            QStringList Komorki{QString::number(w + 1), p.OpisPodst, p.OpisUszcz1};
            // Effects have separate columns for human and material losses, so their rows have five
            // cells and the others four. The value is added last and lands in the last column
            // either way.
            if (Typ == 3) Komorki << p.OpisUszcz2;
            Komorki << core::FormatujLiczbe(p.Wartosc);
            for (int k = 0; k < Komorki.size(); ++k)
                ustawKomorke(g, w, k, Komorki[k]);
        }
    }
}

// ---- checks and closing -------------------------------------------------------------------------------

QString TfrmNowyCzynnik::pelnaNazwa() const {
    return core::PelnaNazwaCzynnika(eNazwa->text(), eNazwaUzup->text());
}

bool TfrmNowyCzynnik::ePrawd1Exit(QLineEdit* Pole) {
    if (LiczbaZPola(Pole->text())) return true;
    ui::prompter().error(kTytulBledu, u" Niepoprawna liczba !!!"_s, this);
    // The check runs while the focus is still moving to another widget, so setting it back at once
    // could be undone by that move. The zero timer waits for the event to finish, and with Pole as
    // its context it is dropped if the field is destroyed first.
    QTimer::singleShot(0, Pole, [Pole] { Pole->setFocus(); });
    return false;
}

// Returns true when something is wrong, the reverse of what the name suggests, and stops at the
// first problem so that one message appears at a time. The order runs from the header fields
// through the database look-ups to the rules of the method.
bool TfrmNowyCzynnik::SprawdzDane() {
    // Shows the message, puts the cursor where the correction belongs and returns true, so each
    // check can report and leave in one statement. A null Fokus leaves the focus alone.
    const auto odmowa = [this](const QString& Tekst, QWidget* Fokus) {
        ui::prompter().error(kTytulBledu, Tekst, this);
        if (Fokus) Fokus->setFocus();
        return true;
    };
    if (eNazwa->text().isEmpty()) return odmowa(u" Nazwa czynnika nie może być pusta !!!"_s, eNazwa);
    if (eKod->text().isEmpty()) return odmowa(u" Kod czynnika nie może być pusty !!!"_s, eKod);
    if (cbGrupa->currentIndex() < 0) return odmowa(u" Grupa czynnika nie może być pusta !!!"_s, cbGrupa);
    // The dictionary keeps 255 characters of the full name.
    if (pelnaNazwa().size() > kDlugoscNazwy)
        return odmowa(
            u" Nazwa czynnika razem z nazwą uzupełniającą nie może być dłuższa niż 255 znaków !!!"_s, eNazwa);
    bool NazwaJest = false, KodJest = false;
    {
        db::Transaction Tr(core::DajBazeDanych());
        // An edited factor passes its own identifier, so that its own row can be told from a real
        // clash; a new one has no row yet and passes 0.
        const int Id = Edycja ? IdCzynnDef : 0;
        NazwaJest = NazwaZajeta(Tr, pelnaNazwa(), m_nazwaKlasy, Id);
        // Looked up only when the name is free, as a taken name is reported first anyway. Both
        // messages wait until the transaction has ended, so it is not held open while a message
        // box is on the screen.
        KodJest = !NazwaJest && KodZajety(Tr, eKod->text(), Id);
        Tr.commit();
    }
    if (NazwaJest) return odmowa(u" Podana nazwa czynnika już istnieje !!!"_s, eNazwa);
    if (KodJest) return odmowa(u" Podany kod czynnika już istnieje !!!"_s, eKod);
    if (RodzajMetody == rmKryteria) {
        if (m_kryteria->isEmpty())
            return odmowa(u" Musi być zdefiniowane przynajmniej jedno kryterium !!!"_s, nullptr);
        if (!PoprawnePrzedzialy(ePrawd1->text(), ePrawd2->text()))
            return odmowa(
                u" Wartości P1 i P2 muszą być wieksze od 0 i mniejsze od 1 Wartość P2 musi być większa od P1"_s,
                ePrawd1);
    }
    if (RodzajMetody == rmNDN && sprawdzParametry()) return true;
    // The scale is checked only when it describes a value; with points chosen this step is passed
    // over.
    if (MetodaPunktowa(RodzajMetody) && rbWartosc->isChecked() && sprawdzSkale()) return true;
    return false;
}

void TfrmNowyCzynnik::done(int Wynik) {
    // Returning without calling the base class keeps the dialog open. The m_pelne test stops "Ok"
    // for a user with read access even if it is triggered by something other than the disabled
    // button.
    if (Wynik == core::mrOk && (!m_pelne || SprawdzDane())) return;
    QDialog::done(Wynik);
}

// Qt comes here for Esc and for the window's close button, so those ask first while "Anuluj" does
// not. It goes straight to QDialog::done with a result other than mrOk, which ends the loop in
// WykonajForm.
void TfrmNowyCzynnik::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    QDialog::done(core::mrCancel);
}

bool TfrmNowyCzynnik::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // Reacts when a watched field is being left. The event is passed on to the base class in every
    // case, so a wrong number does not block the move; ePrawd1Exit brings the focus back
    // afterwards.
    if (core::OpuszczaPole(Zdarzenie)) {
        // Read-only fields are skipped, so a user who may only look is not stopped by a message
        // about a value that cannot be corrected.
        if (auto* e = qobject_cast<QLineEdit*>(Obiekt); e && !e->isReadOnly()) {
            bool Liczba = e == ePrawd1 || e == ePrawd2;
            for (const StronaWartosci& s : Strony)
                Liczba = Liczba || e == s.eDop1 || e == s.eDop3;
            if (Liczba) ePrawd1Exit(e);
            if (e == eJednostka) db::guarded([this] { eJednostkaExit(); }, this);
        }
        if (Obiekt == mNazwa) db::guarded([this] { mNazwaExit(); }, this);
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

// ---- the save --------------------------------------------------------------------------------------------

void TfrmNowyCzynnik::zapisz(db::Transaction& Tr, int& NoweId, QString& NowyKod) {
    // The results go out through the parameters, and the window's own state stays as it was. A
    // repeated attempt therefore starts again from the identifier and code first proposed.
    NoweId = IdCzynnDef;
    NowyKod = eKod->text();
    if (!Edycja) {
        // The identifier is taken here, so that two users defining factors at once get two.
        const auto Id = NoweIdCzynnika(Tr);
        if (!Id)
            throw core::Exception(u" Wykorzystano wszystkie identyfikatory czynników własnych (5900 - 7900)."
                                  u" Nie można zdefiniować kolejnego czynnika."_s);
        NoweId = *Id;
        // A code still as proposed follows the identifier.
        if (NoweId != IdCzynnDef && NowyKod == QString::number(IdCzynnDef)) {
            // If 5901 was proposed and 5902 is assigned, an untouched code "5901" becomes "5902",
            // while a code typed by the user stays. The new code was not part of the checks of
            // "Ok", so it is looked up here.
            NowyKod = QString::number(NoweId);
            if (KodZajety(Tr, NowyKod, 0)) throw core::Exception(u" Podany kod czynnika już istnieje !!!"_s);
        }
    }
    TziWlCzyn C{
        NoweId, DajIdGrupy(cbGrupa->currentIndex()), pelnaNazwa(), NowyKod, TypCzynnika, eNazwaUzup->text()};
    // The dictionary row is written before the rows of the method, which refer to the factor by
    // NoweId. The last argument tells a new factor from a changed one.
    ZapiszCzynnik(Tr, C, m_nazwaKlasy, !Edycja);
    switch (RodzajMetody) {
    case rm5Krok:
        // The severity goes first and the probability second. With nothing chosen the index -1 is
        // stored as 0, which reads back as index -1.
        Zapisz5Krok(Tr, NoweId, {cbCiezkosc->currentIndex() + 1, cbPrawdop->currentIndex() + 1});
        break;
    case rmFR:
        Zapisz5Krok(Tr, NoweId, {cbFRWaga->currentIndex() + 1, cbFRPrawd->currentIndex() + 1});
        break;
    case rmKryteria: {
        ZapiszPrzedzialy(
            Tr, NoweId, {LiczbaZPola(ePrawd1->text()).value_or(0), LiczbaZPola(ePrawd2->text()).value_or(0)});
        // The criteria typed for a new factor go under the identifier it gets now.
        db::Dataset& K = *m_kryteria;
        // Rows that already carry the identifier are left unedited, as happens with those loaded
        // for an existing factor. If the save is repeated under another identifier, the rows are
        // renumbered once more.
        for (K.first(); !K.eof(); K.next())
            if (K.value(u"IDCZYNN"_s).toInt() != NoweId) {
                K.edit();
                K.setValue(u"IDCZYNN"_s, NoweId);
                K.post();
            }
        // Sent in the same transaction as the factor, so the criteria and the dictionary row are
        // committed together.
        db::applyUpdates({&K}, Tr);
        break;
    }
    case rmNDN:
        // The parameter shown was taken into the list by the checks of "Ok".
        ZapiszParametry(Tr, NoweId, m_parametry, UsunieteParam);
        break;
    default:
        // A method that is neither handled above nor a point method stores its dictionary row and
        // nothing more.
        if (MetodaPunktowa(RodzajMetody)) {
            SkalaCzynnika S;
            S.TypMetody = TypMetody(RodzajMetody);
            S.TypDanych = rbWartosc->isChecked() ? 1 : 0;
            S.NazwaParam = edNazwaParam->text();
            S.Precyzja = cmbParamPrec->currentIndex();
            S.TypWartDop = cbTypWartDop->isChecked() ? 1 : 0;
            S.Wartosci =
                WartosciSkali(S.TypDanych, cbTypWartDop->isChecked(), kolumnaSkali(1), kolumnaSkali(2));
            ZapiszSkale(Tr, NoweId, S);
        }
        break;
    }
}

// Returns false after showing the reason, which makes WykonajForm open the dialog again. The right
// to write is tested once more at this point, apart from the m_pelne value read at set-up.
bool TfrmNowyCzynnik::zapiszDefinicje() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().RWlasneCzynn, this)) return false;
    // Up to four attempts: a duplicate key on attempts 0, 1 and 2 starts over, and on attempt 3 it
    // is shown to the user. An edited factor keeps its identifier, so repeating could not help and
    // its error is shown at once.
    for (int Proba = 0;; ++Proba) {
        try {
            db::Transaction Tr(core::DajBazeDanych());
            int NoweId = 0;
            QString NowyKod;
            zapisz(Tr, NoweId, NowyKod);
            Tr.commit();
            // Taken over only after the commit, so a failed save leaves the window with its
            // proposed identifier and code.
            IdCzynnDef = NoweId;
            eKod->setText(NowyKod);
            return true;
        } catch (const db::DbError& E) {
            // Another user stored a factor under the same identifier meanwhile: take the next one.
            if (E.isDuplicateKey() && !Edycja && Proba < 3) continue;
            db::showError(E, this);
            return false;
        } catch (...) {
            // Catches what is not a database error, such as the exception thrown when no
            // identifier is left, so that it ends in a message and not outside the dialog.
            db::showCurrentError(this);
            return false;
        }
    }
}

// One window serves all the calls, so whatever WykonajForm does not set again is carried over from
// the previous factor.
TfrmNowyCzynnik& frmNowyCzynnik() {
    return framework::FamilyRegistry::current().panelForm<TfrmNowyCzynnik>(u"TfrmNowyCzynnik"_s);
}

} // namespace kelm::own
