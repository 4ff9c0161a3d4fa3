/*
 * Keeps the depth of nested message handling and the ids of named messages in function-local
 * statics, without locks.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/gui/window_dispatch.h"
#include "platform/gui/window_messages.h"

namespace {

int& DispatchDepth() {
  static int depth = 0;
  return depth;
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return folded;
}

}  // namespace

TDispatchScope::TDispatchScope() {
  ++DispatchDepth();
}
TDispatchScope::~TDispatchScope() {
  --DispatchDepth();
}
bool InMessageDispatch() {
  return DispatchDepth() > 0;
}

TMsgId RegisterWindowMessage(std::string_view name) {
  // Names compare regardless of case, as atoms do.
  static std::map<std::string, TMsgId> ids;
  // The candidate id counts the names known before this one: the first gets 0xC000, the second
  // 0xC001. For a known name try_emplace drops the candidate and keeps the old id.
  const auto [it, inserted] =
      ids.try_emplace(Folded(name), static_cast<TMsgId>(0xC000 + ids.size()));
  return it->second;
}
