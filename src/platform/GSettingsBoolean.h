#pragma once

#include <functional>
#include <memory>

// One Boolean key of a GSettings schema, read live and watched for changes. A schema or key that
// is not installed is simply unavailable (GLib would abort on it). Kept free of Qt headers:
// GLib's headers and Qt's keywords do not mix.
class GSettingsBoolean
{
public:
    // onChanged runs on the main thread, from the GLib main loop that Qt's event loop drives.
    GSettingsBoolean(const char *schemaId, const char *key, std::function<void()> onChanged);
    ~GSettingsBoolean();
    GSettingsBoolean(const GSettingsBoolean &) = delete;
    GSettingsBoolean &operator=(const GSettingsBoolean &) = delete;

    bool isAvailable() const;
    // The key's value, or fallback when the key is unavailable.
    bool value(bool fallback) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
