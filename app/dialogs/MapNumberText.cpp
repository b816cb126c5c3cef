#include "app/dialogs/MapNumberText.h"

MapNumberCheck ParseMapNumber(const QString& text, int nMin, int nMax, int& nValue)
{
    const QString s = text.trimmed();
    int i = 0;
    bool bNegative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        bNegative = s[i] == u'-';
        ++i;
    }
    if (i == s.size())
        return MapNumberCheck::NOT_AN_INTEGER;
    // Digits only, however many: a long number is still an integer, just not
    // one in range, and it must not overflow on the way.
    long long n = 0;
    bool bHuge = false;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return MapNumberCheck::NOT_AN_INTEGER;
        if (!bHuge) {
            n = n * 10 + (s[i].unicode() - u'0');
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
