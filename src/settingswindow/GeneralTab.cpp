/*
 * Builds the tab's single section and reacts to the choices that need more than being stored. The
 * language picker and the setting toggles are bound to their keys by SettingsControls, and the
 * handlers registered with onSettingChanged do the extra work for the language and the taskbar
 * entry. Launch at login takes another path: its state lives in the autostart entry, so the toggle
 * calls setLaunchAtLogin, which updates m_launchAtLogin and then the entry. When that fails, a
 * queued refresh reads the entry again and brings the toggle back in line.
 */
#include "settingswindow/GeneralTab.h"

#include "localization/LocalizationManager.h"
#include "platform/AutostartEntry.h"
#include "settings/SettingsKeys.h"
#include "settingswindow/SettingsControls.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

GeneralTab::GeneralTab(SettingsView &view)
    : m_view(view)
    , m_launchAtLogin(AutostartEntry::isEnabled(QCoreApplication::applicationFilePath()))
{
    auto *layout = new QVBoxLayout(this);
    auto *section = new SettingsSection(view.texts(), QStringLiteral("系統行為"), this);
    layout->addWidget(section);
    layout->addStretch(1);

    using SettingsControls::PickerEntries;
    // Each pair is the stored tag, then the label's lookup key.
    const PickerEntries languages = {
        {QStringLiteral("system"), QStringLiteral("跟隨系統")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("zh-Hans"), QStringLiteral("簡體中文")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ja"), QStringLiteral("日文")},
        {QStringLiteral("ko"), QStringLiteral("韓文")},
    };
    QComboBox *language = SettingsControls::picker(view, SettingsKeys::appLanguage, languages);
    language->setObjectName(SettingsKeys::appLanguage);
    section->addLabeledRow(QStringLiteral("介面語言"), language);
    view.onSettingChanged(SettingsKeys::appLanguage, [this] { interfaceLanguageChanged(); });

    m_launchAtLoginToggle = view.texts().text(new QCheckBox, QStringLiteral("開機自動啟動"));
    m_launchAtLoginToggle->setObjectName(QStringLiteral("launchAtLogin"));
    // Set before the signal is connected, so showing the initial state does not touch the
    // autostart entry.
    m_launchAtLoginToggle->setChecked(m_launchAtLogin);
    connect(m_launchAtLoginToggle, &QCheckBox::toggled, this, &GeneralTab::setLaunchAtLogin);
    section->addRow(m_launchAtLoginToggle);

    // The settings key doubles as the object name, so the toggle can be found by its key.
    const auto addToggle = [&](const QString &key, const QString &title) {
        QCheckBox *toggle = SettingsControls::toggle(view, key, title);
        toggle->setObjectName(key);
        section->addRow(toggle);
    };
    addToggle(SettingsKeys::autoHide, QStringLiteral("失去焦點時自動隱藏玻璃板"));
    addToggle(SettingsKeys::autoCopy, QStringLiteral("翻譯完成後自動複製到剪貼簿"));
    addToggle(SettingsKeys::showInDock, QStringLiteral("在工作列顯示圖示"));
    view.onSettingChanged(SettingsKeys::showInDock, [this] { applyDockIconVisibility(); });
}

void GeneralTab::interfaceLanguageChanged()
{
    // The interface language changes first, so the target language is synchronised after the new
    // one has been set.
    LocalizationManager::shared().setLanguage(m_view.shownString(SettingsKeys::appLanguage));
    m_view.syncTargetLanguageWithInterface();
}

void GeneralTab::setLaunchAtLogin(bool on)
{
    // This also ends the refresh after a failure: once the entry's real state equals
    // m_launchAtLogin, nothing more is applied.
    if (on == m_launchAtLogin)
        return;
    m_launchAtLogin = on;
    {
        // When the refresh calls this method, the box still has to change; the blocker keeps that
        // change from coming back here through toggled.
        const QSignalBlocker blocker(m_launchAtLoginToggle);
        m_launchAtLoginToggle->setChecked(on);
    }
    applyLaunchAtLogin();
}

void GeneralTab::applyLaunchAtLogin()
{
    const AutostartEntry::Result result = m_launchAtLogin
        ? AutostartEntry::enable(QCoreApplication::applicationFilePath())
        : AutostartEntry::disable();
    if (result.succeeded)
        return;
    std::printf("SMAppService failed: %s\n", result.errorDescription.toUtf8().constData());
    // Flushed at once, since stdout may be buffered when it is not a terminal.
    std::fflush(stdout);
    // The toggle first shows the user's choice, then the entry's real state.
    QTimer::singleShot(0, this, &GeneralTab::refreshLaunchAtLoginStatus);
}

void GeneralTab::refreshLaunchAtLoginStatus()
{
    // If enabling failed and the entry is still off, m_launchAtLogin is true and this passes
    // false: the box is unticked and disable() runs.
    setLaunchAtLogin(AutostartEntry::isEnabled(QCoreApplication::applicationFilePath()));
}

void GeneralTab::applyDockIconVisibility()
{
    // The callback is optional; the settings window is raised only after it has returned.
    if (m_view.dockIconVisibilityChanged)
        m_view.dockIconVisibilityChanged();
    // The panel's taskbar change must not send the settings window behind other windows.
    if (!m_view.shownBoolean(SettingsKeys::showInDock)) {
        if (QWidget *settingsWindow = window()) {
            settingsWindow->raise();
            settingsWindow->activateWindow();
        }
    }
}
