#pragma once

#include <QMargins>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;

// The capsule at the bottom of the history window that offers to bring deleted entries back.
// The widget is larger than the capsule by the room its shadow takes; it fades as a whole.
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
    // The room around the capsule, for its shadow.
    static QMargins shadowMargins();
    QGraphicsOpacityEffect *opacityEffect() const { return m_opacity; }

signals:
    void undoRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QGraphicsOpacityEffect *m_opacity;
    QLabel *m_message;
    QPushButton *m_undoButton;
};
