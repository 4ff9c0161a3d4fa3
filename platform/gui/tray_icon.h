// TTrayIcon: the program's icon in the desktop's notification area, with a
// tooltip and a menu of its owner's commands (Qt's system tray).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QSystemTrayIcon;
class TWindow;

class TTrayIcon {
 public:
  struct TItem {
    unsigned Id = 0;   // 0 for a separator
    std::string Text;  // code page 1252, "&" marks the mnemonic
  };

  // The menu's items reach `owner` as WM_COMMAND; before the menu shows,
  // the owner's command enablers set them, and while a modal dialog runs
  // none is available. Clicking the icon sends `activateCommand`.
  TTrayIcon(TWindow& owner, std::vector<TItem> menu, unsigned activateCommand);
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  // Whether the desktop shows tray icons now; a shown icon appears once a
  // tray does.
  static bool IsAvailable();

  void Show(bool show);
  // The image resource `iconId`; `marked` adds a red dot, for "running".
  void SetIcon(int iconId, bool marked);
  void SetTip(std::string_view text);
  std::string GetTip() const;
  // A short notice next to the icon, where the desktop shows those.
  void ShowMessage(std::string_view title, std::string_view text);

  // For tests and pictures.
  QSystemTrayIcon& Handle() const { return *Icon; }
  QMenu& Menu() const { return *ContextMenu; }
  // Sets the items as they would be before the menu shows.
  void UpdateMenu();

 private:
  TWindow& Owner;
  std::unique_ptr<QMenu> ContextMenu;
  std::unique_ptr<QSystemTrayIcon> Icon;
};
