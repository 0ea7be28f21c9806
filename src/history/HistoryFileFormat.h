#pragma once

#include "history/HistoryItem.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The JSON text of history.json: a bare, compact array with one object per entry, members in
// the order id, originalText, translatedText, timestamp, isStarred; the id in upper-case
// 8-4-4-4-12 form, the timestamp as a number that reads back to the same double, texts as raw
// UTF-8 with only what JSON requires escaped. Files written by earlier installations use the
// same form, so reading is strict about the five members and their types but ignores any
// other member and any order.
namespace HistoryFileFormat {
// Fails only for a timestamp that JSON cannot hold (not finite).
std::optional<QByteArray> encode(const HistoryItems &items, QString *errorDescription);
// Takes all entries or none: any entry that is not complete and well typed fails the whole
// file. The entries keep the file's order.
std::optional<HistoryItems> decode(const QByteArray &data, QString *errorDescription);
} // namespace HistoryFileFormat
