// Which accelerator a key press sets off (private to the platform layer).
#pragma once

#include <QKeyEvent>
#include <optional>
#include <vector>

#include "platform/resources/resource.h"

// The character code the key produces, as WM_CHAR carries it: Ctrl with a
// letter gives 1 to 26, Tab 9, Enter 13, Backspace 8, Escape 27.
std::optional<int> CharacterCode(const QKeyEvent& event);

// The Win32 virtual key of a Qt key, for the keys accelerators use.
std::optional<int> VirtualKeyOf(int qtKey);

// The command of the first accelerator that answers the key press. A virtual
// key wants Shift, Ctrl and Alt released; a character code answers whatever
// produced it, except with Alt.
std::optional<int> MatchAccelerator(const std::vector<TAcceleratorTemplate>& table,
                                    const QKeyEvent& event);

// Hands the key presses of every frame window with accelerators to its table
// before the focused control sees them.
void InstallAcceleratorFilter();
