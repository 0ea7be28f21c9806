/*
 * Holds the base address of each remote service in one process-wide table and builds request URLs
 * from it. Callers read a base through current() and pass it to url() with a path and query.
 */
#include "engines/ServiceEndpoints.h"

namespace {
ServiceEndpoints &table()
{
    // Initialised on first use, so it does not depend on the order in which other globals are set
    // up.
    static ServiceEndpoints endpoints = ServiceEndpoints::production();
    return endpoints;
}
} // namespace

ServiceEndpoints ServiceEndpoints::production()
{
    // The values are matched to the fields by position, so their order must follow the struct
    // declaration.
    return {QStringLiteral("https://api-free.deepl.com"),
            QStringLiteral("https://api.deepl.com"),
            QStringLiteral("https://translate.googleapis.com"),
            QStringLiteral("https://translation.googleapis.com"),
            QStringLiteral("https://api.cognitive.microsofttranslator.com"),
            QStringLiteral("https://generativelanguage.googleapis.com"),
            QStringLiteral("https://api.openai.com"),
            QStringLiteral("https://api.anthropic.com")};
}

const ServiceEndpoints &ServiceEndpoints::current()
{
    return table();
}

void ServiceEndpoints::setForTesting(const ServiceEndpoints &endpoints)
{
    table() = endpoints;
}

ServiceEndpoints ServiceEndpoints::allAt(const QString &base)
{
    return {base, base, base, base, base, base, base, base};
}

std::optional<QUrl> ServiceEndpoints::url(const QString &base, const QString &path,
                                          const QString &encodedQuery)
{
    QString text = base + path;
    if (!encodedQuery.isEmpty())
        text += QLatin1Char('?') + encodedQuery;
    const QUrl url = QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
    // A bare path such as "/translate" is a valid relative URL, so an empty base is caught only by
    // the host test.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}
