// Message tables: one per window class, one row per binding, searched before
// the table of the base class.
//
//   const TResponseTable& TMainWindow::GetResponseTable() const {
//     static const TResponseTable table(&TFrameWindow::GetResponseTable(), {
//         EV_COMMAND(CM_FILENEW, &TMainWindow::CmFileNew),
//         EV_COMMAND_ENABLE(CM_FILENEW, &TMainWindow::CeFileNew),
//         EV_WM_DRAWITEM(&TMainWindow::EvDrawItem),
//         EV_REGISTERED("WM_NEWENTRY", &TMainWindow::EvNewEntry),
//     });
//     return table;
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/gui/window_messages.h"

class TCommandEnabler;

struct TResponseEntry {
  enum class TKind { Command, CommandEnable, ChildNotify, Message };
  using THandler = std::function<LRESULT(TWindow& window, WPARAM wParam, LPARAM lParam)>;

  TKind Kind = TKind::Message;
  unsigned Id = 0;          // command or control id, or the message
  unsigned NotifyCode = 0;  // for ChildNotify
  THandler Handler;
};

class TResponseTable {
 public:
  TResponseTable(const TResponseTable* base, std::initializer_list<TResponseEntry> entries)
      : Base(base), Entries(entries) {}

  // The first matching row of this table or, failing that, of its bases.
  const TResponseEntry* Find(TResponseEntry::TKind kind, unsigned id,
                             unsigned notifyCode = 0) const {
    for (const TResponseTable* table = this; table; table = table->Base) {
      for (const TResponseEntry& entry : table->Entries) {
        if (entry.Kind == kind && entry.Id == id &&
            (kind != TResponseEntry::TKind::ChildNotify || entry.NotifyCode == notifyCode)) {
          return &entry;
        }
      }
    }
    return nullptr;
  }

 private:
  const TResponseTable* Base;
  std::vector<TResponseEntry> Entries;
};

// The rows. Each takes a member function of the window class, whose object
// the table is asked for.

template <class T>
TResponseEntry EV_COMMAND(unsigned id, void (T::*handler)()) {
  return {TResponseEntry::TKind::Command, id, 0, [handler](TWindow& w, WPARAM, LPARAM) {
            (static_cast<T&>(w).*handler)();
            return LRESULT{0};
          }};
}

template <class T>
TResponseEntry EV_COMMAND_ENABLE(unsigned id, void (T::*handler)(TCommandEnabler&)) {
  return {TResponseEntry::TKind::CommandEnable, id, 0, [handler](TWindow& w, WPARAM, LPARAM l) {
            (static_cast<T&>(w).*handler)(*reinterpret_cast<TCommandEnabler*>(l));
            return LRESULT{0};
          }};
}

// A notification from a child control, such as LBN_DBLCLK.
template <class T>
TResponseEntry EV_CHILD_NOTIFY(unsigned id, unsigned notifyCode, void (T::*handler)()) {
  return {TResponseEntry::TKind::ChildNotify, id, notifyCode,
          [handler](TWindow& w, WPARAM, LPARAM) {
            (static_cast<T&>(w).*handler)();
            return LRESULT{0};
          }};
}

// Any message with its raw parameters.
template <class T>
TResponseEntry EV_MESSAGE(TMsgId msg, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  return {TResponseEntry::TKind::Message, msg, 0, [handler](TWindow& w, WPARAM wp, LPARAM lp) {
            return (static_cast<T&>(w).*handler)(wp, lp);
          }};
}

// A registered message, known by its name.
template <class T>
TResponseEntry EV_REGISTERED(std::string_view name, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  return EV_MESSAGE(RegisterWindowMessage(name), handler);
}

template <class T>
TResponseEntry EV_WM_SIZE(void (T::*handler)(unsigned sizeType, const TSize& size)) {
  return {TResponseEntry::TKind::Message, WM_SIZE, 0, [handler](TWindow& w, WPARAM wp, LPARAM lp) {
            const auto size = static_cast<std::uintptr_t>(lp);
            (static_cast<T&>(w).*handler)(
                static_cast<unsigned>(wp),
                TSize(static_cast<int>(LOWORD(size)), static_cast<int>(HIWORD(size))));
            return LRESULT{0};
          }};
}

template <class T>
TResponseEntry EV_WM_CLOSE(void (T::*handler)()) {
  return {TResponseEntry::TKind::Message, WM_CLOSE, 0, [handler](TWindow& w, WPARAM, LPARAM) {
            (static_cast<T&>(w).*handler)();
            return LRESULT{0};
          }};
}

template <class T>
TResponseEntry EV_WM_DRAWITEM(void (T::*handler)(unsigned ctrlId, const DRAWITEMSTRUCT& drawInfo)) {
  return {TResponseEntry::TKind::Message, WM_DRAWITEM, 0,
          [handler](TWindow& w, WPARAM wp, LPARAM lp) {
            (static_cast<T&>(w).*handler)(static_cast<unsigned>(wp),
                                          *reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            return LRESULT{1};
          }};
}

// Answers whether the handler erased the background.
template <class T>
TResponseEntry EV_WM_ERASEBKGND(bool (T::*handler)(HDC dc)) {
  return {TResponseEntry::TKind::Message, WM_ERASEBKGND, 0,
          [handler](TWindow& w, WPARAM wp, LPARAM) {
            return LRESULT{(static_cast<T&>(w).*handler)(reinterpret_cast<HDC>(wp)) ? 1 : 0};
          }};
}

// The colour request of a child control: the handler sets colours on the
// control's device context and answers the brush for its background.
struct TCtlColorRequest {
  HWND Child = nullptr;
  unsigned CtlType = 0;
};

template <class T>
TResponseEntry EV_WM_CTLCOLOR(HBRUSH (T::*handler)(HDC dc, HWND child, unsigned ctlType)) {
  return {TResponseEntry::TKind::Message, WM_CTLCOLOR, 0,
          [handler](TWindow& w, WPARAM wp, LPARAM lp) {
            const auto& request = *reinterpret_cast<const TCtlColorRequest*>(lp);
            return reinterpret_cast<LRESULT>((static_cast<T&>(w).*handler)(
                reinterpret_cast<HDC>(wp), request.Child, request.CtlType));
          }};
}

template <class T>
TResponseEntry EV_WM_TIMER(void (T::*handler)(unsigned timerId)) {
  return {TResponseEntry::TKind::Message, WM_TIMER, 0, [handler](TWindow& w, WPARAM wp, LPARAM) {
            (static_cast<T&>(w).*handler)(static_cast<unsigned>(wp));
            return LRESULT{0};
          }};
}

template <class T>
TResponseEntry EV_WM_SYSCOLORCHANGE(void (T::*handler)()) {
  return {TResponseEntry::TKind::Message, WM_SYSCOLORCHANGE, 0,
          [handler](TWindow& w, WPARAM, LPARAM) {
            (static_cast<T&>(w).*handler)();
            return LRESULT{0};
          }};
}
