#pragma once

#include <QWidget>

class SettingsSection;
class SettingsView;

// The second tab: engine and target language, consent to the selected remote service, trigger
// mode and click gesture, then the engine's own settings and the connection test.
class TranslationTab : public QWidget
{
    Q_OBJECT
public:
    explicit TranslationTab(SettingsView &view);

private:
    SettingsSection *makeEngineAndLanguageSection();
    SettingsSection *makePrivacySection();
    SettingsSection *makeOperationSection();
    void translationEngineChanged();
    void followInterfaceLanguageChanged();

    SettingsView &m_view;
};
