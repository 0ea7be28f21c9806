#pragma once

#include <chrono>
#include <map>
#include <string>

// The desktop's Secret Service (libsecret) for the generic secrets of one schema, each keyed by
// its "account" attribute. Kept free of Qt types: libsecret's glib headers clash with Qt's
// macros, so only SecretServiceClient.cpp includes them.
//
// Every call blocks for at most `timeout`: a keyring that would wait on an unlock prompt, or a
// bus that never answers, turns into a failure instead of a hung caller.
class SecretServiceClient
{
public:
    enum class Outcome { done, notFound, failed };
    struct Reply
    {
        Outcome outcome = Outcome::failed;
        std::string value; // the secret, for a lookup that found one
        std::string error; // the service's own text, for a failure
    };

    SecretServiceClient(std::string schemaName, std::chrono::milliseconds timeout);

    // done with the value; notFound when no item matches.
    Reply lookup(const std::string &account) const;
    // Every account's lookup in one search: an account without an item is not among them; when
    // the search itself fails, none is, and search tells why.
    struct Replies
    {
        Reply search;
        std::map<std::string, Reply> byAccount;
    };
    Replies lookupAll() const;
    // Replaces the secret of the existing item, keeping its other attributes; notFound when
    // there is none.
    Reply update(const std::string &account, const std::string &value) const;
    // Creates the item in the default collection.
    Reply add(const std::string &account, const std::string &label, const std::string &value) const;
    // notFound when there was nothing to delete.
    Reply remove(const std::string &account) const;

private:
    std::string m_schemaName;
    std::chrono::milliseconds m_timeout;
};
