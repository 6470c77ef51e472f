// The card editor's edits bound to a column of the card row or of the current measurement row.

#include "framework/card_editor.h"

#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kelm::framework {

namespace {

// The text of the label the window shows for an edit (its buddy, the label left of it in its
// grid or form), without "&" and the closing ":"; empty without one.
QString etykietaEdycji(QLineEdit* Edycja) {
    QWidget* Rodzic = Edycja->parentWidget();
    if (!Rodzic) return {};
    const QLabel* Etykieta = nullptr;
    for (const QLabel* l : Rodzic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == Edycja) Etykieta = l;
    if (!Etykieta)
        for (QLayout* u : Rodzic->findChildren<QLayout*>()) {
            if (auto* f = qobject_cast<QFormLayout*>(u)) Etykieta = qobject_cast<QLabel*>(f->labelForField(Edycja));
            if (auto* g = qobject_cast<QGridLayout*>(u); g && g->indexOf(Edycja) >= 0) {
                int w = 0, k = 0, ws = 0, ks = 0;
                g->getItemPosition(g->indexOf(Edycja), &w, &k, &ws, &ks);
                if (QLayoutItem* i = k > 0 ? g->itemAtPosition(w, k - 1) : nullptr)
                    Etykieta = qobject_cast<QLabel*>(i->widget());
            }
            if (Etykieta) break;
        }
    if (!Etykieta) return {};
    QString t = Etykieta->text().remove(u'&').simplified();
    while (t.endsWith(u':') || t.endsWith(u' ')) t.chop(1);
    return t;
}

} // namespace

QLineEdit* TBaseForm::PowiazEdycje(QLineEdit* Edycja, db::Dataset& Ds, const QString& Kolumna,
                                   OpcjeEdycji Opcje) {
    m_edycje << EdycjaPowiazana{Edycja, &Ds, Kolumna};
    // The card's results follow its measurement rows: a change of either shows them again.
    for (db::Dataset* d : {&Tbl, &PTbl, &Ds}) {
        if (m_sledzone.contains(d)) continue;
        m_sledzone << d;
        connect(d, &db::Dataset::currentRowChanged, this, [this] { OdswiezEdycje(); });
        connect(d, &db::Dataset::rowChanged, this, [this] { OdswiezEdycje(); });
        connect(d, &db::Dataset::resetDone, this, [this] { OdswiezEdycje(); });
    }
    connect(Edycja, &QLineEdit::editingFinished, this,
            db::guard(
                [this, Edycja, &Ds, Kolumna, Opcje = std::move(Opcje)] {
                    if (!Edycja->isReadOnly() && Edycja->isModified())
                        zapiszEdycje(Edycja, Ds, Kolumna, Opcje);
                },
                this));
    return Edycja;
}

void TBaseForm::zapiszEdycje(QLineEdit* Edycja, db::Dataset& Ds, const QString& Kolumna,
                             const OpcjeEdycji& Opcje) {
    Edycja->setModified(false);
    // Typed for a card without measurement rows: the first row (the card row itself is never added
    // here, nor a row under a measurement row that is not there).
    const db::Dataset* nad = Ds.master();
    if (!Ds.isOpen() || TylkoDoOdczytu() ||
        (Ds.isEmpty() && (&Ds == &Tbl || (nad && (!nad->isOpen() || nad->isEmpty()))))) {
        OdswiezEdycje();
        return;
    }
    // The message box has gone before the edit takes the focus again.
    const auto wrocDoEdycji = [Edycja] { QTimer::singleShot(0, Edycja, [Edycja] { Edycja->setFocus(); }); };
    const QString tekst = Edycja->text().trimmed();
    const QString uwaga = Opcje.Sprawdz ? Opcje.Sprawdz(tekst) : QString();
    if (!uwaga.isEmpty()) {
        ui::prompter().message(uwaga, this);
        wrocDoEdycji();
        if (!Opcje.TylkoOstrzega) {
            OdswiezEdycje();
            return;
        }
    }
    const bool wierszPomiaru = &Ds != &Tbl;
    // A refusal names the field as the window shows it.
    if (db::Field* f = Ds.findField(Kolumna); f && f->displayLabel() == f->name())
        if (const QString Etykieta = etykietaEdycji(Edycja); !Etykieta.isEmpty()) f->setDisplayLabel(Etykieta);
    try {
        Ds.edit();
        Ds.fieldByName(Kolumna).setText(tekst);
        if (wierszPomiaru) Ds.post();
    } catch (const db::DatasetError& E) {
        if (wierszPomiaru && Ds.isEditing()) Ds.cancel();
        // A text the warning already named keeps the stored value without a second message.
        if (uwaga.isEmpty()) {
            ui::prompter().message(E.message(), this);
            wrocDoEdycji();
        }
        OdswiezEdycje();
        return;
    }
    if (Opcje.PoZapisie) Opcje.PoZapisie();
    OdswiezEdycje();
}

void TBaseForm::OdswiezEdycje() {
    for (const EdycjaPowiazana& p : std::as_const(m_edycje)) {
        if (p.Edycja->hasFocus() && p.Edycja->isModified()) continue;
        const bool dane = p.Ds->isOpen() && !p.Ds->isEmpty();
        // A text edit takes no more than its column holds.
        if (const db::Field* f = p.Ds->isOpen() ? p.Ds->findField(p.Kolumna) : nullptr;
            f && f->type() == db::FieldType::String && f->size() > 0)
            p.Edycja->setMaxLength(f->size());
        p.Edycja->setText(dane ? p.Ds->fieldByName(p.Kolumna).displayText() : QString());
        p.Edycja->setModified(false);
    }
}

// ---------------------------------------------------------------------------------------

WszystkiePodwiersze::WszystkiePodwiersze(db::Dataset& PPTbl, db::Dataset& PTbl, QString Pola)
    : m_pp(PPTbl), m_p(PTbl), m_pola(std::move(Pola)), m_zakladka(PPTbl.bookmark()) {
    m_pp.disableControls();
    m_pp.setMaster(nullptr, {}, {});
}

WszystkiePodwiersze::~WszystkiePodwiersze() {
    m_pp.setMaster(&m_p, m_pola, m_pola);
    if (m_zakladka != 0) m_pp.gotoBookmark(m_zakladka);
    m_pp.enableControls();
}

} // namespace kelm::framework
