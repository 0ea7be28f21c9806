/*
 * Installs the finished build into a temporary folder with the real cmake command and follows the
 * desktop entry found there to the program and the icon. Both outside commands go through run,
 * whose output becomes the failure message. The build has to be complete beforehand, since
 * installing does not compile anything, and desktop-file-validate has to be on the path.
 */
#include <QFileInfo>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    // Error output joins standard output, so the single readAll below returns both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(120000);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// One key of the [Desktop Entry] group, read by hand: QSettings would take the ';' lists apart.
QString entryValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The '=' is part of the match, so a longer key with the same beginning is passed over. The
    // first match wins: "Exec=lumivane" is cut after five bytes and gives "lumivane".
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}
} // namespace

// What `cmake --install` puts under a prefix is what a desktop's launcher needs: the program,
// a valid desktop entry that names it, and the icon that entry names.
class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void installsProgramEntryAndIcon()
    {
        QTemporaryDir prefix;
        int exitCode = 0;
        const QString log = run(QStringLiteral(LUMIVANE_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(LUMIVANE_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix.path()},
                                &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(log));

        const QFileInfo program(prefix.filePath(QStringLiteral("bin/lumivane")));
        QVERIFY(program.isFile() && program.isExecutable());

        const QString entry
            = prefix.filePath(QStringLiteral("share/applications/com.qorvel.lumivane.desktop"));
        const QString problems = run(QStringLiteral("desktop-file-validate"), {entry}, &exitCode);
        // Any output fails the test, even when the exit code is 0.
        QVERIFY2(exitCode == 0 && problems.trimmed().isEmpty(), qPrintable(problems));
        // Exec has to be the bare file name, without a folder or arguments.
        QCOMPARE(entryValue(entry, QStringLiteral("Exec")), program.fileName());
        QCOMPARE(entryValue(entry, QStringLiteral("Type")), QStringLiteral("Application"));

        const QString iconName = entryValue(entry, QStringLiteral("Icon"));
        const QString icon = prefix.filePath(
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(iconName));
        QVERIFY2(QFileInfo::exists(icon), qPrintable(icon));
        QVERIFY(QSvgRenderer(icon).isValid());
    }
};

QTEST_MAIN(TestInstall)
#include "tst_Install.moc"
