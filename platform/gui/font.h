// A font asked for by face name and height, as CreateFont takes them.
#pragma once

#include <string>
#include <string_view>

class TFont {
 public:
  // A negative height asks for that character height in pixels, a positive
  // one for that cell height, zero for the face's usual size.
  explicit TFont(std::string_view faceName, int height = 0) : Face(faceName), Height(height) {}

  const std::string& GetFaceName() const { return Face; }
  int GetHeight() const { return Height; }

 private:
  std::string Face;
  int Height;
};
