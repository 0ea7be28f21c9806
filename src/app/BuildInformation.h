#pragma once

#include <QString>
#include <QVariantMap>

// What the running build is: shown in the launch line and the About section.
struct BuildInformation
{
    QString version;
    QString build;
    QString bundleIdentifier;

    // Read from the build's own information every time; nothing is cached.
    static BuildInformation current();
    // From an information dictionary ("CFBundleShortVersionString", "CFBundleVersion",
    // "CFBundleIdentifier"); a missing or non-string value reads as "Unknown".
    static BuildInformation fromInfo(const QVariantMap &info);
    static QVariantMap currentInfo();

    QString summary() const;
};
