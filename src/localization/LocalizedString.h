#pragma once

#include <QString>
#include <QVariantList>

// The interface-text lookup: the key is the Traditional-Chinese text. Safe on any thread.
QString localizedString(const QString &key);

// Formats a printf-style interface text ("%@", "%d", "%ld", "%f", "%%", and positional forms
// such as "%1$@") with the given arguments, in the locale of the language code given.
QString formatString(const QString &format, const QVariantList &arguments,
                     const QString &localeCode);
// Looks the key up, then formats it in the locale of the current interface language.
QString localizedFormat(const QString &key, const QVariantList &arguments);
