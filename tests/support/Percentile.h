#pragma once

#include <QList>

// The value below which share (0 to 1) of the samples lie, taken from the samples themselves
// (no interpolation); 0 without samples, so a scene that never reached its figure still prints.
double percentile(QList<double> samples, double share);
