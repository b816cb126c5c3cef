#pragma once
#include <QString>

// Opens the how-to page that ships with the game in the desktop's browser.
// A failure to open it is silent.
void OpenHowToPage();

// Where the page was found: installed beside the game, or in the source
// tree for a game run from its build folder; empty when neither is there.
QString HowToPagePath();
