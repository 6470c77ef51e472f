/*
 * Shows the prepared pages of a report in a window where they can be zoomed, printed and exported.
 * PokazPodglad prepares the report if needed, creates the window, hands it the parameters and the
 * shared pages, and shows it. Showing runs FormShow, which asks the database whether an export may
 * start or update a circulation. The preview renders one page at a time from a read-only list,
 * while printing and export go through the whole document. An export writes the file first, then
 * records the circulation, then opens the file.
 */
#include "output/preview_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/my_ini_file.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "output/image_export.h"
#include "output/printing.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/print.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/sys/system.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace kelm::output {

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------
// Preview control

namespace {
std::shared_ptr<const std::vector<report::Page>> noPages() {
    // An empty list stands in for "no pages", so m_pages is never null and the methods below can
    // dereference it unchecked.
    return std::make_shared<const std::vector<report::Page>>();
}
} // namespace

TQRPreview::TQRPreview(QWidget* parent) : QScrollArea(parent) {
    setObjectName(u"qrPodglad"_s);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    setWidget(m_label);
    setAlignment(Qt::AlignCenter);
    // The label keeps the size redraw gives it, so a page larger than the viewport gets scroll
    // bars instead of being squeezed.
    setWidgetResizable(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::toQColor(TfrmPodglad::KolorPanelu));
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    setFocusPolicy(Qt::StrongFocus);
    m_pages = noPages();
}

void TQRPreview::setPages(std::vector<report::Page> pages) {
    setPages(std::make_shared<const std::vector<report::Page>>(std::move(pages)));
}

void TQRPreview::setPages(std::shared_ptr<const std::vector<report::Page>> pages) {
    // A null pointer counts as an empty document.
    m_pages = pages ? std::move(pages) : noPages();
    // Pages are numbered from 1; 0 means there is no page. The methods that index the list with
    // m_page - 1 rely on this and check for an empty list first.
    m_page = m_pages->empty() ? 0 : 1;
    // 0 matches no real page, so redraw cannot mistake page 1 of the new document for the page 1
    // already drawn at the same zoom.
    m_drawnPage = 0;
    redraw();
}

void TQRPreview::clearPages() {
    // Drops this control's share of the pages; the memory is freed once no other holder, such as
    // the report, keeps them.
    m_pages = noPages();
    m_page = 0;
    m_drawnPage = 0;
    redraw();
}

void TQRPreview::setPageNumber(int n) {
    if (m_pages->empty()) return;
    // Out-of-range numbers go to the nearest page: in a five-page document 0 gives 1 and 9 gives
    // 5. The empty case has to leave earlier, because clamp needs an upper bound of at least 1.
    m_page = std::clamp(n, 1, pageCount());
    redraw();
}

void TQRPreview::setZoom(int percent) {
    // The zoom may be set before there are pages: redraw then draws nothing, and the value applies
    // when the pages arrive.
    m_zoom = std::clamp(percent, 5, 1000);
    redraw();
}

void TQRPreview::zoomToFit() {
    if (m_pages->empty()) return;
    const QSizeF page = (*m_pages)[size_t(m_page - 1)].size;
    const QSize view = viewport()->size();
    if (page.isEmpty()) return;
    // The smaller ratio wins, so both dimensions fit. Page sizes are in 1/96 inch, which is one
    // pixel at 100%. A 794 x 1123 page in a 900 x 700 viewport gives min(1.133, 0.623), so 62%.
    // Rounding down keeps the page from growing past the viewport and bringing up scroll bars.
    const double f = std::min(view.width() / page.width(), view.height() / page.height());
    setZoom(int(std::floor(f * 100)));
}

void TQRPreview::zoomToWidth() {
    if (m_pages->empty()) return;
    const QSizeF page = (*m_pages)[size_t(m_page - 1)].size;
    if (page.isEmpty()) return;
    // A page fitted to the width is usually taller than the viewport, so room is kept for the
    // vertical scroll bar, which would otherwise cover part of the width. With a viewport of 1000,
    // a bar of 16 and a page 794 wide, 984 / 794 gives 123%.
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    setZoom(int(std::floor((viewport()->width() - scrollBar) / page.width() * 100)));
}

void TQRPreview::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    // The delta is positive when the wheel turns away from the user, so it is subtracted to move
    // towards the top of the page.
    bar->setValue(bar->value() - event->angleDelta().y());
    QScrollArea::wheelEvent(event);
}

void TQRPreview::redraw() {
    if (m_pages->empty()) {
        m_label->clear();
        m_label->resize(0, 0);
        return;
    }
    // A page is rendered anew only when another page or zoom is asked for: the opening of a
    // preview sets the pages, the zoom and the first page, and renders once.
    if (m_drawnPage == m_page && m_drawnZoom == m_zoom) return;
    // 100% means 96 dpi, so 150% renders at 144 dpi. The page is rendered again at each zoom
    // rather than stretched, which keeps the text sharp.
    const QImage image = report::renderToImage((*m_pages)[size_t(m_page - 1)], 96.0 * m_zoom / 100.0);
    m_label->setPixmap(QPixmap::fromImage(image));
    m_label->resize(image.size());
    // Recorded only after the rendering, so a page whose rendering throws is not taken for drawn
    // and the next call tries again.
    m_drawnPage = m_page;
    m_drawnZoom = m_zoom;
}

// ---------------------------------------------------------------------------------------
// The window

namespace {

QString bezAkceleratora(const QString& caption) {
    QString s = caption;
    // The ampersand marks the keyboard shortcut in a caption and would show up as a plain
    // character in a tooltip.
    s.remove(u'&');
    return s;
}

core::TBitBtnWithColor* przycisk(QWidget* parent, QLayout* layout, const QString& name,
                                 const QString& caption, const QString& hint = {}) {
    auto* b = new core::TBitBtnWithColor(caption, parent);
    b->setObjectName(name);
    b->SetLayout(core::TBitBtnWithColor::blGlyphTop);
    b->SetColor(TfrmPodglad::KolorPanelu);
    b->setToolTip(hint.isEmpty() ? bezAkceleratora(caption) : hint);
    // A mouse click does not move the focus to the button, so the keys go on working in the
    // preview; the Tab key still reaches it.
    b->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(b);
    return b;
}

// The small progress window of an export: caption "Ekportuj...", label Accion, bar PB.
class TFPrgrs : public QDialog {
public:
    explicit TFPrgrs(QWidget* parent, int pageCount)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(u"FPrgrs"_s);
        setWindowTitle(exportProgressCaption());
        auto* l = new QVBoxLayout(this);
        Accion = new QLabel(this);
        Accion->setObjectName(u"Accion"_s);
        PB = new QProgressBar(this);
        PB->setObjectName(u"PB"_s);
        // The export reports pages from 1 and the bar shows page - 1, so five pages run from 0 to
        // 4. A single page gives the range 0 to 0, which Qt draws as a busy indicator.
        PB->setRange(0, std::max(0, pageCount - 1));
        PB->setValue(0);
        l->addWidget(Accion);
        l->addWidget(PB);
        setMinimumWidth(300);
    }
    QLabel* Accion;
    QProgressBar* PB;
};

QString nazwaZalogowanego() {
    // The name stored in the database for the logged-in user comes first; the one held by the
    // program is used when there is no user id, no database or no such record. The transaction
    // only reads and ends with its block, before FormShow opens its own.
    const int id = core::IdUzytkownika();
    if (id != 0 && core::hasDatabase()) {
        db::Transaction tr(core::DajBazeDanych());
        if (auto n = core::CzytajNazweUzytkownika(tr, id)) return *n;
    }
    return core::NazwaUzytkownika();
}

} // namespace

TfrmPodglad::TfrmPodglad(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(u"frmPodglad"_s);
    setWindowTitle(u"Podgląd raportu"_s);
    ui::setHelpContext(this, KontekstPomocy);
    // Both functions are members and can be replaced. OtworzPlik may be empty, as bbPDFClick tests
    // it first, but Teraz must stay set because FormShow calls it unconditionally.
    OtworzPlik = [](const QString& path) { return sys::openInViewer(path); };
    Teraz = [] { return QDateTime::currentDateTime(); };

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, ui::toQColor(KolorPanelu));
    Panel1->setPalette(pal);
    auto* top = new QHBoxLayout(Panel1);

    bbStrona = przycisk(Panel1, top, u"bbStrona"_s, u"&Cała strona"_s);
    bbSzerokosc = przycisk(Panel1, top, u"bbSzerokosc"_s, u"&Szerokość"_s);
    auto* skala = new QVBoxLayout;
    auto* lSkala = new QLabel(u"Skala %"_s, Panel1);
    lSkala->setObjectName(u"Label1"_s);
    cbSkala = new QComboBox(Panel1);
    cbSkala->setObjectName(u"cbSkala"_s);
    cbSkala->addItems({u"25"_s, u"50"_s, u"75"_s, u"100"_s, u"125"_s, u"150"_s, u"175"_s, u"200"_s, u"250"_s,
                       u"300"_s, u"400"_s});
    cbSkala->setCurrentText(u"100"_s);
    skala->addWidget(lSkala);
    skala->addWidget(cbSkala);
    top->addLayout(skala);
    bbPoczatek = przycisk(Panel1, top, u"bbPoczatek"_s, u"Począ&tek"_s);
    bbPoprzednia = przycisk(Panel1, top, u"bbPoprzednia"_s, u"Poprzednia"_s);
    bbNastepna = przycisk(Panel1, top, u"bbNastepna"_s, u"&Następna"_s);
    bbKoniec = przycisk(Panel1, top, u"bbKoniec"_s, u"&Koniec"_s);
    bbDrukuj = przycisk(Panel1, top, u"bbDrukuj"_s, u"&Drukuj"_s);
    bbUstawienia = przycisk(Panel1, top, u"bbUstawienia"_s, u"&Ustawienia"_s);
    bbPDF = przycisk(Panel1, top, u"bbPDF"_s, u"&Pdf"_s, u"Zapis do pliku PDF"_s);
    auto* obieg = new QVBoxLayout;
    cbInit = new QCheckBox(u"Inicjuj"_s, Panel1);
    cbInit->setObjectName(u"cbInit"_s);
    cbActual = new QCheckBox(u"Aktualizuj"_s, Panel1);
    cbActual->setObjectName(u"cbActual"_s);
    // Hidden until FormShow finds that the report may start or update a circulation.
    cbInit->hide();
    cbActual->hide();
    obieg->addWidget(cbInit);
    obieg->addWidget(cbActual);
    top->addLayout(obieg);
    top->addStretch(1);
    bbZamknij = przycisk(Panel1, top, u"bbZamknij"_s, u"&Zamknij"_s);
    main->addWidget(Panel1);

    qrPodglad = new TQRPreview(this);
    main->addWidget(qrPodglad, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    main->addWidget(StatusBar);

    // The signals are connected last: filling cbSkala above changes its text, and cbSkalaChange
    // would then use qrPodglad before it exists.
    connect(bbStrona, &QPushButton::clicked, this, db::guard([this] { bbStronaClick(); }, this));
    connect(bbSzerokosc, &QPushButton::clicked, this, db::guard([this] { bbSzerokoscClick(); }, this));
    connect(cbSkala, &QComboBox::currentTextChanged, this, db::guard([this] { cbSkalaChange(); }, this));
    connect(bbPoczatek, &QPushButton::clicked, this, db::guard([this] { bbPoczatekClick(); }, this));
    connect(bbPoprzednia, &QPushButton::clicked, this, db::guard([this] { bbPoprzedniaClick(); }, this));
    connect(bbNastepna, &QPushButton::clicked, this, db::guard([this] { bbNastepnaClick(); }, this));
    connect(bbKoniec, &QPushButton::clicked, this, db::guard([this] { bbKoniecClick(); }, this));
    connect(bbDrukuj, &QPushButton::clicked, this, db::guard([this] { bbDrukujClick(); }, this));
    connect(bbUstawienia, &QPushButton::clicked, this, db::guard([this] { bbUstawieniaClick(); }, this));
    connect(bbPDF, &QPushButton::clicked, this, db::guard([this] { bbPDFClick(); }, this));
    connect(bbZamknij, &QPushButton::clicked, this, db::guard([this] { bbZamknijClick(); }, this));
}

// Defined here, where QPrinter is a complete type, as destroying m_printer requires.
TfrmPodglad::~TfrmPodglad() = default;

void TfrmPodglad::UstawParametry(const ParametryPodgladu& p) {
    // To be called before the window is shown, since FormShow uses NazwaPliku and IdTabeli, and
    // before the first use of drukarka, which fixes the paper from Raport and Pozioma.
    NazwaPliku = p.NazwaPliku;
    IdTabeli = p.IdTabeli;
    Pozioma = p.Pozioma;
    Raport = p.Raport;
}

void TfrmPodglad::CreateZDrukarka(std::shared_ptr<const std::vector<report::Page>> pages) {
    // The zoom first: the pages are then rendered once, at 100%.
    qrPodglad->setZoom(100);
    qrPodglad->setPages(std::move(pages));
    qrPodgladPageAvailable();
}

QString TfrmPodglad::tekstStrony() const {
    // Without pages the text reads "Strona 0 z 0".
    return u"Strona "_s + QString::number(qrPodglad->pageNumber()) + u" z "_s +
           QString::number(qrPodglad->pageCount());
}

void TfrmPodglad::pokazStrone() {
    StatusBar->showMessage(tekstStrony());
}

// --- Navigation ---------------------------------------------------------------------------

void TfrmPodglad::qrPodgladPageAvailable() {
    // Sets the buttons for page 1: backwards is off, forwards is on only with more than one page.
    // The click handlers below keep the same rule as the page changes. setPages has already drawn
    // page 1, so setPageNumber does not render it again.
    const bool wiele = qrPodglad->pageCount() > 1;
    bbNastepna->setEnabled(wiele);
    bbKoniec->setEnabled(wiele);
    bbPoczatek->setEnabled(false);
    bbPoprzednia->setEnabled(false);
    qrPodglad->setPageNumber(1);
    pokazStrone();
}

void TfrmPodglad::bbPoczatekClick() {
    qrPodglad->setPageNumber(1);
    bbPoczatek->setEnabled(false);
    bbPoprzednia->setEnabled(false);
    // In a one-page document the forward buttons stay disabled, as the first page is also the
    // last.
    if (qrPodglad->pageCount() > 1) {
        bbNastepna->setEnabled(true);
        bbKoniec->setEnabled(true);
    }
    pokazStrone();
}

void TfrmPodglad::bbKoniecClick() {
    // With no pages this asks for page 0, which setPageNumber ignores.
    qrPodglad->setPageNumber(qrPodglad->pageCount());
    bbNastepna->setEnabled(false);
    bbKoniec->setEnabled(false);
    if (qrPodglad->pageCount() > 1) {
        bbPoczatek->setEnabled(true);
        bbPoprzednia->setEnabled(true);
    }
    pokazStrone();
}

void TfrmPodglad::bbPoprzedniaClick() {
    if (qrPodglad->pageNumber() > 1) {
        qrPodglad->setPageNumber(qrPodglad->pageNumber() - 1);
        // After a step back there is at least one page ahead, so both forward buttons go on. The
        // backward ones go off only on reaching page 1, for example on the step from 2 to 1.
        bbNastepna->setEnabled(true);
        bbKoniec->setEnabled(true);
        if (qrPodglad->pageNumber() == 1) {
            bbPoczatek->setEnabled(false);
            bbPoprzednia->setEnabled(false);
        }
    }
    pokazStrone();
}

void TfrmPodglad::bbNastepnaClick() {
    if (qrPodglad->pageNumber() < qrPodglad->pageCount()) {
        qrPodglad->setPageNumber(qrPodglad->pageNumber() + 1);
        bbPoczatek->setEnabled(true);
        bbPoprzednia->setEnabled(true);
        // The test comes after the move: in a three-page document the step from 2 to 3 switches
        // the forward buttons off, the step from 1 to 2 leaves them on.
        if (qrPodglad->pageNumber() == qrPodglad->pageCount()) {
            bbNastepna->setEnabled(false);
            bbKoniec->setEnabled(false);
        }
    }
    pokazStrone();
}

// --- Zoom ---------------------------------------------------------------------------------

void TfrmPodglad::cbSkalaChange() {
    bool ok = false;
    const int percent = cbSkala->currentText().toInt(&ok);
    if (!ok || percent <= 0) return;
    qrPodglad->setZoom(percent);
    // Hands the focus back to the page, so that the arrow keys and the wheel scroll it instead of
    // picking another scale.
    qrPodglad->setFocus();
}

void TfrmPodglad::bbStronaClick() {
    qrPodglad->zoomToFit();
}

void TfrmPodglad::bbSzerokoscClick() {
    qrPodglad->zoomToWidth();
}

// --- Printing -----------------------------------------------------------------------------

QPrinter& TfrmPodglad::drukarka() {
    // Created on first use and then kept, so what the user chooses in bbUstawieniaClick still
    // holds in bbDrukujClick. The paper is set up only this once; a later change of Raport or
    // Pozioma does not reach an existing printer.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const auto size = Raport ? Raport->pageSize() : report::PageSize::A4;
        // The report's own orientation takes precedence; Pozioma counts only when the window has
        // no report.
        const bool landscape = Raport ? Raport->isLandscape() : Pozioma;
        report::setupPrinter(*m_printer, size,
                             landscape ? report::Orientation::Landscape : report::Orientation::Portrait);
    }
    return *m_printer;
}

void TfrmPodglad::bbDrukujClick() {
    // The report's pages are preferred, and those in the preview are used when there is no report
    // or it holds none.
    const std::vector<report::Page>& pages =
        Raport && !Raport->pages().empty() ? Raport->pages() : qrPodglad->pages();
    if (pages.empty()) return;
    DrukujNaDrukarce(
        drukarka(), [&] { return report::printPages(pages, drukarka()); }, this);
}

void TfrmPodglad::bbUstawieniaClick() {
    // The dialog works on the window's own printer, so its settings remain there for the next
    // print.
    ui::prompter().print(&drukarka(), this);
}

// --- Showing: the circulation state -------------------------------------------------------

void TfrmPodglad::FormShow() {
    // Each showing starts afresh, so no tick or state is left over from an earlier report.
    cbInit->setChecked(false);
    cbActual->setChecked(false);
    cbInit->hide();
    cbActual->hide();

    Obieg = CirculationState{};
    // The file name is worked out before anything can leave the method, so an export has a name to
    // offer even without a database or after a database error.
    Obieg.PlikRaportu = nextReportFileName(NazwaPliku, Teraz());
    if (NazwaPliku.isEmpty() || !core::hasDatabase()) return;
    try {
        const QString uzytkownik = nazwaZalogowanego();
        db::Transaction tr(core::DajBazeDanych());
        Obieg = decideCirculation(tr, NazwaPliku, IdTabeli, uzytkownik, Obieg.PlikRaportu);
        tr.commit();
    } catch (const db::DbError& e) {
        // The error may come from the commit, after Obieg has already taken the decided state.
        // Resetting it keeps both check boxes hidden, and exporting then works as a plain save.
        Obieg.Stan = StanObiegu::Brak;
        db::showError(e, this);
    }
    // Stan holds one value, so at most one of the two boxes appears.
    cbInit->setVisible(Obieg.Stan == StanObiegu::Inicjuj);
    cbActual->setVisible(Obieg.Stan == StanObiegu::Aktualizuj);
}

void TfrmPodglad::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Running FormShow for them would clear the user's tick and decide the circulation
    // again.
    if (!event->spontaneous()) FormShow();
}

// --- Export -------------------------------------------------------------------------------

QString TfrmPodglad::katalogEksportu(bool obiegowy) {
    QString ustawienie, sciezkaBazy;
    // Without an ini file both values stay empty and circulationFolder has to manage without them.
    if (core::programState().IniFile) {
        ustawienie = core::IniFile().CzytajUstawienie(u"GLOBAL"_s, u"pathObieg"_s);
        sciezkaBazy = core::DajSciezkeBazy();
    }
    // Only a circulation export consults the database for its folder; a plain one passes a null
    // transaction.
    if (obiegowy && core::hasDatabase()) {
        db::Transaction tr(core::DajBazeDanych());
        const QString k = circulationFolder(&tr, true, ustawienie, sciezkaBazy);
        tr.commit();
        return k;
    }
    return circulationFolder(nullptr, false, ustawienie, sciezkaBazy);
}

bool TfrmPodglad::bbPDFClick() {
    // A tick counts only together with the matching state, so at most one of the two flags is
    // true. With neither, this is a plain export that leaves the database alone.
    const bool inicjuj = Obieg.Stan == StanObiegu::Inicjuj && cbInit->isChecked();
    const bool aktualizuj = Obieg.Stan == StanObiegu::Aktualizuj && cbActual->isChecked();
    const std::vector<report::Page>& pages = qrPodglad->pages();
    if (pages.empty()) return false;

    try {
        Katalog = katalogEksportu(inicjuj || aktualizuj);
    } catch (const db::DbError& e) {
        db::showError(e, this);
        return false;
    }

    ExportRequest req;
    req.kind = ExportKind::PdfHigh;
    req.folder = Katalog;
    req.fileName = Obieg.PlikRaportu;
    // An update goes to the known folder and file name without asking; a first or plain export
    // lets the user choose both.
    if (!aktualizuj) {
        ensureExportFolder(Katalog);
        QString filtr;
        const QString wybrany =
            ui::prompter().saveFile(exportDialogCaption(), QDir(Katalog).filePath(Obieg.PlikRaportu),
                                    exportDialogFilter(), filtr, this);
        // Cancelling the dialog ends the export before any file is written or circulation
        // recorded.
        if (wybrany.isEmpty()) return false;
        const ExportTarget cel = exportTargetFromPath(wybrany);
        // A chosen path without a folder part keeps the folder set above.
        if (!cel.folder.isEmpty()) req.folder = cel.folder;
        req.fileName = cel.baseName;
        // The format follows the filter picked in the dialog; an unrecognised filter falls back to
        // PdfHigh.
        req.kind = exportKindFromNameFilter(filtr).value_or(ExportKind::PdfHigh);
    }

    // Each page is rendered when the export comes to it (on its worker threads: rendering only
    // reads the prepared pages, which stay as they are while the export runs).
    const int dpi = exportRenderDpi(req.kind);
    req.pages = ExportPages(int(pages.size()), [&pages, dpi](int page) {
        return report::renderToImage(pages[size_t(page - 1)], dpi);
    });
    // The report states its paper in millimetres. Without one, the first page's size is converted
    // from 1/96 inch: 794 x 1123 gives about 210 x 297 mm, so A4.
    req.paperMm =
        Raport ? Raport->pageSizeMm()
               : QSizeF(pages.front().size.width() * 25.4 / 96.0, pages.front().size.height() * 25.4 / 96.0);
    req.landscape = Pozioma;

    ExportResult wynik;
    {
        // The block closes the progress window before an error message or the viewer appears.
        TFPrgrs postep(this, int(pages.size()));
        postep.show();
        wynik = exportReport(req, [&postep](int page, int count) {
            postep.Accion->setText(exportProgressText(page, count));
            // setText only schedules painting, which waits for the event loop; repaint shows the
            // page number at once while the export is running.
            postep.Accion->repaint();
            postep.PB->setValue(page - 1);
        });
    }
    if (!wynik.ok) {
        ui::prompter().error(
            u"Błąd"_s, wynik.detail.isEmpty() ? wynik.message : wynik.message + u"\n\n"_s + wynik.detail,
            this);
        return false;
    }
    // The folder and name the export reports back replace the requested ones, so the database
    // record and the viewer refer to the file as written.
    Katalog = wynik.folder;
    Obieg.PlikRaportu = wynik.fileName;

    try {
        // The circulation is recorded only after the file has been written, so a failed export
        // leaves the database unchanged.
        if (inicjuj) {
            db::Transaction tr(core::DajBazeDanych());
            startCirculation(tr, Obieg, IdTabeli, core::OpisUzytkownika());
            tr.commit();
        } else if (aktualizuj) {
            db::Transaction tr(core::DajBazeDanych());
            const bool zmieniono = confirmUpdate(tr, Obieg, IdTabeli);
            tr.commit();
            if (!zmieniono) {
                ui::prompter().warning(u"Ostrzeżenie"_s, statusChangedWarning(), this);
                // From here on the result is true even when the recording fails, because the file
                // has been written. These early exits skip the viewer and leave the check boxes
                // and the state as they were.
                return true;
            }
        }
    } catch (const db::DbError& e) {
        db::showError(e, this);
        return true;
    }

    if (OtworzPlik) OtworzPlik(QDir(Katalog).filePath(Obieg.PlikRaportu));

    if (inicjuj || aktualizuj) {
        cbInit->setChecked(false);
        cbActual->setChecked(false);
        cbInit->hide();
        cbActual->hide();
        // The circulation step is done for this showing: another export is a plain save until
        // FormShow decides anew.
        Obieg.Stan = StanObiegu::Brak;
    }
    return true;
}

void TfrmPodglad::bbZamknijClick() {
    close();
}

void TfrmPodglad::closeEvent(QCloseEvent* event) {
    // A window that is not deleted on close would otherwise hold on to the pages, so they are
    // released here.
    qrPodglad->clearPages();
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// Entry points

ParametryPodgladu& parametryPodgladu() {
    // One set of parameters for the whole program. The overload of PokazPodglad without parameters
    // copies whatever it holds at the time of the call, so it must be filled in before.
    static ParametryPodgladu p;
    return p;
}

TfrmPodglad* PokazPodglad(report::Report& raport, const ParametryPodgladu& parametry, bool modal) {
    // Pages that are already prepared are shown as they are; the report is not prepared again.
    if (raport.pages().empty()) raport.prepareWithPageCount();
    // A preview opened from a modal window (a card printed from the session window) belongs to that
    // window: a window of the main window would be blocked by it and take no mouse or keys.
    QWidget* wlasciciel = modal ? nullptr : QApplication::activeModalWidget();
    auto* okno = new TfrmPodglad(wlasciciel ? wlasciciel : core::windowRegistry().mainWindow());
    okno->setAttribute(Qt::WA_DeleteOnClose);
    ParametryPodgladu p = parametry;
    // A report set by the caller takes precedence over raport. The window refers to it for paper,
    // orientation and printing, beyond the pages it shares.
    if (!p.Raport) p.Raport = &raport;
    okno->UstawParametry(p);
    if (!raport.title().isEmpty()) okno->setWindowTitle(raport.title());
    // The window shows the report's pages without a copy; they go when it closes.
    okno->CreateZDrukarka(raport.sharePages());
    if (!modal) {
        okno->showMaximized();
        // The window deletes itself on closing, so the caller must not use this pointer after
        // that.
        return okno;
    }
    QPointer<TfrmPodglad> wskaznik(okno);
    QEventLoop petla;
    // The loop ends on destruction rather than on closing, so the call returns only when the
    // window is really gone.
    QObject::connect(okno, &QObject::destroyed, &petla, &QEventLoop::quit);
    // Modality has to be set before the window is shown, as Qt does not apply it to a visible one.
    okno->setWindowModality(Qt::ApplicationModal);
    okno->showMaximized();
    // If the window was already destroyed while being shown, its quit came before the loop started
    // and exec would wait for ever; the QPointer is null in that case.
    if (wskaznik) petla.exec();
    return nullptr;
}

TfrmPodglad* PokazPodglad(report::Report& raport, bool modal) {
    return PokazPodglad(raport, parametryPodgladu(), modal);
}

void registerPodglad() {
    // A window made by the registry starts without parameters, pages or deletion on close;
    // PokazPodglad sets these up for the windows it creates itself.
    core::windowRegistry().add(u"TfrmPodglad"_s, [] { return new TfrmPodglad; });
}

TfrmPodglad* frmPodglad() {
    // The result is null when the registry gives no window or one of another class, so callers
    // have to check it.
    return qobject_cast<TfrmPodglad*>(core::windowRegistry().instance(u"TfrmPodglad"_s));
}

} // namespace kelm::output
