/*
 * Lays out the border colour picker, the opacity slider, the automatic font size toggle and the
 * custom font size slider, each bound to a settings key through the view. The two sliders share
 * valueRow(), which turns stored values into whole slider positions with a SliderScale and back
 * again. A refresh callback carries the stored value to the line and slider, and a moved slider
 * carries its position to changeSetting(). Border and opacity changes are also posted to the
 * NotificationCenter.
 */
#include "settingswindow/AppearanceTab.h"

#include "localization/LocalizedString.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settingswindow/SettingsControls.h"
#include "settingswindow/SettingsFormDefaults.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// A slider over lower...upper in steps of step: its positions are whole steps.
struct SliderScale
{
    double lower;
    double upper;
    double step;
    // Rounds to the nearest step instead of truncating, so a quotient just under a whole number
    // still lands on it: 0.75 / 0.05 gives 15.
    int position(double value) const { return static_cast<int>(std::lround(value / step)); }
    // Rounded to whole millionths, so 15 steps of 0.05 store 0.75 and not 0.7500000000000001.
    double value(int position) const { return std::round(position * step * 1e6) / 1e6; }
};
constexpr SliderScale opacityScale {0.1, 1.0, 0.05};
constexpr SliderScale fontSizeScale {12, 48, 1};

// A text line above a slider for one numeric setting. The factor scales the stored value for the
// line only; the slider and the stored value stay in the setting's own unit.
QWidget *valueRow(SettingsView &view, const QString &key, const QString &format, double factor,
                  const SliderScale &scale)
{
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(4);
    auto *line = new QLabel(row);
    line->setObjectName(key + QStringLiteral("Line"));
    auto *slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(key);
    // Positions count steps from zero, not from lower: opacity runs from 2 (0.1) to 20 (1.0), font
    // size from 12 to 48.
    slider->setRange(scale.position(scale.lower), scale.position(scale.upper));
    slider->setSingleStep(1);
    slider->setPageStep(1);
    layout->addWidget(line);
    layout->addWidget(slider);
    const double fallback = SettingsFormDefaults::declaredDefault(key).toDouble() * factor;
    view.addRefresh([&view, key, format, factor, scale, fallback, line, slider] {
        const double value = view.shownDouble(key);
        line->setText(
            localizedFormat(format, {AppearanceTab::valueLineNumber(value * factor, fallback)}));
        // Without the blocker, showing a value would store it again, rounded to a step: a stored
        // 0.33 sits at position 7 and would come back as 0.35.
        const QSignalBlocker blocker(slider);
        // lround() has no defined result for infinity or NaN, so such a value puts the slider at
        // its minimum.
        slider->setValue(std::isfinite(value) ? scale.position(value) : slider->minimum());
    });
    QObject::connect(slider, &QSlider::valueChanged, slider, [&view, key, scale](int position) {
        view.changeSetting(key, scale.value(position));
    });
    return row;
}
} // namespace

int AppearanceTab::valueLineNumber(double value, double fallback)
{
    // Checked before the cast, which is undefined for a double that does not fit an int. The
    // limits themselves also give the fallback.
    if (!std::isfinite(value) || value >= double(std::numeric_limits<int>::max())
        || value <= double(std::numeric_limits<int>::min()))
        return static_cast<int>(fallback);
    return static_cast<int>(std::trunc(value));
}

AppearanceTab::AppearanceTab(SettingsView &view)
{
    auto *layout = new QVBoxLayout(this);
    auto *section = new SettingsSection(view.texts(), QStringLiteral("玻璃板樣式"), this);
    layout->addWidget(section);
    layout->addStretch(1);

    QComboBox *border = SettingsControls::picker(
        view, SettingsKeys::neonBorderColor,
        {
            {QStringLiteral("white"), QStringLiteral("古典透白 (Classic White - 預設)")},
            {QStringLiteral("blue"), QStringLiteral("淡雅水藍 (Subtle Blue)")},
            {QStringLiteral("pink"), QStringLiteral("柔和櫻粉 (Soft Pink)")},
            {QStringLiteral("none"), QStringLiteral("極簡無邊框 (No Border)")},
        });
    border->setObjectName(SettingsKeys::neonBorderColor);
    section->addLabeledRow(QStringLiteral("邊框發光顏色："), border);
    view.onSettingChanged(SettingsKeys::neonBorderColor, [] {
        NotificationCenter::shared().post(Notifications::updateNeonBorder);
    });

    // The factor of 100 turns the stored fraction into a percentage: 0.75 is shown as 75.
    section->addRow(valueRow(view, SettingsKeys::glassOpacity, QStringLiteral("玻璃透明度：%d%%"),
                             100, opacityScale));
    view.onSettingChanged(SettingsKeys::glassOpacity, [] {
        NotificationCenter::shared().post(Notifications::updateGlassOpacity);
    });

    QCheckBox *automatic = SettingsControls::toggle(view, SettingsKeys::isFontSizeAuto,
                                                    QStringLiteral("自動調整文字大小"));
    automatic->setObjectName(SettingsKeys::isFontSizeAuto);
    section->addRow(automatic);
    QWidget *fontSizeRow = valueRow(view, SettingsKeys::fontSize,
                                    QStringLiteral("自訂文字大小：%d pt"), 1, fontSizeScale);
    section->addRow(fontSizeRow);
    // The row is only hidden while the size is automatic; the custom size stays stored and shows
    // again when the toggle is turned off.
    view.addRefresh([&view, fontSizeRow] {
        fontSizeRow->setVisible(!view.shownBoolean(SettingsKeys::isFontSizeAuto));
    });
}
