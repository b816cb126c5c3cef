#include "session/MapNumberText.h"

MapNumberCheck ParseMapNumber(const std::string& text, int nMin, int nMax, int& nValue)
{
    const char* const BLANKS = " \t\n\v\f\r";
    const size_t nFirst = text.find_first_not_of(BLANKS);
    if (nFirst == std::string::npos)
        return MapNumberCheck::NOT_AN_INTEGER;
    const std::string s = text.substr(nFirst, text.find_last_not_of(BLANKS) - nFirst + 1);
    size_t i = 0;
    bool bNegative = false;
    if (s[i] == '+' || s[i] == '-') {
        bNegative = s[i] == '-';
        ++i;
    }
    if (i == s.size())
        return MapNumberCheck::NOT_AN_INTEGER;
    // Digits only, however many: a long number is still an integer, just not
    // one in range, and it must not overflow on the way.
    long long n = 0;
    bool bHuge = false;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return MapNumberCheck::NOT_AN_INTEGER;
        if (!bHuge) {
            n = n * 10 + (s[i] - '0');
            bHuge = n > 1000000000LL;
        }
    }
    if (bNegative)
        n = -n;
    if (bHuge || n < nMin || n > nMax)
        return MapNumberCheck::OUT_OF_RANGE;
    nValue = static_cast<int>(n);
    return MapNumberCheck::OK;
}
