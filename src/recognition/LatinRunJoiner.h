#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

// The line finder keeps runs on one row apart when they stand further apart than a proportional
// font's word space, so table cells, a label and its value, or a Latin name beside its Chinese
// one stay separate blocks. In a monospace font (a terminal) a word space is a whole character
// wide, so Latin words of one sentence come out as runs of their own. Latin runs on one row that
// stand no further apart than about one character are one line again: before reading, where
// the shapes say so, and after reading, where the texts do.
namespace LatinRunJoiner {
// The boxes in reading order with Latin neighbours joined; latin tells which boxes the script
// classifier thinks may hold Latin text. A joined box takes the place of its first part.
QList<QRect> join(const QList<QRect> &boxes, const QList<bool> &latin);
// The same for read lines: runs whose texts hold no CJK character are joined, with a space.
void joinReadLines(QList<QRect> &boxes, QStringList &texts);
} // namespace LatinRunJoiner
