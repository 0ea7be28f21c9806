#pragma once

#include "engines/AppError.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <optional>

// Reads a reply body as JSON (an object or an array at the top). On failure, the error the
// JSON reader reports, which the engines pass on unchanged.
std::optional<QJsonDocument> parseJsonReply(const QByteArray &body, AppError *error = nullptr);

// True for an array whose every element has the given type (an empty array included).
bool isArrayOf(const QJsonValue &value, QJsonValue::Type elementType);
