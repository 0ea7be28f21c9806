/*
 * Reads the sources under src/ as text and fails when a quoted include points to a folder on the
 * same or a higher floor. The folder names come from the first part of each path and are looked up
 * in one table. Violations are gathered over the whole tree and reported together, while a folder
 * missing from the table stops the test at once.
 */
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {
// Each folder of src/ and its floor: a file may include its own folder and folders on lower
// floors only, so no arrow runs back up and no two rooms of one floor lean on each other.
const QHash<QString, int> floors = {
    {QStringLiteral("app"), 9},           {QStringLiteral("settingswindow"), 8},
    {QStringLiteral("historywindow"), 8}, {QStringLiteral("panel"), 7},
    {QStringLiteral("capture"), 6},       {QStringLiteral("engines"), 5},
    {QStringLiteral("recognition"), 4},   {QStringLiteral("localization"), 3},
    {QStringLiteral("history"), 2},       {QStringLiteral("settings"), 1},
    {QStringLiteral("widgets"), 0},       {QStringLiteral("platform"), 0},
};
} // namespace

class TestFolderFloors : public QObject
{
    Q_OBJECT
private slots:
    void everyIncludeRunsDown()
    {
        const QString root = QStringLiteral(LUMIVANE_SOURCE_DIR "/src");
        // Captures the part before the first slash: "panel/X.h" gives panel, while "X.h" and
        // includes in angle brackets do not match. MultilineOption lets ^ match at each line's
        // start, not just the file's.
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^/\"]+)/"),
                                                QRegularExpression::MultilineOption);
        QStringList wrong;
        int files = 0;
        QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size() + 1);
            const QString folder = relative.section(QLatin1Char('/'), 0, 0);
            // Files directly in src/ belong to no folder and have no floor to check.
            if (!relative.contains(QLatin1Char('/')))
                continue;
            QVERIFY2(floors.contains(folder), qPrintable(folder + " has no floor"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const QString target = matches.next().captured(1);
                if (target == folder || !floors.contains(target))
                    continue;
                // Equality counts as wrong too: panel (7) may include capture (6), but
                // settingswindow (8) may not include historywindow (8).
                if (floors.value(target) >= floors.value(folder))
                    wrong << relative + " includes " + target;
            }
        }
        // Without this, a wrong root would find no files and pass with nothing checked.
        QVERIFY(files > 100);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestFolderFloors)
#include "tst_FolderFloors.moc"
