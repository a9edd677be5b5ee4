// The working window listing the message catalogue.
#include "app/window/TFormRoboczy.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/window/Kontrolki.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

// Builds a two-column, read-only table that fills the whole window, then fills it once. The
// catalogue is held by reference and read again on every refresh.
TFormRoboczy::TFormRoboczy(const TZasobnikRoboczy& zasobnik, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window), zasobnik_(zasobnik) {
  setObjectName(Q(TZasobnikRoboczy::kNazwaOkna));
  // Closing it never ends the program: only the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);
  ListaWpisow = new QTableWidget(0, 2, this);
  ListaWpisow->setObjectName(QStringLiteral("ListaWpisow"));
  // Entries are shown, not edited: no key or click opens an editor on a cell.
  ListaWpisow->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListaWpisow->verticalHeader()->hide();
  ListaWpisow->horizontalHeader()->setStretchLastSection(true);
  ListaWpisow->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Tekst")});
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(ListaWpisow);
  resize(720, 480);
  Odswiez();
}

void TFormRoboczy::Odswiez() {
  setWindowTitle(Q(zasobnik_.Tytul()));
  const auto& wpisy = zasobnik_.Wpisy();
  // Setting the row count first makes the table shrink or grow to the catalogue's size before the
  // loop refills each row; the table takes ownership of every new item.
  ListaWpisow->setRowCount(static_cast<int>(wpisy.size()));
  for (int i = 0; i < static_cast<int>(wpisy.size()); ++i) {
    ListaWpisow->setItem(i, 0, new QTableWidgetItem(Q(wpisy[static_cast<size_t>(i)].Nazwa)));
    ListaWpisow->setItem(i, 1, new QTableWidgetItem(Q(wpisy[static_cast<size_t>(i)].Tekst)));
  }
  // Only the name column is fitted to its contents; the text column takes the rest because the
  // last section stretches.
  ListaWpisow->resizeColumnToContents(0);
}

// Refilling on every show means texts changed while the window was hidden appear when it opens
// again.
void TFormRoboczy::showEvent(QShowEvent* zdarzenie) {
  Odswiez();
  QWidget::showEvent(zdarzenie);
}

}  // namespace travo
