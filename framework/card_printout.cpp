/*
 * Builds the printed measurement card as a report whose band tree is made once, in the
 * constructor, and then filled for one session factor at a time. PrzygotujKarte sets the order:
 * open the tables from the session factor outwards, set captions and header blocks, fill lists and
 * risk, switch bands on or off, let PrzedDrukiem have the last word, and only then prepare the
 * pages. The steps share the open datasets, the laboratory ID m_idLab and the exposed-person
 * counts Narazeni, so they cannot be reordered freely. DrukujKarte passes the prepared report to
 * the preview; a small dialog lets the user correct the counts on the way.
 */
#include "framework/card_printout.h"

#include "core/bit_btn_with_color.h"
#include "core/data_mod.h"
#include "core/delphi.h"
#include "core/main_data.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/report_data.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "framework/structure_path.h"
#include "output/preview_window.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/text_metrics.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// The margins take 20 of the 210 mm, and 190 mm at 96 pixels per inch is 190 / 25.4 * 96 = 718.1.
// The right-hand positions and widths below are worked out from this number, so it has to change
// together with the margins set in the constructor.
constexpr double kSzerokosc = 718; // the printable width of A4 portrait with 10 mm margins, in pixels
// One row of 16-pixel labels plus one pixel of gap; the band heights below are multiples of it.
constexpr double kWierszDanych = 17;

using report::Band;
using report::Label;

Label* etykieta(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {},
                bool pogrubiona = false) {
    Label* l = b->addLabel(nazwa, x, y, w, 16, tekst);
    if (pogrubiona) l->setBold(true);
    return l;
}

report::DataField* pole(Band* b, report::DataSource* z, const QString& nazwa, const QString& kolumna,
                        double x, double y, double w) {
    report::DataField* f = b->addField(nazwa, kolumna, x, y, w, 16);
    f->setDataSource(z);
    return f;
}

// A caption and the data field beside it, in one row of the general data.
void wiersz(Band* b, report::DataSource* z, double y, const QString& opis, const QString& kolumna) {
    // The field takes the column's name and the caption the same name with an "l" in front, so
    // UWAGI gives "lUWAGI" and "UWAGI". utworzPasma finds the TERMNASTBAD field again by that name
    // to attach its text hook.
    etykieta(b, u"l"_s + kolumna, 0, y, 170, opis);
    report::DataField* f = pole(b, z, kolumna, kolumna, 175, y, kSzerokosc - 175);
    f->setWordWrap(true);
    f->setAutoStretch(true);
}

// A null column gives an invalid QDate, which equals no real date, so comparisons with 9999-01-01
// simply fail for it. The callers make sure that the dataset has a row first.
QDate data(const db::Dataset& Ds, const QString& Pole) {
    return Ds.fieldByName(Pole).value().toDateTime().date();
}

} // namespace

// Places the page-number label and empties it; the text itself is set page by page in the footer's
// hook. n.Left is an anchor and not the label's left edge: with a width of 100, an anchor of 357
// for a centred number gives left 307, and an anchor of 715 for a right-aligned one gives 615.
// Without Przesun the label keeps its position and alignment.
void UstawNumerStrony(report::Label& Etykieta, int Srodek, int Prawa) {
    const core::ProgramOptions& o = core::Opcje();
    const core::NumerStrony n = core::UstawNumerStrony(Srodek, Prawa, o.NrStrJust, o.NumStr);
    Etykieta.setCaption({});
    if (n.Przesun) {
        // The number is centred on, or ends at, the given position.
        Etykieta.setLeft(n.Alignment & Qt::AlignRight ? n.Left - Etykieta.width()
                                                      : n.Left - Etykieta.width() / 2);
        Etykieta.setAlignment(n.Alignment);
    }
}

// The phone and tax-number captions each hold two lines, so their labels must be two text lines
// high (32 pixels in utworzPasma). blokLogo uses the same block for the enterprise and for a
// laboratory that takes its place.
void WypelnijBlokFirmy(const core::TDataMod::Firma& F, report::Label& Nazwa, report::Label& Adres,
                       report::Label& Tel, report::Label& Nip) {
    Nazwa.setCaption(F.SKROTNAZWA);
    Adres.setCaption(F.KODPOCZ + u" "_s + F.MIEJSCOW + u", "_s + F.ADRES);
    Tel.setCaption(u"tel. "_s + F.TELEFON + u"\n\r"_s + u"fax "_s + F.FAX);
    Nip.setCaption(u"NIP : "_s + F.NIP + u"\n\r"_s + u"Regon : "_s + F.NRREGON);
}

// Returns false after a message when the file does not load, and then leaves the image's geometry
// and mode as they were. The picture gets a box 115 or 200 pixels wide and Wys high.
bool ZaladujLogo(report::Image& Obraz, const QString& Plik, double Lewo, double Wys, bool Waskie,
                 QWidget* parent) {
    const QString sciezka = core::DajSciezkeLogo(Plik);
    if (!Obraz.loadFile(sciezka)) {
        ui::prompter().message(u"Brak pliku ze znakiem firmowym w następującej lokalizacji :\r\n"_s + sciezka,
                               parent);
        return false;
    }
    const double szer = Waskie ? 115 : 200;
    Obraz.setGeometry(Lewo, 0, szer, Wys);
    const QSize s = Obraz.image().size();
    // A picture that exceeds the box in either direction is stretched into the rectangle
    // DopasujLogo gives; that rectangle is relative to the box, hence the added Lewo. A smaller
    // one keeps its own size: in a 115 by 100 box, 100 by 80 is drawn as it is, while 300 by 80 is
    // scaled.
    if (s.width() > szer || s.height() > Wys) {
        const QRect r = core::DopasujLogo(Obraz.image(), Waskie);
        Obraz.setGeometry(Lewo + r.left(), r.top(), r.width(), r.height());
        Obraz.setMode(report::Image::Mode::Stretch);
    } else {
        Obraz.setMode(report::Image::Mode::Normal);
    }
    return true;
}

TRepForm::TRepForm() {
    QuickReport.setPageSize(report::PageSize::A4);
    QuickReport.setOrientation(report::Orientation::Portrait);
    QuickReport.setMargins(10, 10, 10, 10);
    QuickReport.setFont(QFont(u"Arial"_s, 10));
    QuickReport.setPrintIfEmpty(true);
    QuickReport.setPrintFirstPageHeader(true);
    QuickReport.setPrintLastPageFooter(true);
    // A caption or value too long for its label takes the room its band leaves (see fit.h).
    QuickReport.setFitsTexts(true);
    PCzynSesTbl.setTableName(u"PCZYNSES"_s);
    OSesPomTbl.setTableName(u"OSESPOM"_s);
    OStanowTbl.setTableName(u"OSTRUKT"_s);
    PNazwCzynTbl.setTableName(u"DCZYNN"_s);
    PInterPomTbl.setTableName(u"PINTERPOM"_s);
    // The printout only reads these five tables. Tbl and PTbl are not named here: otworzDane opens
    // them only when they have been given a table name.
    for (db::Dataset* d : {&PCzynSesTbl, &OSesPomTbl, &OStanowTbl, &PNazwCzynTbl, &PInterPomTbl})
        d->setReadOnly(true);
    // The question about the number of exposed persons is held as a callable, so another one can
    // stand in for the dialog. policzNarazonych tests it before the call, and an empty one means
    // that nothing is asked.
    EdytujNarazonych = [](LiczbyNarazonych& L, QWidget* parent) {
        TfrmNarazeniKP d(parent);
        return d.EdytujLiczbyNarazonych(L);
    };
    utworzPasma();
}

TRepForm::~TRepForm() = default;

// Gives one report source per dataset, made on the first request and found again by the dataset's
// address. The sources are held through unique_ptr, so the raw pointers already handed to bands
// and fields stay valid when the vector grows.
report::DataSource* TRepForm::zrodlo(db::Dataset& Ds) {
    for (const auto& z : m_zrodla)
        if (&z->dataset() == &Ds) return z.get();
    m_zrodla.push_back(std::make_unique<core::DatasetSource>(Ds));
    return m_zrodla.back().get();
}

// The measurement bands are created switched off and without data; a printout calls this for those
// it fills. Enabling and binding belong together, because utworzPasma leaves both undone.
void TRepForm::uzyjPasma(report::Band* Pasmo, db::Dataset& Ds) {
    Pasmo->setDataSource(zrodlo(Ds));
    Pasmo->setEnabled(true);
}

void TRepForm::utworzPasma() {
    // The bands from the logo down to the risk line form a single chain in which each one is the
    // child of the band made just before it. To insert a band, hang it under its predecessor and
    // make the following band its child, or the order of the card's heading changes.
    report::Report& r = QuickReport;
    report::DataSource* ses = zrodlo(PCzynSesTbl);

    // Header of the enterprise or laboratory.
    QRBlogo = r.addBand(report::BandType::Title, u"QRBlogo"_s, 102);
    QRBlogo->setEnabled(false);
    qrLogo = QRBlogo->addImage(u"qrLogo"_s, 3, 0, 115, 100);
    qrSkrotNazwa = etykieta(QRBlogo, u"qrSkrotNazwa"_s, 125, 0, 330, {}, true);
    qrAdres = etykieta(QRBlogo, u"qrAdres"_s, 125, 20, 330);
    qrTel = QRBlogo->addLabel(u"qrTel"_s, 125, 40, 160, 32);
    qrNip = QRBlogo->addLabel(u"qrNip"_s, 290, 40, 165, 32);
    qrLogoLab = QRBlogo->addImage(u"qrLogoLab"_s, 600, 0, 115, 100);
    qrSkNazLab = etykieta(QRBlogo, u"qrSkNazLab"_s, 460, 80, 258, {}, true);
    qrSkNazLab->setAlignment(Qt::AlignRight);
    QRBLogoLab = r.addChild(u"QRBLogoLab"_s, QRBlogo, 31);
    QRBLogoLab->setEnabled(false);
    qrTelLab = etykieta(QRBLogoLab, u"qrTelLab"_s, 460, 0, 120);
    qrFaxLab = etykieta(QRBLogoLab, u"qrFaxLab"_s, 590, 0, 128);
    qelPCA = etykieta(QRBLogoLab, u"qelPCA"_s, 260, 15, 458,
                      u"Laboratorium badawcze akredytowane przez Polskie Centrum Akredytacji"_s);
    qelPCA->setAlignment(Qt::AlignRight);

    // Structure path, title and number.
    qrbStrukt = r.addChild(u"qrbStrukt"_s, QRBLogoLab, 60);
    lSkrotNazwa = qrbStrukt->addLabel(u"lSkrotNazwa"_s, 0, 0, kSzerokosc, 16);
    lSkrotNazwa->setWordWrap(true);
    lSkrotNazwa->setAutoStretch(true);
    TitleQRLabel = qrbStrukt->addLabel(u"TitleQRLabel"_s, 0, 20, kSzerokosc, 22);
    TitleQRLabel->setFontSize(14);
    TitleQRLabel->setBold(true);
    TitleQRLabel->setAlignment(Qt::AlignHCenter);
    NumKartyLabel = etykieta(qrbStrukt, u"NumKartyLabel"_s, 0, 42, kSzerokosc, {}, true);
    NumKartyLabel->setAlignment(Qt::AlignHCenter);
    qrNrKartyPom = etykieta(qrbStrukt, u"qrNrKartyPom"_s, 600, 42, 118);

    // Workstation, factor, methods, laboratory, exposed persons and risk.
    Title = r.addChild(u"Title"_s, qrbStrukt, kWierszDanych);
    etykieta(Title, u"lStanowisko"_s, 0, 0, 170, u"Stanowisko :"_s, true);
    pole(Title, zrodlo(OStanowTbl), u"SKROTNAZWA"_s, u"SKROTNAZWA"_s, 175, 0, kSzerokosc - 175)
        ->setBold(true);
    qrKodStan = r.addChild(u"qrKodStan"_s, Title, kWierszDanych);
    etykieta(qrKodStan, u"lKodStan"_s, 0, 0, 170, u"Kod stan. :"_s);
    pole(qrKodStan, zrodlo(OStanowTbl), u"KOD"_s, u"KOD"_s, 175, 0, kSzerokosc - 175);
    qrCzynnik = r.addChild(u"qrCzynnik"_s, qrKodStan, 2 * kWierszDanych);
    etykieta(qrCzynnik, u"lDataPom"_s, 0, 0, 170, u"Data pomiaru :"_s);
    // The hook prints an empty text for a session factor without a measurement date, so no invalid
    // date reaches DateToStr.
    pole(qrCzynnik, ses, u"DATAPOM"_s, u"DATAPOM"_s, 175, 0, 200)->setTextHook([](const QVariant& v) {
        return v.isNull() ? QString() : core::DateToStr(v.toDateTime().date());
    });
    etykieta(qrCzynnik, u"lCzynnik"_s, 0, kWierszDanych, 170, u"Czynnik :"_s);
    report::DataField* czynnik =
        pole(qrCzynnik, zrodlo(PNazwCzynTbl), u"NAZWA"_s, u"NAZWA"_s, 175, kWierszDanych, kSzerokosc - 175);
    czynnik->setBold(true);
    czynnik->setWordWrap(true);
    czynnik->setAutoStretch(true);
    qrMetPom = r.addChild(u"qrMetPom"_s, qrCzynnik, kWierszDanych);
    etykieta(qrMetPom, u"lMetPom"_s, 0, 0, 170, u"Metody pomiarowe:"_s);
    mMetPom = qrMetPom->addMemo(u"mMetPom"_s, 175, 0, kSzerokosc - 175, 16);
    mMetPom->setWordWrap(true);
    mMetPom->setAutoStretch(true);
    qrNazLab = r.addChild(u"qrNazLab"_s, qrMetPom, kWierszDanych);
    etykieta(qrNazLab, u"lNazLab"_s, 0, 0, 170, u"Nazwa laboratorium:"_s);
    pole(qrNazLab, ses, u"NAZWALAB"_s, u"NAZWALAB"_s, 175, 0, kSzerokosc - 175)->setAutoStretch(true);
    chTitle = r.addChild(u"chTitle"_s, qrNazLab, kWierszDanych);
    etykieta(chTitle, u"lLiczNar"_s, 0, 0, 170, u"Liczba narażonych :"_s);
    qrlLiczNar = etykieta(chTitle, u"qrlLiczNar"_s, 175, 0, kSzerokosc - 175);
    qrOcena = r.addChild(u"qrOcena"_s, chTitle, kWierszDanych);
    etykieta(qrOcena, u"lOcena"_s, 0, 0, 170, u"Ocena ryzyka :"_s);
    qrlRyzyko = etykieta(qrOcena, u"qrlRyzyko"_s, 175, 0, 100, {}, true);
    qrlRyzykoOpisCNP = qrOcena->addLabel(
        u"qrlRyzykoOpisCNP"_s, 280, 0, kSzerokosc - 280, 16,
        u"(ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej całkowitej niepewności pomiaru)"_s);
    qrlRyzykoOpisCNP->setWordWrap(true);
    qrlRyzykoOpisCNP->setAutoStretch(true);

    // Page header.
    PageHeader = r.addBand(report::BandType::PageHeader, u"PageHeader"_s, 18);
    qrkIdent = etykieta(PageHeader, u"qrkIdent"_s, 0, 0, 250);
    qrlTytSpraw = etykieta(PageHeader, u"qrlTytSpraw"_s, 255, 0, 263);
    qrlTytSpraw->setAlignment(Qt::AlignHCenter);
    qrlDataWydr = etykieta(PageHeader, u"qrlDataWydr"_s, 518, 0, 200);
    qrlDataWydr->setAlignment(Qt::AlignRight);

    // General data of the session factor.
    Primary = r.addBand(report::BandType::Detail, u"Primary"_s, 11 * kWierszDanych);
    const struct {
        const char16_t* opis;
        const char16_t* kolumna;
    } dane[] = {{u"Miejsce pomiaru", u"MIEJSCEPOM"},
                {u"Źródło czynnika", u"ZRODLOZAGR"},
                {u"Skrócony chronometraż", u"OPISPRACY"},
                {u"Aparatura pomiarowa", u"APARATURA"},
                {u"Wypadki", u"WYPADKI"},
                {u"Inne następstwa", u"INNENAST"},
                {u"Następny pomiar", u"TERMNASTBAD"},
                {u"Pomiar wykonał", u"KTOWYKONAL"},
                {u"Kod uprawnień", u"KODUPRAW"}};
    double y = 0;
    for (const auto& d : dane) {
        wiersz(Primary, ses, y, QString::fromUtf16(d.opis), QString::fromUtf16(d.kolumna));
        y += kWierszDanych;
    }
    etykieta(Primary, u"lSrodki"_s, 0, y, 170, u"Środki ochrony"_s);
    mSrodki = Primary->addMemo(u"mSrodki"_s, 175, y, kSzerokosc - 175, 16);
    mSrodki->setWordWrap(true);
    mSrodki->setAutoStretch(true);
    wiersz(Primary, ses, y + kWierszDanych, u"Uwagi"_s, u"UWAGI"_s);
    // The date 9999-01-01 marks a card without a fixed next measurement; only then is the wording
    // looked up from the code in ZMTERM. The hook reads PCzynSesTbl while the pages are being
    // prepared, so the table has to stay open until prepare has returned.
    Primary->control<report::DataField>(u"TERMNASTBAD"_s)->setTextHook([this](const QVariant& v) {
        const QDate d = v.toDateTime().date();
        const TerminNastepny t = TekstTerminuNastepnego(
            v.isNull() ? QDate() : d,
            d == QDate(9999, 1, 1) ? core::DajTxtTermin(PCzynSesTbl.fieldByName(u"ZMTERM"_s).asInteger())
                                   : QString());
        return t.Tekst;
    });
    // This footnote belongs to the card without a next-measurement date. It starts switched off,
    // and wypelnijDane decides for each card whether it prints.
    PrimaryChild = r.addChild(u"PrimaryChild"_s, Primary, 50);
    PrimaryChild->setEnabled(false);
    qrlBrakTerminuUzasad = PrimaryChild->addLabel(
        u"qrlBrakTerminuUzasad"_s, 0, 2, kSzerokosc, 16,
        u"*) pracodawca może odstąpić od wykonywania dalszych badań i pomiarów przedmiotowego czynnika "
        u"szkodliwego aż do czasu wystąpienia zmiany w wyposażeniu technicznym, w procesie technologicznym "
        u"lub "
        u"w warunkach wykonywania pracy, które mogły mieć wpływ na zmianę poziomu emisji, poziomu narażenia "
        u"albo wystąpiły okoliczności, które uzasadniają ich ponowne wykonanie"_s);
    qrlBrakTerminuUzasad->setWordWrap(true);
    qrlBrakTerminuUzasad->setAutoStretch(true);
    qrlBrakTerminuUzasad->setFontSize(8);

    // Measurement bands, filled by the family's printout.
    PrimaryMeas1 = r.addSubDetail(u"PrimaryMeas1"_s, kWierszDanych);
    PrimaryMeas = r.addSubDetailHeader(u"PrimaryMeas"_s, PrimaryMeas1, 50);
    etykieta(PrimaryMeas, u"lDanePom"_s, 0, 0, kSzerokosc, u"Dane pomiarowe"_s, true);
    etykieta(PrimaryMeas, u"lLp"_s, 0, 18, 30, u"Lp."_s);
    etykieta(PrimaryMeas, u"lParametr"_s, 35, 18, 250, u"Parametr"_s);
    QRLabel23 = etykieta(PrimaryMeas, u"QRLabel23"_s, 290, 18, 100, u"Wartość"_s);
    etykieta(PrimaryMeas, u"lZmierzona"_s, 290, 34, 100, u"zmierzona"_s);
    etykieta(PrimaryMeas, u"lWartDop"_s, 395, 18, 100, u"Wartość"_s);
    etykieta(PrimaryMeas, u"lDopuszczalna"_s, 395, 34, 100, u"dopuszczalna"_s);
    etykieta(PrimaryMeas, u"lKrotnosc"_s, 500, 18, 100, u"Krotność"_s);
    etykieta(PrimaryMeas, u"lJednostka"_s, 605, 18, 113, u"Jednostka"_s);
    QRSubDetail1 = r.addSubDetail(u"QRSubDetail1"_s, kWierszDanych);
    QRSubDetail2 = r.addSubDetail(u"QRSubDetail2"_s, kWierszDanych);
    Detail = r.addSubDetail(u"Detail"_s, kWierszDanych);
    PrimaryPMeas = r.addSubDetailHeader(u"PrimaryPMeas"_s, Detail, 36);
    etykieta(PrimaryPMeas, u"lSzczDanePom"_s, 0, 0, kSzerokosc, u"Szczegółowe dane pomiarowe"_s, true);
    etykieta(PrimaryPMeas, u"lPLp"_s, 0, 18, 30, u"Lp."_s);
    QRSubDetail3 = r.addSubDetail(u"QRSubDetail3"_s, kWierszDanych);
    QRSubDetail4 = r.addSubDetail(u"QRSubDetail4"_s, kWierszDanych);
    QRSubDetail5 = r.addSubDetail(u"QRSubDetail5"_s, kWierszDanych);
    QRSubDetail6 = r.addSubDetail(u"QRSubDetail6"_s, kWierszDanych);
    // A measurement band that nobody has bound to data must not print, so they all start disabled
    // until uzyjPasma turns them on. Even an enabled one prints nothing when its dataset has no
    // rows.
    for (Band* b : {PrimaryMeas1, QRSubDetail1, QRSubDetail2, Detail, QRSubDetail3, QRSubDetail4,
                    QRSubDetail5, QRSubDetail6}) {
        b->setEnabled(false);
        b->setPrintIfEmpty(false);
    }
    // Every value of a measurement band is printed with the decimals it needs.
    for (Band* b : {PrimaryMeas, PrimaryMeas1, PrimaryPMeas, Detail, QRSubDetail1, QRSubDetail2, QRSubDetail3,
                    QRSubDetail4, QRSubDetail5, QRSubDetail6})
        b->onBeforePrint = [](Band& b, bool&) { core::UstawFormatyPasma(b); };

    // Interpretation.
    QRSubDetail7 = r.addSubDetail(u"QRSubDetail7"_s, 40);
    // The interpretation heading and text sit on one band driven by PINTERPOM, so a card without
    // interpretation rows prints neither.
    QRSubDetail7->setDataSource(zrodlo(PInterPomTbl));
    QRSubDetail7->setPrintIfEmpty(false);
    qrlInter = etykieta(QRSubDetail7, u"qrlInter"_s, 0, 2, kSzerokosc, {}, true);
    report::RichText* opis = QRSubDetail7->addRichText(u"OPIS"_s, 0, 20, kSzerokosc, 18);
    opis->setField(u"OPIS"_s);
    opis->setAutoStretch(true);

    // Signatures.
    DetailFooter = r.addBand(report::BandType::Summary, u"DetailFooter"_s, 50);
    lPodpis = etykieta(DetailFooter, u"lPodpis"_s, 0, 14, 450);
    etykieta(DetailFooter, u"lKropki"_s, 460, 14, 258, QString(60, u'.'));
    ChildBand2 = r.addChild(u"ChildBand2"_s, DetailFooter, 50);
    SignLabel = etykieta(ChildBand2, u"SignLabel"_s, 0, 14, 450);
    etykieta(ChildBand2, u"lKropki2"_s, 460, 14, 258, QString(60, u'.'));

    // Page footer.
    PageFooter = r.addBand(report::BandType::PageFooter, u"PageFooter"_s, 52);
    qrStopka = etykieta(PageFooter, u"qrStopka"_s, 0, 0, kSzerokosc);
    qrStopka->setVisible(false);
    qrlStopkaOg = etykieta(PageFooter, u"qrlStopkaOg"_s, 0, 17, kSzerokosc);
    qrlStr = etykieta(PageFooter, u"qrlStr"_s, 307, 34, 100);
    // The caption has to be composed here because the page number is known only while a page is
    // being built. During the counting pass LiczbaStron is still 0 and the first page reads
    // "Strona 1 / 0"; those pages are thrown away. With numbering off the caption stays empty, as
    // UstawNumerStrony left it.
    PageFooter->onBeforePrint = [this](Band&, bool&) {
        if (core::Opcje().NumStr)
            qrlStr->setCaption(u"Strona "_s + QString::number(QuickReport.pageNumber()) + u" / "_s +
                               QString::number(LiczbaStron));
    };
}

QString TRepForm::DajNazweDokumentu(int Forma) {
    // The namespace must be written out: inside the class the plain name finds this method, which
    // hides the free function of the same name. UstawTytulKarty below needs it for the same
    // reason.
    return framework::DajNazweDokumentu(core::Opcje().KPetykieta, Forma);
}

void TRepForm::UstawTytulKarty() {
    const TytulKarty t = framework::UstawTytulKarty(
        core::Opcje().KPetykieta, PCzynSesTbl.fieldByName(u"IDENT"_s).asString(),
        PCzynSesTbl.fieldByName(u"NRKARTYPOM"_s).asInteger(), PCzynSesTbl.fieldByName(u"ID"_s).asInteger());
    TitleQRLabel->setCaption(t.Tytul);
    qrkIdent->setCaption(t.Ident);
    NumKartyLabel->setCaption(t.NumerKarty);
    lPodpis->setCaption(t.Podpis);
    SignLabel->setCaption(t.PodpisOdp);
}

void TRepForm::UstawEtykieteWartosci() {
    // The heading of the value column can differ by factor: it is looked up by the class name in
    // the factor's DCZYNN row, so PNazwCzynTbl has to be open before this runs.
    const QVariant e = core::MainData().Karty().scalar(
        u"SELECT ETYKKARTPOM FROM OCZYNETYKKP WHERE NAZWAKLASY = :Klasa"_s,
        {{u"Klasa"_s,
          PNazwCzynTbl.isEmpty() ? QString() : PNazwCzynTbl.fieldByName(u"NAZWAKLASY"_s).asString()}});
    // No label, an empty one or "-": the printout's own caption stays.
    if (!e.isNull() && !e.toString().trimmed().isEmpty() && e.toString() != u"-"_s)
        QRLabel23->setCaption(e.toString());
}

// Opens the tables along their keys: the session factor gives the session and the factor, and the
// session gives the workstation. Each step reads the row opened before it, so the order is fixed.
// A missing row passes 0 on as the key, which lets the remaining tables open without reading a
// field of an empty dataset.
void TRepForm::otworzDane(bool UzywaPTbl, int IdPCzynSes) {
    db::Database& karty = core::MainData().Karty();
    const db::Params id{{u"ID"_s, IdPCzynSes}};
    PCzynSesTbl.setCondition(u"ID = :ID"_s, id);
    PCzynSesTbl.open(karty);
    auto kolumna = [this](const QString& k) {
        return PCzynSesTbl.isEmpty() ? 0 : PCzynSesTbl.fieldByName(k).asInteger();
    };
    PInterPomTbl.setCondition(u"IDCZYNSES = :ID"_s, id);
    PInterPomTbl.open(karty);
    OSesPomTbl.setCondition(u"ID = :ID"_s, {{u"ID"_s, kolumna(u"IDSESJAPOM"_s)}});
    OSesPomTbl.open(karty);
    OStanowTbl.setCondition(
        u"ID = :ID"_s,
        {{u"ID"_s, OSesPomTbl.isEmpty() ? 0 : OSesPomTbl.fieldByName(u"IDSTAN"_s).asInteger()}});
    OStanowTbl.open(karty);
    PNazwCzynTbl.setCondition(u"ID = :ID"_s, {{u"ID"_s, kolumna(u"IDCZYNN"_s)}});
    PNazwCzynTbl.open(karty);
    // The card table is optional and is skipped when it has no name. A condition set beforehand
    // takes precedence over the default one on ID; as it may select more than one row, locate
    // moves to the row of this card.
    if (!Tbl.tableName().isEmpty()) {
        if (Tbl.condition().isEmpty()) Tbl.setCondition(u"ID = :ID"_s, id);
        Tbl.open(karty);
        Tbl.locate(u"ID"_s, IdPCzynSes);
    }
    if (UzywaPTbl && !PTbl.tableName().isEmpty()) {
        if (PTbl.condition().isEmpty()) PTbl.setCondition(u"ID = :ID"_s, id);
        PTbl.open(karty);
    }
    // Kept as a plain number because the header block and the band switches both depend on it; 0
    // stands for a session factor without a laboratory.
    m_idLab = kolumna(u"IDLAB"_s);
}

void TRepForm::zamknijDane() {
    for (db::Dataset* d : {&PCzynSesTbl, &OSesPomTbl, &OStanowTbl, &PNazwCzynTbl, &PInterPomTbl, &Tbl, &PTbl})
        d->close();
}

const std::vector<report::Page>& TRepForm::PrzygotujKarte(bool UzywaPTbl, int IdPCzynSes, QWidget* parent) {
    m_idPCzynSes = IdPCzynSes;
    m_uzywaPTbl = UzywaPTbl;
    // The destructor closes the tables on every way out, including an exception from a query or a
    // hook. It runs only after the return expression has been evaluated, so the final prepare
    // still works on open data.
    struct Zamykanie {
        TRepForm* f;
        ~Zamykanie() { f->zamknijDane(); }
    } zamykanie{this};
    otworzDane(UzywaPTbl, IdPCzynSes);
    core::UstawMarginesy(QuickReport);
    qrStopka->setVisible(true);
    qrStopka->setCaption(PCzynSesTbl.isEmpty() ? QString()
                                               : PCzynSesTbl.fieldByName(u"STOPKAKARTPOM"_s).asString());
    // The captions and switches of the base come first and PrzedDrukiem last, so what a particular
    // printout changes there is not overwritten before the pages are made.
    przedWydrukiem(parent);
    wypelnijDane(parent);
    PrzedDrukiem();
    // The total shown on each page is known only after a full layout, so with numbering on the
    // report is prepared twice: once to count, then, with those pages cleared, once for real. Band
    // hooks therefore run twice and must give the same result both times. The count is reset first
    // so that the total of an earlier card is not carried over.
    LiczbaStron = 0;
    if (core::Opcje().NumStr) {
        QuickReport.prepare();
        LiczbaStron = QuickReport.pageCount();
        QuickReport.clearPages();
    }
    return QuickReport.prepare();
}

// The tables are already closed when the preview opens; it works from the prepared report. The
// parameters keep a pointer to QuickReport, so this object has to live as long as the preview uses
// it.
output::TfrmPodglad* TRepForm::DrukujKarte(bool UzywaPTbl, int IdPCzynSes, QWidget* parent) {
    PrzygotujKarte(UzywaPTbl, IdPCzynSes, parent);
    output::ParametryPodgladu p;
    p.IdTabeli = 0;
    p.NazwaPliku = u"KartPom"_s;
    p.Pozioma = QuickReport.isLandscape();
    p.Raport = &QuickReport;
    output::parametryPodgladu() = p;
    return output::PokazPodglad(QuickReport, p, false);
}

void TRepForm::przedWydrukiem(QWidget* parent) {
    const core::ProgramOptions& o = core::Opcje();
    const QDate wydruk =
        core::programState().DataWydruku.isValid() ? core::programState().DataWydruku : QDate::currentDate();
    qrlDataWydr->setCaption(u"Wydrukowano : "_s + core::DateToStr(wydruk));
    QuickReport.setTitle(u"Wydruk - Karta pomiarowa"_s);
    QRBlogo->setEnabled(o.WydrZnakFirm);
    // LogoLab 2 prints the laboratory beside the enterprise and needs this extra band. With
    // LogoLab 1 the laboratory takes the enterprise's own place in blokLogo, so the band stays
    // off.
    QRBLogoLab->setEnabled(o.WydrZnakFirm && o.LogoLab == 2 && m_idLab != 0);
    if (o.WydrZnakFirm) blokLogo(parent);
    qrNrKartyPom->setCaption({});
    UstawEtykieteWartosci();
    UstawTytulKarty();
    UstawNumerStrony(*qrlStr, 357, 715);
    qrlStopkaOg->setCaption(o.StopkaOg);
    qrlTytSpraw->setCaption(core::DataMod() ? core::DataMod()->qryTytSpraw() : QString());
    PrimaryChild->setEnabled(false);
    blokStruktury();
}

void TRepForm::blokLogo(QWidget* parent) {
    const core::ProgramOptions& o = core::Opcje();
    double wys = 100;
    // LogoWys is in millimetres and is converted at 96 pixels per inch. The limit of 26.5 mm is
    // about 100 pixels, the default height, so the setting can only enlarge the block: 30 mm gives
    // 113.4 pixels and a band of 115.4.
    if (o.LogoWys > 26.5) wys = o.LogoWys * 96.0 / 25.4;
    QRBlogo->setHeight(wys + 2);
    db::Transaction tr(core::MainData().Karty(), db::Transaction::Snapshot);
    m_idPrzeds =
        DajIdPrzedsiebiorstwa(tr, OSesPomTbl.isEmpty() ? 0 : OSesPomTbl.fieldByName(u"IDSTAN"_s).asInteger());
    std::optional<core::TDataMod::Firma> f;
    if (core::DataMod()) {
        f = (m_idLab != 0 && o.LogoLab == 1) ? core::DataMod()->qryFirmaLab(m_idLab)
                                             : core::DataMod()->qryFirma(m_idPrzeds);
    }
    // The image is cleared before anything is loaded, so an empty file name or a failed load
    // leaves a blank space and not the logo of the card printed before.
    auto laduj = [&](report::Image* obraz, const QString& plik, double lewo) {
        obraz->clearImage();
        if (!plik.trimmed().isEmpty()) ZaladujLogo(*obraz, plik, lewo, wys, true, parent);
    };
    if (f) {
        WypelnijBlokFirmy(*f, *qrSkrotNazwa, *qrAdres, *qrTel, *qrNip);
        laduj(qrLogo, f->PLIKLOGO, 3);
    }
    const bool lab = m_idLab != 0 && o.LogoLab == 2;
    qrSkNazLab->setVisible(lab);
    qrLogoLab->setVisible(lab);
    if (lab && core::DataMod()) {
        if (const auto l = core::DataMod()->qryLab(m_idLab)) {
            qrSkNazLab->setCaption(l->SKROTNAZWA);
            qrTelLab->setCaption(u"tel. "_s + l->TELEFON);
            qrFaxLab->setCaption(u"fax : "_s + l->FAX);
            laduj(qrLogoLab, l->PLIKLOGO, 600);
        }
        qelPCA->setVisible(o.LabPCA != 1);
        // The accreditation line starts at 15 and is 16 high, which needs the full 31 pixels; when
        // it is hidden the band shrinks to 14.
        QRBLogoLab->setHeight(o.LabPCA == 1 ? 14 : 31);
    }
}

void TRepForm::blokStruktury() {
    const core::ProgramOptions& o = core::Opcje();
    const int stan = OSesPomTbl.isEmpty() ? 0 : OSesPomTbl.fieldByName(u"IDSTAN"_s).asInteger();
    QString sciezka;
    {
        db::Transaction tr(core::MainData().Karty(), db::Transaction::Snapshot);
        sciezka = DajSciezkeStrukt(tr, stan, 1);
    }
    const QFont font = lSkrotNazwa->font();
    // The path is wrapped with the font and width of the label that prints it, so the lines
    // counted below match the lines on paper.
    const QString blok =
        BlokStruktury(sciezka, o.KPOpuszczonaStrukt, lSkrotNazwa->width(),
                      [&font](const QString& t, double w) { return report::wrapText(t, font, w); });
    lSkrotNazwa->setCaption(blok);
    // Lines are separated by a carriage return, so one separator means two lines: the label
    // becomes 32 high, the title moves to 36, the card number to 60 and the band grows to 78. An
    // empty path counts as no lines, and the title moves up to 4 although the label keeps a height
    // of 16.
    const int linie = blok.isEmpty() ? 0 : int(blok.count(u'\r')) + 1;
    lSkrotNazwa->setHeight(std::max(1, linie) * 16.0);
    TitleQRLabel->setTop(lSkrotNazwa->top() + linie * 16.0 + 4);
    NumKartyLabel->setTop(TitleQRLabel->top() + 24);
    qrNrKartyPom->setTop(NumKartyLabel->top());
    qrbStrukt->setHeight(NumKartyLabel->top() + 18);
}

void TRepForm::wypelnijDane(QWidget* parent) {
    const core::ProgramOptions& o = core::Opcje();
    db::Database& karty = core::MainData().Karty();
    const int ses = PCzynSesTbl.isEmpty() ? 0 : PCzynSesTbl.fieldByName(u"IDSESJAPOM"_s).asInteger();
    const int czynn = PCzynSesTbl.isEmpty() ? 0 : PCzynSesTbl.fieldByName(u"IDCZYNN"_s).asInteger();
    QStringList metody, srodki;
    {
        db::Transaction tr(karty, db::Transaction::Snapshot);
        db::Query m(tr, u"SELECT d.SYMBOL FROM OMETPSES o JOIN DMETPOM d ON d.ID = o.IDMET "
                        u"WHERE o.IDSESJAPOM = :S AND o.IDCZYNN = :C ORDER BY o.ID"_s);
        m.bind(u"S"_s, ses).bind(u"C"_s, czynn).exec();
        while (m.next())
            metody << m.value(0).toString();
        // The same IDOCHROSOB is joined to both dictionaries, so it may match a row in each;
        // WERSJA alone decides which name is right, DNEWOCHROS for 1 and DOCHROS otherwise.
        db::Query s(
            tr, u"SELECT CASE WHEN o.WERSJA = 1 THEN n.NAZWATYP ELSE d.NAZWA END FROM OOCHSESO o "
                u"LEFT JOIN DNEWOCHROS n ON n.ID = o.IDOCHROSOB LEFT JOIN DOCHROS d ON d.ID = o.IDOCHROSOB "
                u"WHERE o.IDSESJI = :S AND o.IDCZYNN = :C"_s);
        s.bind(u"S"_s, ses).bind(u"C"_s, czynn).exec();
        while (s.next())
            srodki << s.value(0).toString();
    }
    mMetPom->setText(ListaZSrednikami(metody));
    mSrodki->setText(ListaZSrednikami(srodki));

    // The counts are needed for the risk line as well as for their own line, because KodRyzyka
    // takes them together with the separate ratings. Either option is therefore enough to run the
    // query, and it has to run before the code is worked out.
    if (o.WydrZatrOc || o.WydrKPOcena) policzNarazonych(parent);
    OcenyRyzyka oc;
    if (!PCzynSesTbl.isEmpty()) {
        oc.M = PCzynSesTbl.fieldByName(u"OCENAM"_s).asInteger();
        oc.K = PCzynSesTbl.fieldByName(u"OCENAK"_s).asInteger();
        oc.KC = PCzynSesTbl.fieldByName(u"OCENAKC"_s).asInteger();
        oc.ML = PCzynSesTbl.fieldByName(u"OCENAML"_s).asInteger();
        oc.Komp = PCzynSesTbl.fieldByName(u"OCENAKOMP"_s).asInteger();
    }
    const int kod = KodRyzyka(oc, Narazeni, o.WydrKPNarazeni);
    qrlRyzyko->setCaption(TekstRyzyka(kod));
    // The remark about measurement uncertainty appears only beside an actual rating: the option is
    // on, the risk code is above 0 and the session factor itself is flagged in OCENACNP.
    qrlRyzykoOpisCNP->setVisible(o.RyzykoCNP && kod > 0 && !PCzynSesTbl.isEmpty() &&
                                 PCzynSesTbl.fieldByName(u"OCENACNP"_s).asInteger() == 1);
    qrlLiczNar->setCaption(LiniaNarazonych(Narazeni));
    qrSkNazLab->setVisible(o.WydrZnakFirm && o.LogoLab == 2 && m_idLab != 0);

    // Which bands print.
    qrkIdent->setVisible(o.WydrKPIdent);
    const QString kodStan = OStanowTbl.isEmpty() ? QString() : OStanowTbl.fieldByName(u"KOD"_s).asString();
    const QString nazwaLab =
        PCzynSesTbl.isEmpty() ? QString() : PCzynSesTbl.fieldByName(u"NAZWALAB"_s).asString();
    // With WydrKPdane on, these rows print even when empty; otherwise a row needs content. The
    // methods are judged by the memo's text, so the memo must be filled first. The laboratory's
    // name has its own row only with LogoLab 0, as the other settings can show the laboratory in
    // the header.
    qrKodStan->setEnabled(o.WydrKPdane || !kodStan.trimmed().isEmpty());
    qrMetPom->setEnabled(o.WydrKPdane || !mMetPom->text().isEmpty());
    qrNazLab->setEnabled((o.WydrKPdane || !nazwaLab.trimmed().isEmpty()) && o.LogoLab == 0);
    chTitle->setEnabled(o.WydrZatrOc);
    qrOcena->setEnabled(o.WydrKPOcena);
    DetailFooter->setEnabled(o.WydrOpracKP);
    ChildBand2->setEnabled(o.WydrOdpKP);
    // Only the heading depends on this option; the interpretation text below it prints in either
    // case.
    qrlInter->setCaption(o.WydrKPInterpretacja ? u"Interpretacja wyników pomiarów"_s : QString());
    // The footnote of a card without a next-measurement date prints with the full data only.
    const QDate termin = PCzynSesTbl.isEmpty() ? QDate() : data(PCzynSesTbl, u"TERMNASTBAD"_s);
    PrimaryChild->setEnabled(termin == QDate(9999, 1, 1) && Primary->isEnabled());
}

void TRepForm::policzNarazonych(QWidget* parent) {
    const core::ProgramOptions& o = core::Opcje();
    QList<int> kody;
    if (!OSesPomTbl.isEmpty()) {
        db::Transaction tr(core::MainData().Karty(), db::Transaction::Snapshot);
        // Counts the people assigned to the workstation on the day of the session. The start day
        // is included and the end day is not: for a session on 10 May, someone who started that
        // day counts, while someone whose assignment ended that day does not. An open assignment
        // has a null DataZak and counts too.
        db::Query q(tr, u"SELECT Plec FROM Opracow,ODanOs WHERE IdStan = :Stan AND IdPrac = IdOsoby "
                        u"AND DataZatr <= :pData AND ((DataZak > :pData) OR (DataZak IS NULL))"_s);
        q.bind(u"Stan"_s, OSesPomTbl.fieldByName(u"IDSTAN"_s).asInteger())
            .bind(u"pData"_s, data(OSesPomTbl, u"DATA"_s))
            .exec();
        while (q.next())
            kody << q.value(0).toInt();
    }
    Narazeni = PoliczNarazonych(kody);
    // The user is asked only when the number of exposed persons is printed and WydrKPNarazeni is
    // on. The answer can be ignored, because a cancelled dialog leaves the counted values
    // untouched.
    if (o.WydrZatrOc && o.WydrKPNarazeni && EdytujNarazonych) EdytujNarazonych(Narazeni, parent);
}

// ---------------------------------------------------------------------------------------
// TfrmNarazeniKP

TfrmNarazeniKP::TfrmNarazeniKP(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmNarazeniKP"_s);
    setWindowTitle(u"Liczba narażonych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    auto* uklad = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(u" Proszę wpisać liczbę narażonych "_s, this);
    auto* pola = new QFormLayout(grupa);
    auto edit = [&](const QString& nazwa, const QString& opis) {
        auto* e = new QLineEdit(u"0"_s, grupa);
        e->setObjectName(nazwa);
        // The filter lets the dialog check a number as soon as its field is left.
        e->installEventFilter(this);
        pola->addRow(opis, e);
        return e;
    };
    eIlMez = edit(u"eIlMez"_s, u"Mężczyźni : "_s);
    eIlKob = edit(u"eIlKob"_s, u"Kobiety : "_s);
    eIlKobC = edit(u"eIlKobC"_s, u"Kobiety w ciąży : "_s);
    eIlMlod = edit(u"eIlMlod"_s, u"Młodociani : "_s);
    uklad->addWidget(grupa);
    auto* przyciski = new QHBoxLayout;
    auto* ok = new core::TBitBtnWithColor(u"Ok"_s, this);
    ok->setObjectName(u"bbOk"_s);
    ok->setDefault(true);
    auto* anuluj = new core::TBitBtnWithColor(u"Anuluj"_s, this);
    // The event filter recognises the cancel button by this object name, so a rename here has to
    // be repeated there.
    anuluj->setObjectName(u"bbAnuluj"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski);
}

bool TfrmNarazeniKP::SprawdzLiczbe(QLineEdit* Edit) {
    return core::SprawdzLiczbeCalkowita(Edit, this);
}

bool TfrmNarazeniKP::eventFilter(QObject* watched, QEvent* event) {
    // Leaving for "Anuluj" checks nothing: the numbers are not taken then.
    if (auto* e = qobject_cast<QLineEdit*>(watched); e && isVisible() && core::OpuszczaPole(event)) {
        // By the time a field is being left, the application's focus widget is already the one
        // that receives the focus. Without one, as when the whole window loses the focus, the
        // number is checked.
        const QWidget* cel = QApplication::focusWidget();
        if (!cel || cel->objectName() != u"bbAnuluj"_s) SprawdzLiczbe(e);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmNarazeniKP::accept() {
    // The default button can be triggered with Enter while the cursor is still in a field, so the
    // check on leaving may not have run. All four numbers are checked again here, and the first
    // one refused keeps the dialog open.
    for (QLineEdit* e : {eIlMez, eIlKob, eIlKobC, eIlMlod})
        if (!SprawdzLiczbe(e)) return;
    QDialog::accept();
}

bool TfrmNarazeniKP::EdytujLiczbyNarazonych(LiczbyNarazonych& L) {
    eIlMez->setText(QString::number(L.Mezczyzni));
    eIlKob->setText(QString::number(L.Kobiety));
    eIlKobC->setText(QString::number(L.KobietyWCiazy));
    eIlMlod->setText(QString::number(L.Mlodociani));
    if (exec() != QDialog::Accepted) return false;
    // The values are assigned by position, so this list has to follow the order of the members of
    // LiczbyNarazonych: men, women, pregnant women, juveniles. It is reached only after accept has
    // checked the texts; on cancel L keeps what it had.
    L = {eIlMez->text().trimmed().toInt(), eIlKob->text().trimmed().toInt(),
         eIlKobC->text().trimmed().toInt(), eIlMlod->text().trimmed().toInt()};
    return true;
}

// Adds a hook to a band without losing the one it has. Assigning onBeforePrint directly on a
// measurement band would drop the number formatting that utworzPasma installed. The earlier hook
// runs first and both share the print flag, so the added one can override its decision; repeated
// calls stack up in the order they were made.
void PoHakuBazy(report::Band* Pasmo, std::function<void(report::Band&, bool&)> Wlasny) {
    report::Band::BeforePrint baza = Pasmo->onBeforePrint;
    Pasmo->onBeforePrint = [baza, Wlasny = std::move(Wlasny)](report::Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        Wlasny(p, drukuj);
    };
}

} // namespace kelm::framework
