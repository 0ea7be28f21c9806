#pragma once

#include <QString>

// The program's error value: a domain, a code and the localized description the panel and the
// settings show.
struct AppError
{
    QString domain;
    int code = 0;
    QString description;

    bool operator==(const AppError &) const = default;
};
