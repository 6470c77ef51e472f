/*
 * Builds a PDF in which images are stretched over the whole page. BeginDoc opens the first page,
 * the Draw methods add an image to the current page, NewPage closes it and opens the next, and
 * EndDoc adds the remaining objects and writes the file. Page contents collect in State::document,
 * while image data waits in temporary files, because its object numbers depend on the page count.
 * State::offsets follows object-number order, and the cross-reference table is made from it. A
 * failing step drops the document, so work restarts at BeginDoc.
 */
#include "output/pdf_writer.h"

#include "output/indexed_image.h"
#include "output/jpeg_encoder.h"
#include "output/output_error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace kelm::output {

namespace {

// The standard Type 1 fonts, which need no embedded font file. The position sets the resource
// name: EndDoc calls entry 0 /F1 and entry 13 /F14.
const char* const kFonts[14] = {"Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
                                "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
                                "Symbol",      "ZapfDingbats"};

QByteArray num(qint64 n) {
    return QByteArray::number(n);
}

void line(QByteArray& b, const QByteArray& text) {
    b += text;
    b += "\r\n";
}

QByteArray objLine(int n) {
    return num(n) + " 0 obj\r\n";
}

// Text of a PDF literal string (between the parentheses). Plain ASCII is written as it is,
// with \ ( ) escaped so that the string stays balanced; other text as UTF-16BE with a byte
// order mark, its bytes in octal escapes.
QByteArray literal(const QString& text) {
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126) ascii = false;
    QByteArray bytes;
    if (ascii) {
        bytes = text.toLatin1();
    } else {
        bytes = "\xFE\xFF";
        for (QChar c : text) {
            bytes += char(c.unicode() >> 8);
            bytes += char(c.unicode() & 0xff);
        }
    }
    QByteArray out;
    for (char ch : bytes) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '(' || ch == ')') {
            out += '\\';
            out += ch;
        } else if (u < 32 || u > 126) {
            out += '\\';
            // Three digits each time, so a digit that follows is not read as part of the escape.
            // The letter U+0105 becomes \376\377\001\005 with the byte order mark.
            out += QByteArray::number(u, 8).rightJustified(3, '0');
        } else {
            out += ch;
        }
    }
    return out;
}

QByteArray zlibCompress(const QByteArray& data) {
    // compressBound is the worst case, so the buffer cannot run out; compress2 then replaces size
    // with the real length. Empty page contents still give a short stream.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                             reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()),
                             Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK) throw OutputError(QStringLiteral("Błąd kompresji danych strony PDF."));
    out.resize(qsizetype(size));
    return out;
}

// The palette indices of an 8-bit image, row by row without filling, as one zlib stream
// (or raw when compress is false).
QByteArray indexData(const IndexedRows& rows, bool compress) {
    const int width = rows.width();
    const qint64 total = qint64(width) * rows.height();
    if (!compress) {
        QByteArray raw(total, Qt::Uninitialized);
        for (int y = 0; y < rows.height(); ++y)
            rows.row(y, reinterpret_cast<uint8_t*>(raw.data() + y * qint64(width)));
        return raw;
    }
    QByteArray row(width, Qt::Uninitialized);
    z_stream zs{};
    if (deflateInit(&zs, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw OutputError(QStringLiteral("Błąd kompresji obrazu strony PDF."));
    // Pages compress well: the output starts small and grows when it has to.
    QByteArray out(std::min<qint64>(qint64(deflateBound(&zs, uLong(total))), total / 8 + 4096),
                   Qt::Uninitialized);
    int rc = Z_OK;
    for (int y = 0; y < rows.height() && rc == Z_OK; ++y) {
        rows.row(y, reinterpret_cast<uint8_t*>(row.data()));
        zs.next_in = reinterpret_cast<Bytef*>(row.data());
        zs.avail_in = uInt(width);
        const int flush = y + 1 == rows.height() ? Z_FINISH : Z_NO_FLUSH;
        // With Z_NO_FLUSH this repeats until the row is consumed. With Z_FINISH it goes on after
        // the input is used up, until deflate returns Z_STREAM_END.
        do {
            // deflate needs room to make progress, so a full buffer is doubled first. An image of
            // 1240 x 1754 starts with 2174960 / 8 + 4096 = 275966 bytes and goes on to 551932.
            // resize may move the buffer, hence next_out is computed anew below.
            if (zs.total_out == uLong(out.size())) out.resize(out.size() * 2);
            zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
            zs.avail_out = uInt(out.size() - qint64(zs.total_out));
            rc = deflate(&zs, flush);
        } while (rc == Z_OK && (zs.avail_in != 0 || flush == Z_FINISH));
    }
    const qint64 produced = qint64(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw OutputError(QStringLiteral("Błąd kompresji obrazu strony PDF."));
    out.resize(produced);
    out.squeeze(); // prepared pages wait for their turn: they keep no spare room
    return out;
}

} // namespace

struct TPrintPDF::State {
    bool started = false;
    int pageNumber = 0;
    int imageCount = 0;
    qint64 offset = 0;
    QList<qint64> offsets; // document size after each piece; entry n-1 = where object n starts
    QList<int> contentObjects;
    QList<int> fontObjects;
    QByteArray document;
    QByteArray pageHead; // head of the current page's content object
    // Compress as it was when the page began: closePage must match the filter already named in
    // pageHead.
    bool pageCompress = true;
    QByteArray pageOps; // drawing operators of the current page
    std::unique_ptr<QTemporaryDir> tmp;
    QStringList imageFiles;

    // Each object has to go through in one call and in number order, since its position in offsets
    // stands for its number. The 10-byte header comes first, so offsets[0] = 10 is where object 1
    // starts.
    void append(const QByteArray& piece) {
        document += piece;
        offset += piece.size();
        offsets.append(offset);
    }

    void startPage(bool compress) {
        const int k = pageNumber;
        pageHead = objLine(2 * k);
        // The length is not known yet, so it refers to the next object: page 3 has its contents in
        // object 6 and their length in object 7.
        line(pageHead, "<< /Length " + num(2 * k + 1) + " 0 R");
        if (compress) line(pageHead, "/Filter [/FlateDecode]");
        line(pageHead, " >>");
        line(pageHead, "stream");
        pageCompress = compress;
        pageOps.clear();
    }

    void closePage() {
        const int k = pageNumber;
        const QByteArray data = pageCompress ? zlibCompress(pageOps) : pageOps;
        QByteArray content = pageHead + data;
        line(content, "endstream");
        line(content, "endobj");
        append(content);
        contentObjects.append(2 * k);
        QByteArray length = objLine(2 * k + 1);
        // Counts the bytes after compression, without the head and endstream.
        line(length, num(data.size()));
        line(length, "endobj");
        append(length);
    }

    // The page and image counts are left alone, so PageNumber() still answers after EndDoc;
    // BeginDoc resets them.
    void abandon() {
        started = false;
        tmp.reset(); // removes the staged images
        imageFiles.clear();
        document.clear();
    }
};

TPrintPDF::TPrintPDF() : d(std::make_unique<State>()) {}
TPrintPDF::~TPrintPDF() = default;

int TPrintPDF::PageNumber() const {
    return d->pageNumber;
}

// An unfinished document is dropped without a file being written. The info texts are read here, so
// a later change does not reach the file; FileName is read in EndDoc.
void TPrintPDF::BeginDoc() {
    d->abandon();
    *d = State{};
    d->tmp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelm-pdf-XXXXXX"));
    if (!d->tmp->isValid()) {
        d->tmp.reset();
        throw OutputError(QStringLiteral("Nie można utworzyć folderu tymczasowego dla pliku PDF."));
    }
    // Set once the folder exists: after a failure above, the Draw methods, NewPage and EndDoc
    // refuse to run.
    d->started = true;
    // The first page is open from here on: NewPage belongs between pages, and calling EndDoc right
    // away gives one blank page.
    d->pageNumber = 1;

    d->append("%PDF-1.4\r\n");

    QByteArray info = objLine(1);
    line(info, "<<");
    line(info, "/Producer (" + literal(Producer) + ")");
    line(info, "/Author (" + literal(Author) + ")");
    line(info, "/CreationDate (D:" +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ")");
    line(info, "/Creator (" + literal(Creator) + ")");
    line(info, "/Keywords (" + literal(Keywords) + ")");
    line(info, "/Subject (" + literal(Subject) + ")");
    line(info, "/Title (" + literal(Title) + ")");
    line(info, "/ModDate ()");
    line(info, ">>");
    line(info, "endobj");
    d->append(info);

    d->startPage(Compress);
}

namespace {

void requireStarted(bool started) {
    if (!started) throw OutputError(QStringLiteral("Dokument PDF nie został rozpoczęty."));
}

// The object line is left out of the file because its number is not known before EndDoc. flush()
// brings write errors out here, where they can still be thrown; the destructor could not report
// them.
void writeStaged(const QString& path, const QByteArray& dict, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(dict) != dict.size() || f.write(data) != data.size() ||
        !f.flush())
        throw OutputError(QStringLiteral("Nie można zapisać pliku tymczasowego obrazu strony PDF."));
}

} // namespace

// The check stands outside the try: without BeginDoc there is nothing to drop. An exception from
// step removes the temporary files and ends the document before it travels on.
void TPrintPDF::guarded(const std::function<void()>& step) {
    requireStarted(d->started);
    try {
        step();
    } catch (...) {
        d->abandon();
        throw;
    }
}

// Stages the image data and adds its drawing operators to the current page. imageCount moves on
// after the file is written, so numbers, files and /Im names stay in step.
void TPrintPDF::placeImage(const PreparedImage& image) {
    const int i = d->imageCount + 1;
    QByteArray dict;
    line(dict, "<< /Type /XObject");
    line(dict, "/Subtype /Image");
    line(dict, "/Width " + num(image.size.width()));
    line(dict, "/Height " + num(image.size.height()));
    line(dict, image.colorSpace);
    line(dict, "/BitsPerComponent 8");
    line(dict, "/Length " + num(image.data.size()));
    line(dict, "/Name /Im" + num(i));
    if (!image.filter.isEmpty()) line(dict, image.filter);
    line(dict, ">>");
    line(dict, "stream");
    const QString path = d->tmp->filePath(QStringLiteral("~tmpim") + QString::number(i));
    writeStaged(path, dict, image.data);
    d->imageFiles.append(path);
    d->imageCount = i;
    // An image fills a unit square, and cm scales it to the page: 595 x 842 gives "595 0 0 842 0 0
    // cm". q and Q confine the scaling, otherwise a second image on the page would be scaled
    // twice.
    line(d->pageOps, "q");
    line(d->pageOps, num(PageWidth) + " 0 0 " + num(PageHeight) + " 0 0 cm");
    line(d->pageOps, "/Im" + num(i) + " Do");
    line(d->pageOps, "Q");
}

// The Prepare methods do not touch State, so this costly part can be done ahead of the page's turn
// and handed to DrawPrepared later.
TPrintPDF::PreparedImage TPrintPDF::PrepareBitmap(const QImage& bitmap, bool compress) {
    if (bitmap.isNull()) throw OutputError(QStringLiteral("Brak obrazu strony."));
    const IndexedRows rows(bitmap);
    if (rows.isNull()) throw OutputError(QStringLiteral("Za mało pamięci na obraz strony."));
    return PrepareBitmap(rows, compress);
}

TPrintPDF::PreparedImage TPrintPDF::PrepareBitmap(const IndexedRows& rows, bool compress) {
    const QList<QRgb>& table = rows.colorTable();
    QByteArray palette;
    palette.reserve(256 * 7);
    for (int c = 0; c < 256; ++c) {
        // The colour space declares 255 as its highest index, so shorter palettes are filled up
        // with black. Each entry takes seven characters: (255, 128, 0) gives "FF8000 ". The mask
        // drops alpha.
        const QRgb rgb = c < table.size() ? table[c] : qRgb(0, 0, 0);
        palette += QByteArray::number(rgb & 0xffffff, 16).toUpper().rightJustified(6, '0');
        palette += ' ';
    }
    return {rows.size(), "/ColorSpace [/Indexed /DeviceRGB 255 <" + palette + ">]", indexData(rows, compress),
            compress ? QByteArray("/Filter [/FlateDecode]") : QByteArray()};
}

// DCTDecode takes a complete JPEG stream, so the encoder's output goes in unchanged.
TPrintPDF::PreparedImage TPrintPDF::PrepareJpeg(const QImage& bitmap) {
    return {bitmap.size(), "/ColorSpace /DeviceRGB", encodeJpeg(bitmap, kJpegQuality),
            "/Filter [/DCTDecode]"};
}

TPrintPDF::PreparedImage TPrintPDF::PrepareJpeg(const IndexedRows& rows) {
    return {rows.size(), "/ColorSpace /DeviceRGB", encodeJpeg(rows, kJpegQuality), "/Filter [/DCTDecode]"};
}

void TPrintPDF::DrawPrepared(const PreparedImage& image) {
    guarded([&] { placeImage(image); });
}

// Both numbers are ignored, as the image covers the page. The conversion runs inside guarded, so a
// null image also ends the document.
void TPrintPDF::DrawBitmap(int, int, const QImage& bitmap) {
    guarded([&] { placeImage(PrepareBitmap(bitmap, Compress)); });
}

void TPrintPDF::DrawJpeg(int, int, const QImage& bitmap) {
    guarded([&] { placeImage(PrepareJpeg(bitmap)); });
}

void TPrintPDF::NewPage() {
    guarded([&] {
        // closePage takes its object numbers from pageNumber, so it has to run before the
        // increment and startPage after it.
        d->closePage();
        ++d->pageNumber;
        d->startPage(Compress);
    });
}

void TPrintPDF::EndDoc() {
    guarded([&] {
        State& s = *d;
        s.closePage();
        const int n = s.pageNumber;
        const int m = s.imageCount;
        // Object 1 is the info, and 2 to 2n + 1 are the pages' contents and lengths. With n = 2
        // and m = 2: outlines 6, fonts 7 to 20, pages 21, resources 22, images 23 and 24, page
        // objects 25 and 26, catalog 27. The code below has to write them in this order.
        const int outlines = 2 * n + 2;
        const int pages = 2 * n + 17;
        const int resources = pages + 1;
        const int firstImage = pages + 2;
        const int firstPage = pages + 2 + m;
        const int catalog = pages + 2 + m + n;

        QByteArray o = objLine(outlines);
        line(o, "<< /Type /Outlines");
        line(o, "/Count 0");
        line(o, ">>");
        line(o, "endobj");
        s.append(o);

        for (int j = 1; j <= 14; ++j) {
            const int obj = 2 * n + 2 + j;
            QByteArray f = objLine(obj);
            line(f, "<< /Type /Font");
            line(f, QByteArray("/Subtype /") + "Type1");
            line(f, "/Name /F" + num(j));
            line(f, QByteArray("/BaseFont /") + kFonts[j - 1]);
            line(f, QByteArray("/Encoding /") + "WinAnsiEncoding");
            line(f, ">>");
            line(f, "endobj");
            s.append(f);
            s.fontObjects.append(obj);
        }

        QByteArray p = objLine(pages);
        line(p, "<< /Type /Pages");
        line(p, "/Kids [");
        for (int k = 1; k <= n; ++k)
            line(p, num(firstPage + k - 1) + " 0 R");
        line(p, "]");
        line(p, "/Count " + num(n));
        line(p, ">>");
        line(p, "endobj");
        s.append(p);

        // One dictionary is shared by all pages and lists every image and font of the document.
        QByteArray r = objLine(resources);
        line(r, "<< /ProcSet [ /PDF /Text /ImageC]");
        line(r, "/XObject << ");
        for (int i = 1; i <= m; ++i)
            line(r, "/Im" + num(i) + " " + num(resources + i) + " 0 R");
        line(r, ">>");
        line(r, "/Font << ");
        for (int j = 1; j <= 14; ++j)
            line(r, "/F" + num(j) + " " + num(s.fontObjects[j - 1]) + " 0 R ");
        line(r, ">>");
        line(r, ">>");
        line(r, "endobj");
        s.append(r);

        // The document so far goes out first; the staged images are copied after it.
        QSaveFile out(FileName);
        const QString failWrite =
            QStringLiteral("Nie można zapisać pliku „") + FileName + QStringLiteral("”.");
        // QSaveFile writes to a temporary file and replaces the target on commit(), so a throw
        // before that leaves an existing file as it was.
        if (FileName.isEmpty() || !out.open(QIODevice::WriteOnly)) throw OutputError(failWrite);
        auto put = [&](const QByteArray& b) {
            if (out.write(b) != b.size()) throw OutputError(failWrite);
        };
        put(s.document);
        // offset keeps counting the whole file, so later entries stay right although document
        // starts again from empty.
        s.document.clear();

        const QByteArray tail = "\r\nendstream\r\nendobj\r\n";
        QByteArray buffer(1 << 20, Qt::Uninitialized); // one buffer for every copy
        for (int i = 1; i <= m; ++i) {
            const QByteArray head = objLine(firstImage + i - 1);
            put(head);
            QFile staged(s.imageFiles[i - 1]);
            if (!staged.open(QIODevice::ReadOnly))
                throw OutputError(QStringLiteral("Nie można odczytać pliku tymczasowego obrazu strony PDF."));
            qint64 copied = 0;
            while (!staged.atEnd()) {
                const qint64 got = staged.read(buffer.data(), buffer.size());
                if (got <= 0)
                    throw OutputError(
                        QStringLiteral("Nie można odczytać pliku tymczasowego obrazu strony PDF."));
                if (out.write(buffer.constData(), got) != got) throw OutputError(failWrite);
                copied += got;
            }
            put(tail);
            // Images bypass append, so the running offset and the one entry per image are kept up
            // by hand.
            s.offset += head.size() + copied + tail.size();
            s.offsets.append(s.offset);
        }

        for (int k = 1; k <= n; ++k) {
            QByteArray pg = objLine(firstPage + k - 1);
            line(pg, "<< /Type /Page");
            line(pg, "/Parent " + num(pages) + " 0 R");
            // All pages get the size in force now, while placeImage used the one at drawing time,
            // so PageWidth and PageHeight have to stay the same from the first image on.
            line(pg, "/MediaBox [ 0 0 " + num(PageWidth) + " " + num(PageHeight) + "]");
            line(pg, "/Contents " + num(s.contentObjects[k - 1]) + " 0 R");
            line(pg, "/Resources " + num(resources) + " 0 R");
            line(pg, ">>");
            line(pg, "endobj");
            s.append(pg);
        }

        QByteArray c = objLine(catalog);
        line(c, "<< /Type /Catalog");
        line(c, "/Pages " + num(pages) + " 0 R");
        line(c, "/Outlines " + num(outlines) + " 0 R");
        line(c, ">>");
        line(c, "endobj");
        s.append(c);

        // offsets: entry n-1 is where object n starts, entry `catalog` is where xref starts.
        const int size = catalog + 1;
        // One entry for the header and one per object: 28 in the example with 27 objects. Any
        // other count means the table would point to wrong places.
        if (s.offsets.size() != size) throw OutputError(QStringLiteral("Błąd wewnętrzny zapisu pliku PDF."));
        QByteArray x;
        line(x, "xref");
        line(x, "0 " + num(size));
        line(x, "0000000000 65535 f");
        // Entries take 20 bytes with the line end, as the format requires: object 1 at offset 10
        // gives "0000000010 00000 n".
        for (int obj = 1; obj <= catalog; ++obj)
            line(x, num(s.offsets[obj - 1]).rightJustified(10, '0') + " 00000 n");
        line(x, "trailer");
        line(x, "<< /Size " + num(size));
        line(x, "/Root " + num(catalog) + " 0 R");
        line(x, "/Info 1 0 R");
        line(x, ">>");
        line(x, "startxref");
        line(x, num(s.offsets[catalog]));
        line(x, "%%EOF");
        put(s.document);
        put(x);
        if (!out.commit()) throw OutputError(failWrite);
        // Comes after commit(), so a failed commit is handled by guarded and a finished document
        // needs a new BeginDoc before more drawing.
        d->abandon();
    });
}

} // namespace kelm::output
