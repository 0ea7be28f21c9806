#pragma once

#include <QString>
#include <QStringList>

class GlassView;
class QWidget;

// Whether one of the texts shown inside view contains text.
bool panelShows(const QWidget *view, const QString &text);
// The texts of the translation overlays on the glass, in the order they were added.
QStringList overlayTexts(const GlassView *glass);
