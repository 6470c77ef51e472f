/*
 * Prints the assessed workstations by group and offers the dialog that chooses the period and
 * structure element, previews or prints the report and exports the records as CSV. The dialog
 * collects the records through ocenione::ZbierzDane and passes them to the report with UstawDane,
 * which arranges them into three groups before any band is printed. Nested bands then walk group,
 * unit, workstation and factor by means of the shared cursors m_g, m_j, m_s and m_c. In the
 * dialog, changing a date blocks output until the structure tree has been rebuilt for the new
 * period.
 */
#include "reports/assessed_workstations_report.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_style.h"
#include "framework/printout_layout.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"
#include "registry/structure_model.h"
#include "registry/structure_tree.h"
#include "reports/id_lists.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

QString okresTekst(const QDate& Od, const QDate& Do) {
    return u"Stanowiska ocenione w okresie: "_s + core::DateToStr(Od) + u" - "_s + core::DateToStr(Do);
}

} // namespace

// Sets up the bands and their callbacks once; the data comes later through UstawDane. Each band's
// onBeforePrint sets the cursor of the band below it to -1, and that band's need-data callback
// increments it before use, so each parent starts its children from the first entry.
TQRStanHistKrotn::TQRStanHistKrotn() : TRamkaRaportu(*opisRamki(u"TQRStanHistKrotn"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    qrlTytul = ChildBand1->addLabel(u"qrlTytul"_s, 14, 8, 692, 20);
    qrlTytul->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qrlTytul->setBold(true);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setBold(true);
    // Reads the flag while printing, so one report object serves both the full and the
    // summary-only form. Handlers call it after resetting their cursors, so those stay correct for
    // a band that is not printed.
    const auto suppress = [this](report::Band&, bool& Drukuj) {
        if (m_tylkoPodsumowanie) Drukuj = false;
    };

    // One detail per group, its heading box even when the group is empty.
    bPrzekr = Raport.addBand(BandType::Detail, u"bPrzekr"_s, 30);
    bPrzekr->addShape(u"shPrzekr"_s, report::Shape::Kind::Rectangle, 0, 4, szer, 22)->setFill(QColor(192, 192, 192));
    lPrzekroczenie = bPrzekr->addLabel(u"lPrzekroczenie"_s, 10, 7, 400, 16);
    lPrzekroczenie->setBold(true);
    bPrzekr->addLabel(u"lDataPomNagl"_s, szer - 170, 7, 80, 16, u"Data pom."_s);
    bPrzekr->addLabel(u"lKrotnNagl"_s, szer - 80, 7, 70, 16, u"Krotność"_s);
    Raport.setNeedData([this] {
        // Returns true for m_g 0, 1 and 2, then resets to -1 so that the same object can be
        // printed again, for instance after a preview.
        if (++m_g < 3) return true;
        m_g = -1;
        return false;
    });
    bPrzekr->onBeforePrint = [this, suppress](report::Band& b, bool& Drukuj) {
        // m_grupy starts with the highest group, so index 0 has heading 3, index 1 heading 2 and
        // index 2 heading 1.
        lPrzekroczenie->setCaption(ocenione::NaglowekGrupy(3 - m_g));
        m_j = -1;
        suppress(b, Drukuj);
    };

    // Taking front() relies on UlozGrupe, which adds a workstation right after it creates a unit,
    // so no unit is empty.
    DodajPasmoStruktury(Raport.addSubDetail(u"bStrukt"_s, 17, bPrzekr),
                        [this] { return jednostka().Stanowiska.front().Stan.IdStan; });
    bStrukt->setNeedData([this] { return ++m_j < m_grupy[m_g].size(); });
    // The handler already installed on the band is kept and called first from the new one;
    // replacing it outright would lose its work.
    const auto sciezka = std::move(bStrukt->onBeforePrint);
    bStrukt->onBeforePrint = [this, sciezka, suppress](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        m_s = -1;
        suppress(b, Drukuj);
    };
    // The chain is printed for every unit whose chain is not empty.
    bStrukt->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };

    bStan = Raport.addSubDetail(u"bStan"_s, 18, bStrukt);
    bStan->addLabel(u"lStanowisko"_s, 20, 1, 90, 16, u"Stanowisko : "_s)->setBold(true);
    qrlStan = bStan->addLabel(u"qrlStan"_s, 110, 1, szer - 120, 16);
    qrlStan->setWordWrap(true);
    qrlStan->setAutoStretch(true);
    bStan->setNeedData([this] { return ++m_s < jednostka().Stanowiska.size(); });
    bStan->onBeforePrint = [this, suppress](report::Band& b, bool& Drukuj) {
        const ocenione::TPrzekrNDSN& r = stanowisko().Stan;
        qrlStan->setCaption(r.Kod + u" "_s + r.SkrotNazwa);
        m_c = -1;
        suppress(b, Drukuj);
    };

    bCzynn = Raport.addSubDetail(u"bCzynn"_s, 16, bStan);
    qrLCzynnik = bCzynn->addLabel(u"qrLCzynnik"_s, 40, 1, 70, 15, u"Czynniki :"_s);
    qrCzynnik = bCzynn->addLabel(u"qrCzynnik"_s, 110, 1, szer - 290, 15);
    qrCzynnik->setWordWrap(true);
    qrCzynnik->setAutoStretch(true);
    qrlDataPom = bCzynn->addLabel(u"qrlDataPom"_s, szer - 170, 1, 80, 15);
    qrlKrotn = bCzynn->addLabel(u"qrlKrotn"_s, szer - 80, 1, 70, 15);
    bCzynn->setNeedData([this] { return ++m_c < stanowisko().Czynniki.size(); });
    bCzynn->onBeforePrint = [this, suppress](report::Band& b, bool& Drukuj) {
        const ocenione::TPrzekrNDSN& r = stanowisko().Czynniki[m_c];
        // The caption stands only beside the workstation's first factor; the following lines leave
        // that column blank.
        qrLCzynnik->setVisible(m_c == 0);
        qrCzynnik->setCaption(r.NazwaCzynn);
        qrlDataPom->setCaption(r.DataPom);
        qrlKrotn->setCaption(core::FormatujLiczbe(r.Krotn));
        suppress(b, Drukuj);
    };

    // After the last group only.
    QRSubDetail1 = Raport.addSubDetail(u"QRSubDetail1"_s, 22, bPrzekr);
    // The flag flips on each call in the last group: the first call returns true and prints the
    // legend, the second returns false and leaves the flag ready for another run. For other groups
    // the m_g test fails first and the flag is untouched.
    QRSubDetail1->setNeedData([this, raz = false]() mutable { return m_g == 2 && (raz = !raz); });
    QRSubDetail1->addShape(u"shKreska"_s, report::Shape::Kind::HorLine, 0, 2, 120, 2)->setPen(Qt::black);
    QRSubDetail1->addLabel(u"lGwiazdka"_s, 0, 5, 400, 15, u"*) czynnik mierzony/oceniony w wybranym okresie"_s);
    QRSubDetail1->onBeforePrint = suppress;

    QRBand2 = Raport.addBand(BandType::Summary, u"QRBand2"_s, 70);
    qrlPodsumowanie = QRBand2->addLabel(u"qrlPodsumowanie"_s, 10, 4, szer - 20, 16);
    qrlPodsumowanie->setBold(true);
    const QStringList Naglowki{u"Ilość stanowisk"_s, u"Ilość stanowisk ocenionych"_s,
                               u"Ilość stanowisk z krotnością powyżej 1"_s,
                               u"Ilość stanowisk z krotnością pomiędzy 1 - 0.5"_s,
                               u"Ilość stanowisk z krotnością poniżej 0.5"_s};
    QList<report::Label*> Wartosci;
    QList<report::TextControl*> Naglowki5;
    // The order here must match Naglowki and the Wartosci indexes below, since heading, name and
    // value are paired by position alone.
    const QStringList Nazwy{u"qrlIlStan"_s, u"qrlIlStanOcena"_s, u"qrlIlStanOcenaPrzekr2"_s, u"qrlIlStanOcenaPrzekr1"_s,
                            u"qrlIlStanOcenaPrzekr0"_s};
    const double w = szer / 5;
    for (int k = 0; k < 5; ++k) {
        report::Label* n = QRBand2->addLabel(u"qrlNagl"_s + QString::number(k), k * w, 24, w, 28, Naglowki[k]);
        n->setWordWrap(true);
        n->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        n->frame().setAll(true);
        Naglowki5 << n;
        report::Label* v = QRBand2->addLabel(Nazwy[k], k * w, 52, w, 16);
        v->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        v->frame().setAll(true);
        Wartosci << v;
    }
    qrlIlStan = Wartosci[0];
    qrlIlStanOcena = Wartosci[1];
    qrlIlStanOcenaPrzekr2 = Wartosci[2];
    qrlIlStanOcenaPrzekr1 = Wartosci[3];
    qrlIlStanOcenaPrzekr0 = Wartosci[4];
    // The captions are filled at print time from what UstawDane stored, so the band shows the
    // latest data set.
    QRBand2->onBeforePrint = [this](report::Band&, bool&) {
        qrlPodsumowanie->setCaption(okresTekst(m_od, m_do));
        qrlIlStan->setCaption(QString::number(m_ile));
        // The sum counts no workstation twice, because all records of one workstation carry the
        // same KrotnStan and the group ranges are disjoint. With 2, 3 and 5 in the groups it shows
        // 10.
        qrlIlStanOcena->setCaption(QString::number(IleStanPow1 + IleStanPom05i1 + IleStanPon05));
        qrlIlStanOcenaPrzekr2->setCaption(QString::number(IleStanPow1));
        qrlIlStanOcenaPrzekr1->setCaption(QString::number(IleStanPom05i1));
        qrlIlStanOcenaPrzekr0->setCaption(QString::number(IleStanPon05));
    };
    framework::CaleTeksty(QRBand2, Naglowki5);
}

TQRStanHistKrotn::~TQRStanHistKrotn() = default;

// Must be called before printing: the band callbacks index m_grupy by m_g and expect its three
// entries. Replacing the whole list also discards the previous run's data.
void TQRStanHistKrotn::UstawDane(const QList<ocenione::TPrzekrNDSN>& Lista, int IleStanowisk, const QDate& Od,
                                 const QDate& Do, bool TylkoPodsumowanie) {
    m_grupy.clear();
    // Goes from 3 down to 1 because the heading is computed as 3 - m_g and the counts below are
    // read by position.
    for (int g = 3; g >= 1; --g) m_grupy << ocenione::UlozGrupe(Lista, g);
    const auto ile = [](const QList<ocenione::JednostkaGrupy>& l) {
        int n = 0;
        // Counts workstations, not units or factors: two units with 2 and 3 workstations give 5.
        for (const auto& j : l) n += int(j.Stanowiska.size());
        return n;
    };
    IleStanPow1 = ile(m_grupy[0]);
    IleStanPom05i1 = ile(m_grupy[1]);
    IleStanPon05 = ile(m_grupy[2]);
    m_ile = IleStanowisk;
    m_od = Od;
    m_do = Do;
    m_tylkoPodsumowanie = TylkoPodsumowanie;
    qrlTytul->setCaption(okresTekst(Od, Do));
}

// ---------------------------------------------------------------------------------------------

TfrmHistKrotnStan::TfrmHistKrotnStan(QWidget* parent)
    : TDialogRaportu(
          [] {
              // The base class needs its settings before this constructor's body runs, so a lambda
              // called in the initializer list builds them.
              Ustawienia u{u"frmHistKrotnStan"_s, u"Zestawienie stanowisk ocenionych w podanym okresie czasu"_s,
                           KontekstPomocy, Okres::RokWstecz, ListaCzynnikow::Brak};
              u.GeometriaZ.clear();
              return u;
          }(),
          parent),
      m_model(std::make_unique<registry::TModelStruktury>()) {
    lOkresOd->setObjectName(u"lOdLabel"_s);
    lOkresOd->setText(u"Data pomiaru/oceny  od :"_s);
    lOkresDo->setObjectName(u"Label4"_s);
    lOkresDo->setText(u"do :"_s);
    lUwaga = new QLabel(u"Uwaga: wymagana aktualizacja struktury !"_s, this);
    lUwaga->setObjectName(u"lUwaga"_s);
    lUwaga->setStyleSheet(u"color: red"_s);
    lUwaga->hide();
    bUstaw = core::przycisk(this, u"bUstaw"_s, u"Aktualizuj strukturę"_s, this, [this] { bUstawClick(); });
    bUstaw->setAutoDefault(false);
    cbPodsumowanie = new QCheckBox(u"Tylko podsumowanie"_s, this);
    cbPodsumowanie->setObjectName(u"cbPodsumowanie"_s);
    bCsv = core::przycisk(this, u"bCsv"_s, u"Export *.&csv"_s, this, [this] { bCsvClick(); });
    bCsv->setToolTip(u"Eksport danych do pliku (*.csv)"_s);
    bCsv->setAutoDefault(false);
    for (QWidget* w : std::initializer_list<QWidget*>{bUstaw, lUwaga, cbPodsumowanie, bCsv}) pOpcje->addWidget(w);
    for (QDateEdit* d : {dtOd, dtDo})
        connect(d, &QDateEdit::dateChanged, this, [this] { dtOdChange(); });
    connect(cbPodsumowanie, &QCheckBox::clicked, this, [this] { CosClick(); });
}

TfrmHistKrotnStan::~TfrmHistKrotnStan() {
    // The views go before their model.
    tvStrukt->UstawModel(nullptr);
}

void TfrmHistKrotnStan::showEvent(QShowEvent* e) {
    bCsv->setVisible(core::Opcje().MetodyKlienta);
    TDialogRaportu::showEvent(e);
    // Comes after the base class's handling, so that a blocked state left by an earlier date
    // change does not remain when the window is shown again.
    przyciski(true);
}

// Both ends of the period go into the parameters, so the tree matches the dates only until one of
// them changes; dtOdChange and bUstawClick keep the two in step.
void TfrmHistKrotnStan::BudujDrzewoOkresu() {
    registry::ParametryDrzewa P;
    P.DataStanu = dtDo->date();
    P.DataOd = dtOd->date();
    P.IdUzytkownika = core::IdUzytkownika();
    P.SortStrukKod = core::Opcje().SortStrukKod;
    m_model->Buduj(core::DajBazeDanych(), P);
    tvStrukt->UstawModel(m_model.get());
}

void TfrmHistKrotnStan::UstawDrzewo() {
    BudujDrzewoOkresu();
}

// The warning is visible exactly when preview, print and export are disabled, so the user sees why
// they are blocked.
void TfrmHistKrotnStan::przyciski(bool Wlaczone) {
    for (QWidget* b : std::initializer_list<QWidget*>{bPodglad, bDrukuj, bCsv}) b->setEnabled(Wlaczone);
    lUwaga->setVisible(!Wlaczone);
}

void TfrmHistKrotnStan::dtOdChange() {
    przyciski(false);
}

void TfrmHistKrotnStan::bUstawClick() {
    BudujDrzewoOkresu();
    // The old selection refers to the tree before the rebuild, so it is dropped first. If the new
    // tree has no top element, it stays invalid and bCsvClick returns at once.
    Wezel = QPersistentModelIndex();
    if (tvStrukt->IleGornych() > 0) {
        tvStrukt->setCurrentIndex(tvStrukt->model()->index(0, 0));
        tvStrukt->setFocus();
        tvStruktClick();
    }
    przyciski(true);
}

// Climbs from the node to the root and prepends each code, so a unit C under B under A gives
// "A|B|C|". TekstCsv removes the final bar. If the id has no node, the result is empty.
QString TfrmHistKrotnStan::DajKodyNadrz(int Id) const {
    const registry::TIndeksStruktury& I = m_model->Indeks();
    QStringList Kody;
    for (int w = I.ZnajdzWezel(Id); w != registry::TIndeksStruktury::kBrak; w = I.Rodzic(w))
        Kody.prepend(I.Kod(w) + u"|"_s);
    return Kody.join(QString());
}

TRamkaRaportu& TfrmHistKrotnStan::FormaRaportu() {
    // The report is created on first use and then reused, which is why its callbacks must leave
    // their cursors ready for another run.
    if (!m_forma) m_forma = std::make_unique<TQRStanHistKrotn>();
    return *m_forma;
}

void TfrmHistKrotnStan::PrzygotujZapytania(db::Transaction& Tr) {
    // Called for its side effect: m_forma must exist before UstawDane is called on it below.
    FormaRaportu();
    const QList<int> Stanowiska = IdStanowisk();
    // Non-positive ids are left out of the total, as ZbierzDane skips them too.
    const int Ile = int(std::count_if(Stanowiska.begin(), Stanowiska.end(), [](int Id) { return Id > 0; }));
    // ZbierzDane reads TMPIDPOZ, which is not filled here, so the caller must have done that in
    // Tr. The false argument limits the records to measurements with employees present and a
    // multiple.
    m_forma->UstawDane(ocenione::ZbierzDane(Tr, Stanowiska, dtOd->date(), dtDo->date(), false), Ile, dtOd->date(),
                       dtDo->date(), cbPodsumowanie->isChecked());
}

void TfrmHistKrotnStan::bCsvClick() {
    if (!Wezel.isValid() || !WezelStrukt()) return;
    const QString Plik = ui::prompter().saveFile(windowTitle(), core::programFolder() + u"/ryzyko.csv"_s,
                                                 u"CSV (*.csv);;wszystkie pliki (*)"_s, this);
    if (Plik.isEmpty()) return;
    QFile f(Plik);
    // The file is opened before any data is read, so an inaccessible path is reported without
    // first running the whole collection.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ui::prompter().warning(u"Uwaga!"_s, u"Błąd dostępu do pliku"_s, this);
        return;
    }
    QList<ocenione::TPrzekrNDSN> Lista;
    {
        db::Transaction Tr(core::DajBazeDanych());
        const QList<int> Stanowiska = IdStanowisk();
        // The id list has to be in place before ZbierzDane, whose statements join to it. The block
        // ends the transaction before the text is built and written.
        WypelnijTabPoz(Tr, Stanowiska);
        // With true, the export also takes measurements without employees or without a multiple,
        // so it can hold workstations that the printed groups do not show.
        Lista = ocenione::ZbierzDane(Tr, Stanowiska, dtOd->date(), dtDo->date(), true);
        UsunTabPoz(Tr);
        Tr.commit();
    }
    const QByteArray Tekst = ocenione::TekstCsv(Lista, [this](int Id) { return DajKodyNadrz(Id); });
    // QFile buffers its writes, so a full disk may show up only on flush; checking both keeps the
    // success message from appearing too early.
    if (f.write(Tekst) != Tekst.size() || !f.flush()) {
        ui::prompter().warning(u"Uwaga!"_s, u"Błąd dostępu do pliku"_s, this);
        return;
    }
    f.close();
    ui::prompter().information(u"Informacja"_s, u"Dane zostały zapisane do pliku"_s, this);
    WybierzWezelPonownie();
}

} // namespace kelm::reports
