/*
 * Swaps in a handler that records each message box and answers it from a queue, then puts the
 * earlier handler back.
 */
#include "tests/support/message_box_recorder.h"

TMessageBoxRecorder::TMessageBoxRecorder() {
  Previous = SetMessageBoxHandler(
      [this](HWND, std::string_view text, std::string_view caption, unsigned type) {
        // The views are copied, so the record outlives the call.
        Boxes.push_back({std::string(text), std::string(caption), type});
        if (Answers.empty())
          return DefaultMessageBoxAnswer(type);
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
      });
}

TMessageBoxRecorder::~TMessageBoxRecorder() {
  SetMessageBoxHandler(std::move(Previous));
}
