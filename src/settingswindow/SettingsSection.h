#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;
class LocalizedTexts;

// One group of the settings form: a header above a framed box of rows and an optional footer
// below it, like the grouped sections of a desktop preferences window.
class SettingsSection : public QWidget
{
    Q_OBJECT
public:
    // An empty header key leaves the section without a header.
    SettingsSection(LocalizedTexts &texts, const QString &headerKey, QWidget *parent = nullptr);

    void addRow(QWidget *row);
    // A row of a title on the left and its control on the right.
    QWidget *addLabeledRow(const QString &titleKey, QWidget *control);
    QLabel *header() const { return m_header; }
    // The footer area below the box; empty and hidden until something is added.
    QVBoxLayout *footerLayout() const { return m_footerLayout; }
    QLabel *addFooterText(const QString &key = {});

private:
    LocalizedTexts &m_texts;
    QLabel *m_header = nullptr;
    QWidget *m_box = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QWidget *m_footer = nullptr;
    QVBoxLayout *m_footerLayout = nullptr;
};
