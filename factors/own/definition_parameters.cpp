// The parameter page of the definition window (limit values NDS/NDN): up to ten parameters, each
// with W1 and W2 and the work-prohibited mark per worker group, kept in the window and stored
// with the factor by "Ok".

#include "core/number_format.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/own/definition_window.h"
#include "factors/own/own_factors.h"
#include "factors/own/window_texts.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// Builds the page where limit values are typed per worker group and keeps its fields in step with
// m_parametry, the parameter list held in memory. BiezParam is the index of the parameter whose
// values are in the fields, or -1 when there is none, while the row chosen in lbParam is where the
// user wants to go. A change of row thus has two steps: ZapamietajParametr checks the fields and
// writes them to BiezParam, then pokazParametr loads the new row. Code that removes or reorders
// parameters sets BiezParam to -1 before it shows another one, so that old field contents do not
// land in the wrong parameter.
const QString kZmianaNumeracji = u"Zmiana numeracji"_s;

// Describes one tab: Nazwa becomes the object name of the page, Przyrostek the ending of the
// object names of its fields, and Tytul the tab caption.
struct OpisStrony {
    const char16_t* Nazwa;
    const char16_t* Przyrostek;
    const char16_t* Tytul;
};
// The order is a rule: entry 0 is the page common to all groups, and entries 1 to 4 stand for
// worker groups 0 to 3. Other methods turn a page into a group with i - 1 and back with g + 1, so
// moving an entry would store values under another group.
constexpr OpisStrony kStrony[5] = {
    {u"tsW", u"W", u"Wartości dopuszczalne"}, {u"tsM", u"M", u"Mężczyźni"},    {u"tsK", u"K", u"Kobiety"},
    {u"tsKc", u"Kc", u"Kobiety w ciąży"},     {u"tsMl", u"Ml", u"Młodociani"},
};

// Both ends are included, so liczby(0, 6) gives seven texts, "0" to "6".
QStringList liczby(int Od, int Do) {
    QStringList l;
    for (int i = Od; i <= Do; ++i)
        l << QString::number(i);
    return l;
}

// Text that yields no number counts as 0, so an empty field enters the relation check and the
// stored values as 0.
float wartosc(const QLineEdit* e) {
    return float(LiczbaZPola(e->text()).value_or(0));
}

} // namespace

void TfrmNowyCzynnik::budujStroneParametrow() {
    // The page is created without a parent; addTab at the end of the method hands it to
    // pcDaneCzynn, which then owns it with its child widgets.
    ts_3 = new QWidget;
    ts_3->setObjectName(u"ts_3"_s);
    auto* l = new QHBoxLayout(ts_3);
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Lista parametrów: nazwa parametru [jednostka] "_s, ts_3));
    lbParam = new QListWidget(ts_3);
    lbParam->setObjectName(u"lbParam"_s);
    lewa->addWidget(lbParam, 1);
    auto* p = new QHBoxLayout;
    bDodaj = core::przycisk(ts_3, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bUsun = core::przycisk(ts_3, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    p->addWidget(bDodaj);
    p->addWidget(bUsun);
    lewa->addLayout(p);
    l->addLayout(lewa, 2);

    auto* dane = new QGroupBox(u"Dane szczegółowe wybranego parametru"_s, ts_3);
    auto* d = new QGridLayout(dane);
    d->addWidget(new QLabel(u"Pozycja"_s, dane), 0, 0);
    cbNr = new QComboBox(dane);
    cbNr->setObjectName(u"cbNr"_s);
    // The texts start at 1 and the indexes at 0, so the number is always the index plus one:
    // parameter 3 is at index 2.
    cbNr->addItems(liczby(1, kMaksParametrow));
    d->addWidget(cbNr, 0, 1, Qt::AlignLeft);
    d->addWidget(new QLabel(u"Nazwa "_s, dane), 1, 0, Qt::AlignTop);
    mNazwa = new QPlainTextEdit(dane);
    mNazwa->setObjectName(u"mNazwa"_s);
    mNazwa->setTabChangesFocus(true);
    mNazwa->setMaximumHeight(50);
    core::ograniczDlugosc(mNazwa, 250);
    d->addWidget(mNazwa, 1, 1, 1, 2);
    d->addWidget(new QLabel(u"Jednostka  "_s, dane), 2, 0);
    eJednostka = new QLineEdit(dane);
    eJednostka->setObjectName(u"eJednostka"_s);
    eJednostka->setMaxLength(30);
    d->addWidget(eJednostka, 2, 1, 1, 2);
    rgWartDop = new QGroupBox(u" Ocena wg krotności: "_s, dane);
    rgWartDop->setObjectName(u"rgWartDop"_s);
    auto* rl = new QHBoxLayout(rgWartDop);
    rbMax = new QRadioButton(u"max"_s, rgWartDop);
    rbMax->setObjectName(u"rbMax"_s);
    rbMin = new QRadioButton(u"min"_s, rgWartDop);
    rbMin->setObjectName(u"rbMin"_s);
    auto* grupa = new QButtonGroup(rgWartDop);
    grupa->addButton(rbMax, 0);
    grupa->addButton(rbMin, 1);
    rl->addWidget(rbMax);
    rl->addWidget(rbMin);
    d->addWidget(rgWartDop, 3, 0, 1, 2);
    auto* pr = new QGroupBox(u" Sposób prezentacji parametru "_s, dane);
    auto* pl = new QHBoxLayout(pr);
    pl->addWidget(new QLabel(u"Ilość miejsc po przecinku:"_s, pr));
    cbPrecyzja = new QComboBox(pr);
    cbPrecyzja->setObjectName(u"cbPrecyzja"_s);
    // Here the list starts at 0, so the index is itself the number of decimals and is stored in
    // Precyzja unchanged.
    cbPrecyzja->addItems(liczby(0, 6));
    pl->addWidget(cbPrecyzja);
    d->addWidget(pr, 3, 2);
    cbRodzWartDop = new QCheckBox(u"Wartości dopuszczalne wspólne dla wszystkich grup pracowniczych"_s, dane);
    cbRodzWartDop->setObjectName(u"cbRodzWartDop"_s);
    d->addWidget(cbRodzWartDop, 4, 0, 1, 3);
    pgWartDop = new QTabWidget(dane);
    pgWartDop->setObjectName(u"pgWartDop"_s);
    pgWartDop->setStyleSheet(u"QTabBar::tab { background: rgb(206,227,206); padding: 3px 8px; }"_s);
    for (int i = 0; i < 5; ++i) {
        StronaWartosci& s = Strony[i];
        const QString Przyrostek = QString::fromUtf16(kStrony[i].Przyrostek);
        // The range labels of the common page carry no suffix, unlike its edit fields: page 0 has
        // stDopM beside eDop1W, while page 3 has stDopMKc beside eDop1Kc.
        const QString Grupa = i == 0 ? QString() : Przyrostek;
        s.Strona = new QWidget;
        s.Strona->setObjectName(QString::fromUtf16(kStrony[i].Nazwa));
        auto* g = new QGridLayout(s.Strona);
        g->addWidget(new QLabel(u"W1"_s, s.Strona), 0, 1);
        g->addWidget(new QLabel(u"W2"_s, s.Strona), 0, 2);
        s.eDop1 = new QLineEdit(s.Strona);
        s.eDop1->setObjectName(u"eDop1"_s + Przyrostek);
        s.eDop3 = new QLineEdit(s.Strona);
        s.eDop3->setObjectName(u"eDop3"_s + Przyrostek);
        g->addWidget(new QLabel(u"Wartości"_s, s.Strona), 1, 0);
        g->addWidget(s.eDop1, 1, 1);
        g->addWidget(s.eDop3, 1, 2);
        const QStringList Wiersze{u"Małe"_s, u"Średnie"_s, u"Duże"_s};
        const QStringList Litery{u"M"_s, u"S"_s, u"D"_s};
        // The three range rows fill grid rows 2 to 4, which is why the work-prohibited mark below
        // sits in row 5.
        for (int w = 0; w < 3; ++w) {
            g->addWidget(new QLabel(Wiersze[w], s.Strona), 2 + w, 0);
            s.stDop[w] = new QLabel(s.Strona);
            s.stDop[w]->setObjectName(u"stDop"_s + Litery[w] + Grupa);
            g->addWidget(s.stDop[w], 2 + w, 1, 1, 2);
        }
        g->addWidget(new QLabel(u"Praca wzbroniona"_s, s.Strona), 5, 0);
        s.cbWzbr = new QCheckBox(s.Strona);
        s.cbWzbr->setObjectName(u"cbWzbr"_s + Przyrostek);
        g->addWidget(s.cbWzbr, 5, 1);
        pgWartDop->addTab(s.Strona, QString::fromUtf16(kStrony[i].Tytul));
        // The window itself filters the events of the value fields, and further down those of the
        // name and unit fields.
        for (QLineEdit* e : {s.eDop1, s.eDop3})
            e->installEventFilter(this);
    }
    d->addWidget(pgWartDop, 5, 0, 1, 3);
    l->addWidget(dane, 3);
    mNazwa->installEventFilter(this);
    eJednostka->installEventFilter(this);

    // currentRowChanged also fires when code changes the row or clears the list, so the flag
    // m_wyborParametru holds the handler back during such changes. The signals connected below
    // (activated, clicked, idClicked) come from user actions and not from setCurrentIndex or
    // setChecked, so they need no such flag.
    connect(lbParam, &QListWidget::currentRowChanged, this,
            db::guard(
                [this] {
                    if (!m_wyborParametru) lbParamClick();
                },
                this));
    connect(cbNr, &QComboBox::activated, this, db::guard([this] { cbNrChange(); }, this));
    connect(cbPrecyzja, &QComboBox::activated, this, db::guard([this] { cbPrecyzjaChange(); }, this));
    connect(cbRodzWartDop, &QCheckBox::clicked, this, db::guard([this] { cbRodzWartDopClick(); }, this));
    connect(grupa, &QButtonGroup::idClicked, this, db::guard([this] { rgWartDopClick(); }, this));
    pcDaneCzynn->addTab(ts_3, u"NDN/NDS"_s);
}

// Needs the page to be built, since it refills lbParam. DomPrecyzja, the number of decimals given
// to new parameters, ends up as that of the last parameter read, or 2 when the factor has none.
void TfrmNowyCzynnik::CzytajParametry(db::Transaction& Tr) {
    m_parametry = own::CzytajParametry(Tr, IdCzynnDef);
    LiczbaParam = 0;
    DomPrecyzja = 2;
    for (const TziParam& P : m_parametry) {
        ++LiczbaParam;
        DomPrecyzja = P.Precyzja;
    }
    odswiezListeParametrow();
}

void TfrmNowyCzynnik::odswiezListeParametrow() {
    const int Wybrany = lbParam->currentRow();
    // Clearing and refilling the list moves the current row. Without the flag, lbParamClick would
    // run in the middle and store or load a parameter while the list is half built.
    m_wyborParametru = true;
    lbParam->clear();
    for (const TziParam& P : m_parametry)
        lbParam->addItem(TekstParametru(P));
    // The old row is selected again if it still exists; with row 4 remembered and three rows left,
    // the selection becomes -1.
    lbParam->setCurrentRow(Wybrany < lbParam->count() ? Wybrany : -1);
    m_wyborParametru = false;
}

// Moves the selection without loading the fields. Callers that want the parameter shown call
// lbParamClick afterwards, which also works when the row was already current and no signal would
// have come.
void TfrmNowyCzynnik::wybierzParametr(int Indeks) {
    m_wyborParametru = true;
    lbParam->setCurrentRow(Indeks);
    m_wyborParametru = false;
}

void TfrmNowyCzynnik::lbParamClick() {
    // The parameter being left is stored first. If its values are refused, the selection goes back
    // to it, so the user stays with the fields that need correcting.
    if (!ZapamietajParametr()) {
        wybierzParametr(BiezParam);
        return;
    }
    BiezParam = lbParam->currentRow();
    if (BiezParam >= 0) pokazParametr(BiezParam);
}

// Indeks must be a valid index of m_parametry; lbParamClick rules out -1 before the call.
void TfrmNowyCzynnik::pokazParametr(int Indeks) {
    const TziParam& P = m_parametry[Indeks];
    {
        const QSignalBlocker b(mNazwa);
        mNazwa->setPlainText(P.NazwaParam);
    }
    eJednostka->setText(P.Jednostka);
    cbNr->setCurrentIndex(P.NrParam - 1);
    core::SilentCheck(P.TypWartDop == 1 ? rbMin : rbMax, true);
    // SilentCheck does not run the click handler, so the range texts are brought in line with max
    // or min here.
    rgWartDopClick();
    cbPrecyzja->setCurrentIndex(P.Precyzja);
    core::SilentCheck(cbRodzWartDop, P.RodzWartDop == 1);
    ustawStronyWartosci(P.RodzWartDop == 1);
    for (int i = 0; i < 5; ++i) {
        // The common page shows the men's values.
        const WartosciGrupy& w = Wartosci(P, i == 0 ? gpMezczyzni : i - 1);
        // ZapamietajParametr later reads these texts back, so after the next store the parameter
        // holds the value as it is shown, with P.Precyzja decimals.
        Strony[i].eDop1->setText(core::FormatujZMiejscami(w.W1, P.Precyzja));
        Strony[i].eDop3->setText(core::FormatujZMiejscami(w.W3, P.Precyzja));
        core::SilentCheck(Strony[i].cbWzbr, w.Wzbroniona != 0);
    }
}

// Returns true when the values were stored or when no parameter is loaded, and false when a value
// pair is refused. All checks come before the first write, so a refusal leaves the parameter as it
// was.
bool TfrmNowyCzynnik::ZapamietajParametr() {
    if (BiezParam < 0 || BiezParam >= m_parametry.size()) return true;
    const int Typ = rbMax->isChecked() ? 0 : rbMin->isChecked() ? 1 : -1;
    const bool Wspolne = cbRodzWartDop->isChecked();
    // With common values page 0 alone is checked, otherwise pages 1 to 4. The hidden pages are
    // skipped because their contents will not be stored.
    for (int i = Wspolne ? 0 : 1; i < (Wspolne ? 1 : 5); ++i) {
        const StronaWartosci& s = Strony[i];
        if (RelacjaPoprawna(Typ, wartosc(s.eDop1), wartosc(s.eDop3))) continue;
        // The argument i - 1 is the group index, so the common page passes -1 and the page for
        // women, i = 2, passes 1.
        ui::prompter().error(kTytulBledu, KomunikatRelacji(i - 1), this);
        pgWartDop->setCurrentWidget(s.Strona);
        s.eDop1->setFocus();
        return false;
    }
    TziParam& P = m_parametry[BiezParam];
    P.NazwaParam = mNazwa->toPlainText();
    P.Jednostka = eJednostka->text();
    P.NrParam = cbNr->currentIndex() + 1;
    P.TypWartDop = Typ;
    P.Precyzja = cbPrecyzja->currentIndex();
    P.RodzWartDop = Wspolne ? 1 : 0;
    for (int g = 0; g < 4; ++g) {
        // Common values are copied from page 0 into all four groups, so each group has its own
        // full set whatever RodzWartDop says. Otherwise group g takes page g + 1. The field eDop3,
        // shown under the caption W2, goes to the member W3.
        const StronaWartosci& s = Strony[Wspolne ? 0 : g + 1];
        Wartosci(P, g) = {wartosc(s.eDop1), wartosc(s.eDop3), s.cbWzbr->isChecked() ? 1 : 0};
    }
    if (QListWidgetItem* e = lbParam->item(BiezParam)) e->setText(TekstParametru(P));
    return true;
}

// Empties the fields without touching m_parametry. With neither max nor min checked, a later
// ZapamietajParametr would see type -1, so BiezParam has to be -1 by then, as bUsunClick arranges.
void TfrmNowyCzynnik::WyczyscParametr() {
    {
        const QSignalBlocker b(mNazwa);
        mNazwa->clear();
    }
    eJednostka->clear();
    cbNr->setCurrentIndex(-1);
    cbPrecyzja->setCurrentIndex(DomPrecyzja);
    for (QRadioButton* r : {rbMax, rbMin})
        core::SilentCheck(r, false);
    for (StronaWartosci& s : Strony) {
        s.eDop1->clear();
        s.eDop3->clear();
        core::SilentCheck(s.cbWzbr, false);
    }
    rgWartDopClick();
}

void TfrmNowyCzynnik::ustawStronyWartosci(bool Wspolne) {
    for (int i = 0; i < 5; ++i)
        pgWartDop->setTabVisible(i, (i == 0) == Wspolne);
    pgWartDop->setCurrentIndex(Wspolne ? 0 : 1);
}

void TfrmNowyCzynnik::rgWartDopClick() {
    // With neither button checked the texts for max are used. All five pages are updated, hidden
    // ones too, so changing between common and separate values shows the right ranges.
    const QStringList Teksty = TekstyPrzedzialow(rbMin->isChecked() ? 1 : 0);
    for (StronaWartosci& s : Strony)
        for (int w = 0; w < 3; ++w)
            s.stDop[w]->setText(Teksty[w]);
}

void TfrmNowyCzynnik::cbRodzWartDopClick() {
    ustawStronyWartosci(cbRodzWartDop->isChecked());
    rgWartDopClick();
}

void TfrmNowyCzynnik::cbPrecyzjaChange() {
    DomPrecyzja = cbPrecyzja->currentIndex();
    // Stores the parameter and shows it again with the new number of decimals.
    lbParamClick();
}

// Copies just the name into the parameter and refreshes its row, without the value check of
// ZapamietajParametr, so the list follows the name even while the values are still incomplete.
void TfrmNowyCzynnik::mNazwaExit() {
    if (BiezParam < 0 || BiezParam >= m_parametry.size()) return;
    m_parametry[BiezParam].NazwaParam = mNazwa->toPlainText();
    lbParam->item(BiezParam)->setText(TekstParametru(m_parametry[BiezParam]));
}

void TfrmNowyCzynnik::eJednostkaExit() {
    if (BiezParam < 0 || BiezParam >= m_parametry.size()) return;
    m_parametry[BiezParam].Jednostka = eJednostka->text();
    lbParam->item(BiezParam)->setText(TekstParametru(m_parametry[BiezParam]));
}

void TfrmNowyCzynnik::bDodajClick() {
    if (m_parametry.size() >= kMaksParametrow) {
        ui::prompter().error(
            kTytulBledu, u" Nie mozna dodać kolejnego parametru. Maksymalna ilość parametrów wynosi 10 !!!"_s,
            this);
        cbNr->setFocus();
        return;
    }
    // The open parameter is stored before the dialog appears; if its values are refused, nothing
    // is added.
    if (!ZapamietajParametr()) return;
    // The dialog is created on first use and then kept, owned by this window.
    if (!m_dialogParametru) m_dialogParametru = new TfrmDefParamCzynWl(this);
    m_dialogParametru->WykonajForm();
    // An empty name after the dialog means that nothing is to be added.
    if (NowaNazwaParam.isEmpty()) return;
    ++LiczbaParam;
    TziParam P;
    P.IdCzynnWl = IdCzynnDef;
    P.NrParam = LiczbaParam;
    P.NazwaParam = NowaNazwaParam;
    P.Jednostka = NowaJednParam;
    P.Precyzja = DomPrecyzja;
    m_parametry.append(P);
    lbParam->addItem(TekstParametru(P));
    wybierzParametr(int(m_parametry.size()) - 1);
    // Stores the previous parameter once more, then makes the new one current and fills the fields
    // from it.
    lbParamClick();
}

void TfrmNowyCzynnik::bUsunClick() {
    const int Indeks = lbParam->currentRow();
    if (Indeks < 0) return;
    if (ui::prompter().yesNo(u"Usunąć parametr ?"_s, u"Usunąć wskazany parametr ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    const int Nr = m_parametry[Indeks].NrParam;
    const int Id = m_parametry[Indeks].IdParam;
    m_parametry.removeAt(Indeks);
    // Taking out the row moves the selection to a neighbour; the flag keeps that from loading it
    // at this point.
    m_wyborParametru = true;
    delete lbParam->takeItem(Indeks);
    m_wyborParametru = false;
    // The fields still show the removed parameter. With -1 the next lbParamClick skips storing, so
    // these values do not overwrite the parameter that moved into its place.
    BiezParam = -1;
    // The ids of removed parameters are collected here; one without a positive id needs no entry.
    if (Id > 0) UsunieteParam << Id;
    // On yes, higher numbers move down by one: after removing number 2 from 1, 2, 3, 4 the rest
    // become 1, 2, 3. On no, the numbers stay 1, 3, 4.
    if (ui::prompter().yesNo(
            kZmianaNumeracji,
            u"Usunięcie parametru wymaga ponownego przenumerowania wszystkich parametrów.\n\r"
            u"Czy program ma przeprowadzić ten proces w sposób automatyczny ?"_s,
            ui::Answer::Yes, this) == ui::Answer::Yes)
        for (TziParam& P : m_parametry)
            if (P.NrParam > Nr) --P.NrParam;
    if (m_parametry.isEmpty()) {
        WyczyscParametr();
        return;
    }
    wybierzParametr(0);
    lbParamClick();
}

void TfrmNowyCzynnik::cbNrChange() {
    if (BiezParam < 0) return;
    const int N = cbNr->currentIndex() + 1;
    if (N > m_parametry.size()) {
        ui::prompter().error(
            kTytulBledu, u" Numer parametru nie może być wiekszy od aktualnej ilości parametrów !!!"_s, this);
        // The parameter keeps the number it has.
        cbNr->setCurrentIndex(m_parametry[BiezParam].NrParam - 1);
        cbNr->setFocus();
        return;
    }
    if (N == m_parametry[BiezParam].NrParam || m_parametry.size() < 2) return;
    // On no, the list box keeps the new number and the next ZapamietajParametr stores it as it is.
    // Two parameters may then share a number, which sprawdzParametry looks for.
    if (ui::prompter().yesNo(kZmianaNumeracji,
                             u"Zmiana numeru wymaga ponownego przenumerowania wszystkich parametrów.\n\r"
                             u"Czy program ma przeprowadzić ten proces w sposób automatyczny ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    // What was typed for the parameter is kept before the list is renumbered (with its old number).
    cbNr->setCurrentIndex(m_parametry[BiezParam].NrParam - 1);
    if (!ZapamietajParametr()) return;
    QList<int> Numery;
    for (const TziParam& P : m_parametry)
        Numery << P.NrParam;
    // Numery is in the order of m_parametry before and after the call, so the results can be
    // written back by index.
    Numery = PrzenumerujParametry(Numery, BiezParam, N);
    for (int i = 0; i < m_parametry.size(); ++i)
        m_parametry[i].NrParam = Numery[i];
    // The callback repeats the swaps of the sort on m_parametry, so that whole parameters move
    // along with their numbers.
    SortujParametry(Numery, [this](int i, int j) { m_parametry.swapItemsAt(i, j); });
    // After the sort the old index may point to another parameter, while the fields still hold the
    // previous one.
    BiezParam = -1;
    odswiezListeParametrow();
    wybierzParametr(0);
    lbParamClick();
}

// The result is reversed: true means that the page is refused and the window must not go on, false
// that the parameters are in order.
bool TfrmNowyCzynnik::sprawdzParametry() {
    if (!ZapamietajParametr()) return true;
    if (BiezParam == -1) {
        ui::prompter().message(u" Musi być zdefiniowany przynajmniej jeden parametr !!!"_s, this);
        lbParam->setFocus();
        return true;
    }
    QList<int> Numery;
    for (const TziParam& P : m_parametry)
        Numery << P.NrParam;
    if (!PowtorzoneNumery(Numery)) return false;
    if (ui::prompter().yesNo(kZmianaNumeracji,
                             u"Wykryto powielanie się numerów parametrów !!!\n\r"
                             u"Istnieje konieczność ponownego przenumerowania wszystkich parametrów.\n\r"
                             u"Czy program ma przeprowadzić ten proces w sposób automatyczny ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return true;
    // Numbers are given by position in the list, so 1, 2, 2 becomes 1, 2, 3.
    for (int i = 0; i < m_parametry.size(); ++i)
        m_parametry[i].NrParam = i + 1;
    // The list box must follow the new number, or the next ZapamietajParametr would write the old
    // one back.
    if (BiezParam >= 0) cbNr->setCurrentIndex(m_parametry[BiezParam].NrParam - 1);
    return false;
}

} // namespace kelm::own
