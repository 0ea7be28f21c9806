/*
 * Swaps the standard output descriptor for a temporary file and puts the saved one back on
 * destruction.
 */
#include "support/StdoutCapture.h"

#include <cstdio>
#include <unistd.h>

StdoutCapture::StdoutCapture()
{
    if (!m_file.open())
        return;
    // Text buffered earlier must reach the old output, not the file.
    std::fflush(stdout);
    m_savedFd = dup(STDOUT_FILENO);
    dup2(m_file.handle(), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    if (m_savedFd < 0)
        return;
    // Flushed before the swap, or captured text still buffered would land on the restored output.
    std::fflush(stdout);
    dup2(m_savedFd, STDOUT_FILENO);
    close(m_savedFd);
}

QString StdoutCapture::text()
{
    std::fflush(stdout);
    QFile reader(m_file.fileName());
    return reader.open(QIODevice::ReadOnly) ? QString::fromUtf8(reader.readAll()) : QString();
}

QStringList capturedStdout(const std::function<void()> &action)
{
    QString text;
    {
        StdoutCapture capture;
        action();
        text = capture.text();
    }
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
