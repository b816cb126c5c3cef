#include "app/dialogs/HowTo.h"

void OpenHowToPage() {}
