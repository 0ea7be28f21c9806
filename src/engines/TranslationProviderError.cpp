/*
 * Each factory fills in only the fields its kind uses, and that kind later selects the text, which
 * is composed from those fields on each read instead of being stored.
 */
#include "engines/TranslationProviderError.h"

#include "engines/ProviderDisplayName.h"
#include "localization/LocalizedString.h"

TranslationProviderError TranslationProviderError::invalidConfiguration(const QString &message)
{
    TranslationProviderError error;
    error.m_kind = Kind::invalidConfiguration;
    error.m_message = message;
    return error;
}

TranslationProviderError TranslationProviderError::requestFailed(const QString &provider,
                                                                 int status, const QString &message)
{
    TranslationProviderError error;
    error.m_kind = Kind::requestFailed;
    error.m_provider = provider;
    error.m_status = status;
    error.m_message = message;
    return error;
}

TranslationProviderError TranslationProviderError::invalidResponse(const QString &provider)
{
    TranslationProviderError error;
    error.m_kind = Kind::invalidResponse;
    error.m_provider = provider;
    return error;
}

QString TranslationProviderError::errorDescription() const
{
    switch (m_kind) {
    case Kind::invalidConfiguration:
        // The message itself is the text to localize here; for requestFailed it is an argument of
        // a localized format.
        return localizedString(m_message);
    case Kind::requestFailed:
        return localizedFormat(QStringLiteral("%@ API 錯誤 %d：%@"),
                               {ProviderDisplayName::beforeAPI(m_provider), m_status, m_message});
    case Kind::invalidResponse:
        return localizedFormat(QStringLiteral("%@ 回應格式無法解析"),
                               {ProviderDisplayName::shown(m_provider)});
    }
    // Reached only if m_kind holds a value outside the enumerators, since each case returns.
    return {};
}

// The lambda captures a copy, so the description can still be read after this object is gone. The
// code is the enumerator's position, 0 to 2, so reordering Kind changes it.
AppError TranslationProviderError::toAppError() const
{
    // The text follows the interface language at the moment it is read.
    return {QStringLiteral("TranslationProviderError"), static_cast<int>(m_kind),
            std::function<QString()>([error = *this] { return error.errorDescription(); })};
}
