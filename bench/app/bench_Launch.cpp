// Launch to visible panel: starts the program, waits for its panel to be mapped and exposed,
// and prints the time from process start and the resident memory then and once idle.
// Run it on an X display: scripts/with-test-session build/bench/bench_Launch
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/X11Connection.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// Whether a viewable top-level window of the given process exists.
bool panelIsMapped(xcb_connection_t *c, xcb_window_t root, xcb_atom_t pidAtom, uint32_t pid)
{
    // Every reply is heap memory that the caller must free. A null reply counts as "no panel yet",
    // and the polling loop in main simply asks again.
    auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    bool found = false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        // The direct child stays a candidate itself, for a session where no window manager wraps
        // the client in a frame.
        std::vector<xcb_window_t> candidates {children[i]};
        // A reparenting window manager puts the client one level down.
        if (auto *sub = xcb_query_tree_reply(c, xcb_query_tree(c, children[i]), nullptr)) {
            const xcb_window_t *grand = xcb_query_tree_children(sub);
            candidates.insert(candidates.end(), grand, grand + xcb_query_tree_children_length(sub));
            std::free(sub);
        }
        for (xcb_window_t window : candidates) {
            // The request asks for one 32-bit unit, and the reply's length is in bytes, so 4 means
            // exactly one CARDINAL arrived. A window without the property gives 0 and is passed
            // over before its value is read.
            auto *prop = xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool ours = prop && xcb_get_property_value_length(prop) == 4
                && *static_cast<uint32_t *>(xcb_get_property_value(prop)) == pid;
            std::free(prop);
            if (!ours)
                continue;
            auto *attributes
                = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
            // Viewable means that the window and all its ancestors are mapped, so a client inside
            // a frame that is still unmapped does not end the wait. The search goes on after such
            // a window, since one process may own several.
            found = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (found)
                break;
        }
    }
    std::free(tree);
    return found;
}

// Gives -1 when the status file cannot be opened, as after the process has ended, or when it holds
// no VmRSS line.
long residentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmRSS:    51234 kB", mid(6) drops the label, trimming drops the padding, and the
        // first word gives 51234.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr,
                     "bench_Launch needs an X display (run it in scripts/with-test-session)\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = X11Connection::atom(c, "_NET_WM_PID");
    const QString binary
        = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/lumivane");

    std::vector<double> launches;
    long rssAtExpose = 0;
    long rssIdle = 0;
    // Each run gets a fresh process and empty configuration and data folders, so nothing saved
    // there by one launch can affect the next.
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        // Started before the process is, so creating the process and loading the binary are part
        // of the figure.
        timer.start();
        program.start(binary, {});
        if (!program.waitForStarted(10000)) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(binary));
            return 1;
        }
        const auto pid = static_cast<uint32_t>(program.processId());
        // The 500 microsecond sleep, plus the X round trips of one search, limits how finely the
        // moment can be told. The 10 s cap keeps a panel that does not appear from hanging the
        // loop.
        while (!panelIsMapped(c, root, pidAtom, pid) && timer.elapsed() < 10000)
            QThread::usleep(500);
        launches.push_back(timer.nsecsElapsed() / 1e6);
        // Both memory figures are overwritten in each run, so those printed belong to the fifth
        // launch, while the launch time is a median over all five.
        rssAtExpose = residentKilobytes(pid);
        QThread::sleep(3);
        rssIdle = residentKilobytes(pid);
        program.terminate();
        // Waiting here lets the old process and its window go before the next run starts.
        program.waitForFinished(5000);
    }
    std::sort(launches.begin(), launches.end());
    // With five sorted samples, index 5 / 2 = 2 is the middle one.
    std::printf("launch to visible panel: median %.1f ms (min %.1f, max %.1f) over %zu runs\n",
                launches[launches.size() / 2], launches.front(), launches.back(), launches.size());
    std::printf("resident memory: %.1f MB at first show, %.1f MB after 3 s idle\n",
                rssAtExpose / 1024.0, rssIdle / 1024.0);
    xcb_disconnect(c);
    return 0;
}
