#pragma once

#include "support/LoopbackHttpServer.h"

// Plays the free Google endpoint, answering each text with itself: the overlays then show what
// was read, where it was read.
LoopbackHttpServer::Response freeEndpointEcho(const LoopbackHttpServer::Request &request);
