#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ActivitySpinner;
class ManualInputViewModel;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

// The typed-input pane: the source text above, its translation below. Shows the model and
// follows it; every edit restarts the model's debounce. Its fixed texts follow the interface
// language; the typed text and the result are shown as they are.
class ManualInputView : public QWidget
{
    Q_OBJECT
public:
    ManualInputView(ManualInputViewModel *viewModel, std::function<void()> onClose,
                    QWidget *parent = nullptr);

    // The host's way out of typed-input mode; the pane has no control that calls it.
    std::function<void()> onClose;

    QPlainTextEdit *sourceEditor() const { return m_editor; }
    QScrollArea *resultArea() const { return m_resultScroll; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *sectionHeader();
    QWidget *sourceEditorArea();
    QWidget *resultHeader();
    QWidget *resultAreaStack();
    void render();
    void retranslate();

    QPointer<ManualInputViewModel> m_viewModel;
    QLabel *m_sourceTitle = nullptr;
    QLabel *m_sourceHint = nullptr;
    QLabel *m_sourcePlaceholder = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    QLabel *m_resultTitle = nullptr;
    ActivitySpinner *m_spinner = nullptr;
    QLabel *m_translatingLabel = nullptr;
    QWidget *m_copiedBadge = nullptr;
    QLabel *m_copiedLabel = nullptr;
    QLabel *m_resultPlaceholder = nullptr;
    QScrollArea *m_resultScroll = nullptr;
    QLabel *m_resultText = nullptr;
};
