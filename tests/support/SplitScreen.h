#pragma once

// The X server's one screen split into two displays side by side, 960 x 1080 root pixels each,
// with RandR monitors: Qt sees two screens. The right-hand one is the primary display. A test
// program splits before it makes its QApplication; each runs on a desktop of its own, so the
// split ends with it.
#include <QApplication>
#include <QTest>

#include <cstdio>

namespace SplitScreen {
bool split();
void join();

// A test program's main: its tests run with the screen split, and the split ends with them.
template<typename Test> int runTests(int argc, char *argv[])
{
    if (!split()) {
        join();
        std::fprintf(stderr, "xrandr could not split the screen\n");
        return 1;
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        Test test;
        result = QTest::qExec(&test, argc, argv);
    }
    join();
    return result;
}
} // namespace SplitScreen
