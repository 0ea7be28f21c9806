#pragma once

#include "engines/TranslationEngine.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

// The texts of the form's API-key fields, one per engine account. Each starts as the key kept
// in the keychain (a copy left in the settings is moved there on that read). Edits are saved
// to the keychain shortly after typing stops, so typing never waits for the keyring; whatever
// is still unsaved is written when flush() runs (leaving the field, closing the window, quit).
class APIKeyFields : public QObject
{
    Q_OBJECT
public:
    explicit APIKeyFields(QObject *parent = nullptr);

    // The account (and legacy settings key) of a remote engine's key; none for on-device.
    static std::optional<QString> account(TranslationEngine engine);

    QString text(const QString &account) const { return m_texts.value(account); }
    void setText(const QString &account, const QString &text);
    void flush();
    void setSaveDelayForTesting(int milliseconds) { m_saveTimer.setInterval(milliseconds); }

signals:
    void textChanged(const QString &account);

private:
    void save(const QString &account);

    QHash<QString, QString> m_texts;
    QSet<QString> m_unsaved;
    QTimer m_saveTimer;
};
