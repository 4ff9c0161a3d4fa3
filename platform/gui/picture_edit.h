// TPictureEdit: an edit held to a picture mask (TPXPictureValidator with the
// literals filled in), on which typing, deleting, cutting and pasting keep
// every character in its place as mask_editing.h tells.
#pragma once

#include <string>

#include "platform/gui/edit.h"

class TPictureEdit : public TEdit {
 public:
  TPictureEdit(TWindow* parent, int resourceId, int textLength, std::string picture);

 protected:
  void InitWidget(QWidget& widget) override;

 private:
  std::string Picture;
};
