// Base of the objects stored as records of the log's object stream.
#pragma once

class TStreamableBase {
 public:
  virtual ~TStreamableBase() = default;
};
