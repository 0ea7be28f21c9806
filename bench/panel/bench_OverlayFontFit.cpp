// How long fitting one overlay takes with real fonts, for a short text and for a text that
// walks the whole shrinking loop from 48 down to 10 (the worst case of one block).
#include "panel/OverlayTextLayout.h"
#include "panel/TranslationOverlayLayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const OverlayTextLayout measurer;
    struct Case
    {
        const char *name;
        QString text;
        double blockHeight;
        double width;
    };
    const Case cases[] = {
        {"short Latin, one line", QStringLiteral("Open the door"), 22, 200},
        {"CJK paragraph, wraps",
         QStringLiteral("這個應用程式會辨識畫面上的文字，並在原處顯示翻譯。"), 26, 200},
        {"never fits, full loop from 48",
         QStringLiteral("Lorem ipsum dolor sit amet ").repeated(60), 60, 200},
    };
    for (const Case &c : cases) {
        constexpr int rounds = 50;
        QElapsedTimer timer;
        timer.start();
        OverlayFontFit fit;
        for (int i = 0; i < rounds; ++i)
            fit = fitOverlayFont(c.text, c.blockHeight, c.width, c.blockHeight + 20, true, 0,
                                 measurer);
        std::printf("%-32s %8.3f ms per fit (%d lines at %.1f)\n", c.name,
                    timer.nsecsElapsed() / 1e6 / rounds, fit.lines, fit.fontSize);
    }
    return 0;
}
