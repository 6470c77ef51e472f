/*
 * Helpers shared by the export tests. They draw sample pages, run command-line tools, take PDF
 * files apart and redirect temporary files. The PDF helpers start from the offset after the last
 * startxref, read the cross-reference table there and follow its entries to single objects, whose
 * stream can then be cut out and unpacked. They expect CRLF line ends and one table that starts at
 * object 0, and report malformed data through a message or an empty result.
 */
#include "output_test_util.h"

#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <zlib.h>

namespace kelm::test {

QImage reportPage(QSize pixels, int pageNo) {
    QImage img(pixels, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const int w = pixels.width(), h = pixels.height();
    // The red block sits in one corner only, so a page that comes out flipped or mirrored is
    // noticed.
    p.fillRect(QRect(0, 0, w / 8, h / 8), Qt::red);
    p.fillRect(QRect(w / 8, h / 20, w - w / 4, h / 30), QColor(200, 200, 200));
    QFont f(QStringLiteral("Liberation Sans"));
    // Small pages would otherwise ask for a font of zero pixels: a height of 56 gives 0, raised to
    // 6.
    f.setPixelSize(std::max(6, h / 70));
    p.setFont(f);
    p.setPen(Qt::black);
    for (int line = 0; line < 40; ++line) {
        const int y = h / 6 + line * (h / 55);
        if (y > h - h / 20) break;
        p.drawText(w / 10, y,
                   QStringLiteral("Strona %1, wiersz %2: stanowisko pracy, czynnik szkodliwy, ocena ryzyka")
                       .arg(pageNo)
                       .arg(line + 1));
    }
    // Painting has to end before the image is handed over, as a painter must not stay active on an
    // image that is moved away.
    p.end();
    return img;
}

ToolRun runTool(const QString& program, const QStringList& args) {
    QProcess proc;
    // Error output is merged into the text, so tool warnings show up in the test message.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, args);
    ToolRun r;
    // Also taken when the program could not be started, not only when it runs longer than 60
    // seconds.
    if (!proc.waitForFinished(60000)) {
        r.out = QStringLiteral("did not finish: ") + program;
        return r;
    }
    // A crashed tool has no meaningful exit code, so it is reported as -1 and cannot pass for
    // success.
    r.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    r.out = QString::fromLocal8Bit(proc.readAll());
    return r;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

namespace {
qsizetype startXref(const QByteArray& pdf) {
    // The last occurrence counts, since the marker closes the file; 11 is its length with the line
    // end.
    const qsizetype pos = pdf.lastIndexOf("startxref\r\n");
    if (pos < 0) return -1;
    const qsizetype end = pdf.indexOf("\r\n", pos + 11);
    return pdf.mid(pos + 11, end - pos - 11).toLongLong();
}
} // namespace

QString checkXref(const QByteArray& pdf) {
    const qsizetype xref = startXref(pdf);
    if (xref < 0 || !pdf.mid(xref).startsWith("xref\r\n"))
        return QStringLiteral("startxref does not point at xref");
    qsizetype pos = xref + 6;
    const qsizetype eol = pdf.indexOf("\r\n", pos);
    const QList<QByteArray> head = pdf.mid(pos, eol - pos).split(' ');
    if (head.size() != 2 || head[0] != "0") return QStringLiteral("bad xref subsection line");
    const int size = head[1].toInt();
    pos = eol + 2;
    for (int n = 0; n < size; ++n) {
        // Entries have a fixed width of 20 bytes: ten offset digits, a space, five generation
        // digits, a space, the type letter and CRLF. This lets entry n be found by multiplication.
        const QByteArray entry = pdf.mid(pos + qsizetype(n) * 20, 20);
        if (entry.size() != 20 || !entry.endsWith("\r\n"))
            return QStringLiteral("xref line %1 is not 20 bytes").arg(n);
        if (n == 0) {
            if (entry != "0000000000 65535 f\r\n") return QStringLiteral("bad free entry");
            continue;
        }
        if (entry.mid(10) != " 00000 n\r\n") return QStringLiteral("bad entry %1").arg(n);
        const qsizetype off = entry.left(10).toLongLong();
        // The offset must hit the very first byte of "n 0 obj"; one byte off is already an error.
        if (!pdf.mid(off).startsWith(QByteArray(QByteArray::number(n) + " 0 obj\r\n")))
            return QStringLiteral("entry %1 does not point at its object").arg(n);
    }
    const QByteArray trailer = pdf.mid(pos + qsizetype(size) * 20);
    if (!trailer.startsWith(QByteArray("trailer\r\n<< /Size " + QByteArray::number(size) + "\r\n")))
        return QStringLiteral("trailer does not follow the table");
    // An empty string means the table is sound.
    return {};
}

QByteArray pdfObject(const QByteArray& pdf, int n) {
    const qsizetype xref = startXref(pdf);
    const qsizetype first = pdf.indexOf("\r\n", xref + 6) + 2;
    const qsizetype off = pdf.mid(first + qsizetype(n) * 20, 10).toLongLong();
    const QByteArray head = QByteArray::number(n) + " 0 obj\r\n";
    // The next object (or the xref table) ends this one; "endobj\r\n" closes it.
    const qsizetype nextOff = (pdf.mid(first + qsizetype(n + 1) * 20, 20).endsWith(" n\r\n"))
                                  ? pdf.mid(first + qsizetype(n + 1) * 20, 10).toLongLong()
                                  : xref;
    const QByteArray whole = pdf.mid(off, nextOff - off);
    if (!whole.startsWith(head) || !whole.endsWith("endobj\r\n")) return {};
    // Cuts the head line and the 8 bytes of "endobj" with its line end, leaving only the body.
    return whole.mid(head.size(), whole.size() - head.size() - 8);
}

QByteArray streamData(const QByteArray& body, qsizetype length) {
    const qsizetype s = body.indexOf("stream\r\n");
    if (s < 0) return {};
    // The caller supplies the length, because binary data may itself contain text that looks like
    // the end marker.
    return body.mid(s + 8, length);
}

QByteArray inflate(const QByteArray& data) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return {};
    QByteArray out;
    QByteArray buf(1 << 16, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf.data());
        zs.avail_out = uInt(buf.size());
        // The leading colons select zlib's function; without them the name would mean this helper.
        // The output buffer is refilled in 64 KiB steps until zlib stops returning Z_OK.
        rc = ::inflate(&zs, Z_NO_FLUSH);
        out.append(buf.constData(), buf.size() - zs.avail_out);
    }
    inflateEnd(&zs);
    // Data that breaks off early never reaches the end of the stream and gives an empty result,
    // not a partial one.
    return rc == Z_STREAM_END ? out : QByteArray();
}

// The old value is saved and the folder made before the variable changes. The setting holds for
// the whole process, so guards must be nested and not overlap across threads.
TmpDirGuard::TmpDirGuard(const QString& name) : m_old(qgetenv("TMPDIR")), m_dir(freshDir(name)) {
    qputenv("TMPDIR", m_dir.toLocal8Bit());
}

TmpDirGuard::~TmpDirGuard() {
    qputenv("TMPDIR", m_old);
}

// Hidden files are included, since temporary files may start with a dot.
QStringList TmpDirGuard::leftovers() const {
    return QDir(m_dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace kelm::test
