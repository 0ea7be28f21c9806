#pragma once

#include "engines/BlocksCompletion.h"
#include "engines/OnDeviceCompletion.h"
#include "engines/TextBlock.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The engines the translation manager starts, one entry per engine. The standard table runs
// the real engines; tests hand the manager their own.
struct EngineRunner
{
    // Returns at once; the completion runs later on the main thread, exactly once.
    using RemoteTask = std::function<void(const TextBlocks &blocks, const QString &apiKey,
                                          const QString &target, BlocksCompletion completion)>;
    // May finish on any thread.
    using OnDeviceTask = std::function<void(const QStringList &texts, const QString &target,
                                            OnDeviceCompletion completion)>;

    RemoteTask google;
    RemoteTask microsoft;
    RemoteTask gemini;
    RemoteTask deepl;
    RemoteTask openAI;
    RemoteTask anthropic;
    RemoteTask compatible;
    // Empty, or onDeviceInstalled false, while this machine has no on-device engine. onDevice
    // translates the panel's blocks, onDeviceText the one typed text of the manual input.
    OnDeviceTask onDevice;
    OnDeviceTask onDeviceText;
    std::function<bool()> onDeviceInstalled;

    static EngineRunner standard();
};
