#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>

// Sends this process's standard output to a file while it lives, so a test can read the lines
// the program prints. Restores the previous standard output when destroyed.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Everything printed since the capture began.
    QString text();

private:
    QTemporaryFile m_file;
    int m_savedFd = -1;
};

// The lines printed on standard output while action runs (the keychain's failure lines, for
// instance). Keep test assertions out of action: the test log goes to standard output too and
// would be swallowed.
QStringList capturedStdout(const std::function<void()> &action);
