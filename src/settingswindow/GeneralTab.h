#pragma once

#include <QWidget>

class QCheckBox;
class SettingsView;

// The first tab: interface language, launch at login, auto-hide, auto-copy and the taskbar
// entry.
class GeneralTab : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralTab(SettingsView &view);

    bool launchAtLogin() const { return m_launchAtLogin; }

private:
    void interfaceLanguageChanged();
    void setLaunchAtLogin(bool on);
    void applyLaunchAtLogin();
    void refreshLaunchAtLoginStatus();
    void applyDockIconVisibility();

    SettingsView &m_view;
    QCheckBox *m_launchAtLoginToggle = nullptr;
    // The autostart entry's state as read when the form was made, then as the user set it.
    bool m_launchAtLogin = false;
};
