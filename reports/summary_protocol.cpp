/*
 * Prints protocols of measured factors whose table, columns, captions and texts come from a
 * registered description, so one report class serves many kinds. DodajOpisProtokolu and
 * DodajReguleWartosci fill two process-wide registries, and the TRepZbPom constructor lays out the
 * bands from one description. Przygotuj then turns the chosen run into a single SQL query and
 * hands it to the report, which must happen before printing because the line handlers read m_dane.
 * While lines print, they fill the labels and gather the marks (Progi, the visible footnote) that
 * shape the summary band. PrzedRaportem resets those marks, and Zwolnij detaches and drops the
 * query.
 */
#include "reports/summary_protocol.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/report_data.h"
#include "framework/printout_layout.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/data_source.h"
#include "platform/report/text_metrics.h"

#include <QRegularExpression>
#include <array>
#include <QSet>
#include <map>
#include <tuple>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The descriptions lie by value in a vector, so the pointers handed out below hold until a new
// class is added or the registry is cleared.
std::vector<OpisProtokolu>& opisy() {
    static std::vector<OpisProtokolu> o;
    return o;
}

// A map keeps its nodes in place: a pointer to a rule survives later additions, and registering
// the same name again changes the rule behind that pointer.
std::map<QString, RegulaWartosci>& reguly() {
    static std::map<QString, RegulaWartosci> r;
    return r;
}

// Column names are joined into the SQL text and cannot be bound as parameters, hence this test of
// their form: a letter or underscore first, then letters, digits, underscores or $. An empty text
// fails.
bool nazwaKolumny(const QString& t) {
    static const QRegularExpression re(u"^[A-Za-z_][A-Za-z0-9_$]*$"_s);
    return re.match(t).hasMatch();
}

// A field's text; numbers of the measured kinds in the display format their value chooses (as
// the bands' number fields), the own factors' in the standard number text.
QString tekstWartosci(const QVariant& v, bool FormatPasma) {
    // Null has to be caught before the switch, since a null number would convert to 0 and print as
    // a measured zero.
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        if (FormatPasma) return core::FormatFloat(core::DajFormatLiczby(v.toDouble()), v.toDouble());
        return core::FormatujLiczbe(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(u"yyyy-MM-dd"_s);
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(u"yyyy-MM-dd"_s);
    default:
        return v.toString();
    }
}

QDate dzien(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// The full line width; the frames, the rightmost vertical line, the footnote mark and the footer
// texts are placed from it.
constexpr double kSzerokosc = 718;
// The height a label's text takes wrapped at the label's width.
double WysTekstu(const report::Label& l) {
    const QFont f = report::normalizedFont(l.font());
    return report::linesHeight(report::lineCount(l.caption(), f, l.width()), f);
}
constexpr double kWierszNazwy = 24; // the factor's name above an own factor's values

} // namespace

// The tables a protocol may read. The name goes straight into the FROM clause, so both the
// registration and Przygotuj compare it, in upper case, with this list.
const QStringList& TabeleProtokolow() {
    static const QStringList t{
        u"PCZBIOL"_s,     u"PCZCHEM"_s,      u"PCZMECH"_s,         u"PCZOPER"_s,
        u"PCZPRADNIS"_s,  u"PCZPRADWYS"_s,   u"PCZWYBUCH"_s,       u"PCZYNNWL_RISKSCORE"_s,
        u"PDRGKONC"_s,    u"PDRGOGLN"_s,     u"PEM0300"_s,         u"PHCAS"_s,
        u"PHALF"_s,       u"PHALINFF"_s,     u"PHALINFU"_s,        u"PHALU"_s,
        u"PHALULTF"_s,    u"PMKLMGRC"_s,     u"PMKLMUMIAR"_s,      u"PMKLMZIM"_s,
        u"PMONOT"_s,      u"POBCSTAT"_s,     u"POSWBARW"_s,        u"POSWNATZ"_s,
        u"POSWOLSN"_s,    u"POSWROWN"_s,     u"POSWTETN"_s,        u"PPRMJON"_s,
        u"PPRMLAS"_s,     u"PPRMWIDZ"_s,     u"PPSYCH"_s,          u"PPYLY"_s,
        u"PWYSFIZ"_s,     u"PCZYNNWL_IQP"_s, u"PCZYNNWL_PISTOW"_s, u"PCZYNNWL_TIBEX"_s,
        u"PCZYNNWL_CR"_s, u"PCZYNNWL_ATEX"_s, u"PCZYNNWL_1"_s,      u"PCZYNNWL_2"_s,
        u"PCZYNNWL_3"_s,  u"PCZYNNWL_FR"_s,  u"PEM0"_s,            u"PEM50"_s,
        u"PEM100K"_s,     u"PEM10M"_s,       u"PEM300M"_s,         u"PEM300G"_s,
        u"PPRMPODC"_s,    u"PPRMNADF"_s};
    return t;
}

// Maps a condition's name to its SQL. Null and -1 both count as no limit: a row with NDSWz = -1
// and the other two null meets the second condition, and one real value in any of the three moves
// it to the first. The texts refer to the alias t, which Przygotuj joins only for descriptions
// without WierszeSesji.
const QHash<QString, QString>& WarunkiProtokolow() {
    static const QHash<QString, QString> w{
        {u"z wartością dopuszczalną"_s,
         u"(COALESCE(t.NDSWz, -1) <> -1 OR COALESCE(t.NDSChWz, -1) <> -1 OR COALESCE(t.NDSPWz, -1) <> -1)"_s},
        {u"bez wartości dopuszczalnych"_s,
         u"(COALESCE(t.NDSWz, -1) = -1 AND COALESCE(t.NDSChWz, -1) = -1 AND COALESCE(t.NDSPWz, -1) = -1)"_s},
    };
    return w;
}

// The columns the query selects for each line whatever the description says. They are in upper
// case because the description's names are raised to upper case before they are compared with
// these.
const QStringList& PolaWiersza() {
    static const QStringList p{u"IDSTAN"_s,   u"KOD"_s,         u"SKROTNAZWA"_s, u"ID"_s,
                               u"IDCZYNN"_s,  u"IDSESJAPOM"_s, u"DATAPOM"_s,     u"CZASEKSP"_s,   u"JEDNOSTKA"_s,
                               u"TERMNASTBAD"_s, u"ZMTERM"_s,   u"LICZPRAC"_s,   u"NAZWACZYNN"_s};
    return p;
}

// Checks the description in full before touching the registry, so a throw leaves the registered
// ones as they were. A class already registered is replaced in place and keeps its position; a new
// one goes to the end.
void DodajOpisProtokolu(OpisProtokolu Opis) {
    Opis.Tabela = Opis.Tabela.toUpper();
    if (!TabeleProtokolow().contains(Opis.Tabela))
        throw std::invalid_argument("protocol table not in the list: " + Opis.Tabela.toStdString());
    for (KolumnaProtokolu& k : Opis.Kolumny) {
        k.Pole = k.Pole.toUpper();
        // A column may have no field, as one filled by a rule needs none; the extra fields below
        // must each have a name.
        if (!k.Pole.isEmpty() && !nazwaKolumny(k.Pole))
            throw std::invalid_argument("protocol column is no column name: " + k.Pole.toStdString());
    }
    for (QString& p : Opis.PolaDodatkowe) {
        p = p.toUpper();
        if (!nazwaKolumny(p))
            throw std::invalid_argument("protocol column is no column name: " + p.toStdString());
    }
    if (!Opis.Warunek.isEmpty() && !WarunkiProtokolow().contains(Opis.Warunek))
        throw std::invalid_argument("protocol line condition not in the list: " + Opis.Warunek.toStdString());
    for (OpisProtokolu& o : opisy())
        if (o.Klasa == Opis.Klasa) {
            o = std::move(Opis);
            return;
        }
    opisy().push_back(std::move(Opis));
}

// Gives nullptr for an unknown class. The pointer leads into the registry's vector, so it should
// not be kept across a registration.
const OpisProtokolu* OpisProtokoluKlasy(const QString& Klasa) {
    for (const OpisProtokolu& o : opisy())
        if (o.Klasa == Klasa) return &o;
    return nullptr;
}

QList<const OpisProtokolu*> OpisyProtokolow() {
    QList<const OpisProtokolu*> l;
    for (const OpisProtokolu& o : opisy())
        l.append(&o);
    return l;
}

// Ends the life of the descriptions and rules together; pointers obtained earlier from either
// registry are dangling afterwards.
void UsunOpisyProtokolow() {
    opisy().clear();
    reguly().clear();
}

void DodajReguleWartosci(const QString& Nazwa, RegulaWartosci Regula) {
    reguly()[Nazwa] = std::move(Regula);
}

// Gives nullptr for an unregistered name; callers then leave the caption as it is or print an
// empty value.
const RegulaWartosci* ReguleWartosci(const QString& Nazwa) {
    auto it = reguly().find(Nazwa);
    return it == reguly().end() ? nullptr : &it->second;
}

// Turns a pair of numbers into the range of factor numbers to query, where 0 and 1 have special
// meanings. (7, 0) gives 7 to 7, (6000, 1) gives 5900 to 7900, (1, 500) gives 1 to 500 with the
// chemical flag, and (20, 30) stays as it is. The equality test must come first, so that (1, 0)
// means factor 1 alone and not one of the open ranges.
ZakresCzynnikow ZakresPary(int Dolny, int Gorny) {
    if (Gorny == 0) Gorny = Dolny;
    if (Dolny == Gorny) return {Dolny, Dolny};
    if (Gorny == 1) return {5900, 7900};
    if (Dolny == 1) return {1, Gorny, true};
    return {Dolny, Gorny};
}

// Distinguishes no value, which prints nothing, from the marker date kBrakTerminu, which prints
// the text passed in. A date that cannot be read also prints nothing.
QString TekstTerminu(const QVariant& Termin, const QString& TekstBrakuTerminu) {
    if (Termin.isNull() || !Termin.isValid()) return {};
    const QDate d = dzien(Termin);
    if (d == kBrakTerminu) return TekstBrakuTerminu;
    return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : QString();
}

// ---------------------------------------------------------------------------------------------

TRepZbPom::TRepZbPom(const OpisProtokolu& Opis)
    : TRamkaRaportu({u"TRepZbPom"_s, u"Wydruk - Protokół pomiarów"_s, 357, 714, -1, false}), m_opis(Opis) {
    using report::BandType;
    Title = ChildBand1;
    auto* ramka = Title->addShape(u"QRShape2"_s, report::Shape::Kind::Rectangle, 0, 2, kSzerokosc, 90);
    ramka->setFill(QColor(235, 235, 235));
    // The shaded box lies behind the frame's structure path, which is printed in it.
    Title->sendToBack(ramka);
    lNazwCzyn = Title->addLabel(u"lNazwCzyn"_s, 14, 6, 690, 18);
    lNazwCzyn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lNazwCzyn->setBold(true);
    QRLabel1 =
        Title->addLabel(u"QRLabel1"_s, 14, 28, 376, 16, u"PROTOKÓŁ POMIARÓW WYKONANYCH  w  dniach od :"_s);
    if (!m_opis.LiniaTytulu.isEmpty()) QRLabel1->setCaption(m_opis.LiniaTytulu);
    QRLabel1->setBold(true);
    lOdDo = Title->addLabel(u"lOdDo"_s, 392, 28, 314, 16);
    // Leaves room above the path for the title and the date line. The handler below measures from
    // this label's top at print time: at 48 with a path 16 high the box becomes 66 and the band
    // 70.
    lTytNazw->setTop(48);
    Title->onBeforePrint = [this, ramka](report::Band& b, bool&) {
        const TytulSciezki t = ObliczTytulSciezki(Stan.SciezkaWezla, lTytNazw->font().pointSizeF());
        lTytNazw->setCaption(t.Tekst);
        lTytNazw->setHeight(t.WysEtykiety);
        ramka->setHeight(lTytNazw->top() + t.WysEtykiety + 2);
        b.setHeight(ramka->height() + 4);
    };
    // A long title (a factor's name) wraps; what lies under it moves down, the box grows.
    framework::CaleTeksty(Title, {lNazwCzyn});

    // The member's column captions.
    bNaglowki = Raport.addBand(BandType::ColumnHeader, u"bNaglowki"_s, 44);
    auto* ramkaN = bNaglowki->addShape(u"QRShape3"_s, report::Shape::Kind::Rectangle, 0, 0, kSzerokosc, 42);
    ramkaN->setFill(QColor(235, 235, 235));
    double gora = 2;
    if (!m_opis.TytulKolumn.isEmpty()) {
        auto* t = bNaglowki->addLabel(u"lTytulKolumn"_s, 4, gora, kSzerokosc - 8, 16, m_opis.TytulKolumn);
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        gora += 16;
    }
    // Captions are split by carriage returns, so two of them mean three lines, 13 units each: 39.
    // Two lines would give 26, which the minimum of 32 raises.
    int LinieNaglowka = 2;
    // The measured kinds' captions take as many lines as they have (8 pt); the own factors' two.
    for (const KolumnaProtokolu& k : m_opis.Kolumny)
        if (!m_opis.Wlasny) LinieNaglowka = std::max<int>(LinieNaglowka, k.Naglowek.count(u'\r') + 1);
    // Two lines of the 10 pt captions at least, and the lines every caption wraps to.
    double WysNaglowka = std::max(13.0 * LinieNaglowka, 32.0);
    std::vector<report::Label*> Naglowki;
    const struct {
        const char16_t* nazwa;
        double lewo, szer;
        const char16_t* tekst;
    } stale[] = {{u"lNaglLp", 2, 24, u"Lp."},
                 {u"lNaglStan", 28, 190, u"Stanowisko"},
                 {u"lNaglZatr", 220, 40, u"Liczba\rnaraż."}};
    // Goes on counting over the fixed columns into the description's own, so the first of those is
    // named lNagl3 and the names stay distinct.
    int n = 0;
    for (const auto& s : stale) {
        auto* l = bNaglowki->addLabel(QString::fromUtf16(s.nazwa), s.lewo, gora, s.szer, WysNaglowka,
                                      QString::fromUtf16(s.tekst));
        l->setWordWrap(true);
        Naglowki.push_back(l);
        ++n;
    }
    std::vector<std::pair<report::Label*, QString>> NaglowkiRegul;
    for (const KolumnaProtokolu& k : m_opis.Kolumny) {
        auto* l = bNaglowki->addLabel(u"lNagl%1"_s.arg(n++), k.Lewo, gora, k.Szerokosc, WysNaglowka, k.Naglowek);
        l->setWordWrap(true);
        if (!m_opis.Wlasny) UstawCzcionke(l, 8);
        if (!k.RegulaNaglowka.isEmpty()) NaglowkiRegul.emplace_back(l, k.RegulaNaglowka);
        Naglowki.push_back(l);
    }
    // Two passes: first the greatest height any caption wraps to, then that height for each label,
    // so the captions and the frame end on one level.
    for (const report::Label* l : Naglowki) WysNaglowka = std::max(WysNaglowka, WysTekstu(*l));
    for (report::Label* l : Naglowki) l->setHeight(WysNaglowka);
    // A caption by rule reads the line printed next (the first of the page).
    if (!NaglowkiRegul.empty())
        bNaglowki->onBeforePrint = [this, NaglowkiRegul](report::Band&, bool&) {
            // Without a current row there is nothing for a rule to read, so the last caption
            // stays. A rule that is not registered leaves the fixed caption too. The height was
            // measured from the fixed caption, so a rule's text has to fit into it.
            if (!m_dane || m_dane->eof()) return;
            for (const auto& [l, Regula] : NaglowkiRegul)
                if (const RegulaWartosci* r = ReguleWartosci(Regula)) l->setCaption((*r)(*m_dane));
        };
    bNaglowki->setHeight(gora + WysNaglowka + 4);
    ramkaN->setHeight(gora + WysNaglowka + 2);

    // The structure path above each workstation's lines, not repeated.
    DodajPasmoStruktury(Raport.addBand(BandType::Detail, u"bStrukt"_s, 17),
                        [this] { return m_dane ? m_dane->value(u"IDSTAN"_s).toInt() : 0; });

    // One line per measured factor of a session. Own factors: with all factors of the method the
    // factor's name stands above the values; with one factor the second band prints instead.
    const double GoraWartosci = m_opis.Wlasny ? kWierszNazwy + 1 : 1;
    // For own factors the values start at 25, under the name row, and the band is 42 high; for the
    // measured kinds they start at 1 in a band of 18.
    qrSubCzyn = Raport.addBand(BandType::Detail, u"qrSubCzyn"_s, GoraWartosci + 17);
    // The line's running number, workstation, employees and no-date mark.
    auto poczatekLinii = [this](report::Band* b, const QString& Przyrostek) {
        // The order of these four labels is the order in which the std::tie assignments below
        // unpack them. The suffix keeps the names in the two line bands apart.
        std::array<report::Label*, 4> l{b->addLabel(u"lLp"_s + Przyrostek, 2, 1, 24, 16),
                                        b->addLabel(u"qrlKodNazwa"_s + Przyrostek, 28, 1, 190, 16),
                                        b->addLabel(u"lZatrIlosc"_s + Przyrostek, 220, 1, 40, 16),
                                        b->addLabel(u"qrlBrakTerminuPkt"_s + Przyrostek, kSzerokosc - 20, 1,
                                                    18, 16, m_opis.Przypis)};
        l[1]->setWordWrap(true);
        l[1]->setAutoStretch(true);
        return l;
    };
    // tuple_cat with a single argument turns the array into a tuple, which std::tie can take apart
    // into the members.
    std::tie(lLp, qrlKodNazwa, lZatrIlosc, qrlBrakTerminuPkt) = std::tuple_cat(poczatekLinii(qrSubCzyn, QString()));
    const double LewoWartosci = m_opis.Kolumny.isEmpty() ? 266 : m_opis.Kolumny.first().Lewo;
    if (m_opis.Wlasny) {
        lNazwaCzynnika = qrSubCzyn->addLabel(u"lNazwaCzynnika"_s, LewoWartosci, 1, 112, 16, u"Nazwa czynnika :"_s);
        lNazwaCzynnika->setBold(true);
        lNazwa = qrSubCzyn->addLabel(u"lNazwa"_s, LewoWartosci + 114, 1, kSzerokosc - LewoWartosci - 138, 16);
        lNazwa->setWordWrap(true);
        m_lewoWartosci = LewoWartosci;
    }
    // Creates one label per described column, in the description's order. UstawWartosc, the line
    // handler and kolumnyLinii rely on the same index meaning the same column.
    auto wartosci = [this](report::Band* b, double Gora, const QString& Przyrostek) {
        QList<report::Label*> l;
        for (const KolumnaProtokolu& k : m_opis.Kolumny) {
            auto* w = b->addLabel(u"lWart%1"_s.arg(l.size()) + Przyrostek, k.Lewo, Gora, k.Szerokosc, 14);
            w->setWordWrap(true);
            w->setAutoStretch(true);
            if (!m_opis.Wlasny) UstawCzcionke(w, 8);
            l.append(w);
        }
        return l;
    };
    Wartosci = wartosci(qrSubCzyn, GoraWartosci, QString());
    if (m_opis.Wlasny) {
        // Exists just for own factors; elsewhere a null qrCzyn2 is the sign that there is no
        // second band to fill or lay out.
        qrCzyn2 = Raport.addBand(BandType::Child, u"qrCzyn2"_s, 18);
        qrCzyn2->setParentBand(qrSubCzyn);
        std::tie(lLp2, qrlKodNazwa2, lZatrIlosc2, qrlBrakTerminuPkt2) =
            std::tuple_cat(poczatekLinii(qrCzyn2, u"2"_s));
        Wartosci2 = wartosci(qrCzyn2, 1, u"_2"_s);
        // The left edges of the vertical lines: the fixed columns, then 2 units before each value
        // column, then the right edge. With no columns described, a line at 263 closes the
        // employees' column instead.
        QList<double> x{0, 27, 219};
        if (m_opis.Kolumny.isEmpty()) x.append(263);
        for (const KolumnaProtokolu& k : m_opis.Kolumny) x.append(k.Lewo - 2);
        x.append(kSzerokosc);
        for (double l : x) {
            const QString n = QString::number(Linie.size());
            Linie.append(qrSubCzyn->addShape(u"lnPion"_s + n, report::Shape::Kind::VertLine, l, 0, 1, 1));
            Linie2.append(qrCzyn2->addShape(u"lnPion2_"_s + n, report::Shape::Kind::VertLine, l, 0, 1, 1));
        }
        // Lays out both bands for the first time, so it must follow the creation of their labels
        // and lines.
        UstawWysokoscLinii(18);
    }
    // Fills one line from the current row. The captions are set first, then PoLinii may change
    // them or refuse the line, and after that the result is copied to the second band and
    // measured.
    qrSubCzyn->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        const KolumnyLinii& c = kolumnyLinii();
        const core::QuerySource& d = *m_dane;
        ++LicznikLp;
        lLp->setCaption(QString::number(LicznikLp));
        qrlKodNazwa->setCaption(d.valueAt(c.Kod).toString() + u" - "_s + d.valueAt(c.SkrotNazwa).toString());
        lZatrIlosc->setCaption(QString::number(d.valueAt(c.LiczPrac).toInt()));
        for (int i = 0; i < Wartosci.size(); ++i) {
            const KolumnyLinii::Wartosc& w = c.Wartosci[std::size_t(i)];
            QString t;
            // Two levels of absence: an empty w.Regula means the column names no rule and prints a
            // field, while a set one holding nullptr means the named rule is not registered and
            // the value stays empty.
            if (w.Regula) {
                t = *w.Regula ? (**w.Regula)(d) : QString();
            } else if (w.Termin) {
                const int Wlasny = d.valueAt(c.ZmTerm).toInt() != 0 ? 1 : 0;
                // The wording for each of the two ZMTERM cases is fetched when first needed and
                // kept for the run; a null entry means it has not been read yet. PrzedRaportem
                // empties both.
                if (m_tekstBrakuTerminu[Wlasny].isNull())
                    m_tekstBrakuTerminu[Wlasny] = core::DajTxtTermin(Wlasny) + QString(u""_s);
                t = TekstTerminu(d.valueAt(w.Pole), m_tekstBrakuTerminu[Wlasny]);
            } else {
                t = tekstWartosci(d.valueAt(w.Pole), !m_opis.Wlasny);
            }
            UstawWartosc(i, t);
        }
        // Latches: one line with a non-empty marker text is enough, and later lines no longer ask
        // the rule. The summary band reads it to keep or drop the threshold row.
        if (!Progi && c.ZnacznikProgow) Progi = !(*c.ZnacznikProgow)(d).isEmpty();
        const bool BezTerminu = dzien(d.valueAt(c.TermNastBad)) == kBrakTerminu;
        qrlBrakTerminuPkt->setVisible(BezTerminu);
        if (lNazwa) lNazwa->setCaption(d.valueAt(c.NazwaCzynn).toString());
        if (PoLinii && !PoLinii(*m_dane)) Drukuj = false;
        // The footnote appears if a printed line carries its mark. This has to be asked before
        // Drukuj is cleared for the second band, or with one own factor the explanation would be
        // missing.
        if (Drukuj && BezTerminu) qrlBrakTerminuUzasad->setVisible(true);
        if (!qrCzyn2) return;
        // One factor: the second band prints the line (also its height: the member's lines).
        const bool Druga = Drukuj && !m_wszystkie;
        qrCzyn2->setEnabled(Druga);
        if (Druga) {
            // Copied from the first band after PoLinii has run, so a caption it changed there
            // reaches the printed band as well.
            lLp2->setCaption(lLp->caption());
            qrlKodNazwa2->setCaption(qrlKodNazwa->caption());
            lZatrIlosc2->setCaption(lZatrIlosc->caption());
            qrlBrakTerminuPkt2->setVisible(BezTerminu);
            Drukuj = false;
        }
        // The heights depend on the captions just set, so the layout is done anew for each line; a
        // long name would otherwise leave the following lines too high.
        UlozLinie();
    };

    // The limit values under their columns, the threshold row, the footnote, the signature and
    // the member's legend.
    DetailFooter = Raport.addBand(BandType::Summary, u"DetailFooter"_s, 60);
    double Blok = 0; // the height of the limit block
    // Adds one row of texts, picked by the member pointer, under the columns that have one. Gives
    // nullptr and leaves Blok alone when no column has a text. Otherwise Blok moves below the row:
    // from 2, a text 26 high puts it at 32.
    const auto wiersz = [&](const QString& Nazwa, const QString& Naglowek, double Gora,
                            QString KolumnaProtokolu::*Tekst) {
        double Wys = 0;
        int i = 0;
        for (const KolumnaProtokolu& k : m_opis.Kolumny) {
            const QString t = k.*Tekst;
            // Counted before the empty text is skipped, so that a label's name carries the number
            // of its column.
            ++i;
            if (t.isEmpty()) continue;
            auto* l = DetailFooter->addLabel(Nazwa + QString::number(i - 1), k.Lewo, Gora, k.Szerokosc,
                                             13.0 * (t.count(u'\r') + 1), t);
            l->setWordWrap(true);
            UstawCzcionke(l, 8);
            l->setHeight(std::max(l->height(), WysTekstu(*l)));
            Wys = std::max(Wys, l->height());
        }
        if (Wys == 0) return static_cast<report::Label*>(nullptr);
        auto* n = DetailFooter->addLabel(Nazwa + u"Nagl"_s, 4, Gora, 256, 16, Naglowek);
        n->setBold(true);
        Blok = Gora + Wys + 4;
        return n;
    };
    std::vector<report::Label*> Progowe;
    if (wiersz(u"lDop"_s, m_opis.NaglowekDopuszczalnych, 2, &KolumnaProtokolu::Dopuszczalna)) {
        const double Gora = Blok;
        // What wiersz adds after this position belongs to the threshold row, its heading included,
        // which lets the labels be collected without wiersz returning them.
        const size_t Przed = DetailFooter->controls().size();
        lNaglowekProgow = wiersz(u"lProg"_s, m_opis.NaglowekProgow, Gora, &KolumnaProtokolu::Prog);
        for (size_t i = Przed; i < DetailFooter->controls().size(); ++i)
            if (auto* l = dynamic_cast<report::Label*>(DetailFooter->controls()[i].get())) Progowe.push_back(l);
    }
    // Vertical lines between the limit values, one before each column that has a limit. Their
    // length changes with the threshold row in the handler below.
    std::vector<report::Shape*> LinieLegendy;
    if (m_opis.WysLinii > 0)
        for (const KolumnaProtokolu& k : m_opis.Kolumny)
            if (!k.Dopuszczalna.isEmpty())
                LinieLegendy.push_back(DetailFooter->addShape(u"lLinia%1"_s.arg(LinieLegendy.size()), report::Shape::Kind::VertLine,
                                                       k.Lewo - 2, 0, 1, m_opis.WysLinii));
    qrlBrakTerminuUzasad =
        DetailFooter->addLabel(u"qrlBrakTerminuUzasad"_s, 4, Blok + 4, kSzerokosc - 8, 40,
                               m_opis.Przypis + u" pracodawca może odstąpić od wykonywania dalszych badań i "
                                                u"pomiarów przedmiotowego czynnika szkodliwego aż "
                                                u"do czasu wystąpienia zmiany w wyposażeniu technicznym, w "
                                                u"procesie technologicznym lub w warunkach "
                                                u"wykonywania pracy, które mogły mieć wpływ na zmianę "
                                                u"poziomu emisji, poziomu narażenia albo wystąpiły "
                                                u"okoliczności, które uzasadniają ich ponowne wykonanie"_s);
    qrlBrakTerminuUzasad->setWordWrap(true);
    qrlBrakTerminuUzasad->setHeight(std::max(40.0, WysTekstu(*qrlBrakTerminuUzasad)));
    // The footnote's room is reserved whether or not it is shown, so the legend and the signature
    // do not depend on the lines printed.
    double y = Blok + 8 + qrlBrakTerminuUzasad->height();
    for (int i = 0; i < m_opis.Legenda.size(); ++i) {
        auto* l = DetailFooter->addLabel(u"lLegenda%1"_s.arg(i), 4, y, kSzerokosc - 8, 16, m_opis.Legenda[i]);
        l->setWordWrap(true);
        l->setHeight(std::max(16.0, WysTekstu(*l)));
        y += l->height();
    }
    DetailFooter->addLabel(u"KropkiLabel"_s, 480, y + 16, 230, 16,
                           u"......................................."_s);
    DetailFooter->addLabel(u"SignLabel"_s, 520, y + 32, 150, 16, u"(Data i podpis)"_s);
    DetailFooter->setHeight(y + 50);
    if (lNaglowekProgow) {
        // Without the threshold row what follows it moves up by the row's height.
        const double WysWiersza = Blok - Progowe.front()->top();
        // Keeps the positions as designed. The handler sets each top from these and not from the
        // current one, so repeated printing does not push the controls further up. With a row from
        // 32 to 62 the shift is 30, and a control at 66 goes to 36.
        std::vector<std::pair<report::Control*, double>> Nizej;
        for (const auto& c : DetailFooter->controls())
            if (c->top() >= Blok) Nizej.emplace_back(c.get(), c->top());
        // The full height is kept for the same reason: each run starts from it whatever the
        // previous one set.
        const double Pelna = DetailFooter->height();
        DetailFooter->onBeforePrint = [this, Progowe, LinieLegendy, Nizej, WysWiersza, Pelna](report::Band& b, bool&) {
            for (report::Label* l : Progowe)
                l->setVisible(Progi);
            for (report::Shape* s : LinieLegendy)
                s->setHeight(Progi ? m_opis.WysLiniiProgow : m_opis.WysLinii);
            for (const auto& [c, Gora] : Nizej)
                c->setTop(Progi ? Gora : Gora - WysWiersza);
            b.setHeight(Progi ? Pelna : Pelna - WysWiersza);
        };
    }
    // Comes last, so the extension finds the bands and labels in place. Controls it adds to the
    // summary band are not in Nizej and keep their position when the threshold row is left out.
    if (m_opis.Rozszerzenie) m_opis.Rozszerzenie(*this);
}

// Sets the least height of an own factor's value lines; longer texts still raise it. Has no effect
// for the measured kinds, which have no second band.
void TRepZbPom::UstawWysokoscLinii(double Wysokosc) {
    if (!qrCzyn2) return;
    m_wysLinii = Wysokosc;
    UlozLinie();
}

// Needs the second band and lNazwa, so its callers check qrCzyn2 first. Both bands are laid out
// although just one of them prints.
void TRepZbPom::UlozLinie() {
    // The name row is as high as the factor's name; the line as high as the member's lines or its
    // texts, whichever is higher.
    lNazwa->setHeight(std::max(16.0, WysTekstu(*lNazwa)));
    // A one-line name, 16 high, keeps the row at 24 and the values at 25. A name wrapping to 40
    // makes the row 48, and the values move down to 49.
    const double Nazwa = std::max(kWierszNazwy, lNazwa->height() + 8);
    double Wys = Nazwa + m_wysLinii, Wys2 = m_wysLinii;
    Wys = std::max(Wys, qrlKodNazwa->top() + WysTekstu(*qrlKodNazwa));
    Wys2 = std::max(Wys2, qrlKodNazwa2->top() + WysTekstu(*qrlKodNazwa2));
    for (report::Label* w : std::as_const(Wartosci)) {
        w->setTop(Nazwa + 1);
        Wys = std::max(Wys, w->top() + WysTekstu(*w));
    }
    for (report::Label* w : std::as_const(Wartosci2)) Wys2 = std::max(Wys2, w->top() + WysTekstu(*w));
    // The lines between the value columns stand under the name row, not through it.
    for (report::Shape* l : std::as_const(Linie)) {
        // The line before the first value column counts as outside: with values from 266 it stands
        // at 264, below the limit of 264.5, and runs the full height. The right edge at 718 is
        // excluded likewise. The half units keep the comparison away from exact equality.
        const bool Wewnatrz = l->left() > m_lewoWartosci - 1.5 && l->left() < kSzerokosc - 0.5;
        l->setTop(Wewnatrz ? Nazwa : 0);
        l->setHeight(Wewnatrz ? Wys - Nazwa : Wys);
    }
    for (report::Shape* l : std::as_const(Linie2)) l->setHeight(Wys2);
    qrSubCzyn->setHeight(Wys);
    qrCzyn2->setHeight(Wys2);
}

// Writes a value to both line bands, so hooks need not know which one prints. An index outside the
// columns is ignored, and with an empty Wartosci2 the first band alone is written.
void TRepZbPom::UstawWartosc(int i, const QString& Tekst) {
    if (i < 0 || i >= Wartosci.size()) return;
    Wartosci[i]->setCaption(Tekst);
    if (i < Wartosci2.size()) Wartosci2[i]->setCaption(Tekst);
}

// The current row for hooks and extensions; it may be asked for between Przygotuj and Zwolnij,
// while m_dane exists.
const report::DataSource& TRepZbPom::Wiersz() const {
    return *m_dane;
}

TRepZbPom::~TRepZbPom() = default;

// Clears what the previous run gathered; otherwise the numbering would go on, and the footnote and
// threshold row would stay from earlier lines. PoStarcie runs last, on the cleared state.
void TRepZbPom::PrzedRaportem() {
    LicznikLp = 0;
    Progi = false;
    qrlBrakTerminuUzasad->setVisible(false);
    m_tekstBrakuTerminu[0] = m_tekstBrakuTerminu[1] = QString();
    if (PoStarcie) PoStarcie();
}

// Builds the query for one run. An unlisted table throws before any member changes, so the earlier
// state remains. Tr is kept by pointer and must live until Zwolnij or the next call.
void TRepZbPom::Przygotuj(db::Transaction& Tr, const PrzebiegProtokolu& P, const QDate& DataStanu) {
    QString Tabela = m_opis.Tabela;
    if (!P.Tabela.isEmpty()) {
        if (!TabeleProtokolow().contains(P.Tabela.toUpper()))
            throw std::invalid_argument("protocol table not in the list: " + P.Tabela.toStdString());
        Tabela = P.Tabela.toUpper();
    }
    m_przebieg = P;
    m_tr = &Tr;
    // Just own factors with an upper number of 1 print the factor's name above the values; this
    // decides which of the two line bands is used.
    m_wszystkie = m_opis.Wlasny && P.Gorny == 1;
    lNazwCzyn->setCaption(m_opis.Tytul.isEmpty() ? P.Tytul : m_opis.Tytul);
    lOdDo->setCaption(P.Od.toString(u"yyyy-MM-dd"_s) + u" do: "_s + P.Do.toString(u"yyyy-MM-dd"_s) +
                      u"  w :"_s);
    // The printed fields and those the rules read; a column of the line's own fields prints the
    // session row's value, a rule's field of such a name is the table's under "T_".
    QString Pola;
    QSet<QString> Wybrane;
    // A column NDSWZ adds "t.NDSWZ AS NDSWZ" once, however often it is named. CZASEKSP as a
    // printed column adds nothing, since the session row supplies it, but as an extra field it
    // becomes T_CZASEKSP, so a rule can tell the two apart.
    const auto pole = [&](const QString& p, bool Regula) {
        if (p.isEmpty()) return;
        const bool Wlasne = PolaWiersza().contains(p);
        if (Wlasne && !Regula) return;
        const QString Nazwa = Wlasne ? u"T_"_s + p : p;
        if (Wybrane.contains(Nazwa)) return;
        Wybrane.insert(Nazwa);
        Pola += u", t."_s + p + u" AS "_s + Nazwa;
    };
    for (const KolumnaProtokolu& k : m_opis.Kolumny)
        pole(k.Pole, false);
    for (const QString& p : m_opis.PolaDodatkowe)
        pole(p, true);
    // Lines over the session rows do not join the protocol's table, so fields of the alias t would
    // make the query fail.
    if (m_opis.WierszeSesji) Pola.clear();
    const ZakresCzynnikow z = ZakresPary(P.Dolny, P.Gorny);
    db::Params Par{
        {u"nowdata"_s, DataStanu}, {u"pOd"_s, P.Od}, {u"pDo"_s, P.Do}, {u"IdOd"_s, z.Od}, {u"IdDo"_s, z.Do}};
    // The outer bracket holds the OR together; without it the chemical range would let rows past
    // the date, structure and Mierzony conditions. The pair (1, 500) selects 1 to 500 or 8000 to
    // 9999.
    QString Warunki = u" AND ((c.IdCzynn >= :IdOd AND c.IdCzynn <= :IdDo)"_s +
                      (z.Chemiczne ? u" OR (c.IdCzynn >= 8000 AND c.IdCzynn <= 9999))"_s : u")"_s);
    if (!m_opis.Warunek.isEmpty()) Warunki += u" AND "_s + WarunkiProtokolow().value(m_opis.Warunek);
    QString Zlaczenia;
    if (!P.NazwaKlasy.isEmpty()) {
        Zlaczenia += u" JOIN DCzynn d ON d.Id = c.IdCzynn"_s;
        Warunki += u" AND d.NazwaKlasy = :Klasa"_s;
        Par.push_back({u"Klasa"_s, P.NazwaKlasy});
    }
    // Lines over the session rows: with all factors only those with the table's rows.
    if (m_opis.WierszeSesji && m_wszystkie)
        Warunki += u" AND EXISTS (SELECT 1 FROM "_s + Tabela + u" t WHERE t.Id = c.Id)"_s;
    if (P.WersjaRS != 0) {
        Zlaczenia += u" JOIN PCZYNNWL_RISKSCORE rs ON rs.Id = c.Id"_s;
        Warunki += u" AND rs.Wersja = :Wersja"_s;
        Par.push_back({u"Wersja"_s, P.WersjaRS});
    }
    // TMPIDPOZ supplies the chosen structure elements and their order, so it must be filled
    // beforehand; an empty one gives no lines. An element counts if created by the state date and
    // not removed before it. LICZPRAC counts those employed on the measurement date: someone whose
    // DataZak is that very day is left out. The LEFT JOIN keeps a line whose factor has no name
    // entry.
    const QString Sql =
        u"SELECT s.Id AS IDSTAN, s.Kod, s.SkrotNazwa, c.Id, c.IdSesjaPom, c.IdCzynn, c.DataPom, c.CzasEksp, c.Jednostka, "
        u"c.TermNastBad, c.ZmTerm, (SELECT Count(*) FROM OPracow z WHERE z.IdStan = s.Id AND z.DataZatr <= "
        u"c.DataPom AND (z.DataZak IS NULL OR z.DataZak > c.DataPom)) AS LICZPRAC, n.Nazwa AS NAZWACZYNN"_s +
        Pola + u" FROM TMPIDPOZ p JOIN OStrukt s ON s.Id = p.Id JOIN OSesPom o ON o.IdStan = s.Id "_s +
        u"JOIN PCzynSes c ON c.IdSesjaPom = o.Id"_s +
        (m_opis.WierszeSesji ? QString() : u" JOIN "_s + Tabela + u" t ON t.Id = c.Id"_s) + Zlaczenia +
        u" LEFT JOIN DCzynn n ON n.Id = c.IdCzynn WHERE s.DataUtw <= :nowdata AND (s.DataUsun >= :nowdata OR "
        u"s.DataUsun IS NULL) AND c.Mierzony = 1 AND c.DataPom >= :pOd AND c.DataPom <= :pDo"_s +
        Warunki + u" ORDER BY p.Poz, o.Id, c.Id"_s;
    // The paths and column indexes belong to the previous query; with other fields selected the
    // old indexes would read the wrong columns.
    m_sciezki.clear();
    m_kolumny.reset();
    m_dane = std::make_unique<core::QuerySource>(Tr, Sql, Par);
    Raport.setDataSource(m_dane.get());
}

// Looks up the column positions and rules on the first line and keeps them, so later lines need no
// search by name. The rules are held by pointer and must stay registered while printing.
const TRepZbPom::KolumnyLinii& TRepZbPom::kolumnyLinii() {
    if (m_kolumny) return *m_kolumny;
    const core::QuerySource& d = *m_dane;
    KolumnyLinii c{.Kod = d.columnIndex(u"KOD"_s),
                   .SkrotNazwa = d.columnIndex(u"SKROTNAZWA"_s),
                   .LiczPrac = d.columnIndex(u"LICZPRAC"_s),
                   .ZmTerm = d.columnIndex(u"ZMTERM"_s),
                   .TermNastBad = d.columnIndex(u"TERMNASTBAD"_s),
                   .NazwaCzynn = d.columnIndex(u"NAZWACZYNN"_s),
                   .Wartosci = {},
                   .ZnacznikProgow = m_opis.ZnacznikProgow.isEmpty() ? nullptr
                                                                      : ReguleWartosci(m_opis.ZnacznikProgow)};
    for (const KolumnaProtokolu& k : m_opis.Kolumny) {
        KolumnyLinii::Wartosc w;
        if (!k.Regula.isEmpty())
            w.Regula = ReguleWartosci(k.Regula);
        else
            w.Pole = d.columnIndex(k.Pole);
        // A deadline column gets the special wording instead of the plain date, unless a rule is
        // named, which takes precedence.
        w.Termin = k.Regula.isEmpty() && k.Pole == u"TERMNASTBAD"_s;
        c.Wartosci.push_back(w);
    }
    return m_kolumny.emplace(std::move(c));
}

// Remembers the path found for each element, as neighbouring lines often share one; the base class
// is asked just once per Id until the next Przygotuj or Zwolnij.
QString TRepZbPom::SciezkaElementu(int Id) const {
    auto it = m_sciezki.find(Id);
    if (it == m_sciezki.end()) it = m_sciezki.insert(Id, TRamkaRaportu::SciezkaElementu(Id));
    return *it;
}

// The report holds a bare pointer to m_dane, so it is detached before the query is destroyed.
// After this Przygotuj is needed again before printing.
void TRepZbPom::Zwolnij() {
    m_tr = nullptr;
    Raport.setDataSource(nullptr);
    m_kolumny.reset();
    m_dane.reset();
    m_sciezki.clear();
}

} // namespace kelm::reports
