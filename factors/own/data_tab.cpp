/*
 * Builds the entry panels of three own-factor methods and rates what is entered in them. The
 * five-step and criteria panels are rated straight from their widgets, the latter against ProgP1
 * and ProgP2, which must be set beforehand. The NDN grids work on a bound measurement: PokazNDN
 * keeps a pointer to it, sgPom_1Exit writes typed values into it, and DajOceneNDN rates the
 * measurement, not the grid. The measurement is not owned, so it must stay alive until another is
 * bound or Odlacz is called. The m_wypelnianie flag and signal blockers keep the program's own
 * cell writes from being taken for typing.
 */
#include "factors/own/data_tab.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_style.h"
#include "factors/own/nds_ndn/measurements.h"
#include "factors/own/rules/own_ratings.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// Row height in pixels. The grids use it for their rows and ustawRozmiary for the total height, so
// both must go on using the same value.
constexpr int kWysokoscWiersza = 21;
const QString kNiepoprawnaLiczbaTaby = u" Niepoprawna liczba !!!"_s;

QTableWidget* siatkaTaby(QWidget* Rodzic, const QString& Nazwa, const QStringList& Naglowki, const QList<int>& Szerokosci) {
    auto* t = new QTableWidget(0, int(Naglowki.size()), Rodzic);
    t->setObjectName(Nazwa);
    t->setHorizontalHeaderLabels(Naglowki);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(kWysokoscWiersza);
    for (int c = 0; c < Szerokosci.size(); ++c)
        t->setColumnWidth(c, Szerokosci[c]);
    // No cell can be edited by default; zbudujNDN loosens this for sgPom_1.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

void komorkaTaby(QTableWidget* t, int r, int c, const QString& Tekst, bool Edycja = false) {
    auto* i = new QTableWidgetItem(Tekst);
    // A new table item is editable unless told otherwise. The flags are set outright because
    // sgPom_1 opens an editor on whatever cell allows it, and its descriptions must stay fixed.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Edycja) f |= Qt::ItemIsEditable;
    i->setFlags(f);
    // The table takes ownership of the item and deletes the one it replaces, so pointers to
    // earlier items must not be kept.
    t->setItem(r, c, i);
}

QString tekstTaby(const QTableWidget* t, int r, int c) {
    const QTableWidgetItem* i = t->item(r, c);
    // A cell that was never filled has no item and reads as empty text.
    return i ? i->text() : QString();
}

} // namespace

TfrmTaby::TfrmTaby() {
    setObjectName(u"frmTaby"_s);
    setWindowTitle(u"Dane pomiarowe czynników własnych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, 13558734);
    resize(503, 634);
    zbuduj5Krok();
    zbudujNDN();
    zbudujKryt();
}

TfrmTaby& TfrmTaby::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmTaby>(u"TfrmTaby"_s);
}

void TfrmTaby::zbuduj5Krok() {
    gbPom5Krok = new QGroupBox(u"Czynniki własne - Dane Pomiarowe "_s, this);
    gbPom5Krok->setObjectName(u"gbPom5Krok"_s);
    auto* g = new QGridLayout(gbPom5Krok);
    g->addWidget(framework::etykietaPanelu(gbPom5Krok, u"Prawdopodobieństwo zaistnienia następstw :"_s, u"lNDSCh"_s), 0, 0);
    cbPrawd = new QComboBox(gbPom5Krok);
    cbPrawd->setObjectName(u"cbPrawd"_s);
    cbPrawd->addItems(PozycjePrawdopodobienstwa());
    cbPrawd->setCurrentIndex(-1);
    g->addWidget(cbPrawd, 0, 1);
    g->addWidget(framework::etykietaPanelu(gbPom5Krok, u"Ciężkość następstw :"_s, u"lNDSP"_s), 1, 0);
    cbCiezk = new QComboBox(gbPom5Krok);
    cbCiezk->setObjectName(u"cbCiezk"_s);
    cbCiezk->addItems(PozycjeCiezkosci());
    cbCiezk->setCurrentIndex(-1);
    g->addWidget(cbCiezk, 1, 1);
    g->setRowStretch(2, 1);
    // Unlike activated, currentIndexChanged also fires when the program sets an index. The lists
    // are connected after their reset to -1, so building them rates nothing, but setting both
    // lists later rates after each change, the first time with the old value of the other list.
    for (QComboBox* c : {cbPrawd, cbCiezk})
        connect(c, &QComboBox::currentIndexChanged, this, db::guard([this] { DajOcene5Krok(); }, this));
}

void TfrmTaby::zbudujNDN() {
    const auto pudlo = [this](const QString& Nazwa, const QString& Tytul) {
        auto* g = new QGroupBox(Tytul, this);
        g->setObjectName(Nazwa);
        new QVBoxLayout(g);
        return g;
    };
    gbPomNDN_1 = pudlo(u"gbPomNDN_1"_s, u"Wartości zmierzone"_s);
    sgPom_1 = siatkaTaby(gbPomNDN_1, u"sgPom_1"_s, {u"Parametr [jednostka]"_s, u"Wartość zmierzona"_s, u"Ocena"_s},
                     {300, 108, 36});
    // Only the measured values are typed; a cell starts its edit when chosen or typed into.
    sgPom_1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    gbPomNDN_1->layout()->addWidget(sgPom_1);
    connect(sgPom_1, &QTableWidget::itemChanged, this, db::guard([this](QTableWidgetItem* i) {
                // Just the measured-value column counts. Emptying a cell starts nothing; the blank
                // becomes 0.0 when a number is next typed in some cell.
                if (!m_wypelnianie && i->column() == 1 && !i->text().isEmpty()) sgPom_1Exit();
            }, this));

    const QStringList kolumny{u"Parametr [jednostka]"_s, u"Wartość dop."_s, u"Krotność"_s, u"Wartość dop."_s,
                              u"Krotność"_s};
    const QList<int> szerokosci{180, 66, 65, 66, 65};
    const auto krotnosci = [&](const QString& Nazwa, const QString& Tytul, const QString& Siatka, const QString& L,
                               const QString& P) {
        QGroupBox* g = pudlo(Nazwa, Tytul);
        auto* panele = new QHBoxLayout;
        // The gap equals the width of the first column, so that each caption is centred over its
        // own pair of columns (66 + 65 pixels).
        panele->addSpacing(180);
        panele->addWidget(framework::etykietaPanelu(g, L), 1, Qt::AlignCenter);
        panele->addWidget(framework::etykietaPanelu(g, P), 1, Qt::AlignCenter);
        // The cast holds because pudlo gives its boxes a QVBoxLayout, and addLayout is not part of
        // the QLayout base.
        static_cast<QVBoxLayout*>(g->layout())->addLayout(panele);
        QTableWidget* t = siatkaTaby(g, Siatka, kolumny, szerokosci);
        g->layout()->addWidget(t);
        return std::pair{g, t};
    };
    std::tie(gbPomNDN_2, sgPom_2) = krotnosci(u"gbPomNDN_2"_s, u"Krotności (mężczyźni i kobiety)"_s, u"sgPom_2"_s,
                                              u"Mężczyźni"_s, u"Kobiety"_s);
    std::tie(gbPomNDN_3, sgPom_3) = krotnosci(u"gbPomNDN_3"_s, u"Krotności (kobiety w ciąży i młodociani)"_s,
                                              u"sgPom_3"_s, u"Kobiety w ciąży"_s, u"Młodociani"_s);
    // Must come last, as it touches the three grids and their boxes. With no parameters it gives
    // 21 + 4 = 25 pixels, the heading alone.
    ustawRozmiary(0);
}

void TfrmTaby::zbudujKryt() {
    gbPomCzKryt = new QGroupBox(u"Czynniki oceniane na podstawie kryteriów "_s, this);
    gbPomCzKryt->setObjectName(u"gbPomCzKryt"_s);
    auto* g = new QGridLayout(gbPomCzKryt);
    g->addWidget(framework::etykietaPanelu(gbPomCzKryt, u"Wskaźnik prawdopodobieństwa zaistnienia następstw"_s), 0, 0,
                 1, 2);
    g->addWidget(framework::etykietaPanelu(gbPomCzKryt, u"Wartość"_s), 1, 0, 1, 2, Qt::AlignCenter);
    g->addWidget(framework::etykietaPanelu(gbPomCzKryt, u"Wyliczona"_s), 2, 0);
    g->addWidget(framework::etykietaPanelu(gbPomCzKryt, u"Maksymalna"_s), 2, 1);
    ePrawdZmierz = framework::edycjaPanelu(gbPomCzKryt, u"ePrawdZmierz"_s, false);
    ePrawdMaks = framework::edycjaPanelu(gbPomCzKryt, u"ePrawdMaks"_s, true);
    ePrawdMaks->setText(u"     1.0"_s);
    g->addWidget(ePrawdZmierz, 3, 0);
    g->addWidget(ePrawdMaks, 3, 1);
    lCiezkNastep = framework::etykietaPanelu(gbPomCzKryt, u"Ciężkość następstw"_s, u"lCiezkNastep"_s);
    g->addWidget(lCiezkNastep, 4, 0, 1, 2);
    const auto radio = [&](const QString& Nazwa, const QString& Tekst, int r) {
        auto* b = new QRadioButton(Tekst, gbPomCzKryt);
        b->setObjectName(Nazwa);
        g->addWidget(b, r, 0, 1, 2);
        // clicked comes from the user, not from setChecked, so the initial choice below does not
        // rate a still empty index and bring up the error message.
        connect(b, &QRadioButton::clicked, this, db::guard([this] { DajOceneKryt(); }, this));
        return b;
    };
    rbMaleNast = radio(u"rbMaleNast"_s, u"Znikome urazy (np. niewielkie skaleczenia, stłuczenia)"_s, 5);
    rbSrednieNast =
        radio(u"rbSrednieNast"_s, u"Urazy powodujące absencje (np. znaczne skaleczenia, rozległe stłuczenia) "_s, 6);
    rbDuzeNast = radio(u"rbDuzeNast"_s, u"Ciężkie urazy powodujące długotrwałą absencję, inwalidztwo "_s, 7);
    lDuzeNast = framework::etykietaPanelu(gbPomCzKryt, u"(np. ciężkie złamania i zmiażdżenia, amputacje) lub śmierć"_s,
                                          u"lDuzeNast"_s);
    g->addWidget(lDuzeNast, 8, 0, 1, 2);
    g->setRowStretch(9, 1);
    // The buttons share a parent and exclude one another, so with one checked from the start there
    // is a severity to rate at all times.
    rbMaleNast->setChecked(true);
    connect(ePrawdZmierz, &QLineEdit::editingFinished, this, db::guard([this] { DajOceneKryt(); }, this));
}

void TfrmTaby::DajOcene5Krok() {
    // The bare list positions are passed, counted from 0, with -1 for a list without a choice; no
    // 1 is added as for the fire-risk lists of the customer tab.
    const int kod = OcenaPieciuKrokow(cbPrawd->currentIndex(), cbCiezk->currentIndex());
    if (PrzekazOceneTaby) PrzekazOceneTaby(kod, kod, kod, kod, 0);
}

void TfrmTaby::DajOceneKryt() {
    const std::optional<double> x = core::TryStrToFloat(ePrawdZmierz->text());
    if (!x) {
        ui::prompter().error(ui::programTitle(), kNiepoprawnaLiczbaTaby, this);
        ePrawdZmierz->setFocus();
        return;
    }
    // The severity is 3, 2 or 1 from the gravest down; when neither of the upper two is checked,
    // it counts as 1.
    const int nast = rbDuzeNast->isChecked() ? 3 : rbSrednieNast->isChecked() ? 2 : 1;
    const int kod = OcenaKryterialna(nast, float(*x), ProgP1, ProgP2);
    if (PrzekazOceneTaby) PrzekazOceneTaby(kod, kod, kod, kod, 0);
}

void TfrmTaby::DajOceneNDN() {
    // Without a bound measurement an empty list is rated, so the window still receives codes.
    // Typed values must already be in the measurement when this runs.
    const std::array<int, 4> o = OcenyNDN(Pomiar ? Pomiar->WUzyciu() : QList<TParametr>{});
    if (PrzekazOceneTaby) PrzekazOceneTaby(o[0], o[1], o[2], o[3], 0);
}

void TfrmTaby::ustawRozmiary(int n) {
    // Heading and rows at 21 pixels, plus one per row and 4 more: three parameters give 84 + 3 + 4
    // = 91. Eight give exactly 201, the limit, and beyond that the grid scrolls.
    const int wys = std::min(kWysokoscWiersza * (n + 1) + n + 4, 201);
    // From eight parameters on, where the height reaches its limit, the grid is 16 pixels wider.
    // Its row count is not set here, unlike that of the other two; PokazNDN does that.
    sgPom_1->setFixedSize(n + 1 < 9 ? 451 : 467, wys);
    for (QTableWidget* t : {sgPom_2, sgPom_3}) {
        t->setFixedHeight(wys);
        t->setRowCount(n);
    }
    for (QGroupBox* g : {gbPomNDN_1, gbPomNDN_2, gbPomNDN_3})
        g->setMinimumHeight(wys + 48);
}

// Needs a bound measurement and a row within its parameters; neither is checked here. Columns 2
// and 4 hold the multiples of the left and right group, each beside its limit in columns 1 and 3.
void TfrmTaby::pokazKrotnosci(int r) {
    const TParametr& p = Pomiar->Parametry[size_t(r)];
    const auto krotnosc = [&p](float Limit) {
        // A limit of 0 leaves the cell blank instead of dividing by it; 12 measured against a
        // limit of 8 shows 1.5.
        return Limit == 0 ? QString() : core::FormatujLiczbe(p.WartZm / Limit);
    };
    komorkaTaby(sgPom_2, r, 2, krotnosc(p.WartDopM3));
    komorkaTaby(sgPom_2, r, 4, krotnosc(p.WartDopK3));
    komorkaTaby(sgPom_3, r, 2, krotnosc(p.WartDopKc3));
    komorkaTaby(sgPom_3, r, 4, krotnosc(p.WartDopMl3));
}

void TfrmTaby::PokazNDN(TPomCzynnikNDN& Pom) {
    // Bound first, because pokazKrotnosci and DajOceneNDN below read the measurement through this
    // pointer.
    Pomiar = &Pom;
    const int n = Pom.LiczbaParam;
    m_wypelnianie = true;
    {
        const QSignalBlocker b(sgPom_1);
        sgPom_1->setRowCount(n);
        // Also gives sgPom_2 and sgPom_3 their rows; the loop can place cells only in rows that
        // exist.
        ustawRozmiary(n);
        for (int r = 0; r < n; ++r) {
            const TParametr& p = Pom.Parametry[size_t(r)];
            const QString opis = OpisParametru(p);
            const auto z = [&p](float v) { return core::FormatujZMiejscami(v, p.Precyzja); };
            komorkaTaby(sgPom_1, r, 0, opis);
            komorkaTaby(sgPom_1, r, 1, z(p.WartZm), true);
            komorkaTaby(sgPom_1, r, 2, p.TypWartDop != 0 ? u"min"_s : u"max"_s);
            komorkaTaby(sgPom_2, r, 0, opis);
            komorkaTaby(sgPom_3, r, 0, opis);
            komorkaTaby(sgPom_2, r, 1, z(p.WartDopM3));
            komorkaTaby(sgPom_2, r, 3, z(p.WartDopK3));
            komorkaTaby(sgPom_3, r, 1, z(p.WartDopKc3));
            komorkaTaby(sgPom_3, r, 3, z(p.WartDopMl3));
            pokazKrotnosci(r);
        }
    }
    m_wypelnianie = false;
    DajOceneNDN();
}

// More lenient than sgPom_1Exit: blank or unreadable cells leave the parameter as it was, with no
// message and no rating. The loop ends at the shorter of grid and parameter list, so a measurement
// with another number of parameters is not overrun.
void TfrmTaby::CzytajNDN(TPomCzynnikNDN& Pom) const {
    for (int r = 0; r < Pom.LiczbaParam && r < sgPom_1->rowCount(); ++r) {
        const QString t = tekstTaby(sgPom_1, r, 1);
        if (t.isEmpty()) continue;
        if (const std::optional<double> v = core::TryStrToFloat(t)) Pom.Parametry[size_t(r)].WartZm = float(*v);
    }
}

void TfrmTaby::sgPom_1Exit() {
    if (!Pomiar) return;
    const int n = std::min<int>(Pomiar->LiczbaParam, sgPom_1->rowCount());
    // Every value checked first: a refused one changes nothing.
    QList<float> wartosci;
    for (int r = 0; r < n; ++r) {
        const QString t = tekstTaby(sgPom_1, r, 1);
        // A blank cell counts as 0 here, whereas CzytajNDN skips it.
        const std::optional<double> v = t.isEmpty() ? std::optional<double>(0) : core::TryStrToFloat(t);
        if (!v) {
            m_wypelnianie = true;
            {
                const QSignalBlocker b(sgPom_1);
                const TParametr& p = Pomiar->Parametry[size_t(r)];
                // The parameters have not been written yet, so WartZm still holds the last
                // accepted value. With signals blocked, putting it back does not start this method
                // again.
                sgPom_1->item(r, 1)->setText(core::FormatujZMiejscami(p.WartZm, p.Precyzja));
            }
            m_wypelnianie = false;
            ui::prompter().error(ui::programTitle(), kNiepoprawnaLiczbaTaby, this);
            return;
        }
        wartosci << float(*v);
    }
    m_wypelnianie = true;
    {
        const QSignalBlocker b(sgPom_1);
        for (int r = 0; r < n; ++r) {
            // Relies on PokazNDN having put an item into column 1 of each row; the text then
            // agrees with the 0 stored on the next line.
            if (tekstTaby(sgPom_1, r, 1).isEmpty()) sgPom_1->item(r, 1)->setText(u"0.0"_s);
            Pomiar->Parametry[size_t(r)].WartZm = wartosci[r];
            pokazKrotnosci(r);
        }
    }
    m_wypelnianie = false;
    DajOceneNDN();
}

} // namespace kelm::own
