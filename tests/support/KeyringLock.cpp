#include "support/KeyringLock.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

namespace {
std::string takeError(GError *error)
{
    std::string message = error ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return message;
}

SecretService *service(GError **error)
{
    return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error);
}

// The default alias resolves to the collection's own path, which both calls need.
std::string resolvedCollection(SecretService *secrets, GError **error)
{
    gchar *path = secret_service_read_alias_dbus_path_sync(secrets, "default", nullptr, error);
    std::string resolved = path ? path : "";
    g_free(path);
    return resolved;
}
} // namespace

namespace KeyringLock {

std::string lockDefaultCollection()
{
    GError *error = nullptr;
    SecretService *secrets = service(&error);
    if (!secrets)
        return takeError(error);
    const std::string collection = resolvedCollection(secrets, &error);
    if (collection.empty()) {
        g_object_unref(secrets);
        return takeError(error);
    }
    const gchar *paths[] = {collection.c_str(), nullptr};
    gchar **lockedPaths = nullptr;
    const gint locked
        = secret_service_lock_dbus_paths_sync(secrets, paths, nullptr, &lockedPaths, &error);
    g_strfreev(lockedPaths);
    g_object_unref(secrets);
    if (locked < 0)
        return takeError(error);
    return {};
}

std::string unlockDefaultCollection(const std::string &password)
{
    GError *error = nullptr;
    SecretService *secrets = service(&error);
    if (!secrets)
        return takeError(error);
    const std::string collection = resolvedCollection(secrets, &error);
    if (collection.empty()) {
        g_object_unref(secrets);
        return takeError(error);
    }
    SecretValue *value = secret_value_new(password.c_str(), -1, "text/plain");
    GVariant *secret = secret_service_encode_dbus_secret(secrets, value);
    secret_value_unref(value);
    GVariant *reply = g_dbus_connection_call_sync(
        g_dbus_proxy_get_connection(G_DBUS_PROXY(secrets)), "org.freedesktop.secrets",
        "/org/freedesktop/secrets", "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
        "UnlockWithMasterPassword", g_variant_new("(o@(oayays))", collection.c_str(), secret),
        nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    g_object_unref(secrets);
    if (!reply)
        return takeError(error);
    g_variant_unref(reply);
    return {};
}

} // namespace KeyringLock
