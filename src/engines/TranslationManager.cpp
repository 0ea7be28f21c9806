#include "engines/TranslationManager.h"

#include <QCoreApplication>

TranslationManager &TranslationManager::shared()
{
    static TranslationManager *instance = [] {
        auto *manager = new TranslationManager;
        manager->setParent(QCoreApplication::instance());
        return manager;
    }();
    return *instance;
}

void TranslationManager::translateBlocks(const TextBlocks &, BlocksCompletion completion)
{
    completion(std::nullopt, AppError {QStringLiteral("Pending"), -1, QStringLiteral("not yet")});
}
