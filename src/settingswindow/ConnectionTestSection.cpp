/*
 * Puts a test button and a message line in one section and draws both from the view's state. A
 * click goes straight to SettingsView::runConnectionTest, and nothing here records that a test is
 * running. One refresh callback reads the view's testing flag, whether a test is possible, and the
 * last message and its success, then sets the button, spinner and message to match. A new state
 * therefore shows only once the view runs its refresh callbacks.
 */
#include "settingswindow/ConnectionTestSection.h"

#include "localization/LocalizedString.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/StatusLine.h"
#include "widgets/ActivitySpinner.h"
#include "widgets/SymbolImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int spinnerSize = 16;
} // namespace

ConnectionTestSection::ConnectionTestSection(SettingsView &view, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *section = new SettingsSection(view.texts(), QStringLiteral("可用性檢查"), this);
    layout->addWidget(section);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(row);
    button->setObjectName(QStringLiteral("testConnectionButton"));
    button->setIcon(SymbolImage::icon(QStringLiteral("network"),
                                      button->palette().color(QPalette::ButtonText)));
    // While a test runs the button shows a small progress indicator instead of its label.
    auto *buttonLayout = new QHBoxLayout(button);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    auto *spinner = new ActivitySpinner(button);
    spinner->setObjectName(QStringLiteral("testConnectionProgress"));
    spinner->setFixedSize(spinnerSize, spinnerSize);
    // The button is light here, not the panel's dark glass.
    spinner->setColor(button->palette().color(QPalette::ButtonText));
    buttonLayout->addWidget(spinner, 0, Qt::AlignCenter);
    // Hidden until a refresh finds a test running.
    spinner->hide();
    rowLayout->addWidget(button);

    auto *outcome = new QLabel(row);
    outcome->setObjectName(QStringLiteral("connectionTestMessage"));
    outcome->setWordWrap(true);
    QFont caption = outcome->font();
    // Relative to the font in use, so the message follows the user's font size: 10 points become
    // 9.
    caption.setPointSizeF(caption.pointSizeF() * 0.9);
    outcome->setFont(caption);
    rowLayout->addWidget(outcome, 1);
    rowLayout->addStretch();
    section->addRow(row);
    section->addFooterText(
        QStringLiteral("測試會送出一小段範例文字；雲端服務可能計入極少量 API 用量。"));

    connect(button, &QPushButton::clicked, &view, &SettingsView::runConnectionTest);
    // The callback holds plain pointers, so the button, spinner and message label must outlive its
    // last run.
    view.addRefresh([&view, button, spinner, outcome] {
        const bool testing = view.isTestingConnection();
        // The spinner sits in a layout on top of the button, so icon and label are both cleared
        // while it shows; otherwise they would be drawn beneath it.
        spinner->setVisible(testing);
        button->setIcon(testing ? QIcon()
                                : SymbolImage::icon(QStringLiteral("network"),
                                                    button->palette().color(QPalette::ButtonText)));
        // The label gives way to the indicator but keeps the button's width.
        const QString label = localizedString(QStringLiteral("測試連線"));
        // Two spaces stand in for each character of the localized label, so the four characters of
        // the key itself become eight spaces.
        button->setText(testing ? QString(label.size() * 2, QLatin1Char(' ')) : label);
        // Disabled during a test as well, so a second click cannot start another one from here.
        button->setEnabled(!testing && view.canTestConnection());
        // No message hides the line; the tone set below then has no visible effect.
        const auto message = view.connectionTestMessage();
        outcome->setVisible(message.has_value());
        outcome->setText(message.value_or(QString()));
        StatusLine::setTone(outcome,
                            view.connectionTestSucceeded() ? StatusLine::Tone::good
                                                           : StatusLine::Tone::warning);
    });
}
