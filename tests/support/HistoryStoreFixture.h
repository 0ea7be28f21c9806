#pragma once

#include "history/HistoryItem.h"
#include "history/HistoryManager.h"

#include <QTemporaryDir>

#include <memory>

// A history store of its own on a private file that starts with the given entries, loaded and
// ready: what the history window meets when it opens on a user's history.
class HistoryStoreFixture
{
public:
    explicit HistoryStoreFixture(const HistoryItems &entries = {});

    HistoryManager &store() { return *m_store; }
    // Runs the store's queued changes and waits for the file writes they scheduled.
    void settle();
    // The entries the file holds now (after settle), or nothing when it cannot be read.
    std::optional<HistoryItems> fileEntries() const;

    // count entries, newest first, one minute apart: "source N" / "translation N".
    static HistoryItems numbered(int count);
    // count translations of two kinds, newest first, five minutes apart, every fifth starred:
    // English read off the screen into Traditional Chinese and Japanese into English, some of
    // several lines, as a user's history holds them.
    static HistoryItems mixedLanguages(int count);
    static HistoryItem entry(const QString &source, const QString &translation, double timestamp,
                             bool starred = false);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HistoryManager> m_store;
};
