/*
 * Reads back the texts held by a panel's labels and overlays.
 */
#include "support/PanelText.h"

#include "panel/GlassView.h"
#include "panel/TranslationOverlayView.h"

#include <QLabel>

#include <algorithm>

// Searches labels at any depth, hidden ones included. The match is case-sensitive and may be a
// part of a label's text.
bool panelShows(const QWidget *view, const QString &text)
{
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&](const QLabel *label) { return label->text().contains(text); });
}

QStringList overlayTexts(const GlassView *glass)
{
    QStringList texts;
    for (const QPointer<QWidget> &view : glass->overlayViews()) {
        // Deleted views and other widget types are left out.
        if (auto *overlay = qobject_cast<TranslationOverlayView *>(view.data()))
            texts.append(overlay->text());
    }
    return texts;
}
