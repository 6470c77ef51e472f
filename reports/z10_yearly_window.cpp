/*
 * Runs a modal dialog that edits one workstation's accident and disease figures for one year. The
 * row table from wierszeZ10() drives it: each row's suffix, joined to a column letter, is the key
 * under which m_pola holds the edit, and its Kwota flag selects amount or whole number.
 * WykonajForm sets the workstation and reference year, loads the record through CzytajRok and then
 * enters the modal loop. While the user types, eventFilter checks the field being left and
 * refreshes the row total. bOKClick checks every W and C figure again before storing, and m_rok
 * and m_id tell it which record the edits belong to.
 */
#include "reports/z10_yearly_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/my_ini_file.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_registry.h"
#include "core/window_style.h"
#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/window_style.h"
#include "reports/z10_yearly.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The texts beside the rows: one per count or amount row, or one per benefit group of a
// "Liczba" and a "Koszt" row.
struct OpisWierszyZ10 {
    // Zero-based first row and the number of rows covered, 1 or 2; with 2, the first row is the
    // count and the second the cost.
    int Pierwszy, Ile;
    const char16_t* Tekst;
};
// The ranges follow the row order of wierszeZ10() without gaps: five single rows (0 to 4), then
// five pairs (5 to 14). A row outside every range would get neither a label nor a name in the
// warnings.
constexpr OpisWierszyZ10 kOpisyZ10[] = {
    {0, 1, u"Liczba przypadków"},
    {1, 1, u"Liczba dni absencji ogółem"},
    {2, 1, u"w tym : finansowanych przez zakład"},
    {3, 1, u"Kwota (w PLN) wypłaconych zasiłków chorobowych"},
    {4, 1, u"w tym : finasowanych ze środków zakładu"},
    {5, 2, u"Odszkodowania z tytułu wypadków przy pracy i chorób zawodowych"},
    {7, 2, u"Świadczenia wyrównawcze z tytułu wypadków przy pracy lub  chorób zawodowych"},
    {9, 2, u"Dodatki wyrównawcze z tytułu przeniesienia do innej pracy wskutek wypadków przy pracy lub chorób "
           u"zawodowych"},
    {11, 2, u"Zasiłki wyrównawcze z tytułu odbywania rehabilitacji zawodowej"},
    {13, 2, u"Pozostałe świadczenia"},
};

// The suffix ties a row to its edits: it ends their object names and their m_pola keys, and
// wierszZ10 turns it back into the row index.
QString sufiksZ10(int i) {
    return QString::fromUtf16(wierszeZ10()[size_t(i)].Sufiks);
}

// The text of a row as the window shows it beside the row ("w tym" rows after the row they part).
QString opisWierszaZ10(int Wiersz) {
    QString Opis;
    // The upper bound is exclusive: row 8 falls in {7, 2} because 7 <= 8 < 9, and as it is not the
    // first row of the pair it gets " - koszt".
    for (const OpisWierszyZ10& o : kOpisyZ10)
        if (Wiersz >= o.Pierwszy && Wiersz < o.Pierwszy + o.Ile)
            Opis = QString::fromUtf16(o.Tekst).simplified() +
                   (o.Ile == 2 ? (Wiersz == o.Pierwszy ? u" - liczba"_s : u" - koszt"_s) : QString());
    // A "w tym" text means nothing alone, so the preceding row's text goes in front: row 2 becomes
    // row 1's text plus its own. The recursion ends there because row 1 does not start with "w
    // tym"; rows 4 and 3 work the same way.
    if (Opis.startsWith(u"w tym"_s) && Wiersz > 0) Opis = opisWierszaZ10(Wiersz - 1) + u' ' + Opis;
    return Opis;
}

// The field of a row and column ('W' or 'C') as the window shows it.
QString nazwaPolaZ10(int Wiersz, QChar Kolumna) {
    // Every letter other than 'W' is named as the disease column, so this suits 'W' and 'C' but
    // not the total column 'O'.
    return opisWierszaZ10(Wiersz) + (Kolumna == u'W' ? u" (wypadki przy pracy)"_s : u" (choroby zawodowe)"_s);
}

// The figure typed into an edit: a whole number, or an amount (the decimal comma taken); none for
// any other text. Empty counts as 0.
std::optional<double> wartoscZ10(const QLineEdit* Pole, bool Kwota) {
    const QString t = Pole->text().trimmed();
    if (t.isEmpty()) return 0.0;
    if (Kwota) return core::LiczbaWpisana(t);
    if (const std::optional<int> v = core::TryStrToInt(t)) return double(*v);
    // No value is kept distinct from 0, so bladZ10 can refuse the text while PrzeliczSume counts
    // it as 0.
    return std::nullopt;
}

// Why the figure of row Wiersz, column Kolumna cannot be stored (empty when it can): counts and
// amounts are numbers, never negative.
QString bladZ10(const QLineEdit* Pole, int Wiersz, QChar Kolumna) {
    const bool Kwota = wierszeZ10()[size_t(Wiersz)].Kwota;
    const std::optional<double> v = wartoscZ10(Pole, Kwota);
    // This test has to come before *v is read below. The three texts go into one arg() call, so a
    // "%2" typed by the user is not taken for a placeholder.
    if (!v)
        return u"'%1' nie jest poprawną %2 (pole \"%3\")."_s.arg(
            Pole->text().trimmed(), Kwota ? u"kwotą"_s : u"liczbą całkowitą"_s, nazwaPolaZ10(Wiersz, Kolumna));
    if (*v < 0) return u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(nazwaPolaZ10(Wiersz, Kolumna));
    return {};
}

} // namespace

TfrmZ10Info::TfrmZ10Info(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmZ10Info"_s);
    setWindowTitle(u"Dane do sprawozdania Z10"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* naglowek = new QLabel(
        u"Wypadki przy pracy i choroby zawodowe na stanowisku pracy oraz przyznane świadczenia "_s, this);
    naglowek->setObjectName(u"lNaglowek"_s);
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);
    l->addWidget(naglowek);

    auto* g = new QGridLayout;
    // Grid columns 0 and 1 hold the description and the "Liczba"/"Koszt" labels, so the figures
    // start at column 2. Grid row 0 holds the headings, which puts data row i in grid row 1 + i.
    int k = 2;
    for (const char16_t* t : {u"Wypadki przy pracy", u"Choroby zawodowe", u"Ogółem"}) {
        auto* n = new QLabel(QString::fromUtf16(t), this);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 0, k++);
    }
    for (const OpisWierszyZ10& o : kOpisyZ10) {
        auto* opis = new QLabel(QString::fromUtf16(o.Tekst), this);
        opis->setWordWrap(true);
        opis->setMinimumWidth(320);
        // The description of a pair spans both of its rows: {5, 2} covers grid rows 6 and 7, with
        // "Liczba" in row 6 and "Koszt" in row 7.
        g->addWidget(opis, 1 + o.Pierwszy, 0, o.Ile, 1);
        if (o.Ile == 2) {
            g->addWidget(new QLabel(u"Liczba"_s, this), 1 + o.Pierwszy, 1);
            g->addWidget(new QLabel(u"Koszt"_s, this), 2 + o.Pierwszy, 1);
        }
    }
    for (int i = 0; i < kWierszeZ10; ++i) {
        int kol = 2;
        for (QChar c : {u'W', u'C', u'O'}) {
            auto* e = new QLineEdit(this);
            // The name is 'e', the column letter and the suffix, as in "eWLiczPrzyp". eventFilter
            // takes it apart by position, so a change of this pattern has to be made there too.
            e->setObjectName(u"e"_s + c + sufiksZ10(i));
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(110);
            // Totals are computed, so they take neither focus nor the event filter.
            if (c == u'O') {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            } else {
                e->installEventFilter(this);
            }
            // This is the object name without its 'e', the same key that Pole() builds; FormShow
            // recognises the totals by the leading 'O'.
            m_pola.insert(c + sufiksZ10(i), e);
            g->addWidget(e, 1 + i, kol++);
        }
    }
    l->addLayout(g);

    auto* dol = new QHBoxLayout;
    auto* lRok = new QLabel(u"Rok:"_s, this);
    eRok = new QLineEdit(this);
    eRok->setObjectName(u"eRok"_s);
    eRok->setToolTip(u"Rok bieżący lub do 40 lat wstecz."_s);
    eRok->setMaximumWidth(70);
    eRok->installEventFilter(this);
    lRok->setBuddy(eRok);
    bbPobierz = core::przycisk(this, u"bbPobierz"_s, u"Pobierz"_s);
    bOK = core::przycisk(this, u"bOK"_s, u"Ok"_s);
    // Enter in an edit clicks this button while the focus may still be in that edit, so bOKClick
    // cannot count on eventFilter having checked the last field.
    bOK->setDefault(true);
    bOK->setToolTip(u"Wprowadzenie danych o wypadkach i chorobach"_s);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    dol->addWidget(lRok);
    dol->addWidget(eRok);
    dol->addWidget(bbPobierz);
    dol->addStretch(1);
    dol->addWidget(bOK);
    dol->addWidget(bAnuluj);
    l->addLayout(dol);

    connect(bbPobierz, &QPushButton::clicked, this, db::guard([this] { bbPobierzClick(); }, this));
    connect(bOK, &QPushButton::clicked, this, db::guard([this] { bOKClick(); }, this));
    // Calling QDialog::done directly goes past reject(), so "Anuluj" closes without the question
    // that Escape and the close box raise.
    connect(bAnuluj, &QPushButton::clicked, this, [this] { QDialog::done(core::mrIgnore); });
    ui::setHelpContext(this, KontekstPomocy);
    core::CzytajRozmiarFormy(this);
}

// Gives null for an unknown key, and the callers here use the result unchecked, so the suffix has
// to come from the row table.
QLineEdit* TfrmZ10Info::Pole(QChar Kolumna, const QString& Sufiks) const {
    return m_pola.value(Kolumna + Sufiks);
}

// Returns mrCancel without showing the window when there is no current workstation or when the
// first load fails.
int TfrmZ10Info::WykonajForm() {
    framework::TStanowisko* St = registry::TfrmStanowiska::BiezStanowisko();
    if (!St) return core::mrCancel;
    // Set before CzytajRok runs, because the load reads the workstation from this member.
    m_idStan = St->Id;
    const QDate DataStanu = registry::TfrmStanowiska::DataStanu();
    m_rokOdn = (DataStanu.isValid() ? DataStanu : QDate::currentDate()).year();
    eRok->setText(QString::number(m_rokOdn));
    if (!db::guarded([this] { CzytajRok(eRok->text()); }, this)) return core::mrCancel;
    const int Wynik = exec();
    core::ZapiszRozmiarFormy(this);
    return Wynik;
}

void TfrmZ10Info::PokazWartosc(QLineEdit* Pole, double Wartosc, bool Kwota) {
    Pole->setText(Kwota ? core::FormatujDwaMiejsca(Wartosc) : QString::number(qint64(std::llround(Wartosc))));
}

void TfrmZ10Info::CzytajRok(const QString& Rok) {
    const int R = core::StrToInt(Rok);
    db::Transaction Tr(core::DajBazeDanych());
    const std::optional<DaneZ10> D = CzytajDaneZ10(Tr, m_idStan, R);
    Tr.commit();
    // The year, the Id and the edits change only after the read has succeeded, so a read that
    // throws leaves the previous year's state whole.
    m_rok = R;
    m_id = D ? D->Id : 0;
    if (D) eRok->setText(QString::number(D->Rok));
    // Every row is written even without a record, so no figure of the previously shown year
    // remains under the new one.
    for (int i = 0; i < kWierszeZ10; ++i) {
        const bool Kwota = wierszeZ10()[size_t(i)].Kwota;
        PokazWartosc(Pole(u'W', sufiksZ10(i)), D ? D->W[size_t(i)] : 0.0, Kwota);
        PokazWartosc(Pole(u'C', sufiksZ10(i)), D ? D->C[size_t(i)] : 0.0, Kwota);
        // Comes after both edits are filled, because the total is computed from their texts.
        PrzeliczSume(i);
    }
}

void TfrmZ10Info::PrzeliczSume(int Wiersz) {
    const QString s = sufiksZ10(Wiersz);
    const bool Kwota = wierszeZ10()[size_t(Wiersz)].Kwota;
    // A text that is no figure counts as nothing here; "Ok" tells it.
    const double w = wartoscZ10(Pole(u'W', s), Kwota).value_or(0);
    const double c = wartoscZ10(Pole(u'C', s), Kwota).value_or(0);
    // Counts are added as 64-bit numbers, so two values near the int limit do not overflow. With
    // "3" in W and "abc" in C the total shows 3.
    Pole(u'O', s)->setText(Kwota ? core::FormatujDwaMiejsca(w + c) : QString::number(qint64(w) + qint64(c)));
}

void TfrmZ10Info::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Rights are applied at each showing, so a change of rights between two openings takes effect.
    FormShow();
}

void TfrmZ10Info::FormShow() {
    // Only the full right changes the figures; any other value only shows them.
    m_pelny = core::Prawa().ASWIAD == core::pdPelny;
    // A read-only edit is also skipped by eventFilter, so without the full right leaving a field
    // neither checks nor loads anything.
    eRok->setReadOnly(!m_pelny);
    for (auto it = m_pola.cbegin(); it != m_pola.cend(); ++it)
        if (!it.key().startsWith(u'O')) it.value()->setReadOnly(!m_pelny);
    bbPobierz->setEnabled(m_pelny);
}

void TfrmZ10Info::OnExitRok() {
    const int Rok = core::StrToInt(eRok->text());
    // A refused year is replaced by the reference year, which is then loaded below, so the year
    // shown and the figures stay together. Loading overwrites whatever was typed for the year
    // shown before.
    if (!RokZ10Dozwolony(Rok, m_rokOdn)) {
        ui::prompter().warning(u"Ostrzeżenie"_s, u" Podaj właściwą datę! Bieżący rok lub poprzednie lata! "_s, this);
        eRok->setFocus();
        eRok->setText(QString::number(m_rokOdn));
    }
    CzytajRok(eRok->text());
}

bool TfrmZ10Info::eventFilter(QObject* o, QEvent* e) {
    if (isVisible() && core::OpuszczaPole(e))
        if (auto* Edit = qobject_cast<QLineEdit*>(o); Edit && !Edit->isReadOnly()) {
            // A click on "Anuluj" leaves the edit too: nothing is checked on the way out; "Ok"
            // checks every figure itself.
            const QWidget* Cel = QApplication::focusWidget();
            // Nothing is checked when no widget has the focus or when it went to "Anuluj". Moving
            // to "Ok" skips the check for a figure but not for the year: a changed year still has
            // to be loaded before bOKClick compares it with m_rok.
            if (!Cel || (Cel != bAnuluj && (Cel != bOK || Edit == eRok))) {
                if (Edit == eRok) {
                    // The year loaded stays when the text is the same.
                    if (Edit->text().trimmed() != QString::number(m_rok))
                        db::guarded([this] { OnExitRok(); }, this);
                } else {
                    // For "eWLiczPrzyp", mid(2) gives the suffix "LiczPrzyp" and at(1) gives the
                    // column 'W'.
                    const int Wiersz = wierszZ10(Edit->objectName().mid(2));
                    if (Wiersz >= 0) {
                        // A refused figure is told and gets the focus back for its correction;
                        // the total follows a figure taken.
                        if (const QString Blad = bladZ10(Edit, Wiersz, Edit->objectName().at(1)); !Blad.isEmpty()) {
                            ui::prompter().warning(u"Ostrzeżenie"_s, Blad, this);
                            // The zero timer puts the focus back after the current focus change
                            // has finished; done at once, it would interfere with the change still
                            // under way. With Edit as the context object, the call is dropped if
                            // the edit is gone by then.
                            QTimer::singleShot(0, Edit, [Edit] {
                                Edit->setFocus();
                                Edit->selectAll();
                            });
                        } else {
                            PrzeliczSume(Wiersz);
                        }
                    }
                }
            }
        }
    // The event is passed on whatever the check said, so the edit still does its own handling.
    return QDialog::eventFilter(o, e);
}

void TfrmZ10Info::bbPobierzClick() {
    if (!core::SprawdzPrawoZapisu(m_pelny ? core::pdPelny : core::pdOdczyt, this)) return;
    const int Rok = core::StrToInt(eRok->text());
    const bool DataZgloszenia =
        core::StrToInt(core::IniFile().CzytajUstawienie(u"GLOBAL"_s, u"DataOdniesienia"_s)) != 0;
    db::Transaction Tr(core::DajBazeDanych());
    // The registry is only read here: the results go into the edits and reach the database when
    // "Ok" stores them.
    const WypadkiZ10 W = PobierzWypadkiZ10(Tr, m_idStan, Rok, DataZgloszenia);
    Tr.commit();
    // Five fields of the W column are replaced; the C column and the other W rows keep what was
    // typed.
    Pole(u'W', u"LiczPrzyp"_s)->setText(QString::number(W.LiczbaWypadkow));
    Pole(u'W', u"LiczOdszWyp"_s)->setText(QString::number(W.LiczbaOdszkodowan));
    Pole(u'W', u"LiczAbsOgl"_s)->setText(QString::number(W.DniNiezdolnosci));
    Pole(u'W', u"LiczAbsZak"_s)->setText(QString::number(W.DniNiezdolnosci));
    Pole(u'W', u"KoszOdszWyp"_s)->setText(core::FormatujDwaMiejsca(W.KwotaOdszkodowan));
    // Setting a text from code does not count as leaving the field, so the totals are refreshed
    // here. The list has to name the same rows as the lines above.
    for (const char16_t* s : {u"LiczPrzyp", u"LiczOdszWyp", u"LiczAbsOgl", u"LiczAbsZak", u"KoszOdszWyp"})
        PrzeliczSume(wierszZ10(QString::fromUtf16(s)));
}

void TfrmZ10Info::bOKClick() {
    // Without the full right there is nothing to store, so "Ok" just closes the window.
    if (!m_pelny) {
        QDialog::done(core::mrOk);
        return;
    }
    // A year typed and not yet left is loaded first: the figures shown are always the year's.
    if (eRok->text().trimmed() != QString::number(m_rok)) {
        // The window stays open after this load, so the user sees the figures of the new year and
        // a second "Ok" stores them.
        OnExitRok();
        return;
    }
    DaneZ10 D;
    D.Id = m_id;
    D.IdStan = m_idStan;
    D.Rok = m_rok;
    // Checking and collecting share one loop that runs before any transaction is opened, so the
    // first bad figure, W before C in each row, stops the work with the database untouched.
    for (int i = 0; i < kWierszeZ10; ++i) {
        const bool Kwota = wierszeZ10()[size_t(i)].Kwota;
        for (QChar c : {u'W', u'C'}) {
            QLineEdit* e = Pole(c, sufiksZ10(i));
            // Refused with the field named: nothing is stored.
            if (const QString Blad = bladZ10(e, i, c); !Blad.isEmpty()) {
                ui::prompter().warning(u"Ostrzeżenie"_s, Blad, this);
                e->setFocus();
                e->selectAll();
                return;
            }
            (c == u'W' ? D.W : D.C)[size_t(i)] = wartoscZ10(e, Kwota).value_or(0);
        }
    }
    // Stored while the window is open: a failure leaves everything typed in place.
    db::Transaction Tr(core::DajBazeDanych());
    ZapiszDaneZ10(Tr, D);
    Tr.commit();
    // Taken over after the commit, so a failed save leaves m_id as it was.
    m_id = D.Id;
    QDialog::done(core::mrOk);
}

// The question comes whether or not anything was changed, and any answer but Yes keeps the window
// open.
void TfrmZ10Info::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    QDialog::done(core::mrCancel);
}

// The same window serves later openings, so its members still hold the last workstation and year
// until WykonajForm sets them again.
TfrmZ10Info* frmZ10Info() {
    return registry::oknoNaZadanie<TfrmZ10Info>();
}

} // namespace kelm::reports
