// Edit masks in the manner of Paradox pictures, for the pictures the program
// uses: "#" takes a digit, "&" a letter (turned to upper case), "@" any
// character; every other picture character is a literal, taken when the typed
// character matches it regardless of case and stored as the picture has it.
#pragma once

#include <string>

#include "platform/core/validator.h"

class TPXPictureValidator : public TValidator {
 public:
  // With `autoFill`, literals that follow the text are added as soon as typing
  // reaches them ("12" becomes "12/" under "##/##/####").
  explicit TPXPictureValidator(std::string picture, bool autoFill = true);

  // True when `text` is the picture's beginning: empty, a prefix or the whole.
  // Completes `text` on success (case, literals, and with fill the literals that
  // follow); leaves it alone when refused. Text longer than the picture is
  // refused. The edit should ask with `suppressFill` when the change was not
  // typed at the end of the text (deleting, typing in the middle): filling
  // then would put back a literal the user has just deleted.
  bool IsValidInput(std::string& text, bool suppressFill) override;

  // True for the complete picture, and for empty text, which the dialogs' own
  // checks judge.
  bool IsValid(const std::string& text) override;

  const std::string& Picture() const { return PictureText; }

 private:
  enum class TMatch { Empty, Incomplete, Complete, Error };
  TMatch Match(std::string& text, bool fill) const;

  std::string PictureText;
  bool AutoFill;
};
