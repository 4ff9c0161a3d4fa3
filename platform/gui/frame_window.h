// TFrameWindow: a top-level window with a caption, an optional menu bar and an
// optional accelerator table.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/resources/resource.h"
#include "platform/gui/window.h"

class TFrameWindow : public TWindow {
 public:
  // A frame whose parent is another window is owned by it: it stays in front
  // of its owner and is deleted with it.
  explicit TFrameWindow(TWindow* parent, std::string_view title = {});

  // The menu of that template name; false when the resources have none.
  bool AssignMenu(std::string_view menuName);
  void AssignMenu(const TMenuTemplate& menu);
  // Accelerators given directly instead of by Attr.AccelTable.
  void AssignAccelerators(std::vector<TAcceleratorTemplate> table);
  const std::vector<TAcceleratorTemplate>& GetAccelerators() const { return Accelerators; }

  QWidget* GetClientHandle() const override;

 protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;

 private:
  void BuildMenu();

  std::optional<TMenuTemplate> Menu;
  std::vector<TAcceleratorTemplate> Accelerators;
  bool AcceleratorsAssigned = false;
};
