#pragma once

#include "engines/TextBlock.h"

#include <QJsonArray>
#include <QStringList>

#include <optional>

// The numbered-block form in which the language models (Gemini included) receive a capture's
// blocks and answer them.
namespace BlockTranslationJson {
// [{"id":0,"text":...},...] in block order, compact.
QString input(const TextBlocks &blocks);
// The answer without surrounding blanks and without any code fence a model wrapped it in.
QString withoutCodeFences(const QString &answer);
// One string per block: the entry whose integer "id" is the block's index (the last such
// entry wins), else the block's own text. Entries without an integer id or a string text are
// skipped. None when blocks were asked for and not one of them was answered: that answer is no
// translation, however well-formed.
std::optional<QStringList> translationsById(const QJsonArray &entries, const TextBlocks &blocks);
} // namespace BlockTranslationJson
