#pragma once

#include <QStringList>

#include <functional>

// The lines the program prints on standard output while action runs (the keychain's failure
// lines, for instance). Keep test assertions out of action: the test log goes to standard
// output too and would be swallowed.
QStringList capturedStdout(const std::function<void()> &action);
