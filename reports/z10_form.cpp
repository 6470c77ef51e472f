/*
 * Builds the dialog of yearly figures and moves one WZ10 row from the database into the edits and
 * back. WykonajForm reads the row of an element and year, or has PrzeliczDane propose one; both
 * paths go through Pokaz, which fills the edits and remembers the texts it gave them. Wiersz
 * reverses this, converting only edits whose text has changed, and bOkClick stores its result.
 * Edits are found by field name in m_pola, so the names put together in the constructor have to
 * match those from PolaFigurZ10. WykonajForm has to set the node, element and year before a
 * proposal can be made.
 */
#include "reports/z10_form.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/window_positions.h"
#include "core/window_registry.h"
#include "core/window_style.h"
#include "framework/structure_path.h"
#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/window_style.h"
#include "registry/structure_model.h"
#include "reports/id_lists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// One printed row of a section. Nr becomes part of the field name, so it is an identifier and not
// a position: in section 1 row 22 stands between 3 and 4. Reordering rows is harmless, renumbering
// them binds the edits to other fields.
struct WierszFormyZ10 {
    int Nr;
    const char16_t* Tekst;
};

// Section 1 rows in the order of the form.
constexpr WierszFormyZ10 kZ10Dzial1[] = {
    {1, u"I. Zagrożenia środowiskiem pracy"},
    {2, u"Substancje chemiczne"},
    {3, u"rakotwócze"},
    {22, u"mutagenne"},
    {4, u"zwłókniające"},
    {5, u"rakotwórcze"},
    {6, u"inne"},
    {7, u"Hałas"},
    {8, u"Wibracja (drgania)"},
    {9, u"Mikroklimat gorący"},
    {10, u"Mikroklimat zimny"},
    {12, u"Promieniowanie jonizujące"},
    {13, u"Promieniowanie laserowe"},
    {14, u"Promieniowanie nadfioletowe"},
    {15, u"Promieniowanie podczerwone"},
    {16, u"Pola elektromagnetyczne"},
    {17, u"Inne"},
    {18, u"II. Zagrożenia uciążliwością pracy"},
    {19, u"Nadmierne obciążenie fizyczne"},
    {11, u"Niedostateczne oświetlenie stanowisk pracy"},
    {21, u"Inne"},
    {20, u"III. Zagrożenia czynnikami mechanicz."},
};
constexpr WierszFormyZ10 kZ10Dzial2[] = {
    {1, u"Czynnikami związanymi ze środowiskiem pracy"},
    {2, u"Związane z uciążliwością pracy"},
    {3, u"Czynnikami mechanicznymi związanymi z maszynami szczególnie niebezpiecznymi"},
};
constexpr WierszFormyZ10 kZ10Dzial3[] = {
    {1, u"Przeprowadzenie oceny ryzyka zawdowego"},
    {2, u"Wyeliminowanie lub ograniczenie ryzyka zawodowego"},
    {3, u"techniczne"},
    {4, u"organizacyjne"},
    {5, u"środki ochrony indywidualnej"},
};
constexpr WierszFormyZ10 kZ10Dzial4[] = {
    {1, u"Posiłki profilaktyczne"},
    {2, u"Napoje"},
    {3, u"Inne środki odżywcze"},
    {4, u"Dodatki pieniężne"},
    {5, u"Skrócony czas pracy"},
    {6, u"Dodatkowe urlopy"},
    {7, u"Uprawnienia wynikające z pracy w szczególnych warunkach lub szczególnym charakterze **"},
};
// Numbering starts at 2 here, so the first row's edits are Dzial5_2_1 and Dzial5_2_2.
constexpr WierszFormyZ10 kZ10Dzial5[] = {
    {2, u"Odszkodowania z tytułu wypadków przy pracy i chorób zawodowych"},
    {3, u"w tym z tytułu wypadków przy pracy"},
};
// The position in this list is what gets stored as AktPraw, so the order must stay that of the
// status codes: the entry for 23 is at index 4. Inserting or sorting entries would change the
// meaning of stored rows.
constexpr const char16_t* kZ10Statusy[] = {
    u"11 prowadzący działalność (podmiot aktywny)",
    u"13 w stanie likwidacji (podmiot aktywny)",
    u"14 w stanie upadłości (podmiot aktywny)",
    u"21 nie podjął działalności (podmiot nieaktywny)",
    u"23 w stanie likwidacji (podmiot nieaktywny)",
    u"24 w stanie upadłości (podmiot nieaktywny)",
    u"25 z zawieszoną działalnością (podmiot nieaktywny)",
    u"26 z zakończoną działalnością (niewykreślony z rejestru) (podmiot nieaktywny)",
};

QString tekstZ10(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A section 5 cost as the form shows it (display format ".0").
QString kwotaZ10(double v) {
    return core::FormatFloat(u".0"_s, v);
}

} // namespace

TfrmZ10::TfrmZ10(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmZ10"_s);
    setWindowTitle(u"Dane do sprawozdania o warunkach pracy Z10"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);

    auto* gora = new QHBoxLayout;
    auto* lRok = new QLabel(u"Rok:"_s, this);
    eRok = new QLineEdit(this);
    eRok->setObjectName(u"eRok"_s);
    eRok->setReadOnly(true);
    eRok->setMaximumWidth(70);
    lRok->setBuddy(eRok);
    mStrukt = new QPlainTextEdit(this);
    mStrukt->setObjectName(u"mStrukt"_s);
    mStrukt->setReadOnly(true);
    mStrukt->setMaximumHeight(70);
    gora->addWidget(lRok);
    gora->addWidget(eRok);
    gora->addWidget(mStrukt, 1);
    l->addLayout(gora);

    pcZ10 = new QTabWidget(this);
    pcZ10->setObjectName(u"pcZ10"_s);
    // The tabs in the panel colour.
    pcZ10->tabBar()->setStyleSheet(u"QTabBar::tab { background: #CEE3CE; padding: 4px 12px; }"
                                   u" QTabBar::tab:selected { font-weight: bold; }"_s);
    // Makes an edit and registers it under its upper-case field name. An edit created any other
    // way would be missed by Pole, and so by loading, saving and the read-only switch.
    auto pole = [this](QWidget* rodzic, const QString& nazwa) {
        auto* e = new QLineEdit(rodzic);
        e->setObjectName(u"e"_s + nazwa);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(80);
        m_pola.insert(nazwa.toUpper(), e);
        return e;
    };
    // Adds a tab and returns its grid. Headings go into row 0 from column 1 on, because column 0
    // belongs to the row descriptions.
    auto strona = [&](const QString& tytul, const QStringList& kolumny) {
        // A page higher than the window scrolls: its rows are never squeezed below their texts.
        auto* przewijanie = new QScrollArea(pcZ10);
        przewijanie->setWidgetResizable(true);
        przewijanie->setFrameShape(QFrame::NoFrame);
        auto* s = new QWidget;
        core::ustawKolor(s, core::kKolorPaneli);
        auto* g = new QGridLayout(s);
        for (int k = 0; k < kolumny.size(); ++k) {
            auto* n = new QLabel(kolumny[k], s);
            n->setWordWrap(true);
            n->setAlignment(Qt::AlignCenter);
            g->addWidget(n, 0, k + 1);
        }
        przewijanie->setWidget(s);
        pcZ10->addTab(przewijanie, tytul);
        return g;
    };
    // Adds one grid row per description, with edits in columns 1 to kolumn, and returns the first
    // free row. That row gets the stretch, which keeps the rows above packed at the top.
    auto wiersze = [&](QGridLayout* g, const auto& opisy, const QString& przedrostek, int kolumn, int odWiersza) {
        int w = odWiersza;
        for (const WierszFormyZ10& o : opisy) {
            auto* opis = new QLabel(tekstZ10(o.Tekst), g->parentWidget());
            opis->setWordWrap(true);
            opis->setMinimumWidth(300);
            g->addWidget(opis, w, 0);
            // Section 1 fields carry a two-digit number, the other sections a plain one: row 7,
            // column 4 gives Dzial1_07_4, whereas row 2, column 1 of section 2 gives Dzial2_2_1.
            const QString nr = przedrostek == u"Dzial1_"_s ? u"%1"_s.arg(o.Nr, 2, 10, QChar(u'0')) : QString::number(o.Nr);
            for (int k = 1; k <= kolumn; ++k)
                g->addWidget(pole(g->parentWidget(), przedrostek + nr + u'_' + QString::number(k)), w, k);
            ++w;
        }
        g->setRowStretch(w, 1);
        return w;
    };
    wiersze(strona(u"Dział 1. Zagrożenia"_s, {u"razem (rubr. 2+3)"_s, u"zlikwidowano lub ograniczono"_s,
                                               u"ograniczono"_s, u"ujawniono"_s, u"stan w dniu 31 grudnia"_s}),
            kZ10Dzial1, u"Dzial1_"_s, 5, 1);
    {
        QGridLayout* g = strona(u"Dział 2. Pracownicy "_s, {u"ogółem"_s, u"w tym kobiety"_s,
                                                            u"w tym przez jedną grupę czynników razem"_s,
                                                            u"w tym kobiety"_s});
        auto* t = new QLabel(u"Osoby zagrożone (liczone tylko jeden raz)"_s, g->parentWidget());
        g->addWidget(t, 0, 0);
        const int w = wiersze(g, kZ10Dzial2, u"Dzial2_"_s, 4, 1);
        // The row that took the stretch is used for another field, so the stretch moves below it.
        // Section 5 does the same.
        g->setRowStretch(w, 0);
        g->addWidget(new QLabel(u"Zatrudnieni w dniu 31 XII"_s, g->parentWidget()), w, 0);
        g->addWidget(pole(g->parentWidget(), u"Zatr31XII"_s), w, 1);
        g->setRowStretch(w + 1, 1);
    }
    wiersze(strona(u"Dział 3. Działania "_s,
                   {u"Liczba stanowisk pracy"_s, u"Liczba osób zatrudnionych na tych stanowiskach"_s}),
            kZ10Dzial3, u"Dzial3_"_s, 2, 1);
    wiersze(strona(u"Dział 4. Świadczenia "_s, {u"stan na koniec VII"_s, u"stan w połowie XII"_s}), kZ10Dzial4,
            u"Dzial4_"_s, 2, 1);
    {
        QGridLayout* g = strona(u"Dział 5. Świadczenia "_s, {u"liczba"_s, u"kwota (tys. zł)"_s});
        int w = wiersze(g, kZ10Dzial5, u"Dzial5_"_s, 2, 1);
        g->setRowStretch(w, 0);
        QWidget* s = g->parentWidget();
        g->addWidget(new QLabel(u"Czas przygotowania danych (min):"_s, s), w, 0);
        g->addWidget(pole(s, u"CZASPRZYGOT"_s), w++, 1);
        g->addWidget(new QLabel(u"Czas wypełniania formularza (min):"_s, s), w, 0);
        g->addWidget(pole(s, u"CZASWYPELN"_s), w++, 1);
        g->addWidget(new QLabel(u"Stan aktywności prawnej i ekonomicznej w dn. 31 XII"_s, s), w, 0);
        ComboBox1 = new QComboBox(s);
        ComboBox1->setObjectName(u"ComboBox1"_s);
        for (const char16_t* t : kZ10Statusy) ComboBox1->addItem(tekstZ10(t));
        g->addWidget(ComboBox1, w++, 1, 1, 2);
        g->addWidget(new QLabel(u"Adres e-mail osoby sporządzającej sprawozdanie:"_s, s), w, 0);
        QLineEdit* e = pole(s, u"EMAIL"_s);
        // Undoes the narrow, right-aligned look that pole gives to figures, since this field holds
        // text.
        e->setAlignment(Qt::AlignLeft);
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        e->setMaxLength(80);
        g->addWidget(e, w++, 1, 1, 2);
        g->setRowStretch(w, 1);
    }
    l->addWidget(pcZ10, 1);

    auto* dol = new QHBoxLayout;
    bPrzel = core::przycisk(this, u"bPrzel"_s, u"&Przelicz"_s);
    bPrzel->setToolTip(u"Propozycja danych do Z10"_s);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s);
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    dol->addWidget(bPrzel);
    dol->addStretch(1);
    dol->addWidget(bOk);
    dol->addWidget(bAnuluj);
    l->addLayout(dol);

    connect(bPrzel, &QPushButton::clicked, this, db::guard([this] { PrzeliczDane(); }, this));
    connect(bOk, &QPushButton::clicked, this, db::guard([this] { bOkClick(); }, this));
    // Goes straight to QDialog::done, so this button closes without the question that reject asks,
    // and its result mrIgnore differs from the mrCancel of the close box.
    connect(bAnuluj, &QPushButton::clicked, this, [this] { QDialog::done(core::mrIgnore); });
    ui::setHelpContext(this, KontekstPomocy);
    resize(760, 640);
    // Comes last, so that a stored size can override the default set just above; the destructor
    // saves it again.
    core::CzytajRozmiarFormy(this);
}

TfrmZ10::~TfrmZ10() {
    core::ZapiszRozmiarFormy(this);
}

QLineEdit* TfrmZ10::Pole(const QString& Nazwa) const {
    return m_pola.value(Nazwa.toUpper());
}

// Order matters here: the node, element, year and right are set before loading, since Pokaz and
// PrzeliczDane work from these members. An index without an element, or a failed load, returns
// mrCancel and the dialog is not shown.
int TfrmZ10::WykonajForm(const QModelIndex& Wezel, int R) {
    const framework::TStrukt* S = registry::StruktWezla(Wezel);
    if (!S) return core::mrCancel;
    // Kept as a persistent index, which follows changes in the model and turns invalid if the node
    // goes away.
    m_wezel = Wezel;
    IdStrukt = S->Id;
    Rok = R;
    m_pelny = core::PelnePrawo(core::Prawa().WZ10);
    // The form is reused between calls, so the access state is set anew each time, in both
    // directions.
    for (QLineEdit* e : std::as_const(m_pola)) e->setReadOnly(!m_pelny);
    ComboBox1->setEnabled(m_pelny);
    bPrzel->setEnabled(m_pelny);
    pcZ10->setCurrentIndex(0);
    eRok->setText(QString::number(Rok));
    const bool Dalej = db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            // The path, one level a line, each indented by three blanks more.
            const QStringList Linie = framework::DajSciezkeStrukt(Tr, IdStrukt, 0).split(u'\r', Qt::SkipEmptyParts);
            QStringList Wciete;
            for (int n = 0; n < Linie.size(); ++n) Wciete << QString(3 * n, u' ') + Linie[n].trimmed();
            mStrukt->setPlainText(Wciete.join(u'\n'));
            const std::optional<WierszWZ10> W = CzytajWZ10(Tr, IdStrukt, Rok);
            // Ends this transaction before PrzeliczDane opens its own.
            Tr.commit();
            if (W) {
                Pokaz(*W);
            } else {
                // The blank row is shown first because PrzeliczDane takes the e-mail from the
                // edit. Without this step the address of the element shown before would be carried
                // into the new row.
                WierszWZ10 Nowy;
                Nowy.IdStrukt = IdStrukt;
                Nowy.Rok = Rok;
                Pokaz(Nowy);
                PrzeliczDane();
            }
        },
        this);
    if (!Dalej) return core::mrCancel;
    return exec();
}

// Makes W the base row and fills the edits from it. The remembered texts are cleared and rebuilt
// together with the edits, because Wiersz takes any difference between the two as a change by the
// user.
void TfrmZ10::Pokaz(const WierszWZ10& W) {
    m_wiersz = W;
    m_pokazane.clear();
    for (const QString& p : PolaFigurZ10()) {
        QLineEdit* e = Pole(p);
        // Figures without an edit are skipped here and survive only in m_wiersz.
        if (!e) continue;
        const double v = WartoscPolaZ10(W.Figury, p);
        // Costs are shown with one decimal, all other figures as whole numbers with any fraction
        // cut off.
        e->setText(PoleKwotyZ10(p) ? kwotaZ10(v) : QString::number(int(v)));
        m_pokazane.insert(p, e->text());
    }
    Pole(u"EMAIL"_s)->setText(W.Email);
    // The status shown is the one stored.
    ComboBox1->setCurrentIndex(W.Figury.AktPraw >= 0 && W.Figury.AktPraw < ComboBox1->count() ? W.Figury.AktPraw : 0);
}

// Starts from a copy of the row shown and overwrites just what was edited. A conversion error
// leaves through the exception, with m_wiersz untouched.
WierszWZ10 TfrmZ10::Wiersz() const {
    // The figures the form does not show, and those shown rounded and not changed, stay as they
    // are.
    WierszWZ10 W = m_wiersz;
    W.IdStrukt = IdStrukt;
    W.Rok = Rok;
    for (const QString& p : PolaFigurZ10()) {
        const QLineEdit* e = Pole(p);
        // Compares texts, not numbers: a cost of 12.34 shown rounded to one decimal and left alone
        // keeps 12.34, while a retyped one takes the value of its text.
        if (!e || e->text() == m_pokazane.value(p)) continue;
        UstawPoleZ10(W.Figury, p, PoleKwotyZ10(p) ? core::StrToFloat(e->text()) : double(core::StrToInt(e->text())));
    }
    W.Figury.AktPraw = ComboBox1->currentIndex();
    W.Email = Pole(u"EMAIL"_s)->text();
    return W;
}

// Starts from an empty row, so figures typed by hand are replaced; only the e-mail is carried over
// from its edit. The status also returns to the default of a new row.
void TfrmZ10::PrzeliczDane() {
    // The node may have vanished from its model since the form was opened; the figures on show
    // then stay as they are.
    if (!m_wezel.isValid()) return;
    WierszWZ10 W;
    W.IdStrukt = IdStrukt;
    W.Rok = Rok;
    W.Email = Pole(u"EMAIL"_s)->text();
    db::Transaction Tr(core::DajBazeDanych());
    // The workstations under the node, all read at once.
    WypelnijTabStan(Tr, IdZListy(registry::DajIdStanWezla(QModelIndex(m_wezel))));
    // The callback adds each workstation to W.Figury as it is read, and the returned count tells
    // whether there was any. These reads receive the year but no ids, so they have to stay between
    // WypelnijTabStan and UsunTabStan.
    const int Policzone =
        CzytajStanowiskaZ10(Tr, Rok, [&W](const DaneStanowiskaZ10& S) { LiczStanowiskoZ10(W.Figury, S); });
    // Runs once the callback has seen all workstations, since it works on the accumulated figures.
    SumujZ10(W.Figury);
    // With no workstation counted, the section 5 figures keep their initial values.
    if (Policzone > 0) Dzial5Z10(Tr, W.Figury, Rok);
    W.Figury.Zatr31XII = Zatrudnieni31XIIZ10(Tr, Rok);
    UsunTabStan(Tr);
    Tr.commit();
    // Reached only after the commit, so an error on the way leaves the edits and the base row
    // unchanged. The proposal now counts as the row shown, but is not stored until Ok.
    Pokaz(W);
}

// Without the full right the dialog still answers mrOk, so a caller that waits for Ok can go on
// with the stored row.
void TfrmZ10::bOkClick() {
    if (!m_pelny) {
        QDialog::done(core::mrOk);
        return;
    }
    // Read before the transaction opens: a text that is no number throws here, the guard on the
    // button handles it, and nothing has been written.
    const WierszWZ10 W = Wiersz();
    // Stored while the form is open: a failure leaves the figures in place.
    db::Transaction Tr(core::DajBazeDanych());
    ZapiszWZ10(Tr, W);
    Tr.commit();
    // Closes only after the commit, so mrOk for a user with the full right means the row is in the
    // database.
    QDialog::done(core::mrOk);
}

// Any answer but Yes leaves the dialog open. The final call is QDialog::done and not reject, which
// would ask again.
void TfrmZ10::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    QDialog::done(core::mrCancel);
}

TfrmZ10* frmZ10() {
    return registry::oknoNaZadanie<TfrmZ10>();
}

} // namespace kelm::reports
