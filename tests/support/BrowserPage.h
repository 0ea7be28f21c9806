#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <optional>

// A web page laid out as sites are, a coloured header above an article and a sidebar, made of
// the help texts Debian's gnupg package ships: English paragraphs, Chinese and Japanese side by
// side in two columns, a dark table and a row of coloured buttons. Chromium shows it as an app
// window placed so that the article lies under a capture rectangle; once the page has painted,
// its script prints on the console the text that lies wholly inside that rectangle.
class BrowserPage
{
public:
    struct Report
    {
        QStringList lines; // the text inside the capture, line by line in reading order
        int cut = 0; // characters that the capture's edges cut; none when the page fits
        QPoint viewport; // the page's top-left corner on the screen
    };

    // capture: the root window's pixels; the article starts at the root window's row
    // articleTop, below whatever the capture leaves out at its top. Chromium draws the page at
    // the screen's scale (its pixels per point), as on a HiDPI desktop.
    BrowserPage(const QRect &capture, int articleTop, double scale = 1);

    bool write(const QString &path) const;
    // Chromium's arguments to show the page written at pagePath, with its profile in profileDir.
    QStringList chromiumArguments(const QString &pagePath, const QString &profileDir) const;
    // The page's report in what Chromium printed on its standard error so far; none until the
    // page has reported.
    static std::optional<Report> report(const QByteArray &standardError);

private:
    QRect m_capture; // in Chromium's screen units: the root window's pixels over the scale
    int m_articleTop;
    double m_scale;
};
