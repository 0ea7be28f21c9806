#include "support/HistoryStoreFixture.h"

#include "history/HistoryFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString historyPath(const QTemporaryDir &dir)
{
    return dir.path() + QStringLiteral("/Lumivane/history.json");
}
} // namespace

HistoryStoreFixture::HistoryStoreFixture(const HistoryItems &entries)
{
    const QString path = historyPath(m_dir);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!entries.isEmpty()) {
        QString error;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(*HistoryFileFormat::encode(entries, &error));
    }
    m_store = std::make_unique<HistoryManager>(QUrl::fromLocalFile(path));
    settle();
}

void HistoryStoreFixture::settle()
{
    QCoreApplication::sendPostedEvents(m_store.get());
    m_store->waitForPendingWrites(60000);
}

std::optional<HistoryItems> HistoryStoreFixture::fileEntries() const
{
    QFile file(historyPath(m_dir));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString error;
    return HistoryFileFormat::decode(file.readAll(), &error);
}

HistoryItems HistoryStoreFixture::numbered(int count)
{
    HistoryItems items;
    for (int i = 0; i < count; ++i)
        items.append(entry(QStringLiteral("source %1").arg(i),
                           QStringLiteral("translation %1").arg(i), 780000000.25 - i * 60));
    return items;
}

HistoryItem HistoryStoreFixture::entry(const QString &source, const QString &translation,
                                       double timestamp, bool starred)
{
    HistoryItem item;
    item.originalText = source;
    item.translatedText = translation;
    item.timestamp = timestamp;
    item.isStarred = starred;
    return item;
}
