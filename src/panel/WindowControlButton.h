#pragma once

#include <QAbstractButton>

// One of the panel window's own title-bar buttons: a small coloured dot at the top left that
// shows its symbol while the pointer is over the button group.
class WindowControlButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Kind { close, minimize, zoom };

    WindowControlButton(Kind kind, QWidget *parent);

    Kind kind() const { return m_kind; }
    void setShowsSymbol(bool shows);
    QSize sizeHint() const override;

    static constexpr int diameter = 12;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    bool m_showsSymbol = false;
};
