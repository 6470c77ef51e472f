/*
 * Builds the frame that the summary reports share: firm block, chosen element's path, page header
 * and footer, and the band that names each workstation's place in the structure. The constructor
 * lays out the bands and hangs handlers on them, so texts and heights are settled only while the
 * report runs. poczatekRaportu starts a run by resetting the remembered structure text and fitting
 * header and footer to their current texts; the band handlers then fill in the rest. They read
 * Stan and LiczbaStron, which must be set before the run. The two Oblicz functions only calculate
 * and touch no band.
 */
#include "reports/report_frame.h"

#include "core/data_mod.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/options.h"
#include "core/program_state.h"
#include "framework/card_printout.h"
#include "framework/printout_layout.h"
#include "framework/structure_path.h"
#include "platform/db/transaction.h"
#include "platform/report/text_metrics.h"

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

const QString kKategorie = u"Raport - Zestawienie stanowisk zakwalifikowanych do poszczególnych kategorii ryzyka"_s;
const QString kPlan = u"Raport - Plan pomiarów"_s;
const QString kWykaz = u"Raport - Wykaz czynników szkodliwych, niebezpiecznych i uciążliwych w przedsiębiorstwie"_s;

// The lines of a CR-ended text, each with its CR (a last line without one is kept as it is).
QStringList linieZCr(const QString& Tekst) {
    // "A\rB" gives "A\r" and "B"; an empty text gives no lines at all, and a closing CR adds no
    // empty last line.
    QStringList l;
    qsizetype od = 0;
    while (od < Tekst.size()) {
        const qsizetype cr = Tekst.indexOf(u'\r', od);
        const qsizetype koniec = cr < 0 ? Tekst.size() : cr + 1;
        l << Tekst.mid(od, koniec - od);
        od = koniec;
    }
    return l;
}

// The firm and title queries through the data module (a passing one before start-up made it).
template <typename Fn> auto zDataMod(Fn fn) {
    // Both branches return by value, so the result outlives the passing module, which is destroyed
    // on return.
    if (const core::TDataMod* d = core::DataMod()) return fn(*d);
    const core::TDataMod d;
    return fn(d);
}

} // namespace

// A null or unreadable date becomes an empty text, so the report shows a blank instead of an
// invalid date.
QString TekstDaty(const QVariant& Data) {
    return Data.isNull() || !Data.toDate().isValid() ? QString() : core::DateToStr(Data.toDate());
}

// Changes a copy of the label's own font, so the family and every attribute not named here stay as
// they were.
void UstawCzcionke(report::Label* Etykieta, double Rozmiar, bool Pogrubiona, bool Kursywa, bool Podkreslona) {
    QFont f = Etykieta->font();
    f.setPointSizeF(Rozmiar);
    f.setBold(Pogrubiona);
    f.setItalic(Kursywa);
    f.setUnderline(Podkreslona);
    Etykieta->setFont(f);
}

// Each entry holds the form name, the caption, the centre and right positions of the page number,
// the space the title band needs besides the path (-1 leaves the band's height alone) and whether
// the bands are wide. The list is built once and never changed, so pointers into it stay valid.
const QList<OpisRamki>& opisyRamek() {
    // The wider reports (page numbers ending beyond 720) have bands of 737.
    static const QList<OpisRamki> l{
        {u"TQRKatRyz"_s, kKategorie, 356, 712, 70, false},
        {u"TQRPrzekrNDSBezNar"_s,
         u"Raport - Zestawienie stanowisk o określonej krotności przekroczeń NDS (NDN)"_s, 358, 716, 70, false},
        {u"TfrmPrzekrProgDz"_s,
         u"Raport - zestawienie stanowisk, na których przekroczona jest wartość progu działania"_s, 358, 714, 70,
         false},
        {u"TQRPrzekroczeniaBezNar"_s, kKategorie, 358, 714, 70, false},
        {u"TQRPrzekroczeniaZNar"_s, kKategorie, 358, 714, 70, false},
        {u"TQRPlanPom"_s, kPlan, 363, 726, 76, true},
        {u"TQRPlanPomStan"_s, kPlan, 368, 730, 76, true},
        {u"TQRStanHistKrotn"_s, u"Raport - Zestawienie stanowisk ocenionych w wybranym okresie czasu"_s, 358, 716, 70,
         false},
        {u"TQRZmianaOceny"_s, u"Raport - Zestawienie stanowisk, na których dokonano zmiany oceny ryzyka"_s, 366, 732,
         -1, true},
        {u"TQRZbCzynn"_s, u"Raport - Zbiorcze zestawienie pomiarów czynników"_s, 366, 732, 30, true},
        {u"TQRHistCzynn"_s, u"Raport - Historia czynnika"_s, 362, 724, 30, true},
        {u"TQRZestDz"_s, u"Raport - Zestawienie działań ograniczających poziom ryzyka"_s, 358, 714, 76, false},
        {u"TuffrmQRWykSwd"_s, u"Raport - Zestawienie stanowisk, na których pracownicy otrzymują świadczenia"_s, 358,
         716, 75, false},
        {u"TQRWykCzynStan"_s, u"Raport - Wykaz czynników na stanowisku"_s, 366, 734, 62, true},
        {u"TQRWykCzynn"_s, kWykaz, 358, 714, 45, false},
        {u"TQRWykCzynnStKr"_s, kWykaz, 358, 714, 45, false},
        {u"TQRWykCzynnGrStKr"_s, kWykaz, 358, 714, 45, false},
        {u"TQRWykCzynnKO"_s, kWykaz, 358, 714, 45, false},
        {u"TRepZbPom"_s, u"Wydruk - Protokół pomiarów"_s, 357, 714, -1, false},
    };
    return l;
}

// The name must match exactly, case included; an unknown form gives nullptr, which the caller has
// to check.
const OpisRamki* opisRamki(const QString& Forma) {
    for (const OpisRamki& o : opisyRamek())
        if (o.Forma == Forma) return &o;
    return nullptr;
}

PasmoStruktury ObliczPasmoStruktury(const QString& P, const QString& SciezkaWezla, const QString& PoprzStrukt,
                                    bool Drukuj, double RozmiarCzcionki) {
    PasmoStruktury w;
    // The chosen element's path is cut off by length alone, so P must begin with it. With P
    // "F\rD\rS\r" and the chosen path "F\r", the lines "D\r" and "S\r" remain.
    const QStringList Linie = linieZCr(P.mid(SciezkaWezla.size()));
    for (int i = 0; i < Linie.size(); ++i) {
        // The last line is counted but left out of the text, and each level is indented four
        // blanks more than the one above. "D\r", "G\r", "S\r" become "D\r    G\r" with Linie at 3.
        if (i < Linie.size() - 1) w.Tekst += QString(i * 4, u' ') + Linie[i];
        w.Linie = i + 1;
    }
    // An element directly under the chosen one leaves no text and so no band; a text equal to the
    // previous one is not repeated.
    w.Drukowane = !w.Tekst.isEmpty() && w.Tekst != PoprzStrukt;
    if (w.Drukowane) {
        // Printing leaves out the height of the dropped last line, previewing keeps it: at font
        // size 10 with 2 lines the label is 15 high in print and 30 in preview.
        w.WysEtykiety = (RozmiarCzcionki + 5) * (Drukuj ? w.Linie - 1 : w.Linie);
        w.WysPasma = w.WysEtykiety + 2;
    }
    return w;
}

TytulSciezki ObliczTytulSciezki(const QString& SciezkaWezla, double RozmiarCzcionki) {
    TytulSciezki t;
    t.Tekst = SciezkaWezla;
    t.Linie = int(linieZCr(SciezkaWezla).size());
    // Three lines at font size 10 give 3 * 16 = 48; the title band's handler raises this when a
    // line wraps.
    t.WysEtykiety = t.Linie * (RozmiarCzcionki + 6);
    return t;
}

TRamkaRaportu::TRamkaRaportu(const OpisRamki& Opis) : m_opis(Opis) {
    using report::Band;
    using report::BandType;
    const double szer = SzerokoscPasm();
    Raport.setPageSize(report::PageSize::A4);
    Raport.setTitle(Opis.Podpis);

    // The firm block.
    QRBand1 = Raport.addBand(BandType::Title, u"QRBand1"_s, 107);
    qrLogo = QRBand1->addImage(u"qrLogo"_s, 3, 0, 200, 100);
    qrSkrotNazwa = QRBand1->addLabel(u"qrSkrotNazwa"_s, 209, 4, 504, 18);
    qrSkrotNazwa->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qrSkrotNazwa->setBold(true);
    qrSkrotNazwa->setWordWrap(true);
    qrSkrotNazwa->setAutoStretch(true);
    qrAdres = QRBand1->addLabel(u"qrAdres"_s, 209, 44, 504, 18);
    qrAdres->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qrTel = QRBand1->addLabel(u"qrTel"_s, 300, 68, 150, 30);
    qrNip = QRBand1->addLabel(u"qrNip"_s, 470, 68, 170, 30);
    for (report::Label* l : {qrTel, qrNip}) {
        QFont f = l->font();
        f.setPointSizeF(8);
        f.setItalic(true);
        l->setFont(f);
    }
    QRBand1->onBeforePrint = [this](Band&, bool&) { blokFirmy(); };

    // The chosen element's path under the report's titles.
    ChildBand1 = Raport.addChild(u"ChildBand1"_s, QRBand1, 30);
    // The path starts 4 above the end of the reserved space: with 70 the label is at 66 and the
    // band becomes the text's height plus 70, which leaves 4 below it.
    const double gora = Opis.StalaTytulu > 4 ? Opis.StalaTytulu - 4 : 0;
    lTytNazw = ChildBand1->addLabel(u"lTytNazw"_s, 14, gora, 692, 16);
    lTytNazw->setWordWrap(true);
    ChildBand1->onBeforePrint = [this](Band& b, bool&) {
        const TytulSciezki t = ObliczTytulSciezki(Stan.SciezkaWezla, lTytNazw->font().pointSizeF());
        lTytNazw->setCaption(t.Tekst);
        // A level's name too long for a line goes on in the next.
        const double Wys = std::max(t.WysEtykiety, framework::WysokoscTekstu(*lTytNazw, t.Tekst));
        lTytNazw->setHeight(Wys);
        if (m_opis.StalaTytulu >= 0) b.setHeight(Wys + m_opis.StalaTytulu);
    };

    // The installation's report title and the print date on every page.
    PageHeader = Raport.addBand(BandType::PageHeader, u"PageHeader"_s, 20);
    qrdbTytSpraw = PageHeader->addLabel(u"qrdbTytSpraw"_s, 0, 2, szer, 16);
    qrdbTytSpraw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QFont f = qrdbTytSpraw->font();
        f.setUnderline(true);
        qrdbTytSpraw->setFont(f);
    }
    // Right-aligned to the band's edge, wide enough for the whole date.
    qrlDataWydr = PageHeader->addLabel(u"qrlDataWydr"_s, Opis.Szeroki ? 509 : 493, 2, 220, 16);
    qrlDataWydr->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The footer lines and the page number.
    PageFooter = Raport.addBand(BandType::PageFooter, u"PageFooter"_s, 37);
    qrStopka = PageFooter->addLabel(u"qrStopka"_s, 0, 6, szer, 14);
    qrStopka->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qrlStopkaOg = PageFooter->addLabel(u"qrlStopkaOg"_s, 3, 20, 300, 14);
    qrlStopkaOg->setAutoSize(true);
    // Centred on the page number's position: a centre of 356 puts the label from 296 to 416.
    qrlStr = PageFooter->addLabel(u"qrlStr"_s, Opis.PozSrodek - 60, 20, 120, 14);
    for (report::Label* l : {qrStopka, qrlStopkaOg, qrlStr}) {
        QFont f = l->font();
        f.setPointSizeF(8);
        l->setFont(f);
    }
    // The caption is set for each page, as the number changes; LiczbaStron has to be known by
    // then, so the pages must have been counted beforehand.
    PageFooter->onBeforePrint = [this](Band&, bool&) {
        if (core::Opcje().NumStr)
            qrlStr->setCaption(u"Strona "_s + QString::number(Raport.pageNumber()) + u" / "_s +
                               QString::number(LiczbaStron));
    };

    // The handlers capture this, so the frame must stay at its address and outlive any run of
    // Raport.
    Raport.onBeforePrint = [this](report::Report&) { poczatekRaportu(); };
    Raport.onAfterPrint = [this](report::Report&) { PoRaporcie(); };
}

TRamkaRaportu::~TRamkaRaportu() = default;

void TRamkaRaportu::poczatekRaportu() {
    const core::ProgramOptions& o = core::Opcje();
    qrlDataWydr->setCaption(u"Wydrukowano : "_s + core::DateToStr(core::programState().DataWydruku));
    // The same frame can run more than once, for counting and then for output. Text left from the
    // last run would suppress the first structure band if it were equal.
    PoprzStrukt.clear();
    // The report's own preparation comes before the settings below, so the title, the firm block's
    // state and the header caption set here override what it may have set.
    PrzedRaportem();
    Raport.setTitle(m_opis.Podpis);
    // Without the firm mark the block is left out; its child, the titles and path, still prints.
    QRBand1->setEnabled(o.WydrZnakFirm);
    qrdbTytSpraw->setCaption(zDataMod([](const core::TDataMod& d) { return d.qryTytSpraw(); }));
    // The title centred on the page; one too wide to pass the print date centred in the room left of
    // it (wrapped there when it needs), the header as high as it.
    {
        const QFont f = report::normalizedFont(qrdbTytSpraw->font());
        const double Szer = SzerokoscPasm(), Tytul = report::textWidthPx(qrdbTytSpraw->caption(), f);
        const double Data = qrlDataWydr->left() + qrlDataWydr->width() -
                            report::textWidthPx(qrlDataWydr->caption(), report::normalizedFont(qrlDataWydr->font())) - 6;
        // The right edge of a centred title is (Szer + Tytul) / 2. With bands of 737 and a date
        // text 150 wide, Data is 729 - 150 - 6 = 573: a title of 400 ends at 568.5 and stays
        // centred, one of 420 would end at 578.5 and is moved left of the date.
        const bool Srodek = (Szer + Tytul) / 2 <= Data;
        qrdbTytSpraw->setLeft(0);
        qrdbTytSpraw->setWidth(Srodek ? Szer : Data);
        qrdbTytSpraw->setWordWrap(!Srodek);
        qrdbTytSpraw->setHeight(std::max(16.0, framework::WysokoscTekstu(*qrdbTytSpraw, qrdbTytSpraw->caption())));
        // A title of one line, 16 high, keeps the header at 20; one of 32 makes it 36.
        PageHeader->setHeight(std::max(20.0, qrdbTytSpraw->top() + qrdbTytSpraw->height() + 2));
    }
    // Has to precede the footer's measurements, which read the left edge of qrlStr.
    framework::UstawNumerStrony(*qrlStr, m_opis.PozSrodek, m_opis.PozPrawa);
    qrlStopkaOg->setCaption(o.StopkaOg);
    // The general footer on its line left of the page number, wrapped there when longer; the
    // footer band as high as it.
    const double Lewo = qrlStopkaOg->left(),
                 Miejsce = (o.NumStr ? qrlStr->left() - 3 : SzerokoscPasm()) - Lewo;
    const bool Miesci = report::textWidthPx(o.StopkaOg, report::normalizedFont(qrlStopkaOg->font())) <= Miejsce;
    // Set both ways on every run, so a frame used again after the options changed does not keep
    // the earlier wrapped layout.
    qrlStopkaOg->setAutoSize(Miesci);
    qrlStopkaOg->setWordWrap(!Miesci);
    qrlStopkaOg->setWidth(Miesci ? 300 : Miejsce);
    qrlStopkaOg->setHeight(Miesci ? 14 : std::max(14.0, framework::WysokoscTekstu(*qrlStopkaOg, o.StopkaOg)));
    PageFooter->setHeight(std::max(37.0, qrlStopkaOg->top() + qrlStopkaOg->height() + 3));
}

void TRamkaRaportu::blokFirmy() {
    // Cleared first, so nothing from an earlier run remains when the firm is not found; the empty
    // Firma then fills the block.
    qrLogo->clearImage();
    for (report::Label* l : {qrSkrotNazwa, qrAdres, qrTel, qrNip})
        l->setCaption({});
    const auto f = zDataMod([this](const core::TDataMod& d) { return d.qryFirma(Stan.IdPrzeds); });
    const core::TDataMod::Firma Firma = f.value_or(core::TDataMod::Firma{});
    // A missing logo is told each time the block prints; the block prints without it.
    qrLogo->setGeometry(3, 0, 200, 100);
    framework::ZaladujLogo(*qrLogo, Firma.PLIKLOGO, 3, 100, false, Rodzic);
    framework::WypelnijBlokFirmy(Firma, *qrSkrotNazwa, *qrAdres, *qrTel, *qrNip);
}

// The Sciezka callback is asked first; without one, or when it returns an empty path, the path is
// read from the database in a short snapshot transaction of its own.
QString TRamkaRaportu::SciezkaElementu(int Id) const {
    if (Sciezka)
        if (QString s = Sciezka(Id); !s.isEmpty()) return s;
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    QString s = framework::DajSciezkeStrukt(Tr, Id, 0);
    Tr.commit();
    return s;
}

// Meant for one band per frame: the handler writes through the member lSkrotNazwa, which a second
// call would point at another label. It also replaces any onBeforePrint the band had. IdStanowiska
// is called at each printing of the band, so it must give the current row's workstation and
// whatever it captures must live as long as the report.
report::Band* TRamkaRaportu::DodajPasmoStruktury(report::Band* Pasmo, std::function<int()> IdStanowiska) {
    bStrukt = Pasmo;
    lSkrotNazwa = Pasmo->addLabel(u"lSkrotNazwa"_s, 12, 1, 700, 14);
    lSkrotNazwa->setWordWrap(true);
    Pasmo->onBeforePrint = [this, Pasmo, IdStanowiska = std::move(IdStanowiska)](report::Band&, bool& Drukuj) {
        const PasmoStruktury p = ObliczPasmoStruktury(SciezkaElementu(IdStanowiska()), Stan.SciezkaWezla,
                                                      PoprzStrukt, Stan.Drukuj, lSkrotNazwa->font().pointSizeF());
        lSkrotNazwa->setCaption(p.Tekst);
        // A level's name too long for a line goes on in the next.
        const double Wys = p.Drukowane ? std::max(p.WysEtykiety, framework::WysokoscTekstu(*lSkrotNazwa, p.Tekst)) : 0;
        lSkrotNazwa->setHeight(Wys);
        // Works out as the label's height plus 2: a label calculated at 15 that wraps to 32 gives
        // a band of 34.
        Pasmo->setHeight(p.Drukowane ? p.WysPasma + Wys - p.WysEtykiety : 0);
        // Decides whether an unprinted, empty text counts as the previous one. For the texts "D",
        // empty, "D" the second "D" prints again when PoprzStruktTylkoDrukowane is false and is
        // suppressed when it is true.
        if (p.Drukowane || !PoprzStruktTylkoDrukowane) PoprzStrukt = p.Tekst;
        Drukuj = p.Drukowane;
    };
    return Pasmo;
}

} // namespace kelm::reports
