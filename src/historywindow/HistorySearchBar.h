#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The bar above the history list: the search field, with its clear button while it holds
// text, and the button that clears every unstarred entry.
class HistorySearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit HistorySearchBar(QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_searchField; }
    QToolButton *clearSearchButton() const { return m_clearSearchButton; }
    QPushButton *clearUnstarredButton() const { return m_clearUnstarredButton; }
    void retranslate();

private:
    QWidget *m_fieldGroup;
    QLineEdit *m_searchField;
    QToolButton *m_clearSearchButton;
    QPushButton *m_clearUnstarredButton;
};
