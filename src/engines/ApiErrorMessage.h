#pragma once

#include <QByteArray>
#include <QString>

// The message of a failed reply: the service's own error text when its JSON carries one, else
// the start of the body itself. Never fails.
QString apiErrorMessage(const QByteArray &body);
