/*
 * Builds the two-tab factor choice and turns it into protocol runs. A click on preview or print
 * reaches Zestawienie, which reduces the active tab to a tag and a title; WykonajZestawienieCzynn
 * turns those into one or more PrzebiegProtokolu, and Uruchom executes them one by one. Uruchom
 * leaves the form and its run in m_forma and m_przebieg, which the overrides at the end of the
 * file read, so both must be set before Wykonaj is called. The own-factor tab also keeps
 * NazwaKlasy, TagTypu and IdCzynnWl between its handlers and the dispatch.
 */
#include "reports/summary_protocol_dialog.h"

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"
#include "reports/summary_protocol_measured.h"
#include "reports/summary_protocol_periods.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {
const QString kNiezaznaczonoParametrow = u"Niezaznaczono parametrów wydruku!!! "_s;
const QString kNiezaznaczonyCzynnik = u"Niezaznaczony czynnik !!! "_s;
} // namespace

// The position in this list is the item index of cbTyp: index 3 is Risk score with tag 18.
// UstawRodzajWl and Zestawienie index a freshly built list, so it must be built with the same
// option as the combo box. The customer methods go at the end, which keeps the first four indexes
// the same either way.
QList<MetodaWlasna> MetodyWlasne(bool MetodyKlienta) {
    QList<MetodaWlasna> l{
        {u"5 kroków"_s, u"TCzynnik5Krok"_s, 19, u"Czynniki oceniane w oparciu o metodę 5 kroków"_s},
        {u"kryteria"_s, u"TCzynnikKryt"_s, 21,
         u"Czynniki oceniane w oparciu o kryteria i wskaźniki prawdopodobieństwa"_s},
        {u"NDS/NDN"_s, u"TCzynnikNDN"_s, 20, u"Czynniki oceniane w oparciu o wartości kryterialne NDS/NDN"_s},
        {u"Risk score"_s, u"TCzynnikRiskScore"_s, 18, u"Czynniki oceniane w oparciu o metodę Risk score"_s},
    };
    if (MetodyKlienta)
        l += QList<MetodaWlasna>{
            {u"Pistow"_s, u"TCzynnikPistow"_s, 25, u"Czynniki oceniane w oparciu o metodę Pistow"_s},
            {u"KZU"_s, u"TCzynnikIqP"_s, 24, u"Czynniki oceniane w oparciu o metodę KZU"_s},
            {u"ATEX"_s, u"TCzynnikATEX"_s, 28, u"Czynniki oceniane w oparciu o metodę ATEX"_s},
            {u"Tibex"_s, u"TCzynnikTibex"_s, 26, u"Czynniki oceniane w oparciu o metodę Tibex"_s},
            {u"Ryzyko chemiczne"_s, u"TCzynnikCR"_s, 27, u"Czynniki oceniane w oparciu o ryzyko chemiczne"_s},
            {u"Ryzyko pożarowe"_s, u"TCzynnikFR"_s, 29, u"Czynniki oceniane w oparciu o ryzyko pożarowe"_s},
        };
    return l;
}

TfrmRapCzynPom::TfrmRapCzynPom(QWidget* parent)
    : TDialogRaportu({u"frmRapCzynPom"_s, u"Zbiorcze zestawienie wyników pomiarów"_s, KontekstPomocy,
                      Okres::RokWstecz, ListaCzynnikow::Brak},
                     parent) {
    // Uruchom finds its descriptor by class name through OpisProtokoluKlasy, so the descriptors
    // have to be registered before a run can start.
    DodajOpisyCzynnikowMierzonych();
    pcCzynniki = new QTabWidget(this);
    pcCzynniki->setObjectName(u"pcCzynniki"_s);
    tsCzynnPredef = new QWidget(pcCzynniki);
    tsCzynnPredef->setObjectName(u"tsCzynnPredef"_s);
    auto* g = new QGridLayout(tsCzynnPredef);
    int n = 0;
    QGroupBox* archiwalne = nullptr;
    for (const WierszZestawienia& w : TabelaZestawien()) {
        // A row without a Pole gets no box, so it cannot be picked on this tab.
        if (w.Pole.isEmpty()) continue;
        // Tags 31 to 36 go into a separate group, created when the first of them turns up.
        const bool Archiwalny = w.Tag >= 31 && w.Tag <= 36;
        auto* c = new QCheckBox(w.Tytul, Archiwalny ? static_cast<QWidget*>(nullptr) : tsCzynnPredef);
        c->setObjectName(w.Pole);
        c->setProperty("Tag", w.Tag);
        if (Archiwalny) {
            if (!archiwalne) {
                archiwalne = new QGroupBox(u"Dane archiwalne"_s, tsCzynnPredef);
                new QVBoxLayout(archiwalne);
                g->addWidget(archiwalne, 0, 2, 8, 1, Qt::AlignTop);
            }
            c->setParent(archiwalne);
            archiwalne->layout()->addWidget(c);
        } else {
            // Boxes fill the grid downwards, 18 to a column: n = 17 lands in row 17 of column 0, n
            // = 18 in row 0 of column 1. Column 2 holds the archive group, so this leaves room for
            // 36 boxes. Archive boxes do not advance n and leave no gaps.
            g->addWidget(c, n % 18, n / 18);
            ++n;
        }
        Pola.append(c);
        // clicked is emitted for the user's clicks and not for setChecked, so the handler can
        // change the boxes without calling itself.
        connect(c, &QCheckBox::clicked, this, [this, c] { cbAnyCheckBoxClick(c); });
    }
    // The box is found by its object name, which comes from the row's Pole. Hiding it leaves it in
    // Pola and keeps its grid cell.
    if (QCheckBox* spec = tsCzynnPredef->findChild<QCheckBox*>(u"cbSpec"_s))
        spec->setVisible(core::Opcje().Operacyjni);
    pcCzynniki->addTab(tsCzynnPredef, u"Czynniki predefiniowane"_s);

    tsCzynnWlasne = new QWidget(pcCzynniki);
    tsCzynnWlasne->setObjectName(u"tsCzynnWlasne"_s);
    auto* v = new QVBoxLayout(tsCzynnWlasne);
    v->addWidget(new QLabel(u"Rodzaj czynnika własnego :"_s, tsCzynnWlasne));
    cbTyp = new QComboBox(tsCzynnWlasne);
    cbTyp->setObjectName(u"cbTyp"_s);
    cbTyp->setPlaceholderText(u"-- Wybierz rodzaj --"_s);
    for (const MetodaWlasna& m : MetodyWlasne(core::Opcje().MetodyKlienta))
        cbTyp->addItem(m.Pozycja);
    // Index -1 shows the placeholder, and Zestawienie refuses to run until a kind is picked.
    cbTyp->setCurrentIndex(-1);
    v->addWidget(cbTyp);
    auto* rgZakres = new QGroupBox(u"Zakres "_s, tsCzynnWlasne);
    rgZakres->setObjectName(u"rgZakres"_s);
    auto* rl = new QVBoxLayout(rgZakres);
    rbPojedynczy = new QRadioButton(u"pojedynczy"_s, rgZakres);
    rbPojedynczy->setObjectName(u"rbPojedynczy"_s);
    rbWszystkie = new QRadioButton(u"wszystkie "_s, rgZakres);
    rbWszystkie->setObjectName(u"rbWszystkie"_s);
    rbPojedynczy->setChecked(true);
    rl->addWidget(rbPojedynczy);
    rl->addWidget(rbWszystkie);
    v->addWidget(rgZakres);
    chlbCzynn = new QListWidget(tsCzynnWlasne);
    chlbCzynn->setObjectName(u"chlbCzynn"_s);
    chlbCzynn->setSortingEnabled(true);
    v->addWidget(chlbCzynn);
    pcCzynniki->addTab(tsCzynnWlasne, u"Czynniki własne"_s);
    pOpcje->addWidget(pcCzynniki);

    connect(cbTyp, &QComboBox::activated, this, db::guard([this] { cbTypChange(); }, this));
    for (QRadioButton* r : {rbPojedynczy, rbWszystkie})
        connect(r, &QRadioButton::clicked, this, [this] { rgZakresClick(); });
    // Makes the check marks of the list act as a single choice. The newly checked item becomes
    // current first, because chlbCzynnClick keeps the current item and unchecks the others.
    connect(chlbCzynn, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (it->checkState() == Qt::Checked) {
            const QSignalBlocker b(chlbCzynn);
            chlbCzynn->setCurrentItem(it);
            chlbCzynnClick();
        }
    });
}

TfrmRapCzynPom::~TfrmRapCzynPom() = default;

// Sets each box by comparison with the clicked one, so clicking a box that is already checked
// leaves it checked and the choice cannot return to none.
void TfrmRapCzynPom::cbAnyCheckBoxClick(QCheckBox* Pole) {
    for (QCheckBox* c : Pola) {
        const QSignalBlocker b(c);
        c->setChecked(c == Pole);
    }
    WybierzWezelPonownie();
}

// With no kind selected the earlier NazwaKlasy and TagTypu stay as they were, which is why
// Zestawienie also tests the index of cbTyp.
void TfrmRapCzynPom::UstawRodzajWl() {
    const QList<MetodaWlasna> m = MetodyWlasne(core::Opcje().MetodyKlienta);
    const int i = cbTyp->currentIndex();
    if (i < 0 || i >= m.size()) return;
    NazwaKlasy = m[i].NazwaKlasy;
    TagTypu = m[i].Tag;
}

void TfrmRapCzynPom::cbTypChange() {
    UstawRodzajWl();
    // Without the blocker, items checked while "wszystkie" is on could trigger the single-choice
    // handler, which would uncheck the rest.
    const QSignalBlocker b(chlbCzynn);
    chlbCzynn->clear();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT Id, Nazwa FROM DCzynn WHERE NazwaKlasy = :Klasa"_s);
    q.bind(u"Klasa"_s, NazwaKlasy).exec();
    while (q.next()) {
        auto* it = new QListWidgetItem(q.value(1).toString(), chlbCzynn);
        // The list sorts itself by name, so a row number says nothing about the factor; the id
        // travels with the item.
        it->setData(Qt::UserRole, q.value(0).toInt());
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(rbWszystkie->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    Tr.commit();
}

// Both radio buttons end here. Going back to "pojedynczy" clears every check mark, so one factor
// has to be chosen again. Signals are blocked because each checked item would otherwise uncheck
// the others through itemChanged.
void TfrmRapCzynPom::rgZakresClick() {
    const QSignalBlocker b(chlbCzynn);
    for (int i = 0; i < chlbCzynn->count(); ++i)
        chlbCzynn->item(i)->setCheckState(rbWszystkie->isChecked() ? Qt::Checked : Qt::Unchecked);
    chlbCzynn->setEnabled(!rbWszystkie->isChecked());
}

// Leaves the check state of the current item alone; with no current item, everything is unchecked.
void TfrmRapCzynPom::chlbCzynnClick() {
    const QSignalBlocker b(chlbCzynn);
    for (int i = 0; i < chlbCzynn->count(); ++i)
        if (chlbCzynn->item(i) != chlbCzynn->currentItem()) chlbCzynn->item(i)->setCheckState(Qt::Unchecked);
}

void TfrmRapCzynPom::Zestawienie(bool Drukowanie) {
    Drukuj = Drukowanie;
    if (!Wezel.isValid()) return;
    // -1 means that nothing was chosen and leads to the error message after both branches.
    int Tag = -1;
    QString Tytul;
    if (pcCzynniki->currentWidget() == tsCzynnPredef) {
        NazwaKlasy.clear();
        for (QCheckBox* c : Pola)
            if (c->isChecked()) {
                Tag = c->property("Tag").toInt();
                Tytul = c->text();
                break;
            }
    } else {
        // Read again here because a run from the predefined tab clears NazwaKlasy, and cbTypChange
        // runs only when a kind is picked.
        UstawRodzajWl();
        if (cbTyp->currentIndex() < 0 || TagTypu == 0) {
            ui::prompter().error(QString(), kNiezaznaczonoParametrow, this);
            return;
        }
        // The first checked item is enough: in single mode it is the chosen factor, and with
        // "wszystkie" it proves that the method has factors. An empty list leaves Tag at -1 and is
        // refused. IdCzynnWl becomes 0 for all factors.
        for (int i = 0; i < chlbCzynn->count(); ++i)
            if (chlbCzynn->item(i)->checkState() == Qt::Checked) {
                Tag = TagTypu;
                const QList<MetodaWlasna> m = MetodyWlasne(core::Opcje().MetodyKlienta);
                Tytul =
                    rbWszystkie->isChecked() ? m[cbTyp->currentIndex()].Tytul : chlbCzynn->item(i)->text();
                IdCzynnWl = rbWszystkie->isChecked() ? 0 : chlbCzynn->item(i)->data(Qt::UserRole).toInt();
                break;
            }
    }
    if (Tag < 0) {
        ui::prompter().error(QString(), kNiezaznaczonyCzynnik, this);
        return;
    }
    TrybWydruku = Drukowanie ? 2 : 1;
    WykonajZestawienieCzynn(Tag, Tytul);
    WybierzWezelPonownie();
}

// An unknown class gives a warning and is not recorded. Otherwise the run is added to Wykonane
// before Wykonaj, so it is listed whatever Wykonaj returns.
bool TfrmRapCzynPom::Uruchom(const QString& Klasa, const PrzebiegProtokolu& P) {
    const OpisProtokolu* Opis = OpisProtokoluKlasy(Klasa);
    if (!Opis) {
        ui::prompter().warning(u"Uwaga!"_s,
                               u"Zestawienie dla wybranego czynnika nie jest jeszcze dostępne."_s, this);
        return false;
    }
    // Each run gets a new form and destroys the previous one, so a pointer taken from Forma() does
    // not survive the next run.
    m_forma = std::make_unique<TRepZbPom>(*Opis);
    m_przebieg = P;
    Wykonane.append(P);
    WykonaneKlasy.append(Klasa);
    const bool Wynik = Wykonaj(Drukuj);
    return Wynik;
}

bool TfrmRapCzynPom::WykonajZestawienieCzynn(int Tag, const QString& Tytul) {
    Wykonane.clear();
    WykonaneKlasy.clear();
    const WierszZestawienia* W = WierszTagu(Tag);
    if (!W) return false;
    const QDate Od = dtOd->date(), Do = dtDo->date();
    PrzebiegProtokolu P;
    P.Tytul = Tytul;
    if (W->Wlasny) {
        // The assignment replaces the whole of P, so NazwaKlasy, Tag and Tabela must be set after
        // it. The id pair follows ZakresPary: factor 57 alone gives (57, 0), all factors give (0,
        // 1), and NazwaKlasy then narrows these to the chosen method.
        P = {Tytul, Od, Do, IdCzynnWl, rbWszystkie->isChecked() ? 1 : 0};
        if (rbWszystkie->isChecked()) P.NazwaKlasy = NazwaKlasy;
        P.Tag = Tag;
        static const std::map<int, QString> kTabele{{24, u"PCZYNNWL_IQP"_s},
                                                    {25, u"PCZYNNWL_PISTOW"_s},
                                                    {26, u"PCZYNNWL_TIBEX"_s},
                                                    {27, u"PCZYNNWL_CR"_s},
                                                    {28, u"PCZYNNWL_ATEX"_s}};
        // Tags not in the map leave Tabela empty, and the form then reads its descriptor's table.
        if (auto it = kTabele.find(Tag); it != kTabele.end()) P.Tabela = it->second;
        if (Tag != 18) return Uruchom(W->Czlonkowie[0], P);
        QList<int> Wersje;
        if (!db::guarded([&] { Wersje = DajWersjeRS(); }, this)) return false;
        if (Wersje.isEmpty()) {
            ui::prompter().message(u"Uwaga: \n\rDla zaznaczonych opcji wydruku nie znaleziono danych."_s,
                                   this);
            return false;
        }
        if (Wersje.size() > 1)
            ui::prompter().message(
                u"Dla podanych danych wykryto więcej niż jedną wersję metody RiscScore!\r\nDla "
                u"każdej 1 z "_s +
                    QString::number(Wersje.size()) + u" wersji zostanie sporządzony oddzielny raport."_s,
                this);
        bool Cos = false;
        for (int w : Wersje) {
            P.WersjaRS = w;
            // Uruchom stands before || on purpose: with Cos first, a successful run would
            // short-circuit the remaining versions. The period loop below relies on the same
            // order.
            Cos = Uruchom(W->Czlonkowie[0], P) || Cos;
        }
        return Cos;
    }
    const PodzialOkresu Podzial = PodzielOkres(*W, Od, Do);
    // A refusal ends the dispatch before any run, while Komunikat only informs and the runs
    // follow.
    if (!Podzial.Odmowa.isEmpty()) {
        ui::prompter().information(QString(), Podzial.Odmowa, this);
        return false;
    }
    if (!Podzial.Komunikat.isEmpty()) ui::prompter().information(QString(), Podzial.Komunikat, this);
    bool Cos = false;
    for (const PrzebiegZestawienia& r : Podzial.Przebiegi) {
        // Each part brings its own dates and member class, while title and id pair stay the same.
        // Tag, Tabela and NazwaKlasy keep their defaults, which mark a predefined kind.
        PrzebiegProtokolu p{Tytul, r.Od, r.Do, W->IdOd, W->IdDo};
        Cos = Uruchom(r.Czlonek, p) || Cos;
    }
    return Cos;
}

QList<int> TfrmRapCzynPom::DajWersjeRS() {
    const QList<int> Ids = IdStanowisk();
    const QSet<int> Stanowiska(Ids.begin(), Ids.end());
    db::Transaction Tr(core::DajBazeDanych());
    // DISTINCT works on the pair of version and workstation, so a version returns once per
    // workstation. Both ends of the period are included.
    QString Sql =
        u"SELECT DISTINCT r.Wersja, o.IdStan FROM PCZYNNWL_RiskScore r JOIN PCzynSes c ON c.Id = r.Id "
        u"JOIN OSesPom o ON o.Id = c.IdSesjaPom WHERE c.Mierzony = 1 AND c.DataPom >= :pOd AND "
        u"c.DataPom <= :pDo"_s;
    if (!rbWszystkie->isChecked()) Sql += u" AND c.IdCzynn = :IdCzynn"_s;
    db::Query q(Tr, Sql + u" ORDER BY 1"_s);
    q.bind(u"pOd"_s, dtOd->date()).bind(u"pDo"_s, dtDo->date());
    // Must follow the same condition as the line that adds :IdCzynn to the statement, so that the
    // parameter is bound only when it exists.
    if (!rbWszystkie->isChecked()) q.bind(u"IdCzynn"_s, IdCzynnWl);
    q.exec();
    QList<int> Wersje;
    while (q.next())
        if (Stanowiska.contains(q.value(1).toInt()) && !Wersje.contains(q.value(0).toInt()))
            Wersje.append(q.value(0).toInt());
    Tr.commit();
    std::sort(Wersje.begin(), Wersje.end());
    return Wersje;
}

// Valid only after Uruchom has created the form; before that m_forma is null.
TRamkaRaportu& TfrmRapCzynPom::FormaRaportu() {
    return *m_forma;
}

void TfrmRapCzynPom::PrzygotujZapytania(db::Transaction& Tr) {
    m_forma->Przygotuj(Tr, m_przebieg, DataStanuRaportow());
}

// Releases what Przygotuj set up but keeps the form, so Forma() still returns it after the run.
void TfrmRapCzynPom::PoWydruku() {
    if (m_forma) m_forma->Zwolnij();
}

} // namespace kelm::reports
