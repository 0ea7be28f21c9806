/*
 * Wraps a GSettings object for one key and passes its change signal on to a callback. The
 * constructor creates the object only after schemaHasKey() has found both schema and key; a null
 * settings pointer marks the unavailable state that the other methods test for.
 */
#include "platform/GSettingsBoolean.h"

#include <gio/gio.h>

#include <string>

struct GSettingsBoolean::Private
{
    GSettings *settings = nullptr;
    std::string key;
    std::function<void()> onChanged;
    gulong handler = 0;
};

namespace {
bool schemaHasKey(const char *schemaId, const char *key)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    // TRUE searches the parent sources too. The schema found is a reference of our own, released
    // below.
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return false;
    const bool hasKey = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    return hasKey;
}

} // namespace

GSettingsBoolean::GSettingsBoolean(const char *schemaId, const char *key,
                                   std::function<void()> onChanged)
    : d(std::make_unique<Private>())
{
    d->key = key;
    d->onChanged = std::move(onChanged);
    if (!schemaHasKey(schemaId, key))
        return;
    d->settings = g_settings_new(schemaId);
    // The detail after "::" limits the signal to this key.
    const std::string signal = "changed::" + d->key;
    using Handler = void (*)(GSettings *, const gchar *, gpointer);
    // Without captures the lambda converts to the plain function pointer that GLib calls; the
    // state comes in through data.
    const Handler changed = [](GSettings *, const gchar *, gpointer data) {
        auto *self = static_cast<Private *>(data);
        if (self->onChanged)
            self->onChanged();
    };
    d->handler = g_signal_connect(d->settings, signal.c_str(), G_CALLBACK(changed), d.get());
}

GSettingsBoolean::~GSettingsBoolean()
{
    if (!d->settings)
        return;
    // Disconnected before the reference is dropped: if something else kept the object alive, its
    // signal would otherwise reach a freed Private.
    g_signal_handler_disconnect(d->settings, d->handler);
    g_object_unref(d->settings);
}

bool GSettingsBoolean::isAvailable() const
{
    return d->settings != nullptr;
}

bool GSettingsBoolean::value(bool fallback) const
{
    // The key must be of Boolean type; the constructor checks only that it exists.
    return d->settings ? g_settings_get_boolean(d->settings, d->key.c_str()) != FALSE : fallback;
}
