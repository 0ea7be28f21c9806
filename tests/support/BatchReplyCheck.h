#pragma once

#include "engines/AppError.h"
#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

// One provider call that translates blocks and reports to the completion.
using BatchSend = std::function<void(const TextBlocks &, ResultCompletion<QStringList>)>;

// Answers every request with body and status, sends the texts "one" and "two" and checks the
// outcome: the translations when error is empty, otherwise no translations and that error.
void checkBatchReply(const BatchSend &send, int status, const QByteArray &body,
                     const QStringList &translations, const AppError &error);
