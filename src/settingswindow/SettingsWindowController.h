#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class SettingsView;

// The settings window: one ordinary titled window holding the settings form. Made once, on
// the first request to open the settings, and kept until the program quits; closing it only
// hides it, so the form's state (key fields, the last test's outcome) is there when it opens
// again.
class SettingsWindowController : public QObject
{
    Q_OBJECT
public:
    explicit SettingsWindowController(QObject *parent = nullptr);
    ~SettingsWindowController() override;

    QWidget *window() const { return m_window; }
    SettingsView *view() const { return m_view; }
    void showWindow();
    // Brings the Translation tab to the front, where the engine and the target are chosen.
    void selectTranslationTab();
    // Gives the window its title in the current interface language; runs by itself whenever
    // that language changes.
    void retitle();

private:
    QPointer<QWidget> m_window;
    SettingsView *m_view = nullptr;
};
