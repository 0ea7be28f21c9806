#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The capsule at the bottom of the history window that offers to bring deleted entries back.
class HistoryUndoBanner : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryUndoBanner(QWidget *parent = nullptr);

    void setMessage(const QString &message);
    QString message() const;
    QPushButton *undoButton() const { return m_undoButton; }
    // The button's caption in the current interface language; the message stays as it is.
    void retranslate();

signals:
    void undoRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_message;
    QPushButton *m_undoButton;
};
