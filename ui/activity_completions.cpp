/*
 * Builds an activity edit's suggestion list in one pass, whole texts ahead of category prefixes.
 */
#include "ui/activity_completions.h"

#include <algorithm>

#include "log/log_options.h"
#include "log/recent_texts.h"
#include "platform/gui/edit.h"

void OfferActivityCompletions(TEdit& edit) {
  edit.ShowBytesLeft();
  if (!LogOptions.HaveFile)
    return;
  TRecentTextsResult recent = ReadRecentTexts(kOfferedTexts);
  std::vector<std::string> offered = std::move(recent.Recent.Texts);
  for (const std::string& category : recent.Recent.Categories) {
    // Category "Call" is offered as "Call: " unless the list already holds exactly that text.
    std::string start = category + ": ";
    if (std::find(offered.begin(), offered.end(), start) == offered.end())
      offered.push_back(std::move(start));
  }
  edit.SetCompletions(std::move(offered));
}
