/*
 * Loads one QTranslator per language code at construction and resolves a key through them: the
 * requested table first, then English, then the key itself. A code whose file fails to load gets
 * no entry in the map, and lookUp then returns the key without trying English.
 */
#include "localization/StringTables.h"

#include <QTranslator>

namespace {
const char *const tableContext = "Lumivane";
}

StringTables::StringTables(const QString &pathPattern)
{
    for (const char *code : {"zh-Hant", "zh-Hans", "en", "ja", "ko"}) {
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(pathPattern.arg(QLatin1String(code))))
            m_tables.insert(QLatin1String(code), translator);
    }
}

StringTables::~StringTables() = default;

const StringTables &StringTables::bundled()
{
    static const StringTables tables(QStringLiteral(":/i18n/lumivane_%1.qm"));
    return tables;
}

std::optional<QString> StringTables::entry(const QString &key, const QString &code) const
{
    const auto table = m_tables.value(code);
    if (!table)
        return std::nullopt;
    // An empty result means the table has no text for this key, while nullopt means there is no
    // table.
    return table->translate(tableContext, key.toUtf8().constData());
}

QString StringTables::lookUp(const QString &key, const QString &code) const
{
    const std::optional<QString> own = entry(key, code);
    if (!own)
        return key;
    if (!own->isEmpty())
        return *own;
    if (code == QLatin1String("zh-Hant"))
        return key;
    const std::optional<QString> english = entry(key, QStringLiteral("en"));
    return english && !english->isEmpty() ? *english : key;
}
