#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The card that takes the overlays' place when a request fails: a warning title, the message
// and, when the caller gives both a title and an action, one button that runs the action.
class ErrorCardView : public QWidget
{
    Q_OBJECT
public:
    ErrorCardView(const QString &title, const QString &message, const QString &actionTitle,
                  std::function<void()> action, QWidget *parent = nullptr);

    // Keeps the card centred on its parent, 8 pixels below the middle, as the parent resizes.
    void followParent();
    // The width the card takes on a panel of the given width.
    int widthOnPanel(int panelWidth) const;

    QPushButton *actionButton() const { return m_button; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    int idealWidth() const;

    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_button = nullptr;
    std::function<void()> m_action;
};
