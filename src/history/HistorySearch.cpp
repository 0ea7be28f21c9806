/*
 * Tests an entry against the search text, looking at the source first and at the translation only
 * if that fails.
 */
#include "history/HistorySearch.h"

namespace HistorySearch {

bool matches(const HistoryItem &item, const QString &searchText)
{
    return searchText.isEmpty() || item.originalText.contains(searchText, Qt::CaseInsensitive)
        || item.translatedText.contains(searchText, Qt::CaseInsensitive);
}

} // namespace HistorySearch
