/*
 * Stacks an optional header, a framed box of rows and a footer. The box and the footer start
 * hidden, and each is shown when its first content is added. Titles and footer texts are
 * registered with the shared LocalizedTexts, which is held by reference and must outlive the
 * section.
 */
#include "settingswindow/SettingsSection.h"

#include "settingswindow/LocalizedTexts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SettingsSection::SettingsSection(LocalizedTexts &texts, const QString &headerKey, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // With an empty key no label is made, and the box comes first in the layout.
    if (!headerKey.isEmpty()) {
        m_header = texts.text(new QLabel(this), headerKey);
        QFont font = m_header->font();
        font.setBold(true);
        m_header->setFont(font);
        m_header->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(m_header);
    }
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("settingsSectionBox"));
    box->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint the Base background set below.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    // A section without rows (the on-device engine's) shows only its header and footer.
    box->hide();
    m_box = box;
    m_rows = new QVBoxLayout(box);
    m_rows->setContentsMargins(10, 8, 10, 8);
    m_rows->setSpacing(8);
    layout->addWidget(box);

    m_footer = new QWidget(this);
    m_footerLayout = new QVBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(4, 0, 4, 0);
    m_footerLayout->setSpacing(4);
    // A hidden widget takes no room in the layout, so an unused footer leaves no gap.
    m_footer->hide();
    layout->addWidget(m_footer);
}

void SettingsSection::addRow(QWidget *row)
{
    m_box->show();
    // The layout makes the row a child of the box, which then owns it.
    m_rows->addWidget(row);
}

QWidget *SettingsSection::addLabeledRow(const QString &titleKey, QWidget *control)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_texts.text(new QLabel(row), titleKey));
    // The row's items are the title at 0, this stretch at 1 and the control at 2. HotkeysTab
    // changes the stretch of items 0 and 1 by position, so the order must stay.
    layout->addStretch(1);
    layout->addWidget(control);
    addRow(row);
    return row;
}

QLabel *SettingsSection::addFooterText(const QString &key)
{
    auto *label = new QLabel(m_footer);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    // Footer text is a tenth smaller than the label's font: 10 points become 9.
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    if (!key.isEmpty())
        m_texts.text(label, key);
    m_footerLayout->addWidget(label);
    m_footer->show();
    // With an empty key the label has no text yet, and the caller sets it through this pointer.
    return label;
}
