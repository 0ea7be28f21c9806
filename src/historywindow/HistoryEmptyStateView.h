#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A large symbol over one line of text, filling the list's place when there is nothing to list.
class HistoryEmptyStateView : public QWidget
{
    Q_OBJECT
public:
    // The text is an interface-text key, looked up again by retranslate.
    HistoryEmptyStateView(const QString &symbolName, const QString &textKey,
                          QWidget *parent = nullptr);

    QString text() const;
    void retranslate();

private:
    QString m_textKey;
    QLabel *m_text;
};
