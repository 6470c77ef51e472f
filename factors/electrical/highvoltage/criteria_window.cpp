/*
 * Shows the devices of a workplace and four pages of marks, three with a row per device and one
 * with a row per person, and computes one value from them. UtworzStrone builds each marks page
 * around a Strona, which holds the marks grid, a one-row totals grid and the number of criteria.
 * WykonajForm fills the grids from the caller's lists, runs the window and, after "Ok", writes the
 * marks back and passes the four page results to ObliczOr. While the window is open the grids hold
 * the data: an edit updates its row's result and then the totals, and Ocena reads the page result
 * from the last totals cell.
 */
#include "factors/electrical/highvoltage/criteria_window.h"

#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

constexpr ui::TColor kKolorStalych = 15987699;
// Tabs filled with the program's window colour, captions centred.
const QString kStylZakladek = u"QTabBar::tab { background: rgb(206, 227, 206); padding: 3px 12px; }"
                              u"QTabBar::tab:selected { font-weight: bold; }"_s;

QTableWidgetItem* staly(const QString& Tekst) {
    auto* i = new QTableWidgetItem(Tekst);
    // Neither selected nor edited: drawn on its own colour, text at the top left.
    i->setFlags(Qt::ItemIsEnabled);
    i->setBackground(ui::toQColor(kKolorStalych));
    i->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return i;
}

QTableWidget* siatka(QWidget* Rodzic, const QString& Nazwa, const QStringList& Tytuly) {
    // The titles fix the number of columns; rows come later, when data is filled in.
    auto* t = new QTableWidget(0, Tytuly.size(), Rodzic);
    t->setObjectName(Nazwa);
    t->setHorizontalHeaderLabels(Tytuly);
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

} // namespace

TfrmTabOr& TfrmTabOr::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmTabOr>(u"TfrmTabOr"_s);
}

TfrmTabOr::TfrmTabOr(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmTabOr"_s);
    setWindowTitle(u"Ocena kryteriów dla prądu elektrycznego wysokiego napięcia"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    pcKryteria = new QTabWidget(this);
    pcKryteria->setObjectName(u"pcKryteria"_s);
    pcKryteria->setStyleSheet(kStylZakladek);
    l->addWidget(pcKryteria, 1);

    auto* su = new QWidget(pcKryteria);
    su->setObjectName(u"tsUrzadzenia"_s);
    auto* sul = new QVBoxLayout(su);
    sul->addWidget(new QLabel(u"Wykaz grup urządzeń znajdujących się na stanowisku pracy"_s, su));
    strGrUrzadz = siatka(su, u"strGrUrzadz"_s, {u"Kod"_s, u"Nazwa urządzenia"_s});
    strGrUrzadz->setColumnWidth(0, 60);
    strGrUrzadz->setColumnWidth(1, 480);
    // Overrides the single selection set by siatka, because this list is for reading only.
    strGrUrzadz->setSelectionMode(QAbstractItemView::NoSelection);
    strGrUrzadz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sul->addWidget(strGrUrzadz, 1);
    pcKryteria->addTab(su, u"Urządzenia"_s);

    // The number passed is that of the criteria, not of the label lines: here 3 criteria are
    // described in 5 lines, as long texts continue in a separate label. It must match the length
    // of the devices' WD, into which WykonajForm copies the marks.
    pcKryteria->addTab(
        UtworzStrone(
            u"tsDokumentacja"_s, Dok, u"strGrDok"_s, u"strSumGrDok"_s, u"WD"_s, 3, u"Ocena Dk"_s, u"Kod"_s,
            60,
            {{u" Kryteria ogólne "_s,
              {u"WD1 - Czy istnieje i jest dostępna dokumentacja techniczna (projekt techniczny, protokół "
               u"badań odbiorczych)"_s,
               u"WD2 - Czy istnieje i jest dostępna dokumentacja eksploatacyjna (zatwierdzone instrukcje "
               u"BHP, "_s,
               u"stanowiskowe i eksploatacji, dokumentacja z oględzin i przeglądów]"_s,
               u"WD3 - Czy są dokumenty dotyczące oddania do eksploatacji (protokół rozruchu)"_s,
               u"/Czy są prowadzone oględziny, przeglądy, pomiary urządzeń zgodnie z instrukcją "
               u"eksploatacyjną ?"_s}}}),
        u"Dokumentacja"_s);
    // The 6 criteria run through both groups, WU1 to WU4 and WU5 to WU6, but share one grid and
    // one result.
    pcKryteria->addTab(
        UtworzStrone(
            u"tsOchrona"_s, Ochr, u"strGrOchr"_s, u"strSumGrOchr"_s, u"WU"_s, 6, u"Ocena Ok"_s, u"Kod"_s, 60,
            {{u" Ochrona podstawowa (przed dotykiem bezpośrednim) "_s,
              {u"WU1 - Czy wyniki badań i pomiarów izolacji urządzeń są zgodne z DT*"_s,
               u"WU2 - Czy istniejące osłony (obudowy) są zgodne z DT*"_s,
               u"WU3 - Czy istniejące ogrodzenia (pełne, siatkowe, poręcze) są zgodne z DT*"_s,
               u"WU4 - Czy usytuowanie niezaizolowanych (gołych) elementów urządzeń poza zasięgiem ręki jest "
               u"zgodne z DT*"_s}},
             {u" Ochrona dodatkowa (przed dotykiem pośrednim) "_s,
              {u"WU5 - Czy uziemnienie ochronne ograniczające napięcia rażeniowe do wartości dopuszczalnej "
               u"są "
               u"zgodne z DT*"_s,
               u"WU6 - Czy środki ochronne uzupełniające (izolacja stanowiska, powłoki elektro-izolacyjne, "
               u"wstawki izolacyjne, "_s,
               u"izolacja ochronna, ogrodzenia lub bariery ochronne są zgodne z DT*"_s}}},
            u"* DT - dokumentacja techniczna (projekt techniczny, protokoły badań odbiorczych)"_s),
        u"Ochrona przeciwporażeniowa"_s);
    // Has a row per device like the two pages before it, and 3 marks that go back to WE.
    pcKryteria->addTab(
        UtworzStrone(
            u"tsEksploatacja"_s, Ekspl, u"strGrEkspl"_s, u"strSumGrEkspl"_s, u"WE"_s, 3, u"Ocena Ek"_s,
            u"Kod"_s, 60,
            {{u"Kryteria eksploatacyjne "_s,
              {u"WE1 - Czy organizacja prac jest zgodna z obowiązującymi przepisami/[instrukcjami]"_s,
               u"WE2 - Czy warunki wykonywania prac spełniają wymagania określone w przepisach/[instukcjach "
               u"bhp i eksploatacji]"_s,
               u"(wyłączenie urządzeń i przygotowanie miejsca pracy)"_s,
               u"WE3 - Czy procedury wykonywania prac eksploatacyjnych/[Czy prace eksploatacyjne]"_s,
               u"zapewniają zachowanie minimalnych odległości zbliżenia od elementów pod napięciem"_s}}}),
        u"Eksploatacja"_s);
    // Rows here are people, so the first column is wider and titled with the name. The page
    // pointer is kept to add the update button below the totals.
    QWidget* so = UtworzStrone(
        u"tsOsobowe"_s, Osob, u"strGrOsob"_s, u"strSumGrOsob"_s, u"WS"_s, 4, u"Ocena Pr"_s,
        u"Nazwisko i Imię"_s, 122,
        {{u"Kryteria osobowe "_s,
          {u"WS1 - Czy pracownik posiada określone przepisami badania (lekarskie, psychotechniczne, inne ..)"_s,
           u"WS2 - Czy pracownik posiada określone przepisami kwalifikacje (uprawnienia, wykształcenie)"_s,
           u"WS3 - Czy pracownik przeszedł określone przepisami szkolenia (instruktaż stanowiskowy, szkolenia bhp)"_s,
           u"WS4 - Czy pracownik posiada upoważnienia do wykonywania danego zakresu prac"_s}}});
    bUaktualnij = core::przycisk(so, u"bUaktualnij"_s, u"Uaktualnij listę pracowników"_s, this,
                                 [this] { bUaktualnijClick(); });
    so->layout()->addWidget(bUaktualnij);
    pcKryteria->addTab(so, u"Osobowe"_s);

    l->addWidget(new QLabel(
        u"Istotne spostrzeżenia dotyczące zaistniałych wypadków oraz awarii urządzeń i zakłóceń w ich pracy"_s,
        this));
    mmUwagi = new QPlainTextEdit(this);
    mmUwagi->setObjectName(u"mmUwagi"_s);
    mmUwagi->setMaximumHeight(90);
    // Limits text from typing, pasting and loading alike, since textChanged follows each of them.
    connect(mmUwagi, &QPlainTextEdit::textChanged, this, [this] {
        // The column holds 1200 characters.
        const QString t = mmUwagi->toPlainText();
        if (t.size() > kDlugoscUwag) {
            // setPlainText emits textChanged again, so the signal is blocked while the text is
            // cut.
            const QSignalBlocker b(mmUwagi);
            mmUwagi->setPlainText(t.left(kDlugoscUwag));
            // setPlainText puts the cursor at the start; moving it to the end lets the user go on
            // from where the text was cut.
            mmUwagi->moveCursor(QTextCursor::End);
        }
    });
    l->addWidget(mmUwagi);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] { accept(); });
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { reject(); });
    dol->addWidget(bOk);
    dol->addWidget(bAnuluj);
    l->addLayout(dol);
    resize(820, 620);
    core::CzytajRozmiarFormy(this);
}

TfrmTabOr::~TfrmTabOr() = default;

// Builds one page and fills S with its grids and criteria count. The columns are 0 for the code or
// name, 1 to n for the marks and n + 1 for the row's result; the other methods rely on this
// layout. S must live as long as the window, because the edit handler keeps its address.
QWidget* TfrmTabOr::UtworzStrone(const QString& Nazwa, Strona& S, const QString& NazwaSiatki,
                                 const QString& NazwaSumy, const QString& Przedrostek, int n,
                                 const QString& Ocena, const QString& Kolumna0, int Szerokosc0,
                                 const QList<std::pair<QString, QStringList>>& Grupy,
                                 const QString& Przypis) {
    auto* s = new QWidget(pcKryteria);
    s->setObjectName(Nazwa);
    auto* l = new QVBoxLayout(s);
    for (const auto& [Tytul, Kryteria] : Grupy) {
        auto* g = new QGroupBox(Tytul, s);
        auto* gl = new QVBoxLayout(g);
        for (const QString& k : Kryteria) {
            auto* e = new QLabel(k, g);
            e->setWordWrap(true);
            gl->addWidget(e);
        }
        l->addWidget(g);
    }
    QStringList Tytuly{Kolumna0};
    // For the prefix "WD" and n = 3 the titles are Kod, WD1, WD2, WD3 and Ocena Dk, that is n + 2
    // columns.
    for (int i = 1; i <= n; ++i)
        Tytuly << Przedrostek + QString::number(i);
    Tytuly << Ocena;
    S.n = n;
    S.Siatka = siatka(s, NazwaSiatki, Tytuly);
    S.Siatka->setColumnWidth(0, Szerokosc0);
    S.Siatka->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
    // Given the same titles to get the same columns, although its header is hidden; the totals
    // then stand under the marks they belong to.
    S.Suma = siatka(s, NazwaSumy, Tytuly);
    S.Suma->setRowCount(1);
    S.Suma->horizontalHeader()->hide();
    S.Suma->setColumnWidth(0, Szerokosc0);
    S.Suma->setEditTriggers(QAbstractItemView::NoEditTriggers);
    S.Suma->setSelectionMode(QAbstractItemView::NoSelection);
    // Leaves room for the single row and the frame, so that the marks grid takes the rest of the
    // page.
    S.Suma->setFixedHeight(S.Suma->verticalHeader()->defaultSectionSize() + 4);
    // Creates an item in each totals cell, because PrzeliczSume and Ocena use them without a null
    // check.
    for (int c = 0; c <= n + 1; ++c)
        S.Suma->setItem(0, c, staly(c == 0 ? QString() : u"1"_s));
    l->addWidget(S.Siatka, 1);
    l->addWidget(S.Suma);
    if (!Przypis.isEmpty()) l->addWidget(new QLabel(Przypis, s));
    // Captured as a pointer to the caller's Strona, so the handler sees its current state and not
    // a copy.
    const Strona* p = &S;
    connect(S.Siatka, &QTableWidget::itemChanged, this,
            [this, p](QTableWidgetItem* i) { OcenaZmieniona(*p, i); });
    return s;
}

// Replaces the rows of a page. Oceny must have a list for each text, as it is indexed by row, but
// such a list may be shorter than S.n: a missing mark becomes 1.
void TfrmTabOr::Wypelnij(const Strona& S, const QStringList& Teksty, const QList<QList<int>>& Oceny) {
    // Without this, each item put in would run OcenaZmieniona on a row whose other items do not
    // exist yet.
    const QSignalBlocker b(S.Siatka);
    // Going through zero rows discards the old items, also when the number of rows stays the same.
    S.Siatka->setRowCount(0);
    S.Siatka->setRowCount(Teksty.size());
    for (int w = 0; w < Teksty.size(); ++w) {
        S.Siatka->setItem(w, 0, staly(Teksty[w]));
        for (int c = 1; c <= S.n; ++c) {
            auto* i = new QTableWidgetItem(DajTekst(Oceny[w].value(c - 1, 1)));
            i->setTextAlignment(Qt::AlignCenter);
            S.Siatka->setItem(w, c, i);
        }
        // Left empty here; Sumuj writes the row's result below.
        S.Siatka->setItem(w, S.n + 1, staly(QString()));
    }
    Sumuj(S);
    // Starts at the first mark, since column 0 cannot be edited.
    if (!Teksty.isEmpty()) S.Siatka->setCurrentCell(0, 1);
}

// Recomputes a whole page: blank marks become 1, then the row results and after them the totals,
// which are built from those results.
void TfrmTabOr::Sumuj(const Strona& S) {
    // Wypelnij already blocks the same grid; a QSignalBlocker restores the state it found, so the
    // signals stay blocked until the outer one ends.
    const QSignalBlocker b(S.Siatka);
    for (int w = 0; w < S.Siatka->rowCount(); ++w) {
        QStringList Wiersz;
        for (int c = 1; c <= S.n; ++c) {
            QTableWidgetItem* i = S.Siatka->item(w, c);
            if (i->text().trimmed().isEmpty()) i->setText(u"1"_s);
            Wiersz << i->text();
        }
        S.Siatka->item(w, S.n + 1)->setText(QString::number(IloczynOcen(Wiersz)));
    }
    PrzeliczSume(S);
}

void TfrmTabOr::PrzeliczSume(const Strona& S) {
    // Runs through n + 1, so the column of row results is combined as well; that last cell is the
    // page's result. The row results must therefore be current before this is called.
    for (int c = 1; c <= S.n + 1; ++c) {
        QStringList Kolumna;
        for (int w = 0; w < S.Siatka->rowCount(); ++w)
            Kolumna << S.Siatka->item(w, c)->text().trimmed();
        S.Suma->item(0, c)->setText(QString::number(IloczynOcen(Kolumna)));
    }
}

void TfrmTabOr::OcenaZmieniona(const Strona& S, QTableWidgetItem* Pole) {
    const int c = Pole->column(), w = Pole->row();
    // Column 0 and the result column hold no marks, so changes there need no correction or
    // recalculation.
    if (c < 1 || c > S.n) return;
    // Both the corrected mark and the new result change items of this grid, and would otherwise
    // call this handler again.
    const QSignalBlocker b(S.Siatka);
    Pole->setText(PoprawOcene(Pole->text().trimmed()));
    QStringList Wiersz;
    // One changed mark affects its own row alone: with n = 3, a change in column 2 reads columns 1
    // to 3 of that row and writes column 4. The totals are then recomputed for the page.
    for (int k = 1; k <= S.n; ++k)
        Wiersz << S.Siatka->item(w, k)->text().trimmed();
    S.Siatka->item(w, S.n + 1)->setText(QString::number(IloczynOcen(Wiersz)));
    PrzeliczSume(S);
}

int TfrmTabOr::Ocena(const Strona& S) const {
    // Takes the number from the displayed text, so it is valid only once the totals have been
    // computed.
    return S.Suma->item(0, S.n + 1)->text().toInt();
}

QList<int> TfrmTabOr::Oceny(const Strona& S, int Wiersz) const {
    QList<int> l;
    // The mark in column c lands at index c - 1, the order in which Wypelnij reads the marks.
    for (int c = 1; c <= S.n; ++c)
        l << WartoscOceny(S.Siatka->item(Wiersz, c)->text());
    return l;
}

void TfrmTabOr::WypelnijOsoby(const QList<OsobaPradWys>& Osoby) {
    QStringList Nazwy;
    QList<QList<int>> Oceny;
    m_idOsob.clear();
    for (const OsobaPradWys& o : Osoby) {
        Nazwy << o.Nazwa;
        Oceny << QList<int>(o.WS.begin(), o.WS.end());
        // The grid shows names without identifiers, so these are kept in row order; WykonajForm
        // matches them again by row number.
        m_idOsob << o.IdOsob;
    }
    Wypelnij(Osob, Nazwy, Oceny);
}

// Rebuilds the people's page from the caller's current list. Everyone starts again with four marks
// of 1, so marks entered before are replaced. The caller's own list changes only when the window
// is accepted.
void TfrmTabOr::bUaktualnijClick() {
    if (ui::prompter().yesNo(u"Uaktualnić ?"_s, u"Czy uaktualnić listę pracowników ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    QList<OsobaPradWys> Nowe;
    // With no function set, an empty list is used and the page ends up without rows.
    for (const framework::TZatrOsob& p : m_pracownicy ? m_pracownicy() : QList<framework::TZatrOsob>{})
        Nowe.append({p.IdPrac, p.Nazwisko + u' ' + p.Imie, {1, 1, 1, 1}});
    WypelnijOsoby(Nowe);
}

// The three reference parameters are both input and output, and are changed only after "Ok".
float TfrmTabOr::WykonajForm(int IdZrodl, QList<TGrupUrz>& Urzadzenia, QList<OsobaPradWys>& Osoby,
                             QString& Uwagi, float ObecneOr,
                             const std::function<QList<framework::TZatrOsob>()>& Pracownicy) {
    // Kept in a member because the update button calls it while exec is running.
    m_pracownicy = Pracownicy;
    strGrUrzadz->setRowCount(Urzadzenia.size());
    QStringList Kody;
    QList<QList<int>> WD, WU, WE;
    // Row w stands for Urzadzenia[w] on the device list and on three marks pages; the marks are
    // written back by the same index.
    for (int w = 0; w < Urzadzenia.size(); ++w) {
        const TGrupUrz& u = Urzadzenia[w];
        strGrUrzadz->setItem(w, 0, new QTableWidgetItem(u.KodUrz));
        strGrUrzadz->setItem(w, 1, new QTableWidgetItem(u.NazwaUrz));
        Kody << u.KodUrz;
        WD << QList<int>(u.WD.begin(), u.WD.end());
        WU << QList<int>(u.WU.begin(), u.WU.end());
        WE << QList<int>(u.WE.begin(), u.WE.end());
    }
    Wypelnij(Dok, Kody, WD);
    Wypelnij(Ochr, Kody, WU);
    Wypelnij(Ekspl, Kody, WE);
    WypelnijOsoby(Osoby);
    // Signals are not blocked here, so a stored text longer than the limit is cut by the same
    // handler as typed text.
    mmUwagi->setPlainText(Uwagi);
    pcKryteria->setCurrentIndex(0);
    const bool Ok = exec() == QDialog::Accepted;
    core::ZapiszRozmiarFormy(this);
    // After "Anuluj" a source with a nonzero identifier keeps its present value and a new one gets
    // 0: with ObecneOr 2.0 the result is 2.0 for IdZrodl 7 and 0.0 for IdZrodl 0.
    if (!Ok) return IdZrodl != 0 ? ObecneOr : 0.0f;

    // Replaces blanks by 1 and refreshes the totals before Oceny and Ocena read the cells below.
    for (const Strona* S : {&Dok, &Ochr, &Ekspl, &Osob})
        Sumuj(*S);
    for (int w = 0; w < Urzadzenia.size(); ++w) {
        TGrupUrz& u = Urzadzenia[w];
        const QList<int> d = Oceny(Dok, w), o = Oceny(Ochr, w), e = Oceny(Ekspl, w);
        // Copies without a bounds check, so WD, WU and WE need room for at least the number of
        // criteria given to their pages.
        std::copy(d.begin(), d.end(), u.WD.begin());
        std::copy(o.begin(), o.end(), u.WU.begin());
        std::copy(e.begin(), e.end(), u.WE.begin());
    }
    // The people are rebuilt from the grid rather than updated in place, because the update button
    // may have changed their number and order. A row without a stored identifier would get -1.
    QList<OsobaPradWys> Nowe;
    for (int w = 0; w < Osob.Siatka->rowCount(); ++w) {
        OsobaPradWys p{m_idOsob.value(w, -1), Osob.Siatka->item(w, 0)->text(), {}};
        const QList<int> s = Oceny(Osob, w);
        std::copy(s.begin(), s.end(), p.WS.begin());
        Nowe << p;
    }
    Osoby = Nowe;
    Uwagi = mmUwagi->toPlainText();
    return ObliczOr(Ocena(Dok), Ocena(Ochr), Ocena(Ekspl), Ocena(Osob));
}

} // namespace kelm::electrical
