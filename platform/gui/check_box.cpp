/*
 * Makes check boxes and group boxes and moves a check box's state to and from a caller's record.
 * The state lives in the Qt button alone: without one a set is lost and a get answers unchecked.
 */
#include "platform/gui/check_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <cstdint>
#include <cstring>

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group)
    : TControl(parent, resourceId), Group(group) {
  TransferEnabled = true;
}

QWidget* TCheckBox::MakeWidget(QWidget* parentWidget) {
  return new QCheckBox(parentWidget);
}

void TCheckBox::SetCheck(int state) {
  auto* button = qobject_cast<QAbstractButton*>(GetHandle());
  if (!button)
    return;
  // Qt keeps the checked button of an exclusive group checked; a transfer
  // may still clear it.
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  // Only unchecking has to lift the exclusive mode; when a button is checked the group unchecks
  // the others itself.
  if (exclusive && state != BF_CHECKED)
    group->setExclusive(false);
  button->setChecked(state == BF_CHECKED);
  if (exclusive && state != BF_CHECKED)
    group->setExclusive(true);
}

int TCheckBox::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(GetHandle());
  return button && button->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

std::size_t TCheckBox::Transfer(void* buffer, TTransferDirection direction) {
  constexpr std::size_t size = sizeof(std::uint32_t);
  if (!TransferEnabled)
    return 0;
  // Without a buffer the size is answered whatever the direction.
  if (!buffer || direction == tdSizeData)
    return size;
  std::uint32_t value = 0;
  if (direction == tdGetData) {
    value = GetCheck() == BF_CHECKED ? 1 : 0;
    // Copied bytewise, so the field may lie at an unaligned place in the record.
    std::memcpy(buffer, &value, size);
  } else {
    std::memcpy(&value, buffer, size);
    SetCheck(value == 1 ? BF_CHECKED : BF_UNCHECKED);
  }
  return size;
}

QWidget* TGroupBox::MakeWidget(QWidget* parentWidget) {
  return new QGroupBox(parentWidget);
}
