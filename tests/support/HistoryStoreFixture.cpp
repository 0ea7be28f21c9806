/*
 * Sets up a history store on a file inside a temporary directory and builds entries to fill it
 * with. The constructor writes the file first, then opens the store on it and settles. Tests
 * change the store, call settle() and read the file back through fileEntries(), which bypasses the
 * store. The store is declared after the directory, so it is destroyed before its folder is
 * removed.
 */
#include "support/HistoryStoreFixture.h"

#include "history/HistoryFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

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
    // With no entries only the folder is created, so the store starts without a file.
    if (!entries.isEmpty()) {
        QString error;
        // Closed at the end of this block, so the bytes are written out before the store opens the
        // file.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(*HistoryFileFormat::encode(entries, &error));
    }
    m_store = std::make_unique<HistoryManager>(QUrl::fromLocalFile(path));
    settle();
}

void HistoryStoreFixture::settle()
{
    // Delivered first because these events can schedule writes; waiting before them would miss
    // those writes.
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
    // Entry 2 is "source 2" at 780000000.25 - 120 = 779999880.25; a fraction of .25 is exact in a
    // double.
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

HistoryItems HistoryStoreFixture::mixedLanguages(int count)
{
    const QList<std::pair<QString, QString>> pairs {
        {"Open the settings to choose a translation engine.", "打開設定以選擇翻譯引擎。"},
        {"ファイルを保存しました", "The file has been saved"},
        {"Keyboard shortcuts", "鍵盤快捷鍵"},
        {"このアプリケーションは画面上の文字を認識して翻訳します。\n範囲を選んでください。",
         "This application recognizes and translates the text on the screen.\nPlease choose an "
         "area."},
        {"Your changes will be lost if you don't save them.", "如果不儲存，您的變更將會遺失。"},
        {"ネットワークに接続できません", "Cannot connect to the network"},
        {"Preferences", "偏好設定"},
        {"次へ進む", "Continue"},
        {"Download complete: 3 files, 24.6 MB", "下載完成：3 個檔案，24.6 MB"},
        {"設定を変更するには再起動が必要です", "A restart is needed to change the settings"},
        {"Sign in with your account\nForgot your password?", "使用您的帳號登入\n忘記密碼？"},
        {"検索結果はありません", "No search results"},
    };
    HistoryItems items;
    for (int i = 0; i < count; ++i) {
        // Wraps around after the twelve pairs: entry 13 repeats pair 1 but is not starred, since
        // 13 % 5 is 3, while entries 1, 6 and 11 are.
        const auto &[source, translation] = pairs.at(i % pairs.size());
        items.append(entry(source, translation, 780000000.0 - i * 300, i % 5 == 1));
    }
    return items;
}
