// The application's idle moment: once each time the event queue runs empty
// after handling events.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace travo {

// Calls `akcja` once at every idle moment of the thread's event loop. The
// dispatcher announces that it is about to wait; a single-shot zero timer
// coalesces those announcements and runs the action once the queue is empty.
// The announcement that follows the action's own timer is not an idle moment
// of its own, so an action that finds its work still due (a language file that
// cannot be loaded) is retried after the next real event, never in a loop.
class TBezczynnosc : public QObject {
  Q_OBJECT

 public:
  explicit TBezczynnosc(std::function<void()> akcja, QObject* rodzic = nullptr);

 private:
  void PrzedCzekaniem();
  void Uruchom();

  std::function<void()> akcja_;
  QTimer zegar_;
  bool poAkcji_ = false;
};

}  // namespace travo
