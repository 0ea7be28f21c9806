#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class HistoryManager;
class HistoryView;

// The history window: one for the whole run, created at first use and hidden, never
// destroyed, when the user closes it, so its search and a pending undo survive. Its frame is
// kept in the settings store under "HistoryWindow" and restored at the next run.
class HistoryWindowController : public QObject
{
    Q_OBJECT
public:
    static constexpr int contentWidth = 450;
    static constexpr int contentHeight = 600;

    // The program's window on the shared store.
    static HistoryWindowController &shared();
    static bool exists();

    // A window on the given store (tests use their own).
    explicit HistoryWindowController(HistoryManager &store, QObject *parent = nullptr);
    ~HistoryWindowController() override;

    QWidget *window() const { return m_window; }
    HistoryView *historyView() const { return m_view; }

    // Shows the window in front of every other one and gives it the keyboard.
    void showWindow();
    // "翻譯歷史紀錄" in the current interface language.
    void updateTitle();

    // The settings key of the window's frame.
    static QString frameAutosaveKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restoreFrame();
    void saveFrame();

    QPointer<QWidget> m_window;
    HistoryView *m_view;
    // Moves and resizes come in bursts; the frame is written once the burst is over.
    QTimer m_saveFrameTimer;
};
