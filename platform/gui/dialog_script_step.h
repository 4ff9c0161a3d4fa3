// The dialog script's part in Execute (private to the platform layer).
#pragma once

class TDialog;

// With a script active, runs its next action inside the dialog once the
// modal loop has started.
void ScheduleDialogScriptStep(TDialog& dialog);
