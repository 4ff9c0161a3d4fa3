// TWindow: a window object of the program and, between Create and Destroy, the
// Qt widget that shows it.
//
// A window is constructed first, with its attributes (style, position, size,
// caption), then created on screen. Creating it runs SetupWindow, which creates
// the child windows constructed so far. A window owns its child window objects
// and deletes them with itself. Messages reach it through its message table
// (response_table.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/geometry.h"
#include "platform/gui/response_table.h"
#include "platform/gui/window_messages.h"
#include "platform/resources/window_styles.h"

class QWidget;
class TApplication;
class TCommandEnabler;
class TFont;
class TModule;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// Cursors (SetCursor with a null module).
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_WAIT = 32514;

class TWindow {
 public:
  struct TAttr {
    std::uint32_t Style = 0;
    // Outer rectangle in screen pixels for a top-level window, in the parent's
    // client pixels for a child; CW_USEDEFAULT lets the window system choose.
    // Kept up to date while the window is neither minimised nor maximised.
    int X = CW_USEDEFAULT, Y = CW_USEDEFAULT, W = CW_USEDEFAULT, H = CW_USEDEFAULT;
    int Id = 0;
    int AccelTable = 0;  // accelerator table resource of a frame window, 0 for none
  };
  TAttr Attr;

  // The caption is code page 1252, as every text of a window.
  explicit TWindow(TWindow* parent, std::string_view title = {});
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  virtual ~TWindow();

  virtual bool Create();
  // Destroys the widget and those of the child windows; the objects remain.
  virtual void Destroy(int retVal = 0);
  // Asks CanClose (of the application, for the main window), then destroys
  // the window and deletes the object once the current message is handled.
  virtual void CloseWindow(int retVal = 0);
  // Whether the window may close; the base asks every child window.
  virtual bool CanClose();

  void ShowWindow(int cmdShow);
  bool IsWindow() const;
  bool IsWindowVisible() const;
  bool IsIconic() const;
  bool IsZoomed() const;
  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  void SetFocus();

  void SetCaption(std::string_view text);
  const std::string& GetCaption() const { return Title; }
  // The font of the window's text, redrawn at once when asked.
  void SetWindowFont(const TFont& font, bool redraw);

  // Marks the window for repainting; a WM_PAINT sent to it paints it at once.
  void Invalidate(bool erase = true);
  void UpdateWindow();

  // Outer rectangle in screen pixels.
  TRect GetWindowRect() const;
  // The client area in client pixels: the origin is (0, 0).
  TRect GetClientRect() const;
  void MoveWindow(int x, int y, int w, int h, bool repaint = false);
  void BringWindowToTop();

  // WM_TIMER with `id` reaches the window every `milliseconds` while it
  // exists; setting a timer of the same id again starts it afresh.
  bool SetTimer(unsigned id, unsigned milliseconds);
  void KillTimer(unsigned id);
  // Whether a timer of that id runs, and its interval.
  bool HasTimer(unsigned id, unsigned* milliseconds = nullptr) const;

  // The cursor shown while the mouse is over the window: IDC_ARROW or IDC_WAIT.
  bool SetCursor(TModule* module, int cursorId);
  int GetCursor() const { return CursorId; }
  // The icon of a top-level window, an image resource.
  void SetIcon(TModule* module, int iconId);

  TWindow* GetParent() const { return Parent; }
  int GetId() const { return Attr.Id; }
  TWindow* ChildWithId(int id) const;
  // The widget of the control with that id in a dialog's template, or null.
  virtual QWidget* GetDlgItemHandle(int id) const;
  // The child window objects, in the order of construction.
  const std::vector<TWindow*>& GetChildren() const { return Children; }

  LRESULT SendMessage(TMsgId msg, WPARAM wParam = 0, LPARAM lParam = 0);
  // Dispatches a message through the message table.
  LRESULT HandleMessage(TMsgId msg, WPARAM wParam = 0, LPARAM lParam = 0);
  // Asks the message table whether the command is available and how it reads.
  void EvCommandEnable(TCommandEnabler& enabler);

  // The widget, between Create and Destroy; for the platform layer and tests.
  QWidget* GetHandle() const;
  // Where the children and the painting go: the widget below the menu bar of a
  // frame, the widget itself otherwise.
  virtual QWidget* GetClientHandle() const;

  // The application that runs the program, if any.
  TApplication* GetApplication() const;

 protected:
  // Runs once the widget exists: the base creates the child windows.
  virtual void SetupWindow();
  // Paints the client area; the base paints nothing.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);

  virtual const TResponseTable& GetResponseTable() const;
  // The default of WM_CLOSE: CloseWindow.
  void EvClose();

  // Makes the widget. A top-level window gets no parent widget other than its
  // owner's window.
  virtual QWidget* CreateWidget(QWidget* parentWidget);
  // Applies the attributes to a new widget (caption, geometry).
  virtual void ApplyAttributes();
  // Shows the caption: the title of a top-level window, the text of a control.
  virtual void ShowCaption();
  // Takes over the widget; an adopted widget belongs to someone else.
  void AttachWidget(QWidget* widget, bool owned);
  void CreateChildren();
  virtual LRESULT DefaultProcessing(TMsgId msg, WPARAM wParam, LPARAM lParam);

  TWindow* Parent;
  std::string Title;

 private:
  friend class TWindowBridge;
  friend class TApplication;

  LRESULT DispatchCommand(unsigned id, unsigned notifyCode);
  void RecordNormalRect();

  std::vector<TWindow*> Children;
  struct TState;
  std::unique_ptr<TState> State;
  int CursorId = IDC_ARROW;
  int IconId = 0;
  bool IsMainWindow = false;
  bool Invalid = false;
};

// Deletes the windows closed while a message was being handled; runs by itself
// once control returns to the event loop.
void DeleteClosedWindows();
