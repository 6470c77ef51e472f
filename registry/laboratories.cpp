#include "registry/laboratories.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "framework/session.h"
#include "platform/db/error_display.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/list_order.h"
#include "registry/window_style.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

// The columns in the order of the statements, with the member each one stores.
struct Kolumna {
    const char16_t* Nazwa;
    QString TLab::*Pole;
};
const std::array<Kolumna, 15>& kolumny() {
    static const std::array<Kolumna, 15> k{{{u"SkrotNazwa", &TLab::SkrotNazwa},
                                            {u"Nazwa", &TLab::Nazwa},
                                            {u"Gmina", &TLab::Gmina},
                                            {u"Miejscow", &TLab::Miejscow},
                                            {u"Adres", &TLab::Adres},
                                            {u"KodPocz", &TLab::KodPocz},
                                            {u"Telefon", &TLab::Telefon},
                                            {u"Fax", &TLab::Fax},
                                            {u"NIP", &TLab::Nip},
                                            {u"NrPIS", &TLab::NrPIS},
                                            {u"NrRegon", &TLab::NrRegon},
                                            {u"KodEKD", &TLab::KodEKD},
                                            {u"BranzaKGN", &TLab::BranzaKGN},
                                            {u"Email", &TLab::Email},
                                            {u"PlikLogo", &TLab::PlikLogo}}};
    return k;
}

void powiazWartosci(db::Query& q, const TLab& Lab) {
    for (const Kolumna& k : kolumny()) q.bind(QString::fromUtf16(k.Nazwa), Lab.*(k.Pole));
}

// The message when the logo folder (setting pathLogo) is not set.
const QString kBrakFolderuLogo =
    u"Skontaktuj się z administratorem, \n\rw celu ustalenia ścieżki dostępu do znaku firmowego!"_s;

// The logo folder of the configuration ("pathLogo" of "GLOBAL"); empty when it is not set.
QString folderLogo() {
    if (!core::programState().IniFile) return {};
    const QString f = core::IniFile().CzytajUstawienie(u"GLOBAL"_s, u"pathLogo"_s);
    return f == core::iniFileError() ? QString() : f;
}

QPlainTextEdit* memo(QWidget* rodzic, const QString& nazwa, int dlugosc) {
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(nazwa);
    m->setMaximumHeight(48);
    ograniczDlugosc(m, dlugosc);
    return m;
}

QLineEdit* pole(QWidget* rodzic, const QString& nazwa, int dlugosc) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    e->setMaxLength(dlugosc);
    return e;
}

constexpr QSize kRozmiarLogo(180, 120);

} // namespace

// ---------------------------------------------------------------------------------------------

void TLab::Zapisz(db::Transaction& Tr) {
    QStringList Ustaw;
    for (const Kolumna& k : kolumny()) Ustaw << QString::fromUtf16(k.Nazwa) + u" = :"_s + QString::fromUtf16(k.Nazwa);
    db::Query u(Tr, u" UPDATE OLab SET "_s + Ustaw.join(u", "_s) + u" WHERE ID = :Id"_s);
    powiazWartosci(u, *this);
    u.bind(u"Id"_s, Id).exec();
    if (u.rowsAffected() > 0) return;
    QStringList Nazwy, Parametry;
    for (const Kolumna& k : kolumny()) {
        Nazwy << QString::fromUtf16(k.Nazwa);
        Parametry << u':' + QString::fromUtf16(k.Nazwa);
    }
    db::Query i(Tr, u" INSERT INTO OLab (Id, "_s + Nazwy.join(u", "_s) + u") VALUES ( Gen_Id(GenOLab, 1), "_s +
                        Parametry.join(u", "_s) + u") RETURNING Id"_s);
    powiazWartosci(i, *this);
    i.exec();
    Id = i.value(0).toInt();
}

core::OwningList<TLab> CzytajLaboratoria(db::Transaction& Tr) {
    core::OwningList<TLab> Lista;
    db::Query q(Tr, u" SELECT ID,  SkrotNazwa, Nazwa, Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, "
                    u" Nip, NrRegon, KodEKD, NrPIS, BranzaKGN, Email, PlikLogo FROM OLab "_s);
    q.exec();
    while (q.next()) {
        auto Lab = std::make_unique<TLab>();
        Lab->Id = q.value(u"ID"_s).toInt();
        for (const Kolumna& k : kolumny()) (*Lab).*(k.Pole) = q.value(QString::fromUtf16(k.Nazwa)).toString();
        const QString Klucz = Lab->SkrotNazwa;
        Lista.append(Klucz, std::move(Lab));
    }
    return Lista;
}

bool LaboratoriumMaPomiary(db::Transaction& Tr, int Id) {
    db::Query q(Tr, u" SELECT FIRST 1 ID FROM PCzynSes WHERE IdLab = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
    return q.next();
}

bool PlikWFolderzeLogo(const QString& Plik, const QString& FolderLogo) {
    if (Plik.isEmpty() || FolderLogo.isEmpty()) return false;
    const QString Folder = QFileInfo(Plik).absoluteDir().canonicalPath();
    return !Folder.isEmpty() && Folder == QDir(FolderLogo).canonicalPath();
}

// ---------------------------------------------------------------------------------------------

TfrmLab::TfrmLab(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmLab"_s);
    setWindowTitle(u"Dane laboratorium pomiarowego"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* srodek = new QHBoxLayout;

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Lista laboratoriów:"_s, this));
    lbLab = new QListWidget(this);
    lbLab->setObjectName(u"lbLab"_s);
    lewa->addWidget(lbLab, 1);
    auto* lp = new QHBoxLayout;
    bDodaj = przycisk(this, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bModyf = przycisk(this, u"bModyf"_s, u"Modyfikuj"_s, this, [this] { bModyfClick(); });
    bUsun = przycisk(this, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    for (auto* b : {bDodaj, bModyf, bUsun}) lp->addWidget(b);
    lewa->addLayout(lp);
    srodek->addLayout(lewa, 1);

    auto* dane = new QGroupBox(u"Dane laboratorium: "_s, this);
    auto* f = new QFormLayout(dane);
    mNazwa = memo(dane, u"mNazwa"_s, 250);
    mNazSkr = memo(dane, u"mNazSkr"_s, 100);
    mNazSkr->installEventFilter(this);
    mGmina = memo(dane, u"mGmina"_s, 80);
    mAdres = memo(dane, u"mAdres"_s, 80);
    mMiejscowosc = memo(dane, u"mMiejscowosc"_s, 80);
    eKodPocz = pole(dane, u"eKodPocz"_s, 6);
    eTelefon = pole(dane, u"eTelefon"_s, 12);
    eFax = pole(dane, u"eFax"_s, 12);
    eEmail = pole(dane, u"eEmail"_s, 38);
    eNIP = pole(dane, u"eNIP"_s, 20);
    eNrRegon = pole(dane, u"eNrRegon"_s, 16);
    eKodEKD = pole(dane, u"eKodEKD"_s, 8);
    eNrPIS = pole(dane, u"eNrPIS"_s, 8);
    eBranzaKGN = pole(dane, u"eBranzaKGN"_s, 3);
    f->addRow(u"Nazwa pełna :"_s, mNazwa);
    f->addRow(u"Nazwa skrócona :"_s, mNazSkr);
    f->addRow(u"Gmina :"_s, mGmina);
    f->addRow(u"Adres :"_s, mAdres);
    f->addRow(u"Miejscowość :"_s, mMiejscowosc);
    f->addRow(u"Kod pocztowy :"_s, eKodPocz);
    f->addRow(u"Telefon :"_s, eTelefon);
    f->addRow(u"Fax :"_s, eFax);
    f->addRow(u"E-mail :"_s, eEmail);
    f->addRow(u"NIP :"_s, eNIP);
    f->addRow(u"Nr. identyfikacji wg Regon :"_s, eNrRegon);
    f->addRow(u"Kod działalności  wg EKD :"_s, eKodEKD);
    f->addRow(u"Nr. identyfikacji wg ewidencji PIS :"_s, eNrPIS);
    f->addRow(u"Branża wg KGN :"_s, eBranzaKGN);
    imLogo = new QLabel(dane);
    imLogo->setObjectName(u"imLogo"_s);
    imLogo->setFixedSize(kRozmiarLogo);
    imLogo->setAlignment(Qt::AlignCenter);
    f->addRow(imLogo);
    auto* dp = new QHBoxLayout;
    bZapisz = przycisk(dane, u"bZapisz"_s, u"Zapisz"_s, this, [this] { bZapiszClick(); });
    bZnakFirm = przycisk(dane, u"bZnakFirm"_s, u"Znak firmowy"_s, this, [this] { bZnakFirmClick(); });
    dp->addWidget(bZnakFirm);
    dp->addWidget(bZapisz);
    f->addRow(dp);
    srodek->addWidget(dane, 2);
    l->addLayout(srodek, 1);

    bZamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { done(core::mrCancel); });
    bZamknij->setDefault(true);
    l->addWidget(bZamknij, 0, Qt::AlignRight);

    connect(lbLab, &QListWidget::itemClicked, this, db::guard([this] { lbLabClick(); }, this));
    UstawEdycje(false);
}

TfrmLab::~TfrmLab() = default;

void TfrmLab::UstawEdycje(bool Wlacz) {
    ustawPrawoEdycji(Wlacz, {bZnakFirm, bZapisz},
                     {mNazwa, mNazSkr, mGmina, mAdres, mMiejscowosc, eKodPocz, eTelefon, eFax, eEmail, eNIP,
                      eNrRegon, eKodEKD, eNrPIS, eBranzaKGN});
}

int TfrmLab::wybrany() const {
    return lbLab->currentRow();
}

void TfrmLab::WypelnijListe(int Wybrany) {
    // Sorted by short name, as the list shows them; the chosen laboratory stays chosen.
    const TLab* Lab = Wybrany >= 0 && Wybrany < m_lab.count() ? m_lab.object(Wybrany) : nullptr;
    m_lab.reorder(kolejnoscWgTekstu(m_lab.keys()));
    const QSignalBlocker b(lbLab);
    lbLab->clear();
    lbLab->addItems(m_lab.keys());
    const int Nowy = Lab ? m_lab.indexOfObject(Lab) : -1;
    lbLab->setCurrentRow(Nowy);
}

void TfrmLab::Wczytaj() {
    UstawEdycje(false);
    TrybEdycjiLab = Przegladanie;
    bZapisz->setEnabled(false);
    // Below the full right the laboratories are only shown.
    ustawPrawoEdycji(pelnePrawo(), {bDodaj, bModyf, bUsun}, {});
    try {
        db::Transaction Tr(core::DajBazeDanych());
        m_lab = CzytajLaboratoria(Tr);
        Tr.commit();
    } catch (const db::DbError& E) {
        m_lab.clear();
        db::showError(E);
    }
    WypelnijListe(m_lab.isEmpty() ? -1 : 0);
    if (!m_lab.isEmpty()) {
        lbLab->setCurrentRow(0);
        lbLabClick();
    } else {
        WyczyscLab();
    }
}

void TfrmLab::WykonajForm() {
    Wczytaj();
    exec();
}

void TfrmLab::PokazLogo() {
    imLogo->clear();
    // A laboratory without a logo shows none, and says nothing.
    if (PlikLogoLab.trimmed().isEmpty()) return;
    const QString Folder = folderLogo();
    if (Folder.isEmpty()) {
        ui::prompter().message(kBrakFolderuLogo, this);
        return;
    }
    QString Sciezka = core::DajSciezkeLogo(PlikLogoLab);
    QPixmap p;
    if (Sciezka.isEmpty() || !p.load(Sciezka)) {
        if (Sciezka.isEmpty()) Sciezka = Folder + u'/' + PlikLogoLab;
        ui::prompter().message(u"Brak pliku ze znakiem firmowym w następującej lokalizacji :\r\n"_s + Sciezka,
                               this);
        return;
    }
    if (p.width() > kRozmiarLogo.width() || p.height() > kRozmiarLogo.height())
        p = p.scaled(kRozmiarLogo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imLogo->setPixmap(p);
}

void TfrmLab::PokazLab(const TLab& Lab) {
    mNazwa->setPlainText(Lab.Nazwa);
    mNazSkr->setPlainText(Lab.SkrotNazwa);
    mGmina->setPlainText(Lab.Gmina);
    mAdres->setPlainText(Lab.Adres);
    mMiejscowosc->setPlainText(Lab.Miejscow);
    eKodPocz->setText(Lab.KodPocz);
    eTelefon->setText(Lab.Telefon);
    eFax->setText(Lab.Fax);
    eEmail->setText(Lab.Email);
    eNIP->setText(Lab.Nip);
    eNrRegon->setText(Lab.NrRegon);
    eKodEKD->setText(Lab.KodEKD);
    eNrPIS->setText(Lab.NrPIS);
    eBranzaKGN->setText(Lab.BranzaKGN);
    PlikLogoLab = Lab.PlikLogo;
    PokazLogo();
}

void TfrmLab::WyczyscLab() {
    for (auto* m : {mNazwa, mNazSkr, mGmina, mAdres, mMiejscowosc}) m->clear();
    for (auto* e : {eKodPocz, eTelefon, eFax, eEmail, eNIP, eNrRegon, eKodEKD, eNrPIS, eBranzaKGN}) e->clear();
    PlikLogoLab.clear();
    imLogo->clear();
}

void TfrmLab::ZczytajPola(TLab& Lab) const {
    Lab.Nazwa = mNazwa->toPlainText();
    Lab.SkrotNazwa = mNazSkr->toPlainText();
    Lab.Gmina = mGmina->toPlainText();
    Lab.Adres = mAdres->toPlainText();
    Lab.Miejscow = mMiejscowosc->toPlainText();
    Lab.KodPocz = eKodPocz->text();
    Lab.Telefon = eTelefon->text();
    Lab.Fax = eFax->text();
    Lab.Email = eEmail->text();
    Lab.Nip = eNIP->text();
    Lab.NrRegon = eNrRegon->text();
    Lab.KodEKD = eKodEKD->text();
    Lab.NrPIS = eNrPIS->text();
    Lab.BranzaKGN = eBranzaKGN->text();
    Lab.PlikLogo = PlikLogoLab;
}

void TfrmLab::lbLabClick() {
    UstawEdycje(false);
    TrybEdycjiLab = Przegladanie;
    const int i = wybrany();
    if (i >= 0 && i < m_lab.count()) PokazLab(*m_lab.object(i));
}

bool TfrmLab::pelnePrawo() const {
    return core::PelnePrawo(core::Prawa().RDodLab);
}

void TfrmLab::bDodajClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().RDodLab, this)) return;
    TrybEdycjiLab = Dodawanie;
    UstawEdycje(true);
    WyczyscLab();
    mNazwa->setFocus();
}

void TfrmLab::bModyfClick() {
    const int i = wybrany();
    if (i < 0 || i >= m_lab.count()) return;
    if (!core::SprawdzPrawoZapisu(core::Prawa().RDodLab, this)) return;
    TrybEdycjiLab = Modyfikacja;
    UstawEdycje(true);
    PokazLab(*m_lab.object(i));
    bZapisz->setEnabled(true);
}

bool TfrmLab::mNazSkrExit() {
    if (TrybEdycjiLab == Przegladanie) return true;
    const QString Nazwa = mNazSkr->toPlainText();
    const TLab* Sam = TrybEdycjiLab == Modyfikacja && wybrany() >= 0 ? m_lab.object(wybrany()) : nullptr;
    for (const auto& e : m_lab)
        if (e.Object.get() != Sam && e.Object->SkrotNazwa == Nazwa) {
            ui::prompter().message(u" Powtórzona skrócona nazwa laboratorium!"_s, this);
            QTimer::singleShot(0, mNazSkr, [this] { mNazSkr->setFocus(); });
            return false;
        }
    return true;
}

bool TfrmLab::eventFilter(QObject* o, QEvent* e) {
    if (o == mNazSkr && isVisible() && core::OpuszczaPole(e)) mNazSkrExit();
    return QDialog::eventFilter(o, e);
}

void TfrmLab::bZapiszClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().RDodLab, this)) return;
    if (mNazSkr->toPlainText().isEmpty()) {
        ui::prompter().message(u"Pole: Nazwa skrócona jest puste!"_s, this);
        mNazSkr->setFocus();
        return;
    }
    // The laboratory is stored first; the list follows only a successful save.
    TLab Nowe;
    TLab* Cel = nullptr;
    if (TrybEdycjiLab == Modyfikacja) {
        if (wybrany() < 0) return;
        Cel = m_lab.object(wybrany());
        Nowe.Id = Cel->Id;
    } else if (TrybEdycjiLab != Dodawanie) {
        return;
    }
    ZczytajPola(Nowe);
    try {
        db::Transaction Tr(core::DajBazeDanych());
        Nowe.Zapisz(Tr);
        Tr.commit();
    } catch (const db::DbError& E) {
        db::showError(E);
        return;
    }
    int Indeks;
    if (Cel) {
        *Cel = Nowe;
        Indeks = m_lab.indexOfObject(Cel);
        m_lab.setKey(Indeks, Nowe.SkrotNazwa);
    } else {
        m_lab.append(Nowe.SkrotNazwa, std::make_unique<TLab>(Nowe));
        Indeks = m_lab.count() - 1;
    }
    WypelnijListe(Indeks);
    TrybEdycjiLab = Przegladanie;
    UstawEdycje(false);
}

void TfrmLab::bUsunClick() {
    const int i = wybrany();
    if (i < 0 || i >= m_lab.count()) return;
    if (!core::SprawdzPrawoZapisu(core::Prawa().RDodLab, this)) return;
    const int Id = m_lab.object(i)->Id;
    try {
        db::Transaction Tr(core::DajBazeDanych());
        if (LaboratoriumMaPomiary(Tr, Id)) {
            Tr.commit();
            ui::prompter().message(u" Nie można usunąć laboratorium powiązanego z pomiarami"_s, this);
            return;
        }
        Tr.commit();
        if (ui::prompter().yesNo(u"Usunąć dane ?"_s, u"Usunąć wskazane laboratorium ?"_s, ui::Answer::Yes, this) !=
            ui::Answer::Yes)
            return;
        db::Transaction Usun(core::DajBazeDanych());
        db::Query q(Usun, u" DELETE FROM OLab WHERE Id = :Id"_s);
        q.bind(u"Id"_s, Id).exec();
        Usun.commit();
    } catch (const db::DbError& E) {
        db::showError(E);
        return;
    }
    m_lab.take(i);
    WypelnijListe(m_lab.isEmpty() ? -1 : 0);
    if (m_lab.isEmpty()) {
        WyczyscLab();
        return;
    }
    lbLab->setCurrentRow(0);
    lbLabClick();
}

void TfrmLab::bZnakFirmClick() {
    const QString Folder = folderLogo();
    if (Folder.isEmpty()) {
        ui::prompter().message(kBrakFolderuLogo, this);
        return;
    }
    const QString Plik = ui::prompter().openFile(u"Wybierz plik ze znakiem firmowym"_s, Folder,
                                                 u"Obrazy (*.bmp *.jpg *.jpeg *.png);;Wszystkie pliki (*)"_s, this);
    if (Plik.isEmpty()) return;
    if (!PlikWFolderzeLogo(Plik, Folder)) {
        ui::prompter().message(u"Błąd ! Proszę wybrać następującą lokalizację: \n\r"_s + Folder, this);
        return;
    }
    PlikLogoLab = QFileInfo(Plik).fileName();
    PokazLogo();
}

TfrmLab* frmLab() {
    return oknoNaZadanie<TfrmLab>();
}

} // namespace kelm::registry
