// A picture of a window as it shows now, for documents and reviews.
#pragma once

#include <string>

class TWindow;

// Renders the window (a frame with its menu bar, or a running dialog) into a
// PNG file; false when the window has no widget or the file cannot be written.
bool SaveWindowPicture(const TWindow& window, const std::string& path);
