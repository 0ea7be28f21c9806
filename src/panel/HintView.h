#pragma once

#include "panel/PassThroughHostingView.h"

#include <QString>

class QLabel;

// A short hint in the middle of the panel, shown as given (already in the interface
// language). Fills its parent and lets every mouse event through.
class HintView : public PassThroughHostingView
{
    Q_OBJECT
public:
    explicit HintView(const QString &text, QWidget *parent = nullptr);

    QString text() const;

private:
    static QLabel *makeLabel(const QString &text);
};
