/*
 * Shows the definition of a Risk Score method version in grids and lets an administrator change
 * it. Inicjuj sets the mode: a version number shows that version alone, 0 loads the stored
 * versions and allows editing of the last. The grids hold the edited state as text, while m_wersje
 * keeps what was read, for detecting changes and keeping unrounded numbers. Saving runs from
 * bZapiszClick through the checks and the choice of a new or existing version to one transaction
 * in ZapiszDBObiekt, then reloads the window. Edit mode has no flag of its own: it is read from
 * whether bZapisz is hidden.
 */
#include "factors/own/risk_score/params_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/own/rules/scales.h"
#include "framework/family_registry.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString kTytul = u"Parametry metody Risk score"_s;
constexpr ui::TColor kKolorEdycji = 14680063;  // RGB 255, 255, 223
constexpr ui::TColor kKolorOdczytu = 15987699; // RGB 243, 243, 243
constexpr ui::TColor kKolorTla = 13558734;     // RGB 206, 227, 206

// The window last opened through WykonajForm. QPointer turns null by itself when the window is
// destroyed, so the two functions at the end of the file need no notice of that.
QPointer<QWidget>& oknoParametrow() {
    static QPointer<QWidget> o;
    return o;
}

// What a cell of a column accepts: at most Dlugosc characters, only a number - digits and the
// decimal comma or point (Liczba), or only the digits 0 to 4 while the cell holds fewer than 2
// characters (Kod). A key a number or a code cannot take is refused with a word, never dropped.
struct RegulaKolumny {
    int Dlugosc = 0;
    bool Liczba = false;
    bool Kod = false;
};

// The cell editors of a grid, with the key filter of each column and (for the level grid) the
// step run on every edit.
class FiltrKomorek : public QStyledItemDelegate {
public:
    // The rules start with column 1, because column 0 holds the row number and cannot be edited.
    // Edycja is optional; without it no edit step is connected.
    FiltrKomorek(QObject* Rodzic, QList<RegulaKolumny> Reguly,
                 std::function<void(int, int, const QString&)> Edycja = {})
        : QStyledItemDelegate(Rodzic), m_reguly(std::move(Reguly)), m_edycja(std::move(Edycja)) {}

    QWidget* createEditor(QWidget* Rodzic, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        QWidget* w = QStyledItemDelegate::createEditor(Rodzic, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The event filter receives only the editor, so the editor carries its column along.
            e->setProperty("Kolumna", i.column());
            e->installEventFilter(const_cast<FiltrKomorek*>(this));
            if (m_edycja)
                connect(e, &QLineEdit::textEdited, e,
                        [this, e, r = i.row(), k = i.column()](const QString& t) {
                            // The row is passed counted from 1, as strGrWskRyzSetEditText expects,
                            // while the column stays counted from 0.
                            db::guarded([&] { m_edycja(r + 1, k, t); }, e);
                        });
        }
        return w;
    }
    // Checks a printable key before the editor gets it. Returning true swallows the key;
    // everything else goes on to the base class.
    bool eventFilter(QObject* o, QEvent* ev) override {
        auto* e = qobject_cast<QLineEdit*>(o);
        if (!e || ev->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(o, ev);
        const auto* k = static_cast<QKeyEvent*>(ev);
        // Backspace and keys without printable text, such as arrows, Enter and Tab, must reach the
        // base class, or the cell could not be corrected, committed or left.
        if (k->key() == Qt::Key_Backspace || k->text().isEmpty() || !k->text().at(0).isPrint())
            return QStyledItemDelegate::eventFilter(o, ev);
        const int Kolumna = e->property("Kolumna").toInt();
        // For a column without a rule value() gives a default rule, which limits nothing.
        const RegulaKolumny r = m_reguly.value(Kolumna - 1);
        const QChar c = k->text().at(0);
        // Selected characters will be replaced by the key, so they do not count. With "20" fully
        // selected the length is 0 and a new code can be typed over it.
        const int Dlugosc = int(e->text().size() - e->selectedText().size());
        // This checks single digits only: "33" passes here, and it is strGrWskRyzSetEditText that
        // refuses it once both digits are in.
        if (r.Kod && !(c >= u'0' && c <= u'4' && Dlugosc < 2)) {
            odmowa(e, Kolumna, u"można wpisać tylko kod ryzyka: 10, 20, 30 lub 40."_s);
            return true;
        }
        if (r.Liczba && !(c.isDigit() || c == u'.' || c == u',')) {
            odmowa(e, Kolumna, u"można wpisać tylko liczbę nieujemną: cyfry i przecinek dziesiętny."_s);
            return true;
        }
        // A full text column swallows the key without a message: with a limit of 32 the 33rd
        // character does not appear. A limit of 0 means none.
        if (!r.Kod && !r.Liczba && r.Dlugosc > 0 && Dlugosc >= r.Dlugosc) return true;
        return QStyledItemDelegate::eventFilter(o, ev);
    }

private:
    // Tells why the key was refused, naming the column.
    void odmowa(QLineEdit* e, int Kolumna, const QString& Powod) const {
        // The delegate's parent is the grid it serves, which is how the message finds the column
        // title.
        const auto* s = qobject_cast<const QTableWidget*>(parent());
        const QTableWidgetItem* h = s ? s->horizontalHeaderItem(Kolumna) : nullptr;
        ui::prompter().message(u"W kolumnie \""_s + (h ? h->text() : QString()) + u"\" "_s + Powod, e);
    }

    QList<RegulaKolumny> m_reguly;
    std::function<void(int, int, const QString&)> m_edycja;
};

QTableWidget* rsSiatka(QWidget* Rodzic, const QString& Nazwa, const QStringList& Tytuly,
                       const QList<int>& Szerokosci) {
    auto* s = new QTableWidget(Rodzic);
    s->setObjectName(Nazwa);
    s->setColumnCount(int(Tytuly.size()));
    s->setHorizontalHeaderLabels(Tytuly);
    s->verticalHeader()->hide();
    for (int i = 0; i < Szerokosci.size(); ++i)
        s->setColumnWidth(i, Szerokosci[i]);
    s->horizontalHeader()->setStretchLastSection(true);
    return s;
}

// A cell nobody has filled has no item at all; it reads as an empty text.
QString rsTekst(const QTableWidget* s, int Wiersz, int Kolumna) {
    const QTableWidgetItem* it = s->item(Wiersz, Kolumna);
    return it ? it->text() : QString();
}

// Creates the item on first use and locks column 0, the row number. Setting a text emits
// itemChanged, so callers that fill many cells block the grid's signals first.
void rsUstaw(QTableWidget* s, int Wiersz, int Kolumna, const QString& t) {
    QTableWidgetItem* it = s->item(Wiersz, Kolumna);
    if (!it) {
        it = new QTableWidgetItem;
        s->setItem(Wiersz, Kolumna, it);
    }
    it->setText(t);
    if (Kolumna == 0) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

// The numbers of the data rows, 1 to n.
void rsNumeruj(QTableWidget* s) {
    for (int r = 0; r < s->rowCount(); ++r)
        rsUstaw(s, r, 0, QString::number(r + 1));
}

// A number as typed, with the decimal comma read as the program's decimal point.
QString rsLiczba(const QTableWidget* s, int Wiersz, int Kolumna) {
    return rsTekst(s, Wiersz, Kolumna).trimmed().replace(u',', u'.');
}

// A negative Wierszy takes every row. A given count returns exactly that many texts, with empty
// ones for missing rows, which keeps the level lists at their fixed length.
QStringList rsKolumna(const QTableWidget* s, int Kolumna, int Wierszy = -1) {
    QStringList l;
    for (int r = 0; r < (Wierszy < 0 ? s->rowCount() : Wierszy); ++r)
        l << rsLiczba(s, r, Kolumna);
    return l;
}

// Text that is not a number counts as 0 and falls to the default, so a half-typed "1" keeps the
// edit colour. Codes 30 and 40 share one colour.
ui::TColor rsKolorKodu(const QString& Kod) {
    switch (core::TryStrToInt(Kod).value_or(0)) {
    case 10:
        return KolorRyzykaRiskScore(u"Małe"_s);
    case 20:
        return KolorRyzykaRiskScore(u"Średnie"_s);
    case 30:
    case 40:
        return KolorRyzykaRiskScore(u"Duże"_s);
    default:
        return kKolorEdycji;
    }
}

} // namespace

TfrmParamRiscScore::TfrmParamRiscScore() {
    setObjectName(u"frmParamRiscScore"_s);
    setWindowTitle(kTytul);
    ui::setHelpContext(this, KontekstPomocy);
    setMinimumWidth(620);
    setFixedHeight(564);
    core::ustawKolor(this, kKolorTla);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);

    pTop = new QWidget(this);
    pTop->setObjectName(u"pTop"_s);
    auto* gora = new QHBoxLayout(pTop);
    gora->addWidget(new QLabel(u"Wersja metody Risc Score :"_s, pTop));
    cbWersja = new QComboBox(pTop);
    cbWersja->setObjectName(u"cbWersja"_s);
    gora->addWidget(cbWersja);
    bEdytuj = core::przycisk(pTop, u"bEdytuj"_s, u"Edytuj"_s, this, [this] { bEdytujClick(); });
    bZapisz =
        core::przycisk(pTop, u"bZapisz"_s, u"Zapisz / Ustaw bieżącą"_s, this, [this] { bZapiszClick(); });
    gora->addWidget(bEdytuj);
    gora->addWidget(bZapisz);
    gora->addStretch();
    v->addWidget(pTop);
    connect(cbWersja, &QComboBox::activated, this, db::guard([this] { cbWersjaChange(); }, this));

    auto* podzial = new QSplitter(this);
    pLeft = new QWidget(podzial);
    pLeft->setObjectName(u"pLeft"_s);
    auto* lewy = new QGridLayout(pLeft);
    // Lays out one parameter grid with its add and remove buttons. Group w uses rows 2w for the
    // title and 2w + 1 for the grid, so w = 2 takes rows 4 and 5.
    auto grupa = [&](int w, const QString& Tytul, QTableWidget* s, core::TBitBtnWithColor*& Dod,
                     core::TBitBtnWithColor*& Usun, const QString& Nazwa) {
        lewy->addWidget(new QLabel(Tytul, pLeft), 2 * w, 0);
        lewy->addWidget(s, 2 * w + 1, 0);
        auto* b = new QVBoxLayout;
        // The row functions count from 1. Without a current cell currentRow() is -1, which max
        // turns into 0 and so into row 1; otherwise the new row goes in above the current one.
        Dod = core::przycisk(pLeft, u"bbDod"_s + Nazwa, u"+"_s, this,
                             [this, s] { WstawWierszSiatki(s, std::max(s->currentRow(), 0) + 1); });
        Dod->setToolTip(u"Dodaj"_s);
        Usun = core::przycisk(pLeft, u"bbUsun"_s + Nazwa, u"-"_s, this,
                              [this, s] { UsunWierszSiatki(s, std::max(s->currentRow(), 0) + 1); });
        Usun->setToolTip(u"Usuń"_s);
        b->addWidget(Dod);
        b->addWidget(Usun);
        b->addStretch();
        lewy->addLayout(b, 2 * w + 1, 1);
    };
    strGrSkut = rsSiatka(pLeft, u"strGrSkut"_s,
                         {u"Nr"_s, u"Opis"_s, u"Straty ludzkie"_s, u"Straty materialne"_s, u"Wart. S"_s},
                         {20, 100, 170, 110, 40});
    strGrPrawd =
        rsSiatka(pLeft, u"strGrPrawd"_s, {u"Nr"_s, u"Opis"_s, u"Szansa"_s, u"Wart. P"_s}, {20, 190, 190, 40});
    strGrEksp = rsSiatka(pLeft, u"strGrEksp"_s, {u"Nr"_s, u"Opis"_s, u"Częstotliwość"_s, u"Wart. E"_s},
                         {20, 190, 190, 40});
    grupa(0, u"Skutki [S]"_s, strGrSkut, bbDodSkut, bbUsunSkut, u"Skut"_s);
    grupa(1, u"Prawdopodobieństwo [P]"_s, strGrPrawd, bbDodPrawd, bbUsunPrawd, u"Prawd"_s);
    grupa(2, u"Ekspozycja [E]"_s, strGrEksp, bbDodEksp, bbUsunEksp, u"Eksp"_s);
    // The rules follow the columns after "Nr": text columns with their greatest length, then the
    // value column as {0, true}, a number without a length limit.
    strGrSkut->setItemDelegate(new FiltrKomorek(strGrSkut, {{32}, {64}, {64}, {0, true}}));
    strGrPrawd->setItemDelegate(new FiltrKomorek(strGrPrawd, {{32}, {64}, {0, true}}));
    strGrEksp->setItemDelegate(new FiltrKomorek(strGrEksp, {{32}, {64}, {0, true}}));

    auto* prawy = new QWidget(podzial);
    auto* p = new QVBoxLayout(prawy);
    p->addWidget(new QLabel(u"Wskaźnik ryzyka [R]"_s, prawy));
    const QList<int> Szer{20, 80, 90, 87};
    strGrWskRyz = rsSiatka(prawy, u"strGrWskRyz"_s,
                           {u"Nr"_s, u"Opis"_s, u"Wart. R [minimum]"_s, u"Ryzyko KELM"_s}, Szer);
    // Only the level grid gets an edit step, because the interpretation grid beside it is
    // rewritten while its values are typed.
    strGrWskRyz->setItemDelegate(
        new FiltrKomorek(strGrWskRyz, {{32}, {0, true}, {0, false, true}},
                         [this](int r, int k, const QString& t) { strGrWskRyzSetEditText(r, k, t); }));
    p->addWidget(strGrWskRyz);
    p->addWidget(new QLabel(u"Interpretacja wskaźnika ryzyka [R]"_s, prawy));
    strGrIntWskRyz =
        rsSiatka(prawy, u"strGrIntWskRyz"_s, {u"Nr"_s, u"Opis"_s, u"Wartość R"_s, u"Ryzyko KELM"_s}, Szer);
    // Its texts are derived from the level grid, so the user cannot change them here.
    strGrIntWskRyz->setEnabled(false);
    p->addWidget(strGrIntWskRyz);
    // The interpretation grid keeps the level grid's column widths.
    connect(strGrWskRyz->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int k, int, int n) { strGrIntWskRyz->setColumnWidth(k, n); });
    v->addWidget(podzial, 1);

    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { close(); });
    v->addWidget(bZamknij, 0, Qt::AlignRight);
    for (QTableWidget* s : {strGrSkut, strGrPrawd, strGrEksp, strGrWskRyz})
        connect(s, &QTableWidget::itemChanged, this, [this] { Koloruj(); });
    // The level grid gets no row keys: its number of rows is fixed at kPoziomowRiskScore.
    for (QTableWidget* s : {strGrSkut, strGrPrawd, strGrEksp})
        s->installEventFilter(this);
    core::CzytajRozmiarFormy(this);
}

TfrmParamRiscScore::~TfrmParamRiscScore() {
    core::ZapiszRozmiarFormy(this, pLeft);
}

// Handles the row keys of the three parameter grids, in edit mode only; otherwise the keys keep
// their usual meaning in the grid.
bool TfrmParamRiscScore::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    auto* s = qobject_cast<QTableWidget*>(Obiekt);
    if (!s || Zdarzenie->type() != QEvent::KeyPress || !WTrybieEdycji())
        return QDialog::eventFilter(Obiekt, Zdarzenie);
    const auto* k = static_cast<QKeyEvent*>(Zdarzenie);
    const int Wiersz = std::max(s->currentRow(), 0) + 1;
    // Only a plain Insert adds a row; combinations with a modifier are left to the grid.
    if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
        WstawWierszSiatki(s, Wiersz);
        return true;
    }
    // Down on the last row appends one. With 3 rows and the last one current, Wiersz is 3, equal
    // to the row count, and the new row becomes number 4.
    if (k->key() == Qt::Key_Down && Wiersz == s->rowCount()) {
        WstawWierszSiatki(s, Wiersz + 1);
        return true;
    }
    if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::ControlModifier) {
        UsunWierszSiatki(s, Wiersz);
        return true;
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

TfrmParamRiscScore& TfrmParamRiscScore::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmParamRiscScore>(u"TfrmParamRiscScore"_s);
}

void TfrmParamRiscScore::WykonajForm(int Wersja) {
    Inicjuj(Wersja);
    // Set before the window opens, because exec() returns only after it is closed and
    // ZamknijParametryRiskScore has to find the window meanwhile.
    oknoParametrow() = this;
    // A given version is shown without blocking, so the session window stays usable beside it.
    // Version 0 runs as a modal dialog.
    if (Wersja != 0) {
        show();
        raise();
        return;
    }
    exec();
}

// Fills m_wersje and the combo box in the same order, so entry i of the list is m_wersje[i]. The
// other methods depend on this when they turn currentIndex into a definition.
void TfrmParamRiscScore::WczytajWersje() {
    m_wersje.clear();
    const QSignalBlocker b(cbWersja);
    cbWersja->clear();
    db::Transaction Tr(core::DajBazeDanych());
    // The numbers are collected first, so the query is finished before each definition is read in
    // the same transaction.
    QList<int> Numery;
    {
        db::Query q(Tr, u"SELECT Wersja FROM ORiskScore ORDER BY Wersja"_s);
        q.exec();
        while (q.next())
            Numery << q.value(0).toInt();
    }
    for (int n : Numery) {
        m_wersje.emplace_back(Tr, n);
        cbWersja->addItem(QString::number(n));
    }
    Tr.commit();
}

void TfrmParamRiscScore::Inicjuj(int Wersja) {
    m_administracja = Wersja == 0;
    m_wersje.clear();
    {
        const QSignalBlocker b(cbWersja);
        cbWersja->clear();
    }
    if (!m_administracja) {
        // In view mode the list has this single entry, so the position-based methods work as in
        // administration.
        m_wersje.push_back(WersjeRiskScore().Wersja(Wersja));
        cbWersja->addItem(QString::number(Wersja));
        setWindowTitle(u"Parametry metody Risk score w wersji: "_s + QString::number(Wersja));
        pTop->hide();
    } else {
        WczytajWersje();
        setWindowTitle(kTytul);
        pTop->show();
    }
    // The versions are sorted upwards, so the last entry is the newest. setCurrentIndex does not
    // send activated, hence the direct call of cbWersjaChange below.
    cbWersja->setCurrentIndex(cbWersja->count() - 1);
    cbWersjaChange();
}

// Redraws the window for the selected entry. Clearing comes first because PokazParam only adds
// rows, and edit mode ends with each change of version.
void TfrmParamRiscScore::cbWersjaChange() {
    CzyscPola();
    PokazParam(cbWersja->currentIndex() + 1);
    // Editing is offered only in administration, on the last version and with the full right;
    // older versions can only be read.
    bEdytuj->setVisible(m_administracja && cbWersja->currentIndex() == cbWersja->count() - 1 &&
                        core::Prawa().RRiskScore == core::pdPelny);
    TrybEdycji(false);
}

// Cuts each grid down to one numbered, empty row. Without this, switching from a longer version to
// a shorter one would leave the surplus rows standing.
void TfrmParamRiscScore::CzyscPola() {
    for (QTableWidget* s : {strGrSkut, strGrPrawd, strGrEksp, strGrWskRyz, strGrIntWskRyz}) {
        const QSignalBlocker b(s);
        s->clearContents();
        s->setRowCount(1);
        rsUstaw(s, 0, 0, u"1"_s);
    }
}

// Pozycja is the place in m_wersje counted from 1, not the version number. A place outside the
// list leaves the grids as CzyscPola made them.
void TfrmParamRiscScore::PokazParam(int Pozycja) {
    if (Pozycja < 1 || Pozycja > int(m_wersje.size())) return;
    const TRiskScore& W = m_wersje[size_t(Pozycja - 1)];
    // The grids' signals are blocked for the whole filling, so the colouring runs once at the end
    // instead of after each cell.
    QSignalBlocker b1(strGrWskRyz), b2(strGrIntWskRyz), b3(strGrPrawd), b4(strGrEksp), b5(strGrSkut);
    strGrWskRyz->setRowCount(kPoziomowRiskScore);
    strGrIntWskRyz->setRowCount(kPoziomowRiskScore);
    for (int i = 0; i < kPoziomowRiskScore; ++i) {
        rsUstaw(strGrWskRyz, i, 0, QString::number(i + 1));
        rsUstaw(strGrWskRyz, i, 1, W.Opis[size_t(i)]);
        rsUstaw(strGrWskRyz, i, 2, core::FormatujLiczbe(W.Ryzyko[size_t(i)]));
        rsUstaw(strGrWskRyz, i, 3, QString::number(W.KelmRyz[size_t(i)]));
        rsUstaw(strGrIntWskRyz, i, 0, QString::number(i + 1));
        rsUstaw(strGrIntWskRyz, i, 1, W.Opis[size_t(i)]);
        rsUstaw(strGrIntWskRyz, i, 2, ZakresPoziomuRiskScore(i + 1, W.Ryzyko));
        rsUstaw(strGrIntWskRyz, i, 3, core::DajNazweRyzyka(W.KelmRyz[size_t(i)]));
    }
    // Ordered by Typ - 1: P, E, S. The rows of all three types come in one list, so each type
    // counts its own grid rows.
    QTableWidget* Siatki[] = {strGrPrawd, strGrEksp, strGrSkut};
    int Wiersze[3] = {0, 0, 0};
    for (const TRiskScoreParam& p : W.Parametry) {
        if (p.Typ < 1 || p.Typ > 3) continue;
        QTableWidget* s = Siatki[p.Typ - 1];
        const int r = Wiersze[p.Typ - 1]++;
        s->setRowCount(std::max(s->rowCount(), r + 1));
        rsUstaw(s, r, 0, QString::number(r + 1));
        rsUstaw(s, r, 1, p.OpisPodst);
        rsUstaw(s, r, 2, p.OpisUszcz1);
        if (p.Typ == 3) rsUstaw(s, r, 3, p.OpisUszcz2);
        // The value sits in the last column, whose index differs: 4 in the S grid, which has a
        // second detail column, and 3 in the other two.
        rsUstaw(s, r, s->columnCount() - 1, core::FormatujLiczbe(p.Wartosc));
    }
    Koloruj();
}

// Called on every itemChanged. Setting a background emits that signal again, so without the
// blockers the level grid would call this method endlessly.
void TfrmParamRiscScore::Koloruj() {
    const QSignalBlocker b1(strGrWskRyz), b2(strGrIntWskRyz);
    for (int r = 0; r < strGrWskRyz->rowCount(); ++r)
        if (QTableWidgetItem* it = strGrWskRyz->item(r, 3))
            it->setBackground(ui::toQColor(rsKolorKodu(it->text())));
    for (int r = 0; r < strGrIntWskRyz->rowCount(); ++r) {
        if (QTableWidgetItem* it = strGrIntWskRyz->item(r, 3))
            it->setBackground(ui::toQColor(KolorRyzykaRiskScore(it->text())));
        if (QTableWidgetItem* it = strGrIntWskRyz->item(r, 0)) it->setBackground(ui::toQColor(kKolorTla));
    }
}

bool TfrmParamRiscScore::WTrybieEdycji() const {
    // isHidden() asks whether the button itself was hidden. isVisible() would also be false while
    // the whole window is closed, and so would misreport the mode.
    return !bZapisz->isHidden();
}

// Switches the triggers, the background and the edit buttons together. Showing or hiding bZapisz
// here is what WTrybieEdycji reads, so the mode must be changed through this method.
void TfrmParamRiscScore::TrybEdycji(bool Wl) {
    for (QTableWidget* s : {strGrPrawd, strGrEksp, strGrSkut, strGrWskRyz}) {
        s->setEditTriggers(Wl ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
        QPalette pal = s->palette();
        pal.setColor(QPalette::Base, ui::toQColor(Wl ? kKolorEdycji : kKolorOdczytu));
        s->setPalette(pal);
    }
    for (QWidget* b : {static_cast<QWidget*>(bbDodSkut), static_cast<QWidget*>(bbUsunSkut),
                       static_cast<QWidget*>(bbDodPrawd), static_cast<QWidget*>(bbUsunPrawd),
                       static_cast<QWidget*>(bbDodEksp), static_cast<QWidget*>(bbUsunEksp),
                       static_cast<QWidget*>(bZapisz)})
        b->setVisible(Wl);
}

void TfrmParamRiscScore::bEdytujClick() {
    TrybEdycji(true);
}

// Wiersz counts from 1 and is the number the new row will have: 1 puts it on top, the row count +
// 1 at the end. The cursor goes to column 1, the first editable one.
void TfrmParamRiscScore::WstawWierszSiatki(QTableWidget* s, int Wiersz) {
    const QSignalBlocker b(s);
    s->insertRow(Wiersz - 1);
    rsNumeruj(s);
    s->setCurrentCell(Wiersz - 1, 1);
}

void TfrmParamRiscScore::UsunWierszSiatki(QTableWidget* s, int Wiersz) {
    const QSignalBlocker b(s);
    // The last row is emptied, not removed, so a grid has at least one row to type in.
    if (s->rowCount() <= 1) {
        for (int k = 1; k < s->columnCount(); ++k)
            rsUstaw(s, 0, k, QString());
        rsUstaw(s, 0, 0, u"1"_s);
        return;
    }
    s->removeRow(Wiersz - 1);
    rsNumeruj(s);
}

// Carries an edit of the level grid into the interpretation grid as the user types. i is the level
// counted from 1, k the column and t the editor's present text.
void TfrmParamRiscScore::strGrWskRyzSetEditText(int i, int k, const QString& t) {
    const QSignalBlocker b(strGrIntWskRyz);
    if (k == 3) {
        // A code has two digits; until the second one is typed the interpretation keeps the former
        // name.
        if (t.size() != 2) return;
        if (t != u"10"_s && t != u"20"_s && t != u"30"_s && t != u"40"_s) {
            ui::prompter().message(u"Niepoprawna wartość liczbowa !"_s, this);
            strGrWskRyz->setCurrentCell(i - 1, k);
            return;
        }
        rsUstaw(strGrIntWskRyz, i - 1, 3, core::DajNazweRyzyka(t.toInt()));
    } else if (k == 2 && !t.isEmpty() && i > 1) {
        // While the editor is open the cell still holds the old text, so the row being edited must
        // be taken from t and only its neighbours from the grid.
        auto T = [&](int n) { return n == i ? t : rsTekst(strGrWskRyz, n - 1, 2); };
        // A threshold closes the level below and opens its own, so both ranges are rewritten. With
        // thresholds 20, 70, 200 and 400 in rows 2 to 5, typing 80 in row 3 gives "80 - 200" there
        // and "20 - 80" in row 2. Rows 2 and 5 also set the open ends, "Poniżej" in row 1 and
        // "Powyżej" in row 5. Row 1 is left out by i > 1, as its range depends on the second
        // threshold alone.
        if (i == 2) rsUstaw(strGrIntWskRyz, 0, 2, u"Poniżej "_s + T(2));
        if (i < 5) rsUstaw(strGrIntWskRyz, i - 1, 2, T(i) + u" - "_s + T(i + 1));
        if (i > 2) rsUstaw(strGrIntWskRyz, i - 2, 2, T(i - 1) + u" - "_s + T(i));
        if (i == 5) rsUstaw(strGrIntWskRyz, 4, 2, u"Powyżej "_s + T(5));
    } else if (k == 1 && !t.isEmpty()) {
        rsUstaw(strGrIntWskRyz, i - 1, 1, t);
    }
    Koloruj();
}

// Collects only the numbers and codes, as text with a decimal point; the descriptions are not part
// of it. The value column is 4 for S and 3 for P and E.
SiatkiRiskScore TfrmParamRiscScore::Siatki() const {
    SiatkiRiskScore s;
    s.WartP = rsKolumna(strGrPrawd, 3);
    s.WartE = rsKolumna(strGrEksp, 3);
    s.WartS = rsKolumna(strGrSkut, 4);
    s.Progi = rsKolumna(strGrWskRyz, 2, kPoziomowRiskScore);
    s.Kody = rsKolumna(strGrWskRyz, 3, kPoziomowRiskScore);
    return s;
}

bool TfrmParamRiscScore::SprPoprDanych() {
    const QString Blad = SprawdzDefinicjeRiskScore(Siatki());
    if (Blad.isEmpty()) return true;
    ui::prompter().message(Blad, this);
    return false;
}

bool TfrmParamRiscScore::CzyBylaZmiana(int Wersja) const {
    if (Wersja < 1 || Wersja > int(m_wersje.size())) return true;
    const TRiskScore& W = m_wersje[size_t(Wersja - 1)];
    QList<WartoscParametru> Parametry;
    for (const TRiskScoreParam& p : W.Parametry)
        Parametry.append({p.Typ, p.Wartosc});
    // Since Siatki() carries no descriptions, a change of wording alone does not count as a change
    // of the definition.
    return CzyBylaZmianaRiskScore(W.Poziomy(), Parametry, Siatki());
}

bool TfrmParamRiscScore::CzySaPomiary(int Wersja) const {
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT Count(*) FROM PCzynnWl_RiskScore WHERE Wersja = :W"_s);
    q.bind(u"W"_s, Wersja).exec();
    const bool Sa = q.next() && q.value(0).toInt() > 0;
    Tr.commit();
    // Both conditions are needed to call for a new version: stored measurements and changed
    // numbers. Corrected wording can be saved into a version already in use.
    return Sa && CzyBylaZmiana(Wersja);
}

TRiskScore TfrmParamRiscScore::ZapiszToObiekt(int Wersja, const TRiskScore* Odczytana) const {
    // The grids show the numbers rounded (FormatujLiczbe): a value left as shown keeps the value
    // read, so that no save changes a number nobody typed.
    auto liczba = [](const QString& Tekst, std::optional<double> Odczytana) {
        if (Odczytana && core::FormatujLiczbe(*Odczytana) == Tekst) return *Odczytana;
        return core::StrToFloat(Tekst);
    };
    TRiskScore W;
    W.Wersja = Wersja;
    for (int i = 0; i < kPoziomowRiskScore; ++i) {
        W.Opis[size_t(i)] = rsTekst(strGrWskRyz, i, 1);
        W.Ryzyko[size_t(i)] = liczba(rsLiczba(strGrWskRyz, i, 2),
                                     Odczytana ? std::optional<double>(Odczytana->Ryzyko[size_t(i)]) : std::nullopt);
        W.KelmRyz[size_t(i)] = core::StrToInt(rsTekst(strGrWskRyz, i, 3));
    }
    const std::pair<QTableWidget*, int> Siatki[] = {{strGrPrawd, 1}, {strGrEksp, 2}, {strGrSkut, 3}};
    for (const auto& [s, Typ] : Siatki) {
        // Rows are paired with the read ones by position. After a row is inserted or removed they
        // no longer line up, and a text that differs from the read value at its place is converted
        // as typed.
        const QList<TRiskScoreParam> Przed = Odczytana ? Odczytana->ParametryTypu(Typ) : QList<TRiskScoreParam>();
        // NrPoz is given anew from 1 without gaps, which the assessment tab needs, since it finds
        // a value by list index + 1.
        for (int r = 0; r < s->rowCount(); ++r)
            W.Parametry.append(
                {Typ, r + 1, rsTekst(s, r, 1), rsTekst(s, r, 2), Typ == 3 ? rsTekst(s, r, 3) : QString(),
                 float(liczba(rsLiczba(s, r, s->columnCount() - 1),
                              r < Przed.size() ? std::optional<double>(Przed.at(r).Wartosc) : std::nullopt))});
    }
    return W;
}

namespace {

// Compares exactly, floats included. That works because both sides come from the same reading
// constructor, so a row nobody touched gives identical values. The version number itself is not
// compared.
bool takieSame(const TRiskScore& a, const TRiskScore& b) {
    if (a.Istnieje != b.Istnieje || a.Opis != b.Opis || a.Ryzyko != b.Ryzyko || a.KelmRyz != b.KelmRyz ||
        a.Parametry.size() != b.Parametry.size())
        return false;
    for (qsizetype i = 0; i < a.Parametry.size(); ++i) {
        const TRiskScoreParam &p = a.Parametry.at(i), &r = b.Parametry.at(i);
        if (p.Typ != r.Typ || p.NrPoz != r.NrPoz || p.OpisPodst != r.OpisPodst || p.OpisUszcz1 != r.OpisUszcz1 ||
            p.OpisUszcz2 != r.OpisUszcz2 || p.Wartosc != r.Wartosc)
            return false;
    }
    return true;
}

} // namespace

// Writes the definition in one transaction and returns the version number it was stored under. An
// exception inside the guarded step leaves Zapisana at 0, which the caller takes as "not saved".
int TfrmParamRiscScore::ZapiszDBObiekt(const TRiskScore& W, bool NowaWersja, const TRiskScore* Odczytana) {
    int Zapisana = 0;
    db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            const QString Poziomy =
                u"Opis1 = :O1, Ryzyko1 = :R1, KelmRyz1 = :K1, Opis2 = :O2, Ryzyko2 = :R2, "
                u"KelmRyz2 = :K2, Opis3 = :O3, Ryzyko3 = :R3, KelmRyz3 = :K3, Opis4 = :O4, "
                u"Ryzyko4 = :R4, KelmRyz4 = :K4, Opis5 = :O5, Ryzyko5 = :R5, KelmRyz5 = :K5"_s;
            // INSERT and UPDATE use the same parameter names, so one binder serves both; level i =
            // 0 fills O1, R1 and K1.
            auto wiaz = [&](db::Query& q) {
                for (int i = 0; i < kPoziomowRiskScore; ++i) {
                    const QString n = QString::number(i + 1);
                    q.bind(u"O"_s + n, W.Opis[size_t(i)])
                        .bind(u"R"_s + n, W.Ryzyko[size_t(i)])
                        .bind(u"K"_s + n, W.KelmRyz[size_t(i)]);
                }
            };
            int Id = 0, Numer = W.Wersja;
            if (NowaWersja) {
                // The number is taken here, under the unique key of the versions.
                db::Query m(Tr, u"SELECT Coalesce(Max(Wersja), 0) + 1 FROM ORiskScore"_s);
                m.exec();
                Numer = m.next() ? m.value(0).toInt() : 1;
                db::Query q(
                    Tr,
                    u"INSERT INTO ORiskScore (Id, Wersja, Opis1, Ryzyko1, KelmRyz1, Opis2, Ryzyko2, "
                    u"KelmRyz2, Opis3, Ryzyko3, KelmRyz3, Opis4, Ryzyko4, KelmRyz4, Opis5, Ryzyko5, "
                    u"KelmRyz5) "
                    u"VALUES (NEXT VALUE FOR GenORiskScore, :W, :O1, :R1, :K1, :O2, :R2, :K2, :O3, :R3, :K3, "
                    u":O4, :R4, :K4, :O5, :R5, :K5) RETURNING Id"_s);
                wiaz(q);
                try {
                    q.bind(u"W"_s, Numer).exec();
                } catch (const db::DbError& E) {
                    // Another program took the number meanwhile (its save not yet committed).
                    if (!E.isDuplicateKey()) throw;
                    throw core::Exception(
                        u"Zapis nie powiódł się: ta wersja parametrów metody Risk score została właśnie "
                        u"zapisana w innym programie. Wpisane wartości pozostają w oknie - spróbuj zapisać je "
                        u"ponownie."_s);
                }
                // The generated Id is needed for the parameter rows inserted below.
                if (q.next()) Id = q.value(0).toInt();
            } else {
                db::Query s(Tr, u"SELECT Id FROM ORiskScore WHERE Wersja = :W"_s);
                s.bind(u"W"_s, Numer).exec();
                if (!s.next())
                    throw core::Exception(u"Brak wersji %1 parametrów metody Risk score."_s.arg(Numer));
                Id = s.value(0).toInt();
                // The row is taken first (another program's save of it in progress makes this one
                // wait for nobody); then what is stored must still be what this window read.
                db::Query z(Tr, u"UPDATE ORiskScore SET Wersja = Wersja WHERE Id = :Id"_s);
                z.bind(u"Id"_s, Id).exec();
                if (Odczytana && !takieSame(TRiskScore(Tr, Numer), *Odczytana))
                    throw core::Exception(
                        u"Zapis nie powiódł się: parametry metody Risk score w wersji %1 zostały zmienione w "
                        u"innym programie po ich odczytaniu w tym oknie. Wpisane wartości pozostają w oknie; "
                        u"aby zobaczyć zapisane parametry, zamknij okno bez zapisu i otwórz je ponownie."_s.arg(
                            Numer));
                // The parameter rows are replaced as a whole, so removed or moved rows need no
                // matching. This must follow the comparison above, which still reads the old ones.
                db::Query d(Tr, u"DELETE FROM ORiskScoreParam WHERE Id_ORiskScore = :Id"_s);
                d.bind(u"Id"_s, Id).exec();
                db::Query u(Tr, u"UPDATE ORiskScore SET "_s + Poziomy + u" WHERE Wersja = :W"_s);
                wiaz(u);
                u.bind(u"W"_s, Numer).exec();
            }
            // Shared by both branches: one query is bound and run again for each row, under the Id
            // of the new or the existing version.
            db::Query p(
                Tr, u"INSERT INTO ORiskScoreParam (Id, Id_ORiskScore, Typ, NrPoz, OpisPodst, OpisUszcz1, "
                    u"OpisUszcz2, Wartosc) VALUES (NEXT VALUE FOR GenORiskScoreParam, :Id, :T, :N, :O, :U1, "
                    u":U2, :V)"_s);
            for (const TRiskScoreParam& r : W.Parametry) {
                p.bind(u"Id"_s, Id)
                    .bind(u"T"_s, r.Typ)
                    .bind(u"N"_s, r.NrPoz)
                    .bind(u"O"_s, r.OpisPodst)
                    .bind(u"U1"_s, r.OpisUszcz1)
                    .bind(u"U2"_s, r.OpisUszcz2)
                    .bind(u"V"_s, double(r.Wartosc));
                p.exec();
            }
            Tr.commit();
            // Set only after the commit, so a number other than 0 means that the data is stored.
            Zapisana = Numer;
        },
        this);
    return Zapisana;
}

// Saves in a fixed order: the right, the check of the entries, the question about a new version,
// the write, the reload. A failed right or check ends it before the database is changed.
void TfrmParamRiscScore::bZapiszClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().RRiskScore, this)) return;
    if (!SprPoprDanych()) return;
    const int v = cbWersja->currentIndex() + 1;
    // The place in the list and the version number can differ: with versions 1, 2 and 4 the third
    // entry has v = 3 but Numer = 4.
    const int Numer = v >= 1 && v <= int(m_wersje.size()) ? m_wersje[size_t(v - 1)].Wersja : v;
    bool Nowa = false;
    bool Zapisac = true;
    // Measurements already rated by this version should keep the definition they were made with,
    // so the changed numbers may only go into a new version. Answering no saves nothing and stays
    // in edit mode.
    if (CzySaPomiary(Numer)) {
        Nowa = ui::prompter().yesNo(
                   kTytul,
                   u"Są już wprowadzone dane pomiarowe !!!\rCzy utworzyć nową wersję parametrów "
                   u"oceny metody Risk score ?"_s,
                   ui::Answer::Yes, this) == ui::Answer::Yes;
        Zapisac = Nowa;
    }
    // Points into m_wersje, so it holds only until WczytajWersje below clears that list.
    const TRiskScore* Odczytana = v >= 1 && v <= int(m_wersje.size()) ? &m_wersje[size_t(v - 1)] : nullptr;
    const int Zapisana = Zapisac ? ZapiszDBObiekt(ZapiszToObiekt(Numer, Odczytana), Nowa, Odczytana) : 0;
    // Every reader loads the stored versions again.
    ZwolnijWersjeRiskScore();
    // Not saved (refused, or the reason shown): edit mode stays on with everything typed.
    if (Zapisana == 0) return;
    // The window shows what is stored.
    WczytajWersje();
    // Selects the version just stored; the last entry is the fallback if its number is not in the
    // reloaded list.
    int Pozycja = cbWersja->count() - 1;
    for (int i = 0; i < cbWersja->count(); ++i)
        if (Zapisana != 0 && m_wersje[size_t(i)].Wersja == Zapisana) Pozycja = i;
    cbWersja->setCurrentIndex(Pozycja);
    // Redraws the grids from the stored data and, through TrybEdycji(false), ends edit mode.
    cbWersjaChange();
}

// Asks only in edit mode. True means that the window may close and the typed changes are given up.
bool TfrmParamRiscScore::PytajOZamkniecie() {
    if (!WTrybieEdycji()) return true;
    return ui::prompter().yesNo(
               kTytul,
               u"Włączono tryb edycji parametrów Risk score !!!\rCzy zamknąć formatkę bez zapisywania "
               u"zmian parametrów ?"_s,
               ui::Answer::Yes, this) == ui::Answer::Yes;
}

void TfrmParamRiscScore::closeEvent(QCloseEvent* e) {
    if (!PytajOZamkniecie()) {
        e->ignore();
        return;
    }
    // Edit mode must end before the base class runs: QDialog::closeEvent calls reject() on a
    // visible dialog, and reject() would ask the same question a second time.
    TrybEdycji(false);
    QDialog::closeEvent(e);
}

// Escape arrives here without a closeEvent, so the question has to be asked here too.
void TfrmParamRiscScore::reject() {
    if (!PytajOZamkniecie()) return;
    TrybEdycji(false);
    QDialog::reject();
}

void PokazParametryRiskScore(int Wersja, QWidget*) {
    TfrmParamRiscScore::Forma().WykonajForm(Wersja);
}

void ZamknijParametryRiskScore() {
    if (oknoParametrow() && oknoParametrow()->isVisible()) {
        // Leaving edit mode first lets close() go through without a question; entries not yet
        // saved are dropped.
        if (auto* f = qobject_cast<TfrmParamRiscScore*>(oknoParametrow().data())) f->TrybEdycji(false);
        oknoParametrow()->close();
    }
}

bool ParametryRiskScoreWidoczne() {
    return oknoParametrow() && oknoParametrow()->isVisible();
}

} // namespace kelm::own
