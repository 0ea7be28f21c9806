#pragma once

// The panel's main action button.
enum class TranslationActionState : int { translate = 0, retranslate = 1, retry = 2 };
