/*
 * Carries out card work for a factor by finding its route in the family registry and running what
 * the route makes. An editor lives just for its modal call, whereas a printout lives as long as
 * its preview window. Deleting detail rows goes by factor code alone, across the table pairs of
 * all its card versions, inside the caller's transaction.
 */
#include "framework/card_dispatch.h"

#include "framework/card_editor.h"
#include "framework/card_printout.h"
#include "framework/family_registry.h"
#include "output/preview_window.h"
#include "platform/db/query.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {
// The QPointer becomes null by itself when the editor is destroyed, so EdytorKarty() needs no
// reset after a normal close or an exception.
QPointer<TBaseForm>& edytor() {
    static QPointer<TBaseForm> e;
    return e;
}
} // namespace

bool EdytujKarteCzynnika(QWidget* parent, int IdPCzynSes, int IdSesji, int KodCzynnika, int WersjaKarty) {
    if (!FamilyRegistry::exists()) return false;
    const CardEditorRoute* route = FamilyRegistry::current().cardEditor(KodCzynnika, WersjaKarty);
    if (!route || !route->make) return false;
    return OtworzEdytorKarty(parent, *route, IdPCzynSes, IdSesji, KodCzynnika);
}

bool OtworzEdytorKarty(QWidget* parent, const CardEditorRoute& Route, int IdPCzynSes, int IdSesji,
                       int KodCzynnika) {
    std::unique_ptr<TBaseForm> form = Route.make(parent);
    if (!form) return false;
    // Must be set before WykonajForm, which returns only after the modal dialog has closed;
    // dialogs opened from the editor read it meanwhile.
    edytor() = form.get();
    return form->WykonajForm(Route.usesDetail, Route.usesSubDetail, IdPCzynSes, IdSesji, KodCzynnika,
                             Route.helpContext);
}

TBaseForm* EdytorKarty() {
    return edytor().data();
}

int KontekstPomocyKarty(int KodCzynnika, int WersjaKarty) {
    const CardEditorRoute* route =
        FamilyRegistry::exists() ? FamilyRegistry::current().cardEditor(KodCzynnika, WersjaKarty) : nullptr;
    return route ? route->helpContext : kKontekstPomocyKart;
}

bool DrukujKarteCzynnika(QWidget* parent, int IdPCzynSes, int KodCzynnika, bool Pelny, int WersjaKarty) {
    if (!FamilyRegistry::exists()) return false;
    const CardPrintoutRoute* route =
        FamilyRegistry::current().cardPrintout({IdPCzynSes, KodCzynnika, WersjaKarty});
    if (!route || !route->make) return false;
    std::unique_ptr<TRepForm> wydruk = route->make();
    if (!wydruk) return false;
    return DrukujKartePom(parent, std::move(wydruk), route->usesDetail, IdPCzynSes, Pelny);
}

bool DrukujKartePom(QWidget* parent, std::unique_ptr<TRepForm> Wydruk, bool UzywaPTbl, int IdPCzynSes,
                    bool Pelny) {
    Wydruk->Primary->setEnabled(Pelny);
    // With a preview window, ownership passes to the handler that deletes the printout when that
    // window is destroyed. Without one, release() is not reached and the unique_ptr frees the
    // printout on return.
    if (output::TfrmPodglad* podglad = Wydruk->DrukujKarte(UzywaPTbl, IdPCzynSes, parent))
        QObject::connect(podglad, &QObject::destroyed, [w = Wydruk.release()] { delete w; });
    return true;
}

void UsunDaneSzczCzynn(int IdSesji, int KodCzynnika, int IdCzynn, db::Transaction& Tr) {
    if (!FamilyRegistry::exists()) return;
    // What the detail rows point to goes first, while the rows still say what it is.
    FamilyRegistry::current().detailDeleting(IdSesji, KodCzynnika, Tr);
    for (const CardTablePair& p : FamilyRegistry::current().cardTables(KodCzynnika)) {
        // Table names come only from the families' registrations.
        db::Query& q = Tr.prepared(u"DELETE FROM "_s + p.detailTable + u" WHERE ID IN (SELECT ID FROM "_s +
                                   p.cardTable + u" WHERE IDSESJAPOM = :IdSes"_s +
                                   (IdCzynn != 0 ? u" AND IDCZYNN = :IdCzynn)"_s : u")"_s));
        q.bind(u"IdSes"_s, IdSesji);
        // Bound under the same condition that put :IdCzynn into the text; with 0 the statement has
        // only :IdSes and covers the whole session.
        if (IdCzynn != 0) q.bind(u"IdCzynn"_s, IdCzynn);
        q.exec();
    }
}

void UsunDaneSzczSesji(int IdSesji, int IdCzynn, db::Transaction& Tr) {
    // The codes are read to the end first, so the deletions below do not run in the middle of this
    // query on the same transaction.
    QList<int> Kody;
    {
        db::Query& q = Tr.prepared(u"SELECT IDCZYNN FROM PCZYNSES WHERE IDSESJAPOM = :IdSes ORDER BY ID"_s);
        q.bind(u"IdSes"_s, IdSesji);
        q.exec();
        while (q.next())
            Kody << q.value(0).toInt();
    }
    for (int Kod : Kody) {
        if (IdCzynn == 0) {
            UsunDaneSzczCzynn(IdSesji, Kod, 0, Tr);
        } else if (Kod == IdCzynn) {
            UsunDaneSzczCzynn(IdSesji, IdCzynn, IdCzynn, Tr);
            // One call already covers all card rows of this factor in the session, so further rows
            // with the same code need no second pass.
            break;
        }
    }
}

} // namespace kelm::framework
