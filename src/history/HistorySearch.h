#pragma once

#include "history/HistoryItem.h"

#include <QString>

namespace HistorySearch {
// Whether the entry belongs to the list filtered by the search text: an empty text keeps every
// entry; otherwise the source or the translation must contain the text, ignoring case. The
// text is taken as typed, so a search for a blank looks for a blank.
bool matches(const HistoryItem &item, const QString &searchText);
} // namespace HistorySearch
