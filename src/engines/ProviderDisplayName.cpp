/*
 * Looks up a provider's name in the string tables and drops a trailing "API" from the looked-up
 * form, not from the key.
 */
#include "engines/ProviderDisplayName.h"

#include "localization/LocalizedString.h"

namespace ProviderDisplayName {

QString shown(const QString &provider)
{
    return localizedString(provider);
}

QString beforeAPI(const QString &provider)
{
    const QString name = shown(provider).trimmed();
    // The size test keeps a name that is only "API" from becoming empty.
    if (name.size() > 3 && name.endsWith(QLatin1String("API"), Qt::CaseInsensitive))
        return name.chopped(3).trimmed();
    return name;
}

} // namespace ProviderDisplayName
