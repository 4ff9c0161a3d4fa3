// The application object: makes the main window and runs the message loop
// until the main window closes.
#pragma once

#include <string>
#include <string_view>

class TFrameWindow;

class TApplication {
 public:
  explicit TApplication(std::string_view name = {});
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates the main window and shows it, then handles messages until the
  // main window is destroyed. Returns the exit code of the loop.
  virtual int Run();
  // Whether the program may end: asks the main window.
  virtual bool CanClose();

  // The application owns its main window and deletes it with itself.
  void SetMainWindow(TFrameWindow* window);
  TFrameWindow* GetMainWindow() const { return MainWindow; }
  const std::string& GetName() const { return Name; }

 protected:
  // Makes the main window with SetMainWindow; the base makes an empty frame.
  virtual void InitMainWindow();

 private:
  friend class TWindow;
  // Ends the loop when the main window goes; before the loop runs nothing
  // is ended, since a quit asked then would end the next modal loop at once.
  void MainWindowDestroyed();

  std::string Name;
  TFrameWindow* MainWindow = nullptr;
  bool InLoop = false;
};

// The application being run, or null.
TApplication* GetApplicationObject();
