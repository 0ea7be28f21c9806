#pragma once

#include "engines/ResultCompletion.h"

#include <QCoreApplication>
#include <QMetaObject>

// Wraps a completion so that it always runs later, from the main thread's event loop, even when
// the work behind it fails before returning: the engine tasks promise the manager that.
template<typename T> ResultCompletion<T> deliverOnMainThreadLater(ResultCompletion<T> completion)
{
    return [completion = std::move(completion)](std::optional<T> value,
                                                std::optional<AppError> error) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [completion, value = std::move(value), error = std::move(error)] {
                completion(value, error);
            },
            Qt::QueuedConnection);
    };
}
