#pragma once

#include "engines/AppError.h"

#include <QString>

// What a remote provider reports when a request cannot give translations.
class TranslationProviderError
{
public:
    enum class Kind { invalidConfiguration, requestFailed, invalidResponse };

    static TranslationProviderError invalidConfiguration(const QString &message);
    static TranslationProviderError requestFailed(const QString &provider, int status,
                                                  const QString &message);
    static TranslationProviderError invalidResponse(const QString &provider);

    Kind kind() const { return m_kind; }
    QString provider() const { return m_provider; }
    int status() const { return m_status; }
    QString message() const { return m_message; }

    // Built in the current interface language each time it is read.
    QString errorDescription() const;
    // The error as the panel and the settings show it.
    AppError toAppError() const;

    bool operator==(const TranslationProviderError &) const = default;

private:
    Kind m_kind = Kind::invalidConfiguration;
    QString m_provider;
    int m_status = 0;
    QString m_message;
};
