#pragma once

#include "support/RenderedScene.h"

#include <QList>
#include <QString>

struct PanelScene
{
    QString kind;
    RenderedScene rendered;
};

// 480x280 panel scenes of the kinds of screens the recognizer meets, with Traditional Chinese,
// English and Japanese lines at 13-20 px: light and dark themes, small text, a two-column
// settings page, light text on coloured buttons, coloured grounds and lines that mix scripts.
// Their truth lines are in reading order.
namespace PanelScenes {
QList<PanelScene> all();
// A dense 480x344 panel: 21 lines of 13 px text at 16 px pitch, Chinese, English and Japanese.
PanelScene dense();
} // namespace PanelScenes
