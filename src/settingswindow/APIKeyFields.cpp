#include "settingswindow/APIKeyFields.h"

#include "engines/APIKeys.h"
#include "platform/KeychainStore.h"
#include "settings/UserDefaults.h"

#include <QCoreApplication>

namespace {
constexpr int saveDelayMs = 500;
}

APIKeyFields::APIKeyFields(QObject *parent)
    : QObject(parent)
{
    for (const QString &name : APIKeys::all)
        m_texts.insert(name, readAPIKey(name, name, UserDefaults::standard()).value_or(QString()));
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &APIKeyFields::flush);
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &APIKeyFields::flush);
}

std::optional<QString> APIKeyFields::account(TranslationEngine engine)
{
    return APIKeys::accountFor(engine);
}

void APIKeyFields::setText(const QString &account, const QString &text)
{
    if (m_texts.value(account) == text)
        return;
    m_texts.insert(account, text);
    m_unsaved.insert(account);
    m_saveTimer.start();
    emit textChanged(account);
}

void APIKeyFields::flush()
{
    m_saveTimer.stop();
    const QSet<QString> accounts = std::exchange(m_unsaved, {});
    for (const QString &name : accounts)
        save(name);
}

void APIKeyFields::save(const QString &account)
{
    // Saved as typed: the readers trim. An empty text deletes the item. A failed write has
    // printed its line; the legacy copy stays, and the next edit tries again.
    if (KeychainStore::shared().save(m_texts.value(account), account))
        UserDefaults::standard().remove(account);
}
