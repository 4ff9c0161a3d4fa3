// Transfer of control values to and from a dialog's caller record.
#pragma once

enum TTransferDirection {
  tdGetData,   // from the control into the record
  tdSetData,   // from the record into the control
  tdSizeData,  // only the field's size
};
