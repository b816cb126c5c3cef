#pragma once
// What the window says to the player, word for word.

constexpr const char* MSG_CAPTION_ERROR = "ERROR";
constexpr const char* MSG_DEAD_SQUARE = "Please do not do like this,\notherwise it can not be moved out!";
constexpr const char* MSG_BLOCKED = "OOPS, something there,\r\n\r\ncan not move to there!";
constexpr const char* MSG_WALL = "OOPS,that is wall.\r\n\r\ncan not go inside the wall!";
constexpr const char* MSG_OUTSIDE = "Are you silly?\r\n\r\ncan not go outside the wall!";
constexpr const char* MSG_NO_MAP = "can not file the map you want.";
