/*
 * Redirects the program's service endpoints to a local server while the object lives, and builds
 * text blocks for requests. The endpoints are global state, so two fixtures must not overlap.
 */
#include "support/RemoteServiceFixture.h"

#include "engines/HttpExchange.h"
#include "engines/ServiceEndpoints.h"

RemoteServiceFixture::RemoteServiceFixture()
    : m_server(std::make_unique<LoopbackHttpServer>())
{
    ServiceEndpoints::setForTesting(ServiceEndpoints::allAt(m_server->baseUrl()));
}

RemoteServiceFixture::~RemoteServiceFixture()
{
    // Runs before m_server is destroyed, so the endpoints stop naming the server while it still
    // exists.
    ServiceEndpoints::setForTesting(ServiceEndpoints::production());
    HttpExchange::setTimeoutForTesting(std::nullopt);
}

QStringList RemoteServiceFixture::seenTargets() const
{
    QStringList targets;
    // The question mark is added even when the query is empty.
    for (const LoopbackHttpServer::Request &request : m_server->requests())
        targets.append(request.path + QLatin1Char('?') + request.query);
    return targets;
}

TextBlocks RemoteServiceFixture::blocksOf(const QStringList &texts)
{
    TextBlocks blocks;
    for (const QString &text : texts)
        blocks.append({text, QRectF()});
    return blocks;
}

TextBlocks RemoteServiceFixture::numberedBlocks(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QStringLiteral("t%1").arg(i));
    return blocksOf(texts);
}
