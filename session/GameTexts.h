#pragma once
// What the game says to the player, word for word, typos and capitals
// included: every message box's text and caption, the dialogs' words and the
// command strings. Every front end and every layer of the core takes its
// words from here, so a text is written once. Plain constants and a lookup:
// any layer may include this header. (The menu's item texts live with the
// menu's structure, in session/MainMenu.cpp.)

#include <string>

// ---- Captions
constexpr const char* MSG_CAPTION_ERROR = "ERROR";
constexpr const char* MSG_CAPTION_MESSAGE = "Message";

// ---- The board's answers to a move, and the map search that found nothing
constexpr const char* MSG_DEAD_SQUARE = "Please do not do like this,\notherwise it can not be moved out!";
constexpr const char* MSG_BLOCKED = "OOPS, something there,\r\n\r\ncan not move to there!";
constexpr const char* MSG_WALL = "OOPS,that is wall.\r\n\r\ncan not go inside the wall!";
constexpr const char* MSG_OUTSIDE = "Are you silly?\r\n\r\ncan not go outside the wall!";
constexpr const char* MSG_NO_MAP = "can not file the map you want.";

// ---- One Step Solution
constexpr const char* MSG_DEMO_FINISHED = "Demo finished!";

// ---- The solution file, when it cannot be read at the start or written at
// the end. They call the file "ZuriZiv.dat" whatever its name is; the box's
// caption names the real file.
constexpr const char* MSG_LOAD_NOT_FOUND = "Can not find the file \"ZuriZiv.dat\",game can not continue.";
constexpr const char* MSG_LOAD_ERROR = "File error, game can not continue.";
constexpr const char* MSG_SAVE_NOT_FOUND = "Can not find the file \"ZuriZiv.dat\",can not record.";
constexpr const char* MSG_SAVE_ERROR = "File error, can not record.";

// ---- Buttons
constexpr const char* TEXT_OK = "OK";
constexpr const char* TEXT_CANCEL = "Cancel";

// ---- Select Map, and what it says of a number it refuses (in a box captioned
// with the game's name)
constexpr const char* TEXT_SELECT_MAP_TITLE = "Select Map";
constexpr const char* TEXT_SELECT_MAP_LABEL = "Select a map:";
constexpr const char* MSG_NOT_AN_INTEGER = "Please enter an integer.";
// "Please enter an integer between 0 and 9999."
std::string MapNumberRangeText(int nMin, int nMax);

// ---- The congratulation window, line by line
constexpr const char* TEXT_CONGRATS_LINES[] = {"CONGRATULATIONS !", "More challenge is coming ...", "Are you ready?"};

// ---- About: the lines beside the picture (the first, the name and version,
// is made from the game's name), the button that slides the story open and
// shut, and the story
constexpr const char* TEXT_ABOUT_MAKER = "Made by the Dorrin crew";
constexpr const char* TEXT_ABOUT_YEAR = "Copyright (C) 2003";
constexpr const char* TEXT_ABOUT_MAIL_LABEL = "Email: ";
constexpr const char* TEXT_ABOUT_MORE = "More >>";
constexpr const char* TEXT_ABOUT_HIDE = "Hide <<";
constexpr const char* TEXT_ABOUT_STORY =
    "Dorrin keeps the old warehouse on the quay at Voskel. Every morning the carts "
    "leave crates wherever they happen to stop, and every crate has its own marked "
    "place on the floor. Dorrin is strong but careful: a crate can only be pushed, "
    "never pulled, and only one at a time, so a single thoughtless push can wedge "
    "one in a corner for good. Help Dorrin think ahead and put every crate where it "
    "belongs.";
// "Voskel  Dorrin 1.0": the name spaced out with two blanks between its words.
std::string AboutNameAndVersion();

// ---- The command strings: for a command, a status-bar prompt and, after
// "\n", the toolbar button's tooltip. Null when the command has none (How to).
const char* CommandString(int nID);
// The tooltip alone; empty when there is none. The window has no status bar,
// so the tooltip is all that ever shows.
std::string CommandToolTip(int nID);
