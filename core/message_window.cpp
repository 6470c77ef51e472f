/*
 * Builds a fixed-size notice with one label and one closing button. PokazKomunikat stores the
 * text, centres the window and blocks in exec(). The label is filled from the stored text in
 * showEvent, before the base class handles the event.
 */
#include "core/message_window.h"

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "core/small_windows.h"
#include "platform/ui/help_service.h"
#include "platform/ui/tcolor.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kelm::core {

TfrmMessage::TfrmMessage(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmMessage"_s);
    setWindowTitle(u"Komunikat programu "_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui::setHelpContext(this, KontekstPomocy);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::toQColor(13558734));
    setPalette(pal);
    setAutoFillBackground(true);

    lMessage = new QLabel(this);
    lMessage->setObjectName(u"lMessage"_s);
    lMessage->setGeometry(8, 8, 537, 81);
    lMessage->setFixedSize(537, 81);
    lMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lMessage->setWordWrap(true);
    // Plain text is forced because a label otherwise detects rich text, and a notice containing
    // markup characters would be shown formatted.
    lMessage->setTextFormat(Qt::PlainText);
    QFont f = lMessage->font();
    f.setBold(true);
    lMessage->setFont(f);
    QPalette lp = lMessage->palette();
    lp.setColor(QPalette::WindowText, ui::toQColor(ui::clNavy));
    lMessage->setPalette(lp);

    bOK = new TBitBtnWithColor(u"Zamknij"_s, this);
    bOK->setObjectName(u"bOK"_s);
    bOK->SetModalResult(mrCancel);
    // Centred in the 553-wide window: 235 + 83 = 318, which leaves 235 on the right. The label
    // likewise has 8 on both sides (8 + 537 + 8).
    bOK->setGeometry(235, 100, 83, 27);

    setFixedSize(553, 136);
}

void TfrmMessage::PokazKomunikat(const QString& Text) {
    m_text = Text;
    centrujNaEkranie(this);
    exec();
}

void TfrmMessage::showEvent(QShowEvent* event) {
    lMessage->setText(m_text);
    QDialog::showEvent(event);
}

} // namespace kelm::core
