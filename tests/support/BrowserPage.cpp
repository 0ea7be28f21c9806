/*
 * Builds a web page from GnuPG help texts, has Chromium show it under a given screen rectangle and
 * reads back which text that rectangle holds. The constructor turns the rectangle into CSS pixels;
 * write() and chromiumArguments() both derive their geometry from it, so page and window must come
 * from equal objects. The file has to be written before Chromium starts. The rectangle reaches the
 * page's script in the URL fragment, the script logs one marked JSON message, and report()
 * extracts it from standard error.
 */
#include "support/BrowserPage.h"

#include "support/GnupgHelp.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <unistd.h>

namespace {
// The page's fixed layout, CSS pixels: the header's height and the main part's padding put the
// article at (24, 72) in the page.
const QPoint articleOrigin {24, 72};
// Goes into both the stylesheet and the window width, so the window grows with the sidebar.
constexpr int sidebarWidth = 260;
// The article sits this far inside the capture's sides, so no edge of the capture cuts a letter.
constexpr int captureInset = 16;
// The script prints this directly before its JSON and report() searches for it, so the JSON begins
// right after the mark.
const QString reportMark = QStringLiteral("lumivane-page-report:");

// An index past the last paragraph gives an empty p element instead of a failure. The language
// picks the help file (zh_TW), while htmlLanguage is the HTML form of the tag (zh-TW).
QString paragraph(const QString &language, int index, const QString &htmlLanguage)
{
    const QList<QStringList> paragraphs = GnupgHelp::paragraphs(language);
    const QString text
        = index < paragraphs.size() ? GnupgHelp::joined(paragraphs.at(index)) : QString();
    // Escaping keeps < and & in the help text from becoming markup. The two-argument arg() fills
    // both places in one pass, so a %1 inside the text is left alone.
    return QStringLiteral("<p lang=\"%1\">%2</p>\n").arg(htmlLanguage, text.toHtmlEscaped());
}

// A dark table of the help files themselves: name, language, paragraphs and lines.
QString table()
{
    QString rows
        = QStringLiteral("<tr><th>檔案</th><th>語言</th><th>段落數</th><th>行數</th></tr>\n");
    // The empty language selects the English file, as it does in write().
    const QList<std::pair<QString, QString>> files {
        {QString(), QStringLiteral("English")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")}};
    for (const auto &[language, name] : files) {
        const QList<QStringList> paragraphs = GnupgHelp::paragraphs(language);
        qsizetype lines = 0;
        for (const QStringList &p : paragraphs)
            lines += p.size();
        // The first arg() fills %1 and %2; each chained call then takes the lowest number left, so
        // the paragraph count must come before the line count.
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(QFileInfo(GnupgHelp::path(language)).fileName(), name)
                    .arg(paragraphs.size())
                    .arg(lines);
    }
    return QStringLiteral("<table>\n%1</table>\n").arg(rows);
}

// The script finds the capture in the viewport from the window's place on the screen, moves the
// block that the capture's bottom edge would cut below that edge, and reports once the page has
// painted.
QString script()
{
    // settle() pads one article block at most: with the bottom edge at 600 and a paragraph's top
    // at 580, the padding is 28, so its text starts at 608. A glyph wholly inside the capture
    // joins a line; one partly inside only raises cut. A new line starts when the parent element
    // changes or the glyph lies below or left of the last one. Characters above 0xffff take two
    // string units. Fonts must be ready before measuring, and the second animation frame runs
    // after the first, with the new padding, has been painted.
    return QStringLiteral(R"(
const capture = location.hash.slice(1).split(',').map(Number);
function viewportCapture() {
  const left = capture[0] - screenX, top = capture[1] - screenY - (outerHeight - innerHeight);
  return {left, top, right: left + capture[2], bottom: top + capture[3]};
}
function glyphs() {
  const found = [], range = document.createRange();
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    if (node.parentElement.closest('script')) continue;
    for (let i = 0; i < node.data.length;) {
      const n = node.data.codePointAt(i) > 0xffff ? 2 : 1;
      range.setStart(node, i);
      range.setEnd(node, i + n);
      found.push({c: node.data.substr(i, n), box: range.getBoundingClientRect(), block: node.parentElement});
      i += n;
    }
  }
  return found.filter(g => g.box.width > 0 && g.box.height > 0);
}
const inside = (b, c) => b.left >= c.left && b.right <= c.right && b.top >= c.top && b.bottom <= c.bottom;
const overlaps = (b, c) => b.left < c.right && b.right > c.left && b.top < c.bottom && b.bottom > c.top;
function settle() {
  const c = viewportCapture();
  for (const block of document.querySelectorAll('article > *')) {
    const box = block.getBoundingClientRect();
    if (box.top < c.bottom && box.bottom > c.bottom) {
      block.style.paddingTop = (c.bottom + 8 - box.top) + 'px';
      return;
    }
  }
}
function report() {
  const c = viewportCapture(), lines = [];
  let cut = 0, line = null, last = null;
  for (const g of glyphs()) {
    if (!inside(g.box, c)) {
      if (overlaps(g.box, c)) ++cut;
      continue;
    }
    const wrapped = last && (g.block !== last.block || g.box.top >= last.box.bottom || g.box.left < last.box.left);
    if (!line || wrapped) lines.push(line = {text: ''});
    line.text += g.c;
    last = g;
  }
  console.log('%1' + JSON.stringify({
    lines: lines.map(l => l.text.trim()).filter(t => t), cut,
    viewport: [screenX, screenY + outerHeight - innerHeight]}));
}
document.fonts.ready.then(() => {
  settle();
  requestAnimationFrame(() => requestAnimationFrame(report));
});
)")
        .arg(reportMark);
}
} // namespace

// Takes device pixels and keeps rounded CSS pixels, so scale must be above zero. At scale 1.5, a
// capture of 1200x900 at (150, 90) becomes 800x600 at (100, 60), and an articleTop of 180 becomes
// 120.
BrowserPage::BrowserPage(const QRect &capture, int articleTop, double scale)
    : m_capture(QRectF(QPointF(capture.topLeft()) / scale, QSizeF(capture.size()) / scale).toRect())
    , m_articleTop(qRound(articleTop / scale))
    , m_scale(scale)
{ }

bool BrowserPage::write(const QString &path) const
{
    // A capture 800 wide gives an article of 768. chromiumArguments() repeats this subtraction for
    // the window width, so the two must change together.
    const int articleWidth = m_capture.width() - 2 * captureInset;
    QString body = QStringLiteral("<header><b>GnuPG</b><nav>help.txt · help.zh_TW.txt · "
                                  "help.ja.txt</nav></header>\n<main><article>\n");
    body += paragraph(QString(), 2, QStringLiteral("en"));
    // The grid is a single child of the article, so settle() moves both columns together, while
    // their separate p elements keep their text on separate report lines.
    body += QStringLiteral("<div class=\"columns\">%1%2</div>\n")
                .arg(paragraph(QStringLiteral("zh_TW"), 2, QStringLiteral("zh-TW")),
                     paragraph(QStringLiteral("ja"), 0, QStringLiteral("ja")));
    body += table();
    body += QStringLiteral("<div class=\"buttons\"><button class=\"blue\">Download</button>"
                           "<button class=\"green\">下載說明</button><button "
                           "class=\"orange\">ヘルプを表示</button><button "
                           "class=\"red\">Cancel</button></div>\n");
    // Continues the English file after paragraph 2, which opens the article.
    for (int i = 3; i < 7; ++i)
        body += paragraph(QString(), i, QStringLiteral("en"));
    // The sidebar starts 24 pixels right of the capture when the window sits where requested, so
    // its text stays out of the report.
    body += QStringLiteral("</article><aside>\n");
    body += paragraph(QStringLiteral("zh_CN"), 0, QStringLiteral("zh-CN"));
    body += paragraph(QStringLiteral("de"), 1, QStringLiteral("de"));
    body += QStringLiteral("</aside></main>\n");

    // The header's 52 plus the padding of 20 make the 72 in articleOrigin, and the side padding
    // its 24; change them together. The gap of 40 is repeated in chromiumArguments(). "flex: none"
    // stops a narrow window from shrinking the article.
    const QString style = QStringLiteral(R"(
body { margin: 0; font-family: sans-serif; font-size: 14px; line-height: 1.5; color: #202124; }
header { box-sizing: border-box; height: 52px; padding: 0 24px; display: flex; gap: 32px;
  align-items: center; background: #1a4d8f; color: #fff; font-size: 18px; }
nav { font-size: 14px; color: #c8d8f0; }
main { display: flex; gap: 40px; padding: 20px 24px; }
article { width: %1px; flex: none; }
aside { box-sizing: border-box; width: %2px; padding: 12px 16px; background: #f1f3f4;
  font-size: 14px; }
p { margin: 0 0 10px; }
.columns { display: grid; grid-template-columns: 1fr 1fr; gap: 24px; font-size: 13px; }
table { border-collapse: collapse; margin: 0 0 10px; background: #1f2933; color: #e4e7eb;
  font-size: 13px; }
th, td { padding: 2px 10px; border: 1px solid #3e4c59; text-align: left; }
th { background: #323f4b; }
.buttons { display: flex; gap: 10px; margin-bottom: 16px; }
button { font: inherit; font-size: 13px; color: #fff; border: 0; border-radius: 4px;
  padding: 5px 14px; }
.blue { background: #1a73e8; } .green { background: #188038; }
.orange { background: #e37400; } .red { background: #d93025; }
)")
                              .arg(articleWidth)
                              .arg(sidebarWidth);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // One arg() call fills all three places, so percent signs in the help text or the script are
    // not taken for places. The script comes last in the body, after the elements it measures.
    const QString page = QStringLiteral("<!doctype html>\n<html lang=\"en\"><head><meta "
                                        "charset=\"utf-8\"><title>GnuPG "
                                        "help</title>\n<style>%1</style></"
                                        "head>\n<body>\n%2<script>%3</script></body></html>\n")
                             .arg(style, body, script());
    // The markup is never empty, so 0 or -1 here means that nothing was written.
    return file.write(page.toUtf8()) > 0;
}

QStringList BrowserPage::chromiumArguments(const QString &pagePath, const QString &profileDir) const
{
    // For a capture at x 100 and an article top of 120, (116, 120) minus (24, 72) puts the window
    // at (92, 48). A window frame may still push the page down; the script allows for that by
    // measuring the real position.
    const QPoint topLeft = QPoint(m_capture.x() + captureInset, m_articleTop) - articleOrigin;
    // Left padding, article, gap, sidebar and right padding: a capture 800 wide needs 24 + 768 +
    // 40 + 260 + 24 = 1116.
    const int width = articleOrigin.x() + m_capture.width() - 2 * captureInset + 40 + sidebarWidth
        + articleOrigin.x();
    QUrl url = QUrl::fromLocalFile(pagePath);
    // The script splits this by position, so the order x, y, width, height is fixed, for example
    // "100,60,800,600".
    url.setFragment(QStringLiteral("%1,%2,%3,%4")
                        .arg(m_capture.x())
                        .arg(m_capture.y())
                        .arg(m_capture.width())
                        .arg(m_capture.height()));
    // A separate profile directory keeps Chromium from handing the page to an instance already
    // running on another profile, whose standard error would go elsewhere.
    QStringList arguments {
        QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-gpu"),
        // No bar about unsupported flags pushes the page down.
        QStringLiteral("--test-type"), QStringLiteral("--password-store=basic"),
        // The page's console messages go to standard error.
        QStringLiteral("--enable-logging=stderr"), QStringLiteral("--log-level=0"),
        QStringLiteral("--user-data-dir=") + profileDir,
        QStringLiteral("--window-position=%1,%2").arg(topLeft.x()).arg(topLeft.y()),
        QStringLiteral("--window-size=%1,%2").arg(width).arg(m_capture.height() + 400),
        QStringLiteral("--app=") + url.toString(QUrl::FullyEncoded)};
    // Makes one CSS pixel cover m_scale device pixels, which reverses the division in the
    // constructor.
    if (m_scale != 1)
        arguments.prepend(QStringLiteral("--force-device-scale-factor=")
                          + QString::number(m_scale));
    // Chromium will not start as root with its sandbox on (it exits at once), and the benchmarks
    // run as root on the build machines; a user's own run keeps the sandbox.
    if (geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox"));
    return arguments;
}

// Gives nullopt while the mark or the end of its message is absent, as with output read only in
// part. Only the first marked message counts.
std::optional<BrowserPage::Report> BrowserPage::report(const QByteArray &standardError)
{
    const qsizetype start = standardError.indexOf(reportMark.toUtf8());
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + reportMark.toUtf8().size();
    // Chromium quotes the message: "lumivane-page-report:{...}", source: file:///...
    const qsizetype end = standardError.indexOf("\", source:", from);
    if (end < 0)
        return std::nullopt;
    // Text that is not valid JSON yields an empty object, and so a report with no lines, a cut of
    // 0 and a viewport of (0, 0), not nullopt.
    const QJsonObject json = QJsonDocument::fromJson(standardError.mid(from, end - from)).object();
    Report report;
    for (const QJsonValue &line : json.value(QStringLiteral("lines")).toArray())
        report.lines.append(line.toString());
    report.cut = json.value(QStringLiteral("cut")).toInt();
    const QJsonArray viewport = json.value(QStringLiteral("viewport")).toArray();
    // The page's top left corner on the screen, still in CSS pixels, unlike the capture given to
    // the constructor.
    report.viewport = QPoint(viewport.at(0).toInt(), viewport.at(1).toInt());
    return report;
}
