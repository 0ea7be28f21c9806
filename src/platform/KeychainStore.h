#pragma once

#include "platform/SecretServiceClient.h"

#include <QString>
#include <QStringList>

#include <map>

#include <optional>

// The API keys' store: generic secrets of one service in the desktop keyring, one item per
// account. A failure never reaches the user; it prints the line
// "Keychain <operation>失敗 [<account>]: <message>" on standard output (never the key).
class KeychainStore final
{
public:
    enum class ReadStatus { found, notFound, failed };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::notFound;
        QString value;
    };

    explicit KeychainStore(const QString &service);

    // The store of the API keys, service "com.qorvel.lumivane.apiKeys".
    static KeychainStore &shared();

    // Tells a failed read apart from an account that has no item.
    ReadResult lookup(const QString &account) const;
    // The lookups of several accounts at once, in one search of the keyring.
    std::map<QString, ReadResult> lookupAll(const QStringList &accounts) const;
    // The stored value, or none when there is none or it could not be read.
    std::optional<QString> read(const QString &account) const;
    // An empty value deletes the item.
    bool save(const QString &value, const QString &account) const;
    // True also when the account had no item.
    bool remove(const QString &account) const;

private:
    static ReadResult resultOf(const QString &account, const SecretServiceClient::Reply &reply);
    static void printFailure(const QString &operation, const QString &account,
                             const SecretServiceClient::Reply &reply);

    SecretServiceClient m_client;
};
