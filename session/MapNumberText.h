#pragma once
// Reading the Select Map field: a whole decimal integer, blanks around it
// allowed, and then within the range the dialog asks for. Every front end's
// dialog reads its field this way and says MSG_NOT_AN_INTEGER or
// MapNumberRangeText (session/GameTexts.h) when it refuses.

#include <string>

enum class MapNumberCheck { OK, NOT_AN_INTEGER, OUT_OF_RANGE };

MapNumberCheck ParseMapNumber(const std::string& text, int nMin, int nMax, int& nValue);
