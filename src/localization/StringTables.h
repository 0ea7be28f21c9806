#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QTranslator;

// The interface string tables, one per language code, keyed by the Traditional-Chinese text.
// Loaded once and never changed afterwards, so any thread may read them.
class StringTables
{
public:
    // pathPattern names each table's compiled file, "%1" standing for the language code.
    explicit StringTables(const QString &pathPattern);
    ~StringTables();

    // The tables shipped with the program.
    static const StringTables &bundled();

    // The key's text in the table of code; a miss falls back to English, except for
    // Traditional Chinese, whose texts are the keys; a missing table gives the key.
    QString lookUp(const QString &key, const QString &code) const;

private:
    std::optional<QString> entry(const QString &key, const QString &code) const;

    QHash<QString, std::shared_ptr<QTranslator>> m_tables;
};
