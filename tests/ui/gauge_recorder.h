// Records what the progress windows show: every paint of a gauge inside a
// TGaugeWindow, with the value it shows and the cursors of the moment.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class TGaugeRecorder : public QObject {
 public:
  struct TPaint {
    std::string Caption;  // the progress window's
    int Value = 0;
    int WindowCursor = 0;  // the progress window's
    int OwnerCursor = 0;   // the window that runs the pass
  };

  TGaugeRecorder();
  ~TGaugeRecorder() override;

  const std::vector<TPaint>& Paints() const { return Recorded; }
  // The values shown under `caption`, each change once: what a person saw.
  std::vector<int> Shown(const std::string& caption) const;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  std::vector<TPaint> Recorded;
};
