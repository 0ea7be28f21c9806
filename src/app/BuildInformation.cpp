/*
 * Turns the version, build and bundle identifier compiled in as macros into a value and a one-line
 * summary. current() builds a fresh dictionary and sends it through fromInfo, so both ways in
 * share one fallback text.
 */
#include "app/BuildInformation.h"

#include "BuildConfig.h"

namespace {
QString stringEntry(const QVariantMap &info, const QString &key)
{
    const QVariant value = info.value(key);
    // Only an exact QString counts: the number 42 would convert in toString(), yet it reads as
    // "Unknown" here, like the invalid QVariant of a missing key.
    if (value.typeId() != QMetaType::QString)
        return QStringLiteral("Unknown");
    return value.toString();
}
} // namespace

QVariantMap BuildInformation::currentInfo()
{
    return {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral(LUMIVANE_VERSION)},
            {QStringLiteral("CFBundleVersion"), QStringLiteral(LUMIVANE_BUILD)},
            {QStringLiteral("CFBundleIdentifier"), QStringLiteral(LUMIVANE_BUNDLE_IDENTIFIER)}};
}

BuildInformation BuildInformation::current()
{
    return fromInfo(currentInfo());
}

BuildInformation BuildInformation::fromInfo(const QVariantMap &info)
{
    return {stringEntry(info, QStringLiteral("CFBundleShortVersionString")),
            stringEntry(info, QStringLiteral("CFBundleVersion")),
            stringEntry(info, QStringLiteral("CFBundleIdentifier"))};
}

QString BuildInformation::summary() const
{
    return QStringLiteral("Lumivane ") + version + QStringLiteral(" (Build ") + build
        + QStringLiteral(")") + QStringLiteral(" \u2014 Bundle ID: ") + bundleIdentifier;
}
