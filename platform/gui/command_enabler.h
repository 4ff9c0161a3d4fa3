// Command enablers: asked for a command before its menu drops down and before
// its accelerator acts, they say whether it is available and how its menu
// item reads.
#pragma once

#include <string>
#include <string_view>

inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;

class TCommandEnabler {
 public:
  explicit TCommandEnabler(unsigned id) : Id(id) {}
  virtual ~TCommandEnabler() = default;

  unsigned GetId() const { return Id; }

  virtual void Enable(bool enable = true) { Enabled = enable; }
  // Text in code page 1252; a "\t" puts the rest in the shortcut column.
  virtual void SetText(std::string_view text) { Text = std::string(text); }
  virtual void SetCheck(int state) { Check = state; }

  bool IsEnabled() const { return Enabled; }

 protected:
  unsigned Id;
  bool Enabled = true;
  std::string Text;
  int Check = BF_UNCHECKED;
};
