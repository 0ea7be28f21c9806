#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The typed-input pane's state: the typed text, the result, the flags the pane shows, the
// debounce of typing and the number of the newest request. A late answer is shown only while
// its request is still the newest and the trimmed input is still the text it was sent with.
// Main thread only.
class ManualInputViewModel : public QObject
{
    Q_OBJECT
public:
    using TranslateCompletion = std::function<void(const QString &answer)>;
    using TranslateCallback = std::function<void(const QString &text, TranslateCompletion)>;

    // How long typing must pause before the text is sent, and how long the copied badge shows.
    static constexpr int debounceMs = 600;
    static constexpr int copiedBadgeMs = 1500;

    explicit ManualInputViewModel(QObject *parent = nullptr);

    QString inputText() const { return m_inputText; }
    // The editor's text; does not schedule anything by itself (the pane calls
    // scheduleAutoTranslate on every edit).
    void setInputText(const QString &text);
    QString translatedText() const { return m_translatedText; }
    bool isTranslating() const { return m_isTranslating; }
    bool isCopied() const { return m_isCopied; }
    qint64 requestGeneration() const { return m_requestGeneration; }
    bool isAutoTranslatePending() const { return m_translationTask.isActive(); }

    // Sends the text for translation; the completion may be called on any thread, once.
    TranslateCallback onTranslate;

    // Sends the trimmed input at once; blank input sends nothing. A pending debounce is
    // dropped, so the same text never leaves twice.
    void translateNow();
    // Restarts the debounce, or empties the result at once when the input is blank.
    void scheduleAutoTranslate();
    // Empties the pane and makes every outstanding answer stale.
    void clear();
    // Copies the result and shows the copied badge for a moment; nothing without a result.
    void copyTranslation();

signals:
    // Any of the fields the pane shows changed.
    void changed();

private:
    void deliverResult(qint64 generation, const QString &sentText, const QString &answer);

    QString m_inputText;
    QString m_translatedText;
    bool m_isTranslating = false;
    bool m_isCopied = false;
    QTimer m_translationTask;
    QTimer m_copiedResetTask;
    qint64 m_requestGeneration = 0;
};
