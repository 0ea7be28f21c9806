#pragma once

#include <QString>

#include <functional>

// The program's error value: a domain, a code and the localized description the panel and the
// settings show. A description can be built when it is read, so an error kept across a change of
// the interface language speaks the new one.
class AppError
{
public:
    AppError() = default;
    AppError(QString domain, int code, QString description);
    AppError(QString domain, int code, std::function<QString()> describe);

    QString domain;
    int code = 0;

    QString description() const;

    bool operator==(const AppError &other) const;

private:
    std::function<QString()> m_describe;
};
