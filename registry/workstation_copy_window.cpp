/*
 * Lets the user pick a source and a target workstation in a structure tree, choose what to copy,
 * and runs the copy under a lock on the target. The tree's current element becomes Zrodlo or Cel
 * through the two choice buttons; these, with the ticked options and the chosen session, are
 * gathered by Wybor for the check, the questions and the copy in bKopiujClick. Podglad names the
 * element the preview menu acts on and must be set before the menu opens. A second, smaller dialog
 * shows that element's factors or sessions. Both windows are made once and reused, so their
 * contents are reset or refilled before each showing.
 */
#include "registry/workstation_copy_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/widget_utils.h"
#include "core/locks.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/window_positions.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/main_window_rules.h"
#include "registry/structure_model.h"
#include "registry/window_style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

QCheckBox* poleKopii(QWidget* Rodzic, const QString& Nazwa, const QString& Tekst) {
    auto* c = new QCheckBox(Tekst, Rodzic);
    c->setObjectName(Nazwa);
    return c;
}

// The two buttons share the group box as parent, which makes Qt treat them as exclusive, so
// reading r1 alone tells the choice. Object names come from the group's name: "rgPomData" gives
// "rgPomData0" and "rgPomData1".
QGroupBox* grupaRadiowa(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul, const QString& Pierwszy,
                        const QString& Drugi, QRadioButton*& r0, QRadioButton*& r1) {
    auto* g = new QGroupBox(Tytul, Rodzic);
    g->setObjectName(Nazwa);
    auto* l = new QVBoxLayout(g);
    r0 = new QRadioButton(Pierwszy, g);
    r0->setObjectName(Nazwa + u"0"_s);
    r1 = new QRadioButton(Drugi, g);
    r1->setObjectName(Nazwa + u"1"_s);
    // The second choice is the default in both groups, matching the true defaults of
    // TylkoCzynnikiCelu and DataOdniesienia in OpcjeKopiowania.
    r1->setChecked(true);
    l->addWidget(r0);
    l->addWidget(r1);
    return g;
}

// "[K] N" of an element.
QString kodINazwa(const framework::TStrukt& S) {
    return u"["_s + S.Kod + u"] "_s + S.Nazwa;
}

} // namespace

// Builds the widgets and connects them. Handlers that can reach the database run through
// db::guard; those that only touch widgets or open a menu are connected directly.
TfrmKopDanStan::TfrmKopDanStan(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmKopDanStan"_s);
    setWindowTitle(u"Kopiowanie danych o stanowisku"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QHBoxLayout(this);
    tvStruktPrzeds = new TWidokStruktury(this);
    tvStruktPrzeds->setObjectName(u"tvStruktPrzeds"_s);
    tvStruktPrzeds->setToolTip(u"Struktura organizacyjna przedsiębiorstwa"_s);
    l->addWidget(tvStruktPrzeds, 1);

    auto* prawa = new QVBoxLayout;
    bZrodlo = przycisk(this, u"bZrodlo"_s, u">> Wybierz źródło "_s);
    tvZrodlo = new QTreeWidget(this);
    tvZrodlo->setObjectName(u"tvZrodlo"_s);
    bCel = przycisk(this, u"bCel"_s, u">> Wybierz  cel  "_s);
    tvCel = new QTreeWidget(this);
    tvCel->setObjectName(u"tvCel"_s);
    for (QTreeWidget* t : {tvZrodlo, tvCel})
        t->setHeaderHidden(true);
    bbZr = przycisk(this, u"bbZr"_s, u"..."_s);
    bbCel = przycisk(this, u"bbCel"_s, u"..."_s);
    // One menu serves both path trees and both "..." buttons; its actions don't know where it was
    // opened and rely on Podglad.
    pmRyzyko = new QMenu(this);
    pmRyzyko->setObjectName(u"pmRyzyko"_s);
    QAction* mCzynn = pmRyzyko->addAction(u"Czynniki na stanowisku"_s);
    mCzynn->setObjectName(u"mCzynn"_s);
    QAction* mSesje = pmRyzyko->addAction(u"Sesje pomiarowe"_s);
    mSesje->setObjectName(u"mSesje"_s);
    connect(mCzynn, &QAction::triggered, this, db::guard([this] { mCzynnClick(); }, this));
    connect(mSesje, &QAction::triggered, this, db::guard([this] { mSesjeClick(); }, this));
    for (auto [Przycisk, Drzewo, Wybor] :
         {std::tuple{bZrodlo, tvZrodlo, bbZr}, std::tuple{bCel, tvCel, bbCel}}) {
        Wybor->setToolTip(u"Podgląd danych "_s);
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(Przycisk, 1);
        wiersz->addWidget(Wybor);
        prawa->addLayout(wiersz);
        prawa->addWidget(Drzewo);
        Drzewo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Drzewo, &QWidget::customContextMenuRequested, this, [this, Drzewo](const QPoint& p) {
            // Podglad is set before the menu opens because popup returns at once and the chosen
            // action reads it later. A tree with no element chosen yet opens no menu.
            Podglad = Drzewo == tvZrodlo ? Zrodlo : Cel;
            if (Podglad) pmRyzyko->popup(Drzewo->mapToGlobal(p));
        });
    }
    connect(bbZr, &QPushButton::clicked, this, [this] { bbZrClick(); });
    connect(bbCel, &QPushButton::clicked, this, [this] { bbCelClick(); });

    auto* opcje = new QGroupBox(u"Opcje kopiowania :"_s, this);
    auto* lo = new QVBoxLayout(opcje);
    cbCzynn = poleKopii(opcje, u"cbCzynn"_s, u"Czynniki na stanowisku"_s);
    cbPom = poleKopii(opcje, u"cbPom"_s, u"Pomiary w sesji : "_s);
    lbSesje = new QListWidget(opcje);
    lbSesje->setObjectName(u"lbSesje"_s);
    auto* pomiary = new QGroupBox(u"Kopiowane pomiary sesji :"_s, opcje);
    auto* lp = new QVBoxLayout(pomiary);
    cbPomOg = poleKopii(pomiary, u"cbPomOg"_s, u"Dane ogólne"_s);
    // Ticked and locked: it shows that the general data goes with the session in any case, and
    // Opcje does not read it.
    cbPomOg->setChecked(true);
    cbPomOg->setEnabled(false);
    cbSesSr = poleKopii(pomiary, u"cbSesSr"_s, u"Środki ochr. indyw./zbiorowej"_s);
    cbSesMet = poleKopii(pomiary, u"cbSesMet"_s, u"Metody pomiarowe"_s);
    cbSesSz = poleKopii(pomiary, u"cbSesSz"_s, u"Dane szczegółowe"_s);
    cbSesWyp = poleKopii(pomiary, u"cbSesWyp"_s, u"Wypadki choroby"_s);
    cbSesInfor = poleKopii(pomiary, u"cbSesInfor"_s, u"Dodatkowe informacje"_s);
    cbSesProf = poleKopii(pomiary, u"cbSesProf"_s, u"Profilaktyka"_s);
    for (QCheckBox* c : {cbPomOg, cbSesSr, cbSesMet, cbSesSz, cbSesWyp, cbSesInfor, cbSesProf})
        lp->addWidget(c);
    rgPomCzynn = grupaRadiowa(opcje, u"rgPomCzynn"_s, u"Kopiowanie pomiarów czynników: "_s,
                              u"wszystkich zawartych w kopiowanej sesji"_s,
                              u"występujących TYLKO na stanowisku docelowym"_s, rgPomCzynn0, rgPomCzynn1);
    rgPomData = grupaRadiowa(opcje, u"rgPomData"_s, u"Data sesji na stanowisku docelowym: "_s, u"bez zmian"_s,
                             u"zgodna z datą odniesienia"_s, rgPomData0, rgPomData1);
    lbUwaga = new QLabel(
        u"UWAGA!        Skopiowana sesja stanie się ostatnią i tylko ją będzie można usunąć"_s, opcje);
    lbUwaga->setObjectName(u"lbUwaga"_s);
    lbUwaga->setWordWrap(true);
    // Shown and hidden with the choice of a session: its room stays, so "Kopiuj" does not move.
    core::ZachowajMiejsce(lbUwaga);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbCzynn, cbPom, lbSesje, pomiary, rgPomCzynn, rgPomData, lbUwaga})
        lo->addWidget(w);
    prawa->addWidget(opcje);
    bKopiuj = przycisk(this, u"bKopiuj"_s, u"Kopiuj"_s);
    bOK = przycisk(this, u"bOK"_s, u"Zamknij"_s);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(bKopiuj);
    przyciski->addStretch();
    przyciski->addWidget(bOK);
    prawa->addLayout(przyciski);
    l->addLayout(prawa);

    connect(tvStruktPrzeds, &TWidokStruktury::ZmianaBiezacego, this,
            db::guard([this] { tvStruktPrzedsClick(); }, this));
    connect(bZrodlo, &QPushButton::clicked, this, db::guard([this] { bZrodloClick(); }, this));
    connect(bCel, &QPushButton::clicked, this, db::guard([this] { bCelClick(); }, this));
    connect(cbPom, &QCheckBox::clicked, this, db::guard([this] { cbPomClick(); }, this));
    // Clearing the list or losing the current row reports -1, which must not switch the session
    // options on.
    connect(lbSesje, &QListWidget::currentRowChanged, this, [this](int Wiersz) {
        if (Wiersz >= 0) lbSesjeClick();
    });
    connect(bKopiuj, &QPushButton::clicked, this, db::guard([this] { bKopiujClick(); }, this));
    connect(bOK, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    resize(820, 560);
    // Comes after resize, so a size set here takes the place of the default 820 by 560.
    core::CzytajRozmiarFormy(this);
}

// The child widgets still exist in this body, since Qt deletes them later in the base class
// destructor; the two trees can therefore be passed on.
TfrmKopDanStan::~TfrmKopDanStan() {
    core::ZapiszRozmiarFormy(this, tvZrodlo, tvCel);
}

// Shows the dialog modally and returns when it is closed. The object outlives the showing, so
// pointers, ticks and lists of the previous run are cleared before exec; a leftover Zrodlo or Cel
// would point at elements of an earlier tree. The ticks of the session options and the radio
// choices are not reset.
void TfrmKopDanStan::WykonajForm(TfrmStanowiska* Glowne) {
    m_glowne = Glowne;
    if (Glowne) Glowne->KopiujDrzewo(Glowne->tvStruktPrzeds, tvStruktPrzeds);
    tvZrodlo->clear();
    tvCel->clear();
    // Nothing can be chosen or copied until a workstation is the tree's current element, and
    // bKopiuj also waits for both ends of the copy.
    for (QWidget* w : std::initializer_list<QWidget*>{bKopiuj, bZrodlo, bbZr, bCel, bbCel})
        w->setEnabled(false);
    Zrodlo = nullptr;
    Cel = nullptr;
    Podglad = nullptr;
    WezelCelu = QPersistentModelIndex();
    WybraneStanowisko = nullptr;
    cbCzynn->setChecked(false);
    cbPom->setChecked(false);
    lbSesje->clear();
    lbSesje->setEnabled(false);
    WlaczOpcjeSesji(false);
    lbUwaga->hide();
    // For the time of the dialog the main window's DrzewoRaportu points at this tree. Afterwards
    // it is cleared only if it still does, so a value set by someone else in the meantime
    // survives.
    if (Glowne) Glowne->DrzewoRaportu = tvStruktPrzeds;
    exec();
    if (Glowne && Glowne->DrzewoRaportu == tvStruktPrzeds) Glowne->DrzewoRaportu = nullptr;
}

// Switches the controls without changing their state, so ticks made for one session are still
// there when another is chosen.
void TfrmKopDanStan::WlaczOpcjeSesji(bool Wlacz) {
    for (QCheckBox* c : {cbSesSr, cbSesMet, cbSesSz, cbSesWyp, cbSesInfor, cbSesProf})
        c->setEnabled(Wlacz);
    rgPomCzynn->setEnabled(Wlacz);
    rgPomData->setEnabled(Wlacz);
}

// Only an element with TypStrukt 1 is asked for its workstation; any other node, or none, gives
// null and disables the choice and preview buttons. A source or target chosen earlier is kept
// while the user moves through the tree.
void TfrmKopDanStan::tvStruktPrzedsClick() {
    framework::TStrukt* S = tvStruktPrzeds->BiezacyElement();
    WybraneStanowisko = S && S->TypStrukt == 1 ? S->DajStanowisko() : nullptr;
    const bool Stanowisko = WybraneStanowisko != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{bZrodlo, bbZr, bCel, bbCel})
        w->setEnabled(Stanowisko);
}

// Shows the path of the tree's current element as a chain, then decides whether copying is
// possible. The choice handlers set Zrodlo or Cel before the call, since the button's state is
// worked out from both.
void TfrmKopDanStan::PokazSciezke(QTreeWidget* Drzewo) {
    Drzewo->clear();
    framework::TStrukt* S = tvStruktPrzeds->BiezacyElement();
    if (S && m_glowne) {
        QTreeWidgetItem* Rodzic = nullptr;
        // The path comes as lines separated by a carriage return, and each line becomes the child
        // of the one before: "A\rB\rC" gives A at the top, B under it and C under B. Empty pieces
        // are skipped, so a trailing separator adds no blank item.
        for (const QString& Linia : m_glowne->DajSciezkeStrukt(S->Id, 0).split(u'\r', Qt::SkipEmptyParts))
            Rodzic = Rodzic ? new QTreeWidgetItem(Rodzic, {Linia}) : new QTreeWidgetItem(Drzewo, {Linia});
        Drzewo->expandAll();
    }
    // Needs both ends and the full right to copy. The same workstation at both ends is not caught
    // here but by SprawdzKopiowanie.
    bKopiuj->setEnabled(Zrodlo && Cel && core::PelnePrawo(core::Prawa().RKOPDANERYZ));
}

void TfrmKopDanStan::bZrodloClick() {
    Zrodlo = tvStruktPrzeds->BiezacyElement();
    PokazSciezke(tvZrodlo);
    bbZr->setEnabled(true);
    // The session list belongs to the source, so it is refilled for the new one; without this its
    // rows would still be those of the previous workstation.
    cbPomClick();
}

void TfrmKopDanStan::bCelClick() {
    Cel = tvStruktPrzeds->BiezacyElement();
    // Kept as a persistent index, which follows its node through changes of the model or becomes
    // invalid; bKopiujClick uses it to return to the target after the copy.
    WezelCelu = tvStruktPrzeds->BiezacyWezel();
    PokazSciezke(tvCel);
    bbCel->setEnabled(true);
}

void TfrmKopDanStan::bbZrClick() {
    Podglad = Zrodlo;
    // The menu opens at the top right corner of the button, next to it.
    if (Podglad) pmRyzyko->popup(bbZr->mapToGlobal(QPoint(bbZr->width(), 0)));
}

void TfrmKopDanStan::bbCelClick() {
    Podglad = Cel;
    if (Podglad) pmRyzyko->popup(bbCel->mapToGlobal(QPoint(bbCel->width(), 0)));
}

void TfrmKopDanStan::mCzynnClick() {
    if (!Podglad) return;
    // The preview is filled before exec, which does not return until the window is closed.
    frmKopInfo()->PokazCzynniki(*Podglad);
    frmKopInfo()->exec();
}

void TfrmKopDanStan::mSesjeClick() {
    if (!Podglad) return;
    frmKopInfo()->PokazSesje(*Podglad);
    frmKopInfo()->exec();
}

// Brings the session list and its options in line with the tick. When ticked, it lists the
// source's sessions, or none while no source is chosen; the options wait until a session is
// picked. When unticked, the list, the warning and the options are switched off.
void TfrmKopDanStan::cbPomClick() {
    cbPom->setEnabled(true);
    // Keeps the refill from reaching lbSesjeClick, which would show the warning and enable the
    // options although the user picked nothing.
    const QSignalBlocker Blokada(lbSesje);
    lbSesje->clear();
    if (cbPom->isChecked()) {
        if (Zrodlo) {
            // The list is unsorted and its rows follow the order of the keys, which Wybor relies
            // on to find the session by row number.
            const QStringList Sesje = Zrodlo->DajStanowisko()->DajSesje().keys();
            lbSesje->setEnabled(!Sesje.isEmpty());
            lbSesje->addItems(Sesje);
        }
        return;
    }
    lbUwaga->hide();
    lbSesje->setEnabled(false);
    WlaczOpcjeSesji(false);
}

void TfrmKopDanStan::lbSesjeClick() {
    lbUwaga->show();
    WlaczOpcjeSesji(true);
}

// For the two radio groups it is enough to read the second button, as the first is its opposite.
OpcjeKopiowania TfrmKopDanStan::Opcje() const {
    OpcjeKopiowania O;
    O.DaneSzcz = cbSesSz->isChecked();
    O.SrodkiOchr = cbSesSr->isChecked();
    O.Metody = cbSesMet->isChecked();
    O.WypadkiChor = cbSesWyp->isChecked();
    O.DodInfo = cbSesInfor->isChecked();
    O.Profilaktyka = cbSesProf->isChecked();
    O.TylkoCzynnikiCelu = rgPomCzynn1->isChecked();
    O.DataOdniesienia = rgPomData1->isChecked();
    return O;
}

// Takes a snapshot of the dialog, so the check, the questions and the copy work with the same
// choice. An invalid reference date of the main window is replaced by today's.
WyborKopii TfrmKopDanStan::Wybor() {
    WyborKopii W;
    W.Czynniki = cbCzynn->isChecked();
    W.Pomiary = cbPom->isChecked();
    W.Opcje = Opcje();
    W.DataOdn = TfrmStanowiska::DataStanu().isValid() ? TfrmStanowiska::DataStanu() : QDate::currentDate();
    const int Wiersz = lbSesje->currentRow();
    // Sesja stays null when measurements are not ticked, no source is chosen or no row is current;
    // SprawdzKopiowanie turns the missing session into a message. The pointer is borrowed from the
    // source's session list and holds only as long as that list does.
    if (W.Pomiary && Zrodlo && Wiersz >= 0) {
        auto& Sesje = Zrodlo->DajStanowisko()->DajSesje();
        if (Wiersz < Sesje.count()) W.Sesja = Sesje.object(Wiersz);
    }
    return W;
}

// Runs in a fixed order: right, check, questions, lock, copy, refresh, unlock. Up to the lock a
// return has nothing to undo; after it, the paths must reach OdblokujStanowisko at the end.
void TfrmKopDanStan::bKopiujClick() {
    if (!Zrodlo || !Cel) return;
    if (!core::SprawdzPrawoZapisu(core::Prawa().RKOPDANERYZ, this)) return;
    framework::TStanowisko* S = Zrodlo->DajStanowisko();
    framework::TStanowisko* T = Cel->DajStanowisko();
    const WyborKopii W = Wybor();
    QString Blad;
    {
        // The check has a transaction of its own that ends with this block, so none is open while
        // the user reads the message or answers the questions.
        db::Transaction Tr(core::DajBazeDanych());
        Blad = SprawdzKopiowanie(*S, *T, W, Tr);
        Tr.commit();
    }
    if (!Blad.isEmpty()) {
        ui::prompter().message(Blad, this);
        return;
    }
    // Looks just at the kinds being copied: a target with sessions but no factors counts as empty
    // when only factors are ticked. It changes the wording of the question, not whether the copy
    // is allowed.
    const bool SaDane =
        (W.Pomiary && !T->DajSesje().isEmpty()) || (W.Czynniki && !T->DajCzynniki().isEmpty());
    const QString Pytanie =
        SaDane ? QString(u"Na stanowisku: \r ' "_s + kodINazwa(*Cel) + u"'        "_s + u"\r"_s +
                         u"są już dane. "_s + u"\r"_s + u"Czy mimo to kopiować dane ze stanowiska : "_s +
                         u"\r"_s + u" ' "_s + kodINazwa(*Zrodlo) + u"'  ?"_s)
               : QString(u" Czy dane dot. stanowiska : \r ' "_s + kodINazwa(*Zrodlo) + u"'        "_s +
                         u"\r"_s + u" mają być  skopiowane do stanowiska "_s + u"\r"_s + u" ' "_s +
                         kodINazwa(*Cel) + u"'  ?"_s);
    if (ui::prompter().yesNo(u"Czy kopiować?"_s, Pytanie, ui::Answer::Yes, this) != ui::Answer::Yes) return;
    // Asked only if the copy keeps the session's date and the target has a creation date (0 means
    // none). A session at day 40000 for a workstation created at day 41000 brings the question;
    // equal values do not.
    if (W.Pomiary && W.Sesja && !W.Opcje.DataOdniesienia && Cel->DataUtw != 0 &&
        W.Sesja->Data < Cel->DataUtw &&
        ui::prompter().yesNo(
            u"Czy kopiować?"_s,
            u" Data sesji wskazanej do kopiowania jest wcześniejsza od daty założenia stanowiska:\r ' "_s +
                kodINazwa(*Cel) + u"'"_s + u"\r"_s + u" Czy mimo to rozpocząć kopiowanie ?"_s,
            ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    const int IdCelu = T->Id;
    // A true result means the lock was not obtained, and the method leaves without the unlock
    // below. The lock is taken after the questions, so it is not held while the user thinks.
    if (core::ZablokujStanowisko(IdCelu)) return;
    bool Skopiowane = false;
    try {
        db::Transaction Tr(core::DajBazeDanych());
        // The result is also true when only the factors changed and the session was refused; the
        // commit then keeps the factors. With false there is nothing to keep.
        if (KopiujDaneStanowiska(*S, *T, W, Tr,
                                 [this](const QString& m) { ui::prompter().message(m, this); })) {
            Tr.commit();
            Skopiowane = true;
        } else {
            Tr.rollback();
        }
    } catch (const std::exception& e) {
        // Nothing of the copy was stored: the target's lists are read again on next use.
        T->ZwolnijListy();
        ui::prompter().message(QString::fromUtf8(e.what()), this);
        ui::prompter().message(u"Kopiowanie zakończone niepowodzeniem"_s, this);
    }
    if (Skopiowane) {
        // The lists are read again, in their order, with the stored copy.
        T->ZwolnijListy();
        ui::prompter().message(u"Kopiowanie zakończone"_s, this);
        if (W.Pomiary && W.Opcje.DataOdniesienia)
            ui::prompter().message(
                u"Pamiętaj, aby zweryfikować daty pomiarów czynników w sesji na stanowisku: \r  "_s +
                    kodINazwa(*Cel),
                this);
        // The copied session can change the target's risk code, so it is worked out again in a
        // separate transaction after the commit. A failure here leaves the stored copy in place
        // and the old codes in memory. The code is kept both in the workstation and in its tree
        // element, so both are set.
        db::guarded(
            [&] {
                db::Transaction Tr(core::DajBazeDanych());
                const int Poziom =
                    ObliczPoziomRyzyka(Tr, IdCelu, TfrmStanowiska::DataStanu(), core::Opcje().OcenaRyzKol);
                Tr.commit();
                T->PoziomRyzyka = Poziom;
                Cel->PoziomRyzyka = Poziom;
            },
            this);
        // The model is told of the change first, so the node is drawn with the new code; then the
        // target becomes current. The click handler is called directly to set the buttons even if
        // the current node did not change.
        if (WezelCelu.isValid()) {
            if (tvStruktPrzeds->ModelStruktury()) tvStruktPrzeds->ModelStruktury()->ElementZmieniony(Cel->Id);
            tvStruktPrzeds->UstawBiezacyWezel(WezelCelu);
            tvStruktPrzeds->setFocus();
            tvStruktPrzedsClick();
        }
    }
    // Reached after success, after a rollback and after an error caught above, so the target does
    // not stay locked. Guarded separately, as the unlock can fail on its own.
    db::guarded([&] { core::OdblokujStanowisko(IdCelu); }, this);
}

// Gives the same window at every call while it exists; WykonajForm is what prepares it for a new
// run.
TfrmKopDanStan* frmKopDanStan() {
    return oknoNaZadanie<TfrmKopDanStan>();
}

// ---------------------------------------------------------------------------------------------
// TfrmKopInfo

TfrmKopInfo::TfrmKopInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmKopInfo"_s);
    ui::setHelpContext(this, TfrmKopDanStan::KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    setMinimumSize(570, 380);
    auto* l = new QVBoxLayout(this);
    pSesje = new QWidget(this);
    pSesje->setObjectName(u"pSesje"_s);
    auto* ls = new QVBoxLayout(pSesje);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(new QLabel(u"Sesje pomiarowe"_s, pSesje));
    lbSesje = new QListWidget(pSesje);
    lbSesje->setObjectName(u"lbSesje"_s);
    lbSesje->setToolTip(u"Lista sesji pomiarowych"_s);
    // Sorting makes the row order differ from the order of the workstation's session list, so a
    // row number cannot serve as an index here; PokazSesje stores the index in each item.
    lbSesje->setSortingEnabled(true);
    ls->addWidget(lbSesje);
    pCzynniki = new QLabel(this);
    pCzynniki->setObjectName(u"pCzynniki"_s);
    lbCzynniki = new QListWidget(this);
    lbCzynniki->setObjectName(u"lbCzynniki"_s);
    lbCzynniki->setToolTip(u"Lista czynników w sesji"_s);
    lbCzynniki->setSortingEnabled(true);
    bOK = przycisk(this, u"bOK"_s, u"Zamknij"_s);
    l->addWidget(pSesje, 1);
    l->addWidget(pCzynniki);
    l->addWidget(lbCzynniki, 1);
    l->addWidget(bOK, 0, Qt::AlignRight);
    connect(bOK, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    connect(lbSesje, &QListWidget::currentRowChanged, this, db::guard([this] { lbSesjeClick(); }, this));
    resize(570, 380);
    core::CzytajRozmiarFormy(this);
}

TfrmKopInfo::~TfrmKopInfo() {
    core::ZapiszRozmiarFormy(this);
}

// Shows the factors on the workstation itself. The session panel is hidden and the label above the
// shared factor list gets a matching text; an element without a workstation leaves the list empty.
void TfrmKopInfo::PokazCzynniki(framework::TStrukt& Element) {
    m_stanowisko = Element.DajStanowisko();
    setWindowTitle(u"Stanowisko: "_s + Element.SkrotNazwa);
    pCzynniki->setText(u"Czynniki na stanowisku"_s);
    pSesje->hide();
    lbCzynniki->clear();
    if (m_stanowisko) lbCzynniki->addItems(m_stanowisko->DajCzynniki().keys());
}

// Shows the sessions, with the factors of the current one below. Both lists are emptied before the
// test for a missing workstation, so nothing of the element shown before remains.
void TfrmKopInfo::PokazSesje(framework::TStrukt& Element) {
    m_stanowisko = Element.DajStanowisko();
    setWindowTitle(u"Stanowisko: "_s + Element.SkrotNazwa);
    pCzynniki->setText(u"Czynniki w sesji"_s);
    lbCzynniki->clear();
    pSesje->show();
    {
        // While the items go in, the current row must not trigger reads of measurements. The block
        // ends with the braces, before setCurrentRow.
        const QSignalBlocker Blokada(lbSesje);
        lbSesje->clear();
        if (!m_stanowisko) return;
        auto& Sesje = m_stanowisko->DajSesje();
        for (int i = 0; i < Sesje.count(); ++i) {
            auto* w = new QListWidgetItem(Sesje.key(i));
            // Remembers the position in the session list: keys "B" and "A" at 0 and 1 are shown as
            // A, B, and the first row then still carries 1.
            w->setData(Qt::UserRole, i);
            lbSesje->addItem(w);
        }
    }
    // The signals work again, so this fires lbSesjeClick and fills the factor list for the first
    // row.
    if (lbSesje->count() > 0) lbSesje->setCurrentRow(0);
}

// Fills the factor list from the measurements of the current session. The stored index is checked
// against the session list as it is now, and a missing row or workstation leaves the factor list
// empty.
void TfrmKopInfo::lbSesjeClick() {
    lbCzynniki->clear();
    QListWidgetItem* w = lbSesje->currentItem();
    if (!w || !m_stanowisko) return;
    auto& Sesje = m_stanowisko->DajSesje();
    const int i = w->data(Qt::UserRole).toInt();
    if (i < 0 || i >= Sesje.count()) return;
    // The measurements may have to be read from the database, so the walk over them has a short
    // transaction of its own.
    db::Transaction Tr(core::DajBazeDanych());
    for (const auto& P : Sesje.object(i)->DajListePom(Tr))
        lbCzynniki->addItem(P->DajNazweCzynn());
    Tr.commit();
}

TfrmKopInfo* frmKopInfo() {
    return oknoNaZadanie<TfrmKopInfo>();
}

} // namespace kelm::registry
