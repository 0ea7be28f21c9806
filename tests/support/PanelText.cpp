#include "support/PanelText.h"

#include <QLabel>

#include <algorithm>

bool panelShows(const QWidget *view, const QString &text)
{
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&](const QLabel *label) { return label->text().contains(text); });
}
