#pragma once
// What the game says to the player, word for word, typos and capitals
// included: every message box's text and caption, and the command strings.
// Every front end and every layer of the core takes its words from here, so a
// text is written once. Plain constants: any layer may include this header.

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

// ---- The command strings: for a command, a status-bar prompt and, after
// "\n", the toolbar button's tooltip. Null when the command has none (How to).
const char* CommandString(int nID);
