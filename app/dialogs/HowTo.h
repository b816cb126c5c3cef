#pragma once

// Opens the how-to page that ships with the game in the desktop's browser.
// A failure to open it is silent.
void OpenHowToPage();
