// What a screen reader hears of a TOwnerDataListBox: a list whose lines are
// its items, named by their text, asked for only when a reader looks at them
// (private to the platform layer).
#pragma once

class QWidget;

// Makes Qt's accessibility ask this file for the widgets of owner-data list
// boxes; once per program.
void InstallOwnerDataAccessible();

// Tells a listening reader that the lines changed, or that line `row` is now
// the selected one.
void NotifyOwnerDataLinesChanged(QWidget& view);
void NotifyOwnerDataSelection(QWidget& view, int row);
