// Layout and behaviour of the find dialog.
#include "windows/okna/OknoSzukania.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace travo {

// The flags give a title bar with only a close button.
TOknoSzukania::TOknoSzukania(QWidget* rodzic)
    : QDialog(rodzic,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FindDialogPomoc"));
  setWindowTitle(QStringLiteral("Znajdź"));
  // Modeless, so the help window can still be read and scrolled while the dialog is open.
  setModal(false);

  auto* etykieta = new QLabel(QStringLiteral("Znajdź:"), this);
  etykieta->setObjectName(QStringLiteral("LabelSzukanaFraza"));
  fraza_ = new QLineEdit(this);
  fraza_->setObjectName(QStringLiteral("EditSzukanaFraza"));
  fraza_->setMinimumWidth(220);
  etykieta->setBuddy(fraza_);
  caleWyrazy_ = new QCheckBox(QStringLiteral("Tylko całe wyrazy"), this);
  caleWyrazy_->setObjectName(QStringLiteral("CheckBoxCaleWyrazy"));
  wielkoscLiter_ = new QCheckBox(QStringLiteral("Uwzględniaj wielkość liter"), this);
  wielkoscLiter_->setObjectName(QStringLiteral("CheckBoxWielkoscLiter"));
  znajdz_ = new QPushButton(QStringLiteral("Znajdź następny"), this);
  znajdz_->setObjectName(QStringLiteral("ButtonZnajdzNastepny"));
  znajdz_->setDefault(true);
  // The text starts empty, so the search button starts disabled; the lambda below keeps it in step
  // with the text.
  znajdz_->setEnabled(false);
  auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));

  auto* uklad = new QGridLayout(this);
  uklad->addWidget(etykieta, 0, 0);
  uklad->addWidget(fraza_, 0, 1);
  uklad->addWidget(caleWyrazy_, 1, 0, 1, 2);
  uklad->addWidget(wielkoscLiter_, 2, 0, 1, 2);
  auto* przyciski = new QVBoxLayout;
  przyciski->addWidget(znajdz_);
  przyciski->addWidget(anuluj);
  przyciski->addStretch();
  uklad->addLayout(przyciski, 0, 2, 3, 1);
  // The dialog is fixed at the size its layout wants, so it cannot be resized.
  setFixedSize(sizeHint());

  // Nothing to look for in an empty text.
  connect(fraza_, &QLineEdit::textChanged, this,
          [this](const QString& t) { znajdz_->setEnabled(!t.isEmpty()); });
  connect(znajdz_, &QPushButton::clicked, this, &TOknoSzukania::Znajdz);
  // Anuluj only hides the dialog, so the phrase and both check boxes keep their state for the next
  // Otworz.
  connect(anuluj, &QPushButton::clicked, this, &QDialog::hide);
}

// The three getters read the controls live, so the owner sees the current state at each Znajdz.
QString TOknoSzukania::Fraza() const {
  return fraza_->text();
}
bool TOknoSzukania::WielkoscLiter() const {
  return wielkoscLiter_->isChecked();
}
bool TOknoSzukania::CaleWyrazy() const {
  return caleWyrazy_->isChecked();
}

// raise and activateWindow bring an already open dialog to the front. selectAll lets typing
// replace the previous phrase.
void TOknoSzukania::Otworz(const QPoint& punkt) {
  move(punkt);
  show();
  raise();
  activateWindow();
  fraza_->setFocus();
  fraza_->selectAll();
}

}  // namespace travo
