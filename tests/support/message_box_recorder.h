// Records the message boxes shown while it lives and answers them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/message_box.h"

struct TShownBox {
  std::string Text;
  std::string Caption;
  unsigned Type = 0;
};

class TMessageBoxRecorder {
 public:
  TMessageBoxRecorder();
  ~TMessageBoxRecorder();
  TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
  TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

  // The next boxes are answered with these, in order; then with their first button.
  void Answer(int result) { Answers.push_back(result); }
  const std::vector<TShownBox>& Shown() const { return Boxes; }

 private:
  std::vector<TShownBox> Boxes;
  std::deque<int> Answers;
  TMessageBoxHandler Previous;
};
