#pragma once

#include <QString>
#include <QTemporaryFile>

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
