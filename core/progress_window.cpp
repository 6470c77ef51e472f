/*
 * Builds a small dialog around one progress bar and centres it on the screen when it is shown; the
 * bar is a child widget, so Qt deletes it with the dialog.
 */
#include "core/progress_window.h"

#include "core/small_windows.h"
#include "platform/ui/help_service.h"
#include "platform/ui/tcolor.h"

#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace kelm::core {

TfrmProgres::TfrmProgres(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmProgres"_s);
    setWindowTitle(u"Zapisywanie struktury przedsiębiorstwa"_s);
    ui::setHelpContext(this, KontekstPomocy);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::toQColor(13558734));
    setPalette(pal);
    setAutoFillBackground(true);

    pb = new QProgressBar(this);
    pb->setObjectName(u"pb"_s);
    pb->setGeometry(12, 16, 376, 20);
    pb->setTextVisible(false);
    // The bar gets equal margins: 12 + 376 + 12 = 400 wide, 16 + 20 + 16 = 52 high.
    resize(400, 52);
}

void TfrmProgres::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centrujNaEkranie(this);
}

} // namespace kelm::core
