#include "platform/VirtualKeyTable.h"

#include <Qt>

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<int, int>, 56> table = {{
    {Qt::Key_A, 0},      {Qt::Key_S, 1},       {Qt::Key_D, 2},      {Qt::Key_F, 3},
    {Qt::Key_H, 4},      {Qt::Key_G, 5},       {Qt::Key_Z, 6},      {Qt::Key_X, 7},
    {Qt::Key_C, 8},      {Qt::Key_V, 9},       {Qt::Key_B, 11},     {Qt::Key_Q, 12},
    {Qt::Key_W, 13},     {Qt::Key_E, 14},      {Qt::Key_R, 15},     {Qt::Key_Y, 16},
    {Qt::Key_T, 17},     {Qt::Key_1, 18},      {Qt::Key_2, 19},     {Qt::Key_3, 20},
    {Qt::Key_4, 21},     {Qt::Key_6, 22},      {Qt::Key_5, 23},     {Qt::Key_9, 25},
    {Qt::Key_7, 26},     {Qt::Key_8, 28},      {Qt::Key_0, 29},     {Qt::Key_O, 31},
    {Qt::Key_U, 32},     {Qt::Key_I, 34},      {Qt::Key_P, 35},     {Qt::Key_Return, 36},
    {Qt::Key_L, 37},     {Qt::Key_J, 38},      {Qt::Key_K, 40},     {Qt::Key_N, 45},
    {Qt::Key_M, 46},     {Qt::Key_Tab, 48},    {Qt::Key_Space, 49}, {Qt::Key_Escape, 53},
    {Qt::Key_F5, 96},    {Qt::Key_F6, 97},     {Qt::Key_F7, 98},    {Qt::Key_F3, 99},
    {Qt::Key_F8, 100},   {Qt::Key_F9, 101},    {Qt::Key_F11, 103},  {Qt::Key_F10, 109},
    {Qt::Key_F12, 111},  {Qt::Key_F4, 118},    {Qt::Key_F2, 120},   {Qt::Key_F1, 122},
    {Qt::Key_Left, 123}, {Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126},
}};

template<typename Match, typename Pick> std::optional<int> find(Match match, Pick pick)
{
    for (const auto &entry : table)
        if (match(entry))
            return pick(entry);
    return std::nullopt;
}
} // namespace

std::optional<int> VirtualKeyTable::macCodeForQtKey(int qtKey)
{
    // The keypad's Enter is the same key to the settings as Return.
    if (qtKey == Qt::Key_Enter)
        qtKey = Qt::Key_Return;
    return find([qtKey](const auto &entry) { return entry.first == qtKey; },
                [](const auto &entry) { return entry.second; });
}

std::optional<int> VirtualKeyTable::qtKeyForMacCode(int macCode)
{
    return find([macCode](const auto &entry) { return entry.second == macCode; },
                [](const auto &entry) { return entry.first; });
}
