#pragma once

#include "settingswindow/ConnectionTest.h"
#include "settingswindow/LocalizedTexts.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class APIKeyFields;
class QTabWidget;
class UserDefaults;

// What the About tab shows of the running build.
struct ProgramVersion
{
    QString version = QStringLiteral("Unknown");
    QString build = QStringLiteral("Unknown");
};

// The settings form: five tabs of controls over the settings store, the keychain's API keys
// and the per-engine consent. Every control shows the store's current value (its declared
// default while the key is absent, never written); a value changes only when the user changes
// a control, and then runs that setting's change handler.
class SettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsView(QWidget *parent = nullptr);
    ~SettingsView() override;

    // What the form reaches outside the settings, handed in by whoever shows it.
    std::function<void()> refreshGlassPanelControlsOnMain;
    std::function<void()> dockIconVisibilityChanged;
    ConnectionTest testConnection;
    // Why the hot-key manager would refuse a combination (modifier flags, key code), as a text
    // key; empty when it takes it.
    std::function<QString(quint32 modifiers, quint16 keyCode)> hotkeyRefusal;
    std::function<ProgramVersion()> programVersion;

    QTabWidget *tabs() const { return m_tabs; }
    LocalizedTexts &texts() { return m_texts; }
    UserDefaults &store() const;
    APIKeyFields &apiKeys() const { return *m_apiKeys; }

    QVariant shown(const QString &key) const;
    QString shownString(const QString &key) const { return shown(key).toString(); }
    qint64 shownInteger(const QString &key) const { return shown(key).toLongLong(); }
    bool shownBoolean(const QString &key) const { return shown(key).toBool(); }
    double shownDouble(const QString &key) const { return shown(key).toDouble(); }

    // The user changed a control: stores the value, runs the change handler of every setting
    // whose shown value changed, and shows the store again in every control.
    void changeSetting(const QString &key, const QVariant &value);
    void onSettingChanged(const QString &key, std::function<void()> handler);
    // Registers a control's refresh from the store and the view state.
    void addRefresh(std::function<void()> refresh);
    void refresh();

    // The consent of the selected engine, as the consent toggle shows it.
    bool remoteTranslationConsentGranted() const { return m_consentGranted; }
    void refreshRemoteConsent();
    void setRemoteConsent(bool granted);

    // The connection test and its outcome line.
    bool isTestingConnection() const { return m_isTestingConnection; }
    std::optional<QString> connectionTestMessage() const { return m_connectionTestMessage; }
    bool connectionTestSucceeded() const { return m_connectionTestSucceeded; }
    bool canTestConnection() const;
    void runConnectionTest();
    void clearConnectionTestMessage();
    // Settings that a running test was started with changed: its outcome is dropped.
    void abandonRunningTest();

    // While the target follows the interface language: stores the interface language's target
    // and posts "TargetLanguageChanged" with it.
    void syncTargetLanguageWithInterface();

    // Schedules the panel capsule's refresh for the next turn of the event loop.
    void refreshGlassPanelControls();

protected:
    bool event(QEvent *event) override;

private:
    void retranslate();
    void runChangeHandlers();
    void handleConnectionTestResult(int generation, const ConnectionTestOutcome &outcome);

    LocalizedTexts m_texts;
    QTabWidget *m_tabs = nullptr;
    APIKeyFields *m_apiKeys = nullptr;
    struct ChangeHandler
    {
        QString key;
        QVariant lastShown;
        std::function<void()> handler;
    };
    std::vector<ChangeHandler> m_changeHandlers;
    std::vector<std::function<void()>> m_refreshes;
    bool m_consentGranted = false;
    bool m_isTestingConnection = false;
    std::optional<QString> m_connectionTestMessage;
    bool m_connectionTestSucceeded = false;
    int m_testGeneration = 0;
    bool m_isRefreshing = false;
    bool m_refreshAgain = false;
};
