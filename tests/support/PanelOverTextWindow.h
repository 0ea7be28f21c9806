#pragma once

#include "support/TextWindow.h"

#include <QStringList>

#include <memory>

class AppDelegate;

// The launched program with its panel raised over a window of text that reaches past the panel
// on every side: the screen a user holds the panel over.
class PanelOverTextWindow
{
public:
    PanelOverTextWindow();
    ~PanelOverTextWindow();

    // Launches the program, shows lines beneath its panel and checks both reached the screen.
    void launch(const QStringList &lines);

    AppDelegate &delegate() const { return *m_delegate; }
    TextWindow &beneath() const { return *m_beneath; }
    // The texts of the translation overlays on the panel, in the order they were added.
    QStringList overlayTexts() const;
    // Saves what the screen shows over the text window in the artifacts folder, as name.
    void saveScreen(const QString &name) const;

private:
    std::unique_ptr<TextWindow> m_beneath;
    // Declared last, so the program goes before the window beneath it.
    std::unique_ptr<AppDelegate> m_delegate;
};
