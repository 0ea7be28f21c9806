#pragma once

#include <QString>
#include <QStringList>

// Runs a program to its end (ten seconds at most) and gives what it printed on standard output.
QString processOutput(const QString &program, const QStringList &arguments);
