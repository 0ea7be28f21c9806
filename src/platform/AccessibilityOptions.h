#pragma once

#include <QObject>

#include <memory>

class GSettingsBoolean;

// The desktop's accessibility display options, read from GNOME's settings at each use. Without
// GNOME's schemas both options are off.
class AccessibilityOptions : public QObject
{
    Q_OBJECT
public:
    static AccessibilityOptions &shared();
    ~AccessibilityOptions() override;

    // The high-contrast option: translucent surfaces become opaque.
    bool reduceTransparency() const;
    // Animations switched off: fades shorten and pulses stop.
    bool reduceMotion() const;

signals:
    void displayOptionsChanged();

private:
    AccessibilityOptions();

    std::unique_ptr<GSettingsBoolean> m_highContrast;
    std::unique_ptr<GSettingsBoolean> m_enableAnimations;
};
