#include "board/CBoard.h"

// Placeholder until the demonstration lands.
void CBoard::StepDemo() {}
