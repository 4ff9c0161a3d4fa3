// What the activity edits offer as the user types: the open log's recent
// texts, and its categories ready for a new description.
#pragma once

#include <string>
#include <vector>

class TEdit;

// Gives `edit` the recent distinct texts of the open log, most recent first,
// then each recent category as "Category: ", and the count of bytes left.
// Without a readable log it offers nothing: the suggestions are a help, and
// the commands that need the log report what is wrong with it.
void OfferActivityCompletions(TEdit& edit);

// How many of each the edits offer.
inline constexpr std::size_t kOfferedTexts = 200;
