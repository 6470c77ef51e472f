/*
 * Holds calculations and text routines that keep no state between calls: each result depends on
 * the arguments and fixed constants alone. Most are independent one-step conversions. The
 * exception in size is the column layout: ZakonczBlok closes a block of text, and
 * UlozBlokiWKolumny then sets the closed blocks side by side. Empty lists, invalid dates and empty
 * pictures get a defined result instead of an error.
 */
#include "core/utils.h"

#include "core/delphi.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kelm::core {

QString DajNazweRyzyka(int Code) {
    switch (Code) {
    case prMale: return QStringLiteral("Małe");
    case prSrednie: return QStringLiteral("Średnie");
    case prDuze: return QStringLiteral("Duże");
    case prPracaWzbroniona: return QStringLiteral("Praca wzbroniona");
    default: return QString();
    }
}

int DajWieksza(int A, int B) { return A > B ? A : B; }
double MaxReal(double A, double B) { return A > B ? A : B; }

float najwieksza(std::initializer_list<float> values) {
    // The list must hold at least one value; std::max has no defined result for an empty one.
    return std::max(values);
}
double MinReal(double A, double B) { return A < B ? A : B; }

int MaxTabInt(const QList<int>& Values) {
    return Values.isEmpty() ? 0 : *std::max_element(Values.begin(), Values.end());
}

int NastepnyNumer(const QList<int>& Numery) {
    // {1, 2, 5} gives 6. The lower bound of 0 makes the first number 1 even when the list holds
    // only negative numbers.
    return std::max(MaxTabInt(Numery), 0) + 1;
}

double MaxTabReal(const QList<double>& Values) {
    return Values.isEmpty() ? 0.0 : *std::max_element(Values.begin(), Values.end());
}

double DbNaMoc(double LevelDb) {
    return static_cast<double>(std::exp(static_cast<long double>(LevelDb) * 0.2302585093L));
}

double PoziomNa8h(double Minutes, double Level) {
    // Written as a negated comparison so that NaN also gives 0. Half a shift lowers the level by
    // about 3 dB: 240 minutes at 90 give 90 + 10 * log10(0.5), about 86.99.
    if (!(Minutes > 0)) return 0.0;
    return Level + 10.0 * std::log10(Minutes / 480.0);
}

float KrotnoscEnerg(float L, float Ld) {
    if (L == 0.0f) return 0.0f;
    // 3 dB over the limit roughly doubles the energy: L = 93 and Ld = 90 give about 1.995.
    const long double e = std::pow(10.0L, 0.1L * L) / std::pow(10.0L, 0.1L * Ld);
    return static_cast<float>(e);
}

float KrotnoscCisn(float L, float Ld) {
    if (L == 0.0f) return 0.0f;
    // For pressure the same doubling takes 6 dB: L = 96 and Ld = 90 give about 1.995.
    const long double p = std::pow(10.0L, (static_cast<long double>(L) - Ld) / 20.0L);
    return static_cast<float>(p);
}

// ---------------------------------------------------------------------------------------
// Dates

namespace {

QDate shiftYears(const QDate& d, int years) {
    if (!d.isValid()) return d;
    const int y = d.year() + years;
    // The day is cut to the length of the target month, since QDate(2025, 2, 29) would be invalid:
    // 2024-02-29 plus one year gives 2025-02-28.
    return QDate(y, d.month(), std::min(d.day(), DaysInAMonth(y, d.month())));
}

} // namespace

QDate DodajRok(const QDate& Date) { return shiftYears(Date, 1); }
QDate OdejmijRok(const QDate& Date) { return shiftYears(Date, -1); }

QString DodajMiesiace(const QDate& Date, int Months) { return DateToStr(IncMonth(Date, Months)); }

// ---------------------------------------------------------------------------------------
// Column layout of card texts

QString ZakonczBlok(const QString& Text) {
    static const QString crlf = QStringLiteral("\r\n");
    // "a" becomes "a", CR LF, "$". A text already ending with "$" gets a second one, which makes
    // an empty block that UlozBlokiWKolumny skips.
    const bool zamkniety = Text.isEmpty() || Text.endsWith(crlf) || Text.endsWith(QLatin1Char('$'));
    return (zamkniety ? Text : Text + crlf) + QLatin1Char('$');
}

QString UlozBlokiWKolumny(const QString& Text) {
    static const QString crlf = QStringLiteral("\r\n");
    constexpr int kGap = 3;
    constexpr int kMaxWidth = 87;
    static constexpr int kFill = 50;  // one fill step adds at most this many blanks

    QStringList out;  // the output lines; 21 in practice, grows when a caller needs more
    // The reference may dangle once the list grows, so use it within one statement and do not keep
    // it across another lineAt call.
    auto lineAt = [&](int i) -> QString& {
        while (out.size() <= i) out << QString();
        return out[i];
    };
    auto emptyAt = [&](int i) { return i >= out.size() || out[i].isEmpty(); };
    auto blanks = [](int n) { return QString(std::clamp(n, 0, kFill), QLatin1Char(' ')); };

    int row = 0, lastR = -1, lastL = -1;
    bool any = false;
    const QStringList blocks = Text.split(QLatin1Char('$'));
    for (qsizetype bi = 0; bi + 1 < blocks.size(); ++bi) {  // text after the last "$" is no block
        QStringList b = blocks[bi].split(crlf);
        b.removeLast();  // characters after the last CR LF
        // An empty block or one without any CR LF has no lines left here; skipping it keeps b[0]
        // below valid.
        if (b.isEmpty()) continue;

        // 1. Width and the new-band mark.
        int w = 0;
        for (const QString& l : b) w = std::max(w, int(l.size()));
        w += kGap;
        bool newBand = false;
        if (b[0].startsWith(QLatin1Char('@'))) {
            b[0].remove(0, 1);
            row += 2;
            newBand = true;
        }
        const int L = int(b.size()) - 1;

        // 3. The current run of output lines.
        int first = 0;
        while (!emptyAt(first)) ++first;
        const int start = emptyAt(first + 1) ? 0 : first + 1;
        int end = start;
        while (!emptyAt(end)) ++end;
        int R = end - 1 - start;

        // 4. Width check, or room for the block's extra lines.
        if (!newBand) {
            int C = 0;
            for (int i = row; i < out.size(); ++i) C = std::max(C, int(out[i].size()));
            if (C > 0 && C + w > kMaxWidth) {
                int last = int(out.size()) - 1;
                while (last >= 0 && out[last].isEmpty()) --last;
                row = last + 2;
                R = 0;
            } else if (R < L) {
                // Lines the earlier columns did not reach get blanks first, so the block's extra
                // lines begin in its own column.
                for (int i = row + R + 1; i <= row + L; ++i) lineAt(i) += blanks(C);
            }
        }

        // 2 + 5. Lines padded to the block's width (below the block: blanks of that width).
        const int upto = std::max(R, L);
        for (int k = 0; k <= upto; ++k) {
            QString piece = k <= L ? b[k] : QString();
            piece += blanks(w - int(piece.size()));
            lineAt(row + k) += piece;
        }
        lastR = R;
        lastL = L;
        any = true;
    }
    if (!any) return QString();
    QString result;
    const int lastLine = row + std::max(lastR, lastL);
    for (int i = 0; i <= lastLine; ++i) result += (i < out.size() ? out[i] : QString()) + crlf;
    return result;
}

QString TekstStopkiNiepewnosci(const QString& PozUfnosc) {
    return QStringLiteral("*) - ") + PozUfnosc;
}

QString DajKatalog(const QString& Path) {
    // The later of the two separators counts, and it is dropped: "C:\a\b.txt" gives "C:\a".
    const qsizetype p = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    return p < 0 ? QString() : Path.left(p);
}

// ---------------------------------------------------------------------------------------
// Report headers

QRect DopasujLogo(const QSize& PictureSize, bool Narrow) {
    const int boxW = Narrow ? 115 : 200;
    const int boxH = 100;
    if (PictureSize.width() <= 0 || PictureSize.height() <= 0) return QRect(0, 0, boxW, boxH);
    const double pw = PictureSize.width();
    const double ph = PictureSize.height();
    // The side that is relatively longer fills the box. 100 x 200 in 200 x 100 gives width 50 at
    // left 75; 400 x 100 gives height 50 at top 25. Smaller pictures are enlarged the same way.
    if (ph / boxH > pw / boxW) {
        const int w = static_cast<int>(Round(pw * boxH / ph));
        const int left = static_cast<int>(Round((boxW - w) / 2.0));
        return QRect(left, 0, w, boxH);
    }
    const int h = static_cast<int>(Round(ph * boxW / pw));
    const int top = static_cast<int>(Round((boxH - h) / 2.0));
    return QRect(0, top, boxW, h);
}


NumerStrony UstawNumerStrony(int LeftCentred, int LeftRight, int Alignment, bool NumberingOn) {
    NumerStrony n;
    if (!NumberingOn) return n;
    n.Przesun = true;
    if (Alignment != 0) {
        n.Left = LeftRight;
        n.Alignment = Qt::AlignRight;
    } else {
        n.Left = LeftCentred;
        n.Alignment = Qt::AlignHCenter;
    }
    return n;
}

// ---------------------------------------------------------------------------------------
// Conversions

bool ZamienLiczbeNaLogiczna(int Number) { return Number != 0; }
int ZamienLogicznaNaLiczbe(bool Flag) { return Flag ? 1 : 0; }

bool ZamienTNNaLogiczna(const QString& Text) {
    return Text == u"T" || Text == u"t" || Text == u"Y" || Text == u"y";
}

QString ZamienLogicznaNaTN(bool Flag) { return Flag ? QStringLiteral("T") : QStringLiteral("N"); }

QString PelnaNazwaCzynnika(const QString& Nazwa, const QString& NazwaUzup) {
    return NazwaUzup.isEmpty() ? Nazwa : Nazwa + QStringLiteral(" (") + NazwaUzup + QStringLiteral(")");
}

QString NazwaBezUzupelnienia(const QString& PelnaNazwa, const QString& NazwaUzup) {
    if (NazwaUzup.isEmpty()) return PelnaNazwa;
    // The 3 stands for the blank and two brackets PelnaNazwaCzynnika adds: "Aceton (x)" has 10
    // characters, 10 - 1 - 3 leaves "Aceton". Only lengths are used, so NazwaUzup must be the one
    // stored in the name. The bound of 0 matters because left() returns the whole text for a
    // negative count.
    return PelnaNazwa.left(std::max<qsizetype>(0, PelnaNazwa.size() - NazwaUzup.size() - 3));
}

} // namespace kelm::core
