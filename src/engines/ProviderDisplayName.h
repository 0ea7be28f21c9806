#pragma once

#include <QString>

// A provider's name as the interface language writes it: the program's own names ("相容 API")
// are keys of the string tables; brand names have no entry and stand as they are.
namespace ProviderDisplayName {
QString shown(const QString &provider);
// The name before the word "API" of a text such as "%@ API Key": a name that ends in "API"
// gives it up, so no text says "API API".
QString beforeAPI(const QString &provider);
} // namespace ProviderDisplayName
