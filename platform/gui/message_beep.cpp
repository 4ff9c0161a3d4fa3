/*
 * Sounds the application's beep and counts the calls in one function-local counter.
 */
#include "platform/gui/message_beep.h"

#include <QApplication>

namespace {

int& Beeps() {
  static int beeps = 0;
  return beeps;
}

}  // namespace

void MessageBeep(unsigned) {
  ++Beeps();
  QApplication::beep();
}

int BeepCount() {
  return Beeps();
}
