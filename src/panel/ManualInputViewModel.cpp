/*
 * Turns typing into translation requests and lets only the newest matching answer through. After
 * an edit is stored, scheduleAutoTranslate restarts a timer whose timeout runs translateNow; the
 * answer comes back through the event loop to deliverResult. These steps share
 * m_requestGeneration, and raising it makes earlier answers stale.
 */
#include "panel/ManualInputViewModel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

ManualInputViewModel::ManualInputViewModel(QObject *parent)
    : QObject(parent)
{
    // Qt's default coarse timers may fire 5 % early; the waits are never shorter than stated.
    m_translationTask.setTimerType(Qt::PreciseTimer);
    m_copiedResetTask.setTimerType(Qt::PreciseTimer);
    m_translationTask.setSingleShot(true);
    m_translationTask.setInterval(debounceMs);
    connect(&m_translationTask, &QTimer::timeout, this, &ManualInputViewModel::translateNow);
    m_copiedResetTask.setSingleShot(true);
    m_copiedResetTask.setInterval(copiedBadgeMs);
    connect(&m_copiedResetTask, &QTimer::timeout, this, [this] {
        m_isCopied = false;
        emit changed();
    });
}

void ManualInputViewModel::setInputText(const QString &text)
{
    // Equal text emits nothing, so writing the same text back from a changed() handler cannot
    // loop.
    if (text == m_inputText)
        return;
    m_inputText = text;
    emit changed();
}

void ManualInputViewModel::translateNow()
{
    m_translationTask.stop();
    const QString text = m_inputText.trimmed();
    if (text.isEmpty())
        return;
    const qint64 generation = ++m_requestGeneration;
    m_isTranslating = true;
    emit changed();
    if (!onTranslate)
        return;
    onTranslate(
        text,
        [model = QPointer<ManualInputViewModel>(this), generation, text](const QString &answer) {
            // Always a turn of the main thread's loop later, from whichever thread this runs on.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [model, generation, text, answer] {
                    // Checked on the main thread, where the model lives, so it cannot be destroyed
                    // between this test and the call.
                    if (model)
                        model->deliverResult(generation, text, answer);
                },
                Qt::QueuedConnection);
        });
}

void ManualInputViewModel::deliverResult(qint64 generation, const QString &sentText,
                                         const QString &answer)
{
    // The number alone misses edits still in the debounce: with "cat" sent and "cats" typed, it
    // still matches but the text does not.
    if (generation != m_requestGeneration || m_inputText.trimmed() != sentText)
        return;
    m_translatedText = answer;
    m_isTranslating = false;
    emit changed();
}

void ManualInputViewModel::scheduleAutoTranslate()
{
    m_translationTask.stop();
    if (!m_inputText.trimmed().isEmpty()) {
        m_translationTask.start();
        return;
    }
    // If "cat" is erased and retyped before its answer arrives, the text matches again; only the
    // new number rejects that answer.
    ++m_requestGeneration;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_translatedText.clear();
            m_isTranslating = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

void ManualInputViewModel::clear()
{
    m_translationTask.stop();
    m_copiedResetTask.stop();
    ++m_requestGeneration;
    m_inputText.clear();
    m_translatedText.clear();
    m_isTranslating = false;
    m_isCopied = false;
    emit changed();
}

void ManualInputViewModel::copyTranslation()
{
    if (m_translatedText.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_translatedText);
    m_isCopied = true;
    emit changed();
    // Starting a running timer restarts it: a second copy after 1000 ms keeps the badge until 2500
    // ms.
    m_copiedResetTask.start();
}
