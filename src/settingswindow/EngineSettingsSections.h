#pragma once

#include <QWidget>

class SettingsView;

// The selected engine's own settings: its API-key field, the Microsoft region, model names and
// the compatible endpoint's base URL, with a footer that says what the engine needs, where the
// key is kept and whether the key field is empty.
class EngineSettingsSections : public QWidget
{
    Q_OBJECT
public:
    EngineSettingsSections(SettingsView &view, QWidget *parent = nullptr);

    // The key status line for the stored engine and its key field; empty for none, else the
    // line and whether it is the green one.
    static QString apiKeyStatusMessage(qint64 engineValue, const QString &keyText, bool *isGood);
};
