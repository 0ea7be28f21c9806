#pragma once

#include <QString>

// Runs this test program again with the environment variable set (the program then plays the
// scene the variable names and ends): empty when it ended normally with status 0 and Tesseract
// reported no object still held at exit, otherwise what went wrong and what it printed.
QString uncleanExitOfThisProgramWith(const char *variable);
