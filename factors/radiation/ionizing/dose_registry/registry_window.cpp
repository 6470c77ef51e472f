/*
 * Lets the user view, rate and store one employee's doses for one year. WykonajForm reads the
 * employees into m_rekordy in the order of the list, and Rekord() is the one now shown. Doses go
 * from the database into the record, from there by PokazDane into the edits, and on "Zapisz" back
 * by dawkiZEdycji into the record and the database. Leaving an edit rates the doses in edExit.
 * Zmiany marks edits not yet stored, and commands that change the employee or year ask about them
 * first and stop when storing fails.
 */
#include "factors/radiation/ionizing/dose_registry/registry_window.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/radiation/ionizing/dose_registry/quarterly_editor.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

namespace {

using radiation::DawkiRoku;
using radiation::KategoriaOsoby;

// The red part is the lowest byte: 255 is red alone, 65535 is 255 red with 255 green and so
// yellow, and 32768 is 128 in the green byte.
constexpr ui::TColor kZielony = 32768;
constexpr ui::TColor kZolty = 65535;
constexpr ui::TColor kCzerwony = 255;
constexpr ui::TColor kCzarny = 0;

QLineEdit* pole(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(TylkoOdczyt);
    e->setMaximumWidth(110);
    return e;
}

QLabel* etykieta(QWidget* Rodzic, const QString& Nazwa, const QString& Tekst) {
    auto* l = new QLabel(Tekst, Rodzic);
    l->setObjectName(Nazwa);
    l->setWordWrap(true);
    return l;
}

// The value an edit stands for: the stored value while the edit shows it as it was shown, the
// number typed otherwise (0 for a text that is no number, which edExit has already refused).
float wartoscPola(const QLineEdit* Pole, float Zapamietana) {
    // Keeps the digits the edit does not show: without this, storing an untouched edit would
    // replace the stored float by its formatted text.
    if (Pole->text() == core::FormatujLiczbeSingle(Zapamietana)) return Zapamietana;
    return float(core::LiczbaWpisana(Pole->text()).value_or(0.0));
}

// Why a typed dose cannot be stored (empty when it can): doses are never negative.
QString bladDawki(const QLineEdit* Pole) {
    const std::optional<double> v = core::LiczbaWpisana(Pole->text());
    if (v && *v < 0) return u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(Pole->accessibleName());
    return {};
}

} // namespace

TfrmOsPromJon::TfrmOsPromJon(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmOsPromJon"_s);
    setWindowTitle(u"Roczne podsumowanie otrzymanych dawek promieniowania jonizującego"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* glowny = new QVBoxLayout(this);
    auto* srodek = new QHBoxLayout;
    glowny->addLayout(srodek, 1);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Lista pracowników:"_s, this));
    lbPracow = new QListWidget(this);
    lbPracow->setObjectName(u"lbPracow"_s);
    lbPracow->setMinimumWidth(200);
    lewa->addWidget(lbPracow, 1);
    srodek->addLayout(lewa, 1);

    auto* prawa = new QVBoxLayout;
    srodek->addLayout(prawa, 3);
    pMain = new QWidget(this);
    pMain->setObjectName(u"pMain"_s);
    auto* siatka = new QGridLayout(pMain);
    lRok = etykieta(pMain, u"lRok"_s, u"Dane za rok :"_s);
    eRok = pole(pMain, u"eRok"_s, false);
    eRok->setMaxLength(4);
    dtRok = new QDateEdit(pMain);
    dtRok->setObjectName(u"dtRok"_s);
    dtRok->setDisplayFormat(u"yyyy"_s);
    dtRok->setCalendarPopup(false);
    // Qt's own minimum for a date edit is in 1752; with it an earlier typed year would be moved up
    // to that date.
    dtRok->setMinimumDate(QDate(1, 1, 1));
    bPokaz = core::przycisk(pMain, u"bPokaz"_s, u"Pokaż"_s, this, [this] { bPokazClick(); });
    auto* rok = new QHBoxLayout;
    rok->addWidget(lRok);
    rok->addWidget(eRok);
    rok->addWidget(dtRok);
    rok->addWidget(bPokaz);
    rok->addStretch(1);
    siatka->addLayout(rok, 0, 0, 1, 4);
    siatka->addWidget(etykieta(pMain, u"lWartZm"_s, u"Wartość zmierzona w ciągu roku"_s), 1, 1);
    siatka->addWidget(etykieta(pMain, u"lWartDop"_s, u"Wartość dopuszczalna w ciągu roku"_s), 1, 2);
    siatka->addWidget(etykieta(pMain, u"lMlod"_s, u"młodociani :"_s), 1, 3);
    struct Wiersz {
        QString Etykieta, Nazwa, Tekst;
        QLineEdit **Pom, **Dop, **Mlod;
    };
    const Wiersz wiersze[] = {
        {u"lDawSkut"_s, u"DawSkut"_s, u"Dawka skuteczna (efektywna) E [mSv] :"_s, &ePomDawSkut, &eDopDawSkut,
         &eDopDawSkutMlod},
        {u"lDawRownOczy"_s, u"DawRownOczy"_s, u"Dawka równoważna dla oczu [mSv] :"_s, &ePomDawRownOczy,
         &eDopDawRownOczy, &eDopDawRownOczyMlod},
        {u"lDawRownSkora"_s, u"DawRownSkora"_s, u"Dawka równoważna dla skóry [mSv] :"_s, &ePomDawRownSkora,
         &eDopDawRownSkora, &eDopDawRownSkoraMlod},
        {u"lDawRownInne"_s, u"DawRownInne"_s,
         u"Dawka równoważna dla dłoni, przedramion, stóp i podudzi [mSv] :"_s, &ePomDawRownInne,
         &eDopDawRownInne, &eDopDawRownInneMlod},
    };
    // Grid rows 0 and 1 hold the year and the headings. The effective dose takes rows 2 to 4, the
    // other doses 5, 6 and 7, and the buttons end up in row 8.
    int w = 2;
    for (const Wiersz& r : wiersze) {
        siatka->addWidget(etykieta(pMain, r.Etykieta, r.Tekst), w, 0);
        *r.Pom = pole(pMain, u"ePom"_s + r.Nazwa, false);
        (*r.Pom)->setAccessibleName(r.Tekst.chopped(2));
        *r.Dop = pole(pMain, u"eDop"_s + r.Nazwa, true);
        *r.Mlod = pole(pMain, u"eDop"_s + r.Nazwa + u"Mlod"_s, true);
        siatka->addWidget(*r.Pom, w, 1);
        siatka->addWidget(*r.Dop, w, 2);
        siatka->addWidget(*r.Mlod, w, 3);
        ++w;
        if (r.Pom == &ePomDawSkut) {
            // The effective dose also has the four preceding years and the five-year limit.
            siatka->addWidget(etykieta(pMain, u"lPom4DawSkut"_s, u"Dawka w ostatnich 4 latach"_s), w, 1);
            siatka->addWidget(etykieta(pMain, u"lDop5DawSkut"_s, u"Wartość dopuszczalna w ciągu 5 lat"_s), w,
                              2);
            ++w;
            ePom4DawSkut = pole(pMain, u"ePom4DawSkut"_s, true);
            eDop5DawSkut = pole(pMain, u"eDop5DawSkut"_s, true);
            siatka->addWidget(ePom4DawSkut, w, 1);
            siatka->addWidget(eDop5DawSkut, w, 2);
            ++w;
        }
    }
    bZapisz = core::przycisk(pMain, u"bZapisz"_s, u"Zapisz"_s, this, [this] { bZapiszClick(); });
    bUsun = core::przycisk(pMain, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(bZapisz);
    przyciski->addWidget(bUsun);
    siatka->addLayout(przyciski, w, 0, 1, 4);
    prawa->addWidget(pMain);

    auto* dol = new QHBoxLayout;
    gbOcena = new QGroupBox(u"Ocena"_s, this);
    gbOcena->setObjectName(u"gbOcena"_s);
    auto* oc = new QHBoxLayout(gbOcena);
    auto radio = [this, oc](const QString& Nazwa, const QString& Tekst) {
        auto* r = new QRadioButton(Tekst, gbOcena);
        r->setObjectName(Nazwa);
        // Shows the rating only: no click, no focus, and none checked for 0 and 40.
        r->setAutoExclusive(false);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setFocusPolicy(Qt::NoFocus);
        // Its face shows the rating's colour.
        r->setBackgroundRole(QPalette::Window);
        oc->addWidget(r);
        return r;
    };
    rbOcenaMale = radio(u"rbOcenaMale"_s, u"Małe"_s);
    rbOcenaSrednie = radio(u"rbOcenaSrednie"_s, u"Średnie"_s);
    rbOcenaDuze = radio(u"rbOcenaDuze"_s, u"Duże"_s);
    dol->addWidget(gbOcena, 1);
    auto* gbDane = new QGroupBox(u" Dane pomiarowe "_s, this);
    gbDane->setObjectName(u"gbDanePomiarowe"_s);
    auto* dp = new QHBoxLayout(gbDane);
    bPomEdc = core::przycisk(gbDane, u"bPomEdc"_s, u"Edycja"_s, this, [this] { bPomEdcClick(); });
    bPomPgl = core::przycisk(gbDane, u"bPomPgl"_s, u"Podgląd"_s, this, [this] { bPomPglClick(); });
    dp->addWidget(bPomEdc);
    dp->addWidget(bPomPgl);
    dol->addWidget(gbDane);
    prawa->addLayout(dol);
    prawa->addStretch(1);

    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { bZamknijClick(); });
    glowny->addWidget(bZamknij, 0, Qt::AlignRight);
    // Enter in an edit moves nowhere and presses no button.
    for (auto* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    // textChanged also comes when the program fills an edit, so code that shows data has to set
    // Zmiany back to false afterwards.
    for (QLineEdit* e : edycjePomiarow()) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { Zmiany = true; });
    }
    connect(ePom4DawSkut, &QLineEdit::textChanged, this, [this] { Zmiany = true; });
    eRok->installEventFilter(this);
    // db::guard keeps an exception of a handler from leaving the slot, which Qt does not support.
    connect(dtRok, &QDateEdit::dateChanged, this, db::guard([this] { dtRokChange(); }, this));
    connect(lbPracow, &QListWidget::currentRowChanged, this, db::guard([this] { lbPracowClick(); }, this));
    resize(860, 440);
    core::CzytajRozmiarFormy(this);
}

TfrmOsPromJon::~TfrmOsPromJon() = default;

void TfrmOsPromJon::hideEvent(QHideEvent* e) {
    core::ZapiszRozmiarFormy(this);
    QDialog::hideEvent(e);
}

TfrmOsPromJon& TfrmOsPromJon::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmOsPromJon>(u"TfrmOsPromJon"_s);
}

bool TfrmOsPromJon::pelnePrawo() const {
    return core::PelnePrawo(m_prawo);
}

QList<QLineEdit*> TfrmOsPromJon::edycjePomiarow() const {
    return {ePomDawSkut, ePomDawRownOczy, ePomDawRownSkora, ePomDawRownInne};
}

// List row and index in m_rekordy are the same number. The result is null while BiezPracownik is
// -1, that is without employees, and callers have to check it.
TOsPromJon* TfrmOsPromJon::Rekord() const {
    if (BiezPracownik < 0 || BiezPracownik >= int(m_rekordy.size())) return nullptr;
    return m_rekordy[size_t(BiezPracownik)].get();
}

int TfrmOsPromJon::rokStanu() const {
    const QDate d = core::programState().DataStanu;
    return (d.isValid() ? d : QDate::currentDate()).year();
}

std::optional<int> TfrmOsPromJon::rokZEdycji() {
    const std::optional<int> Rok = radiation::RokZTekstu(eRok->text());
    if (Rok) {
        m_zglosznyRok.reset();
        return Rok;
    }
    // Leaving the edit for "Pokaż" checks the same text twice: it is told once.
    if (m_zglosznyRok != eRok->text()) ui::prompter().message(u"Zły format danych!"_s, this);
    m_zglosznyRok = eRok->text();
    // The focus is still moving when an edit is left, so it is brought back only after the event
    // has been handled.
    QTimer::singleShot(0, eRok, [this] { eRok->setFocus(); });
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Opening

void TfrmOsPromJon::WykonajForm(int IdStan) {
    // The form may be opened repeatedly, so the right, the ratios, the flags and the records of
    // the last opening are reset first. BiezPracownik goes to -1 before the records are deleted,
    // which makes Rekord() null in the meantime.
    m_prawo = core::Prawa().PPROMIEN;
    Stosunki = {};
    Zmiany = false;
    RokDoPokazania = false;
    BiezPracownik = -1;
    {
        const QSignalBlocker b(lbPracow);
        lbPracow->clear();
    }
    m_rekordy.clear();
    const QDate DataStanu =
        core::programState().DataStanu.isValid() ? core::programState().DataStanu : QDate::currentDate();
    db::guarded(
        [&] {
            // One snapshot serves the list and all records, so changes stored by others meanwhile
            // cannot mix in. The query takes people employed on DataStanu: started by then and not
            // ended, or ended on that day or later.
            db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
            db::Query q(Tr, u"SELECT o.IdOsoby, o.Nazwisko, o.Imie, o.Plec FROM ODanOs o "
                            u"JOIN OPracow p ON p.IdPrac = o.IdOsoby WHERE p.IdStan = :IdStan "
                            u"AND p.DataZatr <= :Data AND (p.DataZak IS NULL OR p.DataZak >= :Data) "
                            u"ORDER BY o.Nazwisko, o.Imie"_s);
            q.bind(u"IdStan"_s, IdStan).bind(u"Data"_s, DataStanu).exec();
            while (q.next()) {
                DodajPracownika(q.value(1).toString().trimmed() + u' ' + q.value(2).toString().trimmed(),
                                q.value(0).toInt(), DataStanu.year(), q.value(3).toInt());
                m_rekordy.back()->Wczytaj(Tr, DataStanu.year());
            }
            Tr.commit();
        },
        this);
    lbPracow->setProperty("scrollWidth", core::DajSzerokoscListy(lbPracow));
    {
        const QSignalBlocker b(dtRok);
        dtRok->setDate(DataStanu);
    }
    eRok->setText(QString::number(DataStanu.year()));
    if (!m_rekordy.empty()) {
        {
            const QSignalBlocker b(lbPracow);
            // Done without a signal: the record is already loaded, and lbPracowClick would read it
            // a second time.
            lbPracow->setCurrentRow(0);
        }
        BiezPracownik = 0;
        PokazDane();
    } else {
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->clear();
        PokazOcene(radiation::kOcenaNieustalona);
        // clear() has raised Zmiany through textChanged, and there is nothing to store.
        Zmiany = false;
        ustawDostepnosc();
    }
    exec();
}

void TfrmOsPromJon::DodajPracownika(const QString& Tekst, int IdOsoby, int Rok, int Plec) {
    m_rekordy.push_back(std::make_unique<TOsPromJon>(IdOsoby, Rok, Plec));
    const QSignalBlocker b(lbPracow);
    lbPracow->addItem(Tekst);
}

// ---------------------------------------------------------------------------------------------
// Showing and rating

void TfrmOsPromJon::PokazDane() {
    TOsPromJon* R = Rekord();
    if (!R) return;
    // While it is set, ePomEnter does nothing, so filling the edits cannot start another load.
    m_pokazywanie = true;
    eRok->setText(QString::number(R->Rok));
    eRokExit();
    // Row by row; the measured dose last, so that leaving it rates the row.
    for (const QList<PoleDawki>& Wiersz : wierszeDawek()) {
        for (const PoleDawki& p : Wiersz)
            p.Pole->setText(core::FormatujLiczbeSingle(R->Dawki.*p.Wartosc));
        // Renews this row's ratio in Stosunki, which would otherwise still be that of the employee
        // or year shown before; a Ciezarna gets a fixed rating instead.
        edExit(Wiersz.last().Pole);
    }
    // edExit writes its rating into the record, so this can differ from the one just loaded.
    PokazOcene(R->OcenaRyz);
    ustawDostepnosc();
    // Last, because every setText above that changed a text has raised it.
    Zmiany = false;
    m_pokazywanie = false;
}

void TfrmOsPromJon::ustawDostepnosc() {
    const TOsPromJon* R = Rekord();
    // A year with quarterly rows takes its doses from the quarterly editor only.
    const bool Edycja = R && R->LiczbaKwartalow == 0;
    const QList<QWidget*> Zawsze{lRok, eRok, dtRok, bPokaz};
    for (QWidget* w : pMain->findChildren<QWidget*>())
        if (!Zawsze.contains(w)) w->setEnabled(Edycja);
    for (QWidget* w : Zawsze)
        w->setEnabled(R != nullptr);
    // Below the full right the doses are only shown.
    for (QLineEdit* e : edycjePomiarow())
        e->setReadOnly(!pelnePrawo());
    // Has to follow the loop above, which has enabled both buttons for a year without quarterly
    // rows.
    if (!pelnePrawo()) {
        bZapisz->setEnabled(false);
        bUsun->setEnabled(false);
    }
    // Both buttons lie outside pMain, so a year with quarterly rows, whose edits are locked, can
    // still be opened here.
    bPomEdc->setEnabled(R && pelnePrawo());
    bPomPgl->setEnabled(R != nullptr);
}

void TfrmOsPromJon::UstawOcene(float Najwiekszy) {
    const int Ocena = radiation::OcenaStosunku(Najwiekszy);
    if (TOsPromJon* R = Rekord()) R->OcenaRyz = Ocena;
    PokazOcene(Ocena);
}

void TfrmOsPromJon::PokazOcene(int Ocena) {
    // All marks go first, so at most one is left, which ocenaZKontrolek relies on.
    for (QRadioButton* r : {rbOcenaMale, rbOcenaSrednie, rbOcenaDuze}) {
        core::ustawKolor(r, core::kKolorPaneli);
        core::SilentCheck(r, false);
    }
    core::ustawKolorTekstu(gbOcena, kCzarny);
    m_czerwonyNaglowek = false;
    switch (Ocena) {
    case radiation::kOcenaNieustalona:
        break;
    case radiation::kOcenaPracaWzbroniona:
        core::ustawKolorTekstu(gbOcena, kCzerwony);
        // No button stands for this rating, so a flag keeps it for ocenaZKontrolek.
        m_czerwonyNaglowek = true;
        break;
    case radiation::kOcenaMala:
        core::SilentCheck(rbOcenaMale, true);
        core::ustawKolor(rbOcenaMale, kZielony);
        break;
    case radiation::kOcenaSrednia:
        core::SilentCheck(rbOcenaSrednie, true);
        core::ustawKolor(rbOcenaSrednie, kZolty);
        break;
    case radiation::kOcenaDuza:
        core::SilentCheck(rbOcenaDuze, true);
        core::ustawKolor(rbOcenaDuze, kCzerwony);
        break;
    default:
        ui::prompter().warning(
            QString(), u" Błąd wewnętrzny! Niewłaściwa ocena ryzyka : "_s + QString::number(Ocena), this);
    }
}

// Turns the marks back into the rating. As PokazOcene sets one at most, the sum is a single value:
// rbOcenaSrednie alone gives 0 + 20 + 0 + 0 = 20, nothing marked gives 0.
int TfrmOsPromJon::ocenaZKontrolek() const {
    return (rbOcenaMale->isChecked() ? 10 : 0) + (rbOcenaSrednie->isChecked() ? 20 : 0) +
           (rbOcenaDuze->isChecked() ? 30 : 0) + (m_czerwonyNaglowek ? 40 : 0);
}

// Ties each edit to its member of DawkiRoku and serves both directions, showing and reading. The
// measured dose has to stay last in its row, since PokazDane passes Wiersz.last() to edExit.
QList<QList<TfrmOsPromJon::PoleDawki>> TfrmOsPromJon::wierszeDawek() const {
    using D = DawkiRoku;
    return {{{eDopDawSkut, &D::DopSkutRok},
             {eDopDawSkutMlod, &D::DopSkutRokMl},
             {ePom4DawSkut, &D::Skut4Lata},
             {eDop5DawSkut, &D::DopSkut5Lat},
             {ePomDawSkut, &D::SkutRok}},
            {{eDopDawRownOczy, &D::DopRownOczyRok},
             {eDopDawRownOczyMlod, &D::DopRownOczyRokMl},
             {ePomDawRownOczy, &D::RownOczyRok}},
            {{eDopDawRownSkora, &D::DopRownSkoraRok},
             {eDopDawRownSkoraMlod, &D::DopRownSkoraRokMl},
             {ePomDawRownSkora, &D::RownSkoraRok}},
            {{eDopDawRownInne, &D::DopRownInneRok},
             {eDopDawRownInneMlod, &D::DopRownInneRokMl},
             {ePomDawRownInne, &D::RownInneRok}}};
}

DawkiRoku TfrmOsPromJon::dawkiZEdycji() const {
    // Starts from the record's doses, so that wartoscPola can compare each edit with its stored
    // value and members without an edit are kept.
    const TOsPromJon* R = Rekord();
    DawkiRoku D = R ? R->Dawki : radiation::DomyslneDawkiRoku();
    for (const QList<PoleDawki>& Wiersz : wierszeDawek())
        for (const PoleDawki& p : Wiersz)
            D.*p.Wartosc = wartoscPola(p.Pole, D.*p.Wartosc);
    return D;
}

// ---------------------------------------------------------------------------------------------
// Edits

bool TfrmOsPromJon::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    if (Obiekt == eRok && core::OpuszczaPole(Zdarzenie)) {
        db::guarded([this] { eRokExit(); }, this);
    } else if (auto* e = qobject_cast<QLineEdit*>(Obiekt); e && edycjePomiarow().contains(e)) {
        if (core::OpuszczaPole(Zdarzenie) && !e->isReadOnly()) {
            db::guarded([this, e] { edExit(e); }, this);
        } else if (Zdarzenie->type() == QEvent::FocusIn) {
            // Coming back from another window or a popup is no entry: loading again then could
            // overwrite what was being typed.
            const Qt::FocusReason Powod = static_cast<QFocusEvent*>(Zdarzenie)->reason();
            // The focus was put back by the program after a refused text. Loading the year now
            // would lose the text to correct; the flag holds for one return only.
            if (m_wracaDoPola) {
                m_wracaDoPola = false;
            } else if (Powod != Qt::ActiveWindowFocusReason && Powod != Qt::PopupFocusReason) {
                db::guarded([this] { ePomEnter(); }, this);
            }
        }
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

bool TfrmOsPromJon::eRokExit() {
    const std::optional<int> Rok = rokZEdycji();
    if (!Rok) return false;
    {
        const QSignalBlocker b(dtRok);
        dtRok->setDate(radiation::DataWRoku(*Rok, core::programState().DataStanu));
    }
    RokDoPokazania = true;
    return true;
}

void TfrmOsPromJon::dtRokChange() {
    eRok->setText(QString::number(dtRok->date().year()));
}

// Rates the dose just left. The order matters: a text that is no number becomes 0 and a negative
// dose is refused, then the category may fix the rating, and only then are ratios calculated.
void TfrmOsPromJon::edExit(QLineEdit* Pole) {
    TOsPromJon* R = Rekord();
    if (!R) return;
    if (!core::LiczbaWpisana(Pole->text())) {
        Pole->setText(u"0"_s);
        ui::prompter().warning(QString(), u"Błędny format liczby"_s, this);
        m_wracaDoPola = true;
        QTimer::singleShot(0, Pole, [Pole] { Pole->setFocus(); });
        return;
    }
    if (const QString Blad = bladDawki(Pole); !Blad.isEmpty()) {
        // Refused, the text kept for its correction ("Zapisz", where the focus goes, tells it
        // itself).
        if (QApplication::focusWidget() == bZapisz) return;
        ui::prompter().warning(QString(), Blad, this);
        m_wracaDoPola = true;
        QTimer::singleShot(0, Pole, [Pole] { Pole->setFocus(); });
        return;
    }
    const KategoriaOsoby K = radiation::KategoriaPlci(R->Plec);
    // This category has kOcenaPracaWzbroniona whatever the doses are, so no ratio is calculated.
    if (K == KategoriaOsoby::Ciezarna) {
        PokazOcene(radiation::kOcenaPracaWzbroniona);
        R->OcenaRyz = radiation::kOcenaPracaWzbroniona;
        return;
    }
    // Only the ratio of the row being left is calculated anew. The other three come from earlier
    // calls, so all rows must have been through here once for the present record, as PokazDane
    // sees to.
    const DawkiRoku D = dawkiZEdycji();
    if (Pole == ePomDawSkut) {
        Stosunki.Skut = radiation::StosunekSkut(K, D);
        // With the five-year limit used up the rating is kOcenaDuza whatever the ratio.
        // Stosunki.Skut is stored before that, so later calls for other rows have it.
        if (radiation::PiecLatWyczerpane(D, D.Skut4Lata)) {
            PokazOcene(radiation::kOcenaDuza);
            R->OcenaRyz = radiation::kOcenaDuza;
            return;
        }
    } else if (Pole == ePomDawRownOczy) {
        Stosunki.Oczy = radiation::StosunekOczy(K, D);
    } else if (Pole == ePomDawRownSkora) {
        Stosunki.Skory = radiation::StosunekSkory(K, D);
    } else if (Pole == ePomDawRownInne) {
        Stosunki.Inne = radiation::StosunekInne(K, D);
    }
    UstawOcene(Stosunki.Najwiekszy());
}

void TfrmOsPromJon::ePomEnter() {
    if (RokDoPokazania && !m_pokazywanie) bPokazClick();
}

// ---------------------------------------------------------------------------------------------
// Commands

bool TfrmOsPromJon::zapytajOZmiany() {
    // True means the caller may go on: there was nothing to store, no right to store it, the user
    // declined, or it was stored. False comes only from a failed bZapiszClick, and the caller has
    // to stay where it is.
    if (!Zmiany || !pelnePrawo()) return true;
    if (ui::prompter().yesNo(u"Zmiany ?"_s, u"Czy zapamiętać wprowadzone zmiany ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return true;
    return bZapiszClick();
}

void TfrmOsPromJon::wczytajIPokaz(int Rok) {
    TOsPromJon* R = Rekord();
    if (!R) return;
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    R->Wczytaj(Tr, Rok);
    // Committed before showing, because PokazDane can open message boxes and the transaction would
    // stay open behind them.
    Tr.commit();
    PokazDane();
}

void TfrmOsPromJon::lbPracowClick() {
    const int Nowy = lbPracow->currentRow();
    if (Nowy < 0 || Nowy == BiezPracownik) return;
    // Asked before BiezPracownik changes, since bZapiszClick stores the record that Rekord()
    // gives.
    if (!zapytajOZmiany()) {
        // The changes of the previous employee could not be stored: they stay on screen.
        const QSignalBlocker b(lbPracow);
        lbPracow->setCurrentRow(BiezPracownik);
        return;
    }
    Zmiany = false;
    BiezPracownik = Nowy;
    eRok->setText(QString::number(rokStanu()));
    wczytajIPokaz(rokStanu());
}

bool TfrmOsPromJon::bPokazClick() {
    // Cleared before a question can open, so that a FocusIn in the meantime does not come back
    // here through ePomEnter.
    RokDoPokazania = false;
    if (!Rekord()) return false;
    const std::optional<int> Rok = rokZEdycji();
    // The record still has the old year here, so a Yes stores the edits for that year and not for
    // the one just typed.
    if (!Rok || !zapytajOZmiany()) return false;
    Zmiany = false;
    wczytajIPokaz(*Rok);
    return true;
}

bool TfrmOsPromJon::bZapiszClick() {
    TOsPromJon* R = Rekord();
    if (!R) return false;
    if (!core::SprawdzPrawoZapisu(m_prawo, this)) return false;
    // Checked again for all four edits, because edExit stays silent when the focus goes to
    // "Zapisz".
    for (QLineEdit* e : edycjePomiarow())
        if (const QString Blad = bladDawki(e); !Blad.isEmpty()) {
            ui::prompter().warning(QString(), Blad, this);
            m_wracaDoPola = true;
            e->setFocus();
            return false;
        }
    // Kept for the case that storing fails: Zapisz writes from the record, so it has to take the
    // new values first.
    const DawkiRoku Poprzednie = R->Dawki;
    const int PoprzedniaOcena = R->OcenaRyz;
    R->Dawki = dawkiZEdycji();
    R->OcenaRyz = ocenaZKontrolek();
    const bool Zapisany = db::guarded(
        [R] {
            db::Transaction Tr(core::DajBazeDanych());
            R->Zapisz(Tr);
            Tr.commit();
        },
        this);
    if (!Zapisany) {
        // What was typed stays in the edits; the record keeps what is stored.
        R->Dawki = Poprzednie;
        R->OcenaRyz = PoprzedniaOcena;
        return false;
    }
    Zmiany = false;
    return true;
}

void TfrmOsPromJon::bUsunClick() {
    TOsPromJon* R = Rekord();
    if (!R || !core::SprawdzPrawoZapisu(m_prawo, this)) return;
    if (ui::prompter().yesNo(u"Usunąć ?"_s, u"Czy usunąć wprowadzone dane dla danego roku ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    const std::optional<int> Rok = rokZEdycji();
    if (!Rok) return;
    R->Rok = *Rok;
    db::Transaction Tr(core::DajBazeDanych());
    R->Usun(Tr);
    Tr.commit();
    Zmiany = false;
    wczytajIPokaz(*Rok);
}

TfrmOsDawProm_KP& TfrmOsPromJon::edytorKwartalow() {
    // Made on first use. The form is both owner and Qt parent; the member is destroyed before the
    // base class deletes its children, so the editor is deleted once.
    if (!m_edytor) m_edytor = std::make_unique<TfrmOsDawProm_KP>(this);
    return *m_edytor;
}

void TfrmOsPromJon::bPomEdcClick() {
    if (!Rekord() || !core::SprawdzPrawoZapisu(m_prawo, this)) return;
    // The year gets its row (and an Id) first.
    if (!bPokazClick() || !bZapiszClick()) return;
    // Fetched after the load and the storing. m_rekordy does not change while the modal editor is
    // open, so the step may keep the pointer.
    TOsPromJon* R = Rekord();
    // The quarterly rows, the year's sums and rating and the following years in one transaction.
    edytorKwartalow().WykonajForm(R->Rok, R->IdOsoby, lbPracow->item(BiezPracownik)->text(),
                                  TfrmOsDawProm_KP::kTrybEdycji, R->Id, [R](db::Transaction& Tr) {
                                      // Runs in the editor's transaction and therefore sees the
                                      // quarterly rows just written. The sums have to be in the
                                      // record before Zapisz writes it, and an exception here
                                      // keeps the quarterly rows from being stored too.
                                      R->PrzyjmijKwartaly(Tr);
                                      R->Zapisz(Tr);
                                  });
    // Stored or not, the record shows what the database holds.
    wczytajIPokaz(R->Rok);
}

void TfrmOsPromJon::bPomPglClick() {
    if (!Rekord() || !bPokazClick()) return;
    // With the full right the year is stored before viewing too; without it the editor opens on
    // what was loaded. No step and no reload follow, since this mode changes nothing.
    if (pelnePrawo() && !bZapiszClick()) return;
    TOsPromJon* R = Rekord();
    edytorKwartalow().WykonajForm(R->Rok, R->IdOsoby, lbPracow->item(BiezPracownik)->text(),
                                  TfrmOsDawProm_KP::kTrybPodgladu, R->Id);
}

void TfrmOsPromJon::bZamknijClick() {
    // A failed storing keeps the window open with the edits as typed.
    if (!zapytajOZmiany()) return;
    Zmiany = false;
    done(core::mrCancel);
}

void TfrmOsPromJon::reject() {
    // Esc and the window's close button end up here too, so they ask about changes as "Zamknij"
    // does. bZamknijClick ends with done(), which does not call reject() again.
    db::guarded([this] { bZamknijClick(); }, this);
}

} // namespace kelm::ionizing
