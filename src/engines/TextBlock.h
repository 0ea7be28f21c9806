#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// One recognized text region. normBox is in normalized image coordinates (0...1 on both axes)
// with the origin at the bottom-left.
struct TextBlock
{
    QString text;
    QRectF normBox;
};

using TextBlocks = QList<TextBlock>;
