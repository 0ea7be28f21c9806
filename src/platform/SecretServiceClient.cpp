/*
 * Reads, writes and deletes UTF-8 secrets in the desktop keyring through blocking libsecret calls,
 * with the schema name and an account attribute as the key. Each public method builds a schema and
 * a Deadline, whose thread cancels whatever call is still running when the time-out passes. Apart
 * from add, which stores straight away, the methods go through findItems first and touch an item
 * only once that search has succeeded. Failures travel back as Reply values holding an outcome and
 * a text, with GLib errors turned into that text on the way.
 */
#include "platform/SecretServiceClient.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Cancels the libsecret call it is handed to once the time-out passes.
class Deadline
{
public:
    // The time starts here and covers all the calls that share this object. With a time-out of
    // 5000 ms, a connection that takes 3000 ms leaves 2000 ms for the search and the action after
    // it.
    explicit Deadline(std::chrono::milliseconds timeout)
        : m_timeout(timeout)
        , m_cancellable(g_cancellable_new())
        , m_watch([this] {
            std::unique_lock lock(m_mutex);
            // The wait returns the value of m_done, so a spurious wake-up does not count as a
            // time-out, and a destructor that finished before this thread began to wait is still
            // noticed.
            if (!m_finished.wait_for(lock, m_timeout, [this] { return m_done; })) {
                // Set before the cancellation and under the lock, so a call that fails because of
                // it finds the flag already set in failure.
                m_expired = true;
                g_cancellable_cancel(m_cancellable);
            }
        })
    { }
    ~Deadline()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        // The thread must be woken and joined before the cancellable is released, because it may
        // still be about to cancel it. Without the wake-up, the join would last until the
        // time-out.
        m_finished.notify_one();
        m_watch.join();
        g_object_unref(m_cancellable);
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

    GCancellable *cancellable() const { return m_cancellable; }

    // The error text of a failed call: a cancellation caused by the time-out says so.
    std::string failure(const GError *error)
    {
        std::lock_guard lock(m_mutex);
        // Once the time has passed, the time-out text replaces whatever error the call gave, even
        // one with another cause.
        if (m_expired) {
            return "the Secret Service did not answer within " + std::to_string(m_timeout.count())
                + " ms";
        }
        return error ? error->message : "unknown error";
    }

private:
    std::chrono::milliseconds m_timeout;
    GCancellable *m_cancellable;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_expired = false;
    std::thread m_watch; // last: starts once everything above exists
};

struct ErrorDeleter
{
    void operator()(GError *error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

struct ItemsDeleter
{
    void operator()(GList *items) const { g_list_free_full(items, g_object_unref); }
};
using ItemsPtr = std::unique_ptr<GList, ItemsDeleter>;

SecretServiceClient::Reply failed(std::string message)
{
    return {SecretServiceClient::Outcome::failed, {}, std::move(message)};
}

// The schema borrows the characters of name, so the string must outlive each use of the schema.
SecretSchema makeSchema(const std::string &name)
{
    // Zeroing the whole struct also ends the attribute list: the entry after account has a null
    // name.
    SecretSchema schema {};
    schema.name = name.c_str();
    // With this flag the schema name is part of the match, so an item with the same account under
    // another schema is not found.
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

// The matching items, unlocked where the keyring allows it, with their secrets loaded. Without
// an account, every item of the schema.
SecretServiceClient::Reply findItems(const SecretSchema &schema, const std::string *account,
                                     Deadline &deadline, ItemsPtr &items)
{
    GError *rawError = nullptr;
    SecretService *service
        = secret_service_get_sync(SECRET_SERVICE_NONE, deadline.cancellable(), &rawError);
    ErrorPtr error(rawError);
    if (!service)
        return failed(deadline.failure(error.get()));
    GHashTable *attributes = account
        ? secret_attributes_build(&schema, "account", account->c_str(), nullptr)
        : secret_attributes_build(&schema, nullptr);
    // For one account the search stops at a single match; SECRET_SEARCH_ALL is added only when the
    // whole schema is listed.
    const int flags
        = SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS | (account ? 0 : SECRET_SEARCH_ALL);
    GList *found = secret_service_search_sync(service, &schema, attributes,
                                              static_cast<SecretSearchFlags>(flags),
                                              deadline.cancellable(), &rawError);
    g_hash_table_unref(attributes);
    g_object_unref(service);
    error.reset(rawError);
    // A null list can mean either a failure or no match, so the error is what separates failed
    // from notFound.
    if (error)
        return failed(deadline.failure(error.get()));
    items.reset(found);
    if (!found)
        return {SecretServiceClient::Outcome::notFound, {}, {}};
    // A locked item is one the keyring would not open (no prompt, or the prompt was refused).
    // Every item of the schema is judged one by one.
    for (GList *item = found; item && account; item = item->next) {
        // This check is for a single account only. When the whole schema is listed, a locked item
        // does not fail the search; secretOf gives that item its own failed reply.
        if (secret_item_get_locked(SECRET_ITEM(item->data)))
            return failed("the keyring is locked");
    }
    return {SecretServiceClient::Outcome::done, {}, {}};
}

// The secret of an open item.
SecretServiceClient::Reply secretOf(SecretItem *item)
{
    if (secret_item_get_locked(item))
        return failed("the keyring is locked");
    SecretValue *secret = secret_item_get_secret(item);
    if (!secret)
        return failed("the item holds no secret");
    gsize length = 0;
    const gchar *bytes = secret_value_get(secret, &length);
    SecretServiceClient::Reply reply {
        SecretServiceClient::Outcome::done, std::string(bytes, length), {}};
    // The reply already holds its own copy of the bytes, so the secret can be released before the
    // check below. That check gets an explicit length, so a zero byte inside the secret is
    // rejected too.
    secret_value_unref(secret);
    if (!g_utf8_validate(reply.value.data(), static_cast<gssize>(reply.value.size()), nullptr))
        return failed("the stored secret is not UTF-8 text");
    return reply;
}

// A call's outcome from its success flag and error, which it frees.
SecretServiceClient::Reply outcomeOf(bool succeeded, GError *rawError, Deadline &deadline)
{
    // After a success the pointer is null and nothing is freed.
    ErrorPtr error(rawError);
    if (!succeeded)
        return failed(deadline.failure(error.get()));
    return {SecretServiceClient::Outcome::done, {}, {}};
}

// Runs action on the account's items once they are found and open; otherwise the search's own
// outcome is the reply.
template<typename Action>
SecretServiceClient::Reply withItems(const std::string &schemaName,
                                     std::chrono::milliseconds timeout, const std::string &account,
                                     Action action)
{
    const SecretSchema schema = makeSchema(schemaName);
    // Declared before the items and passed on to action, so the search and the action draw on one
    // time-out.
    Deadline deadline(timeout);
    ItemsPtr items;
    SecretServiceClient::Reply reply = findItems(schema, &account, deadline, items);
    if (reply.outcome != SecretServiceClient::Outcome::done)
        return reply;
    // Reached only with outcome done, which findItems gives only for a list with at least one
    // item; actions may therefore use items->data without a null test.
    return action(items.get(), deadline);
}

} // namespace

SecretServiceClient::SecretServiceClient(std::string schemaName, std::chrono::milliseconds timeout)
    : m_schemaName(std::move(schemaName))
    , m_timeout(timeout)
{ }

SecretServiceClient::Reply SecretServiceClient::lookup(const std::string &account) const
{
    return withItems(m_schemaName, m_timeout, account,
                     [](GList *items, Deadline &) { return secretOf(SECRET_ITEM(items->data)); });
}

SecretServiceClient::Replies SecretServiceClient::lookupAll() const
{
    const SecretSchema schema = makeSchema(m_schemaName);
    Deadline deadline(m_timeout);
    ItemsPtr items;
    Replies replies;
    // After a failed or empty search the list is null, so the loop is skipped and byAccount stays
    // empty; the caller tells the two apart by the search outcome.
    replies.search = findItems(schema, nullptr, deadline, items);
    for (GList *item = items.get(); item; item = item->next) {
        GHashTable *attributes = secret_item_get_attributes(SECRET_ITEM(item->data));
        const auto *account
            = static_cast<const gchar *>(g_hash_table_lookup(attributes, "account"));
        // The first item of an account is its key, as a lookup of that account alone finds.
        if (account && !replies.byAccount.count(account))
            replies.byAccount.emplace(account, secretOf(SECRET_ITEM(item->data)));
        // The account text belongs to this table, so the table is released only after its last
        // use.
        g_hash_table_unref(attributes);
    }
    return replies;
}

SecretServiceClient::Reply SecretServiceClient::update(const std::string &account,
                                                       const std::string &value) const
{
    // Changes the secret of an existing item and leaves its label alone. An unknown account gives
    // notFound and nothing is created.
    return withItems(m_schemaName, m_timeout, account, [&](GList *items, Deadline &deadline) {
        SecretValue *secret
            = secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain");
        GError *error = nullptr;
        const bool stored = secret_item_set_secret_sync(SECRET_ITEM(items->data), secret,
                                                        deadline.cancellable(), &error);
        secret_value_unref(secret);
        return outcomeOf(stored, error, deadline);
    });
}

SecretServiceClient::Reply SecretServiceClient::add(const std::string &account,
                                                    const std::string &label,
                                                    const std::string &value) const
{
    const SecretSchema schema = makeSchema(m_schemaName);
    Deadline deadline(m_timeout);
    GError *error = nullptr;
    // An item in the default collection with the same schema and account is overwritten, not
    // duplicated. The null at the end closes the list of attribute pairs.
    const bool stored = secret_password_store_sync(
        &schema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), deadline.cancellable(),
        &error, "account", account.c_str(), nullptr);
    return outcomeOf(stored, error, deadline);
}

SecretServiceClient::Reply SecretServiceClient::remove(const std::string &account) const
{
    // Searching first: the service's own clear skips locked items and still reports success.
    return withItems(m_schemaName, m_timeout, account, [](GList *items, Deadline &deadline) {
        for (GList *item = items; item; item = item->next) {
            GError *error = nullptr;
            const bool deleted
                = secret_item_delete_sync(SECRET_ITEM(item->data), deadline.cancellable(), &error);
            // The first item that cannot be deleted ends the loop, and its error becomes the
            // reply.
            if (!deleted)
                return outcomeOf(false, error, deadline);
        }
        return Reply {Outcome::done, {}, {}};
    });
}
