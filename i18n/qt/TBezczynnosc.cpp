// Idle moments from the event dispatcher.
#include "i18n/qt/TBezczynnosc.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <utility>

namespace travo {

TBezczynnosc::TBezczynnosc(std::function<void()> akcja, QObject* rodzic)
    : QObject(rodzic), akcja_(std::move(akcja)) {
  // A single-shot zero-interval timer fires once, after the events already queued.
  zegar_.setSingleShot(true);
  zegar_.setInterval(0);
  connect(&zegar_, &QTimer::timeout, this, &TBezczynnosc::Uruchom);
  if (auto* d = QAbstractEventDispatcher::instance(thread()))
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &TBezczynnosc::PrzedCzekaniem);
}

void TBezczynnosc::PrzedCzekaniem() {
  // This is the announcement that follows the action's own timer; it is consumed here without
  // restarting the timer.
  if (poAkcji_) {
    poAkcji_ = false;
    return;
  }
  // A timer that is already running absorbs repeated announcements, so the action runs once.
  if (!zegar_.isActive()) zegar_.start();
}

void TBezczynnosc::Uruchom() {
  poAkcji_ = true;
  if (akcja_) akcja_();
}

}  // namespace travo
