#pragma once
// Command numbers shared by the menu, the toolbar and the accelerator keys.

// The game's own commands.
constexpr int ID_GAME_SELECTMAP = 32772;
constexpr int ID_OPTION_ONESTEP = 32773;
constexpr int ID_OPTION_PROMPT = 32775;
constexpr int ID_OPTION_PRIORMAP = 32778;
constexpr int ID_OPTION_NEXTMAP = 32779;
constexpr int ID_HELP_HOWTO = 32786;

// The standard commands of a desktop program: undo, About, exit, help, moving
// between panes and showing the toolbar.
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_DEFAULT_HELP = 57671;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
constexpr int ID_VIEW_TOOLBAR = 59392;
