/*
 * Keeps the description as a function in both cases: a fixed text is wrapped in one that returns
 * it, so description needs no second path.
 */
#include "engines/AppError.h"

#include <utility>

AppError::AppError(QString domain, int code, QString description)
    : domain(std::move(domain))
    , code(code)
    , m_describe([text = std::move(description)] { return text; })
{ }

AppError::AppError(QString domain, int code, std::function<QString()> describe)
    : domain(std::move(domain))
    , code(code)
    , m_describe(std::move(describe))
{ }

QString AppError::description() const
{
    // A default-constructed error has no function, and calling an empty one would throw.
    return m_describe ? m_describe() : QString();
}

bool AppError::operator==(const AppError &other) const
{
    // Functions cannot be compared, so both texts are built and compared as they read now.
    return domain == other.domain && code == other.code && description() == other.description();
}
