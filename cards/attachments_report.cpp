/*
 * Turns the ticked entries of the dialog's list into a report and sends it to the preview or the
 * printer. DrukujZalaczniki finds or makes the report under the dialog, has Przygotuj build the
 * pages, then shows or prints them. Przygotuj leaves its arguments in members, and the report
 * pulls its records through nastepnyZalacznik, which loads one attachment into the labels and
 * memos per call. The band handlers read the same members to decide what is visible. m_tr is set
 * just while Przygotuj runs, so preparing the report outside it yields no records.
 */
#include "cards/attachments_report.h"

#include "cards/card_print_dialog.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/options.h"
#include "framework/card_printout.h"
#include "output/preview_window.h"
#include "platform/db/query.h"
#include "platform/report/print.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

// The memos, the footer line and the footer text all span this width, and the page number label
// ends at it (618 + 100), so it has to change together with setMargins.
constexpr double kSzerStronyZal = 718; // A4 portrait between 10 mm margins

} // namespace

TqrZalacznikFrm::TqrZalacznikFrm() {
    qrZalacznik.setPageSize(report::PageSize::A4);
    qrZalacznik.setOrientation(report::Orientation::Portrait);
    qrZalacznik.setMargins(10, 10, 10, 10);
    qrZalacznik.setFont(QFont(u"Arial"_s, 10));
    qrZalacznik.setPrintIfEmpty(false);
    utworzPasma();
}

// Chains the bands bTytul, bNumer and bTresc as parent and child, so one record from
// nastepnyZalacznik prints all three in that order. The handlers capture this, which is why the
// class can't be copied.
void TqrZalacznikFrm::utworzPasma() {
    report::Report& r = qrZalacznik;
    // Title on a new page, number and dates, then the text.
    bTytul = r.addBand(report::BandType::Detail, u"bTytul"_s, 30);
    bTytul->setForceNewPage(true);
    qrmTytul = bTytul->addMemo(u"qrmTytul"_s, 0, 4, kSzerStronyZal, 20);
    qrmTytul->setFontSize(11);
    qrmTytul->setBold(true);
    qrmTytul->setWordWrap(true);
    qrmTytul->setAutoStretch(true);
    qrmTytul->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bNumer = r.addChild(u"bNumer"_s, bTytul, 44);
    qrlNrZal = bNumer->addLabel(u"qrlNrZal"_s, 0, 4, 300, 16);
    qrlNrZal->setBold(true);
    qrlDataWpisu = bNumer->addLabel(u"qrlDataWpisu"_s, 400, 4, 100, 16, u"Data wpisu"_s);
    qrlDataWpr = bNumer->addLabel(u"qrlDataWpr"_s, 510, 4, 150, 16);
    qrlDataWaznosci = bNumer->addLabel(u"qrlDataWaznosci"_s, 400, 22, 100, 16, u"Data ważności"_s);
    qrlDataWaz = bNumer->addLabel(u"qrlDataWaz"_s, 510, 22, 150, 16);
    // Visibility is decided for each attachment, because m_dataWaz changes with every record; the
    // expiry pair also stays hidden when there is no valid expiry date.
    bNumer->onBeforePrint = [this](report::Band&, bool&) {
        for (report::Label* l : {qrlDataWpisu, qrlDataWpr})
            l->setVisible(m_daty);
        for (report::Label* l : {qrlDataWaznosci, qrlDataWaz})
            l->setVisible(m_daty && m_dataWaz.isValid());
    };
    bTresc = r.addChild(u"bTresc"_s, bNumer, 20);
    qrmTresc = bTresc->addMemo(u"qrmTresc"_s, 0, 0, kSzerStronyZal, 18);
    qrmTresc->setWordWrap(true);
    qrmTresc->setAutoStretch(true);

    PageFooter = r.addBand(report::BandType::PageFooter, u"PageFooter"_s, 40);
    PageFooter->addShape(u"shLinia"_s, report::Shape::Kind::HorLine, 0, 0, kSzerStronyZal, 4);
    qrStopka = PageFooter->addLabel(u"qrStopka"_s, 0, 6, kSzerStronyZal, 16);
    qrStopka->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qrlStopkaOg = PageFooter->addLabel(u"qrlStopkaOg"_s, 0, 22, 500, 16);
    qrlStr = PageFooter->addLabel(u"qrlStr"_s, 618, 22, 100, 16);
    // During the counting pass LiczbaStron is still 0, so the caption ends in "/ 0"; those pages
    // are thrown away before the real pass.
    PageFooter->onBeforePrint = [this](report::Band&, bool&) {
        if (core::Opcje().NumStr)
            qrlStr->setCaption(u"Strona "_s + QString::number(qrZalacznik.pageNumber()) + u" / "_s +
                               QString::number(LiczbaStron));
    };

    r.setNeedData([this] { return nastepnyZalacznik(); });
    // Rewinds the list for each preparation. Without it the second pass would start at the end of
    // the list, where the counting pass left m_wiersz, and find no attachments.
    r.onBeforePrint = [this](report::Report&) {
        m_wiersz = 0;
        framework::UstawNumerStrony(*qrlStr, 358, 714);
        qrlStopkaOg->setCaption(core::Opcje().StopkaOg);
    };
    r.setTitle(u"Raport - Załączniki"_s);
}

bool TqrZalacznikFrm::nastepnyZalacznik() {
    if (!m_lista || !m_tr) return false;
    while (m_wiersz < m_lista->count()) {
        // The index moves on before any check, so an unticked entry or one with no database row is
        // passed over and never read twice.
        const QListWidgetItem* it = m_lista->item(m_wiersz++);
        if (it->checkState() != Qt::Checked) continue;
        db::Query q(*m_tr, u"SELECT NRZAL, TYTUL, TRESC, DATAWPR, DATAWAZ FROM OZALACZNIK WHERE ID = :Id"_s);
        q.bind(u"Id"_s, it->data(Qt::UserRole)).exec();
        if (!q.next()) continue;
        // The column indexes follow the order of the SELECT list: 0 NRZAL, 1 TYTUL, 2 TRESC, 3
        // DATAWPR, 4 DATAWAZ.
        qrmTytul->setText(q.value(1).toString());
        qrlNrZal->setCaption(u"Załącznik nr "_s + q.value(0).toString());
        qrlDataWpr->setCaption(core::DateToStr(q.value(3).toDateTime().date()));
        const QDate waz = q.value(4).toDateTime().date();
        // A null or the base date means no expiry; both become an invalid QDate, which the bNumer
        // handler tests.
        m_dataWaz = (q.value(4).isNull() || waz == core::dateBase()) ? QDate() : waz;
        qrlDataWaz->setCaption(core::DateToStr(m_dataWaz));
        qrmTresc->setText(q.value(2).toString());
        return true;
    }
    return false;
}

const std::vector<report::Page>& TqrZalacznikFrm::Przygotuj(const QListWidget& Lista, bool Daty,
                                                            const QString& Stopka) {
    m_lista = &Lista;
    m_daty = Daty;
    qrStopka->setCaption(Stopka);
    core::UstawMarginesy(qrZalacznik);
    // One snapshot serves both passes, so the counted total fits the pages printed even if someone
    // edits an attachment in between.
    db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    m_tr = &tr;
    // Clears m_tr on every way out, exceptions included, so the member never points at a finished
    // local transaction.
    struct Koniec {
        db::Transaction*& tr;
        ~Koniec() { tr = nullptr; }
    } koniec{m_tr};
    LiczbaStron = 0;
    if (core::Opcje().NumStr) {
        qrZalacznik.prepare();
        LiczbaStron = qrZalacznik.pageCount();
        qrZalacznik.clearPages();
    }
    const std::vector<report::Page>& strony = qrZalacznik.prepare();
    tr.commit();
    return strony;
}

namespace {
// The report lives with the print dialog that made it.
class RaportZalacznikow : public QObject {
public:
    explicit RaportZalacznikow(QObject* Wlasciciel) : QObject(Wlasciciel) {
        // DrukujZalaczniki looks the holder up by this name, so the two strings must stay equal.
        setObjectName(u"qrZalacznikFrm"_s);
    }
    TqrZalacznikFrm Raport;
};
} // namespace

void DrukujZalaczniki(TfrmKartBezpDruk& Dialog, bool Podglad) {
    // The cast relies on the name alone, so no other direct child of the dialog may carry it.
    auto* uchwyt = static_cast<RaportZalacznikow*>(
        Dialog.findChild<QObject*>(u"qrZalacznikFrm"_s, Qt::FindDirectChildrenOnly));
    if (!uchwyt) uchwyt = new RaportZalacznikow(&Dialog);
    TqrZalacznikFrm* raport = &uchwyt->Raport;
    // Prepared anew on each call, so changed ticks, dates or footer text take effect although the
    // report object is reused.
    raport->Przygotuj(*Dialog.chlbZalaczniki, Dialog.cbDaty->isChecked(), Dialog.eStopkaKartaBezp->text());
    if (Podglad) {
        // The parameters keep a pointer to the report, which belongs to the dialog and not to this
        // call, so it stays valid after the return for as long as the dialog lives.
        output::ParametryPodgladu p{u"KartBezpZalacz"_s, 0, false, &raport->qrZalacznik};
        output::parametryPodgladu() = p;
        output::PokazPodglad(raport->qrZalacznik, p, Dialog.PodgladModalny);
    } else {
        report::printReport(raport->qrZalacznik, &Dialog);
    }
}

} // namespace kelm::cards
