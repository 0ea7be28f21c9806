#pragma once

#include <QString>

// The texts a single-text translation hands back instead of a translation.
namespace SingleResultText {
// Whether the text begins with the warning sign "⚠️" (with its emoji variation selector) or
// the failure sign "❌", each compared as a whole character.
bool isWarningOrFailure(const QString &text);

// A warning or failure text as it may be shown and copied: every web address and every
// occurrence of the API key the request used is replaced by "…", since a service's error
// message may quote either. Other texts come back unchanged.
QString withoutSecrets(const QString &text, const QString &apiKey);
} // namespace SingleResultText
