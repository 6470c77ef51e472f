/*
 * Gives the lighting card editors their shared parts: grids, option groups and check boxes bound
 * to dataset columns, remembered readings and the rules for adding room rows. A click on a choice
 * goes through wybierz into the dataset, and odswiezWybory then sets the controls from the
 * dataset, so the dataset and not the control holds the value. For room rows,
 * lighTabelaPomieszczen hangs its hooks on PTbl, and these ask WierszePomieszczenOsw before an
 * insertion whether a row may be added.
 */
#include "factors/vibration_lighting/lighting/cards/card_support.h"

#include "core/window_style.h"
#include "factors/vibration_lighting/rules/lighting_cards.h"
#include "framework/card_editor.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

// An empty text means no error and lets the caller go on; any other text leaves as an exception,
// so nothing after the call runs.
void lighOdmow(const QString& Blad) {
    if (!Blad.isEmpty()) throw db::DatasetError(Blad);
}

db::GridColumn lighKolumna(const QString& Pole, const QString& Tytul, int Szerokosc, bool TylkoOdczyt) {
    return db::gridColumn(Pole, Tytul, Szerokosc, TylkoOdczyt);
}

QTableView* lighSiatka(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds,
                       const QList<db::GridColumn>& Kolumny) {
    auto* s = new QTableView(Rodzic);
    s->setObjectName(Nazwa);
    // The view is the parent of the model, so the model is deleted with it.
    auto* model = new db::DatasetModel(&Ds, s);
    model->setColumns(Kolumny);
    db::attachDatasetView(s, model);
    return s;
}

void lighEtykieta(QLabel* Etykieta, const QString& Tekst, bool Czerwona) {
    Etykieta->setText(Tekst);
    core::ustawKolorTekstu(Etykieta, Czerwona ? 255 : 0); // clRed / clWindowText
}

// The entries live as long as the program. A class asked for the first time gets a default entry,
// and the reference stays valid when others are added, as std::map does not move its elements.
ZapamietanyOdczyt& Zapamietany(const QString& KlasaEdytora) {
    static std::map<QString, ZapamietanyOdczyt> zapamietane;
    return zapamietane[KlasaEdytora];
}

// Empties the entries in place, so a reference handed out earlier sees the reset too. An editor
// class missing from this list would keep its reading.
void ResetZapamietanychOdczytow() {
    for (const QString& k : {u"TEdLighNForm"_s, u"TEdLighRForm"_s, u"TEdLighNForm_01"_s, u"TEdLighR1Form"_s})
        Zapamietany(k) = {};
}

// ---------------------------------------------------------------------------------------

PolaKartyOsw::PolaKartyOsw(framework::TBaseForm* Forma) : QObject(Forma), m_forma(Forma) {
    // The choices follow the rows of these two datasets. One bound to another dataset would be
    // refreshed only by wybierz and Odswiez.
    for (db::Dataset* d : {&Forma->Tbl, &Forma->PTbl}) {
        connect(d, &db::Dataset::currentRowChanged, this, [this] { odswiezWybory(); });
        connect(d, &db::Dataset::rowChanged, this, [this] { odswiezWybory(); });
        connect(d, &db::Dataset::resetDone, this, [this] { odswiezWybory(); });
    }
}

QLineEdit* PolaKartyOsw::Dodaj(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds, const QString& Kolumna,
                               bool TylkoOdczyt, std::function<QString(const QString&)> Sprawdz,
                               std::function<void()> PoZapisie) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(TylkoOdczyt);
    // The check only warns: the value is stored all the same.
    return m_forma->PowiazEdycje(e, Ds, Kolumna, {std::move(Sprawdz), true, std::move(PoZapisie)});
}

QGroupBox* PolaKartyOsw::DodajGrupe(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul,
                                    db::Dataset& Ds, const QString& Kolumna, const QStringList& Pozycje,
                                    int Pierwsza, std::function<void()> PoWyborze) {
    auto* g = new QGroupBox(Tytul, Rodzic);
    g->setObjectName(Nazwa);
    auto* l = new QVBoxLayout(g);
    auto* przyciski = new QButtonGroup(g);
    for (int i = 0; i < Pozycje.size(); ++i) {
        auto* r = new QRadioButton(Pozycje.at(i), g);
        r->setObjectName(Nazwa + QString::number(i));
        przyciski->addButton(r, i);
        l->addWidget(r);
    }
    // The stored value is Pierwsza plus the button's index: with Pierwsza 1 the third button,
    // index 2, stores 3. The handler keeps its own copy of p, so it does not depend on m_pola,
    // which grows as choices are added.
    const Pole p{g, &Ds, Kolumna, Pierwsza};
    m_pola << p;
    connect(przyciski, &QButtonGroup::idClicked, this,
            db::guard(
                [this, p, PoWyborze](int id) {
                    wybierz(p, p.Pierwsza + id);
                    // Runs after the value is stored, so PoWyborze can read it from the dataset; a
                    // read-only form skips it.
                    if (PoWyborze && !m_forma->TylkoDoOdczytu()) PoWyborze();
                },
                m_forma));
    return g;
}

QCheckBox* PolaKartyOsw::DodajPole(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul,
                                   db::Dataset& Ds, const QString& Kolumna) {
    auto* c = new QCheckBox(Tytul, Rodzic);
    c->setObjectName(Nazwa);
    const Pole p{c, &Ds, Kolumna};
    m_pola << p;
    connect(c, &QCheckBox::clicked, this,
            db::guard([this, p](bool Zaznaczone) { wybierz(p, Zaznaczone ? u"T"_s : u"N"_s); }, m_forma));
    return c;
}

// A read-only form or a closed dataset takes no value. Odswiez runs all the same, because Qt has
// already switched the clicked control and it must go back to what the dataset holds.
void PolaKartyOsw::wybierz(const Pole& P, const QVariant& Wartosc) {
    if (!m_forma->TylkoDoOdczytu() && P.Ds->isOpen()) {
        P.Ds->edit();
        P.Ds->fieldByName(P.Kolumna).setValue(Wartosc);
    }
    Odswiez();
}

void PolaKartyOsw::Odswiez() {
    m_forma->OdswiezEdycje();
    odswiezWybory();
}

void PolaKartyOsw::odswiezWybory() {
    for (const Pole& p : std::as_const(m_pola)) {
        const bool dane = p.Ds->isOpen() && !p.Ds->isEmpty();
        const db::Field* f = dane ? &p.Ds->fieldByName(p.Kolumna) : nullptr;
        if (auto* c = qobject_cast<QCheckBox*>(p.Kontrolka)) {
            // Only a stored T ticks the box; N, another text or a missing row clears it.
            // setChecked does not send clicked, so the refresh writes nothing back.
            c->setChecked(f && f->asString() == u"T"_s);
        } else if (auto* przyciski = p.Kontrolka->findChild<QButtonGroup*>()) {
            // Turns the stored value back into a button id: 3 with Pierwsza 1 is button 2. No row,
            // a null or a value outside the positions matches no button, and the group shows no
            // choice.
            const int wybrany = f && !f->isNull() ? f->asInteger() - p.Pierwsza : -1;
            // An exclusive group does not let its checked button be cleared, so "no choice" could
            // not be shown without lifting the rule for the loop.
            przyciski->setExclusive(false);
            for (QAbstractButton* b : przyciski->buttons()) {
                b->setChecked(przyciski->id(b) == wybrany);
                b->setEnabled(!m_forma->TylkoDoOdczytu());
            }
            przyciski->setExclusive(true);
        }
    }
}

// ---------------------------------------------------------------------------------------

WierszePomieszczenOsw::WierszePomieszczenOsw(framework::TBaseForm* Forma, QTableView* DBGrid1,
                                             QTableView* DBGrid2, const QString& Podpowiedz,
                                             std::function<void()> Wybierz)
    : QObject(Forma), m_forma(Forma), m_grid1(DBGrid1), m_grid2(DBGrid2) {
    m_grid1->setToolTip(Podpowiedz);
    // The type of a room row is chosen in the dialog, never typed: a double click, Enter, F2 or a
    // typed key opens it on the row, Insert and the down arrow on a new row (dropped when the
    // dialog is cancelled).
    db::setRowChooser(m_grid1, std::move(Wybierz));
    m_grid2->installEventFilter(this);
}

// Undoes what the constructor hung on the grids, so neither calls back into this object
// afterwards. m_grid2 must still exist here.
WierszePomieszczenOsw::~WierszePomieszczenOsw() {
    db::setRowChooser(m_grid1, {});
    m_grid2->removeEventFilter(this);
}

// While m_usunieto is set, the exception leaves through the beforeInsert hook that
// lighTabelaPomieszczen installs, before a number for the new row is worked out.
void WierszePomieszczenOsw::PrzedDodaniem() {
    if (!m_usunieto) return;
    ui::prompter().message(KomunikatBrakuDodawania(), m_forma);
    throw db::DatasetAbort();
}

void lighTabelaPomieszczen(framework::TBaseForm& Forma, const QString& Numer,
                           WierszePomieszczenOsw* const& Wiersze, std::function<void(db::Dataset&)> Zera) {
    db::Dataset& P = Forma.PTbl;
    P.setKeyFields(u"ID;"_s + Numer);
    P.setOrderBy(Numer);
    P.setMaster(&Forma.Tbl, u"ID"_s, u"ID"_s);
    auto nastepny = std::make_shared<int>(1);
    // Wiersze is held by reference and read at the insertion, so it may be assigned after this
    // setup, but the variable must outlive the hook and be set by then. Counting before the
    // insertion keeps the new row out of the count: three rows give number 4. This needs numbers
    // without gaps, as rows 1 and 3 would give 3 again.
    P.beforeInsert = [&Wiersze, nastepny](db::Dataset& D) {
        Wiersze->PrzedDodaniem();
        *nastepny = D.recordCount() + 1;
    };
    // Fills both parts of the key, the card's ID and the number counted in beforeInsert, and then
    // lets Zera, if given, set the starting values. The shared nastepny carries the number between
    // the two hooks.
    P.onNewRecord = [&Forma, Numer, nastepny, Zera = std::move(Zera)](db::Dataset& D) {
        D.fieldByName(u"ID"_s).setAsInteger(Forma.Tbl.fieldByName(u"ID"_s).asInteger());
        D.fieldByName(Numer).setAsInteger(*nastepny);
        if (Zera) Zera(D);
        Forma.DodanoWiersze = true;
    };
}

bool WierszePomieszczenOsw::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    if (Obiekt == m_grid2 && Zdarzenie->type() == QEvent::FocusIn && m_forma->PTbl.isOpen() &&
        m_forma->PTbl.isEmpty()) {
        ui::prompter().message(KomunikatBrakuPomieszczenia(), m_forma);
        // The focus goes back once the current focus event is over, as moving it from inside the
        // event would interfere with the change still under way. With m_grid1 as context the call
        // is dropped if the grid is gone by then.
        QTimer::singleShot(0, m_grid1, [g = m_grid1] { g->setFocus(); });
        return true;
    }
    return QObject::eventFilter(Obiekt, Zdarzenie);
}

} // namespace kelm::lighting
