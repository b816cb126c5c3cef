#pragma once
// The main menu: three popups. The text after a tab is the key shown beside the
// item; it is only a label. Which keys really work is the accelerator table's
// business, and Ctrl+R and Ctrl+A are not in it.

#include <span>

struct CMenuItem {
    int nID; // 0: a separator
    const char* pszText;
};

struct CMenuPopup {
    const char* pszText;
    std::span<const CMenuItem> items;
};

std::span<const CMenuPopup> MainMenu();
