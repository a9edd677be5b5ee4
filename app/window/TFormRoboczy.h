// The working window: the message catalogue as a plain list of entries
// (name, current text), shown from the main window's tool panel.
#pragma once

#include <QWidget>

class QTableWidget;

namespace travo {

class TZasobnikRoboczy;

class TFormRoboczy : public QWidget {
  Q_OBJECT

 public:
  // `zasobnik` must outlive the window.
  explicit TFormRoboczy(const TZasobnikRoboczy& zasobnik, QWidget* rodzic = nullptr);

  // Refills the list and the caption from the catalogue's current texts.
  void Odswiez();

  QTableWidget* ListaWpisow = nullptr;

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  const TZasobnikRoboczy& zasobnik_;
};

}  // namespace travo
