/*
 * Runs each text setter once when it is added and keeps it for retranslate().
 */
#include "settingswindow/LocalizedTexts.h"

void LocalizedTexts::add(std::function<void()> apply)
{
    // Called before the move, which may leave apply empty.
    apply();
    m_updates.push_back(std::move(apply));
}

void LocalizedTexts::retranslate()
{
    for (const auto &update : m_updates)
        update();
}
