#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Real text in many languages: the help files that Debian's gnupg package ships
// (/usr/share/gnupg/help.LL.txt), which benchmarks show in real programs' windows.
namespace GnupgHelp {
// The help file of a language ("zh_TW", "ja"; empty for English).
QString path(const QString &language);
// The file's paragraphs in order, each as its lines; comments and entry names are left out.
// Empty when the file cannot be read.
QList<QStringList> paragraphs(const QString &language);
// The first count lines, each cut to what width columns of a terminal show (a wide character
// takes two).
QStringList lines(const QString &language, int count, int width);
// A paragraph as one text, its lines joined by a space except between two wide characters,
// where a line break in the file is no word break.
QString joined(const QStringList &lines);
} // namespace GnupgHelp
