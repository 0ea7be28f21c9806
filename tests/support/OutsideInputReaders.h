#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Every reader of what comes from outside the program (service replies, the history and
// settings files), each behind one call that takes raw bytes. The fuzz targets feed them
// generated input; the suite feeds them the kept inputs in fuzz/seeds/<name>/. A reader that
// breaks one of its promises (one translation per block, a message cut to its length, a history
// that reads back as written) aborts, so the breach shows like a crash.
namespace OutsideInputReaders {
struct Reader
{
    QString name;
    void (*read)(const QByteArray &data);
};
const QList<Reader> &all();
// Null for a name no reader has.
const Reader *named(const QString &name);
} // namespace OutsideInputReaders
