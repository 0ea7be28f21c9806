#pragma once

#include <QWidget>

class SettingsView;

// The availability check: the button that tests the selected engine with a short sample and
// the line that reports how the last test went.
class ConnectionTestSection : public QWidget
{
    Q_OBJECT
public:
    ConnectionTestSection(SettingsView &view, QWidget *parent = nullptr);
};
