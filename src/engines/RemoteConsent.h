#pragma once

#include "engines/TranslationEngine.h"

#include <QString>

#include <optional>

// The name of an engine's remote service as the consent texts show it; none for the on-device
// engine, which sends nothing away.
std::optional<QString> remoteServiceName(TranslationEngine engine);
// The Boolean setting that records the user's consent to send text to that engine's service.
QString remoteConsentKey(TranslationEngine engine);
