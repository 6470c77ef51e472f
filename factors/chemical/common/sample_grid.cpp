/*
 * Supplies the sample rows of a card editor with their dataset fields, small result widgets, a
 * reader and a details page. PolaProbek must run before the other pieces, because CzytajProbki and
 * SzczegolyProbki look the columns up by name. CzytajProbki turns the open dataset into a list of
 * Probka without moving the current row. On the details page the line edits are bound by the form,
 * while the two combo boxes are not: odswiezWybory copies the current row into them and zapisz
 * writes a choice back. Both directions go through the form's PTbl, which holds the shared state.
 */
#include "factors/chemical/common/sample_grid.h"

#include "core/delphi.h"
#include "factors/chemical/rules/sampling.h"
#include "framework/card_editor.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

db::GridColumn KolumnaProbek(const QString& Pole, const QString& Tytul, int Szerokosc, bool TylkoOdczyt) {
    return db::gridColumn(Pole, Tytul, Szerokosc, TylkoOdczyt);
}

QLabel* EtykietaWyniku(QWidget* Rodzic, const QString& Nazwa) {
    auto* l = new QLabel(u" - "_s, Rodzic);
    l->setObjectName(Nazwa);
    l->setMinimumWidth(80);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QLineEdit* EdycjaWyniku(QWidget* Rodzic, const QString& Nazwa) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setMaximumWidth(90);
    return e;
}

// Declares the fields first and attaches the handlers afterwards, since fieldByName needs a
// declared field. Poszerz is called without a check, so the caller has to pass a callable one, and
// whatever it captures must live as long as the dataset keeps the handler.
void PolaProbek(db::Dataset& PTbl, int CelDlugosc, std::function<void(double)> Poszerz) {
    using db::FieldType;
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.addField(u"CEL"_s, FieldType::String, CelDlugosc);
    PTbl.addField(u"WARIANT"_s, FieldType::String, 5);
    PTbl.addField(u"OKRESPOM"_s, FieldType::Integer);
    PTbl.addField(u"NRPROBKI"_s, FieldType::String, 8);
    PTbl.addField(u"CZAS"_s, FieldType::SmallInt).setDisplayFormat(u"0"_s);
    PTbl.addField(u"STEZENIE"_s, FieldType::Float).setDisplayFormat(u"0.0000"_s);
    PTbl.addCalculatedField(u"lgXi"_s, FieldType::Float).setDisplayFormat(u"0.0000"_s);
    // lgXi is derived from STEZENIE in the same row, so it must not be assigned anywhere else.
    PTbl.onCalcFields = [](db::Dataset& P) {
        P.fieldByName(u"lgXi"_s).setAsFloat(LgXi(P.fieldByName(u"STEZENIE"_s).asFloat()));
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID,POMIARID"_s);
    // NULL and 0 pass, -1 throws; the exception is what refuses the value.
    PTbl.fieldByName(u"CZAS"_s).onValidate = [](db::Field& f) {
        if (!f.isNull() && f.asInteger() < 0)
            throw db::DatasetError(u"Wartość czasu nie może być mniejsza od zera."_s);
    };
    // The check stands before Poszerz, so a refused concentration cannot widen the display format.
    PTbl.fieldByName(u"STEZENIE"_s).onValidate = [Poszerz = std::move(Poszerz)](db::Field& f) {
        if (!f.isNull() && f.asFloat() < 0)
            throw db::DatasetError(u"Wartość stężenia nie może być mniejsza od zera."_s);
        Poszerz(f.asFloat());
    };
}

// Reads by row and column number instead of moving through the dataset, so the user's current row
// and any details shown for it stay put. A closed dataset gives an empty list. A NULL number is
// read as 0 and a NULL text as an empty string.
QList<Probka> CzytajProbki(const db::Dataset& PTbl) {
    QList<Probka> l;
    if (!PTbl.isOpen()) return l;
    // The column positions are looked up once here rather than by name for each row.
    const auto kol = [&PTbl](const QString& n) { return PTbl.fieldByName(n).index(); };
    const int pomiar = kol(u"POMIARID"_s), cel = kol(u"CEL"_s), war = kol(u"WARIANT"_s),
              okres = kol(u"OKRESPOM"_s), nr = kol(u"NRPROBKI"_s), czas = kol(u"CZAS"_s),
              stez = kol(u"STEZENIE"_s);
    // This column is optional, hence findField with its null result instead of fieldByName; -1
    // marks it as absent and the loop then leaves GodzPNDSCh as Probka initialises it.
    const db::Field* g = PTbl.findField(u"GODZPNDSCH"_s);
    const int godz = g ? g->index() : -1;
    for (int r = 0; r < PTbl.recordCount(); ++r) {
        Probka p;
        p.PomiarId = PTbl.valueAt(r, pomiar).toInt();
        p.Cel = PTbl.valueAt(r, cel).toString();
        p.Wariant = PTbl.valueAt(r, war).toString();
        p.OkresPom = PTbl.valueAt(r, okres).toInt();
        p.NrProbki = PTbl.valueAt(r, nr).toString();
        p.Czas = PTbl.valueAt(r, czas).toInt();
        p.Stezenie = PTbl.valueAt(r, stez).toDouble();
        if (godz >= 0) {
            const QVariant v = PTbl.valueAt(r, godz);
            p.GodzPNDSCh = v.isNull() ? 0 : core::toDateTime(v.toDateTime());
        }
        l.append(p);
    }
    return l;
}

// The form becomes the QObject parent and so owns this object. The connections may be made before
// Zbuduj, because odswiezWybory skips combo boxes that are still null.
SzczegolyProbki::SzczegolyProbki(framework::TBaseForm& Forma) : QObject(&Forma), m_forma(Forma) {
    for (const auto sygnal : {&db::Dataset::currentRowChanged, &db::Dataset::rowChanged})
        connect(&Forma.PTbl, sygnal, this, [this] { odswiezWybory(); });
    connect(&Forma.PTbl, &db::Dataset::resetDone, this, [this] { odswiezWybory(); });
}

// Returns the grid already nested in the page's layout, which is what lets Zbuduj find the page
// widget through it. The report memo has stretch 1 and takes the spare width.
QGridLayout* SzczegolyProbki::UtworzStrone(framework::TBaseForm& Forma) {
    auto* strona = new QWidget(Forma.PageControl1);
    strona->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(strona);
    auto* pola = new QGridLayout;
    s->addLayout(pola);
    s->addWidget(Forma.UtworzMeasInfo(strona), 1);
    Forma.PageControl1->addTab(strona, u"Szczegóły"_s);
    return pola;
}

// Builds the rows from one table: CEL and WARIANT become combo boxes saved through zapisz, the
// rest become edits bound to PTbl. It also sets CelCombo and MetCombo, so it has to run before a
// caller uses them.
void SzczegolyProbki::Zbuduj(QGridLayout* Pola, int r, const Combo& Cel, const Combo& Metoda,
                             const QString& JednostkaStezenia) {
    // The grid must already sit in a widget's layout, otherwise this is null and the labels and
    // edits would have no parent.
    QWidget* Strona = Pola->parentWidget();
    const struct {
        QString opis, kolumna, jednostka;
    } wiersze[] = {
        {u"L.p. :"_s, u"POMIARID"_s, {}},
        {u"Opis czynności :"_s, u"CZYNNOSC"_s, {}},
        {u"Opis szczegółowy :"_s, u"OPIS"_s, {}},
        {u"Cel pomiaru :"_s, u"CEL"_s, {}},
        {u"Metoda pomiaru :"_s, u"WARIANT"_s, {}},
        {u"Okres pomiarowy :"_s, u"OKRESPOM"_s, {}},
        {u"Numer próbki :"_s, u"NRPROBKI"_s, {}},
        {u"Czas poboru :"_s, u"CZAS"_s, u"[min]"_s},
        {u"Stężenie :"_s, u"STEZENIE"_s, JednostkaStezenia},
    };
    for (const auto& w : wiersze) {
        Pola->addWidget(new QLabel(w.opis, Strona), r, 0);
        if (w.kolumna == u"CEL"_s || w.kolumna == u"WARIANT"_s) {
            const bool celKol = w.kolumna == u"CEL"_s;
            const Combo& c = celKol ? Cel : Metoda;
            auto* cb = new QComboBox(Strona);
            cb->setObjectName(c.Nazwa);
            cb->addItems(c.Pozycje);
            cb->setEditable(c.Edytowalny);
            (celKol ? CelCombo : MetCombo) = cb;
            // The activated signal comes from the user's choice and not from setCurrentIndex, so
            // showing another row does not write to it.
            connect(
                cb, &QComboBox::activated, this,
                db::guard([this, cb, k = w.kolumna](int) { zapisz(cb, k, cb->currentText()); }, &m_forma));
            Pola->addWidget(cb, r, 1);
        } else {
            QLineEdit* e = EdycjaWyniku(Strona, u"dbe"_s + w.kolumna);
            // Lifts the 90 pixel cap set by EdycjaWyniku: the two descriptions may grow freely,
            // the others up to 120.
            e->setMaximumWidth(w.kolumna == u"CZYNNOSC"_s || w.kolumna == u"OPIS"_s ? QWIDGETSIZE_MAX : 120);
            // The number is part of the key ID;POMIARID, so it is shown but not typed here.
            e->setReadOnly(w.kolumna == u"POMIARID"_s);
            m_forma.PowiazEdycje(e, m_forma.PTbl, w.kolumna);
            // Without a unit the edit spans columns 1 and 2; with one, as for CZAS, column 2 is
            // left for the unit label.
            Pola->addWidget(e, r, 1, 1, w.jednostka.isEmpty() ? 2 : 1);
        }
        if (!w.jednostka.isEmpty()) Pola->addWidget(new QLabel(w.jednostka, Strona), r, 2);
        ++r;
    }
    auto* uwaga = new QLabel(u"UWAGA : W przypadku niejednorodnego procesu technologicznego\n"
                             u"jako czas poboru należy podać czas narażenia związany z okresem\n"
                             u"pomiarowym"_s,
                             Strona);
    Pola->addWidget(uwaga, r++, 0, 1, 3);
    Pola->setRowStretch(r, 1);
}

void SzczegolyProbki::Odswiez() {
    m_forma.OdswiezEdycje();
    odswiezWybory();
}

// Copies the current row's CEL and WARIANT into the combo boxes. With a closed or empty dataset
// the text is empty and no field is read. A text missing from the list gives index -1: a fixed
// combo box then shows no choice, while an editable one shows the text itself.
void SzczegolyProbki::odswiezWybory() {
    const db::Dataset& P = m_forma.PTbl;
    const bool dane = P.isOpen() && !P.isEmpty();
    for (const auto& [cb, k] : {std::pair{CelCombo, u"CEL"_s}, std::pair{MetCombo, u"WARIANT"_s}}) {
        if (!cb) continue;
        const QSignalBlocker b(cb);
        const QString t = dane ? P.fieldByName(k).asString() : QString();
        const int i = cb->findText(t);
        if (i >= 0 || !cb->isEditable())
            cb->setCurrentIndex(i);
        else
            cb->setEditText(t);
    }
}

// A purpose or method chosen: the row is posted at once; a refused value shows its message.
void SzczegolyProbki::zapisz(QComboBox* Combo, const QString& Kolumna, const QString& Tekst) {
    // On a closed, empty or read-only dataset nothing is written, and the refresh at the end puts
    // the stored value back.
    db::Dataset& P = m_forma.PTbl;
    if (P.isOpen() && !P.isEmpty() && !m_forma.TylkoDoOdczytu()) {
        try {
            P.edit();
            P.fieldByName(Kolumna).setText(Tekst.trimmed());
            P.post();
        } catch (const db::DatasetError& Blad) {
            // A refused value can leave the row in edit mode; cancelling ends that before the
            // message opens.
            if (P.isEditing()) P.cancel();
            ui::prompter().message(Blad.message(), &m_forma);
            // Focus is set from the event loop, after this handler has returned. Combo is the
            // timer's context, so nothing runs if it is destroyed first.
            QTimer::singleShot(0, Combo, [Combo] { Combo->setFocus(); });
        }
    }
    // Runs after success and failure alike, so the combo boxes show what the row holds and not
    // what was picked.
    odswiezWybory();
}

} // namespace kelm::chemical
