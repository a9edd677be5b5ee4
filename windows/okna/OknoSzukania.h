// The find dialog of the help window: search text, match case, whole word.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace travo {

// Modeless; stays open between searches. Every press of "Znajdź następny"
// (or Enter in the text) emits Znajdz(); the owner does the searching.
class TOknoSzukania : public QDialog {
  Q_OBJECT

 public:
  explicit TOknoSzukania(QWidget* rodzic = nullptr);

  QString Fraza() const;
  bool WielkoscLiter() const;  // match case
  bool CaleWyrazy() const;     // whole words only

  // Shows the dialog with its top-left corner at `punkt` (screen
  // coordinates), brings it to the front and puts the focus on the text.
  void Otworz(const QPoint& punkt);

 signals:
  void Znajdz();

 private:
  QLineEdit* fraza_;
  QCheckBox* wielkoscLiter_;
  QCheckBox* caleWyrazy_;
  QPushButton* znajdz_;
};

}  // namespace travo
