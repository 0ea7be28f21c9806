#pragma once

#include <QWidget>

class SettingsView;

// The third tab: the panel's border colour, glass opacity and overlay font size.
class AppearanceTab : public QWidget
{
    Q_OBJECT
public:
    explicit AppearanceTab(SettingsView &view);

    // The whole number a value line shows: truncated toward zero; a value that is no finite
    // number in the range of an integer shows the fallback.
    static int valueLineNumber(double value, double fallback);
};
