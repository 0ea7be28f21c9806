#pragma once

#include <QByteArray>
#include <QString>

// The program reads and writes its own files only when they are plain files: a link to a
// device, a FIFO or a folder at a file's place is left alone, so no write replaces what the
// link points at and no read runs forever.
namespace RegularFile {
enum class Kind {
    missing, // nothing there: a write creates the file
    regular, // a plain file, or a link to one
    other, // a device, a FIFO, a socket, a folder, or a link to none of these or to nothing
};
Kind kindOf(const QString &path);

struct Read
{
    enum class Status { read, missing, notRegular, tooLarge, failed };
    Status status = Status::failed;
    QByteArray data; // when read
    QString error; // why it was not read, for the line that says so
};
// The whole file when it is a plain file of at most maxBytes.
Read read(const QString &path, qint64 maxBytes);
} // namespace RegularFile
