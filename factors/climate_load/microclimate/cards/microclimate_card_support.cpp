#include "factors/climate_load/microclimate/cards/microclimate_card_support.h"

#include "core/access_rights.h"
#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

bool PelnePrawoMikroklimatu() {
    return core::PelnePrawo(core::Prawa().DajPrawoCzynnika(u"PMikrokl"_s));
}

void PolaKartyMikroklimatu::dodajEdycje(QLineEdit* Edycja, db::Dataset* Ds, const QString& Kolumna,
                                        QWidget* Okno) {
    dodaj(Edycja, Ds, Kolumna);
    Edycja->setReadOnly(false);
    QObject::connect(Edycja, &QLineEdit::editingFinished, Okno,
                     db::guard(
                         [this, Edycja, Ds, Kolumna, Okno] {
                             if (!Edycja->isModified()) return;
                             Edycja->setModified(false);
                             if (!Ds->isOpen() || Ds->isEmpty() || Edycja->isReadOnly()) {
                                 odswiez();
                                 return;
                             }
                             try {
                                 Ds->edit();
                                 Ds->fieldByName(Kolumna).setText(Edycja->text().trimmed());
                                 Ds->post();
                             } catch (const db::DatasetError& E) {
                                 if (Ds->isEditing()) Ds->cancel();
                                 ui::prompter().message(E.message(), Okno);
                                 QTimer::singleShot(0, Edycja, [Edycja] { Edycja->setFocus(); });
                             }
                             odswiez();
                         },
                         Okno));
}

} // namespace kelm::climate_load
