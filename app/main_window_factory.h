// The program's main window, made by the user-interface layer. Declared here
// so that the application can make it without knowing its class.
#pragma once

class TFrameWindow;

// Defined by ui/; the caller owns the window.
TFrameWindow* MakeMainWindow();
