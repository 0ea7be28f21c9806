#pragma once

#include "engines/TextBlock.h"
#include "support/LoopbackHttpServer.h"

#include <QStringList>

#include <memory>

// One loopback server playing every remote service: the endpoints table points at it for the
// fixture's lifetime and the real hosts come back afterwards.
class RemoteServiceFixture
{
public:
    RemoteServiceFixture();
    ~RemoteServiceFixture();

    LoopbackHttpServer &server() { return *m_server; }
    // Every URL the server saw, path and query, to check no secret travelled in one.
    QStringList seenTargets() const;

    static TextBlocks blocksOf(const QStringList &texts);
    static TextBlocks numberedBlocks(int count); // "t0", "t1", ...

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
};
