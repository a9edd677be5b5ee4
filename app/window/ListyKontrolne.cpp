// Ticks of the window's check lists. Changes are made with the list's signals
// blocked: the caller runs one update cycle for a whole change.
#include "app/window/ListyKontrolne.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

namespace travo {

namespace {
bool Zaznaczony(const QListWidgetItem* p) {
  return p->checkState() == Qt::Checked;
}
void Zaznacz(QListWidgetItem* p, bool v) {
  p->setCheckState(v ? Qt::Checked : Qt::Unchecked);
}
}  // namespace

// Signals stay blocked through the clear and the additions, so no handler sees a half-filled list.
void WypelnijListe(QListWidget* lista, const QStringList& teksty) {
  const QSignalBlocker blokada(lista);
  lista->clear();
  for (const QString& tekst : teksty) {
    auto* p = new QListWidgetItem(tekst, lista);
    p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // An explicit unchecked state is what makes the check box show; a checkable item with no check
    // state set draws none.
    p->setCheckState(Qt::Unchecked);
  }
}

std::vector<bool> Zaznaczenia(const QListWidget* lista) {
  // The vector has exactly one entry per item, so it can be passed back to UstawZaznaczenia
  // unchanged.
  std::vector<bool> wynik(static_cast<size_t>(lista->count()));
  for (int i = 0; i < lista->count(); ++i) wynik[static_cast<size_t>(i)] = Zaznaczony(lista->item(i));
  return wynik;
}

void UstawZaznaczenia(QListWidget* lista, const std::vector<bool>& zaznaczenia) {
  const QSignalBlocker blokada(lista);
  // Only the overlap is set. A list of 5 with a vector of 3 sets items 0–2 and keeps items 3–4;
  // entries beyond the list are ignored.
  const int n = std::min(lista->count(), static_cast<int>(zaznaczenia.size()));
  for (int i = 0; i < n; ++i) Zaznacz(lista->item(i), zaznaczenia[static_cast<size_t>(i)]);
  // The list is repainted once after all the ticks are set.
  lista->viewport()->update();
}

void ZmienZaznaczenia(QListWidget* lista, TZmianaListy zmiana) {
  const QSignalBlocker blokada(lista);
  for (int i = 0; i < lista->count(); ++i) {
    QListWidgetItem* p = lista->item(i);
    // Odwrotnie flips each item on its own, so with ticks [1, 0, 1] it gives [0, 1, 0].
    switch (zmiana) {
      case TZmianaListy::Wszystkie:
        Zaznacz(p, true);
        break;
      case TZmianaListy::Odwrotnie:
        Zaznacz(p, !Zaznaczony(p));
        break;
      case TZmianaListy::Zadne:
        Zaznacz(p, false);
        break;
    }
  }
  lista->viewport()->update();
}

}  // namespace travo
