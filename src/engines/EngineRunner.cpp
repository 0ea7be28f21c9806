/*
 * Builds the table of engine entry points used to start translations. Four remote tasks already
 * take the key before the target and are stored as they are; three go through an adapter that
 * swaps those two strings. The on-device entries forward to one shared bridge, moving the
 * completion into it.
 */
#include "engines/EngineRunner.h"

#include "engines/AppleTranslationBridge.h"
#include "engines/EngineTasks.h"
#include "platform/ApertiumTranslator.h"

namespace {
// The language-model tasks take the target before the key.
template<auto task> EngineRunner::RemoteTask targetFirst()
{
    // Key and target are both QString, so storing such a task directly would still compile and
    // pass the key as the target language.
    return [](const TextBlocks &blocks, const QString &apiKey, const QString &target,
              BlocksCompletion completion) { task(blocks, target, apiKey, std::move(completion)); };
}
} // namespace

EngineRunner EngineRunner::standard()
{
    EngineRunner runner;
    runner.google = EngineTasks::runGoogle;
    runner.microsoft = EngineTasks::runMicrosoft;
    runner.gemini = EngineTasks::startGemini;
    runner.deepl = EngineTasks::runDeepL;
    runner.openAI = targetFirst<EngineTasks::runOpenAI>();
    runner.anthropic = targetFirst<EngineTasks::runAnthropic>();
    runner.compatible = targetFirst<EngineTasks::runCompatible>();
    runner.onDevice
        = [](const QStringList &texts, const QString &target, OnDeviceCompletion completion) {
              AppleTranslationBridge::shared().translateBatch(texts, target, std::move(completion));
          };
    runner.onDeviceText
        = [](const QStringList &texts, const QString &target, OnDeviceCompletion completion) {
              AppleTranslationBridge::shared().translateText(texts, target, std::move(completion));
          };
    runner.onDeviceInstalled = ApertiumTranslator::isInstalled;
    return runner;
}
