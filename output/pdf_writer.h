#pragma once
// A small PDF 1.4 writer whose pages each carry full-page bitmap images: indexed colours with
// Flate compression (DrawBitmap) or JPEG (DrawJpeg). Each page image goes to a private temporary
// folder as soon as it is drawn, so only the small page objects stay in memory; EndDoc writes
// the file in one go.

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace kelm::output {

class IndexedRows;

class TPrintPDF {
public:
    TPrintPDF();
    ~TPrintPDF();
    TPrintPDF(const TPrintPDF&) = delete;
    TPrintPDF& operator=(const TPrintPDF&) = delete;

    QString FileName;
    // Document information (all empty in the program's use).
    QString Title, Author, Creator, Keywords, Subject, Producer;
    // Page size in points, used by the image placement and by every /MediaBox (the values in
    // force at EndDoc).
    int PageWidth = 596;
    int PageHeight = 842;
    // Flate compression of page content streams and indexed images.
    bool Compress = true;

    // Number of pages so far (1 after BeginDoc).
    int PageNumber() const;

    void BeginDoc();
    // Place the bitmap over the whole current page as the next image (x and y do not matter).
    // DrawBitmap stores it with an 8-bit palette, DrawJpeg as a JPEG of quality 90.
    void DrawBitmap(int x, int y, const QImage& bitmap);
    void DrawJpeg(int x, int y, const QImage& bitmap);

    // A page image ready to be drawn. Preparing only reads the bitmap, so the pages of a document
    // can be prepared on other threads while they are drawn in order.
    struct PreparedImage {
        QSize size;
        QByteArray colorSpace;
        QByteArray data;
        QByteArray filter; // empty: none
    };
    // The bitmap as DrawBitmap stores it: 8-bit palette, Flate-compressed when compress.
    static PreparedImage PrepareBitmap(const QImage& bitmap, bool compress);
    static PreparedImage PrepareBitmap(const IndexedRows& rows, bool compress);
    // The bitmap as DrawJpeg stores it: a JPEG of quality 90 (of the 8-bit colours for rows).
    static PreparedImage PrepareJpeg(const QImage& bitmap);
    static PreparedImage PrepareJpeg(const IndexedRows& rows);
    // Places a prepared image over the whole current page as the next image.
    void DrawPrepared(const PreparedImage& image);
    void NewPage();
    // Writes the file: FileName appears only when the whole document has been written.
    void EndDoc();

    // All of them throw OutputError with a Polish text. After an error the document is
    // abandoned and its temporary files are removed.

private:
    // Writes one image object (8 bits per component), stages it with its data and draws it over
    // the whole page.
    void placeImage(const PreparedImage& image);
    // Runs one step of a started document; a failure abandons the document.
    void guarded(const std::function<void()>& step);
    struct State;
    std::unique_ptr<State> d;
};

} // namespace kelm::output
