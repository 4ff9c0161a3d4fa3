// Input validators of edit controls.
#pragma once

#include <string>

class TValidator {
 public:
  virtual ~TValidator() = default;

  // Asked on every change of the edit's text with the text as it would become
  // (code page 1252). The validator may complete it (fill literals, change case);
  // false refuses the change and the edit keeps its old text.
  // With `suppressFill` the validator adds no literals of its own.
  virtual bool IsValidInput(std::string& text, bool suppressFill) = 0;

  // Asked when the dialog is confirmed: whether the whole text is acceptable.
  virtual bool IsValid(const std::string& text) = 0;
};
