#pragma once
#include <QString>

// Reading the Select Map field: a whole decimal integer, blanks around it
// allowed, and then within the range the dialog asks for.
enum class MapNumberCheck { OK, NOT_AN_INTEGER, OUT_OF_RANGE };

MapNumberCheck ParseMapNumber(const QString& text, int nMin, int nMax, int& nValue);
