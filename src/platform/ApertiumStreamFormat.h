#pragma once

#include <QByteArray>
#include <QString>

// Plain text to and from the stream format that Apertium's tools pass along: the characters the
// tools give meaning to are escaped, and line breaks and tabs travel as blanks the translation
// keeps in place. This is what the tools' own text formatter does, but it holds its output until
// its input ends, which a pipeline kept running between calls never sees.
namespace ApertiumStreamFormat {
QByteArray encode(const QString &text);
QString decode(const QByteArray &stream);
} // namespace ApertiumStreamFormat
