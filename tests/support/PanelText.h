#pragma once

#include <QString>

class QWidget;

// Whether one of the texts shown inside view contains text.
bool panelShows(const QWidget *view, const QString &text);
