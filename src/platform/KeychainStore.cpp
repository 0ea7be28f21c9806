/*
 * Turns accounts and values into calls on the keyring client, and its replies into statuses,
 * optionals and booleans. Lookups keep a missing item apart from a failed call, while read() folds
 * the two together. Saving tries an update first and adds an item only when there was none to
 * update. A failed call is printed before the caller learns of it.
 */
#include "platform/KeychainStore.h"

#include <cstdio>

namespace {
// Long enough for a busy keyring daemon, short enough that a keyring waiting on an unlock
// prompt cannot hold the caller (the main thread) for long.
constexpr std::chrono::milliseconds callTimeout {5000};

QString labelFor(const QString &account)
{
    return QStringLiteral("Lumivane API key (%1)").arg(account);
}
} // namespace

KeychainStore::KeychainStore(const QString &service)
    : m_client(service.toStdString(), callTimeout)
{ }

KeychainStore &KeychainStore::shared()
{
    // Built on the first call and shared from then on.
    static KeychainStore store(QStringLiteral("com.qorvel.lumivane.apiKeys"));
    return store;
}

KeychainStore::ReadResult KeychainStore::lookup(const QString &account) const
{
    return resultOf(account, m_client.lookup(account.toStdString()));
}

std::map<QString, KeychainStore::ReadResult>
KeychainStore::lookupAll(const QStringList &accounts) const
{
    const SecretServiceClient::Replies replies = m_client.lookupAll();
    std::map<QString, ReadResult> results;
    for (const QString &account : accounts) {
        // An account's own reply counts even when the search as a whole failed. Without one, a
        // failed search leaves open whether the item exists, so the account is reported as failed,
        // with a printed line of its own, and not as having no key.
        const auto found = replies.byAccount.find(account.toStdString());
        if (found != replies.byAccount.end())
            results[account] = resultOf(account, found->second);
        else if (replies.search.outcome == SecretServiceClient::Outcome::failed)
            results[account] = resultOf(account, replies.search);
        else
            results[account] = {ReadStatus::notFound, {}};
    }
    return results;
}

KeychainStore::ReadResult KeychainStore::resultOf(const QString &account,
                                                  const SecretServiceClient::Reply &reply)
{
    switch (reply.outcome) {
    case SecretServiceClient::Outcome::done:
        return {ReadStatus::found, QString::fromStdString(reply.value)};
    case SecretServiceClient::Outcome::notFound:
        return {ReadStatus::notFound, {}};
    case SecretServiceClient::Outcome::failed:
        break;
    }
    printFailure(QStringLiteral("讀取"), account, reply);
    return {ReadStatus::failed, {}};
}

std::optional<QString> KeychainStore::read(const QString &account) const
{
    const ReadResult result = lookup(account);
    if (result.status != ReadStatus::found)
        return std::nullopt;
    // An item that holds an empty string comes back as an empty value, not as none.
    return result.value;
}

bool KeychainStore::save(const QString &value, const QString &account) const
{
    // The result is that of remove(), so clearing an account that has no item succeeds too.
    if (value.isEmpty())
        return remove(account);
    const std::string name = account.toStdString();
    const std::string data = value.toStdString();
    const SecretServiceClient::Reply updated = m_client.update(name, data);
    if (updated.outcome == SecretServiceClient::Outcome::done)
        return true;
    if (updated.outcome == SecretServiceClient::Outcome::failed) {
        printFailure(QStringLiteral("更新"), account, updated);
        return false;
    }
    // Only an update that found no item gets this far; one that failed has returned above, so no
    // item is added while it is unknown whether one exists.
    const SecretServiceClient::Reply added
        = m_client.add(name, labelFor(account).toStdString(), data);
    if (added.outcome == SecretServiceClient::Outcome::done)
        return true;
    // Any outcome but done counts as a failure here, notFound included.
    printFailure(QStringLiteral("新增"), account, added);
    return false;
}

bool KeychainStore::remove(const QString &account) const
{
    const SecretServiceClient::Reply reply = m_client.remove(account.toStdString());
    if (reply.outcome != SecretServiceClient::Outcome::failed)
        return true;
    printFailure(QStringLiteral("刪除"), account, reply);
    return false;
}

void KeychainStore::printFailure(const QString &operation, const QString &account,
                                 const SecretServiceClient::Reply &reply)
{
    // Only the error text goes into the line, since a reply's value can be the key itself. A
    // failed lookup of account "demo" with the error "timed out" prints "Keychain 讀取失敗 [demo]:
    // timed out".
    const QString line = QStringLiteral("Keychain ") + operation + QStringLiteral("失敗 [")
        + account + QStringLiteral("]: ") + QString::fromStdString(reply.error);
    std::printf("%s\n", line.toUtf8().constData());
    // Standard output is buffered when it goes to a pipe or a file; the flush makes the line
    // appear at once.
    std::fflush(stdout);
}
