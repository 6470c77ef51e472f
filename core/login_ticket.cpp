#include "core/login_ticket.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <sodium.h>

#include <QByteArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

constexpr size_t kBajtyBiletu = 32;

void usunWygasle(db::Transaction& tr, const QDateTime& teraz) {
    db::Query q(tr, u"DELETE FROM ALoginTicket WHERE ExpiresAt < :Teraz"_s);
    q.bind(u"Teraz"_s, teraz).exec();
}

} // namespace

QString zmiennaBiletuLogowania() {
    return u"KELM_LOGIN_TICKET"_s;
}

QString skrotBiletu(const QString& Bilet) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium: inicjalizacja nie powiodła się");
    const QByteArray tekst = Bilet.toUtf8();
    unsigned char skrot[crypto_generichash_BYTES];
    crypto_generichash(skrot, sizeof skrot, reinterpret_cast<const unsigned char*>(tekst.constData()),
                       size_t(tekst.size()), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(skrot), sizeof skrot).toHex());
}

QString UtworzBiletLogowania(db::Database& Db, int UserId, const QDateTime& Teraz) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium: inicjalizacja nie powiodła się");
    QByteArray losowe(int(kBajtyBiletu), Qt::Uninitialized);
    randombytes_buf(losowe.data(), kBajtyBiletu);
    const QString bilet =
        QString::fromLatin1(losowe.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    sodium_memzero(losowe.data(), kBajtyBiletu);

    db::Transaction tr(Db);
    usunWygasle(tr, Teraz);
    db::Query q(
        tr,
        u"INSERT INTO ALoginTicket (TicketHash, UserId, ExpiresAt) VALUES (:Hash, :UserId, :ExpiresAt)"_s);
    q.bind(u"Hash"_s, skrotBiletu(bilet))
        .bind(u"UserId"_s, UserId)
        .bind(u"ExpiresAt"_s, Teraz.addSecs(WaznoscBiletuSekundy))
        .exec();
    tr.commit();
    return bilet;
}

std::optional<int> ZuzyjBiletLogowania(db::Database& Db, const QString& Bilet, const QDateTime& Teraz) {
    if (Bilet.isEmpty()) return std::nullopt;
    const QString hash = skrotBiletu(Bilet);
    try {
        db::Transaction tr(Db);
        std::optional<int> uzytkownik;
        {
            db::Query q(tr, u"SELECT UserId, ExpiresAt FROM ALoginTicket WHERE TicketHash = :Hash"_s);
            q.bind(u"Hash"_s, hash).exec();
            if (q.next() && q.value(1).toDateTime() >= Teraz) uzytkownik = q.value(0).toInt();
        }
        db::Query del(tr, u"DELETE FROM ALoginTicket WHERE TicketHash = :Hash"_s);
        del.bind(u"Hash"_s, hash).exec();
        // Whoever deleted the row first owns the ticket: no row deleted here means another
        // process has used it since it was read.
        if (del.rowsAffected() == 0) uzytkownik.reset();
        usunWygasle(tr, Teraz);
        tr.commit();
        return uzytkownik;
    } catch (const db::DbError&) {
        // Another process is using the same ticket right now (a lock conflict, or "cannot update
        // erased record" when it deleted the row first), or the ticket cannot be checked at all:
        // either way this process has no valid ticket, and the login window opens.
        return std::nullopt;
    }
}

QString PobierzBiletZeSrodowiska() {
    const QByteArray nazwa = zmiennaBiletuLogowania().toLatin1();
    const QString bilet = qEnvironmentVariable(nazwa.constData());
    qunsetenv(nazwa.constData());
    return bilet;
}

} // namespace kelm::core
