/*
 * Turns a choice from a list into a change of one dataset row. The double-click handler settles
 * which row is current, appending one if needed, and then runs the caller's picker under
 * db::guarded; the insertion helper rejects duplicate names, posts the row and rethrows failures
 * after cancelling. A third helper lends a dialog a parent for one exec().
 */
#include "factors/electrical/common/picked_row.h"

#include "platform/db/dataset.h"
#include "platform/db/error_display.h"

#include <QDialog>
#include <QMouseEvent>
#include <QTableView>

namespace kelm::electrical {

bool WstawWybrany(db::Dataset& Ds, const QString& Kolumna, const QString& Nazwa,
                  const std::function<void(db::Dataset&)>& Ustaw) {
    const bool Wstawiany = Ds.state() == db::DatasetState::Insert;
    const int k = Ds.fieldByName(Kolumna).index();
    // Only a pending new row is skipped. On an existing row the current one is compared too, so
    // choosing the name it already holds returns false and writes nothing.
    for (int r = 0; r < Ds.recordCount(); ++r)
        if ((!Wstawiany || r != Ds.currentIndex()) && Ds.valueAt(r, k).toString() == Nazwa) return false;
    if (!Wstawiany) {
        if (Ds.isEmpty())
            Ds.append();
        else
            Ds.edit();
    }
    try {
        Ustaw(Ds);
        Ds.post();
    } catch (...) {
        Ds.cancel();
        throw;
    }
    return true;
}

bool DwuklikNaWierszach(QTableView* Siatka, db::Dataset& Ds, QEvent* Zdarzenie, bool MoznaDodac,
                        QWidget* Okno, const std::function<void()>& Wybierz) {
    if (Zdarzenie->type() != QEvent::MouseButtonDblClick) return false;
    const QModelIndex i = Siatka->indexAt(static_cast<QMouseEvent*>(Zdarzenie)->position().toPoint());
    bool Nowy = false;
    if (i.isValid()) {
        if (i.row() != Siatka->currentIndex().row()) Siatka->setCurrentIndex(i);
    } else if (MoznaDodac && Ds.isOpen() && !Ds.isEmpty() && Ds.state() != db::DatasetState::Insert) {
        Nowy = db::guarded([&Ds] { Ds.append(); }, Okno);
        if (!Nowy) return true;
    }
    db::guarded(Wybierz, Okno);
    // Still in Insert means that the picker posted nothing; a posted row has left that state and
    // stays.
    if (Nowy && Ds.state() == db::DatasetState::Insert) Ds.cancel();
    return true;
}

int WykonajNad(QDialog& Okno, QWidget* Rodzic) {
    const Qt::WindowFlags Flagi = Okno.windowFlags();
    Okno.setParent(Rodzic, Flagi);
    // The destructor detaches the dialog even if exec() throws; otherwise Rodzic would own it and
    // delete it as a child. The flags are passed along because setParent without them resets the
    // window flags.
    struct BezRodzica {
        QDialog& w;
        Qt::WindowFlags f;
        ~BezRodzica() { w.setParent(nullptr, f); }
    } bezRodzica{Okno, Flagi};
    return Okno.exec();
}

} // namespace kelm::electrical
