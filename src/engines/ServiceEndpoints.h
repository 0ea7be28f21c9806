#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where each remote service lives: scheme, host and port, without a path. The program only ever
// uses the real hosts; tests point the table at a loopback server.
struct ServiceEndpoints
{
    QString deepLFree;
    QString deepLPro;
    QString googleFree;
    QString googleCloud;
    QString microsoftTranslator;
    QString gemini;
    QString openAI;
    QString anthropic;

    static ServiceEndpoints production();
    static const ServiceEndpoints &current();
    static void setForTesting(const ServiceEndpoints &endpoints);
    // Every service at one base, as a loopback server playing all of them needs.
    static ServiceEndpoints allAt(const QString &base);

    // base + path (+ an already encoded query); none when that is no usable URL.
    static std::optional<QUrl> url(const QString &base, const QString &path,
                                   const QString &encodedQuery = {});
};
