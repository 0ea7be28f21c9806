#pragma once

#include <functional>

// What the menus' items do; the application delegate answers each.
struct MenuCommands
{
    std::function<void()> toggleWindow;
    std::function<void()> translateCurrentArea;
    std::function<void()> openSettingsMenu;
    std::function<void()> orderFrontAboutPanel;
    std::function<void()> hide;
    std::function<void()> terminate;
    std::function<void()> miniaturize;
    std::function<void()> performClose;
};
