// The system's beep.
#pragma once

// The type (MB_ICONEXCLAMATION, 0, ...) is recorded; every beep sounds alike.
void MessageBeep(unsigned type);

// For tests: how many beeps there were.
int BeepCount();
