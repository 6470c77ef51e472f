#pragma once
// The report preview window of every report: page navigation, zoom, printing, printer set-up
// and export of the pages to PDF or image files, with the document circulation of the report
// kinds that take part in it.
//
// A report sets the preview parameters and asks for a preview:
//
//   kelm::output::PokazPodglad(raport, {u"KartRyz"_s, idSesji, raport.isLandscape(), &raport});

#include "output/document_circulation.h"
#include "platform/report/page.h"

#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPrinter;
class QStatusBar;

namespace kelm::report {
class Report;
}
namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::output {

// The parameters of a preview, set by the report just before it asks for the preview.
struct ParametryPodgladu {
    QString NazwaPliku;               // report kind: exported file's base name, LTypDok.Skrot
    int IdTabeli = 0;                 // record the document belongs to (LSesDokum.IdTabeli); 0: none
    bool Pozioma = false;             // the report page is landscape
    report::Report* Raport = nullptr; // printing and printer set-up act on it
};

// The preview control: one prepared page at a zoom (percent of its size at 96 dpi).
class TQRPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TQRPreview(QWidget* parent = nullptr);
    void setPages(std::vector<report::Page> pages);
    // The pages shown without copying them (a report's, shared with it).
    void setPages(std::shared_ptr<const std::vector<report::Page>> pages);
    void clearPages();
    const std::vector<report::Page>& pages() const { return *m_pages; }
    int pageCount() const { return int(m_pages->size()); }
    int pageNumber() const { return m_page; } // 1-based; 0 without pages
    void setPageNumber(int n);
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void zoomToFit();   // the whole page in the view
    void zoomToWidth(); // the page width in the view
    QLabel* pageLabel() const { return m_label; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Renders the page shown at the zoom, unless the label already shows just that.
    void redraw();
    std::shared_ptr<const std::vector<report::Page>> m_pages;
    int m_page = 0;
    int m_zoom = 100;
    QLabel* m_label = nullptr;
    // What the label shows: the page and zoom rendered since the pages were last set (page 0:
    // nothing rendered).
    int m_drawnPage = 0;
    int m_drawnZoom = 0;
};

class TfrmPodglad : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 12000;
    static constexpr int KolorPanelu = 13558734;

    explicit TfrmPodglad(QWidget* parent = nullptr);
    ~TfrmPodglad() override;

    // Takes the parameters of the preview and the report's prepared pages (the rendered pages
    // stay with this window until it is closed).
    void UstawParametry(const ParametryPodgladu& parametry);
    void CreateZDrukarka(std::shared_ptr<const std::vector<report::Page>> pages);

    // Preview parameters.
    QString NazwaPliku;
    int IdTabeli = 0;
    bool Pozioma = false;
    report::Report* Raport = nullptr;
    // Folder of the exported file.
    QString Katalog;
    // This window's own circulation state, decided when it is shown.
    CirculationState Obieg;
    // Opens an exported file (the desktop viewer unless replaced).
    std::function<bool(const QString&)> OtworzPlik;
    // Now, for the exported file's number (the clock unless replaced).
    std::function<QDateTime()> Teraz;

    // Controls, named as the window's components.
    QFrame* Panel1 = nullptr;
    core::TBitBtnWithColor* bbStrona = nullptr;
    core::TBitBtnWithColor* bbSzerokosc = nullptr;
    QComboBox* cbSkala = nullptr;
    core::TBitBtnWithColor* bbPoczatek = nullptr;
    core::TBitBtnWithColor* bbPoprzednia = nullptr;
    core::TBitBtnWithColor* bbNastepna = nullptr;
    core::TBitBtnWithColor* bbKoniec = nullptr;
    core::TBitBtnWithColor* bbDrukuj = nullptr;
    core::TBitBtnWithColor* bbUstawienia = nullptr;
    core::TBitBtnWithColor* bbPDF = nullptr;
    QCheckBox* cbInit = nullptr;
    QCheckBox* cbActual = nullptr;
    core::TBitBtnWithColor* bbZamknij = nullptr;
    TQRPreview* qrPodglad = nullptr;
    QStatusBar* StatusBar = nullptr;

    // The text of the status bar: "Strona n z m".
    QString tekstStrony() const;

    // Event handlers.
    void FormShow();
    void qrPodgladPageAvailable();
    void cbSkalaChange();
    void bbStronaClick();
    void bbSzerokoscClick();
    void bbPoczatekClick();
    void bbPoprzedniaClick();
    void bbNastepnaClick();
    void bbKoniecClick();
    void bbDrukujClick();
    void bbUstawieniaClick();
    // The export; true when a file was written.
    bool bbPDFClick();
    void bbZamknijClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pokazStrone();
    QPrinter& drukarka();
    QString katalogEksportu(bool obiegowy);
    std::unique_ptr<QPrinter> m_printer;
};

// The parameters of the next preview (the reports set them; PokazPodglad() reads them).
ParametryPodgladu& parametryPodgladu();

// Opens a new preview window of the report (prepared first when it has no pages) with the
// parameters, maximized. Modal: returns when the window is closed (and nullptr then).
TfrmPodglad* PokazPodglad(report::Report& raport, const ParametryPodgladu& parametry, bool modal = false);
// The same with parametryPodgladu().
TfrmPodglad* PokazPodglad(report::Report& raport, bool modal = false);

// Registers the start-up instance of the preview window (group 5 of the start-up windows).
void registerPodglad();
// The start-up instance; nullptr before start-up created it.
TfrmPodglad* frmPodglad();

} // namespace kelm::output
