// Whether a message is being handled further up the stack (private to the
// platform layer): a widget whose event is on the stack must not be deleted.
#pragma once

class TDispatchScope {
 public:
  TDispatchScope();
  ~TDispatchScope();
  TDispatchScope(const TDispatchScope&) = delete;
  TDispatchScope& operator=(const TDispatchScope&) = delete;
};

bool InMessageDispatch();
