/*
 * Locks or unlocks the default collection over D-Bus. withDefaultCollection connects, looks up the
 * path, runs the caller's action and releases what it obtained. The action reports success and may
 * fill the shared GError, which takeError turns into the returned text.
 */
#include "support/KeyringLock.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

namespace {
// Takes ownership of error and frees it. A null error still gives a non-empty text, because an
// empty string would mean success.
std::string takeError(GError *error)
{
    std::string message = error ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return message;
}

// Runs action with the service and the default collection's own path (not its alias, which
// neither call accepts). Gives the error text, empty on success.
template<typename Action> std::string withDefaultCollection(Action action)
{
    GError *error = nullptr;
    // The session is opened here because unlocking encodes the password for it.
    SecretService *secrets = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!secrets)
        return takeError(error);
    gchar *path = secret_service_read_alias_dbus_path_sync(secrets, "default", nullptr, &error);
    // A null path skips the action and counts as a failure.
    const bool succeeded = path && action(secrets, path, &error);
    g_free(path);
    g_object_unref(secrets);
    return succeeded ? std::string() : takeError(error);
}
} // namespace

namespace KeyringLock {

std::string lockDefaultCollection()
{
    return withDefaultCollection([](SecretService *secrets, const gchar *path, GError **error) {
        const gchar *paths[] = {path, nullptr};
        gchar **lockedPaths = nullptr;
        const gint locked
            = secret_service_lock_dbus_paths_sync(secrets, paths, nullptr, &lockedPaths, error);
        g_strfreev(lockedPaths);
        // Zero newly locked collections still counts as success; only a negative result is a
        // failure.
        return locked >= 0;
    });
}

std::string unlockDefaultCollection(const std::string &password)
{
    return withDefaultCollection([&](SecretService *secrets, const gchar *path, GError **error) {
        // A length of -1 takes the password up to its terminating null.
        SecretValue *value = secret_value_new(password.c_str(), -1, "text/plain");
        GVariant *secret = secret_service_encode_dbus_secret(secrets, value);
        secret_value_unref(value);
        GVariant *reply = g_dbus_connection_call_sync(
            g_dbus_proxy_get_connection(G_DBUS_PROXY(secrets)), "org.freedesktop.secrets",
            "/org/freedesktop/secrets", "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
            "UnlockWithMasterPassword", g_variant_new("(o@(oayays))", path, secret), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error);
        if (reply)
            g_variant_unref(reply);
        return reply != nullptr;
    });
}

} // namespace KeyringLock
