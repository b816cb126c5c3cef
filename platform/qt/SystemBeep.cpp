#include "platform/qt/SystemBeep.h"

#include <QApplication>

void PlaySystemBeep(BeepTone)
{
    // Every tone is the desktop's bell for now.
    QApplication::beep();
}
